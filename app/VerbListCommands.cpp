/*
 * Carries out the two file commands of the verb list, opening another list and saving under a
 * chosen name. Both take the active view from the frame, ask for a path and stop silently when
 * there is none. Opening merges the file into the form's list instead of replacing it, then saves
 * the result. Saving goes through the view when the chosen file is the list file itself, and
 * otherwise writes the verbs straight to the other file.
 */
#include "app/VerbListCommands.h"

#include "platform/AfxDialogs.h"
#include "platform/CFrameWnd.h"
#include "platform/CWinApp.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "trainer/CMorvadoView.h"
#include "trainer/Windows1252.h"
#include "trainer/verbs/VerbImport.h"
#include "trainer/verbs/VerbListStore.h"

#include <QFile>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

// The name the learner chose, for a message (Windows-1252).
std::string ShownName(const std::string& path)
{
    return ansi::FromUtf8(std::filesystem::path(path).filename().string());
}

// The folder of the list file: where the dialogs start.
std::string ListFolder(const VerbListStore& store)
{
    // The error_code overload reports failure without throwing; the dialog then gets an empty
    // folder name.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(store.Path(), error);
    return error ? std::string() : absolute.parent_path().string();
}

std::optional<std::string> AskForFile(CFrameWnd* frame, bool open, const VerbListStore& store)
{
    return AfxGetFileName(frame, open, LoadStringResource(open ? IDS_OPEN_VERB_LIST : IDS_SAVE_VERB_LIST_AS),
                          ListFolder(store), LoadStringResource(IDS_VERB_LIST_FILTER));
}

std::string ListNotSaved(const VerbListStore& store, const SaveResult& result)
{
    // For these two refusals the store words the whole message itself; other failures get the
    // general sentence plus the cause.
    if (result.refusal == SaveResult::ListInUse || result.refusal == SaveResult::ListUnreadable)
        return store.NotSavingReason();
    return std::string("Die Verbliste „Morvado.txt“ konnte nicht gespeichert werden.\n"_ansi) +
           DescribeSaveError(result);
}

void Tell(CFrameWnd* frame, const std::string& text)
{
    AfxMessageBox(frame, text);
}

// The form shows the verb at the cursor; a list that was empty before gets
// its first verb there.
void ShowFirstVerbIfNone(CMorvadoView& view)
{
    // A cursor that already stands on an entry is left alone, so a merge does not move the learner
    // to another verb.
    if (view.m_verbs.IsEntry(view.m_current) || view.m_verbs.IsEmpty())
        return;
    // The cursor is set first because the loading and updating below work from it;
    // UpdateData(false) comes last to bring the finished state to the controls.
    view.m_current = view.m_verbs.First();
    view.LoadCurrentVerb();
    view.UpdateConjugationRadios();
    view.UpdatePerfectStem();
    view.UpdatePresentStem();
    view.UpdateData(false);
}

} // namespace

void OpenVerbList(CFrameWnd* frame)
{
    // The cast is unchecked: the frame's active view has to be a CMorvadoView.
    auto* view = frame ? static_cast<CMorvadoView*>(frame->GetActiveView()) : nullptr;
    if (!view)
        return;
    VerbListStore& store = view->ListStore();
    const auto path = AskForFile(frame, true, store);
    if (!path)
        return;

    // The file is read into a list of its own, so a failed load returns before the form's verbs
    // are touched.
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

    const ImportCounts counts = MergeVerbs(view->m_verbs, from);
    std::string text = DescribeImport(ShownName(*path), counts, loaded);
    // With nothing added there is nothing to save. When the save fails, the merged verbs stay in
    // the form's list and the reason is appended to the import report.
    if (counts.added > 0) {
        view->m_listChanged = true;
        ShowFirstVerbIfNone(*view);
        if (const SaveResult saved = view->SaveVerbList(); !saved)
            text += "\n" + ListNotSaved(store, saved);
    }
    Tell(frame, text);
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(*path);
    // As the open command always has: the form's initial update again.
    frame->InitialUpdateFrame(frame->GetActiveDocument(), true);
}

void SaveVerbListAs(CFrameWnd* frame)
{
    auto* view = frame ? static_cast<CMorvadoView*>(frame->GetActiveView()) : nullptr;
    if (!view)
        return;
    VerbListStore& store = view->ListStore();
    const auto path = AskForFile(frame, false, store);
    if (!path)
        return;

    if (store.IsListFile(*path)) {
        if (const SaveResult saved = view->SaveVerbList(); !saved) {
            Tell(frame, ListNotSaved(store, saved));
            return;
        }
    } else {
        struct stat info {};
        // An empty list may create a new file or fill one of 0 bytes, but an existing file of,
        // say, 120 bytes is refused.
        if (view->m_verbs.IsEmpty() && ::stat(path->c_str(), &info) == 0 && info.st_size > 0) {
            Tell(frame, std::string("Die Verbliste ist leer; „"_ansi) + ShownName(*path) +
                            std::string("“ wird nicht mit einer leeren Datei überschrieben."_ansi));
            return;
        }
        if (const SaveResult saved = WriteVerbListFile(*path, view->m_verbs); !saved) {
            Tell(frame, std::string("Die Verbliste konnte nicht unter „"_ansi) + ShownName(*path) +
                            std::string("“ gespeichert werden.\n"_ansi) + DescribeSaveError(saved));
            return;
        }
    }
    // Failures above have shown their message and returned, so this line and the recent-file entry
    // follow a successful write.
    view->SetMessageText(std::string("Die Verbliste wurde in „"_ansi) + ShownName(*path) +
                         std::string("“ gespeichert."_ansi));
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(*path);
}
