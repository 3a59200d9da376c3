// The splash pictures inside the running trainer (headless): the start
// picture takes the first press anywhere in the program, and the command-line
// switch turns both pictures off while the closing pause stays.
#include "tests/support/TrainerHarness.h"

#include "qt/app/CExitSplashWnd.h"
#include "qt/app/CStartSplashWnd.h"
#include "qt/platform/AfxInput.h"

namespace {

const QByteArray kTwoVerbs("amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n");
const QStringList kNoSwitch;

}  // namespace

class TestSplashInput : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void clickOnNewTaskOnlyClosesPicture();
    void typedLetterOnlyClosesPicture();
    void ctrlNOnlyClosesPicture();
    void pictureFollowsSwitch_data();
    void pictureFollowsSwitch();
};

void TestSplashInput::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(CStartSplashWnd::s_current, nullptr);
    QCOMPARE(CExitSplashWnd::s_current, nullptr);
}

void TestSplashInput::clickOnNewTaskOnlyClosesPicture()
{
    TrainerHarness trainer(kTwoVerbs, kNoSwitch);
    QVERIFY(CStartSplashWnd::s_current && CStartSplashWnd::s_current->isVisible());
    trainer.click(IDC_NEW_TASK);
    QVERIFY(!CStartSplashWnd::s_current || !CStartSplashWnd::s_current->isVisible());
    QCOMPARE(trainer.model().TaskCount(), 0);
    QCOMPARE(trainer.text(IDC_PROMPT), QString());
    trainer.click(IDC_NEW_TASK);
    QCOMPARE(trainer.model().TaskCount(), 1);
}

void TestSplashInput::typedLetterOnlyClosesPicture()
{
    TrainerHarness trainer(kTwoVerbs, kNoSwitch);
    QVERIFY(CStartSplashWnd::s_current);
    trainer.type(IDC_INFINITIVE, QStringLiteral("xy"));
    QVERIFY(!CStartSplashWnd::s_current || !CStartSplashWnd::s_current->isVisible());
    QCOMPARE(trainer.text(IDC_INFINITIVE), QStringLiteral("amarey"));
}

void TestSplashInput::ctrlNOnlyClosesPicture()
{
    TrainerHarness trainer(kTwoVerbs, kNoSwitch);
    QVERIFY(CStartSplashWnd::s_current);
    // Changed without input, so that a new document would show: its initial
    // update refills the form from the view's members.
    trainer.edit(IDC_PARTICIPLE)->setText(QStringLiteral("changed"));
    trainer.key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!CStartSplashWnd::s_current || !CStartSplashWnd::s_current->isVisible());
    QCOMPARE(trainer.text(IDC_PARTICIPLE), QStringLiteral("changed"));
    trainer.key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(trainer.text(IDC_PARTICIPLE), QStringLiteral("amatus"));
}

void TestSplashInput::pictureFollowsSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no switch") << QStringList{} << true;
    QTest::newRow("/Embedding") << QStringList{QStringLiteral("/Embedding")} << false;
    QTest::newRow("-AUTOMATION") << QStringList{QStringLiteral("-AUTOMATION")} << false;
}

void TestSplashInput::pictureFollowsSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, shown);
    TrainerHarness trainer(kTwoVerbs, arguments);
    QVERIFY(trainer.started);
    QCOMPARE(CStartSplashWnd::s_current != nullptr, shown);
    if (shown) {
        QVERIFY(CStartSplashWnd::s_current->isVisible());
        QCOMPARE(CStartSplashWnd::s_current->parentWidget(), trainer.frame());
    }

    // What is on the screen while the frame pauses at the end.
    std::vector<bool> exitPictureDuringPause;
    SetSleepHook([&](int ms) {
        trainer.pauses.push_back(ms);
        exitPictureDuringPause.push_back(CExitSplashWnd::s_current && CExitSplashWnd::s_current->isVisible());
    });
    trainer.close();
    QCOMPARE(trainer.pauses, std::vector<int>{3000});
    QCOMPARE(exitPictureDuringPause, std::vector<bool>{shown});
    // The exit picture went with the frame.
    QCOMPARE(CExitSplashWnd::s_current, nullptr);
}

MORVADO_WIDGET_TEST_MAIN(TestSplashInput)
#include "tst_splashinput.moc"
