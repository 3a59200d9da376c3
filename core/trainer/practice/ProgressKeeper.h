// The progress of the learner as the running trainer keeps it: read from its
// file only when first needed (the practice window opens, weak forms are
// drawn, or an answer is counted), so that a long history costs nothing at
// start-up; saved after every counted answer and at the end of the run.
//
// Nothing here can stop the trainer: a file that cannot be read gives empty
// progress (its damaged lines are skipped), and a save that fails is only
// reported through LastSave(); the counts stay in memory and go out with the
// next save. A file that could not be read at all is never written over, so
// that a passing read error does not wipe the learner's history.
#pragma once

#include "core/trainer/practice/Progress.h"

#include <functional>
#include <string>

class ProgressKeeper {
public:
    explicit ProgressKeeper(std::string path = kProgressFileName) : m_path(std::move(path)) {}

    // The progress, read from the file on the first call.
    const Progress& Get();

    // The schedule of "Schwächen üben", read with the progress; a change
    // goes out with the next save.
    PracticeSchedule& Schedule();

    // Counts one checked answer today and saves.
    void Record(std::string_view verbClass, const TaskCode& code, bool right);
    // Keeps the run's mark when at least one answer was checked, and saves.
    // Called again in the same run ("Bewertung", then the close), it brings
    // the run's one line up to date instead of adding another.
    void EndRun(std::int32_t right, std::int32_t tasks, std::int32_t checked);

    const ProgressFileResult& LastLoad() const { return m_load; }
    const ProgressFileResult& LastSave() const { return m_save; }
    const std::string& Path() const { return m_path; }

    // Called after every change, e.g. to redraw the practice window.
    void SetChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }

    // Today's day; tests replace it.
    std::function<std::string()> today = TodayDay;

private:
    void Save();

    std::string m_path;
    Progress m_progress;
    bool m_loaded = false;
    bool m_runKept = false;  // this run's mark is the newest in m_progress
    ProgressFileResult m_load;
    ProgressFileResult m_save;
    std::function<void()> m_listener;
};
