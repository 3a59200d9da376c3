#include "qt/app/CMorvadoApp.h"
#include "qt/platform/CQApplication.h"

#include <QFile>

#include <cstdio>
#include <string_view>

namespace {

// UTF-8, for the terminal; the trainer's own texts are Windows-1252 inside.
constexpr const char* kUsage =
    "Aufruf: morvado [/Embedding | -Automation] [--] [DATEI]\n"
    "Übt die Konjugation lateinischer Verben. Die Verbliste ist „Morvado.txt“ im\n"
    "aktuellen Ordner, der Lernstand „Morvado-Lernstand.txt“ daneben.\n"
    "\n"
    "  /Embedding, -Automation  ohne Titel- und Logobild starten (Groß- und\n"
    "                           Kleinschreibung beliebig)\n"
    "  --help                   diese Hilfe zeigen und beenden\n"
    "  --version                die Version zeigen und beenden\n"
    "  --                       jedes weitere Argument ist ein Dateiname, auch\n"
    "                           eines, das mit - oder / beginnt\n"
    "  DATEI                    eine gewöhnliche Datei, die sich öffnen lassen\n"
    "                           muss (gelesen wird nichts daraus); sonst endet\n"
    "                           der Trainer mit dem Status 1\n"
    "\n"
    "Qt-Optionen wie -platform oder -style gelten nur vor --.\n";

} // namespace

int main(int argc, char** argv)
{
    // --help and --version need no display, so they are answered before Qt
    // connects to one. "--" ends the options: what follows reaches neither
    // Qt (which would take "-style" as its own) nor the switches.
    int optionCount = argc;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            optionCount = i;
            break;
        }
        if (argument == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("morvado %s\n", MORVADO_VERSION);
            return 0;
        }
    }
    QStringList operands;
    for (int i = optionCount + 1; i < argc; ++i)
        operands << QFile::decodeName(argv[i]);

    // The application object lives here, inside Qt's, and goes before it:
    // no window outlives Qt, and nothing is left for the process's exit
    // handlers to destroy.
    CQApplication qtApp(optionCount, argv);
    CMorvadoApp app;
    if (!operands.isEmpty())
        app.SetOperands(std::move(operands));
    return app.Run();
}
