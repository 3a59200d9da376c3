// Adding a verb ("hinzufügen").
#include "trainer/CMorvadoView.h"

#include "trainer/Endings.h"
#include "trainer/Windows1252.h"

#include <string_view>

namespace {

// The list file has no quoting: a comma would split a principal part into two
// fields, a line break would split the verb into two lines. Returns the
// learner's message for the first such character, or nothing.
std::string_view UnstorableCharacter(const CMorvadoView& view)
{
    const std::string_view parts[] = {view.m_infinitive, view.m_perfect, view.m_participle};
    for (const std::string_view part : parts)
        if (part.find(',') != std::string_view::npos)
            return "Die Stammformen dürfen kein Komma enthalten"_ansi;
    for (const std::string_view part : parts)
        if (part.find_first_of("\r\n") != std::string_view::npos)
            return "Die Stammformen dürfen keinen Zeilenumbruch enthalten"_ansi;
    return {};
}

} // namespace

void CMorvadoView::OnAddVerb()
{
    UpdateData(true);

    if (EndsIn(m_infinitive, "are") || EndsIn(m_infinitive, "ire")) {
        EnableConjugationRadios(false);
    } else if (EndsIn(m_infinitive, "ere")) {
        EnableConjugationRadios(true);
    } else {
        MessageBox("Infinitiv muss mit 'are', 'ere' oder 'ire' enden");
        return;
    }
    if (m_perfect.empty() || m_perfect.back() != 'i') {
        MessageBox("1. Sg. Perfekt muss mit ' i ' enden");
        return;
    }
    if (const std::string_view refusal = UnstorableCharacter(*this); !refusal.empty()) {
        MessageBox(refusal);
        return;
    }

    UpdatePerfectStem();
    m_current = m_verbs.Append({m_infinitive, m_perfect, m_participle, m_conjugation});
    m_listChanged = true;
    UpdatePresentStem();
    SaveChangedList();
}

void CMorvadoView::SaveChangedList()
{
    const SaveResult result = SaveVerbList();
    if (result.refusal == SaveResult::ListInUse || result.refusal == SaveResult::ListUnreadable)
        SetMessageText(ListStore().NotSavingReason());  // told at the start already
    else if (!result.ok)
        MessageBox(std::string("Die Verbliste „Morvado.txt“ konnte nicht gespeichert werden.\n"_ansi) +
                   DescribeSaveError(result));
}
