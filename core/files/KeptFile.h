// One file a trainer keeps through a run, by one rule for every such file:
//
//   stamp    the bytes last read or written are remembered whole (the files
//            are small): the version this trainer knows;
//   compare  before each save the file's bytes as they stand now are read
//            and compared with those, byte for byte; a size, a time or an
//            inode can all be put back by a program that changed the file
//            (`cp -p`, `rsync -t`, `touch -r`), the bytes cannot;
//   merge    when they differ, the caller makes the new contents from what
//            stands there now (another program's change), else from what it
//            knows;
//   replace  atomically, through the careful layer (AtomicFile.h);
//   tell     a failure once per cause, until a save succeeds again.
//
// The verb list (VerbListStore) keeps its file through it; the progress file
// is to move onto it the same way:
//
//     KeptFile file("Morvado-Lernstand.txt", kProgressMaxBytes);
//     KeptRead read = file.Read();          // read.bytes; read.error 0 or an errno
//     KeptSave saved = file.Save([&](const std::string* now, std::string& out) {
//         Progress current = now ? ParseProgress(*now) : known;   // merge
//         current.Add(unsaved);
//         out = FormatProgress(current);
//         return 0;                          // or an errno: nothing written
//     });
//     if (!saved.ok() && file.TellOnce(saved.error)) ... DescribeFileError(saved.error, FileAct::kWrite)
//
// A file that vanished since it was read is written anew from what the
// caller knows (a list moved away by mistake is likelier than one emptied on
// purpose). A file that now cannot be read is not written over.
#pragma once

#include "core/files/AtomicFile.h"

#include <cstddef>
#include <functional>
#include <string>

struct KeptRead {
    OpenedFile::Status status = OpenedFile::Ok;
    int error = 0;        // Unreadable: the errno; Missing: ENOENT
    struct stat info {};  // Ok, NotAFile, TooBig: what stands under the name
    std::string bytes;    // Ok: the whole file
    bool ok() const { return status == OpenedFile::Ok; }
};

struct KeptSave {
    // Where a save stopped: reading the file as it stands now, making the
    // new contents, or writing them.
    enum Step { kDone, kRead, kMake, kWrite };
    Step failedAt = kDone;
    int error = 0;           // 0, or why nothing was written (an errno, kForeignLink)
    WriteOutcome::Refusal refusal = WriteOutcome::None;
    bool merged = false;     // another program had changed the file
    bool unchanged = false;  // the new contents were the file's own: nothing written
    bool ok() const { return error == 0 && refusal == WriteOutcome::None; }
};

class KeptFile {
public:
    KeptFile(std::string path, std::size_t maxBytes) : m_path(std::move(path)), m_maxBytes(maxBytes) {}

    const std::string& Path() const { return m_path; }
    std::size_t MaxBytes() const { return m_maxBytes; }

    // Reads the whole file (bounded, regular files only). Its bytes become
    // the known version; a missing file is known as no file.
    KeptRead Read();
    // The bytes last read or written; empty for no file.
    const std::string& Known() const { return m_known; }
    bool KnownToExist() const { return m_exists; }

    // `make` gets the file's bytes when they are no longer the known ones
    // (nullptr when they are, or when the file is gone) and sets `out` to
    // the new contents; it returns 0, or an errno to write nothing. The new
    // contents are written unless they are the file's bytes already, and
    // become the known version. Contents over the size limit are not written
    // (EFBIG), since they could not be read back.
    using Make = std::function<int(const std::string* now, std::string& out)>;
    KeptSave Save(const Make& make);

    // True the first time a save fails with `cause` since the last success
    // (or since the start): the failure is to be told to the learner then.
    bool TellOnce(int cause);

private:
    std::string m_path;
    std::size_t m_maxBytes;
    std::string m_known;
    bool m_exists = false;
    int m_toldCause = 0;
};
