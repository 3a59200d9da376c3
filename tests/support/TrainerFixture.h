// A trainer without a window for logic tests: the list given as the file's
// bytes, a Trainer holding it, and the view on a FakeFormSite with its initial
// update run. Saves go to a MemoryKeeper, so no folder is needed.
//
//     TrainerFixture t("amare,amavi,amatus,-1\r\n");
//     t.trainer.Random().Feed({0, 0, 16384, 0});
//     t.view->OnNewTask();
//     QCOMPARE(t.Text(IDC_PROMPT), u"Wie lautet die 1. Person Singular Präsens Aktiv ?"_s);
//     t.End();  // the close: a changed list is saved
//     QCOMPARE(t.FileBytes(), ...);
//
// Texts cross into the test as UTF-8 QStrings, so that failures print readably.
#pragma once

#include "tests/support/FakeFormSite.h"
#include "tests/support/MemoryKeeper.h"
#include "tests/support/TextHelpers.h"
#include "core/trainer/CMorvadoView.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class TrainerFixture {
public:
    // No file at all when `listFile` is empty.
    explicit TrainerFixture(std::optional<QByteArray> listFile = std::nullopt) : trainer(CRandom(1))
    {
        if (listFile) {
            keeper.file = listFile->toStdString();
            trainer.LoadVerbs([&](VerbList& verbs) { ParseVerbList(*keeper.file, verbs); });
        }
        view = std::make_unique<CMorvadoView>(trainer, keeper);
        view->AttachSite(&site);
        view->OnInitialUpdate();
    }

    TrainerFixture(const TrainerFixture&) = delete;
    TrainerFixture& operator=(const TrainerFixture&) = delete;

    // The end of the program: the view goes, and a changed list is saved.
    void End()
    {
        view.reset();
        if (trainer.ListChanged() && keeper.Save(trainer.Verbs()).kind == KeepOutcome::Saved)
            trainer.ListSaved();
    }

    // What the list file holds now.
    QByteArray FileBytes() const
    {
        return keeper.file ? QByteArray::fromStdString(*keeper.file) : QByteArray("<missing>");
    }

    // What a control of the form shows.
    QString Text(int id) const { return U(site.GetControlText(id)); }
    // The learner types into a control.
    void Type(int id, const QString& text) { site.SetControlText(id, A(text)); }

    QString Status() const { return U(site.statusMessage); }
    QString LastBox() const { return U(site.LastBoxText()); }

    FakeFormSite site;
    MemoryKeeper keeper;
    Trainer trainer;
    std::unique_ptr<CMorvadoView> view;
};
