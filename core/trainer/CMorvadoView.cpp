#include "core/trainer/CMorvadoView.h"

#include "core/help/ControlHelp.h"
#include "core/lexicon/Lexicon.h"
#include "core/trainer/verbs/VerbCheck.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/text/Windows1252.h"

CMorvadoView::CMorvadoView(Trainer& trainer, ListKeeper& keeper)
    : CFormView(IDD), m_trainer(trainer), m_keeper(keeper)
{
    // The lexicon is not read for the first paint: the first verb's meaning
    // appears with the first step through the list or the first task.
    ShowVerb(m_trainer.CurrentVerb(), false);
}

void CMorvadoView::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_RESULT, m_resultPicture);
    DDX_Text(dx, IDC_INFINITIVE, m_infinitive);
    DDX_Text(dx, IDC_PERFECT, m_perfect);
    DDX_Radio(dx, IDC_CONJ_E, m_conjugation);
    DDX_Text(dx, IDC_PARTICIPLE, m_participle);
    DDX_Text(dx, IDC_PROMPT, m_prompt);
    DDX_Text(dx, IDC_ANSWER, m_answer);
    DDX_Text(dx, IDC_SOLUTION, m_solution);
    DDX_Text(dx, IDC_SCORE, m_score);
    DDX_Text(dx, IDC_EXPLANATION, m_explanation);
    DDX_Text(dx, IDC_MEANING, m_meaning);
    // The form now shows these parts: the table of forms follows them.
    if (!dx->m_bSaveAndValidate && onVerbShown)
        onVerbShown(ShownVerb());
}

void CMorvadoView::OnInitialUpdate()
{
    m_score = m_trainer.ScoreText();
    CFormView::OnInitialUpdate();
    ResizeParentToFit();
    m_crossBitmap.LoadBitmap(IDB_CROSS);
    m_checkBitmap.LoadBitmap(IDB_CHECK);
    GetDlgItem(IDC_ANSWER)->EnableWindow(false);
    // No check or cross before the first answer.
    if (!m_initialUpdateDone)
        m_resultPicture.SetBitmap(CBitmap());
    m_initialUpdateDone = true;
    UpdateConjugationRadios();
}

namespace {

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
    // Enter in the answer field: "Zeige Lösung".
    {EN_RETURN, IDC_ANSWER, &CMorvadoView::OnShowSolution},
    {BN_CLICKED, IDC_GRADE, &CMorvadoView::OnGrade},
    {BN_CLICKED, IDC_RANDOM_VERB, &CMorvadoView::OnRandomVerb},
    {BN_CLICKED, IDC_PREVIOUS_VERB, &CMorvadoView::OnPreviousVerb},
    {BN_CLICKED, IDC_NEXT_VERB, &CMorvadoView::OnNextVerb},
    {BN_CLICKED, IDC_DELETE_VERB, &CMorvadoView::OnDeleteVerb},
};

std::string Naming(const VerbEntry& verb)
{
    return std::string("„"_ansi) + verb.infinitive + ", " + verb.perfect + ", " + verb.participle + std::string("“"_ansi);
}

} // namespace

bool CMorvadoView::OnCommand(int code, int id)
{
    for (const MessageMapEntry& entry : kMessageMap) {
        if (entry.code == code && entry.id == id) {
            (this->*entry.handler)();
            return true;
        }
    }
    return false;
}

bool CMorvadoView::OnHelpInfo(const HELPINFO& info)
{
    ShowF1Help(info);
    // Handled either way: no further help lookup.
    return true;
}

VerbEntry CMorvadoView::ShownVerb() const
{
    return {m_infinitive, m_perfect, m_participle, m_conjugation};
}

void CMorvadoView::ShowVerb(const VerbEntry& verb, bool withMeaning)
{
    m_infinitive = verb.infinitive;
    m_perfect = verb.perfect;
    m_participle = verb.participle;
    m_conjugation = verb.conjugation;
    m_shownPerfect = m_perfect;
    m_shownParticiple = m_participle;
    m_meaning.clear();
    if (withMeaning)
        ShowMeaning();
}

void CMorvadoView::ShowMeaning()
{
    m_meaning = MeaningOf(ShownVerb());
}

void CMorvadoView::EnableConjugationRadios(ClassChoice choice)
{
    if (choice == ClassChoice::kUnknown)
        return;
    // sequi and pati are consonantal: the e-conjugation's deponents end in -eri.
    GetDlgItem(IDC_CONJ_E)->EnableWindow(choice == ClassChoice::kAll);
    for (const int id : {IDC_CONJ_K, IDC_CONJ_KI})
        GetDlgItem(id)->EnableWindow(choice == ClassChoice::kAll || choice == ClassChoice::kConsonantal);
}

void CMorvadoView::UpdateConjugationRadios()
{
    EnableConjugationRadios(ClassChoiceOf(m_infinitive));
}

void CMorvadoView::OnInfinitiveKillFocus()
{
    // Only a changed infinitive can change the conjugation: leaving the
    // field as it was keeps the class the radio buttons show.
    if (GetDlgItem(IDC_INFINITIVE)->GetWindowText() == m_infinitive)
        return;
    UpdateData(true);
    const EntryCompletion completion = m_trainer.CompleteEntry({ShownVerb(), m_shownPerfect, m_shownParticiple});
    m_infinitive = completion.verb.infinitive;
    m_perfect = completion.verb.perfect;
    m_participle = completion.verb.participle;
    m_conjugation = completion.verb.conjugation;
    m_shownPerfect = completion.shownPerfect;
    m_shownParticiple = completion.shownParticiple;
    m_meaning = completion.meaning;
    EnableConjugationRadios(completion.radios);
    UpdateData(false);
    SetMessageText(completion.status);
}

void CMorvadoView::SaveChangedList()
{
    const KeepOutcome outcome = m_trainer.SaveList(m_keeper);
    if (outcome.kind == KeepOutcome::Failed)
        MessageBox(outcome.message);
    else if (outcome.kind == KeepOutcome::NotKept)
        SetMessageText(outcome.message);
}

void CMorvadoView::OnAddVerb()
{
    UpdateData(true);
    // The radio buttons follow the infinitive even when the entry is refused.
    UpdateConjugationRadios();
    const AddOutcome outcome = m_trainer.AddVerb(ShownVerb());
    if (!outcome.added) {
        MessageBox(outcome.refusal);
        return;
    }
    // A save that does not go well says so over the confirmation.
    SetMessageText(outcome.confirmation);
    SaveChangedList();
}

void CMorvadoView::ShowMovedVerb(const std::optional<VerbEntry>& verb)
{
    // Nothing moved: the form stays as it is.
    if (!verb)
        return;
    ShowVerb(*verb);
    UpdateConjugationRadios();
    UpdateData(false);
}

void CMorvadoView::OnPreviousVerb()
{
    ShowMovedVerb(m_trainer.PreviousVerb());
}

void CMorvadoView::OnNextVerb()
{
    ShowMovedVerb(m_trainer.NextVerb());
}

void CMorvadoView::OnRandomVerb()
{
    ShowMovedVerb(m_trainer.RandomVerb());
}

void CMorvadoView::OnDeleteVerb()
{
    if (!m_trainer.HasCurrent())
        return;
    const VerbEntry doomed = m_trainer.CurrentVerb();
    std::string question = "Soll das Verb " + Naming(doomed) + std::string(" aus der Liste gelöscht werden?"_ansi);
    const bool fieldsDiffer = GetDlgItem(IDC_INFINITIVE)->GetWindowText() != doomed.infinitive ||
                              GetDlgItem(IDC_PERFECT)->GetWindowText() != doomed.perfect ||
                              GetDlgItem(IDC_PARTICIPLE)->GetWindowText() != doomed.participle;
    if (fieldsDiffer)
        question += std::string("\n\nDie Felder zeigen ein anderes Verb; gelöscht wird das Verb der Liste."_ansi);
    if (MessageBox(question, {}, MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;

    const auto next = m_trainer.DeleteVerb();
    if (!next)
        return;
    ShowVerb(*next);
    if (m_trainer.HasCurrent())
        UpdateConjugationRadios();
    else
        EnableConjugationRadios(ClassChoice::kNone);
    UpdateData(false);
    SaveChangedList();
}

void CMorvadoView::OnNewTask()
{
    // What the learner typed and did not add is the verb of the task.
    UpdateData(true);
    const TaskOutcome outcome = m_trainer.NewTask(ShownVerb());
    if (outcome.verb) {
        ShowVerb(*outcome.verb);
        UpdateConjugationRadios();
    }
    if (!outcome.posed) {
        if (outcome.verb)
            UpdateData(false);
        SetMessageText(outcome.status);
        return;
    }
    m_prompt = outcome.prompt;
    m_score = m_trainer.ScoreText();
    ShowMeaning();
    m_answer.clear();
    m_solution.clear();
    m_explanation.clear();
    m_resultPicture.SetBitmap(CBitmap());
    // A form to be named is not typed: the answer field stays off, and
    // "Zeige Lösung" checks the cell chosen.
    const bool naming = !outcome.form.empty();
    GetDlgItem(IDC_ANSWER)->EnableWindow(!naming);
    UpdateData(false);
    GetDlgItem(naming ? IDC_SHOW_SOLUTION : IDC_ANSWER)->SetFocus();
    // A description of the previous answer does not belong to this task.
    SetMessageText(outcome.status);
    if (onNamingTask)
        onNamingTask(outcome.form);
}

void CMorvadoView::OnShowSolution()
{
    UpdateData(true);
    GetDlgItem(IDC_ANSWER)->EnableWindow(false);
    const bool naming = m_trainer.IsNamingTask();
    const Verdict verdict = naming ? m_trainer.NameForm(m_named) : m_trainer.ShowSolution(ShownVerb(), m_answer);
    // Without a form the field keeps what it held.
    if (verdict.built)
        m_solution = verdict.solution;
    m_resultPicture.SetBitmap(verdict.right ? m_checkBitmap : m_crossBitmap);
    m_score = m_trainer.ScoreText();
    // How the form is built, after the naming of a wrong answer: whole on
    // the form, and in the status bar as far as it reaches.
    std::string status = verdict.status;
    if (!verdict.buildUp.empty())
        status += (status.empty() ? "" : std::string(" – "_ansi)) + verdict.buildUp;
    m_explanation = status;
    UpdateData(false);
    SetMessageText(status);
    // Enter now poses the next task.
    GetDlgItem(IDC_NEW_TASK)->SetFocus();
    if (naming && onNamingTask)
        onNamingTask({});
    if (verdict.checked && onAnswerChecked)
        onAnswerChecked(*verdict.checked);
}

void CMorvadoView::OnGrade()
{
    if (onGraded)
        onGraded();
    MessageBox(m_trainer.Grade(), "Bewertung");
}
