#include "balloon/ControlHelp.h"
#include "trainer/CMorvadoView.h"

bool CMorvadoView::OnHelpInfo(const HELPINFO&) { return true; }

bool ShowRightButtonHelp(const MSG*) { return false; }
