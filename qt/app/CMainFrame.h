// The trainer's main window: caption "Morvado", icon 128, a caption with the
// system menu and the minimise box only (it cannot be resized or maximised),
// no menu bar, and a status bar with the message pane and the indicators of
// the three lock keys. Its destruction shows the exit picture and holds the
// program for three seconds before the window and the form go.
#pragma once

#include "qt/platform/CFrameWnd.h"

#include <functional>

class QStatusBar;

class CMainFrame : public CFrameWnd {
    Q_OBJECT
public:
    bool DestroyWindow() override;
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT& cs) override;

    QStatusBar* m_statusBar = nullptr;
    // Runs once, from the event loop right after the first paint: what the
    // window does not need to show itself (the learner's history) is read then.
    std::function<void()> afterFirstPaint;

protected:
    // A little after the first paint, the first help balloon is prepared.
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_painted = false;
};
