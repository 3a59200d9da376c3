#include "app/CExitSplashWnd.h"

#include "platform/AfxResources.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimerEvent>
#include <QWindow>

bool CExitSplashWnd::s_enabled = false;
CExitSplashWnd* CExitSplashWnd::s_current = nullptr;

namespace {

constexpr Qt::WindowFlags kWindowFlags =
    Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

}  // namespace

CExitSplashWnd::CExitSplashWnd() : QWidget(nullptr, kWindowFlags)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The picture covers every pixel: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

CExitSplashWnd::~CExitSplashWnd()
{
    if (s_current == this)
        s_current = nullptr;
}

void CExitSplashWnd::EnableSplash(bool enable)
{
    s_enabled = enable;
}

void CExitSplashWnd::ShowSplash(QWidget* owner)
{
    if (!s_enabled || (s_current && s_current->IsOpen()))
        return;
    auto* splash = new CExitSplashWnd;
    s_current = splash;
    if (!splash->CreateSplashWindow(owner)) {
        delete splash;
        return;
    }
    splash->PaintNow();
}

bool CExitSplashWnd::CreateSplashWindow(QWidget* owner)
{
    m_picture = LoadBitmapResource(IDB_EXIT_SPLASH);
    if (m_picture.isNull())
        return false;
    if (owner)
        setParent(owner, kWindowFlags);
    setFixedSize(m_picture.deviceIndependentSize().toSize());
    OnCreate();
    show();
    m_open = windowHandle() != nullptr;
    return m_open;
}

void CExitSplashWnd::OnCreate()
{
    // Centred in the work area: the frame that owns the picture has already
    // left the screen.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_timer.start(kShowMilliseconds, Qt::PreciseTimer, this);
}

void CExitSplashWnd::PaintNow()
{
    // The caller blocks right after this, with no event loop to paint the
    // window later: wait until the window system has mapped it (input stays
    // queued), paint it, and make sure the display has received the drawing.
    QElapsedTimer clock;
    clock.start();
    while (windowHandle() && !windowHandle()->isExposed() && clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    repaint();
}

void CExitSplashWnd::CloseSplash()
{
    if (!m_open)
        return;
    m_open = false;
    m_timer.stop();
    hide();
    PostNcDestroy();
    if (QWidget* owner = parentWidget(); owner && owner->isVisible())
        owner->repaint();
}

void CExitSplashWnd::PostNcDestroy()
{
    deleteLater();
}

void CExitSplashWnd::OnPaint()
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void CExitSplashWnd::OnTimer(int)
{
    CloseSplash();
}

void CExitSplashWnd::paintEvent(QPaintEvent*)
{
    OnPaint();
}

void CExitSplashWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId())
        OnTimer(event->timerId());
    else
        QWidget::timerEvent(event);
}
