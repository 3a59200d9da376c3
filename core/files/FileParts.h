// Small file helpers shared by the list file, its store and the progress
// file: a path's folder and name, a write that goes on until every byte is
// written, and reading a whole number field.
#pragma once

#include <cerrno>
#include <cstddef>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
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

// The whole of `text` as a number: "12" gives 12; "", "1x", "-3" for an
// unsigned type and anything out of range give false.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}
