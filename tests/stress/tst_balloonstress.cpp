// A thousand help balloons opened and closed on the real form, offscreen: by
// right presses and releases, by F1 with its lingering after the mouse moves,
// and by launches of both kinds at random places. Every balloon must take
// its object and its window with it: no balloon object may stay alive and no
// top-level window may be left behind. Built with the address sanitizer, the
// run also shows that nothing leaks.
#define QTEST_QPA_MOUSE_HANDLING
#include "qt/balloon/CBalloonHelpWnd.h"
#include "core/help/ControlHelp.h"
#include "core/help/HelpBalloon.h"
#include "tests/monkey/QuietOffscreen.h"
#include "tests/support/TrainerHarness.h"

#include <QSet>

#include <random>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kStartList = "regere,rexi,rectus,1\r\n";

// The controls that have a help text; all of them can take the focus, the
// radio buttons too, since the first verb ends in "ere".
constexpr int kHelpControls[] = {IDC_INFINITIVE, IDC_ANSWER, IDC_ADD_VERB, IDC_NEW_TASK, IDC_SHOW_SOLUTION,
                                 IDC_PERFECT, IDC_PARTICIPLE, IDC_CONJ_E, IDC_CONJ_K, IDC_CONJ_KI,
                                 IDC_SOLUTION, IDC_GRADE, IDC_RANDOM_VERB, IDC_PREVIOUS_VERB, IDC_NEXT_VERB,
                                 IDC_DELETE_VERB};

int LiveBalloons()
{
    int count = 0;
    for (QWidget* w : QApplication::allWidgets())
        count += qobject_cast<CBalloonHelpWnd*>(w) != nullptr;
    return count;
}

QSet<QWidget*> TopLevels()
{
    const QWidgetList list = QApplication::topLevelWidgets();
    return {list.begin(), list.end()};
}

} // namespace

class TestBalloonStress : public QObject {
    Q_OBJECT

    std::unique_ptr<TrainerHarness> m_trainer;
    QSet<QWidget*> m_windowsBefore;
    std::mt19937 m_random{20240601};
    int m_opened = 0;

    QWindow* Window() const { return m_trainer->frame()->windowHandle(); }
    QPoint WindowPos(int id, QPoint offset = {}) const
    {
        QWidget* control = m_trainer->control(id);
        return Window()->mapFromGlobal(control->mapToGlobal(control->rect().center() + offset));
    }
    int Pick(int n) { return int(m_random() % unsigned(n)); }

    void WaitUntilAllClosed()
    {
        QTRY_COMPARE_WITH_TIMEOUT(LiveBalloons(), 0, 5000);
        QCOMPARE(TopLevels(), m_windowsBefore);
    }

private slots:
    void initTestCase()
    {
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
        quiet_offscreen::Install();
    }

    void init()
    {
        m_trainer = std::make_unique<TrainerHarness>(QByteArray(kStartList));
        QVERIFY(m_trainer->started);
        QVERIFY(QTest::qWaitForWindowExposed(m_trainer->frame()));
        m_windowsBefore = TopLevels();
        QCOMPARE(LiveBalloons(), 0);
    }

    void cleanup()
    {
        m_trainer.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(LiveBalloons(), 0);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void cleanupTestCase() { QCOMPARE(m_opened, 1000); }

    // Open while the button is held, gone at its release; a second press
    // while one is held opens a second balloon, and the release ends both.
    void rightButton()
    {
        for (int i = 0; i < 400; ++i) {
            int id = kHelpControls[Pick(std::size(kHelpControls))];
            if (!m_trainer->control(id)->isEnabled())   // the answer field: no input, no help
                id = IDC_INFINITIVE;
            const QPoint at = WindowPos(id, QPoint(Pick(5) - 2, Pick(5) - 2));
            QTest::mousePress(Window(), Qt::RightButton, {}, at);
            QCOMPARE(LiveBalloons(), 1);
            ++m_opened;
            QTest::mouseMove(Window(), at + QPoint(Pick(40), Pick(40)));
            QTest::mouseRelease(Window(), Qt::RightButton, {}, at);
            if (i % 50 == 49)
                WaitUntilAllClosed();
        }
        WaitUntilAllClosed();
    }

    // F1 pressed over and over without moving the mouse stacks balloons; the
    // first move beyond the hover distance lets all of them go a second later.
    void f1()
    {
        for (int batch = 0; batch < 10; ++batch) {
            QTest::mouseMove(Window(), WindowPos(IDC_PROMPT));
            QCoreApplication::processEvents();
            for (int i = 0; i < 30; ++i) {
                m_trainer->focus(kHelpControls[Pick(std::size(kHelpControls))]);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
                ++m_opened;
            }
            QCOMPARE(LiveBalloons(), 30);
            QTest::mouseMove(Window(), WindowPos(IDC_PROMPT, QPoint(10, 0)));
            WaitUntilAllClosed();
        }
    }

    // Launches of both kinds at random places, with and without icon, the F1
    // kind with short timeouts; one batch fades as on a desktop that fades
    // tooltips. The F1 balloons go shortly after the mouse moved away, the
    // right-button ones at the release of the right button.
    void launches()
    {
        for (int batch = 0; batch < 6; ++batch) {
            QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, batch == 0);
            QApplication::setEffectEnabled(Qt::UI_FadeTooltip, batch == 0);
            const int launches = batch == 0 ? 10 : 58;
            for (int i = 0; i < launches; ++i) {
                const bool right = Pick(2) == 0;
                const QPoint anchor = m_trainer->frame()->mapToGlobal(QPoint(Pick(500), Pick(400)));
                HelpBalloonRequest request;
                request.title = "Zeit " + std::to_string(i);
                for (int line = Pick(3); line >= 0; --line)
                    request.content += "Inhalt\nzweite Zeile";
                request.anchor = {anchor.x(), anchor.y()};
                request.iconId = Pick(2) ? IDI_INFORMATION : 0;
                request.options = right ? kRightButtonHelpOptions : kF1HelpOptions;
                request.timeout = right ? 0 : quint32(1 + Pick(30));
                CBalloonHelpWnd::ShowHelpBalloon(request);
                ++m_opened;
            }
            QCOMPARE(LiveBalloons(), launches);
            // Wherever the mouse was, one of the two points is far from it.
            QTest::mouseMove(Window(), QPoint(5, 5));
            QTest::mouseMove(Window(), QPoint(300, 200));
            // On the question, which has no help of its own.
            QTest::mousePress(Window(), Qt::RightButton, {}, WindowPos(IDC_PROMPT));
            QTest::mouseRelease(Window(), Qt::RightButton, {}, WindowPos(IDC_PROMPT));
            WaitUntilAllClosed();
        }
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    }
};

MORVADO_WIDGET_TEST_MAIN(TestBalloonStress)
#include "tst_balloonstress.moc"
