// The application shell, headless: the main window, the command line, the
// keyboard commands for the document, and the order of shutdown.
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"

#include "qt/platform/AfxInput.h"
#include "core/trainer/verbs/VerbListStore.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLayout>
#include <QStatusBar>

#include <sys/stat.h>

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void mainWindow()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        CMainFrame* frame = trainer.frame();
        QCOMPARE(frame->windowTitle(), QString("Morvado"));
        QVERIFY(frame->windowFlags() & Qt::WindowTitleHint);
        QVERIFY(frame->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(frame->menuWidget() == nullptr);
        QVERIFY(!frame->windowIcon().isNull());
        // Fixed at exactly the form above the status bar.
        QCOMPARE(frame->minimumSize(), frame->maximumSize());
        const QWidget* form = FormOf(frame);
        QCOMPARE(frame->width(), form->width());
        QCOMPARE(frame->height(), form->height() + frame->m_statusBar->height());
        QCOMPARE(form->size(), QSize(476, 447));  // 317 x 275 units at 6 x 13 pixels

        // The message pane and three indicator panes; offscreen no lock key
        // can be read, so the indicators stay empty.
        QCOMPARE(PaneTexts(frame->m_statusBar),
                 (QStringList{kIdlePrompt, {}, {}, {}}));
    }

    // The frame's size is fixed: a message too long for its pane is cut with
    // "…" and shown whole as the pane's tooltip; one that fits has none.
    void longMessageCutNotWidened()
    {
        TrainerHarness trainer("regere,rexi,rectus,1\r\n");
        CMainFrame* frame = trainer.frame();
        const QSize size = frame->size();
        auto* pane = frame->m_statusBar->findChildren<QLabel*>().value(0);
        QVERIFY(pane);
        QCOMPARE(pane->text(), trainer.statusText());
        // The lock-key indicators keep their places beside it.
        const auto indicatorPlaces = [frame] {
            QList<QRect> places;
            for (const QLabel* indicator : frame->m_statusBar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).mid(1))
                places << indicator->geometry();
            return places;
        };
        const QList<QRect> places = indicatorPlaces();
        QCOMPARE(places.size(), 3);

        const QString message = QString::fromUtf8(
            "„regeris“ ist 2. Person Singular Futur1 Passiv oder 2. Person Singular Präsens Passiv");
        frame->SetMessageText(message);
        QCoreApplication::processEvents();
        frame->layout()->activate();
        QCOMPARE(frame->size(), size);
        QCOMPARE(trainer.statusText(), message);
        QCOMPARE(pane->toolTip(), message);
        QVERIFY(pane->width() < pane->fontMetrics().horizontalAdvance(message));
        QCOMPARE(indicatorPlaces(), places);

        frame->SetMessageText(QStringLiteral("kurz"));
        QCoreApplication::processEvents();
        QCOMPARE(frame->size(), size);
        QCOMPARE(pane->toolTip(), QString());
    }

    void formFollowsTemplateTabOrder()
    {
        TrainerHarness trainer;
        const int order[] = {IDC_INFINITIVE, IDC_PERFECT, IDC_PARTICIPLE, IDC_ADD_VERB, IDC_NEW_TASK,
                             IDC_SHOW_SOLUTION, IDC_SOLUTION, IDC_GRADE, IDC_PRACTICE, IDC_RANDOM_VERB, IDC_PREVIOUS_VERB, IDC_NEXT_VERB, IDC_DELETE_VERB,
                             IDC_TABLE};
        // The answer field and the radio buttons start disabled and are skipped.
        trainer.focus(IDC_INFINITIVE);
        for (const int id : order) {
            QCOMPARE(GetDlgCtrlID(QApplication::focusWidget()), id);
            trainer.key(Qt::Key_Tab);
        }
        QCOMPARE(GetDlgCtrlID(QApplication::focusWidget()), int(IDC_INFINITIVE));
    }

    void splashSwitch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("showSplash");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList{} << true << QString();
        QTest::newRow("/Embedding") << QStringList{"/Embedding"} << false << QString();
        QTest::newRow("-automation") << QStringList{"-automation"} << false << QString();
        QTest::newRow("/EMBEDDING and a file") << QStringList{"/EMBEDDING", "liste.mvd"} << false << "liste.mvd";
        QTest::newRow("Embedding without switch sign") << QStringList{"Embedding"} << true << "Embedding";
        // Any other argument is a file, also one that starts with a slash.
        QTest::newRow("unknown switch") << QStringList{"/dde"} << true << "/dde";
        QTest::newRow("-Embed") << QStringList{"-Embed"} << true << "-Embed";
        QTest::newRow("absolute path") << QStringList{"/home/lerner/Latein/Liste.txt"} << true
                                       << "/home/lerner/Latein/Liste.txt";
        QTest::newRow("absolute path after switch") << QStringList{"-Automation", "/tmp/Embedding"} << false
                                                    << "/tmp/Embedding";
        // "--" ends the switches: a file may be named like one.
        QTest::newRow("-- -Embedding") << QStringList{"--", "-Embedding"} << true << "-Embedding";
        QTest::newRow("switch, then -- --help") << QStringList{"/Embedding", "--", "--help"} << false << "--help";
        QTest::newRow("-- -- names a file --") << QStringList{"--", "--"} << true << "--";
    }

    void splashSwitch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, showSplash);
        QFETCH(QString, file);
        CWinApp app;
        app.SetCommandLine(arguments);
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        QCOMPARE(info.m_bShowSplash, showSplash);
        QCOMPARE(QString::fromStdString(info.m_strFileName), file);
        QCOMPARE(info.m_nShellCommand, file.isEmpty() ? CCommandLineInfo::FileNew : CCommandLineInfo::FileOpen);
    }

    // Closing: the window goes, the program pauses three seconds, then the
    // view is destroyed, which writes the list only when it changed.
    void closingPausesAndKeepsUnchangedList()
    {
        const QByteArray list("regere,rexi,rectus,1\n");  // not as the writer writes it
        TrainerHarness trainer(list);
        QPointer<CMainFrame> frame = trainer.frame();
        trainer.close();
        QVERIFY(frame.isNull());
        QCOMPARE(trainer.pauses, std::vector<int>{3000});
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(list));
    }

    // By the time the exit picture stands, the list is saved, the run's mark
    // kept and the list's folder released: a trainer started during the
    // picture owns the list at once.
    void listFreeAndMarkKeptBeforeExitPicture()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        trainer.click(IDC_NEW_TASK);
        trainer.type(IDC_ANSWER, "amo");
        trainer.click(IDC_SHOW_SOLUTION);
        trainer.type(IDC_INFINITIVE, "x");  // typed, not added: nothing to save
        std::optional<VerbListStore::Ownership> next;
        QByteArray progress;
        SetSleepHook([&](int) {
            VerbListStore other(QFile::encodeName(trainer.path("Morvado.txt")).toStdString());
            next = other.Lock();
            progress = ReadBytes(trainer.path("Morvado-Lernstand.txt"));
        });
        trainer.close();
        QCOMPARE(next, std::optional(VerbListStore::Owner));
        QVERIFY2(progress.contains("\nrun ") || progress.startsWith("run "), progress.constData());
    }

    void closingWritesChangedList()
    {
        TrainerHarness trainer;
        // The participle and perfect first: leaving "amare" would fill them.
        trainer.type(IDC_PARTICIPLE, "amatus");
        trainer.type(IDC_PERFECT, "amavi");
        trainer.type(IDC_INFINITIVE, "amare");
        trainer.click(IDC_ADD_VERB);
        trainer.close();
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>("amare,amavi,amatus,-1\r\n"));
    }

    // A file named on the command line that cannot be opened: the platform's
    // message, no window, and a failed exit status. The file is checked
    // before any window is made, so there is nothing to close and no pause.
    void unopenableFileEndsStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "fehlt.mvd";
        QTest::newRow("a folder") << "Ordner";
        QTest::newRow("a pipe, never opened") << "Rohr";
    }

    void unopenableFileEndsStart()
    {
        QFETCH(QString, name);
        TrainerHarness trainer(std::nullopt, {"/Embedding", name}, [](const QString& folder) {
            QDir(folder).mkdir("Ordner");
            QVERIFY(::mkfifo(QFile::encodeName(folder + "/Rohr").constData(), 0600) == 0);
        });
        QVERIFY(!trainer.started);
        QCOMPARE(trainer.frame(), nullptr);
        QCOMPARE(trainer.boxes.size(), 1u);
        QCOMPARE(trainer.boxes[0].caption, std::string("Morvado"));
        QCOMPARE(trainer.pauses, std::vector<int>{});
        QCOMPARE(trainer.app().ExitInstance(), 1);
    }

    // A file named by a relative or by an absolute path (as a shell expands
    // ~/Latein/Liste.txt): checked, entered in the recent-file list, and the
    // trainer starts as without it.
    void openableFileStartsAsNew_data()
    {
        QTest::addColumn<bool>("absolute");
        QTest::newRow("relative") << false;
        QTest::newRow("absolute") << true;
    }

    void openableFileStartsAsNew()
    {
        QFETCH(bool, absolute);
        QTemporaryDir elsewhere;
        const QString full = elsewhere.filePath("Liste.txt");
        WriteBytes(full, "audire,audivi,auditus,-1\r\n");
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n", {absolute ? full : QString("Morvado.txt")});
        QVERIFY(trainer.started);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QString("amare"));
        QCOMPARE(trainer.frame()->windowTitle(), QString("Morvado"));
        trainer.close();
        const QStringList recent = TrainerHarness::StoredRecentFiles();
        QCOMPARE(recent.size(), 1);
        QVERIFY2(recent[0].endsWith(absolute ? full : QString("/Morvado.txt")), qPrintable(recent[0]));
    }

    // An ending nobody can answer (a signal, the display gone) with a change
    // that cannot be saved: no question, the list goes to a rescue file
    // beside it, and the next start tells so, until the list is saved again.
    void endingWithoutLearnerRescuesUnsavedList()
    {
        const QByteArray list("amare,amavi,amatus,-1\r\n");
        QByteArray rescued;
        {
            TrainerHarness trainer(list, {"/Embedding"}, [](const QString& folder) {
                // No write bit at all: the list is refused even to root.
                QVERIFY(::chmod(QFile::encodeName(folder + "/Morvado.txt").constData(), 0444) == 0);
            });
            // A verb of its own: the one shown is in the list already.
            trainer.focus(IDC_INFINITIVE);
            trainer.edit(IDC_INFINITIVE)->clear();
            trainer.type(IDC_INFINITIVE, "laudare");
            trainer.focus(IDC_PERFECT);
            trainer.click(IDC_ADD_VERB);
            QCOMPARE(trainer.boxes.size(), 1u);  // the failed save, told at once
            QVERIFY(trainer.model().ListChanged());

            trainer.app().EndWithoutLearner();
            QTRY_VERIFY(trainer.frame() == nullptr);
            QCOMPARE(trainer.boxes.size(), 1u);  // no "Trotzdem beenden?"
            QCOMPARE(trainer.listFile(), std::optional<QByteArray>(list));
            rescued = ReadBytes(trainer.path("Morvado-gerettet.txt"));
            QCOMPARE(rescued, list + "laudare,laudavi,laudatus,-1\r\n");
        }
        const auto startWith = [&](bool listSavedSince) {
            return std::make_unique<TrainerHarness>(list, QStringList{"/Embedding"}, [&](const QString& folder) {
                WriteBytes(folder + "/Morvado-gerettet.txt", rescued);
                const QString newer = folder + (listSavedSince ? "/Morvado.txt" : "/Morvado-gerettet.txt");
                QFile file(newer);
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
            });
        };
        {
            const auto next = startWith(false);
            QCOMPARE(next->boxes.size(), 1u);
            QVERIFY2(next->boxes[0].text.find("Morvado-gerettet.txt") != std::string::npos, next->boxes[0].text.c_str());
        }
        QCOMPARE(startWith(true)->boxes.size(), 0u);
    }

    // A settings file that is a pipe would block the start for good: it is
    // left alone, the start says so, and nothing is stored.
    void settingsFileNotRegularIsIgnored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the program's file a pipe") << "settings/Halvorn/Morvado.conf";
        QTest::newRow("the maker's file a pipe") << "settings/Halvorn.conf";
    }

    void settingsFileNotRegularIsIgnored()
    {
        QFETCH(QString, name);
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n", {"/Embedding", "Morvado.txt"},
                               [&](const QString& folder) {
                                   QDir(folder).mkpath("settings/Halvorn");
                                   QVERIFY(::mkfifo(QFile::encodeName(folder + '/' + name).constData(), 0600) == 0);
                               });
        QVERIFY(trainer.started);
        QCOMPARE(trainer.app().GetRegistryKey(), std::string());
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(trainer.boxes[0].text.find("keine gewöhnliche Datei"_ansi) != std::string::npos,
                 trainer.boxes[0].text.c_str());
        trainer.close();
        QFileInfo pipe(trainer.path(name));
        QVERIFY(!pipe.isFile() && pipe.exists());
    }

    // Ctrl+S writes the verb list to the chosen file; Ctrl+O adds the verbs
    // of a chosen file and renews the form; cancelling changes nothing. The
    // caption never changes, and the recent list records both files and is
    // stored at the end.
    void saveAndOpenKeepCaptionAndFillRecentList()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        const QString saved = trainer.path("gesichert.txt");
        trainer.chosenFiles = {Native(saved)};
        trainer.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadBytes(saved), QByteArray("amare,amavi,amatus,-1\r\n"));

        const QString other = trainer.path("andere.txt");
        WriteBytes(other, "audire,audivi,auditus,-1\n");
        trainer.key(Qt::Key_O, Qt::ControlModifier);  // cancelled
        trainer.edit(IDC_INFINITIVE)->setText("getippt");
        trainer.chosenFiles = {Native(other)};
        trainer.key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QString("amare"));

        QCOMPARE(trainer.fileDialogs, (std::vector<bool>{false, true, true}));
        QCOMPARE(trainer.frame()->windowTitle(), QString("Morvado"));
        QCOMPARE(trainer.boxes.size(), 1u);  // what Ctrl+O added

        trainer.close();
        QCOMPARE(TrainerHarness::StoredRecentFiles(), (QStringList{other, saved}));
    }
};

MORVADO_WIDGET_TEST_MAIN(TestShell)
#include "tst_shell.moc"
