#!/bin/sh
# Re-creates every picture under qt/pictures from the generator.
# Needs the build tools and Qt (qt6-base-dev, cmake, g++) and the fonts of
# fonts-dejavu-core. Usage: tools/make-pictures/make-pictures.sh [build dir]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-pictures}

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target make-pictures -j2
QT_QPA_PLATFORM=offscreen "$build/tools/make-pictures/make-pictures" "$root/qt/pictures"
ls -l "$root/qt/pictures"
