#include "qt/platform/CQApplication.h"

#include "qt/platform/AfxInput.h"
#include "qt/platform/CWinApp.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

CQApplication::CQApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
}

bool CQApplication::notify(QObject* receiver, QEvent* event)
{
    // Qt hands an event first to the QWindow, which forwards it to a widget
    // through this function again; the widget delivery is the one offered.
    if (receiver->isWidgetType()) {
        MSG message;
        if (MakeInputMessage(static_cast<QWidget*>(receiver), event, message)) {
            CWinApp* app = AfxGetApp();
            if (app && app->PreTranslateMessage(&message)) {
                event->accept();
                return true;
            }
        }
    }
    return QApplication::notify(receiver, event);
}
