// A fresh temporary folder as the current directory for as long as the object
// lives; the previous current directory comes back when it goes. The trainer
// reads and writes "Morvado.txt" in the current directory, so each test that
// builds a view starts in a folder of its own:
//
//     std::optional<ScratchFolder> m_folder;
//     void init() { m_folder.emplace(); QVERIFY(m_folder->IsValid()); }
//     void cleanup() { m_folder.reset(); }
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

class ScratchFolder {
public:
    ScratchFolder() : m_previous(QDir::currentPath()) { m_entered = m_dir.isValid() && QDir::setCurrent(m_dir.path()); }
    ~ScratchFolder() { QDir::setCurrent(m_previous); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool IsValid() const { return m_entered; }
    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
    bool m_entered = false;
};
