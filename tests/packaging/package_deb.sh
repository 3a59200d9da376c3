#!/bin/sh
# The Debian package as a learner's machine gets it:
#   1. cpack -G DEB builds it from the build folder;
#   2. its files (dpkg-deb -c): the programs, the desktop entry, the icons,
#      the metainfo, the manual pages and the documents, under /usr, and
#      nothing else;
#   3. its declared dependencies (dpkg-deb -f): the Qt libraries and the C++
#      runtime found by dpkg-shlibdeps, and what the program loads without
#      linking it; apt can satisfy them;
#   4. installed into a scratch root (dpkg --root): the desktop entry passes
#      desktop-file-validate, the metainfo appstreamcli validate (it shows the
#      README's screenshots), lintian has nothing to warn about;
#   5. started as the desktop entry starts it, from the scratch root on a
#      virtual display: the launcher makes the data folder and the trainer's
#      window appears.
# Usage: package_deb.sh <build dir> <source dir>
set -eu
build=$1
source=$2

work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# 1. Build.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
}
deb=$(ls "$work"/out/morvado_*.deb)
echo "package: $(basename "$deb")"

# 2. Files.
dpkg-deb -c "$deb" >"$work/listing"
awk '{ print $6 }' "$work/listing" | sed 's#^\./##' | grep -v '/$' | sort >"$work/files"
grep -q ' \./usr/share/man/man1/morvado-launch\.1\.gz -> morvado\.1\.gz$' "$work/listing" ||
    fail "the launcher's manual page is no link to the trainer's"
cat >"$work/expected" <<FILES
usr/bin/morvado
usr/bin/morvado-launch
usr/bin/morvado-table
usr/libexec/morvado/morvado-seed
usr/share/applications/morvado.desktop
usr/share/doc/morvado/changelog.gz
usr/share/doc/morvado/copyright
usr/share/icons/hicolor/128x128/apps/morvado.png
usr/share/icons/hicolor/16x16/apps/morvado.png
usr/share/icons/hicolor/256x256/apps/morvado.png
usr/share/icons/hicolor/32x32/apps/morvado.png
usr/share/icons/hicolor/48x48/apps/morvado.png
usr/share/icons/hicolor/64x64/apps/morvado.png
usr/share/man/man1/morvado-launch.1.gz
usr/share/man/man1/morvado-table.1.gz
usr/share/man/man1/morvado.1.gz
usr/share/metainfo/org.halvorn.morvado.metainfo.xml
FILES
sort -o "$work/expected" "$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the expected list"

# 3. Dependencies.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libfontconfig1 qt6-qpa-plugins fonts-dejavu-core; do
    case ", $depends," in
    *", $package "* | *", $package,"*) ;;
    *) fail "Depends lacks $package" ;;
    esac
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "$recommends" | grep -q qt6-translations-l10n || fail "Recommends lacks qt6-translations-l10n"
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"
    fail "apt cannot satisfy the dependencies"
}

# 4. Installed into a scratch root; the checks of the desktop's own tools.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
# The scratch root has none of the dependencies: they are the machine's.
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log"
    echo "FAIL: dpkg cannot install the package"
    exit 1
}
dpkg --root="$root" -s morvado | grep -q '^Status: install ok installed' || fail "dpkg does not list the package as installed"

desktop=$root/usr/share/applications/morvado.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"

metainfo=$root/usr/share/metainfo/org.halvorn.morvado.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || fail "appstreamcli validate"
cat "$work/appstream.log"
grep -q '^[EW]:' "$work/appstream.log" && fail "appstreamcli reports errors or warnings"
for picture in $(grep -o 'docs/[a-z0-9-]*\.png' "$source/README.md" | sort -u); do
    grep -q "/$picture</image>" "$metainfo" || fail "the metainfo lacks the README's screenshot $picture"
done
grep -q '<summary>Übt die Konjugation lateinischer Verben</summary>' "$metainfo" || fail "no German summary"

for page in morvado morvado-table morvado-launch; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" >"$work/page" 2>"$work/page.err" &&
        [ ! -s "$work/page.err" ] || { cat "$work/page.err"; fail "manual page $page does not render cleanly"; }
done

if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 "$deb" 2>/dev/null | tee "$work/lintian.log"
    grep -q '^[EW]:' "$work/lintian.log" && fail "lintian reports errors or warnings"
    echo "lintian: $(grep -c . "$work/lintian.log") remarks"
else
    echo "lintian is not installed: not run"
fi

# 5. Started as the desktop entry starts it.
command=$(sed -n 's/^Exec=//p' "$desktop")
[ "$command" = morvado-launch ] || fail "the desktop entry runs '$command'"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$HOME"
PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=xcb $command &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvado$' | head -n 1)
[ -n "$window" ] || fail "no trainer window from the desktop entry"
[ -s "$XDG_DATA_HOME/Morvado/Morvado.txt" ] || fail "the launcher made no starter list"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null || true
pid=""

[ "$failed" = 0 ] && echo "package ok"
exit "$failed"
