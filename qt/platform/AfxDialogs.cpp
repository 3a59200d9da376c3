#include "qt/platform/AfxDialogs.h"

#include "qt/platform/AfxResources.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringTable.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <chrono>
#include <thread>

namespace {

MessageBoxHook s_messageBoxHook;
FileDialogHook s_fileDialogHook;
SleepHook s_sleepHook;

QWidget* VisibleOwner(QWidget* owner)
{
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
        return yesNo ? (answer == IDYES ? IDYES : IDNO) : IDOK;
    }
    QMessageBox box(QMessageBox::NoIcon, AnsiToQString(caption), AnsiToQString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, VisibleOwner(owner));
    box.setTextFormat(Qt::PlainText);
    if (yesNo) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
        box.setDefaultButton((type & MB_DEFBUTTON2) ? QMessageBox::No : QMessageBox::Yes);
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
    const auto ask = open ? &QFileDialog::getOpenFileName : &QFileDialog::getSaveFileName;
    const QString path = ask(VisibleOwner(owner), AnsiToQString(caption), QFile::decodeName(folder.c_str()),
                             AnsiToQString(filters), nullptr, {});
    if (path.isEmpty())
        return std::nullopt;
    return QFile::encodeName(path).toStdString();
}

void Sleep(int milliseconds)
{
    if (s_sleepHook)
        return s_sleepHook(milliseconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
