// A trainer without a window for logic tests: a fresh temporary folder as the
// current directory, a "Morvado.txt" written into it, the view constructed
// there with a FakeFormSite attached and its initial update run.
//
//     TrainerFixture t("amare,amavi,amatus,-1\r\n");
//     t.view->Random().Feed({0, 0, 16384, 0});
//     t.view->OnNewTask();
//     QCOMPARE(t.Text(IDC_PROMPT), u"Wie lautet die 1. Person Singular Präsens Aktiv ?"_s);
//     t.End();  // destroys the view, which writes the list if it changed
//     QCOMPARE(t.FileBytes(), ...);
//
// Texts cross into the test as UTF-8 QStrings, so that failures print readably.
#pragma once

#include "tests/support/FakeFormSite.h"
#include "trainer/CMorvadoView.h"
#include "trainer/Windows1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

inline QString U(std::string_view ansiText)
{
    return QString::fromStdString(ansi::ToUtf8(ansiText));
}

inline std::string A(const QString& utf8Text)
{
    return ansi::FromUtf8(utf8Text.toStdString());
}

class TrainerFixture {
public:
    // No file at all when `listFile` is empty.
    explicit TrainerFixture(std::optional<QByteArray> listFile = std::nullopt)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
        if (listFile) {
            QFile file(ListPath());
            if (file.open(QIODevice::WriteOnly))
                file.write(*listFile);
        }
        view = std::make_unique<CMorvadoView>();
        view->AttachSite(&site);
        view->OnInitialUpdate();
    }

    ~TrainerFixture()
    {
        view.reset();
        QDir::setCurrent(m_previous);
    }

    TrainerFixture(const TrainerFixture&) = delete;
    TrainerFixture& operator=(const TrainerFixture&) = delete;

    // The end of the program: the view goes, writing the list if it changed.
    void End() { view.reset(); }

    QString ListPath() const { return m_dir.filePath("Morvado.txt"); }

    QByteArray FileBytes() const
    {
        QFile file(ListPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // What a control of the form shows.
    QString Text(int id) const { return U(site.GetControlText(id)); }
    // The learner types into a control.
    void Type(int id, const QString& text) { site.SetControlText(id, A(text)); }

    QString Status() const { return U(site.statusMessage); }
    QString LastBox() const { return U(site.LastBoxText()); }

    FakeFormSite site;
    std::unique_ptr<CMorvadoView> view;

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
