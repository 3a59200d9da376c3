// The trainer's application object. Start-up claims the learner's verb list
// (one trainer per list: a second trainer on the same folder brings the
// first one's window to the front and ends), reads it, wires the one
// document type to the main frame and the trainer form, opens the main
// window and tells the learner when the list cannot be read or saved; every
// input message is offered first to the start picture, then to the
// right-button help, then to the frame's accelerators. It also keeps the
// learner's progress, hands the trainer what the learner chose to practise,
// and owns the practice window. The final save, the run's mark and the
// release of the list happen as the window closes, before the exit picture,
// so that a trainer started meanwhile finds the list free.
#pragma once

#include "qt/platform/CWinApp.h"
#include "qt/practice/CNamingWnd.h"
#include "qt/practice/CPracticeWnd.h"
#include "qt/table/CFormTableWnd.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/practice/ProgressKeeper.h"
#include "core/trainer/verbs/VerbListStore.h"

#include <QPointer>

#include <memory>
#include <string_view>

class CTrainerBeacon;

class CMorvadoApp : public CWinApp {
public:
    CMorvadoApp();
    ~CMorvadoApp() override;

    bool InitInstance() override;
    bool PreTranslateMessage(MSG* message) override;
    // Keeps the run's mark in the learner's progress.
    int ExitInstance() override;
    bool OnCmdMsg(int command) override;
    // Saves a changed list before the main window goes; when that fails the
    // learner chooses between staying (false) and quitting without it. Where
    // nobody can answer, the list goes to a new rescue file beside it
    // ("Morvado-gerettet.txt", else "Morvado-gerettet-2.txt", ...; an older
    // one stays), and the next start offers to add its verbs to the list;
    // where not even that can be written, the next start says so.
    bool SaveAllModified() override;
    // The folder the rescue files go to: the list's.
    std::string RescueFolder() const;

    // Ctrl+O and Ctrl+S on the verb list (qt/app/VerbListCommands.h).
    void OnOpenVerbList();
    void OnSaveVerbListAs();

    // "Übung…" and Ctrl+U: opens the practice window, or brings it to the front.
    void OnPractice();
    CPracticeWnd* GetPracticeWnd() const { return m_practiceWnd; }
    // "Formentabelle" and Ctrl+T: opens the table of the verb shown, or
    // brings it to the front; it then follows the form's verb.
    void OnFormTable();
    CFormTableWnd* GetFormTableWnd() const { return m_tableWnd; }
    // The window "Form bestimmen", made at the first task of that kind.
    CNamingWnd* GetNamingWnd() const { return m_namingWnd; }

private:
    // Takes the list's lock. False when another trainer has the list and
    // came to the front: this one ends.
    bool ClaimVerbList();
    // A second window that could not save: says at closing what would be
    // lost and offers to hand the answers over; false keeps it open.
    bool AskSecondWindowEnd();
    // Tells what the start found wrong with the list, once the window shows,
    // and offers to add the verbs of a rescue file the list has not caught
    // up with.
    void TellListProblems();
    // Adds the verbs of the rescue file at `path` as Ctrl+O does; what to
    // show in the status bar.
    std::string AddRescuedVerbs(const std::string& path);
    // The run's mark, the list released: once, at the first ending step.
    void EndSession();
    // A task "Form bestimmen" posed (its form), or done with (empty).
    void OnNamingTask(std::string_view form);
    // "Längen zeigen", "Längen prüfen": the answer field keeps long vowels
    // with either, the table shows them with the first.
    void ApplyLengths();
    // Tells the practice window and the table of forms that the progress changed.
    void ListenToProgress();

    VerbListStore m_listStore;
    StoreListKeeper m_keeper{m_listStore};
    Trainer m_trainer;
    std::unique_ptr<CTrainerBeacon> m_beacon;
    // The learner's progress beside the verb list, read when first needed.
    ProgressKeeper m_progress;
    // The first trainer of the folder holds the list but did not answer.
    bool m_firstTrainerSilent = false;
    // The learner of a second window agreed at closing that its unsaved
    // changes go (its answers handed over).
    bool m_lossAccepted = false;
    // Where the answers went when the progress file stayed unreadable, or
    // why they could not go anywhere.
    std::string m_progressRescue;
    int m_progressRescueError = 0;
    QPointer<CPracticeWnd> m_practiceWnd;
    QPointer<CNamingWnd> m_namingWnd;
    QPointer<CFormTableWnd> m_tableWnd;
    bool m_sessionEnded = false;

protected:
    CFrameWnd* CreateMainFrame() override;
    std::unique_ptr<CFormView> CreateView() override;
};
