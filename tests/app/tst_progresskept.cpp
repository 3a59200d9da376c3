// Nothing the learner answered is lost silently, through the real window: a
// progress file that cannot be read is told at start and at closing, the
// answers go to it once it can be read or to a rescue file beside it, and a
// second window says at closing what it would lose and hands its answers to
// the first.
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"

#include "core/trainer/practice/ProgressKeeper.h"
#include "core/trainer/verbs/VerbListStore.h"
#include "qt/app/TrainerBeacon.h"

#include <QElapsedTimer>

#include <sys/stat.h>

namespace {

void AnswerOneTask(TrainerHarness& trainer)
{
    trainer.click(IDC_NEW_TASK);
    trainer.type(IDC_ANSWER, "amo");
    trainer.click(IDC_SHOW_SOLUTION);
    QCoreApplication::processEvents();  // the posted save
}

QString Text(const TrainerHarness::Box& box)
{
    return AnsiToQString(box.text);
}

} // namespace

class TestProgressKept : public QObject {
    Q_OBJECT

    QTemporaryDir m_sockets;

private slots:
    void initTestCase()
    {
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(m_sockets.path()));
    }

    void unreadableProgressTold_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("rescue");
        QTest::newRow("a folder") << "folder" << u"unter ihrem Namen steht ein Ordner"_qs
                                  << "Morvado-Lernstand-gerettet.txt";
        QTest::newRow("a pipe") << "pipe" << u"unter ihrem Namen steht eine Pipe"_qs << "Morvado-Lernstand-gerettet.txt";
        QTest::newRow("over 1 MiB") << "big" << u"größer als 1 MiB"_qs << "Morvado-Lernstand-gerettet.txt";
        // An older rescue is never written over.
        QTest::newRow("a folder, an older rescue there") << "folder+rescue" << u"steht ein Ordner"_qs
                                                         << "Morvado-Lernstand-gerettet-2.txt";
    }

    void unreadableProgressTold()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QFETCH(QString, rescue);
        const QByteArray big = "cell a 1 1 0 0 1 0 2026-12-15\r\n" + QByteArray(1 << 20, 'x');
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n", {"/Embedding"}, [&](const QString& folder) {
            const QString progress = folder + "/Morvado-Lernstand.txt";
            if (kind.startsWith("folder"))
                QDir(folder).mkdir("Morvado-Lernstand.txt");
            else if (kind == "pipe")
                QVERIFY(::mkfifo(QFile::encodeName(progress).constData(), 0600) == 0);
            else
                WriteBytes(progress, big);
            if (kind.endsWith("+rescue"))
                WriteBytes(folder + "/Morvado-Lernstand-gerettet.txt", "run 2026-12-01 1 1 sehr gut\r\n");
        });
        QVERIFY(trainer.started);
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(Text(trainer.boxes[0]).contains(u"Der Lernstand „Morvado-Lernstand.txt“ lässt sich nicht lesen: "_qs) &&
                     Text(trainer.boxes[0]).contains(why),
                 qPrintable(Text(trainer.boxes[0])));
        AnswerOneTask(trainer);
        AnswerOneTask(trainer);
        trainer.close();
        QCOMPARE(trainer.boxes.size(), 2u);
        QVERIFY2(Text(trainer.boxes[1]).contains(u"ließ sich auch beim Beenden nicht lesen"_qs) &&
                     Text(trainer.boxes[1]).contains(rescue),
                 qPrintable(Text(trainer.boxes[1])));
        const QByteArray rescued = ReadBytes(trainer.path(rescue));
        QVERIFY2(rescued.startsWith("cell a ") && rescued.contains("\r\nrun "), rescued.constData());
        // The unreadable file is as it was.
        if (kind == "big")
            QCOMPARE(ReadBytes(trainer.path("Morvado-Lernstand.txt")), big);
        else
            QVERIFY(!QFileInfo(trainer.path("Morvado-Lernstand.txt")).isFile());
        if (kind.endsWith("+rescue"))
            QCOMPARE(ReadBytes(trainer.path("Morvado-Lernstand-gerettet.txt")), QByteArray("run 2026-12-01 1 1 sehr gut\r\n"));
    }

    // The folder in its place goes away during the run: the answers given
    // before and after reach the file, and the closing has nothing to tell.
    void answersWrittenOnceReadable()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n", {"/Embedding"},
                               [](const QString& folder) { QDir(folder).mkdir("Morvado-Lernstand.txt"); });
        AnswerOneTask(trainer);
        QVERIFY(QDir(trainer.path({})).rmdir("Morvado-Lernstand.txt"));
        AnswerOneTask(trainer);
        trainer.close();
        QCOMPARE(trainer.boxes.size(), 1u);
        const QByteArray progress = ReadBytes(trainer.path("Morvado-Lernstand.txt"));
        qsizetype counted = 0;
        for (const QByteArray& line : progress.split('\n'))
            if (line.startsWith("cell a ")) {
                const QList<QByteArray> fields = line.trimmed().split(' ');
                counted += fields[6].toInt() + fields[7].toInt();
            }
        QCOMPARE(counted, 2);
        QVERIFY(!QFileInfo::exists(trainer.path("Morvado-Lernstand-gerettet.txt")));
    }

    // A second window whose first trainer is stopped (it listens, but does
    // not answer): it starts within a second and says why; at closing it
    // says what would be lost, stays open on "Nein", and on "Ja" hands its
    // answers to the first, which takes them at its next save.
    void secondWindowSaysWhatItWouldLose()
    {
        QTemporaryDir folder;
        const std::string list = QFile::encodeName(folder.filePath("Morvado.txt")).toStdString();
        WriteBytes(folder.filePath("Morvado.txt"), "amare,amavi,amatus,-1\r\n");
        VerbListStore first(list);
        QCOMPARE(first.Lock(), VerbListStore::Owner);
        CTrainerBeacon stopped;  // its events are never processed while the second starts
        QVERIFY(stopped.Listen(first.LockedFolder()));

        QElapsedTimer clock;
        clock.start();
        TrainerHarness trainer(std::nullopt, {"/Embedding"}, [&](const QString&) { QDir::setCurrent(folder.path()); });
        QVERIFY(trainer.started);
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(Text(trainer.boxes[0]).contains(u"das nicht antwortet"_qs), qPrintable(Text(trainer.boxes[0])));

        AnswerOneTask(trainer);
        AnswerOneTask(trainer);
        trainer.yesNoAnswer = IDNO;
        trainer.frame()->close();
        QVERIFY(trainer.frame()->isVisible());
        QVERIFY2(Text(trainer.boxes.back()).contains(u"Beim Schließen gingen verloren: 2 Antworten."_qs),
                 qPrintable(Text(trainer.boxes.back())));
        trainer.yesNoAnswer = IDYES;
        trainer.close();
        QVERIFY(!QFileInfo::exists(folder.filePath("Morvado-Lernstand.txt")));

        // The first trainer, running again, takes them at its next save.
        ProgressKeeper firstProgress(QFile::encodeName(folder.filePath("Morvado-Lernstand.txt")).toStdString());
        firstProgress.Record("a", AllFormCodes().front(), true);
        std::uint64_t counted = 0;
        for (const TaskCode& code : AllFormCodes())
            counted += firstProgress.Get().Cell("a", code).Total();
        QCOMPARE(counted, 3u);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Hidden | QDir::Files).filter("uebergabe").size(), 0);
    }
};

MORVADO_WIDGET_TEST_MAIN(TestProgressKept)
#include "tst_progresskept.moc"
