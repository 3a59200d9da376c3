#include "qt/app/CMainFrame.h"

#include "qt/app/CExitSplashWnd.h"
#include "qt/app/CStartSplashWnd.h"
#include "qt/platform/AfxDialogs.h"
#include "core/resources/ResourceIds.h"

namespace {

constexpr int kIndicators[] = {
    ID_SEPARATOR,  // the message pane
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

constexpr int kClosingPauseMs = 3000;

} // namespace

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(CREATESTRUCT& cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!m_statusBar.SetIndicators(kIndicators, std::size(kIndicators)))
        return -1;
    CStartSplashWnd::ShowSplash(this);
    return 0;
}

bool CMainFrame::DestroyWindow()
{
    CExitSplashWnd::ShowSplash(this);
    Sleep(kClosingPauseMs);
    return CFrameWnd::DestroyWindow();
}
