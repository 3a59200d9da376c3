// Files that are only ever made, never replaced, such as the rescue file
// the trainer writes when the list cannot be saved at an ending nobody can
// answer: each goes under the first free name of a row,
//
//     Morvado-gerettet.txt, Morvado-gerettet-2.txt, Morvado-gerettet-3.txt, ...
//
// so that an older one stays. A name where anything stands (a file, a
// folder, a link, also one that leads nowhere) is not free; nothing is
// written through a link.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

// Writes `bytes` to a new file at `path`: the bytes go to a hidden temporary
// file beside it, which is then linked under the name, so that the name
// either holds all of them or does not exist. 0, EEXIST where anything
// stands under the name, or the errno of the step that failed.
int CreateNewFile(const std::string& path, std::string_view bytes);

// Writes `bytes` under the first free name "<stem>.txt", "<stem>-2.txt", ...
// in `folder`: the path written, or empty with `error` set.
std::string WriteUnderFreeName(const std::string& folder, std::string_view stem, std::string_view bytes, int& error);

// The newest regular file (links not followed) of the names
// WriteUnderFreeName gives in `folder`, and its time; empty when there is none.
std::string NewestUnderFreeName(const std::string& folder, std::string_view stem, timespec& time);
