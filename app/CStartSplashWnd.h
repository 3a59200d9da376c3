// The title picture shown while the program starts. The main frame shows it
// from its creation; it closes itself after three seconds, or at the first key
// or mouse button press anywhere in the program, which it then swallows.
//
// One object per picture window: ShowSplash creates it, and it deletes itself
// once its window is gone. The window is borderless, exactly the picture's
// size, centred in the screen's work area, and owned by the frame, above which
// it stays. It never takes the focus.
#pragma once

#include "platform/Afx.h"

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

class CStartSplashWnd : public QWidget {
public:
    static void EnableSplash(bool enable);
    static void ShowSplash(QWidget* owner);
    // True when the message closed the open start picture and is consumed.
    static bool FilterSplashInput(const MSG* message);

    ~CStartSplashWnd() override;

    // Loads the picture and opens the window; false when either fails.
    bool CreateSplashWindow(QWidget* owner);
    // Takes the window off the screen; the object deletes itself afterwards.
    void CloseSplash();
    bool IsOpen() const { return m_open; }

    // How long the picture stays when nothing closes it earlier.
    static constexpr int kShowMilliseconds = 3000;

    // Whether a picture may be shown; false until start-up says otherwise.
    static bool s_enabled;
    // The picture window of this class, or null. Cleared by the destructor.
    static CStartSplashWnd* s_current;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CStartSplashWnd();
    void OnCreate();
    void OnPaint();
    void OnTimer(int timerId);
    void PostNcDestroy();
    void PaintNow();

    QPixmap m_picture;
    QBasicTimer m_timer;  // the picture's one timer
    bool m_open = false;  // the window is on the screen
};
