// The careful file layer and the two files that go through it, on real files
// in a scratch folder: what the start sweeps and what it leaves (a learner's
// backups), links, permissions and the group kept, a link planted in a
// shared folder refused, sizes told in the unit shown, every encoding told,
// another program's changes kept in the list and in the progress, one owner
// per folder.
#include "tests/support/TextHelpers.h"
#include "core/files/AtomicFile.h"
#include "core/files/FreeName.h"
#include "core/files/TextLines.h"
#include "core/trainer/practice/ProgressKeeper.h"
#include "core/trainer/verbs/VerbImport.h"
#include "core/trainer/verbs/VerbListStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

namespace {

const QByteArray kList = "amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n";

struct stat StatOf(const QString& path)
{
    struct stat info {};
    ::stat(Native(path).c_str(), &info);
    return info;
}

const TaskCode kCode{Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive};

} // namespace

class TestCarefulFiles : public QObject {
    Q_OBJECT

private slots:
    // The start sweeps only the temporaries of killed writes, only the
    // user's own; the learner's backups, whatever their names, stay.
    void sweepKeepsBackups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("swept");
        for (const char* backup : {"Morvado.txt.backup", "Morvado.txt.sicher", "Morvado.txt.241215", "Morvado.txt.Montag",
                                   "Morvado.txt.a1B2c3", ".Morvado.txt.speichern-abc", "Morvado.txt.speichern-a1B2c3",
                                   ".Morvado.txt.speichern-a1B2c3d", "Kopie.txt"})
            QTest::newRow(backup) << QString(backup) << false;
        for (const char* leftover : {".Morvado.txt.speichern-a1B2c3", ".Morvado-Lernstand.txt.speichern-Zz9yQ1",
                                     ".Latein.txt.speichern-000000"})
            QTest::newRow(leftover) << QString(leftover) << true;
    }
    void sweepKeepsBackups()
    {
        QFETCH(QString, name);
        QFETCH(bool, swept);
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Morvado.txt"), kList);
        WriteBytes(dir.filePath(name), "half a list");
        QCOMPARE(RemoveLeftoverTemporaries(Native(dir.filePath("Morvado.txt"))), std::size_t(swept ? 1 : 0));
        QCOMPARE(QFile::exists(dir.filePath(name)), !swept);
        QCOMPARE(ReadBytes(dir.filePath("Morvado.txt")), kList);
    }

    // Through a link the sweep works in the target's folder, and leaves a
    // folder of that name and another user's file alone.
    void sweepInTheRealFolderOnly()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("real"));
        WriteBytes(dir.filePath("real/liste.txt"), kList);
        QVERIFY(QFile::link("real/liste.txt", dir.filePath("Morvado.txt")));
        WriteBytes(dir.filePath("real/.liste.txt.speichern-a1B2c3"), "x");
        WriteBytes(dir.filePath(".Morvado.txt.speichern-a1B2c3"), "x");  // not the list's real folder
        QVERIFY(QDir(dir.path()).mkdir("real/.liste.txt.speichern-Ordner"));
        bool foreign = false;
        if (::geteuid() == 0) {
            WriteBytes(dir.filePath("real/.liste.txt.speichern-fremd1"), "x");
            const passwd* nobody = ::getpwnam("nobody");
            foreign = nobody && ::chown(Native(dir.filePath("real/.liste.txt.speichern-fremd1")).c_str(),
                                        nobody->pw_uid, nobody->pw_gid) == 0;
        }
        QCOMPARE(RemoveLeftoverTemporaries(Native(dir.filePath("Morvado.txt"))), std::size_t(1));
        QVERIFY(!QFile::exists(dir.filePath("real/.liste.txt.speichern-a1B2c3")));
        QVERIFY(QFile::exists(dir.filePath(".Morvado.txt.speichern-a1B2c3")));
        QVERIFY(QFileInfo(dir.filePath("real/.liste.txt.speichern-Ordner")).isDir());
        if (foreign)
            QVERIFY(QFile::exists(dir.filePath("real/.liste.txt.speichern-fremd1")));
    }

    // A write keeps the link, the permissions and the group, and leaves no
    // temporary file; a write-protected file is refused with its reason.
    void writeKeepsLinkModeAndGroup()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("real"));
        const QString target = dir.filePath("real/Lernstand.txt");
        WriteBytes(target, "old");
        QVERIFY(QFile::link("real/Lernstand.txt", dir.filePath("Morvado-Lernstand.txt")));
        QVERIFY(::chmod(Native(target).c_str(), 0660) == 0);

        // A group of the user's other than the one new files get; root
        // belongs to every group.
        gid_t group = ::getegid();
        if (::geteuid() == 0) {
            if (const struct group* other = ::getgrnam("users"))
                group = other->gr_gid;
        } else {
            gid_t groups[64];
            const int count = ::getgroups(64, groups);
            for (int i = 0; i < count; ++i)
                if (groups[i] != ::getegid())
                    group = groups[i];
        }
        QVERIFY(::chown(Native(target).c_str(), static_cast<uid_t>(-1), group) == 0);

        QCOMPARE(WriteFileAtomically(Native(dir.filePath("Morvado-Lernstand.txt")), "new"), 0);
        QVERIFY(QFileInfo(dir.filePath("Morvado-Lernstand.txt")).isSymLink());
        QCOMPARE(ReadBytes(target), QByteArray("new"));
        QCOMPARE(StatOf(target).st_mode & 07777, mode_t(0660));
        QCOMPARE(StatOf(target).st_gid, group);
        QCOMPARE(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"Lernstand.txt"});
        if (group == ::getegid())
            QSKIP("the user belongs to no second group: the group kept is the user's own");

        QVERIFY(::chmod(Native(target).c_str(), 0444) == 0);
        const WriteOutcome refused = ReplaceFile(Native(dir.filePath("Morvado-Lernstand.txt")), [](int) { return true; });
        QCOMPARE(refused.refusal, WriteOutcome::WriteProtected);
        QCOMPARE(ReadBytes(target), QByteArray("new"));
    }

    // In a sticky folder open to all (like /tmp), a link another user
    // planted is not followed: not for writing, reading or sweeping.
    void plantedLinkRefused()
    {
        const passwd* nobody = ::getpwnam("nobody");
        if (::geteuid() != 0 || !nobody)
            QSKIP("needs root, to plant a link as another user");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("shared"));
        QVERIFY(QDir(dir.path()).mkpath("victim"));
        QVERIFY(::chmod(Native(dir.filePath("shared")).c_str(), 01777) == 0);
        const QString victim = dir.filePath("victim/Morvado.txt");
        WriteBytes(victim, kList);
        WriteBytes(dir.filePath("victim/.Morvado.txt.speichern-a1B2c3"), "x");
        const QString planted = dir.filePath("shared/Morvado.txt");
        QVERIFY(::symlink(Native(victim).c_str(), Native(planted).c_str()) == 0);
        QVERIFY(::lchown(Native(planted).c_str(), nobody->pw_uid, nobody->pw_gid) == 0);

        QCOMPARE(WriteFileAtomically(Native(planted), "amo,amavi,amatus,-1\r\n"), kForeignLink);
        VerbList list;
        const LoadResult loaded = LoadVerbListFile(Native(planted), list);
        QCOMPARE(loaded.status, LoadStatus::Unreadable);
        QVERIFY2(U(DescribeLoadResult(loaded)).contains(QStringLiteral("anderen Benutzer")),
                 qPrintable(U(DescribeLoadResult(loaded))));
        QCOMPARE(RemoveLeftoverTemporaries(Native(planted)), std::size_t(0));
        QCOMPARE(ReadBytes(victim), kList);
        QVERIFY(QFile::exists(dir.filePath("victim/.Morvado.txt.speichern-a1B2c3")));

        // The user's own link in the same folder is followed.
        QVERIFY(::lchown(Native(planted).c_str(), ::geteuid(), ::getegid()) == 0);
        QCOMPARE(WriteFileAtomically(Native(planted), "amo,amavi,amatus,-1\r\n"), 0);
        QCOMPARE(ReadBytes(victim), QByteArray("amo,amavi,amatus,-1\r\n"));
    }

    // Sizes in the unit shown, rounded to the nearest; a size over a limit
    // never reads as the limit.
    void sizesTold_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<quint64>("limit");
        QTest::addColumn<QString>("told");
        const quint64 MiB = 1 << 20;
        QTest::newRow("8.07 MiB") << quint64(8.07 * MiB) << 8 * MiB << "8,1 MiB";
        QTest::newRow("the limit itself") << 8 * MiB << 0ull << "8 MiB";
        QTest::newRow("1 KiB over the limit") << 8 * MiB + 1024 << 8 * MiB << "8,001 MiB";
        QTest::newRow("3 bytes over the limit") << 8 * MiB + 3 << 8 * MiB << "8388611 Bytes";
        QTest::newRow("400 MiB") << 400 * MiB << 8 * MiB << "400 MiB";
        QTest::newRow("1.25 KiB") << 1280ull << 0ull << "1,3 KiB";
        QTest::newRow("300 bytes") << 300ull << 0ull << "300 Bytes";
    }
    void sizesTold()
    {
        QFETCH(quint64, bytes);
        QFETCH(quint64, limit);
        QFETCH(QString, told);
        QCOMPARE(QString::fromStdString(DescribeSize(bytes, limit)), told);
    }

    // UTF-16 in either byte order reads as UTF-8 does; NUL bytes or UTF-32
    // are an encoding the reader does not know: nothing is read.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("verbs");
        QTest::addColumn<int>("refused");
        const QString text = QString::fromUtf8("amāre,amavi,amatus,-1\r\nmonēre,monui,monitus,0\r\n");
        QByteArray le("\xFF\xFE", 2);
        QByteArray be("\xFE\xFF", 2);
        for (const QChar c : text) {
            le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        }
        QTest::newRow("UTF-16 little-endian") << le << int(LoadStatus::Ok) << 2 << 0;
        QTest::newRow("UTF-16 big-endian") << be << int(LoadStatus::Ok) << 2 << 0;
        QByteArray surrogates = le;
        surrogates.append(QByteArray("\x35\xD8\x1E\xDD" ",\0a\0,\0b\0,\0" "0\0\r\0\n\0", 20));  // U+1D51E
        QTest::newRow("UTF-16, a line the trainer cannot hold") << surrogates << int(LoadStatus::Ok) << 2 << 1;
        QTest::newRow("UTF-16 without its mark") << le.mid(2) << int(LoadStatus::UnknownEncoding) << 0 << 0;
        QTest::newRow("UTF-32") << QByteArray("\xFF\xFE\0\0a\0\0\0", 8) << int(LoadStatus::UnknownEncoding) << 0 << 0;
        QTest::newRow("a NUL far into a long list")
            << kList.repeated(20000) + QByteArray("x\0y,a,b,0\r\n", 11) << int(LoadStatus::UnknownEncoding) << 0 << 0;
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(int, verbs);
        QFETCH(int, refused);
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Morvado.txt"), bytes);
        VerbList list;
        const LoadResult loaded = LoadVerbListFile(Native(dir.filePath("Morvado.txt")), list);
        QCOMPARE(int(loaded.status), status);
        QCOMPARE(int(list.Count()), verbs);
        QCOMPARE(int(loaded.refusedLines), refused);
        if (verbs > 0) {
            QCOMPARE(list.At(list.First()), (VerbEntry{"amare", "amavi", "amatus", -1}));
            QCOMPARE(list.At(list.Next(list.First())), (VerbEntry{"monere", "monui", "monitus", 0}));
        } else {
            QVERIFY(!DescribeLoadResult(loaded).empty());
        }
    }

    // A verb another program added to the list file while the trainer ran
    // stays, a verb deleted in the trainer goes, and the trainer's list
    // becomes what was written.
    void anotherProgramsVerbsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Morvado.txt");
        WriteBytes(path, kList);
        VerbListStore store(Native(path));
        QCOMPARE(store.Lock(), VerbListStore::Owner);
        VerbList list;
        store.Load(list);
        list.Remove(list.First());                    // amare deleted here
        list.Append({"audire", "audivi", "auditus", -1});  // audire added here
        EditorWrites(path, kList + "capere,cepi,captus,2\n");  // capere added there
        bool merged = false;
        QVERIFY(store.Save(list, &merged).ok);
        QVERIFY(merged);
        // The editor's line keeps its line end, which the new line takes.
        QCOMPARE(ReadBytes(path), QByteArray("regere,rexi,rectus,1\r\ncapere,cepi,captus,2\naudire,audivi,auditus,-1\n"));
        QCOMPARE(QByteArray::fromStdString(FormatVerbList(list)),
                 QByteArray("regere,rexi,rectus,1\r\ncapere,cepi,captus,2\r\naudire,audivi,auditus,-1\r\n"));

        // The next save knows its own write: nothing to take in.
        list.Append({"ire", "ii", "itum", -1});
        QVERIFY(store.Save(list, &merged).ok);
        QVERIFY(!merged);

        // A file that another program made unreadable is not written over.
        EditorWrites(path, QByteArray("a\0b", 3));
        const SaveResult refused = store.Save(list, &merged);
        QCOMPARE(refused.refusal, SaveResult::Changed);
        QVERIFY(!DescribeSaveError(refused).empty());
        QCOMPARE(ReadBytes(path), QByteArray("a\0b", 3));
    }

    // A file's lines come back as they were read, in every encoding the
    // reader takes; NUL bytes and UTF-32 are not taken.
    void linesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lines");  // -1: not taken
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("CR LF, LF, CR, no last end") << QByteArray("a\r\nb\nc\rd") << 4;
        QTest::newRow("blank lines") << QByteArray("\r\n\r\na,b\r\n") << 3;
        QTest::newRow("UTF-8 macrons") << QByteArray("am\xC4\x81re,x\n") << 1;
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF" "a\r\n") << 1;
        QTest::newRow("Windows-1252") << QByteArray("f\xFC" "hren\r\n") << 1;
        QTest::newRow("UTF-16 LE, a half pair") << QByteArray("\xFF\xFE" "a\0\x01\xD8\n\0", 8) << 1;
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0a\0\r\0\n", 8) << 1;
        QTest::newRow("UTF-16, an odd byte") << QByteArray("\xFF\xFE" "a\0b", 5) << -1;
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << -1;
        QTest::newRow("UTF-32") << QByteArray("\xFF\xFE\0\0a\0\0\0", 8) << -1;
    }
    void linesRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lines);
        const std::optional<TextLines> read = TextLines::FromFile(bytes.toStdString());
        QCOMPARE(read.has_value(), lines >= 0);
        if (!read)
            return;
        QCOMPARE(int(read->Count()), lines);
        QCOMPARE(QByteArray::fromStdString(read->ToFile()), bytes);
    }

    // What an editor did to the list since it was read, taken in line by
    // line: a switch of encoding and line ends changes no line, a reorder
    // keeps the learner's deletion of a moved line.
    void editorChangesMatched()
    {
        const auto lines = [](std::string_view bytes) {
            std::optional<TextLines> read = TextLines::FromFile(bytes);
            return read ? *read : TextLines();
        };
        using namespace std::string_view_literals;
        const TextLines before = lines("am\xC4\x81re,1\r\nb\r\nc\r\n"sv);
        const TextLines switched = lines("\xFF\xFE" "a\0m\0\x01\x01r\0e\0,\0" "1\0\n\0b\0\n\0c\0\n\0"sv);
        QCOMPARE(switched.Count(), 3u);
        QCOMPARE(MatchLines(before, switched), (std::vector<std::int64_t>{0, 1, 2}));
        const TextLines changed = lines("x\r\nb\r\nc\r\nd\r\n"sv);
        QCOMPARE(MatchLines(before, changed), (std::vector<std::int64_t>{-1, 1, 2}));
    }

    // A rescue never replaces anything that stands under its name, nor
    // writes through a link: it takes the next free name.
    void rescueTakesAFreeName()
    {
        QTemporaryDir dir;
        const std::string folder = Native(dir.path());
        WriteBytes(dir.filePath("Morvado-gerettet.txt"), "older");
        QVERIFY(QDir(dir.path()).mkdir("Morvado-gerettet-2.txt"));
        QVERIFY(QFile::link(dir.filePath("victim"), dir.filePath("Morvado-gerettet-3.txt")));  // leads nowhere
        int error = -1;
        const std::string written = WriteUnderFreeName(folder, "Morvado-gerettet", "new", error);
        QCOMPARE(error, 0);
        QCOMPARE(QString::fromStdString(written), dir.filePath("Morvado-gerettet-4.txt"));
        QCOMPARE(ReadBytes(dir.filePath("Morvado-gerettet.txt")), QByteArray("older"));
        QVERIFY(!QFileInfo::exists(dir.filePath("victim")));
        QCOMPARE(ReadBytes(dir.filePath("Morvado-gerettet-4.txt")), QByteArray("new"));
        timespec time {};
        QCOMPARE(NewestUnderFreeName(folder, "Morvado-gerettet", time), written);
        QCOMPARE(CreateNewFile(written, "again"), EEXIST);
        // No temporary file left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files | QDir::System).size(), 3);
    }

    // Every errno a read or a write can meet is told in German, never in
    // the system's words.
    void errorsToldInGerman_data()
    {
        QTest::addColumn<int>("error");
        for (const int error : {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, ENOENT, ENOTDIR, EISDIR, EINVAL, EIO, ELOOP,
                                ENAMETOOLONG, EFBIG, EMFILE, EXDEV, ESTALE, kForeignLink, EPROTO})
            QTest::newRow(qPrintable(QString::number(error))) << error;
    }
    void errorsToldInGerman()
    {
        QFETCH(int, error);
        for (const FileAct act : {FileAct::kRead, FileAct::kWrite}) {
            const std::string text = DescribeFileError(error, act);
            QVERIFY(!text.empty() && text.back() == '.');
            if (error > 0)
                QVERIFY2(text.find(std::strerror(error)) == std::string::npos, text.c_str());
        }
        // A pipe where the progress file belongs reads as one in place of the list.
        QCOMPARE(DescribeReadError(EINVAL), DescribeFileError(EINVAL, FileAct::kRead));
    }

    // Verbs that would take the list past what the reader reads are not
    // added at all, and the message says so in the unit it uses.
    void importPastTheLimitRefused()
    {
        VerbList list;
        list.Append({"amare", "amavi", "amatus", -1});
        VerbList from;
        from.Append({"audire", "audivi", "auditus", -1});
        from.Append({"regere", "rexi", "rectus", 1});
        const std::uint64_t now = VerbListFileSize(list);
        const ImportCounts refused = MergeVerbs(list, from, now + 30);
        QVERIFY(refused.tooBig);
        QCOMPARE(refused.added, 0u);
        QCOMPARE(list.Count(), 1u);
        QCOMPARE(refused.wouldBeBytes, std::uint64_t(now + 26 + 22));
        QVERIFY2(U(DescribeImport("gross.txt", refused, {})).contains(QStringLiteral("nichts hinzugefügt")),
                 qPrintable(U(DescribeImport("gross.txt", refused, {}))));
        QCOMPARE(MergeVerbs(list, from, now + 48).added, 2u);
    }

    // What editors leave in the progress file is read; lines the reader does
    // not understand are written back as they stood.
    void progressReadTolerantly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "cell a 2 1 0 0 3 1 2026-12-15\r\n");
        QTest::newRow("trailing blanks") << QByteArray("cell a 2 1 0 0 3 1 2026-12-15   \r\n");
        QTest::newRow("tabs") << QByteArray("cell\ta\t2\t1\t0\t0\t3\t1\t2026-12-15\n");
        QTest::newRow("CR-only line ends") << QByteArray("run 2026-12-14 1 2 mangelhaft\rcell a 2 1 0 0 3 1 2026-12-15\r");
        QTest::newRow("repeated blanks") << QByteArray("cell  a 2  1 0 0 3 1   2026-12-15\r\n");
    }
    void progressReadTolerantly()
    {
        QFETCH(QByteArray, bytes);
        std::size_t damaged = 99;
        const Progress progress = ParseProgress(bytes.toStdString(), &damaged);
        QCOMPARE(damaged, std::size_t(0));
        QCOMPARE(progress.Cell("a", kCode), (CellCounts{3, 1, "2026-12-15"}));
    }

    // The keeper adds its counts to what another program wrote meanwhile,
    // keeps unknown lines, and tells a failed save once per cause.
    void progressKeptCarefully()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Morvado-Lernstand.txt");
        WriteBytes(path, "cell a 2 1 0 0 3 1 2026-12-15\r\n# meine Notiz\r\nfuture k 1 2 3\r\n");
        ProgressKeeper keeper(Native(path));
        keeper.today = [] { return std::string("2026-12-16"); };
        std::vector<std::string> told;
        keeper.SetFailureListener([&told](const std::string& text) { told.push_back(text); });

        keeper.Record("a", kCode, true);
        QVERIFY(keeper.LastSave().ok);
        QCOMPARE(ReadBytes(path), QByteArray("cell a 2 1 0 0 4 1 2026-12-16\r\n# meine Notiz\r\nfuture k 1 2 3\r\n"));

        // A second trainer of an older version counted two more meanwhile.
        EditorWrites(path, "cell a 2 1 0 0 6 1 2026-12-16\r\n");
        keeper.Record("a", kCode, false);
        QCOMPARE(keeper.Get().Cell("a", kCode), (CellCounts{6, 2, "2026-12-16"}));
        QCOMPARE(ReadBytes(path), QByteArray("cell a 2 1 0 0 6 2 2026-12-16\r\n"));
        QVERIFY(told.empty());

        // Write-protected: refused, told once, counted on in memory.
        QVERIFY(::chmod(Native(path).c_str(), 0444) == 0);
        keeper.Record("a", kCode, true);
        keeper.Record("a", kCode, true);
        QCOMPARE(told.size(), 1u);
        QVERIFY2(U(told[0]).contains(QString::fromUtf8("schreibgeschützt")), qPrintable(U(told[0])));
        QCOMPARE(ReadBytes(path), QByteArray("cell a 2 1 0 0 6 2 2026-12-16\r\n"));
        QVERIFY(::chmod(Native(path).c_str(), 0644) == 0);
        keeper.Record("a", kCode, true);
        QCOMPARE(ReadBytes(path), QByteArray("cell a 2 1 0 0 9 2 2026-12-16\r\n"));
    }

    // A progress file past its read limit is never written; one that the
    // trainer does not own is not written either. Both are told once.
    void progressNotWritten_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("told");
        QTest::newRow("at the limit") << true << QString::fromUtf8("größer als 1 MiB");
        QTest::newRow("another trainer's folder") << false << QString::fromUtf8("anderes Morvado-Fenster");
    }
    void progressNotWritten()
    {
        QFETCH(bool, owner);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString path = dir.filePath("Morvado-Lernstand.txt");
        // Unknown lines up to 20 bytes under the limit: one more cell line
        // would take the file past it.
        QByteArray bytes;
        if (owner) {
            const QByteArray line = "# eine lange Zeile, die bleibt, wie sie ist\r\n";
            const qsizetype full = qsizetype(kProgressMaxBytes) - 20;
            while (bytes.size() + line.size() <= full)
                bytes += line;
            if (full - bytes.size() >= 3)
                bytes += QByteArray(full - bytes.size() - 2, '#') + "\r\n";
        }
        WriteBytes(path, bytes);
        ProgressKeeper keeper(Native(path));
        keeper.SetWritable(owner);
        std::vector<std::string> texts;
        keeper.SetFailureListener([&texts](const std::string& text) { texts.push_back(text); });
        keeper.Record("a", kCode, true);
        keeper.Record("a", kCode, true);
        QCOMPARE(texts.size(), 1u);
        QVERIFY2(U(texts[0]).contains(told), qPrintable(U(texts[0])));
        QCOMPARE(ReadBytes(path), bytes);
        QCOMPARE(keeper.Get().Cell("a", kCode).right, 2u);
    }

    // A trainer that finds the folder in use waits for one that is ending,
    // and owns the list once it has gone.
    void lockWaitsForAnEndingTrainer()
    {
        QTemporaryDir dir;
        const std::string path = Native(dir.filePath("Morvado.txt"));
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t child = ::fork();
        if (child == 0) {
            VerbListStore ending(path);
            const char answer = ending.Lock() == VerbListStore::Owner ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            ::usleep(600 * 1000);  // the exit picture
            ::_exit(0);
        }
        char answer = 0;
        QCOMPARE(::read(ready[0], &answer, 1), ssize_t(1));
        QCOMPARE(answer, 'y');
        VerbListStore next(path);
        QCOMPARE(next.Lock(), VerbListStore::InUse);
        QCOMPARE(next.WaitForLock(5000), VerbListStore::Owner);
        QVERIFY(next.OwnsFolder());
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);
    }

    // A folder the learner may enter and write but not read is locked all
    // the same: a second trainer there finds it in use.
    void lockInAFolderWithoutReadPermission()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every folder");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("closed"));
        const std::string path = Native(dir.filePath("closed/Morvado.txt"));
        QVERIFY(::chmod(Native(dir.filePath("closed")).c_str(), 0300) == 0);
        {
            VerbListStore first(path);
            VerbListStore second(path);
            QCOMPARE(first.Lock(), VerbListStore::Owner);
            QCOMPARE(second.Lock(), VerbListStore::InUse);
            QVERIFY(!second.CanSave());
        }
        QVERIFY(::chmod(Native(dir.filePath("closed")).c_str(), 0700) == 0);
    }
};

QTEST_GUILESS_MAIN(TestCarefulFiles)
#include "tst_carefulfiles.moc"
