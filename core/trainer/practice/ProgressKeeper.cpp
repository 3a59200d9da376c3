#include "core/trainer/practice/ProgressKeeper.h"

#include "core/text/Windows1252.h"

namespace {

// Not an errno: the cause "another trainer owns the folder".
constexpr int kNotOwner = -1;

} // namespace

const Progress& ProgressKeeper::Get()
{
    if (!m_loaded) {
        m_loaded = true;
        m_load = ReadProgressFile(m_path, m_progress);
        m_stamp = m_load.stamp;
    }
    return m_progress;
}

void ProgressKeeper::Record(std::string_view verbClass, const TaskCode& code, bool right)
{
    Get();
    m_progress.Record(verbClass, code, right, today());
    m_unsaved.Record(verbClass, code, right, today());
    if (!m_scheduler) {
        Save();
        return;
    }
    if (m_listener)
        m_listener();
    if (m_savePending)
        return;
    m_savePending = true;
    m_scheduler([this] { Flush(); });
}

void ProgressKeeper::Record(const CheckedAnswer& answer, const ReviewSchedule& schedule)
{
    Get();
    m_progress.Schedule() = schedule;
    Record(answer.verbClass, answer.task, answer.right);
}

void ProgressKeeper::Flush()
{
    if (!m_savePending)
        return;
    m_savePending = false;
    Save();
}

void ProgressKeeper::EndRun(std::int32_t right, std::int32_t tasks, std::int32_t checked)
{
    if (checked <= 0) {
        Flush();
        return;
    }
    m_savePending = false;
    Get();
    const RunMark run{today(), right, tasks};
    if (m_runKept) {
        m_progress.ReplaceLastRun(run);
        m_unsaved.ReplaceLastRun(run);
    } else {
        m_progress.AddRun(run);
        m_unsaved.AddRun(run);
    }
    m_runKept = true;
    Save();
}

void ProgressKeeper::Tell(int cause, const std::string& text)
{
    if (cause == m_toldCause)
        return;
    m_toldCause = cause;
    if (m_failure)
        m_failure(text);
}

void ProgressKeeper::Save()
{
    if (!m_writable) {
        m_save = {false, 0, 0, {}};
        Tell(kNotOwner, std::string("Der Lernstand wird nicht gespeichert: ein anderes Morvado-Fenster hat "
                                    "diesen Ordner geöffnet. Die Antworten zählen nur in diesem Fenster."_ansi));
    } else if (!m_load) {
        m_save = m_load;
    } else {
        // Another program wrote the file since: its counts, and ours added.
        // One it cannot read now is not written over.
        ProgressFileResult reread;
        if (const FileStamp now = FileStamp::Now(m_path); now.exists && !(now == m_stamp)) {
            Progress current;
            reread = ReadProgressFile(m_path, current);
            if (reread) {
                current.Add(m_unsaved);
                // The schedule is this trainer's own: only the folder's
                // owner writes, so what it holds is the newest.
                current.Schedule() = m_progress.Schedule();
                m_progress = std::move(current);
                m_stamp = reread.stamp;
            }
        }
        m_save = reread ? WriteProgressFile(m_path, m_progress) : reread;
        if (m_save) {
            m_unsaved = Progress();
            m_stamp = m_save.stamp;
            m_toldCause = 0;
        } else {
            Tell(m_save.error, DescribeProgressError(m_save.error));
        }
    }
    if (m_listener)
        m_listener();
}
