// Help for the form's controls: the help table, the right-button path and the
// launch of help balloons.
#pragma once

#include "platform/Afx.h"

// True when `message` was a right-button press on a control of the help table:
// the balloon is then shown and the press is consumed.
bool ShowRightButtonHelp(const MSG* message);
