// The Qt application of the program, made in main before the application
// object and living longer than it. Every input event passes the application
// object's PreTranslateMessage before anything else sees it (Qt's own
// handling, the target widget, its parents), once, when it reaches its first
// widget; a consumed event is never delivered. Qt's own texts (file dialogs,
// message box buttons) are German when Qt's German translation is installed.
#pragma once

#include <QApplication>

#include <thread>

// What must happen before Qt connects to the display; a base class, so that
// it runs before QApplication's constructor.
class CProcessSetup {
protected:
    CProcessSetup();
    // Reading the desktop's font configuration is the largest single cost of
    // the first text on the screen; it runs on another core meanwhile.
    std::thread m_fontWarmup;
};

class CQApplication : private CProcessSetup, public QApplication {
public:
    CQApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
