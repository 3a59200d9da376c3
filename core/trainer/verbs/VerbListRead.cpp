#include "core/trainer/verbs/VerbListFile.h"

#include "core/text/Utf8.h"
#include "core/text/Windows1252.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileParts.h"

#include <algorithm>
#include <initializer_list>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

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
            if (!m_rawTaken) {
                // The line as it stands in the file, in case it is left out:
                // its ASCII start is already where the output is, the rest
                // is still untouched.
                m_rawTaken = true;
                const char* rest = data + i;
                const char* end = std::find_if(rest, static_cast<const char*>(data + size), [](char c) { return c == '\r' || c == '\n'; });
                m_raw.assign(data + lineStart, out - lineStart).append(rest, end);
            }
            char32_t cp = 0;
            const std::size_t length = utf8::Decode(data + i, size - i, cp);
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
            m_result.refusedText.push_back(std::move(m_raw));
            m_bad = false;
            out = lineStart;
        }
        m_rawTaken = false;
        m_raw.clear();
        ++m_line;
        return out;
    }

    LoadResult& m_result;
    std::size_t m_line;
    bool m_pendingReturn;
    bool m_bad = false;
    bool m_rawTaken = false;
    std::string m_raw;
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
    utf8::Validator check;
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
        if (std::memchr(buffer.data() + held, 0, static_cast<std::size_t>(got)))
            return Refused(LoadStatus::UnknownEncoding, &info);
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

// A UTF-16 file (its byte-order mark first) is read whole, turned into
// UTF-8 and decoded as a UTF-8 file is. A half pair of surrogates becomes a
// character the trainer cannot hold, so its line is left out and told; a
// NUL character makes the file one of an unknown encoding, as in any file.
LoadResult ReadUtf16File(int fd, const struct stat& info, VerbList& list, std::size_t maxBytes, bool littleEndian)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char piece[1 << 14];
    for (off_t at = 0;;) {
        const ssize_t got = ReadSomeAt(fd, piece, sizeof piece, at);
        if (got < 0)
            return Refused(LoadStatus::Unreadable, nullptr, errno);
        if (got == 0)
            break;
        bytes.append(piece, static_cast<std::size_t>(got));
        at += got;
        if (bytes.size() > maxBytes) {
            LoadResult tooBig = Refused(LoadStatus::TooBig, &info);
            tooBig.fileSize = bytes.size();
            return tooBig;
        }
    }
    const auto unit = [&bytes, littleEndian](std::size_t at) {
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(littleEndian ? a | b << 8 : a << 8 | b);
    };
    std::string decoded;
    decoded.reserve(bytes.size() * 3 / 2);
    for (std::size_t at = 2; at < bytes.size(); at += 2) {
        if (at + 1 == bytes.size()) {
            utf8::Append(decoded, U'\uFFFD');  // an odd byte at the end
            break;
        }
        char32_t cp = unit(at);
        if (cp == 0)
            return Refused(LoadStatus::UnknownEncoding, &info);
        if (cp >= 0xD800 && cp <= 0xDBFF && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = U'\uFFFD';
        utf8::Append(decoded, cp);
    }
    LoadResult result;
    Utf8Lines decoder(result, 0, false);
    const std::size_t length = decoder.Decode(decoded.data(), decoded.size(), true);
    ParseVerbList(std::string_view(decoded.data(), length), list);
    result.utf8 = true;
    result.utf16 = true;
    return result;
}

std::string CountedLines(std::size_t count)
{
    return count == 1 ? std::string("1 Zeile") : std::to_string(count) + " Zeilen";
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
    unsigned char mark[4] = {};
    const ssize_t marked = ReadSomeAt(file.fd, reinterpret_cast<char*>(mark), sizeof mark, 0);
    const auto startsWith = [&](std::initializer_list<unsigned char> bytes) {
        return marked >= static_cast<ssize_t>(bytes.size()) && std::equal(bytes.begin(), bytes.end(), mark);
    };
    LoadResult result;
    if (startsWith({0xFF, 0xFE, 0, 0}) || startsWith({0, 0, 0xFE, 0xFF}))
        result = Refused(LoadStatus::UnknownEncoding, &file.info);
    else if (startsWith({0xFF, 0xFE}) || startsWith({0xFE, 0xFF}))
        result = ReadUtf16File(file.fd, file.info, list, maxBytes, mark[0] == 0xFF);
    else
        result = ReadOpenFile(file.fd, file.info, list, maxBytes);
    if (result.ok())
        result.stamp = FileStamp::Of(file.info);
    ::close(file.fd);
    if (result.ok())
        result.added = list.Count() - countBefore;
    else
        RemoveAfter(list, before);
    return result;
}

bool DecodeLatinLine(std::string_view utf8Text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < utf8Text.size();) {
        char32_t cp = 0;
        const std::size_t length = utf8::Decode(utf8Text.data() + i, utf8Text.size() - i, cp);
        if (length == 0)
            return false;
        i += length;
        if (const char plain = ansi::PlainVowel(cp))
            out += plain;
        else if (ansi::IsVowelMark(cp) && !out.empty() && ansi::IsPlainVowel(out.back()))
            continue;  // a combining mark after its vowel: dropped
        else if (const char byte = ansi::FromUnicode(cp); byte != '?' || cp == U'?')
            out += byte;
        else
            return false;
    }
    return true;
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
        return std::string("Die Datei ist mit "_ansi) + DescribeSize(result.fileSize, kVerbListMaxBytes) +
               std::string(" zu groß für eine Verbliste (höchstens "_ansi) + DescribeSize(kVerbListMaxBytes) + ").";
    case LoadStatus::UnknownEncoding:
        return std::string("Die Datei ist in einer Kodierung gespeichert, die der Trainer nicht kennt "
                           "(Nullbytes oder UTF-32). Speichern Sie sie als UTF-8, UTF-16 oder Windows-1252."_ansi);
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
    return DescribeFileError(error, FileAct::kRead);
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

