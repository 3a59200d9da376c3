#include "qt/app/CMorvadoApp.h"

#include "qt/app/CExitSplashWnd.h"
#include "qt/app/CMainFrame.h"
#include "qt/app/CStartSplashWnd.h"
#include "qt/app/TrainerBeacon.h"
#include "qt/app/VerbListCommands.h"
#include "qt/balloon/CBalloonHelpWnd.h"
#include "core/help/ControlHelp.h"
#include "qt/platform/AfxDialogs.h"
#include "qt/platform/AfxResources.h"
#include "qt/platform/CFrameWnd.h"
#include "qt/practice/CPracticeWnd.h"
#include "qt/practice/PracticeSettings.h"
#include "core/trainer/CMorvadoView.h"
#include "core/text/Windows1252.h"

#include <QTimer>

#include <filesystem>
#include <tuple>
#include <string>
#include <sys/stat.h>

namespace {

struct CommandEntry {
    int command;
    void (CMorvadoApp::*handler)();
};

constexpr CommandEntry kCommands[] = {
    {ID_FILE_NEW, &CMorvadoApp::OnFileNew},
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
    delete m_namingWnd;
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

    // Before the list is read: this trainer either owns the list or knows
    // that it must not write it. The list is read once, before the form
    // shows its first verb.
    if (!ClaimVerbList())
        return false;
    // Only the trainer that owns the folder writes the progress; a failed
    // save is told in the status bar when it happens.
    m_progress.SetWritable(m_listStore.OwnsFolder());
    m_progress.SetSaveScheduler([this](std::function<void()> save) {
        if (m_pMainWnd)
            QTimer::singleShot(0, m_pMainWnd, std::move(save));
        else
            save();
    });
    m_progress.SetFailureListener([this](const std::string& text) {
        // After the press that counted the answer has written its own text.
        QTimer::singleShot(0, m_pMainWnd, [this, text] {
            if (CMorvadoView* view = m_pMainWnd ? static_cast<CMorvadoView*>(m_pMainWnd->GetActiveView()) : nullptr)
                view->SetMessageText(text);
        });
    });
    m_trainer.LoadVerbs([this](VerbList& verbs) { m_listStore.Load(verbs); });

    // The shell command shows the main window; it is painted once the
    // message loop runs.
    if (!ProcessShellCommand(cmdInfo))
        return false;
    // The schedule of "Schwächen üben" kept by earlier runs, read once the
    // window stands (a year's progress is read in a few milliseconds, but
    // not before the learner sees the window).
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd))
        frame->afterFirstPaint = [this] {
            m_trainer.LoadSchedule(m_progress.Get().Schedule());
            // "Heute fällig" at start in the status bar, when something is.
            const std::size_t due = m_trainer.DueToday();
            CMorvadoView* view = m_pMainWnd ? static_cast<CMorvadoView*>(m_pMainWnd->GetActiveView()) : nullptr;
            if (due > 0 && view)
                view->SetMessageText(QStringToAnsi(CPracticeWnd::DueText(due)));
        };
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
        if (CTrainerBeacon::CallRunningTrainer(m_listStore.LockedFolder()))
            return false;
        // No answer: the other trainer is ending (its exit picture may still
        // show); it lets go of the list within a few seconds.
        if (m_listStore.WaitForLock(5000) == VerbListStore::Owner)
            return ClaimVerbList();
        return true;
    default:
        return true;
    }
}

CFrameWnd* CMorvadoApp::CreateMainFrame()
{
    return new CMainFrame;
}

std::unique_ptr<CFormView> CMorvadoApp::CreateView()
{
    auto view = std::make_unique<CMorvadoView>(m_trainer, m_keeper);
    view->onNamingTask = [this](std::string_view form) { OnNamingTask(form); };
    // The press has shown its result; the save that follows is posted.
    view->onAnswerChecked = [this](const CheckedAnswer& answer) { m_progress.Record(answer, m_trainer.Schedule()); };
    view->onGraded = [this] {
        m_progress.EndRun(m_trainer.CorrectCount(), m_trainer.TaskCount(), m_trainer.CheckedCount());
    };
    return view;
}

void CMorvadoApp::OnNamingTask(std::string_view form)
{
    const auto activeView = [this] {
        return m_pMainWnd ? static_cast<CMorvadoView*>(m_pMainWnd->GetActiveView()) : nullptr;
    };
    if (form.empty()) {
        // Done: the main window takes the keyboard back, at "neue Aufgabe".
        if (m_namingWnd && m_namingWnd->isVisible()) {
            m_namingWnd->hide();
            if (m_pMainWnd)
                m_pMainWnd->activateWindow();
        }
        return;
    }
    if (!m_namingWnd) {
        m_namingWnd = new CNamingWnd(
            m_pMainWnd,
            [activeView](const TaskCode& cell) {
                if (CMorvadoView* view = activeView())
                    view->SetNamedCell(cell);
            },
            [activeView] {
                if (CMorvadoView* view = activeView())
                    view->OnShowSolution();
            });
    }
    const std::vector<Mood> moods = m_trainer.Choice().Moods();
    m_namingWnd->Open(AnsiToQString(form), moods != std::vector<Mood>{Mood::kIndicative});
}

std::string CMorvadoApp::RescuePath() const
{
    return (std::filesystem::path(m_listStore.Path()).parent_path() / "Morvado-gerettet.txt").string();
}

namespace {

// A rescue file that the list has not caught up with since: written after the
// list's last save, or with no list at all.
bool RescueIsNews(const std::string& rescue, const std::string& list)
{
    struct stat rescued {}, listed {};
    if (::stat(rescue.c_str(), &rescued) != 0)
        return false;
    if (::stat(list.c_str(), &listed) != 0)
        return true;
    return std::tie(rescued.st_mtim.tv_sec, rescued.st_mtim.tv_nsec) >
           std::tie(listed.st_mtim.tv_sec, listed.st_mtim.tv_nsec);
}

} // namespace

void CMorvadoApp::TellListProblems()
{
    std::string text;
    if (RescueIsNews(RescuePath(), m_listStore.Path()))
        text = std::string("Beim letzten Beenden konnte die Verbliste nicht gespeichert werden. Sie steht mit allen "
                           "Änderungen in „Morvado-gerettet.txt“; mit Strg+O kommen diese Verben in die Liste.\n"_ansi);
    if (m_listStore.GetOwnership() == VerbListStore::InUse) {
        text += std::string("Die Verbliste "_ansi) + kListName +
               std::string(" in diesem Ordner ist schon in einem anderen Morvado-Fenster geöffnet.\n"
                           "Dieses Fenster speichert keine Änderungen an der Verbliste."_ansi);
    } else if (m_listStore.GetOwnership() == VerbListStore::Unlockable) {
        text += m_listStore.NotSavingReason();
    } else if (const auto& loaded = m_listStore.LastLoad(); loaded && !loaded->ok() &&
                                                             loaded->status != LoadStatus::Missing) {
        text += std::string("Die Verbliste "_ansi) + kListName + " konnte nicht gelesen werden.\n" +
               DescribeLoadResult(*loaded) +
               std::string("\nDer Trainer beginnt mit einer leeren Liste und überschreibt die Datei nicht: "
                           "Änderungen an der Liste werden in dieser Sitzung nicht gespeichert."_ansi);
    } else if (loaded && loaded->refusedLines > 0) {
        text += std::string("In der Verbliste "_ansi) + kListName + ": " + DescribeRefusedLines(*loaded) +
               std::string("\nDiese Zeilen bleiben beim Speichern unverändert am Ende der Datei erhalten; "
                           "die Verbliste wird dann als UTF-8 gespeichert."_ansi);
    }
    // The check of the verbs themselves comes with it, in the same message.
    if (const std::string checked = m_trainer.LoadCheckText(); !checked.empty()) {
        if (!text.empty())
            text += "\n\n";
        text += std::string("In der Verbliste "_ansi) + kListName + ": " + checked;
    }
    if (!SettingsNote().empty())
        text += (text.empty() ? "" : "\n") + SettingsNote();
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
    EndSession();
    return CWinApp::ExitInstance();
}

void CMorvadoApp::EndSession()
{
    if (m_sessionEnded)
        return;
    m_sessionEnded = true;
    // The practice window may be gone already, or have no display to draw on.
    m_progress.SetChangeListener({});
    m_progress.EndRun(m_trainer.CorrectCount(), m_trainer.TaskCount(), m_trainer.CheckedCount());
    m_beacon.reset();
    m_listStore.Unlock();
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
        m_practiceWnd->SetDueCounter([this] { return m_trainer.DueToday(); });
    }
    m_practiceWnd->Open();
}

bool CMorvadoApp::SaveAllModified()
{
    const KeepOutcome outcome = m_trainer.ListChanged() ? m_trainer.SaveList(m_keeper) : KeepOutcome{};
    if (outcome.kind == KeepOutcome::Failed) {
        if (LearnerAway()) {
            WriteVerbListFile(RescuePath(), m_trainer.Verbs());
        } else {
            const std::string question = outcome.message + std::string("\n\nTrotzdem beenden? Die Änderungen an der "
                                                                       "Liste gehen dann verloren."_ansi);
            if (AfxMessageBox(m_pMainWnd, question, {}, MB_YESNO | MB_DEFBUTTON2) != IDYES)
                return false;
        }
    }
    EndSession();
    return true;
}

bool CMorvadoApp::OnCmdMsg(int command)
{
    // A key for one of the form's buttons ("Zufall", "<", ">") acts as its click.
    if (m_pMainWnd && m_pMainWnd->GetActiveView() && m_pMainWnd->GetActiveView()->OnCommand(BN_CLICKED, command))
        return true;
    for (const CommandEntry& entry : kCommands)
        if (entry.command == command) {
            (this->*entry.handler)();
            return true;
        }
    return CWinApp::OnCmdMsg(command);
}
