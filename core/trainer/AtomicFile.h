// Replacing a small file atomically: the bytes go to a temporary file in the
// same folder (the file's name, a dot and six random characters), are flushed
// to the disk, and the temporary file is renamed over the old one; then the
// folder is flushed so that the rename itself lasts. An interrupted or failed
// write leaves the old file whole. The new file keeps the old one's
// permissions, or gets the usual ones for a new file.
//
// Meant for files that fit in memory at once; the verb list, which can be
// long, writes itself in pieces the same way (core/trainer/verbs/VerbListFile.cpp).
#pragma once

#include <string>
#include <string_view>

// 0 on success, else the errno of the step that failed.
int WriteFileAtomically(const std::string& path, std::string_view bytes);
