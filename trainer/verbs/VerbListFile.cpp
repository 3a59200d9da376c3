#include "trainer/verbs/VerbListFile.h"

#include "trainer/Windows1252.h"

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

void ParseLine(std::string_view line, VerbList& list)
{
    std::string_view fields[4];
    int count = 0;
    std::size_t start = 0;
    while (count < 4) {
        const std::size_t comma = line.find(',', start);
        fields[count++] = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    VerbEntry entry{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                    count >= 4 ? ParseNumber(fields[3]) : -1};
    list.Append(std::move(entry));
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
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t feed = bytes.find('\n', start);
        std::size_t stop = feed == std::string_view::npos ? bytes.size() : feed;
        const std::size_t next = feed == std::string_view::npos ? bytes.size() : feed + 1;
        if (feed != std::string_view::npos && stop > start && bytes[stop - 1] == '\r')
            --stop;
        if (stop > start)
            ParseLine(bytes.substr(start, stop - start), list);
        start = next;
    }
}

std::string FormatVerbList(const VerbList& list)
{
    std::string out;
    char number[16];
    for (const VerbEntry& entry : list) {
        out.append(entry.infinitive).append(1, ',');
        out.append(entry.perfect).append(1, ',');
        out.append(entry.participle).append(1, ',');
        const auto result = std::to_chars(number, number + sizeof number, entry.conjugation);
        out.append(number, result.ptr).append("\r\n");
    }
    return out;
}

bool ReadVerbListFile(const std::string& path, VerbList& list)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    bool failed = false;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (failed) {
        // Keep the complete lines only; a torn last line is not a record.
        const std::size_t lastFeed = bytes.rfind('\n');
        bytes.resize(lastFeed == std::string::npos ? 0 : lastFeed + 1);
    }
    ParseVerbList(bytes, list);
    return true;
}

SaveResult WriteVerbListFile(const std::string& path, const VerbList& list)
{
    const std::string contents = FormatVerbList(list);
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
    if (!WriteAll(fd, contents.data(), contents.size()) || ::fsync(fd) != 0)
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
