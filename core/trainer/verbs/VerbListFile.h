// The verb list file: one verb a line, "infinitive,perfect,participle,number"
// followed by CR LF, Windows-1252 bytes, no header, no quoting. Its three
// concerns live apart: VerbListRead.cpp reads a file with care and decodes
// it, VerbListParse.cpp turns lines into verbs and verbs into lines,
// VerbListWrite.cpp replaces the file through the careful file layer
// (core/files/AtomicFile.h).
//
// Reading is tolerant of damaged lines; each line is taken whole:
//   - a line ends at LF, at CR, or at CR LF (editors write all three);
//   - a field is what stands between two commas, blanks included; fields after
//     the fourth are ignored; a missing text is "";
//   - the number follows "%d": leading white space skipped, optional sign,
//     digits up to the first non-digit ("2abc" is 2); no digits, or no fourth
//     field, gives -1; values beyond 32 bits saturate;
//   - a line that is empty once its line end is removed gives no entry.
// Nothing is carried from one line to the next. What the writer writes for an
// entry without comma or line break in its texts reads back as that entry.
//
// The file itself is read carefully, since it is whatever stands under that
// name: only a regular file is opened for reading (a pipe, a device or a
// folder is refused without waiting on it), a file over a size limit is
// refused without being read, and a read error part way adds nothing at all,
// so that a shortened list is never taken for the whole one.
//
// Encodings: a file in UTF-8 (with a byte-order mark, or valid UTF-8 that is
// not plain ASCII) or in UTF-16 (either byte order, with its byte-order mark)
// is decoded: vowels with length or short marks become plain vowels (amāre
// is amare), everything else becomes its Windows-1252 byte. A line holding a
// character that Windows-1252 has not is left out and reported, never
// mangled. A file with NUL bytes (UTF-16 without its mark, UTF-32, a binary
// file) is in an encoding the reader does not know and is not read. Any
// other file is taken as Windows-1252.
//
// Writing replaces the file atomically (see AtomicFile.h: links kept,
// permissions and group kept, a write-protected file not replaced). Lines
// the reader left out are written back as they were (see WriteVerbListFile).
//
// The list is written in pieces and read in pieces, so neither needs a copy
// of the whole file in memory.
#pragma once

#include "core/files/AtomicFile.h"
#include "core/trainer/verbs/VerbList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The file's name, resolved against the current directory when it is opened.
inline constexpr const char* kVerbListFileName = "Morvado.txt";

// The largest list file that is read: far more than a learner types in a
// lifetime (about 200,000 verbs), little enough to read in a blink.
inline constexpr std::size_t kVerbListMaxBytes = std::size_t(8) << 20;

// Appends the records of the file contents `bytes` (Windows-1252) to `list`.
void ParseVerbList(std::string_view bytes, VerbList& list);

// One line of UTF-8 text as the reader takes it (vowel marks dropped, the
// rest as its Windows-1252 byte) into `out`; false when it holds bytes that
// are no UTF-8 or a character Windows-1252 cannot hold.
bool DecodeLatinLine(std::string_view utf8Text, std::string& out);

// A line whose first character is '#' is a comment: no verb, kept as it is.
inline bool IsCommentLine(std::string_view line)
{
    return !line.empty() && line.front() == '#';
}

// The file contents for `list`, exactly as the writer stores them.
std::string FormatVerbList(const VerbList& list);
// One entry's line, appended to `out`, and its length.
void AppendVerbLine(std::string& out, const VerbEntry& entry);
std::size_t VerbLineSize(const VerbEntry& entry);
// The size of the file the writer writes for `list`: a list over
// kVerbListMaxBytes is never written, since it could not be read back.
std::uint64_t VerbListFileSize(const VerbList& list);

enum class LoadStatus {
    Ok,          // read whole
    Missing,     // no file of that name (a link to nowhere included)
    Unreadable,  // could not be opened or read whole; `error` says why
    NotAFile,    // a folder, a pipe, a device...; `fileType` says which
    TooBig,      // larger than the limit; `fileSize` says how large
    UnknownEncoding,  // NUL bytes, or a byte-order mark of UTF-32
};

struct LoadResult {
    LoadStatus status = LoadStatus::Ok;
    int error = 0;                   // Unreadable: errno of the step that failed
    unsigned fileType = 0;           // NotAFile: the S_IFMT bits
    std::uint64_t fileSize = 0;      // TooBig: the size found
    bool utf8 = false;               // the file was decoded from UTF-8 (or UTF-16)
    bool utf16 = false;              // the file was decoded from UTF-16
    FileStamp stamp;                 // Ok: the version of the file that was read
    std::uint32_t added = 0;         // entries appended
    // Lines left out since they hold characters Windows-1252 cannot hold:
    // how many, and the numbers (counted from 1) of the first few.
    std::size_t refusedLines = 0;
    std::vector<std::size_t> refusedLineNumbers;
    static constexpr std::size_t kReportedLines = 10;
    // All those lines as they stood (UTF-8, without their line ends), so
    // that a save can write them back unchanged.
    std::vector<std::string> refusedText;

    bool ok() const { return status == LoadStatus::Ok; }
};

// Appends the records of the file at `path` to `list`. Unless the result is
// Ok, nothing is appended. `maxBytes` is the size limit.
LoadResult LoadVerbListFile(const std::string& path, VerbList& list, std::size_t maxBytes = kVerbListMaxBytes);

// LoadVerbListFile, true when the result is Ok.
bool ReadVerbListFile(const std::string& path, VerbList& list, std::size_t maxBytes = kVerbListMaxBytes);

// Why a list could not be read, in German for the learner (Windows-1252):
// one sentence, empty for Ok and Missing.
std::string DescribeLoadResult(const LoadResult& result);

// The lines left out, in German: how many and which; empty when none.
std::string DescribeRefusedLines(const LoadResult& result);

struct SaveResult {
    enum Refusal {
        None,
        WriteProtected,  // the file exists and may not be written
        NotAFile,        // a folder, a pipe, a device stands at the name
        ListUnreadable,  // VerbListStore: the list could not be read at start
        ListInUse,       // VerbListStore: another trainer owns the list
        NoLock,          // VerbListStore: the folder's lock could not be taken
        TooBig,          // the file would be larger than the reader reads
        Changed,         // VerbListStore: another program changed the file,
                         // which cannot be read again to take the change in
    };
    bool ok = true;
    int error = 0;  // errno of the step that failed, where there was one
    Refusal refusal = None;
    FileStamp written;  // after success: the new file's version
    explicit operator bool() const { return ok; }
};

// Writes `list`; with `keptLines` (UTF-8 lines the reader left out), the
// whole file is written in UTF-8 with a byte-order mark, the list first and
// the kept lines after it as they were, so that nothing is lost and no
// encodings are mixed.
SaveResult WriteVerbListFile(const std::string& path, const VerbList& list,
                             const std::vector<std::string>& keptLines = {});

// Why a file could not be read, in German for the learner (Windows-1252).
std::string DescribeReadError(int error);

// Why a save failed, in German for the learner (Windows-1252).
std::string DescribeSaveError(int error);
std::string DescribeSaveError(const SaveResult& result);

// Where `path` leads once symbolic links are followed (the path itself when
// it is no link); the path the writer replaces.
std::string ResolveVerbListPath(const std::string& path);
