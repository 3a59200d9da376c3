/*
 * Checks how verb lists travel between bytes, files and memory. Table-driven tests pin the line
 * and field rules and the choice between UTF-8 and Windows-1252; the others use a fresh temporary
 * folder to try saves, links, permissions and odd things standing under the file's name. Two
 * promises run through them: a load that fails adds nothing to the list, and a save that fails
 * leaves the old file as it was without a stray temporary file. The last test covers the character
 * conversion that the UTF-8 cases rest on.
 */
#include "tests/support/TextHelpers.h"
#include "core/text/Windows1252.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Qt keeps test table cells as QVariant, so types used in addColumn and QFETCH have to be known to
// its meta-type system.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<VerbEntry>)
Q_DECLARE_METATYPE(QList<int>)

namespace {

std::vector<VerbEntry> Entries(const VerbList& list)
{
    return {list.begin(), list.end()};
}

// Parses into a new list, so nothing from an earlier row can show up in the result.
std::vector<VerbEntry> Parse(std::string_view bytes)
{
    VerbList list;
    ParseVerbList(bytes, list);
    return Entries(list);
}

} // namespace

namespace QTest {
// QCOMPARE calls this to print both sides when they differ. The text must come from qstrdup,
// because Qt Test frees it with delete[].
template <>
char* toString(const std::vector<VerbEntry>& entries)
{
    QByteArray text;
    for (const VerbEntry& e : entries)
        text += QByteArray("[") + e.infinitive.c_str() + "|" + e.perfect.c_str() + "|" + e.participle.c_str() + "|"
                + QByteArray::number(e.conjugation) + "]";
    return qstrdup(text.constData());
}
} // namespace QTest

class TestVerbListFile : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs raw file bytes with the entries they must give; a number that is missing or
    // unreadable becomes -1.
    void reader_data()
    {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<std::vector<VerbEntry>>("expected");
        using V = std::vector<VerbEntry>;

        QTest::newRow("one line, CR LF") << std::string("amare,amavi,amatus,-1\r\n") << V{{"amare", "amavi", "amatus", -1}};
        QTest::newRow("last line without line end")
            << std::string("amare,amavi,amatus,-1\r\nregere,rexi,rectus,1") << V{{"amare", "amavi", "amatus", -1}, {"regere", "rexi", "rectus", 1}};
        QTest::newRow("lone LF ends a line") << std::string("audire,audivi,auditus,-1\n") << V{{"audire", "audivi", "auditus", -1}};
        QTest::newRow("empty file") << std::string() << V{};
        // Blank lines give nothing, and nothing is carried to the next line.
        QTest::newRow("blank lines skipped") << std::string("\r\n\nregere,rexi,rectus,1\r\n\r\namare\r\n")
                                              << V{{"regere", "rexi", "rectus", 1}, {"amare", "", "", -1}};
        // The second line must get the default -1, not the 1 of the line before it.
        QTest::newRow("missing number") << std::string("regere,rexi,rectus,1\nlaudare,laudavi,laudatus\n")
                                        << V{{"regere", "rexi", "rectus", 1}, {"laudare", "laudavi", "laudatus", -1}};
        // Empty fields stay in their place: what the writer writes for an empty participle.
        QTest::newRow("empty participle") << std::string("amare,amavi,,-1\r\n") << V{{"amare", "amavi", "", -1}};
        // Splitting must not merge neighbouring commas: three empty fields come first, so 2 is
        // still read as the fourth.
        QTest::newRow("empty middle fields") << std::string(",,,2\r\n") << V{{"", "", "", 2}};
        QTest::newRow("fifth field ignored") << std::string("legere,legi,lectus,1,x\n") << V{{"legere", "legi", "lectus", 1}};
        // Blanks belong to the text fields, but the number is still read, since %d skips leading
        // white space.
        QTest::newRow("blanks kept") << std::string("amare, amavi, amatus, -1\n") << V{{"amare", " amavi", " amatus", -1}};
        // The number follows "%d".
        QTest::newRow("number 2abc") << std::string("capere,cepi,captus,2abc\n") << V{{"capere", "cepi", "captus", 2}};
        // As with %d, reading skips a blank before the digits, takes a sign, and stops at the
        // first character that is no digit.
        QTest::newRow("number with leading blank") << std::string("capere,cepi,captus, 2\n") << V{{"capere", "cepi", "captus", 2}};
        QTest::newRow("number +1") << std::string("regere,rexi,rectus,+1\n") << V{{"regere", "rexi", "rectus", 1}};
        QTest::newRow("number abc") << std::string("regere,rexi,rectus,abc\n") << V{{"regere", "rexi", "rectus", -1}};
        QTest::newRow("number sign only") << std::string("regere,rexi,rectus,-\n") << V{{"regere", "rexi", "rectus", -1}};
        QTest::newRow("number 7 kept") << std::string("monere,monui,monitus,7\n") << V{{"monere", "monui", "monitus", 7}};
        // Numbers beyond int stop at its limits instead of wrapping. The lower limit is written as
        // -2147483647 - 1 because 2147483648 does not fit an int literal.
        QTest::newRow("number saturates") << std::string("a,b,c,99999999999\na,b,c,-99999999999\n")
                                          << V{{"a", "b", "c", 2147483647}, {"a", "b", "c", -2147483647 - 1}};
        // Some editors end lines with a lone CR: it ends a line as LF and
        // CR LF do, and the three may be mixed.
        QTest::newRow("lone CR ends a line") << std::string("amare,amavi,amatus,-1\rregere,rexi,rectus,1\r")
                                             << V{{"amare", "amavi", "amatus", -1}, {"regere", "rexi", "rectus", 1}};
        // The run \r\n\r\r after the third record is one line end and two blank lines; taking CR
        // LF as two ends would not change the entries, only the line count.
        QTest::newRow("CR, LF and CR LF mixed") << std::string("a,b,c,0\rd,e,f,1\ng,h,i,2\r\n\r\rj,k,l,3")
                                                << V{{"a", "b", "c", 0}, {"d", "e", "f", 1}, {"g", "h", "i", 2}, {"j", "k", "l", 3}};
        // The line breaks after "am", which becomes an entry with only an infinitive; the rest,
        // "are,amavi,amatus,-1", is a full entry of its own.
        QTest::newRow("CR inside a line ends it") << std::string("am\rare,amavi,amatus,-1\r\n")
                                                  << V{{"am", "", "", -1}, {"are", "amavi", "amatus", -1}};
        QTest::newRow("Windows-1252 bytes") << std::string("f\xFC""hren,x\xE4i,\xDF,1\r\n") << V{{"f\xFC""hren", "x\xE4i", "\xDF", 1}};
    }

    void reader()
    {
        QFETCH(std::string, bytes);
        QFETCH(std::vector<VerbEntry>, expected);
        QCOMPARE(Parse(bytes), expected);
    }

    // A line is read whole, whatever its length.
    void longLinesAreOneRecord()
    {
        // The infinitive has 302 characters with its ending and the participle 5000. A reader with
        // a fixed line buffer would cut them or split the line into several entries; the second
        // line shows that reading goes on at the right place.
        const std::string infinitive(300, 'a');
        const std::string participle(5000, 'p');
        const auto entries = Parse(infinitive + "re,amavi," + participle + ",0\r\nregere,rexi,rectus,1\r\n");
        QCOMPARE(entries.size(), std::size_t(2));
        QCOMPARE(entries[0].infinitive, infinitive + "re");
        QCOMPARE(entries[0].participle, participle);
        QCOMPARE(entries[1].infinitive, std::string("regere"));
    }

    void writerFormat()
    {
        VerbList list;
        list.Append({"amare", "amavi", "amatus", -1});
        list.Append({"regere", "rexi", "rectus", 1});
        list.Append({"capere", "cepi", "", 2});
        list.Append({"monere", "monui", "monitus", 0});
        // An empty participle is written as two commas in a row, so the number stays in the fourth
        // field for the reader. Even the last line ends in CR LF.
        QCOMPARE(FormatVerbList(list),
                 std::string("amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\ncapere,cepi,,2\r\nmonere,monui,monitus,0\r\n"));
        QCOMPARE(FormatVerbList(VerbList()), std::string());
    }

    void roundTripThroughTheFile()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath("Morvado.txt").toStdString();
        VerbList list;
        list.Append({"amare", "amavi", "amatus", -1});
        // Blanks around words, bytes above 0x7F, an empty field and the number 7 must all come
        // back unchanged. Comparing the formatted text as well shows that a second save would
        // write the same bytes.
        list.Append({" ferre ", "tuli", "latus ", 0});
        list.Append({std::string("f\xFChren"), std::string("\xE4i"), "", 1});
        list.Append({"capere", "cepi", "captus", 2});
        list.Append({"esse", "fui", "futurus", 7});
        QVERIFY(WriteVerbListFile(path, list).ok);

        VerbList back;
        QVERIFY(ReadVerbListFile(path, back));
        QCOMPARE(Entries(back), Entries(list));
        QCOMPARE(FormatVerbList(back), FormatVerbList(list));
    }

    // Writing leaves no temporary file behind and keeps the file's permissions.
    void saveReplacesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Morvado.txt");
        WriteBytes(path, "old,old,old,1\r\n");
        // 0604 is a mode that neither mkstemp, with 0600, nor ordinary creation under a common
        // umask would give. Finding it afterwards means it was carried over from the old file.
        QVERIFY(::chmod(path.toLocal8Bit().constData(), 0604) == 0);

        VerbList list;
        list.Append({"amare", "amavi", "amatus", -1});
        QVERIFY(WriteVerbListFile(path.toStdString(), list).ok);
        QCOMPARE(ReadBytes(path), QByteArray("amare,amavi,amatus,-1\r\n"));
        // Hidden files are listed too, because the temporary names begin with a dot and would
        // otherwise go unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Morvado.txt"});
        struct stat info {};
        QVERIFY(::stat(path.toLocal8Bit().constData(), &info) == 0);
        // st_mode also holds the file type; the mask 07777 leaves just the permission bits.
        QCOMPARE(info.st_mode & 07777, mode_t(0604));

        // An empty list is a valid save and cuts the file down to zero bytes.
        QVERIFY(WriteVerbListFile(path.toStdString(), VerbList()).ok);
        QCOMPARE(ReadBytes(path), QByteArray());
    }

    // Whatever stands under the name, the reader answers at once, says what
    // it found, and adds nothing unless it read the whole file. A pipe is
    // never waited on; a huge file is not read at all.
    void whatStandsThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("missing") << "missing" << int(LoadStatus::Missing);
        QTest::newRow("link to nowhere") << "dangling" << int(LoadStatus::Missing);
        QTest::newRow("folder") << "folder" << int(LoadStatus::NotAFile);
        QTest::newRow("pipe") << "fifo" << int(LoadStatus::NotAFile);
        QTest::newRow("400 MiB, sparse") << "huge" << int(LoadStatus::TooBig);
        QTest::newRow("link to a folder") << "folderlink" << int(LoadStatus::NotAFile);
    }

    void whatStandsThere()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath("Morvado.txt");
        const QByteArray native = QFile::encodeName(path);
        // The kind "missing" matches no branch, so nothing is made under the name. For "huge" the
        // comma operator writes the short file first, then truncate stretches it to 400 << 20 =
        // 419430400 bytes, which takes hardly any disk space.
        if (kind == "dangling")
            QVERIFY(QFile::link(dir.filePath("nowhere/list.txt"), path));
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("Morvado.txt"));
        else if (kind == "fifo")
            QVERIFY(::mkfifo(native.constData(), 0644) == 0);
        else if (kind == "huge")
            QVERIFY(::truncate((WriteBytes(path, "amare,amavi,amatus,-1\r\n"), native.constData()), 400 << 20) == 0);
        else if (kind == "folderlink")
            QVERIFY(QDir(dir.path()).mkdir("sub") && QFile::link(dir.filePath("sub"), path));

        VerbList list;
        // One entry is put in beforehand: a count of 1 after the load proves both that nothing was
        // added and that the list was not cleared.
        list.Append({"amare", "amavi", "amatus", -1});
        const LoadResult result = LoadVerbListFile(native.toStdString(), list);
        QCOMPARE(int(result.status), status);
        QCOMPARE(list.Count(), 1u);
        // A missing file is the one failure here that gets no message; the other kinds must give a
        // text.
        QCOMPARE(DescribeLoadResult(result).empty(), result.status == LoadStatus::Missing);
        if (kind == "huge")
            QCOMPARE(DescribeLoadResult(result), std::string("Die Datei ist mit 400 MiB zu gro\xDF f\xFCr eine Verbliste (h\xF6"
                                                             "chstens 8 MiB)."));
    }

    // A file that grows past the limit while it is read (here a file of
    // the system whose size says 0) adds nothing, not the lines before.
    void growingPastTheLimitAddsNothing()
    {
        VerbList list;
        // The limit of 2048 bytes is far below the size of the process's memory map. Lines that
        // fit before the limit must be held back too, hence the count of 0.
        const LoadResult result = LoadVerbListFile("/proc/self/maps", list, 2048);
        QCOMPARE(int(result.status), int(LoadStatus::TooBig));
        QCOMPARE(list.Count(), 0u);
        // The same file under the default limit loads, so the refusal above came from the limit
        // and not from the kind of file.
        QVERIFY(LoadVerbListFile("/proc/self/maps", list).ok());
        QVERIFY(list.Count() > 5);
    }

    // UTF-8 lists, as modern editors save them, are decoded; vowels with
    // length or short marks become plain vowels. A line with a character
    // Windows-1252 has not is left out and reported by its number. Anything
    // that is not UTF-8 is Windows-1252, byte for byte.
    void utf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::vector<VerbEntry>>("expected");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QList<int>>("refusedLines");
        using V = std::vector<VerbEntry>;
        // The mark at the start is enough to make the file count as UTF-8, even though the rest is
        // plain ASCII. The literal is split because \xBF would otherwise take the following "a" as
        // another hex digit.
        QTest::newRow("BOM, plain ASCII") << QByteArray("\xEF\xBB\xBF" "amare,amavi,amatus,-1\r\n")
                                          << V{{"amare", "amavi", "amatus", -1}} << true << QList<int>{};
        // Without a mark, the file is taken as UTF-8 because its bytes beyond ASCII form valid
        // sequences.
        QTest::newRow("length marks, no BOM") << QByteArray("am\xC4\x81re,am\xC4\x81v\xC4\xAB,am\xC4\x81tus,-1\n")
                                              << V{{"amare", "amavi", "amatus", -1}} << true << QList<int>{};
        QTest::newRow("capitals and short marks")
            << QByteArray("\xC4\x80\xC4\x92\xC4\xAA\xC5\x8C\xC5\xAA\xC8\xB2,\xC4\x83\xC4\x95\xC4\xAD\xC5\x8F\xC5\xAD\xC8\xB3,x,0\n")
            << V{{"AEIOUY", "aeiouy", "x", 0}} << true << QList<int>{};
        // Here the mark is a character of its own after the vowel: CC 84 is the combining macron,
        // CC 86 the combining breve. Both are dropped and the vowel stays.
        QTest::newRow("combining macron and breve")
            << QByteArray("\xEF\xBB\xBF" "ama\xCC\x84re,ama\xCC\x84vi\xCC\x86,amatus,-1\r\n")
            << V{{"amare", "amavi", "amatus", -1}} << true << QList<int>{};
        // The result is in Windows-1252: two bytes for the umlaut become FC, three for the euro
        // sign become 80.
        QTest::newRow("umlaut and euro sign") << QByteArray("f\xC3\xBChren,\xE2\x82\xAC,x,1\n")
                                              << V{{"f\xFChren", "\x80", "x", 1}} << true << QList<int>{};
        QTest::newRow("Greek line left out, CR line ends")
            << QByteArray("amare,amavi,amatus,-1\r\xCF\x89,b,c,0\rregere,rexi,rectus,1\r\r\nm\xCC\x84x,b,c,0\r")
            << V{{"amare", "amavi", "amatus", -1}, {"regere", "rexi", "rectus", 1}} << true << QList<int>{2, 5};
        // With the mark at the start, bad bytes do not turn the file into Windows-1252; only the
        // line holding them is refused.
        QTest::newRow("BOM with bytes that are no UTF-8") << QByteArray("\xEF\xBB\xBF" "f\xFChren,x,y,1\nok,a,b,0\n")
                                                          << V{{"ok", "a", "b", 0}} << true << QList<int>{1};
        QTest::newRow("Windows-1252 stays") << QByteArray("f\xFChren,\xC4i,\x80,1\r\n")
                                            << V{{"f\xFChren", "\xC4i", "\x80", 1}} << false << QList<int>{};
        QTest::newRow("valid UTF-8 at first, then not") << QByteArray("\xC3\xBC,a,b,0\n\xFC,a,b,0\n")
                                                        << V{{"\xC3\xBC", "a", "b", 0}, {"\xFC", "a", "b", 0}} << false
                                                        << QList<int>{};
    }

    void utf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::vector<VerbEntry>, expected);
        QFETCH(bool, utf8);
        QFETCH(QList<int>, refusedLines);
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Morvado.txt"), bytes);
        VerbList list;
        const LoadResult result = LoadVerbListFile(dir.filePath("Morvado.txt").toStdString(), list);
        // Refused lines do not make the load a failure; they are reported beside an ok result.
        QVERIFY(result.ok());
        QCOMPARE(Entries(list), expected);
        QCOMPARE(result.utf8, utf8);
        QCOMPARE(result.refusedLines, std::size_t(refusedLines.size()));
        QCOMPARE(QList<int>(result.refusedLineNumbers.begin(), result.refusedLineNumbers.end()), refusedLines);
        // Written back: Windows-1252 and CR LF, whatever came in.
        for (const VerbEntry& e : list)
            QVERIFY(e.infinitive.find('\r') == std::string::npos);
    }

    // The first character beyond ASCII comes far into a long file, after the
    // reader has taken many pieces as they came: the lines are still
    // numbered right, and the whole file is decoded.
    void utf8FarIntoALongFile()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        // Line ends alternate between LF and CR LF, so a pair may be cut between two pieces of the
        // file and must still count as one line end.
        for (int i = 0; i < 20000; ++i)
            bytes += i % 2 ? "amare,amavi,amatus,-1\r\n" : "regere,rexi,rectus,1\n";
        bytes += "am\xC4\x81re,x,y,0\r\n\xD0\x96,x,y,0\r\nlast,a,b,1";
        WriteBytes(dir.filePath("Morvado.txt"), bytes);
        VerbList list;
        const LoadResult result = LoadVerbListFile(dir.filePath("Morvado.txt").toStdString(), list);
        QVERIFY(result.ok());
        QVERIFY(result.utf8);
        QCOMPARE(list.Count(), 20002u);
        QCOMPARE(result.refusedLineNumbers, std::vector<std::size_t>{20002});
        QCOMPARE(list.At(list.Previous(list.Last())).infinitive, std::string("amare"));
        // This is the wording for a single line; the text itself is in Windows-1252 like the
        // entries.
        QCOMPARE(DescribeRefusedLines(result),
                 std::string("1 Zeile enth\xE4lt Zeichen, die der Trainer nicht darstellen kann, und wurde nicht "
                             "\xFC" "bernommen (Zeile 20002)."));
    }

    // A failed save tells its caller why and leaves the old file whole.
    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        VerbList list;
        list.Append({"amare", "amavi", "amatus", -1});

        // The folder is a regular file: fails for every user.
        WriteBytes(dir.filePath("notafolder"), "x");
        const SaveResult noFolder = WriteVerbListFile(dir.filePath("notafolder/Morvado.txt").toStdString(), list);
        QVERIFY(!noFolder.ok);
        QCOMPARE(noFolder.error, ENOTDIR);
        QVERIFY(!DescribeSaveError(noFolder.error).empty());

        // A folder standing where the file is: the rename fails.
        QVERIFY(QDir(dir.path()).mkpath("taken/Morvado.txt/inside"));
        // The save must fail and also clean up: no file, hidden or not, may remain beside the
        // folder.
        const SaveResult taken = WriteVerbListFile(dir.filePath("taken/Morvado.txt").toStdString(), list);
        QVERIFY(!taken.ok);
        QCOMPARE(QDir(dir.filePath("taken")).entryList(QDir::Files | QDir::Hidden), QStringList{});

        // A folder the user may not write to.
        if (::geteuid() == 0)
            QSKIP("permission bits do not stop root");
        // This part comes last because QSKIP leaves the whole test; the checks above have then
        // already run for root as well.
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        const QString path = dir.filePath("locked/Morvado.txt");
        WriteBytes(path, "old,old,old,1\r\n");
        // Read and execute let the user enter the folder and see the file, but without the write
        // bit no new name can be made in it, hence EACCES.
        QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const SaveResult locked = WriteVerbListFile(path.toStdString(), list);
        // Write permission is given back before any check, since a failing QVERIFY returns at once
        // and the temporary folder could then not be removed.
        QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!locked.ok);
        QCOMPARE(locked.error, EACCES);
        QCOMPARE(ReadBytes(path), QByteArray("old,old,old,1\r\n"));
    }

    // Through a symbolic link the link's target is replaced, in its own
    // folder, and the link stays. A write-protected file is not replaced,
    // for root neither; nor is anything but a regular file.
    void saveRespectsLinksAndProtection()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QString target = dir.filePath("real/liste.txt");
        const QString link = dir.filePath("Morvado.txt");
        WriteBytes(target, "old,old,old,1\r\n");
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        // The link's text is relative, so it must be resolved from the folder the link stands in,
        // not from the working directory.
        QVERIFY(QFile::link("real/liste.txt", link));

        VerbList list;
        list.Append({"amare", "amavi", "amatus", -1});
        QVERIFY(WriteVerbListFile(link.toStdString(), list).ok);
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(ReadBytes(target), QByteArray("amare,amavi,amatus,-1\r\n"));
        // The target's folder holds just the target, so no temporary file was left there.
        QCOMPARE(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"liste.txt"});
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));

        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0444) == 0);
        // The list now differs from the file, so finding the old single line below proves that
        // nothing was written.
        list.Append({"regere", "rexi", "rectus", 1});
        const SaveResult locked = WriteVerbListFile(link.toStdString(), list);
        QVERIFY(!locked.ok);
        // A refusal is reported apart from the system's error number, with a text of its own.
        QCOMPARE(locked.refusal, SaveResult::WriteProtected);
        QCOMPARE(DescribeSaveError(locked), std::string("Die Datei ist schreibgesch\xFCtzt."));
        QCOMPARE(ReadBytes(target), QByteArray("amare,amavi,amatus,-1\r\n"));

        const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.txt"));
        QVERIFY(::mkfifo(fifo.constData(), 0644) == 0);
        const SaveResult pipe = WriteVerbListFile(fifo.toStdString(), list);
        QCOMPARE(pipe.refusal, SaveResult::NotAFile);
        // The pipe's folder must hold no temporary file made for it. The pattern follows their
        // naming: a dot, the file's name, another dot.
        QCOMPARE(QDir(dir.path()).entryList({".pipe.txt.*"}, QDir::AllEntries | QDir::System | QDir::Hidden), QStringList{});

        // A link to nowhere: its target is made.
        QVERIFY(QFile::link("real/neu.txt", dir.filePath("dangling.txt")));
        QVERIFY(WriteVerbListFile(dir.filePath("dangling.txt").toStdString(), list).ok);
        QVERIFY(QFileInfo(dir.filePath("dangling.txt")).isSymLink());
        QCOMPARE(ReadBytes(dir.filePath("real/neu.txt")), QByteArray("amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n"));
    }

    // What killed saves left: only names of the temporary files go, never a
    // learner's backup that merely looks like the names they once had.
    void leftoverTemporariesSwept()
    {
        QTemporaryDir dir;
        for (const char* name : {"Morvado.txt", ".Morvado.txt.speichern-a1B2c3", ".Other.txt.speichern-abcdef",
                                 ".Morvado.txt.speichern-abc", "Morvado.txt.a1B2c3", "Morvado.txt.XXXXXX",
                                 "Morvado.txt.abcdefg", "Morvado.txt.ab-def", "Other.txt.abcdef"})
            WriteBytes(dir.filePath(name), "x");
        QVERIFY(QDir(dir.path()).mkdir(".Morvado.txt.speichern-folder"));
        // Two files go: the one for Morvado.txt and also the one for Other.txt in the same folder.
        // A name counts with exactly six characters after the hyphen, so "abc" stays; "folder" has
        // six but is a directory and stays too.
        QCOMPARE(RemoveLeftoverTemporaries(dir.filePath("Morvado.txt").toStdString()), std::size_t(2));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 (QStringList{".Morvado.txt.speichern-abc", ".Morvado.txt.speichern-folder", "Morvado.txt",
                              "Morvado.txt.XXXXXX", "Morvado.txt.a1B2c3", "Morvado.txt.ab-def",
                              "Morvado.txt.abcdefg", "Other.txt.abcdef"}));
    }

    void windows1252Conversion()
    {
        QCOMPARE(ansi::ToUtf8("f\xFChren \x84x\x93 \x80"), std::string("führen „x“ €"));
        // A valid character that the code page lacks becomes a question mark, and so does the byte
        // FF, which can never occur in UTF-8.
        QCOMPARE(ansi::FromUtf8("führen „x“ € 漢"), std::string("f\xFChren \x84x\x93 \x80 ?"));
        QCOMPARE(ansi::FromUtf8("\xFF"), std::string("?"));
        QCOMPARE("Lösung"_ansi, std::string_view("L\xF6sung"));
        // Every byte survives the way to Unicode and back.
        std::string all;
        // The run covers 1 to 255, including the five byte values to which Windows-1252 assigns no
        // character; these must survive too.
        for (int b = 1; b < 256; ++b)
            all += static_cast<char>(b);
        QCOMPARE(ansi::FromUtf8(ansi::ToUtf8(all)), all);

        // Length and short marks go, precomposed or combining; what the code
        // page has not is counted, not replaced.
        const ansi::LatinText latin = ansi::FromUnicodeLatin(U"am\u0101re \u0103mo i\u0304 \u00FC \u03C9 n\u0304");
        QCOMPARE(latin.text, std::string("amare amo i \xFC  n"));
        QCOMPARE(latin.refused, std::size_t(2));
        QCOMPARE(latin.firstRefused, U'\u03C9');
    }
};

QTEST_GUILESS_MAIN(TestVerbListFile)
#include "tst_verblistfile.moc"
