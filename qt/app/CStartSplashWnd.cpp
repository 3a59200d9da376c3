#include "qt/app/CStartSplashWnd.h"

#include "core/resources/Accelerators.h"

#include <QEvent>

#include <algorithm>
#include <iterator>

namespace {

// Presses that close the picture. Releases, moves and the wheel do not: the
// release that follows a swallowed press must not click anything either,
// and it does not, since the press never reached the control.
constexpr std::uint32_t kClosingMessages[] = {
    WM_KEYDOWN, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN,
};

// A modifier pressed alone is the first half of a chord such as Ctrl+N: the
// chord's own key press is the one that closes the picture and is swallowed,
// so the chord does nothing else.
constexpr std::uint32_t kModifierKeys[] = {VK_SHIFT, VK_CONTROL, VK_MENU};

bool IsModifierKey(const MSG& message)
{
    return (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) &&
           std::find(std::begin(kModifierKeys), std::end(kModifierKeys), message.wParam) != std::end(kModifierKeys);
}

}  // namespace

bool CStartSplashWnd::FilterSplashInput(const MSG* message)
{
    if (!s_current || !s_current->IsOpen() || !message)
        return false;
    if (std::find(std::begin(kClosingMessages), std::end(kClosingMessages), message->message) ==
        std::end(kClosingMessages))
        return false;
    if (IsModifierKey(*message))
        return false;
    s_current->CloseSplash();
    return true;
}

bool CStartSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The owner is mapped after its show event; raising afterwards keeps
        // the picture above it even where no window manager stacks owned
        // windows.
        if (watched == parentWidget() && IsOpen())
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
