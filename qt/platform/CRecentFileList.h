// The recent-file list: the newest file first, each file once, at most a
// fixed number of entries, kept in the per-user settings store under
// <company>/<application>, section "Recent File List", entries "File1",
// "File2", ... Without a company name nothing is stored.
#pragma once

#include <string>
#include <vector>

class CRecentFileList {
public:
    CRecentFileList(std::string company, std::string application, int size);

    void Add(const std::string& path);
    int Count() const { return static_cast<int>(m_files.size()); }

    void ReadList();
    void WriteList() const;

private:
    std::string m_company;
    std::string m_application;
    int m_size;
    std::vector<std::string> m_files;
};
