#include "qt/platform/AfxInput.h"

#include "core/resources/Accelerators.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

Qt::KeyboardModifiers s_modifiers;  // of the last key message
constexpr char kCtrlIdProperty[] = "morvadoCtrlId";

// The virtual-key code of a Qt key, for the keys that the accelerator table
// and the start picture tell apart; 0 for any other key.
int VirtualKeyCode(int qtKey)
{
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
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

} // namespace

int GetDlgCtrlID(const QWidget* widget)
{
    return widget ? widget->property(kCtrlIdProperty).toInt() : 0;
}

void SetDlgCtrlID(QWidget* widget, int id)
{
    widget->setProperty(kCtrlIdProperty, id);
}

bool MakeInputMessage(QWidget* receiver, const QEvent* event, MSG& message)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        s_modifiers = key->modifiers();
        message.message = (s_modifiers & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        message.wParam = static_cast<std::uint32_t>(VirtualKeyCode(key->key()));
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const Qt::MouseButton button = mouse->button();
        if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
            return false;
        message.message = button == Qt::LeftButton ? WM_LBUTTONDOWN : button == Qt::RightButton ? WM_RBUTTONDOWN
                                                                                                : WM_MBUTTONDOWN;
        const QPoint at = mouse->globalPosition().toPoint();
        message.pt = {at.x(), at.y()};
        while (receiver && !receiver->isEnabled() && !receiver->isWindow())
            receiver = receiver->parentWidget();
    } else {
        return false;
    }
    message.hwnd = receiver;
    message.ctrlId = GetDlgCtrlID(receiver);
    return true;
}

std::uint8_t CurrentAcceleratorModifiers()
{
    return ((s_modifiers & Qt::ShiftModifier) ? FSHIFT : 0) | ((s_modifiers & Qt::ControlModifier) ? FCONTROL : 0) |
           ((s_modifiers & Qt::AltModifier) ? FALT : 0);
}

HELPINFO HelpInfoFor(const QWidget* control)
{
    const QPoint topLeft = control->mapToGlobal(QPoint(0, 0));
    return {GetDlgCtrlID(control), {topLeft.x(), topLeft.y(), topLeft.x() + control->width(), topLeft.y() + control->height()}};
}
