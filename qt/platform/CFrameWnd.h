// A program's top-level window: caption and icon from its resources, a form
// view as its client, a status bar with a message pane and lock-key
// indicators, its accelerator table, and the orderly steps of its creation
// and destruction.
//
// LoadFrame: PreCreateWindow may change the window flags, then OnCreate
// builds the contents (the base puts the view's form in the client area; -1
// fails the creation). InitialUpdateFrame runs the view's initial update and
// shows the frame. Closing the window asks its close guard, hides the window
// and destroys it through DestroyWindow. The frame knows no application: the
// application sets the guard and takes the signals.
#pragma once

#include "core/form/Afx.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CFormView;
class CFormWnd;
class QLabel;
class QStatusBar;
struct Accelerator;

// The first size is Qt's choice for a new window (640 x 480).
struct CREATESTRUCT {
    Qt::WindowFlags flags = Qt::Window;
};

// In an indicator table: the message pane. Any other entry is the number of
// the string an indicator shows while its lock key is on.
inline constexpr int ID_SEPARATOR = 0;

class CFrameWnd : public QMainWindow {
    Q_OBJECT
public:
    CFrameWnd();
    ~CFrameWnd() override;

    bool LoadFrame(int resourceId, std::unique_ptr<CFormView> view);
    void InitialUpdateFrame();

    virtual bool PreCreateWindow(CREATESTRUCT&) { return true; }
    virtual int OnCreate(CREATESTRUCT& cs);
    // Destroys the view, then the window. False when already destroyed.
    virtual bool DestroyWindow();
    // Applies the frame's accelerators to key presses meant for this window.
    bool PreTranslateMessage(MSG* message);

    // Asked before the window closes; false keeps it open.
    std::function<bool()> m_closeGuard;

    CFormView* GetActiveView() const { return m_view.get(); }
    // An empty text brings back the idle prompt.
    void SetMessageText(const QString& text);
    // Shrinks the frame to show exactly the form and the status bar, and
    // keeps it at that size.
    void ResizeParentToFit();

signals:
    // An accelerator's command, or the id of a button that the view left alone.
    void Command(int command);
    // DestroyWindow has taken the window down; the object goes next.
    void WindowDestroyed();

protected:
    // The status bar with one pane per entry of `indicators`, each indicator
    // as wide as its text. Null when it could not be made.
    QStatusBar* CreateStatusBar(std::span<const int> indicators);

    void closeEvent(QCloseEvent* event) override;
    // Watches the program's key presses and activation for the lock keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The one way the view goes: the form stops reporting to it, and its
    // destruction sees no window.
    void ReleaseView();
    void UpdateIndicators();  // reads the lock keys now

    std::span<const Accelerator> m_accelerators;
    std::unique_ptr<CFormView> m_view;
    CFormWnd* m_form = nullptr;
    QLabel* m_messagePane = nullptr;
    std::vector<std::pair<int, QLabel*>> m_indicators;
    bool m_indicatorsDue = false;  // an update is already on its way
    bool m_destroyed = false;
};
