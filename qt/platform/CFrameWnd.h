// A program's top-level window: caption, icon and style from its resources,
// a form view as its client, an optional status bar, the accelerator table
// with its own number, and the orderly steps of its creation and destruction.
//
// Creation (LoadFrame): PreCreateWindow may change the style, the Qt window is
// made, OnCreate builds the contents (the base makes the view and its form;
// -1 makes the creation fail). InitialUpdateFrame runs the view's initial
// update and shows the frame. Closing the window hides it and closes the
// document, which destroys the frame through DestroyWindow.
#pragma once

#include "core/form/Afx.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <span>

class CDocument;
class CFormView;
class CFormWnd;
class CSingleDocTemplate;
class CStatusBar;
struct Accelerator;

// Window styles: the frame's caption and its buttons, and the style of a
// child window such as the status bar.
enum : std::uint32_t {
    WS_MAXIMIZEBOX = 0x00010000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_SYSMENU = 0x00080000,
    WS_CAPTION = 0x00C00000,
    WS_VISIBLE = 0x10000000,
    WS_CHILD = 0x40000000,
};

struct CREATESTRUCT {
    std::uint32_t style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    int cx = 640;      // the system's choice of a first size
    int cy = 480;
};

inline constexpr int AFX_IDW_STATUS_BAR = 59393;

class CFrameWnd : public QMainWindow {
    Q_OBJECT
public:
    CFrameWnd();
    ~CFrameWnd() override;

    bool LoadFrame(int resourceId, CSingleDocTemplate* docTemplate);
    void InitialUpdateFrame(CDocument* document, bool makeVisible);

    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    virtual int OnCreate(CREATESTRUCT& cs);
    // Destroys the view, then the window. False when already destroyed.
    virtual bool DestroyWindow();
    // Applies the frame's accelerators to key presses meant for this window.
    virtual bool PreTranslateMessage(MSG* message);
    // Routes a command to the application.
    virtual bool OnCmdMsg(int command);

    CFormView* GetActiveView() const { return m_view.get(); }
    CDocument* GetActiveDocument() const { return m_document; }
    void SetMessageBar(CStatusBar* bar) { m_messageBar = bar; }
    // An empty text brings back the idle prompt.
    void SetMessageText(const QString& text);

    // The status bar and the view take their places.
    void RecalcLayout();
    // Shrinks the frame, in each direction where it shows more than the form,
    // until it shows exactly the form; then the frame keeps that size.
    void ResizeParentToFit();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::span<const Accelerator> m_accelerators;
    CSingleDocTemplate* m_docTemplate = nullptr;
    CDocument* m_document = nullptr;
    std::unique_ptr<CFormView> m_view;
    CFormWnd* m_form = nullptr;
    CStatusBar* m_messageBar = nullptr;
    bool m_destroyed = false;
};
