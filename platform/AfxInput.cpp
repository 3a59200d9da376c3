/*
 * Turns Qt key, mouse and wheel events into Windows-style messages and keeps control ids on
 * widgets. MakeInputMessage picks the message number, finds the target widget and stores its id in
 * the message. Key events also leave their modifiers in a shared variable, which
 * CurrentAcceleratorModifiers reads later, so it must be asked after the key message was made and
 * before the next one.
 */
#include "platform/AfxInput.h"

#include "resources/Accelerators.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

// The modifiers of the last key message.
Qt::KeyboardModifiers s_modifiers;

constexpr char kCtrlIdProperty[] = "morvadoCtrlId";

// The 0 for other buttons, such as the side buttons, makes MakeInputMessage reject the event.
std::uint32_t ButtonMessage(Qt::MouseButton button, std::uint32_t left, std::uint32_t right, std::uint32_t middle)
{
    switch (button) {
    case Qt::LeftButton: return left;
    case Qt::RightButton: return right;
    case Qt::MiddleButton: return middle;
    default: return 0;
    }
}

POINT ToPoint(QPoint p)
{
    return {p.x(), p.y()};
}

// The virtual-key code of a Qt key, for the keys that the accelerator table
// and the start picture tell apart; 0 for any other key.
int VirtualKeyCode(int qtKey)
{
    // Letters and function keys run without gaps in both numberings, so an offset is enough: Key_C
    // is 2 past Key_A and gives 'C', Key_F5 gives VK_F1 + 4.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

} // namespace

int GetDlgCtrlID(const QWidget* widget)
{
    // A widget without the property yields an invalid QVariant, whose toInt() is 0, the same
    // answer as for a null widget.
    return widget ? widget->property(kCtrlIdProperty).toInt() : 0;
}

void SetDlgCtrlID(QWidget* widget, int id)
{
    widget->setProperty(kCtrlIdProperty, id);
}

QWidget* WidgetFromMessage(const MSG& message)
{
    // The cast back from void is valid because MakeInputMessage stores a QWidget pointer there; a
    // pointer of another type must not be put into hwnd.
    return static_cast<QWidget*>(const_cast<void*>(message.hwnd));
}

// On false the message may be partly filled and must not be used. Fields that a case does not set
// keep the caller's values.
bool MakeInputMessage(QWidget* receiver, const QEvent* event, MSG& message)
{
    QWidget* target = receiver;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        const bool press = event->type() == QEvent::KeyPress;
        message.message = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
        // A key without a code still makes a message, with wParam 0.
        message.wParam = static_cast<std::uint32_t>(VirtualKeyCode(key->key()));
        // A key event has no position of its own, so the cursor's is taken.
        message.pt = ToPoint(QCursor::pos());
        s_modifiers = key->modifiers();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress)
            message.message = ButtonMessage(mouse->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
        else if (event->type() == QEvent::MouseButtonRelease)
            message.message = ButtonMessage(mouse->button(), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
        else if (event->type() == QEvent::MouseButtonDblClick)
            message.message = ButtonMessage(mouse->button(), WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK + 3, WM_LBUTTONDBLCLK + 6);
        else
            message.message = WM_MOUSEMOVE;
        if (message.message == 0)
            return false;
        message.pt = ToPoint(mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        message.message = WM_MOUSEWHEEL;
        message.pt = ToPoint(wheel->globalPosition().toPoint());
        break;
    }
    default:
        return false;
    }
    // Key messages stay with their receiver even if it is disabled. For the mouse the climb ends
    // at the first enabled widget or at the window, so a disabled window still gets the message
    // and it never passes to the window's owner.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        while (target && !target->isEnabled() && !target->isWindow())
            target = target->parentWidget();
    message.hwnd = target;
    message.ctrlId = GetDlgCtrlID(target);
    return true;
}

std::uint8_t CurrentAcceleratorModifiers()
{
    std::uint8_t flags = 0;
    if (s_modifiers & Qt::ShiftModifier)
        flags |= FSHIFT;
    if (s_modifiers & Qt::ControlModifier)
        flags |= FCONTROL;
    if (s_modifiers & Qt::AltModifier)
        flags |= FALT;
    return flags;
}
