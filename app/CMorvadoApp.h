// The trainer's application object. Start-up wires the one document type to
// the main frame and the trainer form and opens the main window; every input
// message is offered first to the start picture, then to the right-button
// help, then to the frame's accelerators.
#pragma once

#include "trainer/Trainer.h"
#include "trainer/verbs/ListKeeper.h"
#include "trainer/verbs/VerbListFile.h"

#include "platform/CWinApp.h"

class CMorvadoApp : public CWinApp {
public:
    bool InitInstance() override;
    bool PreTranslateMessage(MSG* message) override;
    bool OnCmdMsg(int command) override;
    // Saves a changed list before the main window goes; when that fails the
    // learner chooses between staying (false) and quitting without it.
    bool SaveAllModified() override;

private:
    Trainer m_trainer;
    FileListKeeper m_keeper{kVerbListFileName};
};
