// Small file helpers shared by the list file, its store and the progress
// file: a path's folder and name, and a write that goes on until every byte
// is written.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <unistd.h>

// "a/b/Morvado.txt" -> "a/b"; "Morvado.txt" -> "."; "/Morvado.txt" -> "/".
inline std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "a/b/Morvado.txt" -> "Morvado.txt".
inline std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes all `size` bytes, again after an interrupted write; false with errno
// set when the system refuses.
inline bool WriteAll(int fd, const char* data, std::size_t size)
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
