#include "app/CStartSplashWnd.h"

#include "platform/AfxResources.h"
#include "resources/Accelerators.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>
#include <iterator>

bool CStartSplashWnd::s_enabled = false;
CStartSplashWnd* CStartSplashWnd::s_current = nullptr;

namespace {

// Presses that close the picture. Releases, moves and the wheel do not: the
// release that follows a swallowed press must not click anything either,
// and it does not, since the press never reached the control.
constexpr std::uint32_t kClosingMessages[] = {
    WM_KEYDOWN,       WM_SYSKEYDOWN,    WM_LBUTTONDOWN,   WM_RBUTTONDOWN,
    WM_MBUTTONDOWN,   WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN,
};

// A modifier pressed alone is the first half of a chord such as Ctrl+N: the
// chord's own key press is the one that closes the picture and is swallowed,
// so the chord does nothing else.
constexpr std::uint32_t kModifierKeys[] = {VK_SHIFT, VK_CONTROL, VK_MENU};

bool IsModifierKey(const MSG& message)
{
    return (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) &&
           std::find(std::begin(kModifierKeys), std::end(kModifierKeys), message.wParam) != std::end(kModifierKeys);
}

constexpr Qt::WindowFlags kWindowFlags =
    Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

}  // namespace

CStartSplashWnd::CStartSplashWnd() : QWidget(nullptr, kWindowFlags)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The picture covers every pixel: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

CStartSplashWnd::~CStartSplashWnd()
{
    if (s_current == this)
        s_current = nullptr;
}

void CStartSplashWnd::EnableSplash(bool enable)
{
    s_enabled = enable;
}

void CStartSplashWnd::ShowSplash(QWidget* owner)
{
    if (!s_enabled || (s_current && s_current->IsOpen()))
        return;
    auto* splash = new CStartSplashWnd;
    s_current = splash;
    if (!splash->CreateSplashWindow(owner)) {
        delete splash;
        return;
    }
    splash->PaintNow();
}

bool CStartSplashWnd::FilterSplashInput(const MSG* message)
{
    if (!s_current || !s_current->IsOpen() || !message)
        return false;
    if (std::find(std::begin(kClosingMessages), std::end(kClosingMessages), message->message) ==
        std::end(kClosingMessages))
        return false;
    if (IsModifierKey(*message))
        return false;
    s_current->CloseSplash();
    return true;
}

bool CStartSplashWnd::CreateSplashWindow(QWidget* owner)
{
    m_picture = LoadBitmapResource(IDB_SPLASH);
    if (m_picture.isNull())
        return false;
    if (owner) {
        setParent(owner, kWindowFlags);
        owner->installEventFilter(this);
    }
    setFixedSize(m_picture.deviceIndependentSize().toSize());
    OnCreate();
    show();
    m_open = windowHandle() != nullptr;
    return m_open;
}

void CStartSplashWnd::OnCreate()
{
    // Centred in the work area: the frame that owns the picture is not on the
    // screen yet, so there is nothing else to centre it on.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_timer.start(kShowMilliseconds, Qt::PreciseTimer, this);
}

void CStartSplashWnd::PaintNow()
{
    // The picture must be on the screen before the caller goes on. The window
    // system has to map the window first; input stays queued meanwhile, so
    // nothing can close the picture under our feet.
    QElapsedTimer clock;
    clock.start();
    while (windowHandle() && !windowHandle()->isExposed() && clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    repaint();
}

void CStartSplashWnd::CloseSplash()
{
    if (!m_open)
        return;
    m_open = false;
    m_timer.stop();
    hide();
    PostNcDestroy();
    // Repaint what the picture covered right away rather than at the next
    // idle moment.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible())
        owner->repaint();
}

void CStartSplashWnd::PostNcDestroy()
{
    deleteLater();
}

void CStartSplashWnd::OnPaint()
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void CStartSplashWnd::OnTimer(int)
{
    CloseSplash();
}

void CStartSplashWnd::paintEvent(QPaintEvent*)
{
    OnPaint();
}

void CStartSplashWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId())
        OnTimer(event->timerId());
    else
        QWidget::timerEvent(event);
}

bool CStartSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The owner is mapped after its show event; raising afterwards keeps
        // the picture above it even where no window manager stacks owned
        // windows.
        if (watched == parentWidget() && m_open)
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
