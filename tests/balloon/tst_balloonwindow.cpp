// The balloon window's close triggers, driven through the real input path
// (the window system's events, routed by Qt to the widget under the mouse or
// to the one holding the mouse), offscreen.
#define QTEST_QPA_MOUSE_HANDLING
#include "qt/balloon/CBalloonHelpWnd.h"
#include "core/help/ControlHelp.h"
#include "core/resources/ResourceIds.h"
#include "tests/support/MemoryKeeper.h"
#include "core/trainer/CMorvadoView.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Counts the mouse presses and releases a control receives.
class InputCounter : public QObject {
public:
    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: ++presses; break;
        case QEvent::MouseButtonRelease: ++releases; break;
        default: break;
        }
        return false;
    }
};

// Stands in for the application's pre-translation: every mouse press on a
// widget passes the right-button help first, as a message with the widget's
// control id and the cursor in screen coordinates.
class PreTranslation : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        MSG message;
        message.hwnd = watched;
        message.ctrlId = watched->property("ctrlId").toInt();
        message.message = mouse->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        const QPoint global = mouse->globalPosition().toPoint();
        message.pt = {global.x(), global.y()};
        return ShowRightButtonHelp(&message);
    }
};

QList<CBalloonHelpWnd*> Balloons()
{
    QList<CBalloonHelpWnd*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<CBalloonHelpWnd*>(w); b && b->isVisible())
            found << b;
    return found;
}

} // namespace

class TestBalloonWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_form;
    QPushButton* m_add = nullptr;
    QLineEdit* m_answer = nullptr;
    QLabel* m_question = nullptr;
    PreTranslation m_preTranslation;
    InputCounter m_counter;

    QWindow* FormWindow() const { return m_form->windowHandle(); }
    QPoint FormPos(QPoint global) const { return FormWindow()->mapFromGlobal(global); }

    // F1 on `control`, through the trainer's view: the new balloon.
    CBalloonHelpWnd* ShowF1Balloon(QWidget* control)
    {
        const QList<CBalloonHelpWnd*> before = Balloons();
        Trainer trainer(CRandom(1));
        MemoryKeeper keeper;
        CMorvadoView view(trainer, keeper);
        HELPINFO info;
        info.iCtrlId = control->property("ctrlId").toInt();
        const QRect r(control->mapToGlobal(QPoint(0, 0)), control->size());
        info.itemRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        view.OnHelpInfo(info);
        for (CBalloonHelpWnd* balloon : Balloons())
            if (!before.contains(balloon))
                return balloon;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
        CBalloonHelpWnd::InstallHelpPresenter();
        qApp->installEventFilter(&m_preTranslation);
    }

    void init()
    {
        m_form = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_form.get());
        m_question = new QLabel(QStringLiteral("Wie lautet die 1. Person Singular Präsens Aktiv ?"));
        m_question->setProperty("ctrlId", int(IDC_PROMPT));
        m_add = new QPushButton(QStringLiteral("hinzufügen"));
        m_add->setProperty("ctrlId", int(IDC_ADD_VERB));
        m_answer = new QLineEdit;
        m_answer->setProperty("ctrlId", int(IDC_ANSWER));
        for (QWidget* w : {static_cast<QWidget*>(m_question), static_cast<QWidget*>(m_add),
                           static_cast<QWidget*>(m_answer)}) {
            layout->addWidget(w);
            w->installEventFilter(&m_counter);
        }
        m_form->setGeometry(300, 300, 400, 200);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_counter.presses = m_counter.releases = 0;
    }

    void cleanup()
    {
        m_form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Balloons().isEmpty());
    }

    // The balloon is open exactly while the right button is held; the control
    // sees neither the press nor the release. Other buttons, moves and keys
    // leave it open.
    void rightButton_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("title");
        QTest::newRow("hinzufügen") << u"add"_qs << u"Hinzufügen - Hilfe"_qs;
        QTest::newRow("answer field") << u"answer"_qs << u"Ihre Lösung - Hilfe"_qs;
    }

    void rightButton()
    {
        QFETCH(QString, control);
        QFETCH(QString, title);
        QWidget* target = control == u"add"_qs ? static_cast<QWidget*>(m_add) : m_answer;
        const QPoint press = target->mapToGlobal(target->rect().center());

        QTest::mousePress(FormWindow(), Qt::RightButton, {}, FormPos(press));
        QCOMPARE(Balloons().size(), 1);
        QPointer<CBalloonHelpWnd> balloon = Balloons().front();
        QCOMPARE(balloon->windowTitle(), title);
        QCOMPARE(balloon->Options(), BalloonOption::NoAnimation | BalloonOption::CloseOnRButtonUp);
        QCOMPARE(QWidget::mouseGrabber(), balloon.data());
        QVERIFY(!balloon->isActiveWindow());

        QTest::mouseMove(FormWindow(), FormPos(press + QPoint(40, 30)));
        QTest::keyClick(m_form.get(), Qt::Key_A);
        QTest::mouseClick(FormWindow(), Qt::LeftButton, {}, FormPos(press));
        QCoreApplication::processEvents();
        QVERIFY(balloon && balloon->isVisible());

        QTest::mouseRelease(FormWindow(), Qt::RightButton, {}, FormPos(press));
        QTRY_VERIFY(balloon.isNull());
        QVERIFY(!QWidget::mouseGrabber());
        QCOMPARE(m_counter.presses, 0);
        QCOMPARE(m_counter.releases, 0);
    }

    // A control without help: no balloon, and the press goes on as usual.
    void rightButtonOnTheQuestion()
    {
        const QPoint press = m_question->mapToGlobal(m_question->rect().center());
        QTest::mouseClick(FormWindow(), Qt::RightButton, {}, FormPos(press));
        QCoreApplication::processEvents();
        QVERIFY(Balloons().isEmpty());
        QCOMPARE(m_counter.presses, 1);
        QCOMPARE(m_counter.releases, 1);
    }

    // F1: the balloon stays within 3 pixels of where the mouse was, lingers a
    // second after the first move beyond, then goes.
    void f1()
    {
        const QPoint start = m_add->mapToGlobal(QPoint(5, 5));
        QCursor::setPos(start);
        QPointer<CBalloonHelpWnd> balloon = ShowF1Balloon(m_answer);
        QCOMPARE(Balloons().size(), 1);
        QCOMPARE(balloon->windowTitle(), u"Ihre Lösung - Hilfe"_qs);
        // Fading is off on this desktop, so the balloon adds NoAnimation.
        QCOMPARE(balloon->Options(),
                 BalloonOption::DelayClose | BalloonOption::CloseOnMouseMove | BalloonOption::NoAnimation);
        QVERIFY(!QWidget::mouseGrabber());

        // Clicks, keys and small moves leave it alone.
        QTest::keyClick(m_form.get(), Qt::Key_A);
        QTest::mouseClick(FormWindow(), Qt::LeftButton, {}, FormPos(start));
        QTest::mouseMove(FormWindow(), FormPos(start + QPoint(3, 3)));
        QTest::mouseMove(FormWindow(), FormPos(start + QPoint(-3, -3)));
        QTest::qWait(50);
        QVERIFY(balloon && balloon->isVisible());
        QVERIFY(balloon->Options().Has(BalloonOption::DelayClose));

        QTest::mouseMove(FormWindow(), FormPos(start + QPoint(4, 0)));
        QTRY_VERIFY(!balloon->Options().Has(BalloonOption::DelayClose));
        QVERIFY(!balloon->Options().Has(BalloonOption::CloseOnMouseMove));
        QTest::mouseMove(FormWindow(), FormPos(start + QPoint(40, 40)));
        QTest::qWait(700);
        QVERIFY(balloon && balloon->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(balloon.isNull(), 1500);
    }

    // Each balloon watches the input for itself and closes by its own rules:
    // the release of the right button ends its balloon and leaves an F1
    // balloon open, which goes a second after the mouse moved away.
    void twoBalloons()
    {
        const QPoint press = m_add->mapToGlobal(m_add->rect().center());
        QCursor::setPos(press);
        QPointer<CBalloonHelpWnd> f1 = ShowF1Balloon(m_answer);
        QTest::mousePress(FormWindow(), Qt::RightButton, {}, FormPos(press));
        QCOMPARE(Balloons().size(), 2);
        QPointer<CBalloonHelpWnd> right = Balloons()[0] == f1 ? Balloons()[1] : Balloons()[0];

        QTest::mouseRelease(FormWindow(), Qt::RightButton, {}, FormPos(press));
        QTRY_VERIFY(right.isNull());
        QVERIFY(f1 && f1->isVisible());
        QTest::mouseMove(FormWindow(), FormPos(press + QPoint(10, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(f1.isNull(), 2500);
    }

    // A balloon still open when its owner goes is deleted with it.
    void diesWithItsOwner()
    {
        QCursor::setPos(m_add->mapToGlobal(QPoint(5, 5)));
        QPointer<CBalloonHelpWnd> balloon = ShowF1Balloon(m_answer);
        QVERIFY(balloon);
        m_form.reset();
        QVERIFY(balloon.isNull());
    }
};

QTEST_MAIN(TestBalloonWindow)
#include "tst_balloonwindow.moc"
