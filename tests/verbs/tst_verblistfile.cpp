#include "trainer/Windows1252.h"
#include "trainer/verbs/VerbListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<VerbEntry>)

namespace {

std::vector<VerbEntry> Entries(const VerbList& list)
{
    return {list.begin(), list.end()};
}

std::vector<VerbEntry> Parse(std::string_view bytes)
{
    VerbList list;
    ParseVerbList(bytes, list);
    return Entries(list);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

namespace QTest {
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
        QTest::newRow("missing number") << std::string("regere,rexi,rectus,1\nlaudare,laudavi,laudatus\n")
                                        << V{{"regere", "rexi", "rectus", 1}, {"laudare", "laudavi", "laudatus", -1}};
        // Empty fields stay in their place: what the writer writes for an empty participle.
        QTest::newRow("empty participle") << std::string("amare,amavi,,-1\r\n") << V{{"amare", "amavi", "", -1}};
        QTest::newRow("empty middle fields") << std::string(",,,2\r\n") << V{{"", "", "", 2}};
        QTest::newRow("fifth field ignored") << std::string("legere,legi,lectus,1,x\n") << V{{"legere", "legi", "lectus", 1}};
        QTest::newRow("blanks kept") << std::string("amare, amavi, amatus, -1\n") << V{{"amare", " amavi", " amatus", -1}};
        // The number follows "%d".
        QTest::newRow("number 2abc") << std::string("capere,cepi,captus,2abc\n") << V{{"capere", "cepi", "captus", 2}};
        QTest::newRow("number with leading blank") << std::string("capere,cepi,captus, 2\n") << V{{"capere", "cepi", "captus", 2}};
        QTest::newRow("number +1") << std::string("regere,rexi,rectus,+1\n") << V{{"regere", "rexi", "rectus", 1}};
        QTest::newRow("number abc") << std::string("regere,rexi,rectus,abc\n") << V{{"regere", "rexi", "rectus", -1}};
        QTest::newRow("number sign only") << std::string("regere,rexi,rectus,-\n") << V{{"regere", "rexi", "rectus", -1}};
        QTest::newRow("number 7 kept") << std::string("monere,monui,monitus,7\n") << V{{"monere", "monui", "monitus", 7}};
        QTest::newRow("number saturates") << std::string("a,b,c,99999999999\na,b,c,-99999999999\n")
                                          << V{{"a", "b", "c", 2147483647}, {"a", "b", "c", -2147483647 - 1}};
        // A CR that does not end a line is data.
        QTest::newRow("inner CR is data") << std::string("am\rare,amavi,amatus,-1\r\r\n") << V{{"am\rare", "amavi", "amatus", -1}};
        QTest::newRow("trailing CR without LF is data")
            << std::string("amare,amavi,amatus,0\r") << V{{"amare", "amavi", "amatus", 0}};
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
        QVERIFY(::chmod(path.toLocal8Bit().constData(), 0604) == 0);

        VerbList list;
        list.Append({"amare", "amavi", "amatus", -1});
        QVERIFY(WriteVerbListFile(path.toStdString(), list).ok);
        QCOMPARE(ReadBytes(path), QByteArray("amare,amavi,amatus,-1\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Morvado.txt"});
        struct stat info {};
        QVERIFY(::stat(path.toLocal8Bit().constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0604));

        QVERIFY(WriteVerbListFile(path.toStdString(), VerbList()).ok);
        QCOMPARE(ReadBytes(path), QByteArray());
    }

    void missingFileReadsAsEmpty()
    {
        QTemporaryDir dir;
        VerbList list;
        QVERIFY(!ReadVerbListFile(dir.filePath("Morvado.txt").toStdString(), list));
        QCOMPARE(list.Count(), 0u);
    }

    // A folder standing where the file should be cannot be read as a list.
    void unreadableFileReadsAsEmpty()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Morvado.txt"));
        VerbList list;
        ReadVerbListFile(dir.filePath("Morvado.txt").toStdString(), list);
        QCOMPARE(list.Count(), 0u);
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
        const SaveResult taken = WriteVerbListFile(dir.filePath("taken/Morvado.txt").toStdString(), list);
        QVERIFY(!taken.ok);
        QCOMPARE(QDir(dir.filePath("taken")).entryList(QDir::Files), QStringList{});

        // A folder the user may not write to.
        if (::geteuid() == 0)
            QSKIP("permission bits do not stop root");
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        const QString path = dir.filePath("locked/Morvado.txt");
        WriteBytes(path, "old,old,old,1\r\n");
        QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const SaveResult locked = WriteVerbListFile(path.toStdString(), list);
        QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!locked.ok);
        QCOMPARE(locked.error, EACCES);
        QCOMPARE(ReadBytes(path), QByteArray("old,old,old,1\r\n"));
    }

    void windows1252Conversion()
    {
        QCOMPARE(ansi::ToUtf8("f\xFChren \x84x\x93 \x80"), std::string("führen „x“ €"));
        QCOMPARE(ansi::FromUtf8("führen „x“ € 漢"), std::string("f\xFChren \x84x\x93 \x80 ?"));
        QCOMPARE(ansi::FromUtf8("\xFF"), std::string("?"));
        QCOMPARE("Lösung"_ansi, std::string_view("L\xF6sung"));
        // Every byte survives the way to Unicode and back.
        std::string all;
        for (int b = 1; b < 256; ++b)
            all += static_cast<char>(b);
        QCOMPARE(ansi::FromUtf8(ansi::ToUtf8(all)), all);
    }
};

QTEST_GUILESS_MAIN(TestVerbListFile)
#include "tst_verblistfile.moc"
