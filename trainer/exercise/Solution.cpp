// "Zeige Lösung": builds the task's form, shows it with the check or the
// cross, and counts a right answer once per task.
#include "trainer/CMorvadoView.h"
#include "trainer/conjugation/FormBuilder.h"
#include "trainer/exercise/AnswerDescription.h"

void CMorvadoView::OnShowSolution()
{
    UpdateData(true);
    GetDlgItem(IDC_ANSWER)->EnableWindow(false);

    const StemSet stems{m_presentStem, m_classLetter, m_perfectStem, m_participleStem};
    const auto build = [&stems](const TaskCode& code) {
        return BuildForm(stems, code.person, code.number, code.tense, code.voice);
    };
    // Without a task, or without a builder for it (a present-system task and
    // no class), m_solution keeps what the field held, which an empty answer
    // would equal: such an answer is not right.
    const bool built = build({m_person, m_number, m_tense, m_voice}).has_value();
    BuildSolution(m_person, m_number, m_tense, m_voice);

    const bool right = built && m_answer == m_solution;
    if (right && m_taskPending)
        ++m_correctCount;
    m_taskPending = false;
    m_resultPicture.SetBitmap(right ? m_checkBitmap : m_crossBitmap);
    UpdateData(false);

    SetMessageText(right ? std::string() : DescribeWrongAnswer(m_answer, build));
}
