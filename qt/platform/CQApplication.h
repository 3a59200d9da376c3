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
#pragma once

#include <QApplication>

class CQApplication : public QApplication {
    Q_OBJECT
public:
    CQApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
