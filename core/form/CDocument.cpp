/*
 * Renews a document or loads it from a file, which is read whole before the old contents are
 * dropped, so a failed read loses nothing.
 */
#include "core/form/CDocument.h"

#include <fstream>
#include <iterator>

bool CDocument::OnNewDocument()
{
    DeleteContents();
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (file.bad())
        return false;
    DeleteContents();
    Serialize(bytes, false);
    return true;
}
