#include "qt/platform/AfxDialogs.h"

#include "qt/platform/AfxResources.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringTable.h"

#include <QFile>
#include <QFileDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>

#include <chrono>
#include <thread>

namespace {

MessageBoxHook& messageBoxHook()
{
    static MessageBoxHook hook;
    return hook;
}

FileDialogHook& fileDialogHook()
{
    static FileDialogHook hook;
    return hook;
}

SleepHook& sleepHook()
{
    static SleepHook hook;
    return hook;
}

QWidget* visibleOwner(QWidget* owner)
{
    return owner && owner->window()->isVisible() ? owner : nullptr;
}

} // namespace

void SetMessageBoxHook(MessageBoxHook hook)
{
    messageBoxHook() = std::move(hook);
}

int AfxMessageBox(QWidget* owner, std::string_view text, std::string_view caption, std::uint32_t type)
{
    const bool yesNo = (type & MB_YESNO) != 0;
    if (caption.empty())
        caption = LoadStringResource(IDS_APP_TITLE);
    if (messageBoxHook()) {
        const int answer = messageBoxHook()(text, caption);
        return yesNo ? (answer == IDYES ? IDYES : IDNO) : IDOK;
    }

    QMessageBox box(QMessageBox::NoIcon, AnsiToQString(caption), AnsiToQString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, visibleOwner(owner));
    box.setTextFormat(Qt::PlainText);
    if (yesNo) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
        box.setDefaultButton((type & MB_DEFBUTTON2) ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
    const int pressed = box.exec();
    if (!yesNo)
        return IDOK;
    return pressed == QMessageBox::Yes ? IDYES : IDNO;
}

void SetFileDialogHook(FileDialogHook hook)
{
    fileDialogHook() = std::move(hook);
}

std::optional<std::string> AfxGetFileName(QWidget* owner, bool open, std::string_view caption,
                                          const std::string& folder, std::string_view filters)
{
    if (fileDialogHook())
        return fileDialogHook()(open);

    const QString filter = AnsiToQString(filters);
    const QString title = AnsiToQString(caption);
    const QString start = folder.empty() ? QString() : QFile::decodeName(QByteArray::fromStdString(folder));
    const QString path = open ? QFileDialog::getOpenFileName(visibleOwner(owner), title, start, filter)
                              : QFileDialog::getSaveFileName(visibleOwner(owner), title, start, filter);
    if (path.isEmpty())
        return std::nullopt;
    return QFile::encodeName(path).toStdString();
}

void SetSleepHook(SleepHook hook)
{
    sleepHook() = std::move(hook);
}

void Sleep(int milliseconds)
{
    if (sleepHook())
        return sleepHook()(milliseconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
