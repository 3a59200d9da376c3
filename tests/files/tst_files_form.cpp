// The trainer's files through the real application objects (offscreen): a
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
#include <QFileInfo>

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
