// morvado-seed <file>: writes the starter verb list to <file> in the trainer's
// own format, unless something of that name already exists (a link to
// nowhere included: the learner's link is never replaced). Makes the folder
// first. Used by the launcher on a first run. A failure is told on stderr
// and, where there is a display, in a message box, since a learner who
// started the trainer from the desktop never sees stderr.
#include "qt/platform/AfxResources.h"
#include "core/resources/StarterVerbs.h"
#include "core/text/Windows1252.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <QApplication>
#include <QMessageBox>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int Fail(int argc, char** argv, const std::string& path, int error)
{
    const std::string reason = error == ENOTDIR || error == EEXIST
                                   ? std::string("Im Pfad steht eine Datei, wo ein Ordner sein müsste."_ansi)
                                   : DescribeSaveError(error);
    const std::string text = std::string("Die Startliste der Verben konnte nicht angelegt werden:\n"_ansi) +
                             ansi::FromUtf8(path) + "\n" + reason;
    std::fprintf(stderr, "morvado-seed: %s\n", ansi::ToUtf8(text).c_str());
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
        QApplication app(argc, argv);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvado"), AnsiToQString(text), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: morvado-seed <file>\n");
        return 2;
    }
    const std::filesystem::path path = argv[1];
    std::error_code error;
    // symlink_status: a link counts as there even when it leads nowhere.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return 0;
    if (error && error != std::errc::no_such_file_or_directory)
        return Fail(argc, argv, argv[1], error.value());
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error)
            return Fail(argc, argv, argv[1], error.value());
    }
    VerbList list;
    for (const VerbEntry& verb : StarterVerbs())
        list.Append(verb);
    const SaveResult saved = WriteVerbListFile(argv[1], list);
    if (!saved)
        return Fail(argc, argv, argv[1], saved.error);
    return 0;
}
