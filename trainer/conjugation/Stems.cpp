/*
 * Defines the three stem updates with empty bodies; calls change nothing.
 */
#include "trainer/CMorvadoView.h"

void CMorvadoView::UpdatePresentStem() {}
void CMorvadoView::UpdatePerfectStem() {}
void CMorvadoView::UpdateParticipleStem() {}
