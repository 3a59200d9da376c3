#include "trainer/CMorvadoView.h"

void CMorvadoView::BuildSolution(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
