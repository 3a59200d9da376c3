#include "qt/app/CMorvadoApp.h"

#include "qt/app/CExitSplashWnd.h"
#include "qt/app/CMainFrame.h"
#include "qt/app/CStartSplashWnd.h"
#include "qt/app/TrainerBeacon.h"
#include "qt/app/VerbListCommands.h"
#include "qt/balloon/CBalloonHelpWnd.h"
#include "core/help/ControlHelp.h"
#include "qt/platform/AfxDialogs.h"
#include "qt/platform/CFrameWnd.h"
#include "qt/platform/CSingleDocTemplate.h"
#include "qt/practice/CPracticeWnd.h"
#include "qt/practice/PracticeSettings.h"
#include "core/trainer/CMorvadoDoc.h"
#include "core/trainer/CMorvadoView.h"
#include "core/text/Windows1252.h"

#include <string>

namespace {

struct CommandEntry {
    int command;
    void (CMorvadoApp::*handler)();
};

constexpr CommandEntry kCommands[] = {
    {ID_FILE_NEW, &CWinApp::OnFileNew},
    {ID_FILE_OPEN, &CMorvadoApp::OnOpenVerbList},
    {ID_FILE_SAVE, &CMorvadoApp::OnSaveVerbListAs},
    {IDC_PRACTICE, &CMorvadoApp::OnPractice},
};

const std::string kListName = std::string("„Morvado.txt“"_ansi);

} // namespace

CMorvadoApp::CMorvadoApp() = default;

CMorvadoApp::~CMorvadoApp()
{
    delete m_practiceWnd;
}

bool CMorvadoApp::InitInstance()
{
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    CStartSplashWnd::EnableSplash(cmdInfo.m_bShowSplash);
    CExitSplashWnd::EnableSplash(cmdInfo.m_bShowSplash);
    CBalloonHelpWnd::InstallHelpPresenter();

    // The form hosts no embedded controls, so no control container is set up.
    SetRegistryKey("Halvorn");
    LoadStdProfileSettings(4);
    // What to practise, from the settings store; the next task draws with it.
    m_trainer.SetPracticeChoice(ReadPracticeChoice());
    m_trainer.SetProgress(&m_progress);

    // Before the list is read: this trainer either owns the list or knows
    // that it must not write it. The list is read once, before the form
    // shows its first verb.
    if (!ClaimVerbList())
        return false;
    m_trainer.LoadVerbs([this](VerbList& verbs) { m_listStore.Load(verbs); });
    AddDocTemplate(new CSingleDocTemplate(
        IDR_MAINFRAME, [] { return std::unique_ptr<CDocument>(new CMorvadoDoc); },
        [] { return static_cast<CFrameWnd*>(new CMainFrame); },
        [this] { return std::unique_ptr<CFormView>(new CMorvadoView(m_trainer, m_keeper)); }));

    // The shell command shows the main window; it is painted once the
    // message loop runs.
    if (!ProcessShellCommand(cmdInfo))
        return false;
    TellListProblems();
    return true;
}

bool CMorvadoApp::ClaimVerbList()
{
    switch (m_listStore.Lock()) {
    case VerbListStore::Owner:
        // No other trainer can be in the middle of a save here.
        m_listStore.RemoveLeftoverTemporaries();
        m_beacon = std::make_unique<CTrainerBeacon>();
        m_beacon->Listen(m_listStore.LockedFolder());
        return true;
    case VerbListStore::InUse:
        return !CTrainerBeacon::CallRunningTrainer(m_listStore.LockedFolder());
    default:
        return true;
    }
}

void CMorvadoApp::TellListProblems()
{
    std::string text;
    if (m_listStore.GetOwnership() == VerbListStore::InUse) {
        text = std::string("Die Verbliste "_ansi) + kListName +
               std::string(" in diesem Ordner ist schon in einem anderen Morvado-Fenster geöffnet.\n"
                           "Dieses Fenster speichert keine Änderungen an der Verbliste."_ansi);
    } else if (const auto& loaded = m_listStore.LastLoad(); loaded && !loaded->ok() &&
                                                             loaded->status != LoadStatus::Missing) {
        text = std::string("Die Verbliste "_ansi) + kListName + " konnte nicht gelesen werden.\n" +
               DescribeLoadResult(*loaded) +
               std::string("\nDer Trainer beginnt mit einer leeren Liste und überschreibt die Datei nicht: "
                           "Änderungen an der Liste werden in dieser Sitzung nicht gespeichert."_ansi);
    } else if (loaded && loaded->refusedLines > 0) {
        text = std::string("In der Verbliste "_ansi) + kListName + ": " + DescribeRefusedLines(*loaded) +
               std::string("\nDamit diese Zeilen nicht verloren gehen, wird die Verbliste in dieser Sitzung "
                           "nicht gespeichert."_ansi);
    }
    // The check of the verbs themselves comes with it, in the same message.
    if (const std::string checked = m_trainer.LoadCheckText(); !checked.empty()) {
        if (!text.empty())
            text += "\n\n";
        text += std::string("In der Verbliste "_ansi) + kListName + ": " + checked;
    }
    if (text.empty())
        return;
    // The message takes the first click, which the start picture would
    // otherwise swallow.
    if (CStartSplashWnd::s_current)
        CStartSplashWnd::s_current->CloseSplash();
    AfxMessageBox(m_pMainWnd, text);
}

int CMorvadoApp::ExitInstance()
{
    m_progress.EndRun(m_trainer.CorrectCount(), m_trainer.TaskCount(), m_trainer.CheckedCount());
    const int code = CWinApp::ExitInstance();
    m_beacon.reset();
    m_listStore.Unlock();
    return code;
}

void CMorvadoApp::OnOpenVerbList()
{
    OpenVerbList(m_pMainWnd, m_trainer, m_keeper, m_listStore);
}

void CMorvadoApp::OnSaveVerbListAs()
{
    SaveVerbListAs(m_pMainWnd, m_trainer, m_keeper, m_listStore);
}

bool CMorvadoApp::PreTranslateMessage(MSG* message)
{
    if (CStartSplashWnd::FilterSplashInput(message))
        return true;
    if (ShowRightButtonHelp(message))
        return true;
    return CWinApp::PreTranslateMessage(message);
}

void CMorvadoApp::OnPractice()
{
    if (!m_practiceWnd) {
        m_practiceWnd = new CPracticeWnd(m_pMainWnd, m_progress, m_trainer.Choice(), [this](const PracticeChoice& choice) {
            m_trainer.SetPracticeChoice(choice);
            WritePracticeChoice(choice);
        });
        m_progress.SetChangeListener([this] {
            if (m_practiceWnd)
                m_practiceWnd->Refresh();
        });
    }
    m_practiceWnd->show();
    m_practiceWnd->raise();
    m_practiceWnd->activateWindow();
}

bool CMorvadoApp::SaveAllModified()
{
    if (!m_trainer.ListChanged())
        return true;
    const KeepOutcome outcome = m_trainer.SaveList(m_keeper);
    if (outcome.kind != KeepOutcome::Failed)
        return true;
    const std::string question =
        outcome.message + std::string("\n\nTrotzdem beenden? Die Änderungen an der Liste gehen dann verloren."_ansi);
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
