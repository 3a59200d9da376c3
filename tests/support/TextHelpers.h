// Texts between the trainer (Windows-1252 bytes) and the tests (UTF-8
// QStrings, so that failures print readably), and a file's bytes.
#pragma once

#include "core/text/Windows1252.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utime.h>

inline QString U(std::string_view ansiText)
{
    return QString::fromStdString(ansi::ToUtf8(ansiText));
}

inline std::string A(const QString& utf8Text)
{
    return ansi::FromUtf8(utf8Text.toStdString());
}

// Writes `bytes` as the whole file (a failed check when it cannot be made).
inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A path in the file system's encoding, as the trainer takes it.
inline std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The whole file, or "<missing>" when it cannot be read.
inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Another program's save: new bytes and a time five seconds later, as an
// editor leaves them, so that a trainer sees the file changed.
inline void EditorWrites(const QString& path, const QByteArray& bytes)
{
    WriteBytes(path, bytes);
    struct stat info {};
    QVERIFY(::stat(Native(path).c_str(), &info) == 0);
    const utimbuf later{info.st_atime + 5, info.st_mtime + 5};
    QVERIFY(::utime(Native(path).c_str(), &later) == 0);
}
