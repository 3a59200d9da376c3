// The verb list file: one verb a line, "infinitive,perfect,participle,number"
// followed by CR LF, Windows-1252 bytes, no header, no quoting.
//
// Reading is tolerant and never fails loudly; each line is taken whole:
//   - a line ends at LF; a CR right before it belongs to the line end, a CR
//     anywhere else is data;
//   - a field is what stands between two commas, blanks included; fields after
//     the fourth are ignored; a missing text is "";
//   - the number follows "%d": leading white space skipped, optional sign,
//     digits up to the first non-digit ("2abc" is 2); no digits, or no fourth
//     field, gives -1; values beyond 32 bits saturate;
//   - a line that is empty once its line end is removed gives no entry.
// Nothing is carried from one line to the next. What the writer writes for an
// entry without comma or line break in its texts reads back as that entry.
//
// Writing replaces the file atomically: the list goes to a temporary file in
// the same folder, is flushed to the disk, and the temporary file is renamed
// over the old one. An interrupted or failed save leaves the old file whole.
// A save killed before its rename also leaves its temporary file behind (the
// file's name, a dot and six random characters); nothing ever reads such a
// file, and each save makes a new one, so it is only clutter. It is not
// swept away, since it could as well be the live temporary file of another
// trainer saving into the same folder at that moment.
//
// The list is written in pieces and read in pieces, so neither needs a copy
// of the whole file in memory.
#pragma once

#include "trainer/verbs/VerbList.h"

#include <string>
#include <string_view>

// The file's name, resolved against the current directory when it is opened.
inline constexpr const char* kVerbListFileName = "Morvado.txt";

// Appends the records of the file contents `bytes` to `list`.
void ParseVerbList(std::string_view bytes, VerbList& list);

// The file contents for `list`, exactly as the writer stores them.
std::string FormatVerbList(const VerbList& list);

// Appends the records of the file at `path` to `list`. A file that cannot be
// opened adds nothing and returns false; a read error keeps the complete
// lines read before it.
bool ReadVerbListFile(const std::string& path, VerbList& list);

struct SaveResult {
    bool ok = true;
    int error = 0;  // errno of the step that failed
    explicit operator bool() const { return ok; }
};

SaveResult WriteVerbListFile(const std::string& path, const VerbList& list);

// Why a save failed, in German for the learner (Windows-1252).
std::string DescribeSaveError(int error);
