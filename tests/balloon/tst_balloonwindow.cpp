// The balloon window's close triggers, driven through the real input path
// (the window system's events, routed by Qt to the widget under the mouse or
// to the one holding the mouse), offscreen.
#define QTEST_QPA_MOUSE_HANDLING
#include "balloon/CBalloonHelpWnd.h"
#include "balloon/ControlHelp.h"
#include "resources/ResourceIds.h"
#include "tests/support/MemoryKeeper.h"
#include "trainer/CMorvadoView.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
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

class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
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
    QTemporaryDir m_dir;

    QWindow* FormWindow() const { return m_form->windowHandle(); }
    QPoint FormPos(QPoint global) const { return FormWindow()->mapFromGlobal(global); }

private slots:
    void initTestCase()
    {
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
        CBalloonHelpWnd::InstallHelpPresenter();
        qApp->installEventFilter(&m_preTranslation);
        QDir::setCurrent(m_dir.path());   // the view reads its list from here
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
        QCOMPARE(balloon->Options(), 0xC204u);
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
        Trainer trainer(CRandom(1));
        MemoryKeeper keeper;
        CMorvadoView view(trainer, keeper);
        HELPINFO info;
        info.iCtrlId = IDC_ANSWER;
        const QRect r(m_answer->mapToGlobal(QPoint(0, 0)), m_answer->size());
        info.itemRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        QVERIFY(view.OnHelpInfo(info));
        QCOMPARE(Balloons().size(), 1);
        QPointer<CBalloonHelpWnd> balloon = Balloons().front();
        QCOMPARE(balloon->Options() & 0x03FF, 0x0340u);
        QVERIFY(!QWidget::mouseGrabber());

        // Clicks, keys and small moves leave it alone.
        QTest::keyClick(m_form.get(), Qt::Key_A);
        QTest::mouseClick(FormWindow(), Qt::LeftButton, {}, FormPos(start));
        QTest::mouseMove(FormWindow(), FormPos(start + QPoint(3, 3)));
        QTest::mouseMove(FormWindow(), FormPos(start + QPoint(-3, -3)));
        QTest::qWait(50);
        QVERIFY(balloon && balloon->isVisible());
        QVERIFY(balloon->Options() & CBalloonHelpWnd::DelayClose);

        QTest::mouseMove(FormWindow(), FormPos(start + QPoint(4, 0)));
        QTRY_VERIFY(!(balloon->Options() & CBalloonHelpWnd::DelayClose));
        QVERIFY(!(balloon->Options() & CBalloonHelpWnd::CloseOnMouseMove));
        QTest::mouseMove(FormWindow(), FormPos(start + QPoint(40, 40)));
        QTest::qWait(700);
        QVERIFY(balloon && balloon->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(balloon.isNull(), 1500);
    }

    // A press on the close button dragged out and released closes nothing and
    // gives the mouse back; a press and release on it closes.
    void closeButton()
    {
        CBalloonHelpWnd::ShowHelpBalloon(u"Titel"_qs, u"Text"_qs, m_form->mapToGlobal(QPoint(200, 100)),
                                         IDI_INFORMATION, CBalloonHelpWnd::ShowCloseButton);
        QCOMPARE(Balloons().size(), 1);
        QPointer<CBalloonHelpWnd> balloon = Balloons().front();
        QWindow* window = balloon->windowHandle();
        const QPoint button = balloon->CloseButtonRect().center();
        const QPoint outside = balloon->CloseButtonRect().bottomLeft() + QPoint(-10, 10);

        QTest::mousePress(window, Qt::LeftButton, {}, button);
        QCOMPARE(QWidget::mouseGrabber(), balloon.data());
        QTest::mouseMove(window, outside);
        QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
        QCoreApplication::processEvents();
        QVERIFY(balloon && balloon->isVisible());
        QVERIFY(!QWidget::mouseGrabber());

        QTest::mouseClick(window, Qt::LeftButton, {}, button);
        QTRY_VERIFY(balloon.isNull());
    }

    // A left click into a balloon with a link opens it with the desktop's
    // handler and closes the balloon; the end of a close-button press does not.
    void link()
    {
        LinkCatcher catcher;
        QDesktopServices::setUrlHandler(u"morvado-test"_qs, &catcher, "open");
        CBalloonHelpWnd::ShowHelpBalloon(u"Titel"_qs, u"Text"_qs, m_form->mapToGlobal(QPoint(200, 100)), 0,
                                         CBalloonHelpWnd::ShowCloseButton, nullptr, u"morvado-test:hilfe"_qs);
        QPointer<CBalloonHelpWnd> balloon = Balloons().front();
        QWindow* window = balloon->windowHandle();
        const QPoint button = balloon->CloseButtonRect().center();
        QTest::mousePress(window, Qt::LeftButton, {}, button);
        QTest::mouseMove(window, balloon->ClientRect().center());
        QTest::mouseRelease(window, Qt::LeftButton, {}, balloon->ClientRect().center());
        QCoreApplication::processEvents();
        QVERIFY(catcher.opened.isEmpty());
        QVERIFY(balloon);

        QTest::mouseClick(window, Qt::LeftButton, {}, balloon->ClientRect().bottomLeft());
        QTRY_VERIFY(balloon.isNull());
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(u"morvado-test:hilfe"_qs)});
        QDesktopServices::unsetUrlHandler(u"morvado-test"_qs);
    }

    // Each balloon watches the input for itself and closes by its own rules.
    void twoBalloons()
    {
        const QPoint anchor = m_form->mapToGlobal(QPoint(200, 100));
        CBalloonHelpWnd::ShowHelpBalloon(u"Taste"_qs, u"a"_qs, anchor, 0, CBalloonHelpWnd::CloseOnKeyDown);
        CBalloonHelpWnd::ShowHelpBalloon(u"Mitte"_qs, u"b"_qs, anchor, 0, CBalloonHelpWnd::CloseOnMButtonUp);
        QCOMPARE(Balloons().size(), 2);
        QPointer<CBalloonHelpWnd> key = Balloons()[0]->windowTitle() == u"Taste"_qs ? Balloons()[0] : Balloons()[1];
        QPointer<CBalloonHelpWnd> middle = Balloons()[0] == key ? Balloons()[1] : Balloons()[0];

        QTest::keyClick(m_form.get(), Qt::Key_Space);
        QTRY_VERIFY(key.isNull());
        QVERIFY(middle && middle->isVisible());

        QTest::mouseClick(FormWindow(), Qt::MiddleButton, {}, FormPos(anchor + QPoint(0, 50)));
        QTRY_VERIFY(middle.isNull());
    }

    // A balloon with a close timeout goes by itself; one still open when its
    // owner goes is deleted with it.
    void lifetime()
    {
        const QPoint anchor = m_form->mapToGlobal(QPoint(200, 100));
        CBalloonHelpWnd::ShowHelpBalloon(u"Zeit"_qs, {}, anchor, 0, 0, nullptr, {}, 100);
        QPointer<CBalloonHelpWnd> timed = Balloons().front();
        CBalloonHelpWnd::ShowHelpBalloon(u"Bleibt"_qs, {}, anchor, 0, 0);
        QPointer<CBalloonHelpWnd> lasting = timed == Balloons()[0] ? Balloons()[1] : Balloons()[0];
        QTRY_VERIFY(timed.isNull());
        QVERIFY(lasting);
        m_form.reset();
        QVERIFY(lasting.isNull());
    }

    // A balloon anchored in a window follows it when it moves.
    void anchorTracking()
    {
        auto* balloon = new CBalloonHelpWnd;
        QPointer<CBalloonHelpWnd> guard = balloon;
        QVERIFY(balloon->Create(u"Anker"_qs, u"Text"_qs, QPoint(200, 100), CBalloonHelpWnd::DeleteOnDestroy,
                                m_form.get()));
        const QPoint before = balloon->pos();
        m_form->move(m_form->pos() + QPoint(30, 20));
        QTRY_COMPARE(balloon->pos(), before + QPoint(30, 20));
        balloon->close();
        QTRY_VERIFY(guard.isNull());
    }
};

QTEST_MAIN(TestBalloonWindow)
#include "tst_balloonwindow.moc"
