/*
 * Shows the program's message boxes and file dialogs and makes its pauses, unless a hook takes the
 * call over. With a hook set, no dialog is built and no time is spent waiting here. Captions and
 * texts arrive in the program's ANSI encoding and are converted for Qt, while file paths go
 * through QFile's name encoding in both directions.
 */
#include "qt/platform/AfxDialogs.h"

#include "qt/platform/AfxResources.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringTable.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QShortcut>
#include <QAction>

#include <chrono>
#include <thread>

namespace {

// An empty hook, as at the start, means that the real dialog or pause is used; setting an empty
// one brings that back.
MessageBoxHook s_messageBoxHook;
FileDialogHook s_fileDialogHook;
SleepHook s_sleepHook;

QWidget* VisibleOwner(QWidget* owner)
{
    // The test is on the top-level window, so a widget inside a hidden window does not count as an
    // owner and the dialog gets no parent.
    return owner && owner->window()->isVisible() ? owner : nullptr;
}

} // namespace

void SetMessageBoxHook(MessageBoxHook hook) { s_messageBoxHook = std::move(hook); }
void SetFileDialogHook(FileDialogHook hook) { s_fileDialogHook = std::move(hook); }
void SetSleepHook(SleepHook hook) { s_sleepHook = std::move(hook); }

int AfxMessageBox(QWidget* owner, std::string_view text, std::string_view caption, std::uint32_t type)
{
    const bool yesNo = (type & MB_YESNO) != 0;
    if (caption.empty())
        caption = LoadStringResource(IDS_APP_TITLE);
    if (s_messageBoxHook) {
        const int answer = s_messageBoxHook(text, caption);
        // The hook's answer is narrowed to what the real box could return: for a yes/no question
        // everything but IDYES counts as No, and otherwise the result is IDOK.
        return yesNo ? (answer == IDYES ? IDYES : IDNO) : IDOK;
    }
    QMessageBox box(QMessageBox::NoIcon, AnsiToQString(caption), AnsiToQString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, VisibleOwner(owner));
    // Without this Qt guesses the format, and a text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    if (yesNo) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
        box.setDefaultButton((type & MB_DEFBUTTON2) ? QMessageBox::No : QMessageBox::Yes);
        // Escape, or closing the box, answers No, even when Yes is the default button.
        box.setEscapeButton(QMessageBox::No);
    }
    const int pressed = box.exec();
    return !yesNo ? IDOK : pressed == QMessageBox::Yes ? IDYES : IDNO;
}

std::optional<std::string> AfxGetFileName(QWidget* owner, bool open, std::string_view caption,
                                          const std::string& folder, std::string_view filters)
{
    if (s_fileDialogHook)
        return s_fileDialogHook(open);
    QFileDialog dialog(VisibleOwner(owner), AnsiToQString(caption), QFile::decodeName(folder.c_str()),
                       AnsiToQString(filters));
    PrepareFileDialog(dialog, open);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return std::nullopt;
    // Back to the byte form that file functions take, the reverse of the decodeName above.
    return QFile::encodeName(path).toStdString();
}

void PrepareFileDialog(QFileDialog& dialog, bool open)
{
    // Qt's own dialog, never the desktop's: only in Qt's can the trainer
    // make sure that nothing is deleted from it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // AnyFile lets the user type a name that does not exist yet.
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (open) {
        // Read-only already rules out deleting and renaming in the dialog, so opening needs none
        // of the steps below.
        dialog.setOption(QFileDialog::ReadOnly);
        return;
    }
    // Saving may want a new folder, so the dialog stays writable; what
    // deletes in it is taken out. The Delete key is a shortcut on the file
    // views, the context menu's entry an action.
    for (QShortcut* shortcut : dialog.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(QKeySequence::Delete) || shortcut->key() == QKeySequence(Qt::Key_Delete))
            shortcut->setEnabled(false);
    // Either mark is enough, the object name or the shortcut. A hidden action cannot be triggered
    // by its shortcut either.
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->objectName() == QLatin1String("qt_delete_action") ||
            action->shortcut() == QKeySequence(QKeySequence::Delete))
            action->setVisible(false);
}

void Sleep(int milliseconds)
{
    if (s_sleepHook)
        return s_sleepHook(milliseconds);
    // Blocks the calling thread; no events are handled meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
