// "neue Aufgabe": draws a task, writes its question and counts it.
#include "trainer/CMorvadoView.h"
#include "trainer/exercise/Draw.h"
#include "trainer/exercise/TaskWords.h"

void CMorvadoView::OnNewTask()
{
    ++m_taskCount;
    // The order of the four draws is part of the behaviour: a generator fed
    // with known values must give the same task every time.
    m_person = DrawInRange(m_random, 1, 3);
    m_number = DrawInRange(m_random, 1, 2);
    m_tense = DrawInRange(m_random, -3, 6);
    m_voice = DrawInRange(m_random, 0, 2);
    m_taskPending = true;

    // The participle as the member holds it; the form is deliberately not read.
    UpdateParticipleStem();

    m_prompt = std::string(task_words::kQuestionStart);
    m_prompt += task_words::Person(m_person);
    m_prompt += task_words::Number(m_number);
    m_prompt += task_words::Tense(m_tense);
    m_prompt += task_words::Voice(m_voice);
    m_solution.clear();

    GetDlgItem(IDC_ANSWER)->EnableWindow(true);
    UpdateData(false);
    // A description of the previous wrong answer does not belong to this task.
    SetMessageText({});
}
