// The trainer's application object. Start-up wires the one document type to
// the main frame and the trainer form and opens the main window; every input
// message is offered first to the start picture, then to the right-button
// help, then to the frame's accelerators.
#pragma once

#include "trainer/Trainer.h"
#include "trainer/verbs/ListKeeper.h"
#include "trainer/verbs/VerbListFile.h"

#include "platform/CWinApp.h"
#include "practice/CPracticeWnd.h"
#include "trainer/practice/PracticeChoice.h"
#include "trainer/practice/ProgressKeeper.h"

#include <QPointer>

class CMorvadoApp : public CWinApp {
public:
    CMorvadoApp();
    ~CMorvadoApp() override;

    bool InitInstance() override;
    bool PreTranslateMessage(MSG* message) override;
    bool OnCmdMsg(int command) override;
    // Keeps the run's mark in the learner's progress.
    int ExitInstance() override;

    // "Übung…" and Ctrl+U: opens the practice window, or brings it to the front.
    void OnPractice();
    CPracticeWnd* GetPracticeWnd() const { return m_practiceWnd; }

    // What to practise, from the settings store; the next task draws with it.
    const PracticeChoice& GetPracticeChoice() const { return m_practiceChoice; }
    // The learner's progress beside the verb list, read when first needed.
    ProgressKeeper& GetProgress() { return m_progress; }

    // Saves a changed list before the main window goes; when that fails the
    // learner chooses between staying (false) and quitting without it.
    bool SaveAllModified() override;


private:
    Trainer m_trainer;
    FileListKeeper m_keeper{kVerbListFileName};
    PracticeChoice m_practiceChoice;
    ProgressKeeper m_progress;
    QPointer<CPracticeWnd> m_practiceWnd;
};
