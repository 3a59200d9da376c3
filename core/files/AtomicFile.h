// The one careful way the trainer reads and writes its files: the verb list,
// the progress file, Ctrl+S exports and the rescue file all go through here,
// so that a rule fixed once holds for every file.
//
// Links. A symbolic link is followed to its target, which is what is read and
// replaced; the link itself stays. A link that stands in a sticky folder open
// to everyone (such as /tmp) and belongs to someone other than the learner or
// root is never followed: another user may have planted it there to make the
// trainer overwrite or delete the victim's files. Such a path fails with
// kForeignLink.
//
// Reading looks at what stands under the name before opening it: only a
// regular file is opened (a pipe, a device or a folder is refused without
// waiting on it), and a file over a size limit is refused without being read.
//
// Replacing: the bytes go to a temporary file in the target's folder, named
// so that no person would name a file so (".Morvado.txt.speichern-k3Xa9Q" for
// "Morvado.txt"), are flushed to the disk, and the temporary file is renamed
// over the old one; then the folder is flushed so that the rename itself
// lasts. An interrupted or failed write leaves the old file whole. The new
// file keeps the old one's permissions and, where the learner belongs to it,
// its group (a list shared by a group stays readable for the group); a new
// file gets the usual permissions. A file without any write bit, or one the
// learner may not write, is write-protected and is not replaced.
//
// A write killed before its rename leaves its temporary file behind;
// RemoveLeftoverTemporaries sweeps them. It removes nothing else: a learner's
// backups such as "Morvado.txt.backup" or "Morvado.txt.241215" never match.
#pragma once

#include "core/files/FileErrors.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>

// The word in the temporary files' names: ".<name>.speichern-XXXXXX".
inline constexpr std::string_view kTemporaryWord = ".speichern-";

// Follows the symbolic links of `path` to the path it leads to (the path
// itself when it is no link, also when nothing stands there yet). 0, or an
// errno: ELOOP for links in a circle, kForeignLink for a planted link.
int ResolveLinks(const std::string& path, std::string& target);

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
// step that failed. `bytes` is empty unless the file was read whole. `info`,
// when given, receives what was read (see FileStamp).
int ReadSmallFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                  struct stat* info = nullptr);

// What identifies one version of a file, to see whether another program
// changed it since it was read: an editor that saves writes a new file (a
// new inode) or changes its size or time.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;

    static FileStamp Of(const struct stat& info);
    // The stamp of what `path` leads to now; `exists` false when nothing.
    static FileStamp Now(const std::string& path);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// What became of a write.
struct WriteOutcome {
    enum Refusal {
        None,
        WriteProtected,  // the file exists and may not be written
        NotAFile,        // a folder, a pipe, a device stands at the name
    };
    int error = 0;  // errno of the step that failed (kForeignLink included)
    Refusal refusal = None;
    FileStamp written;  // after success: the new file's stamp

    bool ok() const { return error == 0 && refusal == None; }
};

// Replaces the file at `path` (the target of its links) with what `write`
// writes to the file descriptor it is given; `write` returns false, with
// errno set, when a write fails.
WriteOutcome ReplaceFile(const std::string& path, const std::function<bool(int fd)>& write);

// ReplaceFile for bytes at hand: 0 on success, else an errno (EPERM for a
// write-protected file, EINVAL for something that is no regular file, or
// kForeignLink).
int WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes the temporary files that killed writes of this user left in the
// folder where `path` really lies (through its links): only names of the
// form ".<name>.speichern-XXXXXX", only regular files, only the user's own.
// Returns how many were removed. Only the trainer that owns the folder may
// call it, since another one might be writing such a file right now.
std::size_t RemoveLeftoverTemporaries(const std::string& path);
// The same in `folder` itself.
std::size_t RemoveLeftoverTemporariesIn(const std::string& folder);

// A size as the learner reads it, in the units the messages use: "8,1 MiB",
// "512 KiB", "300 Bytes". Rounded to the nearest tenth; a size just over a
// limit is never shown as the limit itself ("8 MiB" for 8.02 MiB would read
// as if it fit), it is shown with more digits.
std::string DescribeSize(std::uint64_t bytes, std::uint64_t limit = 0);
