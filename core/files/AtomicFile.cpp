#include "core/files/AtomicFile.h"

#include "core/files/FileParts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// A link in a folder that everyone may write and whose sticky bit keeps
// people from removing each other's files: there, only the learner's own
// links and root's are trusted, as the kernel's own protection of such
// folders does.
bool IsPlantedLink(const std::string& link, const struct stat& linkInfo)
{
    if (linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == 0)
        return false;
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return true;  // cannot tell: not followed
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

OpenedFile Refused(OpenedFile file, OpenedFile::Status status, int error)
{
    file.status = status;
    file.error = error;
    return file;
}

} // namespace

int ResolveLinks(const std::string& path, std::string& target)
{
    target = path;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return 0;  // no link (any more): what stands there, or nothing yet
        if (hops == 40)
            return ELOOP;
        if (IsPlantedLink(target, info))
            return kForeignLink;
        char link[4096];
        const ssize_t length = ::readlink(target.c_str(), link, sizeof link);
        if (length < 0)
            return errno == EINVAL || errno == ENOENT ? 0 : errno;
        if (static_cast<std::size_t>(length) == sizeof link)
            return ENAMETOOLONG;
        const std::string next(link, static_cast<std::size_t>(length));
        target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
    }
}

OpenedFile OpenRegularFile(const std::string& path, std::size_t maxBytes)
{
    OpenedFile file;
    const auto checked = [&file, maxBytes] {
        if (!S_ISREG(file.info.st_mode))
            return OpenedFile::NotAFile;
        if (static_cast<std::uint64_t>(file.info.st_size) > maxBytes)
            return OpenedFile::TooBig;
        return OpenedFile::Ok;
    };

    // The links are only looked at here (a link in a circle is the stat's
    // to tell); the path itself is opened, which also takes the kernel's
    // own links such as /proc/self/fd/3.
    std::string target;
    if (ResolveLinks(path, target) == kForeignLink)
        return Refused(file, OpenedFile::Unreadable, kForeignLink);

    // Looked at before it is opened: opening a device can have effects of
    // its own, and a pipe would wait for a writer.
    if (::stat(path.c_str(), &file.info) != 0)
        return Refused(file, errno == ENOENT ? OpenedFile::Missing : OpenedFile::Unreadable, errno);
    if (const OpenedFile::Status status = checked(); status != OpenedFile::Ok)
        return Refused(file, status, 0);

    // The name may have been given to something else meanwhile: opened
    // without waiting, and looked at again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return Refused(file, errno == ENOENT ? OpenedFile::Missing : OpenedFile::Unreadable, errno);
    if (::fstat(fd, &file.info) != 0) {
        const int error = errno;
        ::close(fd);
        return Refused(file, OpenedFile::Unreadable, error);
    }
    if (const OpenedFile::Status status = checked(); status != OpenedFile::Ok) {
        ::close(fd);
        return Refused(file, status, 0);
    }
    file.fd = fd;
    return file;
}

int ReadSmallFile(const std::string& path, std::size_t maxBytes, std::string& bytes, struct stat* info)
{
    bytes.clear();
    const OpenedFile file = OpenRegularFile(path, maxBytes);
    switch (file.status) {
    case OpenedFile::Missing:
    case OpenedFile::Unreadable:
        return file.error;
    case OpenedFile::NotAFile:
        return S_ISDIR(file.info.st_mode) ? EISDIR : EINVAL;
    case OpenedFile::TooBig:
        return EFBIG;
    case OpenedFile::Ok:
        break;
    }

    std::string contents;
    contents.reserve(static_cast<std::size_t>(file.info.st_size));
    char piece[1 << 14];
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(file.fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        contents.append(piece, static_cast<std::size_t>(got));
        if (contents.size() > maxBytes) {
            error = EFBIG;  // the file grew since its size was looked at
            break;
        }
    }
    ::close(file.fd);
    if (error == 0) {
        bytes = std::move(contents);
        if (info)
            *info = file.info;
    }
    return error;
}

FileStamp FileStamp::Of(const struct stat& info)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.seconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.nanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stamp;
}

FileStamp FileStamp::Now(const std::string& path)
{
    struct stat info {};
    std::string target;
    if (ResolveLinks(path, target) != 0 || ::stat(target.c_str(), &info) != 0)
        return {};
    return Of(info);
}

WriteOutcome ReplaceFile(const std::string& path, const std::function<bool(int fd)>& write)
{
    WriteOutcome outcome;
    const auto failed = [&outcome](int error, WriteOutcome::Refusal refusal = WriteOutcome::None) {
        outcome.error = error;
        outcome.refusal = refusal;
        return outcome;
    };

    // Through a link, its target is replaced and the link stays.
    std::string target;
    if (const int error = ResolveLinks(path, target))
        return failed(error);

    // A file without any write bit is write-protected for everyone; the bits
    // do not stop root, so they are looked at themselves, and access()
    // answers for everyone else.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return failed(S_ISDIR(old.st_mode) ? EISDIR : EINVAL, WriteOutcome::NotAFile);
        if ((old.st_mode & 0222) == 0)
            return failed(EACCES, WriteOutcome::WriteProtected);
        if (::access(target.c_str(), W_OK) != 0 && errno != EROFS)
            return failed(errno, WriteOutcome::WriteProtected);
    }

    std::string temporary = FolderOf(target) + "/." + NameOf(target) + std::string(kTemporaryWord) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failed(errno);

    // mkstemp makes the file private and the learner's: it gets the old
    // file's group (which only works where the learner belongs to it) and
    // then its permissions, or those the umask leaves for a new file.
    mode_t mode;
    if (exists) {
        // Refused (EPERM) where the learner is no member: the file then
        // gets the learner's group, as any file the learner makes.
        if (old.st_gid != ::getegid() && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        }
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    int error = 0;
    if (!write(fd) || ::fsync(fd) != 0)
        error = errno ? errno : EIO;
    struct stat written {};
    if (error == 0 && ::fstat(fd, &written) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failed(error);
    }
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    outcome.written = FileStamp::Of(written);
    return outcome;
}

int WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    const WriteOutcome outcome =
        ReplaceFile(path, [bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
    switch (outcome.refusal) {
    case WriteOutcome::WriteProtected:
        return EPERM;
    case WriteOutcome::NotAFile:
        return outcome.error == EISDIR ? EISDIR : EINVAL;
    case WriteOutcome::None:
        break;
    }
    return outcome.error;
}

std::size_t RemoveLeftoverTemporaries(const std::string& path)
{
    std::string target;
    if (ResolveLinks(path, target) != 0)
        return 0;
    return RemoveLeftoverTemporariesIn(FolderOf(target));
}

std::size_t RemoveLeftoverTemporariesIn(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    const auto isOurs = [](std::string_view name) {
        // ".<name>.speichern-" and six letters or digits from mkstemp.
        const std::size_t word = name.rfind(kTemporaryWord);
        if (name.size() < 2 || name.front() != '.' || word == std::string_view::npos || word < 2 ||
            name.size() != word + kTemporaryWord.size() + 6)
            return false;
        const std::string_view tail = name.substr(word + kTemporaryWord.size());
        return std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    };
    std::size_t removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!isOurs(name))
            continue;
        const std::string file = folder + "/" + std::string(name);
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::unlink(file.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::string DescribeSize(std::uint64_t bytes, std::uint64_t limit)
{
    struct Unit {
        std::uint64_t size;
        const char* name;
    };
    constexpr Unit kMiB{std::uint64_t(1) << 20, "MiB"};
    constexpr Unit kKiB{std::uint64_t(1) << 10, "KiB"};
    const auto shown = [](std::uint64_t value, const Unit& unit, int decimals) {
        std::uint64_t scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        const std::uint64_t scaled = (value * scale + unit.size / 2) / unit.size;  // rounded to the nearest
        std::string text = std::to_string(scaled / scale);
        std::string fraction = std::to_string(scaled % scale);
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            text += "," + fraction;
        return text + " " + unit.name;
    };
    if (bytes < kKiB.size)
        return std::to_string(bytes) + " Bytes";
    const Unit& unit = bytes < kMiB.size ? kKiB : kMiB;
    for (int decimals = 1; decimals <= 3; ++decimals) {
        const std::string text = shown(bytes, unit, decimals);
        if (limit == 0 || bytes <= limit || text != shown(limit, unit, decimals))
            return text;
    }
    return std::to_string(bytes) + " Bytes";
}
