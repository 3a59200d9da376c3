// The maker's logo picture shown while the program closes. The main frame
// shows it as the first step of its destruction and then pauses for three
// seconds, so ShowSplash paints it and hands it to the display before it
// returns. It reacts to no input, and it goes away with the frame that owns it.
//
// One object per picture window: ShowSplash creates it, and it deletes itself
// once its window is gone. The window is borderless, exactly the picture's
// size, centred in the screen's work area. It never takes the focus.
#pragma once

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

class CExitSplashWnd : public QWidget {
public:
    static void EnableSplash(bool enable);
    static void ShowSplash(QWidget* owner);

    ~CExitSplashWnd() override;

    // Loads the picture and opens the window; false when either fails.
    bool CreateSplashWindow(QWidget* owner);
    // Takes the window off the screen; the object deletes itself afterwards.
    void CloseSplash();
    bool IsOpen() const { return m_open; }

    // How long the picture stays when its owner lives on that long.
    static constexpr int kShowMilliseconds = 3000;

    // Whether a picture may be shown; false until start-up says otherwise.
    static bool s_enabled;
    // The picture window of this class, or null. Cleared by the destructor.
    static CExitSplashWnd* s_current;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    CExitSplashWnd();
    void OnCreate();
    void OnPaint();
    void OnTimer(int timerId);
    void PostNcDestroy();
    void PaintNow();

    QPixmap m_picture;
    QBasicTimer m_timer;  // the picture's one timer
    bool m_open = false;  // the window is on the screen
};
