/*
 * Sets up the form, ties its controls to the view's members and sends button clicks to their
 * handlers. The constructor loads the verb list before any window exists; OnInitialUpdate later
 * does the work that needs controls. The conjugation radio buttons follow the ending of the
 * infinitive: they can be used only for verbs in -ere, since -are and -ire leave nothing to
 * choose.
 */
#include "trainer/CMorvadoView.h"

#include "trainer/Endings.h"

#include <iterator>

CMorvadoView::CMorvadoView()
    : CFormView(IDD), m_random(CRandom::FromTime())
{
    // The list must be read first: an empty one leaves m_current unset and the form's fields
    // blank.
    LoadVerbList();
    if (m_verbs.Count() > 0) {
        m_current = m_verbs.First();
        LoadCurrentVerb();
    }
}

CMorvadoView::~CMorvadoView()
{
    // Saving has to come before Clear, which would leave nothing to write.
    if (m_listChanged)
        SaveVerbList();
    m_verbs.Clear();
    m_checkBitmap.DeleteObject();
    m_crossBitmap.DeleteObject();
}

void CMorvadoView::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_RESULT, m_resultPicture);
    DDX_Text(dx, IDC_INFINITIVE, m_infinitive);
    DDX_Text(dx, IDC_PERFECT, m_perfect);
    // The radio group is exchanged as an index: 0 is its first button, -1 means that none is
    // chosen.
    DDX_Radio(dx, IDC_CONJ_E, m_conjugation);
    DDX_Text(dx, IDC_PARTICIPLE, m_participle);
    DDX_Text(dx, IDC_PROMPT, m_prompt);
    DDX_Text(dx, IDC_ANSWER, m_answer);
    DDX_Text(dx, IDC_SOLUTION, m_solution);
}

void CMorvadoView::OnInitialUpdate()
{
    // The base class comes first, as it fills the controls from the members through
    // DoDataExchange.
    CFormView::OnInitialUpdate();
    ResizeParentToFit();
    m_crossBitmap.LoadBitmap(IDB_CROSS);
    m_checkBitmap.LoadBitmap(IDB_CHECK);
    GetDlgItem(IDC_ANSWER)->EnableWindow(false);
    UpdateConjugationRadios();
    UpdatePerfectStem();
    UpdatePresentStem();
}

namespace {

// A handler is found by notification code and control together, so one control can have different
// handlers for different events.
struct MessageMapEntry {
    int code;
    int id;
    void (CMorvadoView::*handler)();
};

// F1 (OnHelpInfo) arrives through its own entry point, not through this map.
constexpr MessageMapEntry kMessageMap[] = {
    {BN_CLICKED, IDC_ADD_VERB, &CMorvadoView::OnAddVerb},
    {EN_KILLFOCUS, IDC_INFINITIVE, &CMorvadoView::OnInfinitiveKillFocus},
    {BN_CLICKED, IDC_NEW_TASK, &CMorvadoView::OnNewTask},
    {BN_CLICKED, IDC_SHOW_SOLUTION, &CMorvadoView::OnShowSolution},
    {BN_CLICKED, IDC_GRADE, &CMorvadoView::OnGrade},
    {BN_CLICKED, IDC_RANDOM_VERB, &CMorvadoView::OnRandomVerb},
    {BN_CLICKED, IDC_PREVIOUS_VERB, &CMorvadoView::OnPreviousVerb},
    {BN_CLICKED, IDC_NEXT_VERB, &CMorvadoView::OnNextVerb},
    {BN_CLICKED, IDC_DELETE_VERB, &CMorvadoView::OnDeleteVerb},
};

} // namespace

bool CMorvadoView::OnCommand(int code, int id)
{
    for (const MessageMapEntry& entry : kMessageMap) {
        if (entry.code == code && entry.id == id) {
            (this->*entry.handler)();
            return true;
        }
    }
    // False tells the caller that no entry matched the command.
    return false;
}

void CMorvadoView::EnableConjugationRadios(bool enable)
{
    for (const int id : {IDC_CONJ_E, IDC_CONJ_K, IDC_CONJ_KI})
        GetDlgItem(id)->EnableWindow(enable);
}

void CMorvadoView::UpdateConjugationRadios()
{
    // Only enables or disables; the chosen conjugation stays as it is. An infinitive with another
    // ending leaves the buttons unchanged.
    if (EndsIn(m_infinitive, "are") || EndsIn(m_infinitive, "ire"))
        EnableConjugationRadios(false);
    else if (EndsIn(m_infinitive, "ere"))
        EnableConjugationRadios(true);
}

void CMorvadoView::OnInfinitiveKillFocus()
{
    // Fetches the typed text first; without it the ending of the previous infinitive would be
    // tested.
    UpdateData(true);
    const bool ere = EndsIn(m_infinitive, "ere");
    // "monere" preselects index 0 and enables the buttons, "amare" clears the choice and disables
    // them.
    m_conjugation = ere ? 0 : -1;
    EnableConjugationRadios(ere);
    UpdateData(false);
}
