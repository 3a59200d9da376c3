// The Qt application of the program. Every input event passes the application
// object's PreTranslateMessage before anything else sees it: before Qt's own
// handling, before the target widget and before any of its parents. A
// consumed event is never delivered.
//
// Each event is offered once, when it reaches its first widget; key presses
// and releases that Qt lets bubble up to parent widgets are not offered again.
//
// Qt's own texts (file dialogs, message box buttons) are German like the rest
// of the program: Qt's German translation is loaded at once, from the folder
// Qt's translations are installed in. Loading maps one file and costs well
// under a millisecond. Without the file (qt6-translations-l10n) they stay
// English.
//
// It lives in main, before the application object and longer than it:
//
//     CQApplication qtApp(argc, argv);
//     CMorvadoApp app;
//     return app.Run();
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
