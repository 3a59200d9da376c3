/*
 * Sets the trainer up, passes its messages and commands on, and asks about a changed verb list
 * before quitting. InitInstance fills m_trainer before the shell command brings up the form, and
 * the form's factory passes on the same trainer and keeper that SaveAllModified uses at the end.
 * Messages and commands not dealt with here go on to CWinApp.
 */
#include "app/CMorvadoApp.h"

#include "app/CExitSplashWnd.h"
#include "app/CMainFrame.h"
#include "app/CStartSplashWnd.h"
#include "balloon/CBalloonHelpWnd.h"
#include "balloon/ControlHelp.h"
#include "platform/AfxDialogs.h"
#include "platform/CSingleDocTemplate.h"
#include "trainer/Windows1252.h"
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
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // Both switches must be set before ProcessShellCommand: ShowSplash returns at once while its
    // class's flag is false.
    CStartSplashWnd::EnableSplash(cmdInfo.m_bShowSplash);
    CExitSplashWnd::EnableSplash(cmdInfo.m_bShowSplash);
    CBalloonHelpWnd::InstallHelpPresenter();

    // The form hosts no embedded controls, so no control container is set up.
    SetRegistryKey("Halvorn");
    LoadStdProfileSettings(4);

    // The list is read once, before the form shows its first verb.
    m_trainer.LoadVerbs([](VerbList& verbs) { ReadVerbListFile(kVerbListFileName, verbs); });
    // The view factory captures this, so the application object has to outlive the template's use
    // of it.
    AddDocTemplate(new CSingleDocTemplate(
        IDR_MAINFRAME, [] { return std::unique_ptr<CDocument>(new CMorvadoDoc); },
        [] { return static_cast<CFrameWnd*>(new CMainFrame); },
        [this] { return std::unique_ptr<CFormView>(new CMorvadoView(m_trainer, m_keeper)); }));

    // The shell command shows the main window; it is painted once the
    // message loop runs.
    if (!ProcessShellCommand(cmdInfo))
        return false;
    return true;
}

bool CMorvadoApp::PreTranslateMessage(MSG* message)
{
    // A press that closes the start picture ends here and opens no help.
    if (CStartSplashWnd::FilterSplashInput(message))
        return true;
    if (ShowRightButtonHelp(message))
        return true;
    return CWinApp::PreTranslateMessage(message);
}

bool CMorvadoApp::SaveAllModified()
{
    if (!m_trainer.ListChanged())
        return true;
    const KeepOutcome outcome = m_keeper.Save(m_trainer.Verbs());
    // The changed mark is cleared for Saved alone; an outcome that is neither Saved nor Failed
    // lets the program quit with the mark still set.
    if (outcome.kind == KeepOutcome::Saved)
        m_trainer.ListSaved();
    if (outcome.kind != KeepOutcome::Failed)
        return true;
    const std::string question =
        outcome.message + std::string("\n\nTrotzdem beenden? Die Änderungen an der Liste gehen dann verloren."_ansi);
    // The second button, No, is the default: a hasty Enter keeps the program open.
    return AfxMessageBox(m_pMainWnd, question, {}, MB_YESNO | MB_DEFBUTTON2) == IDYES;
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
