#include "app/CMorvadoApp.h"

#include "app/CExitSplashWnd.h"
#include "app/CMainFrame.h"
#include "app/CStartSplashWnd.h"
#include "balloon/CBalloonHelpWnd.h"
#include "balloon/ControlHelp.h"
#include "platform/CSingleDocTemplate.h"
#include "trainer/CMorvadoDoc.h"
#include "trainer/CMorvadoView.h"

#if __has_include("bench/startup/FirstPaintProbe.h")
#include "bench/startup/FirstPaintProbe.h"
#define MORVADO_HAS_PAINT_PROBE 1
#endif

namespace {

struct CommandEntry {
    int command;
    void (CWinApp::*handler)();
};

constexpr CommandEntry kCommands[] = {
    {ID_FILE_NEW, &CWinApp::OnFileNew},
    {ID_FILE_OPEN, &CWinApp::OnFileOpen},
};

} // namespace

bool CMorvadoApp::InitInstance()
{
    CCommandLineInfo splashInfo;
    ParseCommandLine(splashInfo);
    CStartSplashWnd::EnableSplash(splashInfo.m_bShowSplash);
    CExitSplashWnd::EnableSplash(splashInfo.m_bShowSplash);
    CBalloonHelpWnd::InstallHelpPresenter();

    // The form hosts no embedded controls, so no control container is set up.
    SetRegistryKey("Halvorn");
    LoadStdProfileSettings(4);

    AddDocTemplate(CSingleDocTemplate::Make<CMorvadoDoc, CMainFrame, CMorvadoView>(IDR_MAINFRAME));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return false;

#ifdef MORVADO_HAS_PAINT_PROBE
    CFirstPaintProbe::Install(m_pMainWnd);
#endif
    m_pMainWnd->show();
    m_pMainWnd->update();
    return true;
}

bool CMorvadoApp::PreTranslateMessage(MSG* message)
{
    if (CStartSplashWnd::FilterSplashInput(message))
        return true;
    if (ShowRightButtonHelp(message))
        return true;
    return CWinApp::PreTranslateMessage(message);
}

bool CMorvadoApp::OnCmdMsg(int command)
{
    for (const CommandEntry& entry : kCommands)
        if (entry.command == command) {
            (this->*entry.handler)();
            return true;
        }
    return CWinApp::OnCmdMsg(command);
}
