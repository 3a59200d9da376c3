/*
 * Turns an error number from reading or writing a file into one German sentence. The caller passes
 * the number and the act that failed; a constant table is searched row by row, and the act picks
 * the column. A number without a row still gets a sentence that names it.
 */
#include "core/files/FileErrors.h"

#include "core/text/Windows1252.h"

#include <cerrno>
#include <string_view>

namespace {

// One row an errno: what reading met, what writing met. A row with one text
// says the same for both.
struct ErrorText {
    // Holds an errno or kForeignLink; errno values are positive, so the negative constant cannot
    // meet one of them.
    int error;
    std::string_view read;
    // Needed even where both texts agree: a row without it still compiles and would give the
    // learner an empty message.
    std::string_view write;
};

// The order is free while each number has one row; with two, the first would win. The columns
// differ where the cause does: ENOENT in reading means the file is missing, but a write makes the
// file itself, so there the folder is gone.
constexpr ErrorText kErrorTexts[] = {
    {EACCES, "Keine Leseberechtigung für diese Datei."_ansi, "Keine Schreibberechtigung für diesen Ordner."_ansi},
    {EPERM, "Keine Leseberechtigung für diese Datei."_ansi, "Keine Schreibberechtigung für diesen Ordner."_ansi},
    {EROFS, "Der Datenträger ist schreibgeschützt."_ansi, "Der Datenträger ist schreibgeschützt."_ansi},
    {ENOSPC, "Auf dem Datenträger ist kein Platz mehr."_ansi, "Auf dem Datenträger ist kein Platz mehr."_ansi},
    {EDQUOT, "Ihr Speicherplatz auf dem Datenträger ist aufgebraucht."_ansi,
     "Ihr Speicherplatz auf dem Datenträger ist aufgebraucht."_ansi},
    {ENOENT, "Die Datei gibt es nicht."_ansi, "Der Ordner existiert nicht mehr."_ansi},
    {ENOTDIR, "Ein Teil des Pfads ist kein Ordner."_ansi, "Ein Teil des Pfads ist kein Ordner."_ansi},
    {EISDIR, "An Stelle der Datei steht ein Ordner."_ansi, "An Stelle der Datei steht ein Ordner."_ansi},
    // ReadSmallFile and the writers give EINVAL for a pipe or a device.
    {EINVAL, "Das ist keine gewöhnliche Datei."_ansi, "An Stelle der Datei steht keine gewöhnliche Datei."_ansi},
    {EIO, "Fehler beim Lesen vom Datenträger."_ansi, "Fehler beim Schreiben auf den Datenträger."_ansi},
    {ELOOP, "Die Verknüpfungen führen im Kreis."_ansi, "Die Verknüpfungen führen im Kreis."_ansi},
    {ENAMETOOLONG, "Der Pfad ist zu lang."_ansi, "Der Pfad ist zu lang."_ansi},
    {EFBIG, "Die Datei ist zu groß."_ansi, "Die Datei wäre zu groß."_ansi},
    {EMFILE, "Das Programm hat zu viele Dateien geöffnet."_ansi, "Das Programm hat zu viele Dateien geöffnet."_ansi},
    {ENFILE, "Das System hat zu viele Dateien geöffnet."_ansi, "Das System hat zu viele Dateien geöffnet."_ansi},
    {ENOMEM, "Der Arbeitsspeicher reicht nicht."_ansi, "Der Arbeitsspeicher reicht nicht."_ansi},
    {ETXTBSY, "Die Datei wird gerade ausgeführt."_ansi, "Die Datei wird gerade ausgeführt."_ansi},
    {EBUSY, "Die Datei ist belegt."_ansi, "Die Datei ist belegt."_ansi},
    {EAGAIN, "Die Datei ist gerade nicht lesbar."_ansi, "Die Datei ist gerade nicht beschreibbar."_ansi},
    {EXDEV, "Die Datei liegt auf einem anderen Datenträger."_ansi, "Die Datei liegt auf einem anderen Datenträger."_ansi},
    {EEXIST, "Unter diesem Namen steht schon eine Datei."_ansi, "Unter diesem Namen steht schon eine Datei."_ansi},
    {ESTALE, "Die Netzwerkfreigabe ist nicht mehr erreichbar."_ansi, "Die Netzwerkfreigabe ist nicht mehr erreichbar."_ansi},
    {kForeignLink,
     "Die Verknüpfung gehört einem anderen Benutzer und wird in diesem gemeinsamen Ordner nicht befolgt."_ansi,
     "Die Verknüpfung gehört einem anderen Benutzer und wird in diesem gemeinsamen Ordner nicht befolgt."_ansi},
};

} // namespace

std::string DescribeFileError(int error, FileAct act)
{
    for (const ErrorText& row : kErrorTexts)
        if (row.error == error)
            return std::string(act == FileAct::kRead ? row.read : row.write);
    // Without _ansi because these pieces are plain ASCII, the same bytes in Windows-1252; an
    // umlaut here would need it. A 0 has no row and ends here as "(Systemfehler 0).", so call this
    // only after a failure.
    return std::string(act == FileAct::kRead ? "Die Datei konnte nicht gelesen werden (Systemfehler "
                                             : "Die Datei konnte nicht geschrieben werden (Systemfehler ") +
           std::to_string(error) + ").";
}
