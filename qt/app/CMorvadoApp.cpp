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
#include "qt/platform/CFormWnd.h"
#include "qt/platform/CFrameWnd.h"
#include "qt/practice/CPracticeWnd.h"
#include "qt/practice/PracticeSettings.h"
#include "core/trainer/CMorvadoView.h"
#include "core/text/Windows1252.h"
#include "core/files/FileParts.h"
#include "core/files/FreeName.h"

#include <QSettings>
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
    {IDC_TABLE, &CMorvadoApp::OnFormTable},
};

const std::string kListName = std::string("„Morvado.txt“"_ansi);

} // namespace

CMorvadoApp::CMorvadoApp() = default;

CMorvadoApp::~CMorvadoApp()
{
    delete m_practiceWnd;
    delete m_namingWnd;
    delete m_tableWnd;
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
    // Both the learner and another program changed one line: the learner
    // decides; nobody there to ask keeps the other program's line.
    m_listStore.SetConflictQuestion([this](const std::string& deleted, const std::string& changed) {
        if (LearnerAway() || !m_pMainWnd)
            return false;
        const std::string question =
            std::string("Sie haben „"_ansi) + deleted +
            std::string("“ aus der Liste gelöscht; ein anderes Programm hat diese Zeile inzwischen in „"_ansi) +
            changed + std::string("“ geändert.\nAuch die geänderte Zeile löschen?"_ansi);
        return AfxMessageBox(m_pMainWnd, question, {}, MB_YESNO | MB_DEFBUTTON2) == IDYES;
    });

    // The shell command shows the main window; it is painted once the
    // message loop runs.
    if (!ProcessShellCommand(cmdInfo))
        return false;
    ApplyLengths();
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
        switch (CTrainerBeacon::Ask(m_listStore.LockedFolder())) {
        case CTrainerBeacon::Answer::kAnswered:
            return false;
        case CTrainerBeacon::Answer::kSilent:
            // It holds the list but does not answer (stopped): this window
            // starts at once as a second one and says so.
            m_firstTrainerSilent = true;
            return true;
        case CTrainerBeacon::Answer::kNobody:
            // The other trainer is ending; it lets go of the list within a
            // few seconds.
            if (m_listStore.WaitForLock(5000) == VerbListStore::Owner)
                return ClaimVerbList();
            return true;
        }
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
    view->onVerbShown = [this](const VerbEntry& verb) {
        if (m_tableWnd && m_tableWnd->isVisible())
            m_tableWnd->ShowVerb(verb);
    };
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

std::string CMorvadoApp::RescueFolder() const
{
    return FolderOf(m_listStore.Path());
}

namespace {

constexpr std::string_view kRescueStem = "Morvado-gerettet";
// The settings key that remembers, for the next start, a list that could be
// neither saved nor rescued at an ending nobody could answer.
const QString kLostListKey = QStringLiteral("Verbliste/nichtGerettet");

// The newest rescue file the list has not caught up with since: written
// after the list's last save, or with no list at all. Empty when none.
std::string NewsworthyRescue(const std::string& folder, const std::string& list)
{
    timespec rescued {};
    std::string rescue = NewestUnderFreeName(folder, kRescueStem, rescued);
    struct stat listed {};
    if (rescue.empty() || ::stat(list.c_str(), &listed) != 0)
        return rescue;
    return std::tie(rescued.tv_sec, rescued.tv_nsec) > std::tie(listed.st_mtim.tv_sec, listed.st_mtim.tv_nsec)
               ? rescue
               : std::string();
}

std::string AbsoluteFolder(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    return error ? folder : absolute.lexically_normal().string();
}

} // namespace

std::string CMorvadoApp::AddRescuedVerbs(const std::string& path)
{
    VerbList rescued;
    const LoadResult loaded = LoadVerbListFile(path, rescued);
    const std::string name = ansi::FromUtf8(NameOf(path));
    if (!loaded.ok())
        return std::string("„"_ansi) + name + std::string("“ konnte nicht gelesen werden: "_ansi) +
               DescribeLoadResult(loaded);
    const ImportCounts counts = m_trainer.AddVerbs(rescued);
    std::string text = std::string("Aus „"_ansi) + name + std::string("“ "_ansi) +
                       (counts.added == 1 ? std::string("wurde 1 Verb hinzugefügt."_ansi)
                                          : "wurden " + std::to_string(counts.added) +
                                                std::string(" Verben hinzugefügt."_ansi));
    if (counts.added > 0)
        if (const KeepOutcome outcome = m_trainer.SaveList(m_keeper); outcome.kind != KeepOutcome::Saved)
            text += " " + outcome.message;
    return text;
}

void CMorvadoApp::TellListProblems()
{
    std::string text;
    if (!GetRegistryKey().empty()) {
        QSettings settings;
        if (settings.value(kLostListKey).toString().toStdString() == AbsoluteFolder(RescueFolder())) {
            text = std::string("Beim letzten Beenden (ohne Rückfrage möglich) konnten die Änderungen an der "
                               "Verbliste weder gespeichert noch in eine Rettungsdatei geschrieben werden; sie "
                               "sind verloren.\n"_ansi);
            settings.remove(kLostListKey);
        }
    }
    // Offered only where this trainer may save the list it adds them to.
    const std::string rescue =
        m_listStore.CanSave() ? NewsworthyRescue(RescueFolder(), m_listStore.Path()) : std::string();
    if (m_listStore.GetOwnership() == VerbListStore::InUse) {
        text += std::string("Die Verbliste "_ansi) + kListName +
               std::string(" in diesem Ordner ist schon in einem anderen Morvado-Fenster geöffnet"_ansi) +
               (m_firstTrainerSilent ? std::string(", das nicht antwortet (es ist vielleicht angehalten)") : "") +
               std::string(".\nDieses Fenster speichert weder Änderungen an der Verbliste noch den Lernstand. "
                           "Beim Schließen sagt es, was verloren ginge, und kann Ihre Antworten dem anderen "
                           "Fenster übergeben."_ansi);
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
               std::string("\nDiese Zeilen bleiben in der Datei unverändert an ihrer Stelle."_ansi);
    }
    // The check of the verbs themselves comes with it, in the same message.
    if (const std::string checked = m_trainer.LoadCheckText(); !checked.empty()) {
        if (!text.empty())
            text += "\n\n";
        text += std::string("In der Verbliste "_ansi) + kListName + ": " + checked;
    }
    if (const std::string progress = m_listStore.OwnsFolder() ? m_progress.StartNote() : std::string();
        !progress.empty())
        text += (text.empty() ? "" : "\n\n") + progress;
    if (!SettingsNote().empty())
        text += (text.empty() ? "" : "\n") + SettingsNote();
    if (text.empty() && rescue.empty())
        return;
    // The message takes the first click, which the start picture would
    // otherwise swallow.
    if (CStartSplashWnd::s_current)
        CStartSplashWnd::s_current->CloseSplash();
    if (rescue.empty()) {
        AfxMessageBox(m_pMainWnd, text);
        return;
    }
    const std::string name = ansi::FromUtf8(NameOf(rescue));
    text += (text.empty() ? "" : "\n\n") +
            std::string("Beim letzten Beenden konnte die Verbliste nicht gespeichert werden. Sie steht mit allen "
                        "Änderungen in „"_ansi) +
            name + std::string("“.\nSollen die Verben daraus, die noch nicht in der Liste stehen, jetzt "
                               "hinzugefügt werden?"_ansi);
    if (AfxMessageBox(m_pMainWnd, text, {}, MB_YESNO) == IDYES) {
        const std::string added = AddRescuedVerbs(rescue);
        if (CMorvadoView* view = static_cast<CMorvadoView*>(m_pMainWnd->GetActiveView())) {
            view->ShowVerb(m_trainer.CurrentVerb());
            view->SetMessageText(added);
        }
    }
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
    // Nothing answered is dropped: a progress file still unreadable gets a
    // rescue beside it; a second window hands its answers to the first.
    if (m_listStore.OwnsFolder() && m_progress.Unreadable())
        m_progressRescue = m_progress.RescueUnsaved(&m_progressRescueError);
    else if (!m_listStore.OwnsFolder() && LearnerAway())
        m_progress.HandOver();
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
            ApplyLengths();
        });
        ListenToProgress();
        m_practiceWnd->SetDueCounter([this] { return m_trainer.DueToday(); });
    }
    m_practiceWnd->Open();
}

bool CMorvadoApp::AskSecondWindowEnd()
{
    const std::uint64_t answers = m_progress.UnsavedAnswers();
    const bool verbs = m_trainer.ListChanged();
    if (m_listStore.OwnsFolder() || LearnerAway() || (answers == 0 && !verbs))
        return true;
    std::string lost;
    if (answers > 0)
        lost = std::to_string(answers) + (answers == 1 ? " Antwort" : " Antworten");
    if (verbs)
        lost += std::string(lost.empty() ? "" : " und ") + std::string("Ihre Änderungen an der Verbliste"_ansi);
    std::string question =
        std::string("Dieses Fenster konnte nicht speichern, weil ein anderes Morvado-Fenster die Verbliste in "
                    "diesem Ordner geöffnet hat. Beim Schließen gingen verloren: "_ansi) + lost + ".\n\n";
    if (answers > 0)
        question += std::string("Ja: die Antworten dem anderen Fenster übergeben (es übernimmt sie in seinen "
                                "Lernstand, sobald es wieder läuft) und beenden"_ansi) +
                    (verbs ? std::string("; die Änderungen an der Verbliste gehen verloren"_ansi) : "") + ".\n";
    else
        question += std::string("Ja: trotzdem beenden; die Änderungen gehen verloren."_ansi) + "\n";
    question += std::string("Nein: nicht beenden"_ansi) +
                (verbs ? std::string("; mit Strg+S speichern Sie die Verbliste unter einem anderen Namen."_ansi) : ".");
    if (AfxMessageBox(m_pMainWnd, question, {}, MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return false;
    m_lossAccepted = true;
    if (answers > 0 && !m_progress.HandOver())
        AfxMessageBox(m_pMainWnd, std::string("Die Antworten ließen sich nicht übergeben: in den Ordner kann nicht "
                                              "geschrieben werden. Sie gehen verloren."_ansi));
    return true;
}

void CMorvadoApp::ListenToProgress()
{
    m_progress.SetChangeListener([this] {
        if (m_practiceWnd)
            m_practiceWnd->Refresh();
        if (m_tableWnd && m_tableWnd->isVisible())
            m_tableWnd->Refresh();
    });
}

void CMorvadoApp::ApplyLengths()
{
    const PracticeChoice& choice = m_trainer.Choice();
    const bool show = choice.Has(PracticeChoice::Option::kShowLengths);
    if (CFormWnd* form = m_pMainWnd ? m_pMainWnd->findChild<CFormWnd*>() : nullptr) {
        form->SetKeepsLengths(IDC_ANSWER, show || choice.Has(PracticeChoice::Option::kCheckLengths));
        // The solution is shown with its lengths, and read back with them.
        form->SetKeepsLengths(IDC_SOLUTION, show);
    }
    if (m_tableWnd)
        m_tableWnd->ShowLengths(show);
}

void CMorvadoApp::OnFormTable()
{
    CMorvadoView* view = m_pMainWnd ? static_cast<CMorvadoView*>(m_pMainWnd->GetActiveView()) : nullptr;
    if (!m_tableWnd) {
        m_tableWnd = new CFormTableWnd(m_pMainWnd, m_progress);
        m_tableWnd->ShowLengths(m_trainer.Choice().Has(PracticeChoice::Option::kShowLengths));
        ListenToProgress();
    }
    if (view) {
        // What the fields show now, typed or not.
        view->UpdateData(true);
        m_tableWnd->ShowVerb(view->ShownVerb());
    }
    m_tableWnd->Open();
}

bool CMorvadoApp::SaveAllModified()
{
    if (!AskSecondWindowEnd())
        return false;
    const KeepOutcome outcome = m_trainer.ListChanged() ? m_trainer.SaveList(m_keeper) : KeepOutcome{};
    // A second window's learner has just accepted that the list's changes go.
    if (outcome.kind == KeepOutcome::Failed && !m_lossAccepted) {
        if (LearnerAway()) {
            int error = 0;
            if (WriteUnderFreeName(RescueFolder(), kRescueStem, FormatVerbList(m_trainer.Verbs()), error).empty() &&
                !GetRegistryKey().empty())
                QSettings().setValue(kLostListKey, QString::fromStdString(AbsoluteFolder(RescueFolder())));
        } else {
            const std::string question = outcome.message + std::string("\n\nTrotzdem beenden? Die Änderungen an der "
                                                                       "Liste gehen dann verloren."_ansi);
            if (AfxMessageBox(m_pMainWnd, question, {}, MB_YESNO | MB_DEFBUTTON2) != IDYES)
                return false;
        }
    }
    EndSession();
    if (!LearnerAway() && m_progress.Unreadable() && m_listStore.OwnsFolder()) {
        const std::string unread = std::string("Der Lernstand „Morvado-Lernstand.txt“ ließ sich auch beim Beenden "
                                               "nicht lesen und wurde nicht überschrieben."_ansi);
        if (!m_progressRescue.empty())
            AfxMessageBox(m_pMainWnd, unread + std::string(" Die Antworten dieser Sitzung stehen in „"_ansi) +
                                          ansi::FromUtf8(m_progressRescue) + std::string("“."_ansi));
        else if (m_progressRescueError != 0)
            AfxMessageBox(m_pMainWnd, unread + std::string(" Die Antworten dieser Sitzung ließen sich auch nicht "
                                                           "daneben sichern: "_ansi) +
                                          DescribeSaveError(m_progressRescueError));
        else
            AfxMessageBox(m_pMainWnd, unread);
    }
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
