/*
 * Holds the paths in memory as encoded byte strings and converts them with QFile::encodeName and
 * decodeName on the way to and from QSettings. Add changes only the memory, so the new order lasts
 * beyond the object only after WriteList. ReadList replaces the memory, dropping additions not yet
 * written.
 */
#include "qt/platform/CRecentFileList.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

constexpr auto kSection = "Recent File List";

QString EntryName(int number)
{
    return QStringLiteral("File%1").arg(number);
}

} // namespace

CRecentFileList::CRecentFileList(std::string company, std::string application, int size)
    : m_company(std::move(company)), m_application(std::move(application)), m_size(size)
{
}

void CRecentFileList::Add(const std::string& path)
{
    // Stored with its full path, so that the entry means the same file from
    // any current directory.
    const std::string full = QFile::encodeName(QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath()).toStdString();
    // Removing the path first moves a known file to the front instead of listing it twice: A, B, C
    // becomes C, A, B when C is added.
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
    settings.beginGroup(kSection);
    for (int number = 1; number <= m_size; ++number) {
        const QString value = settings.value(EntryName(number)).toString();
        // Skipping empty entries closes gaps: stored File1 and File3 become the first and second
        // file.
        if (!value.isEmpty())
            m_files.push_back(QFile::encodeName(value).toStdString());
    }
}

void CRecentFileList::WriteList() const
{
    if (m_company.empty())
        return;
    QSettings settings(QString::fromStdString(m_company), QString::fromStdString(m_application));
    settings.beginGroup(kSection);
    // Runs to m_size, not Count(), to clear leftovers of a longer list: with size 4 and two files,
    // File3 and File4 are removed.
    for (int number = 1; number <= m_size; ++number) {
        const QString key = EntryName(number);
        if (number <= Count())
            settings.setValue(key, QFile::decodeName(m_files[static_cast<std::size_t>(number - 1)].c_str()));
        else
            settings.remove(key);
    }
}
