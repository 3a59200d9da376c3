// Browsing and deleting verbs ("<", ">", "Zufall", "löschen").
#include "trainer/CMorvadoView.h"

#include "trainer/exercise/Draw.h"

namespace {

// The verb at the cursor goes into the members, the radio buttons, the stems
// and the form. Nothing is read from the form first: whatever was typed and
// not yet added is replaced.
void LoadVerbIntoForm(CMorvadoView& view)
{
    view.LoadCurrentVerb();
    view.UpdateConjugationRadios();
    view.UpdatePerfectStem();
    view.UpdatePresentStem();
    view.UpdateData(false);
}

} // namespace

void CMorvadoView::OnPreviousVerb()
{
    if (m_verbs.IsEmpty() || m_current == m_verbs.First())
        return;
    m_current = m_verbs.Previous(m_current);
    LoadVerbIntoForm(*this);
}

void CMorvadoView::OnNextVerb()
{
    if (m_verbs.IsEmpty() || m_current == m_verbs.Last())
        return;
    m_current = m_verbs.Next(m_current);
    LoadVerbIntoForm(*this);
}

void CMorvadoView::OnRandomVerb()
{
    if (m_verbs.IsEmpty())
        return;
    m_current = m_verbs.First();
    for (std::uint32_t steps = ScaleDraw(m_random.Next(), m_verbs.Count()); steps > 0; --steps)
        m_current = m_verbs.Next(m_current);
    LoadVerbIntoForm(*this);
}

void CMorvadoView::OnDeleteVerb()
{
    if (m_verbs.IsEmpty())
        return;
    m_current = m_verbs.Remove(m_current);
    m_listChanged = true;
    if (m_current == m_verbs.End())
        m_current = m_verbs.Previous(m_current);  // the new last entry, or End() when none is left

    if (!m_verbs.IsEmpty()) {
        LoadVerbIntoForm(*this);
    } else {
        m_infinitive.clear();
        m_perfect.clear();
        m_participle.clear();
        m_conjugation = -1;
        EnableConjugationRadios(false);
        UpdateData(false);
    }
    SaveChangedList();
}
