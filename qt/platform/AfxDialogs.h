// The modal services of the platform: message boxes, file name dialogs and the
// blocking pause. Each can be intercepted by a hook, so that tests check what
// the program would show or wait for without blocking:
//
//     std::vector<std::string> texts;
//     SetMessageBoxHook([&](std::string_view text, std::string_view) {
//         texts.emplace_back(text);
//         return IDOK;
//     });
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

// `caption` as shown: never empty, the application's title stands for none.
using MessageBoxHook = std::function<int(std::string_view text, std::string_view caption)>;
void SetMessageBoxHook(MessageBoxHook hook);

// A modal box without icon, owned by `owner` (a hidden or missing owner gives
// a box of its own): one OK button (MB_OK, returns IDOK), or Ja and Nein with
// Nein the default (MB_YESNO | MB_DEFBUTTON2, returns IDYES or IDNO; closing
// the box is Nein). An empty caption means the application's title. A hook
// answers in the box's place; for a Ja/Nein box anything but IDYES is Nein.
int AfxMessageBox(QWidget* owner, std::string_view text, std::string_view caption = {}, std::uint32_t type = MB_OK);

// Asked for a file name to open (`open`) or to save as; returns the chosen
// path in the file system's encoding, or nothing when the learner cancelled.
// The dialog starts in `folder` (the file system's encoding; the current
// folder when empty) and offers the filters of `filters`, the first chosen:
// "name (*.ext);;name (*)" with Windows-1252 names. `caption`
// (Windows-1252) is the dialog's title.
using FileDialogHook = std::function<std::optional<std::string>(bool open)>;
void SetFileDialogHook(FileDialogHook hook);
std::optional<std::string> AfxGetFileName(QWidget* owner, bool open, std::string_view caption,
                                          const std::string& folder, std::string_view filters);

// Blocks the thread for `milliseconds`: no input, no painting.
using SleepHook = std::function<void(int milliseconds)>;
void SetSleepHook(SleepHook hook);
void Sleep(int milliseconds);
