// The trainer's files as whole files: opening one for reading with care, and
// replacing one atomically.
//
// Reading looks at what stands under the name before opening it: only a
// regular file is opened (a pipe, a device or a folder is refused without
// waiting on it), and a file over a size limit is refused without being read.
//
// Replacing: the bytes go to a temporary file in the same folder (the file's
// name, a dot and six random characters), are flushed to the disk, and the
// temporary file is renamed over the old one; then the folder is flushed so
// that the rename itself lasts. An interrupted or failed write leaves the old
// file whole. The new file keeps the old one's permissions, or gets the usual
// ones for a new file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>

// A regular file open for reading, or why there is none.
struct OpenedFile {
    enum Status {
        Ok,          // `fd` is open; the caller closes it
        Missing,     // nothing stands under the name (a link to nowhere included)
        Unreadable,  // `error` says why
        NotAFile,    // a folder, a pipe, a device...
        TooBig,      // larger than the limit
    };
    Status status = Ok;
    int fd = -1;
    int error = 0;        // Missing, Unreadable: errno of the step that failed
    struct stat info {};  // Ok, NotAFile, TooBig: what stands under the name
};

// Opens the regular file at `path` for reading, refusing anything else and
// any file over `maxBytes`; the file is opened without waiting and looked at
// again, since the name may have been given to something else meanwhile.
OpenedFile OpenRegularFile(const std::string& path, std::size_t maxBytes);

// Reads the whole regular file at `path` into `bytes`: 0 on success, else an
// errno: ENOENT when nothing stands under the name, EISDIR for a folder,
// EINVAL for anything else that is no regular file, EFBIG for a file over
// `maxBytes` (also one that grows past it while read), or the errno of the
// step that failed. `bytes` is empty unless the file was read whole.
int ReadSmallFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Replaces the file at `path` with what `write` writes to the file
// descriptor it is given; `write` returns false, with errno set, when a write
// fails. 0 on success, else the errno of the step that failed.
int WriteFileAtomically(const std::string& path, const std::function<bool(int fd)>& write);

// The same for bytes at hand; meant for files that fit in memory at once.
int WriteFileAtomically(const std::string& path, std::string_view bytes);
