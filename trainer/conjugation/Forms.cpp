#include "trainer/CMorvadoView.h"

#include "trainer/conjugation/FormBuilder.h"

// Reads only the stems and the class letter as they were last derived, never
// what the form shows now; a form that cannot be built leaves m_solution alone.
void CMorvadoView::BuildSolution(std::int32_t person, std::int32_t number, std::int32_t tense, std::int32_t voice)
{
    const StemSet stems{m_presentStem, m_classLetter, m_perfectStem, m_participleStem};
    if (auto form = BuildForm(stems, person, number, tense, voice))
        m_solution = std::move(*form);
}
