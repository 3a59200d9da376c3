#include "core/trainer/CMorvadoDoc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CMorvadoDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

bool CMorvadoDoc::OnOpenDocument(const std::string& path)
{
    // The file must be a regular file that opens for reading; nothing is
    // read from it. Looked at first, so that a pipe or a device is never
    // opened at all.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    ::close(fd);
    DeleteContents();
    return true;
}

void CMorvadoDoc::Serialize(std::string&, bool)
{
}
