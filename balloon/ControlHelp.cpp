#include "trainer/CMorvadoView.h"

bool CMorvadoView::OnHelpInfo(const HELPINFO&) { return true; }
