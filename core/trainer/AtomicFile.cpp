/*
 * Opens and reads regular files within a size limit, and replaces files by way of a temporary one.
 * ReadSmallFile relies on OpenRegularFile for the checks and closes the descriptor it gets. Both
 * WriteFileAtomically forms share one sequence: write, flush, close, rename, flush the folder.
 * Errors travel as errno values, so each is saved before a later call can overwrite it.
 */
#include "core/trainer/AtomicFile.h"

#include "core/trainer/FileParts.h"

#include <cerrno>
#include <cstdint>
#include <utility>
#include <fcntl.h>
#include <unistd.h>

OpenedFile OpenRegularFile(const std::string& path, std::size_t maxBytes)
{
    OpenedFile file;
    // `fd` is still -1 in every refusal, because it is set only after the last check; a caller has
    // nothing to close.
    const auto refused = [&file](OpenedFile::Status status, int error) {
        file.status = status;
        file.error = error;
        return file;
    };
    const auto checked = [&file, maxBytes] {
        // The type comes first, as st_size is a meaningful length only for a regular file here. A
        // file of exactly maxBytes passes.
        if (!S_ISREG(file.info.st_mode))
            return OpenedFile::NotAFile;
        if (static_cast<std::uint64_t>(file.info.st_size) > maxBytes)
            return OpenedFile::TooBig;
        return OpenedFile::Ok;
    };

    // Looked at before it is opened: opening a device can have effects of
    // its own, and a pipe would wait for a writer.
    if (::stat(path.c_str(), &file.info) != 0)
        return refused(errno == ENOENT ? OpenedFile::Missing : OpenedFile::Unreadable, errno);
    if (const OpenedFile::Status status = checked(); status != OpenedFile::Ok)
        return refused(status, 0);

    // The name may have been given to something else meanwhile: opened
    // without waiting, and looked at again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return refused(errno == ENOENT ? OpenedFile::Missing : OpenedFile::Unreadable, errno);
    if (::fstat(fd, &file.info) != 0) {
        // close may change errno, so the cause is kept first.
        const int error = errno;
        ::close(fd);
        return refused(OpenedFile::Unreadable, error);
    }
    if (const OpenedFile::Status status = checked(); status != OpenedFile::Ok) {
        ::close(fd);
        return refused(status, 0);
    }
    file.fd = fd;
    return file;
}

int ReadSmallFile(const std::string& path, std::size_t maxBytes, std::string& bytes)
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

    // Collected apart from `bytes`, which therefore stays empty when a read fails halfway.
    std::string contents;
    contents.reserve(static_cast<std::size_t>(file.info.st_size));
    char piece[1 << 14];
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(file.fd, piece, sizeof piece);
        // A signal interrupted the read before it delivered anything; it is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        contents.append(piece, static_cast<std::size_t>(got));
        // With a limit of 10, a file of 8 bytes that has grown to 12 passes the size check but is
        // caught here.
        if (contents.size() > maxBytes) {
            error = EFBIG;  // the file grew since its size was looked at
            break;
        }
    }
    ::close(file.fd);
    if (error == 0)
        bytes = std::move(contents);
    return error;
}

int WriteFileAtomically(const std::string& path, const std::function<bool(int fd)>& write)
{
    // Next to the target, because rename cannot cross file systems. mkstemp replaces the six X in
    // place, so the string then holds the real name.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;

    // mkstemp makes the file private; it gets the old file's permissions, or
    // those the umask leaves for a new file.
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // The umask can be read only by setting it, so the old value is put straight back. A mask
        // of 022 gives a new file 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    int error = 0;
    // Flushed before the rename, so that the name never passes to contents that have not reached
    // the disk. If `write` fails, fsync is skipped and errno is still the one `write` set.
    if (!write(fd) || ::fsync(fd) != 0)
        error = errno;
    // A failed close counts too, but does not hide an earlier error.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The new file is already in place, so trouble with flushing the folder is not reported as a
    // failed write.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

int WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    return WriteFileAtomically(path, [bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}
