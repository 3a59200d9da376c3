// The trainer's files through the real application objects (offscreen): a
// list nobody changed stays byte for byte, a class the lexicon filled in is
// written with the learner's next change only, an editor's same-size change
// with its time put back survives, an older rescue file stays, a
// verb an editor appended survives the next "hinzufügen", an import that
// would take the list past what the reader reads is refused and the list
// stays readable, a UTF-16 list is read and written back whole, a list of an
// unknown encoding is told and never written, a failed progress save is told
// in the status bar at once, and Ctrl+S adds ".txt" and never writes over
// another trainer's list.
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"
#include "core/trainer/verbs/VerbListStore.h"

#include <QDir>
#include <QDateTime>
#include <QFileInfo>

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

const QByteArray kList = "amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n";

void AddVerb(TrainerHarness& trainer, const char* infinitive, const char* perfect, const char* participle)
{
    trainer.edit(IDC_INFINITIVE)->setText(infinitive);
    trainer.edit(IDC_PERFECT)->setText(perfect);
    trainer.edit(IDC_PARTICIPLE)->setText(participle);
    trainer.click(IDC_ADD_VERB);
}

} // namespace

class TestFilesForm : public QObject {
    Q_OBJECT

private slots:
    void editorVerbSurvivesAdd()
    {
        TrainerHarness trainer(kList);
        EditorWrites(trainer.path("Morvado.txt"), kList + "capere,cepi,captus,2\r\n");
        AddVerb(trainer, "audire", "audivi", "auditus");
        QCOMPARE(trainer.listFile(),
                 std::optional<QByteArray>(kList + "capere,cepi,captus,2\r\naudire,audivi,auditus,-1\r\n"));
        QCOMPARE(trainer.model().Verbs().Count(), 4u);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QStringLiteral("audire"));
        QVERIFY(trainer.boxes.empty());
    }

    // Starting and closing without any action leaves the list byte for
    // byte: its encoding, macrons, comments, line ends, a last line without
    // its end, and a verb whose class the lexicon fills in (which the start
    // message says goes in only with the learner's next change).
    void untouchedListStaysByteForByte_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("UTF-8, macrons and a comment")
            << QByteArray("# Verben f\xC3\xBCr Montag\n"
                          "am\xC4\x81re,am\xC4\x81vi,am\xC4\x81tus,-1\n"
                          "reg\xC4\x93re,r\xC4\x93xi,r\xC4\x93""ctus,1\n");
        QTest::newRow("UTF-8 with its mark, CR LF, no last line end")
            << QByteArray("\xEF\xBB\xBF" "am\xC4\x81re,amavi,amatus,-1\r\nregere,rexi,rectus,1");
        QTest::newRow("Windows-1252, a class to fill, mixed line ends")
            << QByteArray("# f\xFCr die Pr\xFC""fung\r\namare,amavi,amatus,-1\nregere,rexi,rectus,-1\r\n");
        QTest::newRow("a line the trainer cannot hold")
            << QByteArray("amare,amavi,amatus,-1\r\n\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82,b,c,0\r\n");
    }
    void untouchedListStaysByteForByte()
    {
        QFETCH(QByteArray, list);
        TrainerHarness trainer(list);
        QVERIFY(trainer.started);
        trainer.click(IDC_NEW_TASK);
        trainer.close();
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(list));
    }

    // The class the lexicon filled in reaches the file with the learner's
    // next change, in its own line only (the macron stays).
    void filledClassWrittenWithTheNextChange()
    {
        const QByteArray list("# Liste\nam\xC4\x81re,amavi,amatus,-1\nreg\xC4\x93re,rexi,rectus\n");
        TrainerHarness trainer(list);
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(U(trainer.boxes[0].text).contains(QString::fromUtf8("erst mit Ihrer nächsten Änderung")),
                 qPrintable(U(trainer.boxes[0].text)));
        AddVerb(trainer, "audire", "audivi", "auditus");
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>("# Liste\nam\xC4\x81re,amavi,amatus,-1\n"
                                                               "reg\xC4\x93re,rexi,rectus,1\n"
                                                               "audire,audivi,auditus,-1\n"));
    }

    // An editor's change of the same size, its time put back (cp -p, rsync
    // -t, touch -r), survives the learner's next change: the bytes tell.
    void sameSizeEditSurvives()
    {
        TrainerHarness trainer(kList);
        const QString path = trainer.path("Morvado.txt");
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        QByteArray edited = kList;
        edited.replace("amare,amavi,amatus", "arare,aravi,aratus");  // the same size
        QCOMPARE(edited.size(), kList.size());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write(edited);
        file.close();
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        AddVerb(trainer, "audire", "audivi", "auditus");
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(edited + "audire,audivi,auditus,-1\r\n"));
    }

    // A rescue goes under a free name, an older rescue stays, and the next
    // start offers to add the rescued verbs.
    void olderRescueStays()
    {
        const QByteArray list("amare,amavi,amatus,-1\r\n");
        const QByteArray older("regere,rexi,rectus,1\r\n");
        QByteArray rescued;
        {
            TrainerHarness trainer(list, {"/Embedding"}, [&](const QString& folder) {
                // Older than the list: the list took its verbs in since.
                WriteBytes(folder + "/Morvado-gerettet.txt", older);
                QFile rescue(folder + "/Morvado-gerettet.txt");
                QVERIFY(rescue.open(QIODevice::ReadWrite));
                QVERIFY(rescue.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
                QVERIFY(::chmod(QFile::encodeName(folder + "/Morvado.txt").constData(), 0444) == 0);
            });
            AddVerb(trainer, "laudare", "laudavi", "laudatus");
            trainer.app().EndWithoutLearner();
            QTRY_VERIFY(trainer.frame() == nullptr);
            QCOMPARE(ReadBytes(trainer.path("Morvado-gerettet.txt")), older);
            rescued = ReadBytes(trainer.path("Morvado-gerettet-2.txt"));
            QCOMPARE(rescued, list + "laudare,laudavi,laudatus,-1\r\n");
        }
        TrainerHarness next(list, {"/Embedding"}, [&](const QString& folder) {
            WriteBytes(folder + "/Morvado-gerettet.txt", older);
            WriteBytes(folder + "/Morvado-gerettet-2.txt", rescued);
            QFile newer(folder + "/Morvado-gerettet-2.txt");
            QVERIFY(newer.open(QIODevice::ReadWrite));
            QVERIFY(newer.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        });
        QCOMPARE(next.boxes.size(), 1u);
        QVERIFY2(U(next.boxes[0].text).contains(QString::fromUtf8("„Morvado-gerettet-2.txt“")), next.boxes[0].text.c_str());
        QCOMPARE(next.listFile(), std::optional<QByteArray>(list + "laudare,laudavi,laudatus,-1\r\n"));
    }

    // About 8.3 MiB of new verbs: nothing added, the file as it was.
    void importPastTheLimitRefused()
    {
        TrainerHarness trainer(kList);
        const QString chosen = trainer.path("gross.txt");
        QByteArray big;
        big.reserve(9 << 20);
        for (int i = 0; big.size() < qsizetype(kVerbListMaxBytes) + 100000; ++i)
            big += "amare" + QByteArray::number(i) + "are,amavi,amatus,-1\r\n";
        WriteBytes(chosen, big.left(big.lastIndexOf("\r\n", qsizetype(kVerbListMaxBytes) - 10) + 2));
        trainer.chosenFiles = {Native(chosen)};
        trainer.key(Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(trainer.boxes.size(), 1u);
        const QString text = U(trainer.boxes[0].text);
        QVERIFY2(text.contains(QString::fromUtf8("nichts hinzugefügt")) && text.contains(QStringLiteral("8 MiB")),
                 qPrintable(text));
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(kList));
        QCOMPARE(trainer.model().Verbs().Count(), 2u);
    }

    // UTF-16 is read like UTF-8 and stays UTF-16: the lines read are
    // written back as they were (the macron included), the new one in the
    // file's encoding.
    void utf16ListReadAndWrittenWhole()
    {
        const QString text = QString::fromUtf8("amāre,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n");
        QByteArray utf16("\xFF\xFE", 2);
        for (const QChar c : text)
            utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        TrainerHarness trainer(utf16);
        QVERIFY(trainer.boxes.empty());
        QCOMPARE(trainer.model().Verbs().Count(), 2u);
        QCOMPARE(trainer.model().Verbs().At(trainer.model().Verbs().Last()).conjugation, 1);
        AddVerb(trainer, "audire", "audivi", "auditus");
        QByteArray expected = utf16;
        for (const QChar c : QStringLiteral("audire,audivi,auditus,-1\r\n"))
            expected.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(expected));
    }

    // Lines the trainer cannot hold are told at the start and stay where
    // they stood; the file stays UTF-8 without a byte-order mark, and a new
    // line gets the line end the file's last line has.
    void linesLeftOutWrittenBack()
    {
        TrainerHarness trainer(QByteArray("amare,amavi,amatus,-1\r\n\xCF\x89\xCE\xB5,b,c,0\r\nregere,rexi,rectus,1\n"));
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(U(trainer.boxes[0].text).contains(QStringLiteral("(Zeile 2)")), qPrintable(U(trainer.boxes[0].text)));
        AddVerb(trainer, "f\xC3\xBChrare", "audivi", "auditus");  // not Latin, but the code page holds it
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>("amare,amavi,amatus,-1\r\n\xCF\x89\xCE\xB5,b,c,0\r\n"
                                                               "regere,rexi,rectus,1\n"
                                                               "f\xC3\xBChrare,audivi,auditus,-1\n"));
    }

    // NUL bytes: told at the start, never written.
    void unknownEncodingNeverWritten()
    {
        const QByteArray bytes("a\0m\0a\0r\0e\0,\0", 12);
        TrainerHarness trainer(bytes);
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(U(trainer.boxes[0].text).contains(QStringLiteral("Kodierung")), qPrintable(U(trainer.boxes[0].text)));
        AddVerb(trainer, "audire", "audivi", "auditus");
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(bytes));
    }

    // A progress file that may not be written: the status bar says so as
    // the answer is counted.
    void failedProgressSaveTold()
    {
        TrainerHarness trainer(kList, {QStringLiteral("/Embedding")}, [](const QString& folder) {
            WriteBytes(folder + "/Morvado-Lernstand.txt", "run 2026-12-14 1 2 mangelhaft\r\n");
            QVERIFY(::chmod(Native(folder + "/Morvado-Lernstand.txt").c_str(), 0444) == 0);
        });
        trainer.click(IDC_NEW_TASK);
        trainer.type(IDC_ANSWER, QStringLiteral("amo"));
        trainer.click(IDC_SHOW_SOLUTION);
        QTRY_VERIFY2(trainer.statusText().contains(QString::fromUtf8("schreibgeschützt")), qPrintable(trainer.statusText()));
        QCOMPARE(ReadBytes(trainer.path("Morvado-Lernstand.txt")), QByteArray("run 2026-12-14 1 2 mangelhaft\r\n"));
    }

    // Ctrl+S: a name without extension gets ".txt"; another trainer's list
    // is not written over.
    void saveAs()
    {
        TrainerHarness trainer(kList);
        trainer.chosenFiles = {Native(trainer.path("Latein"))};
        trainer.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadBytes(trainer.path("Latein.txt")), kList);
        QVERIFY(!QFileInfo::exists(trainer.path("Latein")));

        QVERIFY(QDir(trainer.path(".")).mkdir("andere"));
        const QString theirs = trainer.path("andere/Morvado.txt");
        WriteBytes(theirs, "audire,audivi,auditus,-1\r\n");
        VerbListStore other(Native(theirs));
        QCOMPARE(other.Lock(), VerbListStore::Owner);
        trainer.chosenFiles = {Native(theirs)};
        trainer.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(U(trainer.boxes[0].text).contains(QStringLiteral("anderen Morvado-Fensters")),
                 qPrintable(U(trainer.boxes[0].text)));
        QCOMPARE(ReadBytes(theirs), QByteArray("audire,audivi,auditus,-1\r\n"));
    }
};

MORVADO_WIDGET_TEST_MAIN(TestFilesForm)
#include "tst_files_form.moc"
