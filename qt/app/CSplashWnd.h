// What the start and the exit picture share: a borderless window exactly the
// size of its picture, centred in the screen's work area, that never takes the
// focus, closes itself after three seconds and deletes itself once its window
// is gone. `Picture` is the class itself (CStartSplashWnd or CExitSplashWnd),
// so that each class keeps its own class-wide state: whether pictures may be
// shown at all, and the one picture window of that class that is open.
//
// A class adds its bitmap number as `kPicture`, and may react to getting its
// owner in `OnOwnerSet`.
#pragma once

#include "qt/platform/AfxResources.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

template <class Picture>
class CSplashWnd : public QWidget {
public:
    static void EnableSplash(bool enable) { s_enabled = enable; }

    // Shows the picture if pictures are enabled and none of this class is
    // open. The picture is on the display when this returns.
    static void ShowSplash(QWidget* owner)
    {
        if (!s_enabled || (s_current && s_current->IsOpen()))
            return;
        auto* splash = new Picture;
        s_current = splash;
        if (!splash->CreateSplashWindow(owner)) {
            delete splash;
            return;
        }
        splash->PaintNow();
    }

    ~CSplashWnd() override
    {
        if (s_current == this)
            s_current = nullptr;
    }

    // Loads the picture and opens the window; false when either fails.
    bool CreateSplashWindow(QWidget* owner)
    {
        m_picture = LoadBitmapResource(Picture::kPicture);
        if (m_picture.isNull())
            return false;
        if (owner) {
            setParent(owner, kWindowFlags);
            static_cast<Picture*>(this)->OnOwnerSet(owner);
        }
        setFixedSize(m_picture.deviceIndependentSize().toSize());
        OnCreate();
        show();
        m_open = windowHandle() != nullptr;
        return m_open;
    }

    // Takes the window off the screen; the object deletes itself afterwards.
    void CloseSplash()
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

    bool IsOpen() const { return m_open; }

    // How long the picture stays when nothing closes it earlier.
    static constexpr int kShowMilliseconds = 3000;

    // Whether a picture may be shown; false until start-up says otherwise.
    static inline bool s_enabled = false;
    // The picture window of this class, or null. Cleared by the destructor.
    static inline Picture* s_current = nullptr;

protected:
    CSplashWnd() : QWidget(nullptr, kWindowFlags)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // The picture covers every pixel: no background to clear first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
    }

    void OnOwnerSet(QWidget*) {}

    void paintEvent(QPaintEvent*) override { OnPaint(); }

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == m_timer.timerId())
            OnTimer(event->timerId());
        else
            QWidget::timerEvent(event);
    }

private:
    // Above its owner also under a window manager: a manager raises the main
    // window as it maps and focuses it, after the picture, and would bury the
    // picture for its whole life; kept above, the picture stands over the
    // main window (and any other) for its three seconds.
    static constexpr Qt::WindowFlags kWindowFlags =
        Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint;

    void OnCreate()
    {
        // Centred in the work area: the frame that owns the picture is not on
        // the screen (not yet at the start, no more at the end), so there is
        // nothing else to centre it on.
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
        m_timer.start(kShowMilliseconds, Qt::PreciseTimer, this);
    }

    void PaintNow()
    {
        // The picture must be on the display before the caller goes on: at
        // the end the caller blocks right after this, with no event loop to
        // paint later. Wait until the window system has mapped the window
        // (input stays queued meanwhile, so nothing can close the picture
        // under our feet), then paint it.
        QElapsedTimer clock;
        clock.start();
        while (windowHandle() && !windowHandle()->isExposed() && clock.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(2);
        }
        repaint();
    }

    void PostNcDestroy() { deleteLater(); }

    void OnPaint()
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

    void OnTimer(int) { CloseSplash(); }

    QPixmap m_picture;
    QBasicTimer m_timer;  // the picture's one timer
    bool m_open = false;  // the window is on the screen
};
