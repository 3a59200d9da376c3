// Why a file could not be read or written, in German for the learner: one
// table for every file the trainer keeps, so a pipe in place of the progress
// file reads the same as one in place of the verb list, and no text of the
// system's (which speaks the locale's language, or English) reaches the
// learner. An errno the table lacks is named by its number:
//
//     DescribeFileError(ENOSPC, FileAct::kWrite)
//         -> "Auf dem Datenträger ist kein Platz mehr."
//     DescribeFileError(EXDEV, FileAct::kRead)
//         -> "Die Datei konnte nicht gelesen werden (Systemfehler 18)."
//
// Texts are Windows-1252, one sentence each, ending with a full stop.
#pragma once

#include <string>

// Not an errno: a link in a shared sticky folder that belongs to another
// user, which is not followed.
inline constexpr int kForeignLink = -1000;

enum class FileAct { kRead, kWrite };

std::string DescribeFileError(int error, FileAct act);
