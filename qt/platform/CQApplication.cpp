#include "qt/platform/CQApplication.h"

#include "qt/platform/AfxInput.h"
#include "qt/platform/CWinApp.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <fontconfig/fontconfig.h>

CProcessSetup::CProcessSetup() : m_fontWarmup([] { FcInit(); })
{
    // The window keeps one device pixel per pixel, whatever font setting the
    // desktop has: a larger setting enlarges the form through its font
    // instead (CFormWnd). Scaled windows would report unscaled positions to
    // the accessibility bus, and screen readers would point beside the
    // controls. An explicit QT_ENABLE_HIGHDPI_SCALING still decides.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

CQApplication::CQApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Font configuration is thread-safe, so Qt may have used it meanwhile.
    m_fontWarmup.join();
    // Mapping the translation costs well under a millisecond.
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
