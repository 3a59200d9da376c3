/*
 * Saves bytes under a name that nothing holds yet, and finds the latest of the files so named.
 * WriteUnderFreeName tries numbered names through CreateNewFile, where EEXIST means the next
 * number and any other error ends the search. CreateNewFile flushes a temporary file and links it
 * to the final name, so that the name appears with its whole content; CreateExclusively steps in
 * where hard links are refused.
 */
#include "core/files/FreeName.h"

#include "core/files/AtomicFile.h"
#include "core/files/FileParts.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

bool Synced(int fd, std::string_view bytes)
{
    return WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
}

// Where the file system has no hard links: created exclusively, not through
// a link; a write that fails takes its piece away again.
int CreateExclusively(const std::string& path, std::string_view bytes, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return errno;
    // EIO stands in for an errno of 0, so that a failed write cannot pass for success.
    int error = Synced(fd, bytes) ? 0 : (errno ? errno : EIO);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(path.c_str());
    return error;
}

} // namespace

int CreateNewFile(const std::string& path, std::string_view bytes)
{
    struct stat standing {};
    // lstat also finds a link to nowhere, so that name counts as taken. This check only spares the
    // writing; link() below decides if the name is taken meanwhile.
    if (::lstat(path.c_str(), &standing) == 0)
        return EEXIST;
    // umask() tells the old mask only by setting a new one, hence the second call. A mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;

    std::string temporary = FolderOf(path) + "/." + NameOf(path) + std::string(kTemporaryWord) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;
    ::fchmod(fd, mode);
    int error = Synced(fd, bytes) ? 0 : (errno ? errno : EIO);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // link() fails with EEXIST where rename() would replace the file. Afterwards the file has two
    // names, and the unlink below takes away the temporary one.
    if (error == 0 && ::link(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK)
            error = CreateExclusively(path, bytes, mode);
    }
    ::unlink(temporary.c_str());
    if (error == 0) {
        const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return error;
}

std::string WriteUnderFreeName(const std::string& folder, std::string_view stem, std::string_view bytes, int& error)
{
    // Lets the loop start, and is what the caller gets when all 999 names are taken.
    error = EEXIST;
    for (int number = 1; number <= 999 && error == EEXIST; ++number) {
        const std::string path = folder + "/" + std::string(stem) +
                                 (number == 1 ? std::string() : "-" + std::to_string(number)) + ".txt";
        error = CreateNewFile(path, bytes);
        if (error == 0)
            return path;
    }
    return {};
}

std::string NewestUnderFreeName(const std::string& folder, std::string_view stem, timespec& time)
{
    std::string newest;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return newest;
    const auto isOurs = [stem](std::string_view name) {
        if (!name.starts_with(stem) || !name.ends_with(".txt"))
            return false;
        // The 4 is the length of ".txt". With the stem "a", "a-12.txt" leaves "-12" and matches;
        // "a-1.txt" does not, since numbering starts at 2.
        std::string_view middle = name.substr(stem.size(), name.size() - stem.size() - 4);
        if (middle.empty())
            return true;
        unsigned number = 0;
        return middle.front() == '-' && ParseWhole(middle.substr(1), number) && number >= 2;
    };
    while (const dirent* entry = ::readdir(dir)) {
        if (!isOurs(entry->d_name))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // The first match is taken whatever `time` holds; without a match `time` stays untouched.
        // On equal times the one met first stays.
        if (newest.empty() ||
            std::tie(info.st_mtim.tv_sec, info.st_mtim.tv_nsec) > std::tie(time.tv_sec, time.tv_nsec)) {
            newest = path;
            time = info.st_mtim;
        }
    }
    ::closedir(dir);
    return newest;
}
