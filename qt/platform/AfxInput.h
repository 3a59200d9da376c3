// Qt input events as the pre-translation sees them: one MSG per key press and
// per press of the left, right or middle mouse button, addressed to the widget
// that would receive it. Releases, moves and the wheel are never consumed by
// any filter of the program, so they are not offered. Presses on the window
// manager's frame and caption never reach the program.
#pragma once

#include "core/form/Afx.h"

#include <cstdint>

#include <functional>

class QEvent;
class QLineEdit;
class QString;
class QWidget;

// Builds the MSG for `event` on its way to `receiver`; false when the event is
// none of these. A press on a disabled control goes to its nearest enabled
// parent, as the window system delivers it.
bool MakeInputMessage(QWidget* receiver, const QEvent* event, MSG& message);
// The widget a message is addressed to.
inline QWidget* WidgetFromMessage(const MSG& message) { return static_cast<QWidget*>(const_cast<void*>(message.hwnd)); }
// The modifier flags (FSHIFT, FCONTROL, FALT) of the last key message.
std::uint8_t CurrentAcceleratorModifiers();

// The control id a widget carries (0 for none); set as a form is built.
int GetDlgCtrlID(const QWidget* widget);
void SetDlgCtrlID(QWidget* widget, int id);
// The help request for F1 on `control`: its id and its rectangle on the screen.
HELPINFO HelpInfoFor(const QWidget* control);

// Puts the trainer's one input filter (core/text/InputFilter.h) in front of
// `edit`, on every way text comes in: typed or pasted (a validator refuses
// the edit), and set from outside the program's own code, as a screen
// reader or an input tool sets it through the accessibility interface
// (QAccessibleEditableTextInterface, which calls setText past any
// validator): such a change is checked once it is made and undone when it
// is refused. `refused` receives the message (German), naming the field by
// `fieldName()` ("Grundform"). Texts the program shows itself go through
// SetEditTextUnchecked.
void FilterLineEdit(QLineEdit* edit, std::function<QString()> fieldName, std::function<void(const QString&)> refused);
// Whether a filtered field keeps the long vowels ā ē ī ō ū ȳ (the answer,
// when lengths are shown or checked) instead of dropping their marks; such a
// field also takes a vowel and a colon ("a:") or a combining macron as ā.
void SetEditKeepsLengths(QLineEdit* edit, bool keep);
bool EditKeepsLengths(const QLineEdit* edit);
// Shows `text` in a filtered field without checking it (a verb of the list).
void SetEditTextUnchecked(QLineEdit* edit, const QString& text);
