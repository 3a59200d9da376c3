// Browsing and deleting verbs ("<", ">", "Zufall", "löschen").
#include "trainer/CMorvadoView.h"

void CMorvadoView::OnPreviousVerb() {}
void CMorvadoView::OnNextVerb() {}
void CMorvadoView::OnRandomVerb() {}
void CMorvadoView::OnDeleteVerb() {}
