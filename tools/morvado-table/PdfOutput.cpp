#include "PdfOutput.h"

#include "qt/table/FormTablePage.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdlib>

bool WriteTablesPdf(const std::string& path, const std::vector<VerbEntry>& verbs, bool lengths)
{
    // Fonts need a GUI application, a GUI application a platform: the one
    // that draws into memory, so that a terminal without display will do.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's notes about the session (no runtime folder, no fonts cache) are
    // not the learner's business; a failure is told by the result.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int argc = 1;
    char name[] = "morvado-table";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    std::vector<FormTable> tables;
    tables.reserve(verbs.size());
    for (const VerbEntry& verb : verbs)
        tables.push_back(BuildFormTable(verb));
    return WriteFormTablesPdf(QString::fromLocal8Bit(path.c_str()), tables, {}, lengths);
}
