// The application shell, headless: the main window, the command line, the
// keyboard commands for the document, and the order of shutdown.
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"

#include "qt/platform/AfxInput.h"
#include "qt/platform/CStatusBar.h"

#include <QLayout>
#include <QStatusBar>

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
        QCOMPARE(frame->height(), form->height() + frame->m_statusBar.GetWidget()->height());
        QCOMPARE(form->size(), QSize(476, 393));  // 317 x 242 units at 6 x 13 pixels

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
        auto* pane = frame->m_statusBar.GetWidget()->findChildren<QLabel*>().value(0);
        QVERIFY(pane);
        QCOMPARE(pane->text(), trainer.statusText());

        const QString message = QString::fromUtf8(
            "„regeris“ ist 2. Person Singular Futur1 Passiv oder 2. Person Singular Präsens Passiv");
        frame->SetMessageText(message);
        QCoreApplication::processEvents();
        frame->layout()->activate();
        QCOMPARE(frame->size(), size);
        QCOMPARE(trainer.statusText(), message);
        QCOMPARE(pane->toolTip(), message);
        QVERIFY(pane->width() < pane->fontMetrics().horizontalAdvance(message));

        frame->SetMessageText(QStringLiteral("kurz"));
        QCoreApplication::processEvents();
        QCOMPARE(frame->size(), size);
        QCOMPARE(pane->toolTip(), QString());
    }

    void formFollowsTemplateTabOrder()
    {
        TrainerHarness trainer;
        const int order[] = {IDC_INFINITIVE, IDC_PERFECT, IDC_PARTICIPLE, IDC_ADD_VERB, IDC_NEW_TASK,
                             IDC_SHOW_SOLUTION, IDC_SOLUTION, IDC_GRADE, IDC_PRACTICE, IDC_RANDOM_VERB, IDC_PREVIOUS_VERB, IDC_NEXT_VERB, IDC_DELETE_VERB};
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
        QTest::newRow("other switch") << QStringList{"/dde"} << true << QString();
        QTest::newRow("-Embed") << QStringList{"-Embed"} << true << QString();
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
    // message, the frame's pause, and no program.
    void unopenableFileEndsStart()
    {
        TrainerHarness trainer(std::nullopt, {"/Embedding", "fehlt.mvd"});
        QVERIFY(!trainer.started);
        QCOMPARE(trainer.frame(), nullptr);
        QCOMPARE(trainer.boxes.size(), 1u);
        QCOMPARE(trainer.boxes[0].caption, std::string("Morvado"));
        QCOMPARE(trainer.pauses, std::vector<int>{3000});
    }

    void openableFileStartsAsNew()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n", {"Morvado.txt"});
        QVERIFY(trainer.started);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QString("amare"));
        QCOMPARE(trainer.frame()->windowTitle(), QString("Morvado"));
        trainer.close();
        const QStringList recent = TrainerHarness::StoredRecentFiles();
        QCOMPARE(recent.size(), 1);
        QVERIFY2(recent[0].endsWith("/Morvado.txt"), qPrintable(recent[0]));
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
