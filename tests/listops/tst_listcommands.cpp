// The verb list through the trainer's file commands and at the start, with
// the real application objects (offscreen): Ctrl+O adds checked verbs and
// says how many, Ctrl+S writes the list and never an empty file over one,
// whatever stands under a chosen name is answered at once, and a list that
// cannot be read, or that another trainer owns, is never written.
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"
#include "core/trainer/verbs/VerbListStore.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kList = "amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n";

void AddVerb(TrainerHarness& trainer)
{
    trainer.edit(IDC_INFINITIVE)->setText("audire");
    trainer.edit(IDC_PERFECT)->setText("audivi");
    trainer.edit(IDC_PARTICIPLE)->setText("auditus");
    trainer.click(IDC_ADD_VERB);
}

} // namespace

class TestListCommands : public QObject {
    Q_OBJECT

private slots:
    // Good, bad and duplicate lines, in UTF-8 with length marks: the good
    // ones are added and saved at once, one message tells the counts.
    void openAddsCheckedVerbs()
    {
        TrainerHarness trainer(kList);
        const QString chosen = trainer.path("import.txt");
        WriteBytes(chosen, "\xEF\xBB\xBF"
                           "aud\xC4\xABre,aud\xC4\xABv\xC4\xAB,aud\xC4\xABtus,-1\r\n"  // audīre: new
                           "amo,amavi,amatus,-1\n"                                      // fits no rule
                           "amare,amavi,amatus,-1\r"                                    // in the list
                           "\r\n"                                                       // blank
                           "capere,cepi,captus,2\r\n"                                   // new
                           "capere,cepi,captus,2\r\n"                                   // twice
                           "\xCF\x86\xCE\xB5\xCF\x81\xCE\xB5\xCE\xB9\xCE\xBD,a,b,0\r\n");  // Greek
        trainer.chosenFiles = {Native(chosen)};
        trainer.key(Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(trainer.boxes.size(), 1u);
        const QString text = U(trainer.boxes[0].text);
        QVERIFY2(text.startsWith(QString::fromUtf8("Aus „import.txt“ wurden 2 Verben hinzugefügt, 4 Zeilen übersprungen.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8("(Zeile 7)")), qPrintable(text));
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(kList + "audire,audivi,auditus,-1\r\ncapere,cepi,captus,2\r\n"));
        QCOMPARE(trainer.view()->GetTrainer().Verbs().Count(), 4u);
        QCOMPARE(ReadBytes(chosen).left(3), QByteArray("\xEF\xBB\xBF"));  // the chosen file is only read
    }

    // A list that was empty shows its first verb once verbs come in.
    void openIntoAnEmptyList()
    {
        TrainerHarness trainer;
        const QString chosen = trainer.path("start.txt");
        WriteBytes(chosen, "laudare,laudavi,laudatus,-1\r\n");
        trainer.chosenFiles = {Native(chosen)};
        trainer.key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QString("laudare"));
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>("laudare,laudavi,laudatus,-1\r\n"));
    }

    // Whatever stands under the chosen name: an answer at once, the reason
    // in the message, the list untouched.
    void openRefusesWhatIsNoList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "fifo" << QString::fromUtf8("Pipe");
        QTest::newRow("400 MiB") << "huge" << QString::fromUtf8("400 MiB zu groß");
        QTest::newRow("folder") << "folder" << QString::fromUtf8("Ordner");
        QTest::newRow("missing") << "missing" << QString::fromUtf8("gibt es nicht");
    }

    void openRefusesWhatIsNoList()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TrainerHarness trainer(kList);
        const QString chosen = trainer.path("chosen.txt");
        if (kind == "fifo")
            QVERIFY(::mkfifo(Native(chosen).c_str(), 0644) == 0);
        else if (kind == "huge")
            QVERIFY((WriteBytes(chosen, kList), ::truncate(Native(chosen).c_str(), 400 << 20) == 0));
        else if (kind == "folder")
            QVERIFY(QDir(trainer.path({})).mkdir("chosen.txt"));
        trainer.chosenFiles = {Native(chosen)};
        QElapsedTimer clock;
        clock.start();
        trainer.key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(trainer.boxes.size(), 1u);
        const QString text = U(trainer.boxes[0].text);
        QVERIFY2(text.startsWith(QString::fromUtf8("Die Datei „chosen.txt“ konnte nicht geöffnet werden.")), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(kList));
        QCOMPARE(trainer.view()->GetTrainer().Verbs().Count(), 2u);
        trainer.close();
        QCOMPARE(TrainerHarness::StoredRecentFiles(), QStringList());
    }

    // Ctrl+S writes the list in its own format to a new file; choosing the
    // list itself, by any spelling, simply saves it; an empty list is not
    // written over a file that holds something.
    void saveAs_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("emptyList");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("told");
        const QByteArray all = kList + "audire,audivi,auditus,-1\r\n";
        QTest::newRow("new file") << "neu.txt" << false << QByteArray() << all << false;
        QTest::newRow("existing file replaced") << "alt.txt" << false << QByteArray("x\n") << all << false;
        QTest::newRow("the list itself") << "Morvado.txt" << false << QByteArray() << all << false;
        QTest::newRow("the list by another spelling") << "sub/../Morvado.txt" << false << QByteArray() << all << false;
        QTest::newRow("empty list over a file") << "alt.txt" << true << QByteArray("x\n") << QByteArray("x\n") << true;
    }

    void saveAs()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, emptyList);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, told);
        TrainerHarness trainer(emptyList ? QByteArray() : kList);
        QVERIFY(QDir(trainer.path({})).mkdir("sub"));
        if (!before.isEmpty())
            WriteBytes(trainer.path(chosen), before);
        if (!emptyList) {
            // A change not saved yet (as after a save that failed): made in
            // the trainer alone.
            QVERIFY(trainer.view()->GetTrainer().AddVerb({"audire", "audivi", "auditus", -1}).added);
        }
        trainer.chosenFiles = {Native(trainer.path(chosen))};
        trainer.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadBytes(trainer.path(chosen)), after);
        QCOMPARE(trainer.boxes.size(), told ? 1u : 0u);
        if (!told)
            QVERIFY2(trainer.statusText().contains(QString::fromUtf8("gespeichert")), qPrintable(trainer.statusText()));
        QCOMPARE(QDir(trainer.path({})).entryList({".*.txt.speichern-*"}, QDir::Files | QDir::Hidden), QStringList{});
    }

    // A list that exists but cannot be read: the learner is told why at the
    // start, adding works in memory, the status bar says the list is not
    // saved, and the file keeps its bytes, also at the end.
    void unreadableListNeverWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "fifo" << QString::fromUtf8("Pipe");
        QTest::newRow("folder") << "folder" << QString::fromUtf8("Ordner");
        QTest::newRow("too big") << "huge" << QString::fromUtf8("zu groß");
        QTest::newRow("NUL bytes") << "nul" << QString::fromUtf8("Kodierung");
    }

    void unreadableListNeverWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString listPath;
        TrainerHarness trainer(std::nullopt, {"/Embedding"}, [&](const QString& folder) {
            listPath = QDir(folder).filePath("Morvado.txt");
            if (kind == "fifo")
                ::mkfifo(Native(listPath).c_str(), 0644);
            else if (kind == "folder")
                QDir(folder).mkdir("Morvado.txt");
            else if (kind == "huge")
                WriteBytes(listPath, kList), ::truncate(Native(listPath).c_str(), 20 << 20);
            else
                WriteBytes(listPath, QByteArray("amare,amavi,amatus,-1\r\n\0,b,c,0\r\n", 32));
        });
        QVERIFY(trainer.started);
        struct stat before {};
        QVERIFY(::stat(Native(listPath).c_str(), &before) == 0);
        QCOMPARE(trainer.boxes.size(), 1u);
        const QString text = U(trainer.boxes[0].text);
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8("nicht gespeichert")), qPrintable(text));

        const std::uint32_t count = trainer.view()->GetTrainer().Verbs().Count();
        AddVerb(trainer);
        QCOMPARE(trainer.view()->GetTrainer().Verbs().Count(), count + 1);
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(trainer.statusText().contains(QString::fromUtf8("nicht gespeichert")), qPrintable(trainer.statusText()));
        trainer.close();
        struct stat after {};
        QVERIFY(::stat(Native(listPath).c_str(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }

    // Another trainer holds the list and cannot be brought forward (here
    // the lock alone, no window to call): the learner is told, and this
    // trainer writes nothing.
    void listInUseIsNotWritten()
    {
        std::unique_ptr<VerbListStore> other;
        TrainerHarness trainer(kList, {"/Embedding"}, [&](const QString& folder) {
            other = std::make_unique<VerbListStore>(Native(QDir(folder).filePath("Morvado.txt")));
            other->Lock();
        });
        QVERIFY(trainer.started);
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(U(trainer.boxes[0].text).contains(QString::fromUtf8("anderen Morvado-Fenster")),
                 qPrintable(U(trainer.boxes[0].text)));
        QCOMPARE(trainer.view()->GetTrainer().Verbs().Count(), 2u);  // it reads the list
        AddVerb(trainer);
        trainer.close();
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(kList));
    }

    // A save killed before its rename left a temporary file: the next start
    // removes it, and leaves a learner's backup of the old name's pattern.
    void leftoverTemporaryRemovedAtStart()
    {
        TrainerHarness trainer(kList, {"/Embedding"}, [](const QString& folder) {
            WriteBytes(QDir(folder).filePath(".Morvado.txt.speichern-Qx3v9a"), "regere,rexi");
            WriteBytes(QDir(folder).filePath("Morvado.txt.Montag"), kList);
        });
        QCOMPARE(QDir(trainer.path({})).entryList({"*Morvado.txt*"}, QDir::Files | QDir::Hidden),
                 (QStringList{"Morvado.txt", "Morvado.txt.Montag"}));
    }

    // The list is a link, and its target write-protected: adding tells the
    // failure, the link and the protection stay.
    void linkedAndProtectedList()
    {
        QString target;
        TrainerHarness trainer(std::nullopt, {"/Embedding"}, [&](const QString& folder) {
            QDir(folder).mkdir("real");
            target = QDir(folder).filePath("real/liste.txt");
            WriteBytes(target, kList);
            QFile::link("real/liste.txt", QDir(folder).filePath("Morvado.txt"));
        });
        QCOMPARE(trainer.view()->GetTrainer().Verbs().Count(), 2u);
        AddVerb(trainer);
        QVERIFY(QFileInfo(trainer.path("Morvado.txt")).isSymLink());
        QCOMPARE(ReadBytes(target), kList + "audire,audivi,auditus,-1\r\n");

        QVERIFY(::chmod(Native(target).c_str(), 0444) == 0);
        trainer.click(IDC_DELETE_VERB);  // asks first, then tells the failure
        QCOMPARE(trainer.boxes.size(), 2u);
        QVERIFY2(U(trainer.boxes[1].text).contains(QString::fromUtf8("schreibgeschützt")),
                 qPrintable(U(trainer.boxes[1].text)));
        QCOMPARE(ReadBytes(target), kList + "audire,audivi,auditus,-1\r\n");
        struct stat info {};
        QVERIFY(::stat(Native(target).c_str(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0444));
        QVERIFY(QFileInfo(trainer.path("Morvado.txt")).isSymLink());
    }
};

MORVADO_WIDGET_TEST_MAIN(TestListCommands)
#include "tst_listcommands.moc"
