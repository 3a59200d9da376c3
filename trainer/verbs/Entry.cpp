// Adding a verb ("hinzufügen").
#include "trainer/CMorvadoView.h"

void CMorvadoView::OnAddVerb() {}
