#include "trainer/verbs/VerbListFile.h"

#include "trainer/Windows1252.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fcntl.h>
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

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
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

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

void ParseVerbList(std::string_view bytes, VerbList& list)
{
    const char* data = bytes.data();
    const std::size_t size = bytes.size();

    // The line being read starts at `start`; `commas` holds where its first
    // four commas stand (later ones do not matter).
    std::size_t start = 0;
    std::size_t commas[4];
    int count = 0;
    const auto endLine = [&](std::size_t end, bool fed) {
        std::size_t stop = end;
        if (fed && stop > start && data[stop - 1] == '\r')
            --stop;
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
        start = end + 1;
        count = 0;
    };
    const auto separator = [&](std::size_t at) {
        if (data[at] == '\n')
            endLine(at, true);
        else if (count < 4)
            commas[count++] = at;
    };

    // One pass over the bytes, visiting each comma and line feed in order;
    // where the processor can, sixteen bytes are compared at once.
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i feed = _mm_set1_epi8('\n');
    for (; at + 16 <= size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        auto found = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, comma), _mm_cmpeq_epi8(chunk, feed))));
        for (; found != 0; found &= found - 1)
            separator(at + static_cast<std::size_t>(std::countr_zero(found)));
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == ',' || data[at] == '\n')
            separator(at);
    }
    if (start < size)
        endLine(size, false);
}

std::string FormatVerbList(const VerbList& list)
{
    std::string out;
    for (const VerbEntry& entry : list)
        AppendLine(out, entry);
    return out;
}

bool ReadVerbListFile(const std::string& path, VerbList& list)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The file is read in pieces; the complete lines of each piece become
    // records at once, and a line cut by the end of the piece waits at the
    // front of the buffer for its rest. The buffer grows only for a line
    // longer than itself.
    std::size_t size = std::size_t(1) << 18;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) < size)
        size = static_cast<std::size_t>(info.st_size) + 1;  // one more, to see the end at once
    std::string buffer(size, '\0');
    std::size_t held = 0;  // bytes of an unfinished line at the front
    for (;;) {
        if (held == buffer.size())
            buffer.resize(buffer.size() * 2);
        const ssize_t got = ::read(fd, buffer.data() + held, buffer.size() - held);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // A torn last line is not a record: the complete lines are kept.
            held = 0;
            break;
        }
        if (got == 0)
            break;
        const std::string_view bytes(buffer.data(), held + static_cast<std::size_t>(got));
        const std::size_t lastFeed = bytes.rfind('\n');
        if (lastFeed == std::string_view::npos) {
            held = bytes.size();
            continue;
        }
        ParseVerbList(bytes.substr(0, lastFeed + 1), list);
        held = bytes.size() - (lastFeed + 1);
        std::memmove(buffer.data(), buffer.data() + lastFeed + 1, held);
    }
    ::close(fd);
    ParseVerbList(std::string_view(buffer.data(), held), list);
    return true;
}

SaveResult WriteVerbListFile(const std::string& path, const VerbList& list)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return {false, errno};

    // The new file gets the old file's permissions, or the usual ones for a
    // new file (mkstemp itself makes it private).
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    int error = 0;
    if (!WriteList(fd, list) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return {false, error};
    }
    // Make the rename itself durable.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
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
    default:
        return ansi::FromUtf8(std::strerror(error));
    }
}
