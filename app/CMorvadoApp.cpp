#include "app/CMorvadoApp.h"

#include "app/CExitSplashWnd.h"
#include "app/CMainFrame.h"
#include "app/CStartSplashWnd.h"
#include "balloon/CBalloonHelpWnd.h"
#include "balloon/ControlHelp.h"
#include "bench/startup/FirstPaintProbe.h"
#include "platform/CSingleDocTemplate.h"
#include "trainer/CMorvadoDoc.h"
#include "trainer/CMorvadoView.h"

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

    CFirstPaintProbe::Install(m_pMainWnd);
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
