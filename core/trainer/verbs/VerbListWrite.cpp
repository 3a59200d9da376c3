/*
 * Saves a verb list to disk and puts a failed save into German words. WriteVerbListFile gives
 * ReplaceFile a callback that writes the contents to the descriptor it receives, then carries the
 * outcome over into a SaveResult. That result holds a refusal and an error number side by side,
 * and the message text is chosen from both.
 */
#include "core/trainer/verbs/VerbListFile.h"

#include "core/text/Windows1252.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileParts.h"

#include <cerrno>
#include <cstring>

namespace {

// The file contents go out in pieces of about this size, so that saving a
// long list needs no second copy of it in memory.
constexpr std::size_t kWritePiece = std::size_t(1) << 18;

// Kept lines decide the encoding of the whole file: with none, the verb lines go out just as
// AppendVerbLine forms them; with at least one, the file starts with the UTF-8 byte order mark and
// each verb line is converted. The first failed write ends the function with false.
bool WriteList(int fd, const VerbList& list, const std::vector<std::string>& keptLines)
{
    const bool utf8 = !keptLines.empty();
    std::string piece = utf8 ? "\xEF\xBB\xBF" : "";
    // A piece is tested only after a whole line was added, so it can overshoot the mark; the 256
    // spare bytes take a short overshoot without a new allocation.
    piece.reserve(kWritePiece + 256);
    std::string line;
    const auto flush = [&piece, fd](bool always) {
        if (!always && piece.size() < kWritePiece)
            return true;
        const bool written = WriteAll(fd, piece.data(), piece.size());
        piece.clear();
        return written;
    };
    for (const VerbEntry& entry : list) {
        if (utf8) {
            // The line is converted by itself because the piece already holds UTF-8, and
            // converting that again would garble it.
            line.clear();
            AppendVerbLine(line, entry);
            piece += ansi::ToUtf8(line);
        } else {
            AppendVerbLine(piece, entry);
        }
        if (!flush(false))
            return false;
    }
    for (const std::string& kept : keptLines) {
        // Kept lines are added unconverted, so they must be UTF-8 already and carry no line end of
        // their own.
        piece.append(kept).append("\r\n");
        if (!flush(false))
            return false;
    }
    // Writes the rest that stayed below the piece size; a short list goes out entirely here.
    return flush(true);
}

} // namespace

SaveResult WriteVerbListFile(const std::string& path, const VerbList& list, const std::vector<std::string>& keptLines)
{
    const WriteOutcome outcome =
        ReplaceFile(path, [&list, &keptLines](int fd) { return WriteList(fd, list, keptLines); });
    SaveResult result;
    result.ok = outcome.ok();
    result.error = outcome.error;
    result.written = outcome.written;
    switch (outcome.refusal) {
    case WriteOutcome::WriteProtected:
        result.refusal = SaveResult::WriteProtected;
        break;
    case WriteOutcome::NotAFile:
        result.refusal = SaveResult::NotAFile;
        break;
    case WriteOutcome::None:
        break;
    }
    return result;
}

// Counts the verb lines alone, without kept lines or the byte order mark; an empty list gives 0.
std::uint64_t VerbListFileSize(const VerbList& list)
{
    std::uint64_t size = 0;
    for (const VerbEntry& entry : list)
        size += VerbLineSize(entry);
    return size;
}

std::string DescribeSaveError(int error)
{
    return DescribeFileError(error, FileAct::kWrite);
}

std::string DescribeSaveError(const SaveResult& result)
{
    switch (result.refusal) {
    case SaveResult::WriteProtected:
        return result.error == EROFS ? DescribeSaveError(EROFS)
                                     : std::string("Die Datei ist schreibgeschützt."_ansi);
    case SaveResult::NotAFile:
        return result.error == EISDIR ? DescribeSaveError(EISDIR)
                                      : std::string("An Stelle der Datei steht keine gewöhnliche Datei."_ansi);
    case SaveResult::TooBig:
        return std::string("Die Verbliste wäre größer als ") + DescribeSize(kVerbListMaxBytes) +
               std::string(" und ließe sich nicht mehr lesen. Löschen Sie Verben, die Sie nicht mehr üben, "
                           "oder legen Sie eine zweite Liste in einem anderen Ordner an."_ansi);
    case SaveResult::Changed:
        // A nonzero error means the changed file could not be read; 0 means it was read but its
        // encoding is unknown.
        return std::string("Ein anderes Programm hat die Datei inzwischen geändert, und sie lässt sich nicht "
                           "wieder lesen, um beides zusammenzuführen: "_ansi) +
               (result.error ? DescribeReadError(result.error)
                             : std::string("sie ist jetzt in einer Kodierung gespeichert, die der Trainer nicht kennt."_ansi)) +
               std::string(" Die Änderung bleibt im Speicher; prüfen Sie die Datei im Editor."_ansi);
    case SaveResult::ListUnreadable:
    case SaveResult::ListInUse:
    case SaveResult::NoLock:
        // Refusals of the store, which it explains itself (NotSavingReason);
        // they never come here.
    case SaveResult::None:
        break;
    }
    return DescribeSaveError(result.error);
}

// When the links cannot be resolved, the path comes back as it was given, so the caller still has
// a name to work with.
std::string ResolveVerbListPath(const std::string& path)
{
    std::string target;
    return ResolveLinks(path, target) == 0 ? target : path;
}
