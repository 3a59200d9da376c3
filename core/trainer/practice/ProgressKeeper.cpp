#include "core/trainer/practice/ProgressKeeper.h"

const Progress& ProgressKeeper::Get()
{
    if (!m_loaded) {
        m_loaded = true;
        m_load = ReadProgressFile(m_path, m_progress);
    }
    return m_progress;
}

PracticeSchedule& ProgressKeeper::Schedule()
{
    Get();
    return m_progress.Schedule();
}

void ProgressKeeper::Record(std::string_view verbClass, const TaskCode& code, bool right)
{
    Get();
    m_progress.Record(verbClass, code, right, today());
    Save();
}

void ProgressKeeper::EndRun(std::int32_t right, std::int32_t tasks, std::int32_t checked)
{
    if (checked <= 0)
        return;
    Get();
    if (m_runKept)
        m_progress.ReplaceLastRun({today(), right, tasks});
    else
        m_progress.AddRun({today(), right, tasks});
    m_runKept = true;
    Save();
}

void ProgressKeeper::Save()
{
    if (m_load)
        m_save = WriteProgressFile(m_path, m_progress);
    else
        m_save = m_load;
    if (m_listener)
        m_listener();
}
