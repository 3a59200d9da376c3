#include "core/trainer/verbs/VerbListFile.h"

#include "core/text/Windows1252.h"
#include "core/trainer/AtomicFile.h"
#include "core/trainer/FileParts.h"

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cerrno>
#include <charconv>
#include <climits>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// "%d" on a field: -1 when it holds no digits after the optional sign.
std::int32_t ParseNumber(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && IsCSpace(field[i]))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    if (i == field.size() || field[i] < '0' || field[i] > '9')
        return -1;
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;  // saturate, keep scanning digits
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<std::int32_t>(value);
}

void AppendLine(std::string& out, const VerbEntry& entry)
{
    char number[16];
    const auto result = std::to_chars(number, number + sizeof number, entry.conjugation);
    out.append(entry.infinitive).append(1, ',');
    out.append(entry.perfect).append(1, ',');
    out.append(entry.participle).append(1, ',');
    out.append(number, result.ptr).append("\r\n");
}

// The file contents go out in pieces of about this size, so that saving a
// long list needs no second copy of it in memory.
constexpr std::size_t kWritePiece = std::size_t(1) << 18;

bool WriteList(int fd, const VerbList& list)
{
    std::string piece;
    piece.reserve(kWritePiece + 256);
    for (const VerbEntry& entry : list) {
        AppendLine(piece, entry);
        if (piece.size() >= kWritePiece) {
            if (!WriteAll(fd, piece.data(), piece.size()))
                return false;
            piece.clear();
        }
    }
    return WriteAll(fd, piece.data(), piece.size());
}

} // namespace

void ParseVerbList(std::string_view bytes, VerbList& list)
{
    const char* data = bytes.data();
    const std::size_t size = bytes.size();

    // The line being read starts at `start`; `commas` holds where its first
    // four commas stand (later ones do not matter). CR LF is a CR that ends
    // a line followed by an LF that ends an empty one, which gives nothing.
    std::size_t start = 0;
    std::size_t commas[4];
    int count = 0;
    const auto endLine = [&](std::size_t stop) {
        if (stop > start) {
            // Field k runs from the comma before it (or the line start) to its
            // own comma (or the line end); the fields after the last comma are "".
            const auto field = [&](int k) -> std::string_view {
                if (k > count)
                    return {};
                const std::size_t from = k == 0 ? start : commas[k - 1] + 1;
                const std::size_t to = k < count ? commas[k] : stop;
                return std::string_view(data + from, to - from);
            };
            list.AppendFields(field(0), field(1), field(2), count >= 3 ? ParseNumber(field(3)) : -1);
        }
        start = stop + 1;
        count = 0;
    };
    const auto separator = [&](std::size_t at) {
        if (data[at] != ',')
            endLine(at);
        else if (count < 4)
            commas[count++] = at;
    };

    // One pass over the bytes, visiting each comma and line end in order;
    // where the processor can, sixteen bytes are compared at once. A loop
    // over single bytes (still the fallback below) took 126 ns a verb at a
    // million verbs against 63 ns for this one, 17 times `wc -l` on the
    // same file where the limit is 10; searching line by line with memchr
    // took 86 to 107 ns.
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i feed = _mm_set1_epi8('\n');
    const __m128i ret = _mm_set1_epi8('\r');
    for (; at + 16 <= size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(chunk, comma), _mm_or_si128(_mm_cmpeq_epi8(chunk, feed), _mm_cmpeq_epi8(chunk, ret)))));
        for (; found != 0; found &= found - 1)
            separator(at + static_cast<std::size_t>(std::countr_zero(found)));
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == ',' || data[at] == '\n' || data[at] == '\r')
            separator(at);
    }
    if (start < size)
        endLine(size);
}

std::string FormatVerbList(const VerbList& list)
{
    std::string out;
    for (const VerbEntry& entry : list)
        AppendLine(out, entry);
    return out;
}

namespace {

constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// Checks UTF-8 piece by piece: shortest forms only, no surrogates, nothing
// beyond U+10FFFF.
class Utf8Check {
public:
    // False at the first byte that cannot continue valid UTF-8.
    bool Feed(const unsigned char* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned char b = data[i];
            if (m_need == 0) {
                if (b < 0x80)
                    continue;
                if (b >= 0xC2 && b <= 0xDF) {
                    m_need = 1;
                    m_low = 0x80, m_high = 0xBF;
                } else if (b >= 0xE0 && b <= 0xEF) {
                    m_need = 2;
                    m_low = b == 0xE0 ? 0xA0 : 0x80;
                    m_high = b == 0xED ? 0x9F : 0xBF;
                } else if (b >= 0xF0 && b <= 0xF4) {
                    m_need = 3;
                    m_low = b == 0xF0 ? 0x90 : 0x80;
                    m_high = b == 0xF4 ? 0x8F : 0xBF;
                } else {
                    return false;
                }
                continue;
            }
            if (b < m_low || b > m_high)
                return false;
            m_low = 0x80, m_high = 0xBF;
            --m_need;
        }
        return true;
    }
    bool Complete() const { return m_need == 0; }

private:
    int m_need = 0;
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xBF;
};

std::size_t FirstNonAscii(const char* data, std::size_t size)
{
    std::size_t at = 0;
#if defined(__SSE2__)
    for (; at + 16 <= size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        if (const int high = _mm_movemask_epi8(chunk))
            return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(high)));
    }
#endif
    for (; at < size; ++at)
        if (static_cast<unsigned char>(data[at]) >= 0x80)
            return at;
    return size;
}

ssize_t ReadSome(int fd, char* data, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd, data, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

ssize_t ReadSomeAt(int fd, char* data, std::size_t size, off_t offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, data, size, offset);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// The code point of the UTF-8 sequence at `data` and its length, or 0 when
// the bytes there are no valid sequence (the same rules as Utf8Check).
std::size_t DecodeSequence(const unsigned char* data, std::size_t size, char32_t& cp)
{
    Utf8Check check;
    const unsigned char lead = data[0];
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4                          ? 4
                                                                                       : 0;
    if (length == 0 || length > size || !check.Feed(data, length) || !check.Complete())
        return 0;
    cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (data[k] & 0x3F);
    return length;
}

// Turns UTF-8 lines into Windows-1252 in place (the result is never longer),
// line by line: a line with a character Windows-1252 cannot hold, or with
// bytes that are no UTF-8, loses its text and is recorded. Line ends stay, so
// the lines keep their places. Lines are counted as the reader ends them.
class Utf8Lines {
public:
    Utf8Lines(LoadResult& result, std::size_t linesBefore, bool pendingReturn)
        : m_result(result), m_line(linesBefore + 1), m_pendingReturn(pendingReturn)
    {
    }

    // Decodes whole lines (and, when `last`, the unfinished last line);
    // returns the new length.
    std::size_t Decode(char* data, std::size_t size, bool last)
    {
        std::size_t out = 0;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < size;) {
            const auto b = static_cast<unsigned char>(data[i]);
            if (b == '\n' || b == '\r') {
                const bool secondHalf = b == '\n' && m_pendingReturn;
                m_pendingReturn = b == '\r';
                if (!secondHalf)
                    out = EndLine(out, lineStart);
                data[out++] = static_cast<char>(b);
                lineStart = out;
                ++i;
                continue;
            }
            m_pendingReturn = false;
            if (b < 0x80) {
                data[out++] = static_cast<char>(b);
                ++i;
                continue;
            }
            char32_t cp = 0;
            const std::size_t length = DecodeSequence(reinterpret_cast<const unsigned char*>(data) + i, size - i, cp);
            if (length == 0) {
                m_bad = true;
                ++i;
                continue;
            }
            i += length;
            if (const char plain = ansi::PlainVowel(cp)) {
                data[out++] = plain;
            } else if (ansi::IsVowelMark(cp) && out > lineStart && ansi::IsPlainVowel(data[out - 1])) {
                // a combining mark after its vowel: dropped
            } else if (const char byte = ansi::FromUnicode(cp); byte != '?') {
                data[out++] = byte;
            } else {
                m_bad = true;
            }
        }
        if (last)
            out = EndLine(out, lineStart);
        return out;
    }

private:
    std::size_t EndLine(std::size_t out, std::size_t lineStart)
    {
        if (m_bad) {
            if (m_result.refusedLineNumbers.size() < LoadResult::kReportedLines)
                m_result.refusedLineNumbers.push_back(m_line);
            ++m_result.refusedLines;
            m_bad = false;
            out = lineStart;
        }
        ++m_line;
        return out;
    }

    LoadResult& m_result;
    std::size_t m_line;
    bool m_pendingReturn;
    bool m_bad = false;
};

// Lines ended in `bytes`, counted as the reader ends them; `pendingReturn`
// carries a CR at the end of one piece over to the next.
std::size_t CountLines(std::string_view bytes, bool& pendingReturn)
{
    std::size_t lines = 0;
    for (const char c : bytes) {
        if (c == '\r' || (c == '\n' && !pendingReturn))
            ++lines;
        pendingReturn = c == '\r';
    }
    return lines;
}

// What a file that held only ASCII up to `buffered` (the rest of what is in
// the buffer, starting at the first other byte) is: UTF-8 when all that
// follows, to the end of the file, is valid UTF-8. The file's bytes after the
// buffer start at `offset`. Returns an errno when the file cannot be read.
int LooksLikeUtf8(int fd, std::string_view buffered, off_t offset, bool& utf8)
{
    Utf8Check check;
    utf8 = false;
    if (!check.Feed(reinterpret_cast<const unsigned char*>(buffered.data()), buffered.size()))
        return 0;
    std::string piece(std::size_t(1) << 16, '\0');
    for (;;) {
        const ssize_t got = ReadSomeAt(fd, piece.data(), piece.size(), offset);
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        if (!check.Feed(reinterpret_cast<const unsigned char*>(piece.data()), static_cast<std::size_t>(got)))
            return 0;
        offset += got;
    }
    utf8 = check.Complete();
    return 0;
}

// Lines of the file before `offset` (all plain ASCII), for numbering the
// lines that follow.
int CountLinesBefore(int fd, off_t offset, std::size_t& lines, bool& pendingReturn)
{
    lines = 0;
    pendingReturn = false;
    std::string piece(std::size_t(1) << 16, '\0');
    for (off_t at = 0; at < offset;) {
        const auto want = static_cast<std::size_t>(std::min<off_t>(offset - at, static_cast<off_t>(piece.size())));
        const ssize_t got = ReadSomeAt(fd, piece.data(), want, at);
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        lines += CountLines(std::string_view(piece.data(), static_cast<std::size_t>(got)), pendingReturn);
        at += got;
    }
    return 0;
}

// Takes the entries after `before` out of the list again.
void RemoveAfter(VerbList& list, VerbList::Position before)
{
    for (auto p = list.Next(before); p != list.End();)
        p = list.Remove(p);
}

LoadResult Refused(LoadStatus status, const struct stat* info, int error = 0)
{
    LoadResult result;
    result.status = status;
    result.error = error;
    if (info) {
        result.fileType = info->st_mode & S_IFMT;
        result.fileSize = static_cast<std::uint64_t>(info->st_size);
    }
    return result;
}

// The file's contents once it is open: read in pieces, whole lines parsed
// as they come, decoded where the file is UTF-8.
LoadResult ReadOpenFile(int fd, const struct stat& info, VerbList& list, std::size_t maxBytes)
{
    LoadResult result;
    enum class Coding { Undecided, Ansi, Utf8 } coding = Coding::Undecided;
    std::optional<Utf8Lines> decoder;

    // The complete lines of each piece become records at once, and a line
    // cut by the end of the piece waits at the front of the buffer for its
    // rest. The buffer grows only for a line longer than itself.
    std::size_t size = std::size_t(1) << 18;
    if (static_cast<std::uint64_t>(info.st_size) < size)
        size = static_cast<std::size_t>(info.st_size) + 1;  // one more, to see the end at once
    std::string buffer(std::max<std::size_t>(size, 4), '\0');
    std::size_t held = 0;      // bytes of an unfinished line at the front
    std::size_t checked = 0;   // bytes at the front known to be ASCII
    std::uint64_t total = 0;   // bytes read from the file
    for (;;) {
        if (held == buffer.size())
            buffer.resize(buffer.size() * 2);
        const ssize_t got = ReadSome(fd, buffer.data() + held, buffer.size() - held);
        if (got < 0)
            return Refused(LoadStatus::Unreadable, nullptr, errno);
        const bool end = got == 0;
        total += static_cast<std::uint64_t>(got);
        if (total > maxBytes) {
            // The file grew since its size was looked at.
            LoadResult tooBig = Refused(LoadStatus::TooBig, &info);
            tooBig.fileSize = total;
            return tooBig;
        }
        std::size_t filled = held + static_cast<std::size_t>(got);
        if (coding == Coding::Undecided && total == filled && filled >= 3 &&
            std::memcmp(buffer.data(), kByteOrderMark, 3) == 0) {
            coding = Coding::Utf8;
            decoder.emplace(result, 0, false);
            filled -= 3;
            std::memmove(buffer.data(), buffer.data() + 3, filled);
        }
        if (coding == Coding::Undecided) {
            const std::size_t other = checked + FirstNonAscii(buffer.data() + checked, filled - checked);
            checked = filled;
            if (other < filled) {
                bool utf8 = false;
                if (const int error = LooksLikeUtf8(fd, std::string_view(buffer.data() + other, filled - other),
                                                    static_cast<off_t>(total), utf8))
                    return Refused(LoadStatus::Unreadable, nullptr, error);
                coding = utf8 ? Coding::Utf8 : Coding::Ansi;
                if (utf8) {
                    // The lines before the buffer were ASCII and are read
                    // already; the decoder numbers the lines from here on.
                    std::size_t lines = 0;
                    bool pendingReturn = false;
                    const off_t bufferStart = static_cast<off_t>(total - filled);
                    if (const int error = CountLinesBefore(fd, bufferStart, lines, pendingReturn))
                        return Refused(LoadStatus::Unreadable, nullptr, error);
                    decoder.emplace(result, lines, pendingReturn);
                }
            }
        }

        // Up to the last line end; a CR at the very end of what is there may
        // be the first half of a CR LF and waits for the next piece.
        std::size_t complete = filled;
        if (!end) {
            const std::string_view bytes(buffer.data(), filled);
            std::size_t last = bytes.find_last_of("\r\n");
            if (last != std::string_view::npos && last == filled - 1 && bytes[last] == '\r')
                last = last == 0 ? std::string_view::npos : bytes.find_last_of("\r\n", last - 1);
            if (last == std::string_view::npos) {
                held = filled;
                continue;
            }
            complete = last + 1;
        }
        std::size_t length = complete;
        if (decoder)
            length = decoder->Decode(buffer.data(), length, end);
        ParseVerbList(std::string_view(buffer.data(), length), list);
        held = filled - complete;
        std::memmove(buffer.data(), buffer.data() + complete, held);
        checked = coding == Coding::Undecided ? held : 0;
        if (end)
            break;
    }
    result.utf8 = coding == Coding::Utf8;
    return result;
}

// Follows symbolic links from `path` to what they lead to; an errno when the
// links go round in a circle or cannot be read.
int FollowLinks(const std::string& path, std::string& target)
{
    target = path;
    for (int hops = 0;; ++hops) {
        char link[4096];
        const ssize_t length = ::readlink(target.c_str(), link, sizeof link);
        if (length < 0)
            return errno == EINVAL || errno == ENOENT ? 0 : errno;  // no link (any more)
        if (hops == 40)
            return ELOOP;
        if (static_cast<std::size_t>(length) == sizeof link)
            return ENAMETOOLONG;
        const std::string next(link, static_cast<std::size_t>(length));
        target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
    }
}

std::string CountedLines(std::size_t count)
{
    return count == 1 ? std::string("1 Zeile") : std::to_string(count) + " Zeilen";
}

std::string Megabytes(std::uint64_t bytes)
{
    const std::uint64_t mb = (bytes + (std::uint64_t(1) << 20) - 1) >> 20;
    return std::to_string(mb) + " MB";
}

} // namespace

LoadResult LoadVerbListFile(const std::string& path, VerbList& list, std::size_t maxBytes)
{
    const OpenedFile file = OpenRegularFile(path, maxBytes);
    switch (file.status) {
    case OpenedFile::Missing:
        return Refused(LoadStatus::Missing, nullptr, file.error);
    case OpenedFile::Unreadable:
        return Refused(LoadStatus::Unreadable, nullptr, file.error);
    case OpenedFile::NotAFile:
        return Refused(LoadStatus::NotAFile, &file.info);
    case OpenedFile::TooBig:
        return Refused(LoadStatus::TooBig, &file.info);
    case OpenedFile::Ok:
        break;
    }
    const VerbList::Position before = list.Last();
    const std::uint32_t countBefore = list.Count();
    LoadResult result = ReadOpenFile(file.fd, file.info, list, maxBytes);
    ::close(file.fd);
    if (result.ok())
        result.added = list.Count() - countBefore;
    else
        RemoveAfter(list, before);
    return result;
}

bool ReadVerbListFile(const std::string& path, VerbList& list, std::size_t maxBytes)
{
    return LoadVerbListFile(path, list, maxBytes).ok();
}

std::string DescribeLoadResult(const LoadResult& result)
{
    switch (result.status) {
    case LoadStatus::Ok:
    case LoadStatus::Missing:
        return {};
    case LoadStatus::TooBig:
        return std::string("Die Datei ist mit "_ansi) + Megabytes(result.fileSize) +
               std::string(" zu groß für eine Verbliste (höchstens "_ansi) + Megabytes(kVerbListMaxBytes) + ").";
    case LoadStatus::NotAFile:
        switch (result.fileType) {
        case S_IFDIR:
            return std::string("An Stelle der Datei steht ein Ordner."_ansi);
        case S_IFIFO:
            return std::string("Das ist eine Pipe, keine gewöhnliche Datei."_ansi);
        case S_IFCHR:
        case S_IFBLK:
            return std::string("Das ist ein Gerät, keine gewöhnliche Datei."_ansi);
        default:
            return std::string("Das ist keine gewöhnliche Datei."_ansi);
        }
    case LoadStatus::Unreadable:
        return DescribeReadError(result.error);
    }
    return {};
}

std::string DescribeReadError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return std::string("Keine Leseberechtigung für diese Datei."_ansi);
    case EIO:
        return std::string("Fehler beim Lesen vom Datenträger."_ansi);
    case ELOOP:
        return std::string("Die Verknüpfungen führen im Kreis."_ansi);
    case ENOTDIR:
        return std::string("Ein Teil des Pfads ist kein Ordner."_ansi);
    case EISDIR:
        return std::string("An Stelle der Datei steht ein Ordner."_ansi);
    case EINVAL:  // a pipe or a device where a file belongs
        return std::string("Das ist keine gewöhnliche Datei."_ansi);
    case EFBIG:
        return std::string("Die Datei ist zu groß."_ansi);
    default:
        return ansi::FromUtf8(std::strerror(error));
    }
}

std::string DescribeRefusedLines(const LoadResult& result)
{
    if (result.refusedLines == 0)
        return {};
    std::string numbers;
    for (const std::size_t line : result.refusedLineNumbers)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(line);
    if (result.refusedLines > result.refusedLineNumbers.size())
        numbers += ", ...";
    std::string text = CountedLines(result.refusedLines);
    text += result.refusedLines == 1 ? std::string(" enthält"_ansi) : std::string(" enthalten");
    text += std::string(" Zeichen, die der Trainer nicht darstellen kann, und "_ansi);
    text += result.refusedLines == 1 ? "wurde" : "wurden";
    text += std::string(" nicht übernommen ("_ansi);
    text += result.refusedLines == 1 ? "Zeile " : "Zeilen ";
    text += numbers + ").";
    return text;
}

SaveResult WriteVerbListFile(const std::string& path, const VerbList& list)
{
    // Through a link, its target is replaced and the link stays.
    std::string target;
    if (const int error = FollowLinks(path, target))
        return {false, error};

    // A file without any write bit is write-protected for everyone; the bits
    // do not stop root, so they are looked at themselves, and access()
    // answers for everyone else.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return {false, S_ISDIR(old.st_mode) ? EISDIR : 0, SaveResult::NotAFile};
        if ((old.st_mode & 0222) == 0)
            return {false, EACCES, SaveResult::WriteProtected};
        if (::access(target.c_str(), W_OK) != 0)
            return {false, errno, SaveResult::WriteProtected};
    }
    if (const int error = WriteFileAtomically(target, [&list](int fd) { return WriteList(fd, list); }))
        return {false, error};
    return {};
}

std::string DescribeSaveError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return std::string("Keine Schreibberechtigung für diesen Ordner."_ansi);
    case EROFS:
        return std::string("Der Datenträger ist schreibgeschützt."_ansi);
    case ENOSPC:
    case EDQUOT:
        return std::string("Auf dem Datenträger ist kein Platz mehr."_ansi);
    case ENOENT:
    case ENOTDIR:
        return std::string("Der Ordner existiert nicht mehr."_ansi);
    case EISDIR:
        return std::string("An Stelle der Datei steht ein Ordner."_ansi);
    case EIO:
        return std::string("Fehler beim Schreiben auf den Datenträger."_ansi);
    case ELOOP:
        return std::string("Die Verknüpfungen führen im Kreis."_ansi);
    default:
        return ansi::FromUtf8(std::strerror(error));
    }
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
    case SaveResult::ListUnreadable:
    case SaveResult::ListInUse:
        // Refusals of the store, which it explains itself (NotSavingReason);
        // they never come here.
    case SaveResult::None:
        break;
    }
    return DescribeSaveError(result.error);
}

std::string ResolveVerbListPath(const std::string& path)
{
    std::string target;
    return FollowLinks(path, target) == 0 ? target : path;
}

std::size_t RemoveLeftoverTemporaries(const std::string& path)
{
    const std::string target = ResolveVerbListPath(path);
    const std::string folder = FolderOf(target);
    const std::string prefix = NameOf(target) + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::size_t removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view tail = name.substr(prefix.size());
        if (!std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            continue;
        const std::string file = folder + "/" + std::string(name);
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(file.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}
