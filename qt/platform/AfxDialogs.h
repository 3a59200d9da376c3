// The modal services of the platform: message boxes, file name dialogs and the
// blocking pause. Each can be answered by a hook instead, so that tests check
// what the program would show or wait for without blocking:
//
//     SetMessageBoxHook([&](std::string_view text, std::string_view) { texts.emplace_back(text); return IDOK; });
//     ...
//     SetMessageBoxHook({});   // real boxes again
//
// Texts handed to and from the hooks are Windows-1252 bytes, like every text
// inside the trainer.
#pragma once

#include "core/form/Afx.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

// A modal box without icon, owned by `owner` (a hidden or missing owner gives
// a box of its own): one OK button (MB_OK, returns IDOK), or Ja and Nein with
// Nein the default (MB_YESNO | MB_DEFBUTTON2, returns IDYES or IDNO; closing
// the box is Nein). An empty caption means the application's title, and the
// hook gets the caption as shown. For a Ja/Nein box anything but IDYES from
// the hook is Nein.
int AfxMessageBox(QWidget* owner, std::string_view text, std::string_view caption = {}, std::uint32_t type = MB_OK);
using MessageBoxHook = std::function<int(std::string_view text, std::string_view caption)>;
void SetMessageBoxHook(MessageBoxHook hook);

// Asked for a file name to open (`open`) or to save as; returns the chosen
// path in the file system's encoding, or nothing when the learner cancelled.
// The dialog, titled `caption`, starts in `folder` (the current folder when
// empty) and offers `filters` ("name (*.ext);;name (*)"), the first chosen.
// Texts are Windows-1252, paths in the file system's encoding.
// Neither dialog can destroy anything: the open dialog is read-only (no
// deleting, renaming or new folder), the save dialog deletes nothing (its
// Delete key and the delete entry of its context menu are gone), so a slip
// while choosing a file never costs a file or a folder.
std::optional<std::string> AfxGetFileName(QWidget* owner, bool open, std::string_view caption,
                                          const std::string& folder, std::string_view filters);
using FileDialogHook = std::function<std::optional<std::string>(bool open)>;
// Sets up `dialog` as AfxGetFileName shows it; tests look at the result.
class QFileDialog;
void PrepareFileDialog(QFileDialog& dialog, bool open);
void SetFileDialogHook(FileDialogHook hook);

// Blocks the thread for `milliseconds`: no input, no painting.
void Sleep(int milliseconds);
using SleepHook = std::function<void(int milliseconds)>;
void SetSleepHook(SleepHook hook);
