/*
 * Reads a small file whole and saves it back without losing what another program did to it
 * meanwhile. Read and Save both look at the disk through ReadWhole; Save then passes the caller's
 * function any bytes that differ from the known ones and hands its result to ReplaceFile. A failed
 * save leaves the known version alone, so the next attempt compares against the same bytes.
 */
#include "core/files/KeptFile.h"

#include "core/files/FileParts.h"

#include <cerrno>
#include <unistd.h>

namespace {

// The whole regular file at `path`, read with the same rules as
// ReadSmallFile, keeping what OpenRegularFile found.
KeptRead ReadWhole(const std::string& path, std::size_t maxBytes)
{
    KeptRead read;
    const OpenedFile file = OpenRegularFile(path, maxBytes);
    read.status = file.status;
    read.error = file.error;
    read.info = file.info;
    if (file.status != OpenedFile::Ok)
        return read;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.info.st_size));
    char piece[1 << 14];
    for (;;) {
        const ssize_t got = ::read(file.fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            read.status = OpenedFile::Unreadable;
            read.error = errno;
            break;
        }
        if (got == 0)
            break;
        bytes.append(piece, static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) {
            read.status = OpenedFile::TooBig;  // it grew since its size was looked at
            // The size reported is now the count of bytes read so far, which is above the limit,
            // in place of the size found at opening.
            read.info.st_size = static_cast<off_t>(bytes.size());
            break;
        }
    }
    ::close(file.fd);
    if (read.status == OpenedFile::Ok)
        read.bytes = std::move(bytes);
    return read;
}

int ErrorOf(const KeptRead& read)
{
    switch (read.status) {
    case OpenedFile::Ok:
        return 0;
    case OpenedFile::Missing:
        return ENOENT;
    case OpenedFile::Unreadable:
        // An errno of 0 becomes EIO, because KeptSave::ok() takes error 0 for success.
        return read.error ? read.error : EIO;
    case OpenedFile::NotAFile:
        return S_ISDIR(read.info.st_mode) ? EISDIR : EINVAL;
    case OpenedFile::TooBig:
        return EFBIG;
    }
    return EIO;
}

} // namespace

KeptRead KeptFile::Read()
{
    KeptRead read = ReadWhole(m_path, m_maxBytes);
    if (read.status == OpenedFile::Missing)
        read.error = ENOENT;
    // Other failures leave the known version as it was; a missing file becomes empty bytes with
    // m_exists false.
    if (read.ok() || read.status == OpenedFile::Missing) {
        m_known = read.bytes;
        m_exists = read.ok();
    }
    return read;
}

KeptSave KeptFile::Save(const Make& make)
{
    KeptSave saved;
    const KeptRead now = ReadWhole(m_path, m_maxBytes);
    if (!now.ok() && now.status != OpenedFile::Missing) {
        saved.failedAt = KeptSave::kRead;
        saved.error = ErrorOf(now);
        return saved;
    }
    // m_exists is tested apart from the bytes: an empty file that appeared where none was known
    // has the same bytes as no file, yet counts as changed.
    const bool changed = now.ok() && (!m_exists || now.bytes != m_known);
    std::string out;
    if (const int error = make(changed ? &now.bytes : nullptr, out)) {
        saved.failedAt = KeptSave::kMake;
        saved.error = error;
        return saved;
    }
    saved.merged = changed;
    if (out.size() > m_maxBytes) {
        saved.failedAt = KeptSave::kWrite;
        saved.error = EFBIG;
        return saved;
    }
    // A file that is gone gets written even when `out` is empty, since there is nothing on disk to
    // be equal to.
    if (now.ok() && out == now.bytes) {
        saved.unchanged = true;
    } else {
        const WriteOutcome outcome =
            ReplaceFile(m_path, [&out](int fd) { return WriteAll(fd, out.data(), out.size()); });
        if (!outcome.ok()) {
            saved.failedAt = KeptSave::kWrite;
            saved.error = outcome.error;
            saved.refusal = outcome.refusal;
            return saved;
        }
    }
    m_known = std::move(out);
    m_exists = true;
    m_toldCause = 0;
    return saved;
}

bool KeptFile::TellOnce(int cause)
{
    if (cause == m_toldCause)
        return false;
    m_toldCause = cause;
    return true;
}
