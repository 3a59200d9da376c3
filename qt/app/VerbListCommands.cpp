/*
 * Carries the open and the save-as command from the file dialog to the closing message. Both get
 * their path from AskForFile and end silently when there is none. Opening reads the file into a
 * separate list, so the trainer's own list changes only after a successful load, and is then saved
 * through KeepList. Saving takes one of two routes: the keeper for the trainer's own list file, a
 * direct write for another path. A failure ends either command with a message before the
 * recent-file list is touched.
 */
#include "qt/app/VerbListCommands.h"

#include "qt/platform/AfxDialogs.h"
#include "qt/platform/CFrameWnd.h"
#include "qt/platform/CWinApp.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringTable.h"
#include "core/trainer/CMorvadoView.h"
#include "core/trainer/Trainer.h"
#include "core/text/Windows1252.h"
#include "core/trainer/verbs/ListKeeper.h"
#include "core/trainer/verbs/VerbImport.h"
#include "core/trainer/verbs/VerbListStore.h"


#include <filesystem>
#include <optional>
#include <string>

namespace {

// The name the learner chose, for a message (Windows-1252).
std::string ShownName(const std::string& path)
{
    // Only the last path component is shown: "/home/a/Latein.txt" gives "Latein.txt". The message
    // texts are Windows-1252, so the name is converted before it is joined to them.
    return ansi::FromUtf8(std::filesystem::path(path).filename().string());
}

// The folder of the list file: where the dialogs start.
std::string ListFolder(const VerbListStore& store)
{
    std::error_code error;
    // This overload reports failure through the error code instead of throwing; the dialog is then
    // given an empty start folder.
    const std::filesystem::path absolute = std::filesystem::absolute(store.Path(), error);
    return error ? std::string() : absolute.parent_path().string();
}

std::optional<std::string> AskForFile(CFrameWnd* frame, bool open, const VerbListStore& store)
{
    return AfxGetFileName(frame, open, LoadStringResource(open ? IDS_OPEN_VERB_LIST : IDS_SAVE_VERB_LIST_AS),
                          ListFolder(store), LoadStringResource(IDS_VERB_LIST_FILTER));
}

void Tell(CFrameWnd* frame, const std::string& text)
{
    AfxMessageBox(frame, text);
}

CMorvadoView* ViewOf(CFrameWnd* frame)
{
    // The cast is unchecked: the frame's active view must be a CMorvadoView or null. Callers test
    // the result for null.
    return frame ? static_cast<CMorvadoView*>(frame->GetActiveView()) : nullptr;
}

// Saves the list as every change is saved; what to add to a message, or to
// the status bar, when it was not saved.
void KeepList(CFrameWnd* frame, Trainer& trainer, ListKeeper& keeper, std::string& message)
{
    const KeepOutcome outcome = trainer.SaveList(keeper);
    if (outcome.kind != KeepOutcome::Saved) {
        // The reason is appended on a new line, so a report already in the message stays readable
        // above it.
        message += "\n";
        message += outcome.message;
        if (outcome.kind == KeepOutcome::NotKept)
            if (CMorvadoView* view = ViewOf(frame))
                view->SetMessageText(outcome.message);
    }
}

} // namespace

void OpenVerbList(CFrameWnd* frame, Trainer& trainer, ListKeeper& keeper, const VerbListStore& store)
{
    if (!frame)
        return;
    const auto path = AskForFile(frame, true, store);
    if (!path)
        return;

    VerbList from;
    const LoadResult loaded = LoadVerbListFile(*path, from);
    if (!loaded.ok()) {
        const std::string reason = loaded.status == LoadStatus::Missing
                                       ? std::string("Die Datei gibt es nicht.")
                                       : DescribeLoadResult(loaded);
        Tell(frame, std::string("Die Datei „"_ansi) + ShownName(*path) +
                        std::string("“ konnte nicht geöffnet werden.\n"_ansi) + reason);
        return;
    }

    // Must be read before AddVerbs, since adding to an empty list can give it a current verb. Read
    // afterwards, it could no longer tell whether the view needs its first verb.
    const bool hadCurrent = trainer.HasCurrent();
    const ImportCounts counts = trainer.AddVerbs(from);
    std::string text = DescribeImport(ShownName(*path), counts, loaded);
    if (counts.added > 0)
        KeepList(frame, trainer, keeper, text);
    // A list that had no verb shows its first one.
    CMorvadoView* view = ViewOf(frame);
    if (view && !hadCurrent && trainer.HasCurrent())
        view->ShowVerb(trainer.CurrentVerb());
    // Shown only after the save, because KeepList may have added to the text why the list was not
    // kept.
    Tell(frame, text);
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(*path);
    // As the open command always has: the form's initial update again.
    frame->InitialUpdateFrame();
}

void SaveVerbListAs(CFrameWnd* frame, Trainer& trainer, ListKeeper& keeper, const VerbListStore& store)
{
    if (!frame)
        return;
    // Not const, because a name without a dot after its first character gets an extension below:
    // ".latein" becomes ".latein.txt", while "Latein.csv" stays as it is.
    auto path = AskForFile(frame, false, store);
    if (!path)
        return;
    // "Latein" becomes "Latein.txt", which the open dialog then shows.
    if (const std::string name = std::filesystem::path(*path).filename().string();
        name.find('.', 1) == std::string::npos)
        *path += ".txt";

    // The list of another trainer: that trainer's next save would replace
    // what is written here. While this one writes, it holds that lock.
    std::optional<VerbListStore> other;
    // `other` is declared outside this block so that it lives until the function returns, past the
    // write below.
    if (!store.IsListFile(*path) && std::filesystem::path(*path).filename() == kVerbListFileName) {
        other.emplace(*path);
        if (other->Lock() == VerbListStore::InUse) {
            Tell(frame, std::string("„"_ansi) + ShownName(*path) +
                            std::string("“ ist die Verbliste eines anderen Morvado-Fensters und wird nicht "
                                        "überschrieben. Speichern Sie unter einem anderen Namen, oder fügen Sie "
                                        "die Verben dort mit Strg+O hinzu."_ansi));
            return;
        }
    }

    // The trainer's own file goes through the keeper, like every other save of the list. The check
    // for an empty list applies only to the other branch.
    if (store.IsListFile(*path)) {
        if (const KeepOutcome outcome = trainer.SaveList(keeper); outcome.kind != KeepOutcome::Saved) {
            Tell(frame, outcome.message);
            return;
        }
    } else {
        // An empty list may still create a new file or replace one of zero bytes; only a file with
        // content stops it.
        if (const FileStamp standing = FileStamp::Now(*path);
            trainer.Verbs().IsEmpty() && standing.exists && standing.size > 0) {
            Tell(frame, std::string("Die Verbliste ist leer; „"_ansi) + ShownName(*path) +
                            std::string("“ wird nicht mit einer leeren Datei überschrieben."_ansi));
            return;
        }
        if (const SaveResult saved = WriteVerbListFile(*path, trainer.Verbs()); !saved) {
            Tell(frame, std::string("Die Verbliste konnte nicht unter „"_ansi) + ShownName(*path) +
                            std::string("“ gespeichert werden.\n"_ansi) + DescribeSaveError(saved));
            return;
        }
    }
    // Reached only when one of the two routes has written the file.
    if (CMorvadoView* view = ViewOf(frame))
        view->SetMessageText(std::string("Die Verbliste wurde in „"_ansi) + ShownName(*path) +
                             std::string("“ gespeichert."_ansi));
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(*path);
}
