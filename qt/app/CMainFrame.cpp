#include "qt/app/CMainFrame.h"

#include "qt/app/CExitSplashWnd.h"
#include "qt/app/CStartSplashWnd.h"
#include "qt/balloon/CBalloonHelpWnd.h"
#include "qt/platform/AfxDialogs.h"
#include "core/resources/ResourceIds.h"

#include <QTimer>

namespace {

constexpr int kIndicators[] = {
    ID_SEPARATOR,  // the message pane
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

constexpr int kClosingPauseMs = 3000;
// After the first paint, so that the first paint needs neither the icon theme
// nor the bold font; before the learner's first request for help.
constexpr int kPrepareHelpMs = 300;

} // namespace

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // A caption with the system menu, the close box and the minimise box;
    // no sizing border, no maximise box.
    cs.flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(CREATESTRUCT& cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    m_statusBar = CreateStatusBar(kIndicators);
    if (!m_statusBar)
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

void CMainFrame::paintEvent(QPaintEvent* event)
{
    CFrameWnd::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        QTimer::singleShot(kPrepareHelpMs, this, &CBalloonHelpWnd::PrepareFirstBalloon);
        if (afterFirstPaint)
            QTimer::singleShot(0, this, std::move(afterFirstPaint));
    }
}
