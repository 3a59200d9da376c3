// Qt input events as the pre-translation sees them: one MSG per key press or
// release, mouse button press, release or double click, mouse move and wheel
// turn, addressed to the widget that would receive it.
//
// Limits: presses on the window manager's frame and caption never reach the
// program, so the WM_NC... messages do not occur.
#pragma once

#include "platform/Afx.h"

#include <cstdint>

class QEvent;
class QWidget;

// Builds the MSG for `event` on its way to `receiver`; false when the event is
// no input message. Mouse input for a disabled control goes to its nearest
// enabled parent, as the window system delivers it.
bool MakeInputMessage(QWidget* receiver, const QEvent* event, MSG& message);

// The widget a message is addressed to.
QWidget* WidgetFromMessage(const MSG& message);

// The control id a widget carries (0 for none); set by the form when it is built.
int GetDlgCtrlID(const QWidget* widget);
void SetDlgCtrlID(QWidget* widget, int id);

// The virtual-key code of a Qt key, 0 when it has none.
int VirtualKeyFromQtKey(int qtKey);

// The state of a key when the message being pre-translated was made, as the
// high bit (pressed: negative) for VK_SHIFT, VK_CONTROL and VK_MENU and as the
// low bit (toggled on) for VK_CAPITAL, VK_NUMLOCK and VK_SCROLL.
short GetKeyState(int virtualKey);

// The modifier flags (FSHIFT, FCONTROL, FALT) of the current message.
std::uint8_t CurrentAcceleratorModifiers();
