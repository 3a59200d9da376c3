// Help for the form's controls: a right-button press on a control, seen before
// it is delivered, or F1 on the focused control
// opens a balloon with the control's row of the help table.
//
//   right button: tail at the press, no fading, open while the button is held
//                 (the balloon takes the mouse, so the control sees neither
//                 press nor release);
//   F1:           tail at the control's centre, fades where the desktop fades
//                 tooltips, lingers one second after the mouse moved away.
#pragma once

#include "core/help/BalloonOptions.h"
#include "core/form/Afx.h"

#include <cstdint>

inline constexpr BalloonOptions kRightButtonHelpOptions = BalloonOption::NoAnimation | BalloonOption::CloseOnRButtonUp;
inline constexpr BalloonOptions kF1HelpOptions = BalloonOption::DelayClose | BalloonOption::CloseOnMouseMove;
inline constexpr std::uint32_t kF1HelpTimeout = 1000;

// True when `message` was a right-button press on a control of the help table:
// the balloon is then shown and the press is consumed.
bool ShowRightButtonHelp(const MSG* message);

// F1 on a control: its row of the help table, anchored at the control's
// centre.
void ShowF1Help(const HELPINFO& info);
