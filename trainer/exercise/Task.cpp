#include "trainer/CMorvadoView.h"

void CMorvadoView::OnNewTask() {}
void CMorvadoView::OnShowSolution() {}
void CMorvadoView::OnGrade() {}
