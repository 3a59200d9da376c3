/*
 * Tests how answers are counted per class and form, turned into lines of text, and saved and read
 * back through the file system. Several cases start from the Progress that Sample() builds, then
 * compare the counts, the formatted bytes or the result of reading with it. Cases that touch the
 * disk make a ScratchFolder first and use the bare file name as well as the folder's full path for
 * the same file, so the folder has to be the working directory while it is in scope. Each case
 * makes its own data and can run alone.
 */
#include "tests/support/ScratchFolder.h"
#include "tests/support/TaskCodes.h"
#include "tests/support/TextHelpers.h"
#include "core/trainer/practice/Progress.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Mixes the awkward cases: right and wrong answers in one cell, the same form in a second class, a
// class named "-", a passive form and more runs than are kept. The expected numbers below are
// worked out from these calls, so a change here changes them too.
Progress Sample()
{
    Progress progress;
    // The "k" answer below is recorded after those for "a" but carries an earlier day, so the last
    // day of a sum cannot simply be that of the latest call.
    progress.Record("a", {Person::kSecond, Number::kSingular, Tense::kFuture1, Voice::kActive}, true, "2026-12-14");
    progress.Record("a", {Person::kSecond, Number::kSingular, Tense::kFuture1, Voice::kActive}, false, "2026-12-15");
    progress.Record("k", {Person::kSecond, Number::kSingular, Tense::kFuture1, Voice::kActive}, true, "2026-11-30");
    progress.Record("-", {Person::kThird, Number::kPlural, Tense::kPluperfect, Voice::kPassive}, false, "2026-12-01");
    // 4000000000 is above the largest signed 32-bit number (2147483647) but fits an unsigned one,
    // so a count passing through an int on its way to or from the file would show.
    progress.AddCounts("l", {Person::kFirst, Number::kSingular, Tense::kFuture2, Voice::kPassive}, 4000000000u, 7, "2025-01-31");
    // Run i falls on day i with i of 12 tasks right, so day and score both tell which runs
    // survive. The padding to two digits makes 3 into "2026-12-03".
    for (int i = 1; i <= 12; ++i)
        progress.AddRun({QString("2026-12-%1").arg(i, 2, 10, QChar('0')).toStdString(), i, 12});
    return progress;
}

} // namespace

// The learner's progress and its file beside the verb list.
class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void countsAddUpPerClassAndTogether()
    {
        const Progress progress = Sample();
        const CellCounts a = progress.Cell("a", {Person::kSecond, Number::kSingular, Tense::kFuture1, Voice::kActive});
        QCOMPARE(a.right, 1u);
        QCOMPARE(a.wrong, 1u);
        QCOMPARE(a.lastDay, std::string("2026-12-15"));
        // Without a class the cell is summed over all classes: "a" gives 1 right and 1 wrong, "k"
        // 1 right, so 2 and 1. The day is the latest of the two, not the one recorded last.
        const CellCounts all = progress.Cell({Person::kSecond, Number::kSingular, Tense::kFuture1, Voice::kActive});
        QCOMPARE(all.right, 2u);
        QCOMPARE(all.wrong, 1u);
        QCOMPARE(all.lastDay, std::string("2026-12-15"));
        // A cell without answers reads as zero counts and is no error.
        QCOMPARE(progress.Cell({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}).Total(), 0u);
        // Sorted, not in the order of recording (a, k, -, l); "-" comes before the letters in
        // ASCII.
        QCOMPARE(progress.Classes(), (std::vector<std::string>{"-", "a", "k", "l"}));
        // Only the last ten runs are kept, oldest first.
        QCOMPARE(progress.Runs().size(), Progress::kKeptRuns);
        // Twelve runs went in and ten stay, so those of the 1st and 2nd are gone.
        QCOMPARE(progress.Runs().front().day, std::string("2026-12-03"));
        QCOMPARE(progress.Runs().back().right, 12);
    }

    void fileReadsBackWhatWasWritten()
    {
        ScratchFolder folder;
        QVERIFY(folder.IsValid());
        const Progress progress = Sample();
        QVERIFY(WriteProgressFile(kProgressFileName, progress));
        const QByteArray bytes = ReadBytes(folder.FilePath(kProgressFileName));
        // After the class come person, number, tense, voice, right, wrong and last day: second
        // person 2, singular 1, first future 1, active 0.
        QVERIFY(bytes.contains("cell a 2 1 1 0 1 1 2026-12-15\r\n"));
        QVERIFY(bytes.contains("cell l 1 1 2 1 4000000000 7 2025-01-31\r\n"));
        // The grade word follows from the score: 12 of 12 is "sehr gut", 3 of 12 "mangelhaft".
        QVERIFY(bytes.contains("run 2026-12-12 12 12 sehr gut\r\n"));
        QVERIFY(bytes.contains("run 2026-12-03 3 12 mangelhaft\r\n"));
        Progress read;
        read.Record("x", {Person::kFirst, Number::kSingular, Tense::kFuture1, Voice::kPassive}, true, "2026-01-01");  // replaced, not added to
        const ProgressFileResult result = ReadProgressFile(kProgressFileName, read);
        QVERIFY(result);
        QCOMPARE(result.damaged, 0u);
        QVERIFY(read == progress);
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(folder.Path()).entryList(QDir::Files), QStringList{kProgressFileName});
    }

    // The forms of the other moods go into lines of their own, with the
    // mood's word after "cell" and "box"; the indicative's lines stay as
    // they were, and everything reads back.
    void otherMoodsInLinesOfTheirOwn()
    {
        const TaskCode subjunctive = FormCode(Mood::kSubjunctive, Person::kSecond, Number::kPlural, Tense::kImperfect,
                                              Voice::kActive);
        const TaskCode imperative = FormCode(Mood::kImperative, Person::kSecond, Number::kPlural, Tense::kPresent,
                                             Voice::kActive);
        const TaskCode gerundive = FormCode(Mood::kGerundive, Person::kFirst, Number::kSingular, Tense::kPresent,
                                            Voice::kPassive);
        Progress progress;
        progress.Record("a", CodeFromInts(1, 1, 0, 0), true, "2026-12-15");
        progress.Record("a", subjunctive, false, "2026-12-15");
        progress.Record("k", gerundive, true, "2026-12-14");
        progress.Record("k", imperative, true, "2026-12-15");
        // The schedule is fed separately: the four answers recorded above add cell lines only, and
        // this one call makes all the mem, rule and queue lines below. The mistake is queued for
        // task 2, as the task count is still 0.
        progress.Schedule().Record("amare", "a", subjunctive, false, 20437.5);
        QCOMPARE(progress.Cell(subjunctive).wrong, 1u);
        QCOMPARE(progress.Cell("a", CodeFromInts(2, 2, -1, 0)), CellCounts{});  // the indicative cell is another one
        const std::string text = FormatProgress(progress);
        // Lines are ordered by mood, not by recording: the gerundive was recorded before the
        // imperative but comes after it.
        QCOMPARE(QByteArray::fromStdString(text), QByteArray("cell a 1 1 0 0 1 0 2026-12-15\r\n"
                                                             "cell konj a 2 2 -1 0 0 1 2026-12-15\r\n"
                                                             "cell imp k 2 2 0 0 1 0 2026-12-15\r\n"
                                                             "cell gerundiv k 1 1 0 1 1 0 2026-12-14\r\n"
                                                             "tasks 0\r\n"
                                                             "mem konj 2 2 -1 0 0.02 20437.5 1 0 amare\r\n"
                                                             "rule 0.02 20437.5 1 0 end 1 akt\r\n"
                                                             "rule 0.02 20437.5 1 0 sign a 1 -1 0\r\n"
                                                             "rule 0.02 20437.5 1 0 stem praes amare\r\n"
                                                             "queue konj 2 2 -1 0 2 amare\r\n"));
        // Starts at a wrong value, so that the parser has to set the count to 0 itself.
        std::size_t damaged = 99;
        QCOMPARE(ParseProgress(text, &damaged), progress);
        QCOMPARE(damaged, 0u);
        // An older trainer's schedule stays for it, and is no damage.
        const Progress old = ParseProgress("clock 153\r\nbox konj 2 2 -1 0 1 156 amare\r\n" + text, &damaged);
        QCOMPARE(damaged, 0u);
        QCOMPARE(old.Schedule(), progress.Schedule());
        // The old lines came first in the input but are written last, unchanged.
        QVERIFY(FormatProgress(old).ends_with("clock 153\r\nbox konj 2 2 -1 0 1 156 amare\r\n"));
    }

    // The new contents go to a new file that replaces the old one by name:
    // whoever holds the old file open still reads it whole.
    void writeReplacesTheFileAtomically()
    {
        ScratchFolder folder;
        QVERIFY(folder.IsValid());
        Progress first;
        first.Record("a", {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, true, "2026-12-01");
        QVERIFY(WriteProgressFile(kProgressFileName, first));
        const QByteArray before = ReadBytes(folder.FilePath(kProgressFileName));
        // Narrowed to 0600 so that the check at the end can tell permissions carried over from
        // newly chosen ones.
        QVERIFY(QFile::setPermissions(folder.FilePath(kProgressFileName), QFile::ReadOwner | QFile::WriteOwner));

        // The open descriptor keeps the old file's contents alive after its name goes to another
        // file. Had the save written in place, the read below would return the new bytes.
        const int old = ::open(kProgressFileName, O_RDONLY);
        QVERIFY(old >= 0);
        QVERIFY(WriteProgressFile(kProgressFileName, Sample()));
        QByteArray held(4096, '\0');
        const ssize_t got = ::pread(old, held.data(), held.size(), 0);
        ::close(old);
        QCOMPARE(held.left(static_cast<int>(got)), before);
        QCOMPARE(ReadBytes(folder.FilePath(kProgressFileName)), QByteArray::fromStdString(FormatProgress(Sample())));
        struct stat info {};
        QCOMPARE(::stat(kProgressFileName, &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);  // the old file's permissions
        QCOMPARE(QDir(folder.Path()).entryList(QDir::Files).size(), 1);
    }

    // Damaged lines are skipped and counted, the rest is kept; nothing
    // damaged ever stops the reading.
    void damagedLinesAreSkipped_data()
    {
        // Every row is one line that must count as exactly one damage; most differ from a good
        // line in a single field.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("unknown kind") << QByteArray("celll a 1 1 0 0 1 1 2026-12-01");
        QTest::newRow("person out of range") << QByteArray("cell a 4 1 0 0 1 1 2026-12-01");
        // The second future, written as 2, is the highest tense; the imperfect is -1, so a
        // negative tense is no damage in itself.
        QTest::newRow("tense out of range") << QByteArray("cell a 1 1 3 0 1 1 2026-12-01");
        QTest::newRow("negative count") << QByteArray("cell a 1 1 0 0 -1 1 2026-12-01");
        // Too large even for an unsigned 32-bit count, whose limit is 4294967295.
        QTest::newRow("count too large") << QByteArray("cell a 1 1 0 0 99999999999 1 2026-12-01");
        QTest::newRow("no counts") << QByteArray("cell a 1 1 0 0 0 0 2026-12-01");
        QTest::newRow("missing day") << QByteArray("cell a 1 1 0 0 1 1");
        QTest::newRow("bad day") << QByteArray("cell a 1 1 0 0 1 1 2026-13-01");
        QTest::newRow("extra field") << QByteArray("cell a 1 1 0 0 1 1 2026-12-01 x");
        QTest::newRow("run without tasks") << QByteArray("run 2026-12-01 7");
        QTest::newRow("run with letters") << QByteArray("run 2026-12-01 7x 9 gut");
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end. Ten bytes are the nine written and the literal's own terminator.
        QTest::newRow("binary") << QByteArray("\x00\xff\x01 cell\x00", 10);
        QTest::newRow("cut off") << QByteArray("cell a 1 1 0 0 1");
        QTest::newRow("unknown mood") << QByteArray("cell optativ a 1 1 0 0 1 1 2026-12-01");
        // The same numbers are valid for the indicative; the mood decides which tenses and persons
        // are allowed.
        QTest::newRow("subjunctive future") << QByteArray("cell konj a 1 1 1 0 1 1 2026-12-01");
        QTest::newRow("imperative 1st person") << QByteArray("cell imp a 1 1 0 0 1 1 2026-12-01");
        // Indicative lines carry no mood word, so "ind" is refused as well.
        QTest::newRow("mood word for the indicative") << QByteArray("cell ind a 1 1 0 0 1 1 2026-12-01");
    }

    void damagedLinesAreSkipped()
    {
        QFETCH(QByteArray, line);
        // Good lines stand on both sides, so a parser that stops at the damage loses the run. The
        // last line ends in a bare "\n", which has to be accepted like "\r\n".
        const QByteArray bytes = "cell a 1 1 0 0 3 1 2026-12-01\r\n" + line + "\r\nrun 2026-12-02 7 9 gut\n";
        std::size_t damaged = 0;
        // Passed with its size, as the binary row holds zero bytes.
        const Progress progress = ParseProgress(std::string_view(bytes.constData(), bytes.size()), &damaged);
        QCOMPARE(damaged, 1u);
        QCOMPARE(progress.Cell("a", {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}).right, 3u);
        QCOMPARE(progress.Cell("a", {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}).wrong, 1u);
        QCOMPARE(progress.Runs().size(), 1u);
        QCOMPARE(progress.Runs().front().tasks, 9);
    }

    // A folder that is gone: reading finds no progress, which is no error;
    // writing fails and makes no folder.
    void missingFolder()
    {
        ScratchFolder folder;
        QVERIFY(folder.IsValid());
        const std::string path = folder.FilePath("gone/Morvado-Lernstand.txt").toStdString();
        Progress progress = Sample();
        // The progress was filled beforehand, so being empty afterwards shows that reading cleared
        // it rather than left it alone.
        QVERIFY(ReadProgressFile(path, progress));
        QVERIFY(progress.Empty());
        const ProgressFileResult written = WriteProgressFile(path, Sample());
        QVERIFY(!written);
        QCOMPARE(written.error, ENOENT);
        QVERIFY(!QDir(folder.FilePath("gone")).exists());
        // A folder in the file's place cannot be read as progress.
        QVERIFY(QDir(folder.Path()).mkdir("Morvado-Lernstand.txt"));
        QVERIFY(!ReadProgressFile(folder.FilePath("Morvado-Lernstand.txt").toStdString(), progress));
        QVERIFY(progress.Empty());
    }

    // A pipe under the file's name is not waited on, and a file far too large
    // for progress is not read: either is unreadable, so that no save
    // replaces it.
    void onlyARegularFileOfProgressSizeIsRead()
    {
        ScratchFolder folder;
        QVERIFY(folder.IsValid());
        // Opening a pipe for reading normally blocks until someone opens it for writing, and
        // nobody does here.
        QCOMPARE(::mkfifo(kProgressFileName, 0600), 0);
        Progress progress = Sample();
        ::alarm(10);  // a read that waits for a writer ends the test here
        const ProgressFileResult pipe = ReadProgressFile(kProgressFileName, progress);
        ::alarm(0);
        QVERIFY(!pipe);
        QCOMPARE(U(DescribeReadError(pipe.error)), QStringLiteral("Das ist keine gewöhnliche Datei."));
        QVERIFY(progress.Empty());

        QCOMPARE(::unlink(kProgressFileName), 0);
        QVERIFY(WriteProgressFile(kProgressFileName, Sample()));
        // One byte over the limit. The file still begins with valid progress, so it is the size
        // alone that has it refused.
        QVERIFY(QFile::resize(kProgressFileName, kProgressMaxBytes + 1));
        // Filled again, since the failed read of the pipe emptied it and the last check would
        // otherwise prove nothing.
        progress = Sample();
        const ProgressFileResult large = ReadProgressFile(kProgressFileName, progress);
        QVERIFY(!large);
        QCOMPARE(large.error, EFBIG);
        QCOMPARE(U(DescribeReadError(large.error)), QStringLiteral("Die Datei ist zu groß."));
        QVERIFY(progress.Empty());
    }
};

// Runs without an application object; no case here needs an event loop.
QTEST_APPLESS_MAIN(TestProgress)
#include "tst_progress.moc"
