/*
 * Keeps a list of recently used files, newest first, and stores it through QSettings under
 * numbered keys in one section. Add changes only the list in memory; ReadList replaces that list
 * with the stored one, and WriteList must run for changes to last. Without a company name nothing
 * is read or stored.
 */
#include "platform/CRecentFileList.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdio>

CRecentFileList::CRecentFileList(std::string company, std::string application, std::string section,
                                 std::string entryFormat, int size)
    : m_company(std::move(company)), m_application(std::move(application)), m_section(std::move(section)),
      m_entryFormat(std::move(entryFormat)), m_size(size)
{
}

// Only the first "%d" is replaced; a format without one would give all numbers the same key.
std::string CRecentFileList::EntryName(int number) const
{
    // The format's "%d" stands for the number ("File%d" -> "File1").
    std::string name = m_entryFormat;
    if (const std::size_t at = name.find("%d"); at != std::string::npos)
        name.replace(at, 2, std::to_string(number));
    return name;
}

void CRecentFileList::Add(const std::string& path)
{
    // Stored with its full path, so that the entry means the same file from
    // any current directory.
    const std::string full = QFile::encodeName(QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath()).toStdString();
    // Removing the path first moves a known file to the front instead of listing it twice. With a
    // size of 4, a fifth file pushes out the last entry.
    std::erase(m_files, full);
    m_files.insert(m_files.begin(), full);
    if (static_cast<int>(m_files.size()) > m_size)
        m_files.resize(static_cast<std::size_t>(m_size));
}

void CRecentFileList::ReadList()
{
    m_files.clear();
    if (m_company.empty())
        return;
    QSettings settings(QString::fromStdString(m_company), QString::fromStdString(m_application));
    settings.beginGroup(QString::fromStdString(m_section));
    for (int number = 1; number <= m_size; ++number) {
        const QString value = settings.value(QString::fromStdString(EntryName(number))).toString();
        // Empty or absent entries are skipped and the list closes up: with only File1 and File3
        // stored, they land at index 0 and 1.
        if (!value.isEmpty())
            m_files.push_back(QFile::encodeName(value).toStdString());
    }
}

void CRecentFileList::WriteList() const
{
    if (m_company.empty())
        return;
    QSettings settings(QString::fromStdString(m_company), QString::fromStdString(m_application));
    settings.beginGroup(QString::fromStdString(m_section));
    for (int number = 1; number <= m_size; ++number) {
        const QString key = QString::fromStdString(EntryName(number));
        // Keys count from 1, the list from 0. Keys past the end are removed, or a shortened list
        // would bring old entries back at the next read.
        if (number <= Count())
            settings.setValue(key, QFile::decodeName(At(number - 1).c_str()));
        else
            settings.remove(key);
    }
}
