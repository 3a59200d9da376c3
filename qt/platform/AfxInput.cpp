#include "qt/platform/AfxInput.h"

#include "core/resources/Accelerators.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// The modifiers of the last key message.
Qt::KeyboardModifiers s_modifiers;

constexpr char kCtrlIdProperty[] = "morvadoCtrlId";

POINT ToPoint(QPoint p)
{
    return {p.x(), p.y()};
}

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

QWidget* WidgetFromMessage(const MSG& message)
{
    return static_cast<QWidget*>(const_cast<void*>(message.hwnd));
}

bool MakeInputMessage(QWidget* receiver, const QEvent* event, MSG& message)
{
    QWidget* target = receiver;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        message.message = (key->modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        message.wParam = static_cast<std::uint32_t>(VirtualKeyCode(key->key()));
        s_modifiers = key->modifiers();
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        switch (mouse->button()) {
        case Qt::LeftButton: message.message = WM_LBUTTONDOWN; break;
        case Qt::RightButton: message.message = WM_RBUTTONDOWN; break;
        case Qt::MiddleButton: message.message = WM_MBUTTONDOWN; break;
        default: return false;
        }
        message.pt = ToPoint(mouse->globalPosition().toPoint());
        // A disabled control's presses go to its nearest enabled parent.
        while (target && !target->isEnabled() && !target->isWindow())
            target = target->parentWidget();
    } else {
        return false;
    }
    message.hwnd = target;
    message.ctrlId = GetDlgCtrlID(target);
    return true;
}

HELPINFO HelpInfoFor(const QWidget* control)
{
    HELPINFO info;
    info.iCtrlId = GetDlgCtrlID(control);
    const QPoint topLeft = control->mapToGlobal(QPoint(0, 0));
    info.itemRect = {topLeft.x(), topLeft.y(), topLeft.x() + control->width(), topLeft.y() + control->height()};
    return info;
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
