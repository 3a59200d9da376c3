// The progress of the learner as the running trainer keeps it: read from its
// file only when first needed (the practice window opens, weak forms are
// drawn, or an answer is counted), so that a long history costs nothing at
// start-up; saved after every counted answer and at the end of the run.
//
// Nothing here can stop the trainer: a file that cannot be read gives empty
// progress (its damaged lines are skipped, and kept for the file), and a
// save that fails keeps the counts in memory for the next save; the failure
// goes to the failure listener once per cause. A file that could not be read
// at all is never written over, so that a passing read error does not wipe
// the learner's history.
//
// Saving is off the press's path: Record counts in memory and asks the save
// scheduler to save soon (the application posts it to its event loop, so
// the button press returns before the disk is flushed; answers given in a
// row are saved together). Without a scheduler, or at the end of the run,
// the save is made at once.
//
// Other programs: what this trainer counted since its last save is kept
// apart, and when the file changed meanwhile (an editor, or a trainer of an
// older version) it is read again and the counts are added to what it holds,
// never put in its place. Only the trainer that owns the folder writes
// (SetWritable); a second one keeps its answers in memory and says so once.
//
// Nothing answered is lost silently. A file that cannot be read (larger
// than its limit, a pipe or a folder under its name, no permission) is told
// at start (StartNote) and never written over; the answers stay in memory,
// every save tries the file again, and once it can be read they are added to
// it. What is still unsaved at the end goes to a rescue file beside it
// (RescueUnsaved), under a name no file has yet. A second window hands its
// answers to the first (HandOver): a hidden file beside the progress, which
// the owner adds at its next save, also once it runs again after being
// stopped.
#pragma once

#include "core/trainer/practice/PracticeMemory.h"
#include "core/trainer/practice/Progress.h"

#include <cstdint>
#include <functional>
#include <vector>
#include <string>

class ProgressKeeper {
public:
    explicit ProgressKeeper(std::string path = kProgressFileName) : m_path(std::move(path)) {}

    // The progress, read from the file on the first call.
    const Progress& Get();

    // Counts one checked answer today and saves.
    void Record(std::string_view verbClass, const TaskCode& code, bool right);
    // The same for an answer the trainer checked, with the trainer's
    // schedule as it stands after it, which goes out with the save.
    void Record(const CheckedAnswer& answer, const ReviewSchedule& schedule);
    // Keeps the run's mark when at least one answer was checked, and saves.
    // Called again in the same run ("Bewertung", then the close), it brings
    // the run's one line up to date instead of adding another.
    void EndRun(std::int32_t right, std::int32_t tasks, std::int32_t checked);
    // Saves now what is waiting for the scheduled save; nothing when nothing is.
    void Flush();
    // Runs a save soon after the call that asks for it returns.
    using Scheduler = std::function<void(std::function<void()> save)>;
    void SetSaveScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }

    const ProgressFileResult& LastLoad() const { return m_load; }
    const ProgressFileResult& LastSave() const { return m_save; }
    const std::string& Path() const { return m_path; }

    // Whether this trainer writes the file (it owns the folder); true unless
    // told otherwise.
    void SetWritable(bool writable) { m_writable = writable; }

    // What the start must tell about the file, in German (Windows-1252): why
    // it cannot be read and what happens to this run's answers; empty when
    // it can be read or is missing. Looks at the file without reading it.
    std::string StartNote() const;
    // The answers counted since the last save that reached the file.
    std::uint64_t UnsavedAnswers() const;
    // The file could not be read at its last try (start or save).
    bool Unreadable() const { return m_loaded && !m_load; }
    // Writes the unsaved answers and marks to a new rescue file beside the
    // progress ("Morvado-Lernstand-gerettet.txt", else "...-gerettet-2.txt"
    // ...), never over a file; its name, or empty when nothing was unsaved
    // or nothing could be written (`error` then says why).
    std::string RescueUnsaved(int* error = nullptr);
    // A second window: writes what it counted to a hand-over file for the
    // folder's owner; true when written (or when there was nothing).
    bool HandOver();

    // Called after every change, e.g. to redraw the practice window.
    void SetChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }
    // Called with a German text (Windows-1252) when a save fails, or when the
    // progress is not saved since another trainer owns the folder: once per
    // cause, again only after a save succeeded in between.
    void SetFailureListener(std::function<void(const std::string&)> listener) { m_failure = std::move(listener); }

    // Today's day; tests replace it.
    std::function<std::string()> today = TodayDay;

private:
    void Save();
    // The file could not be read before: reads it again and, when it can be
    // read now, puts this run's counts into what it holds.
    bool TryReadingAgain();
    // Adds the hand-over files of second windows to the unsaved counts;
    // their names, to be removed once the save has written them.
    std::vector<std::string> TakeHandOvers();
    void Tell(int cause, const std::string& text);

    std::string m_path;
    Progress m_progress;  // the file's progress and what was counted since
    Progress m_unsaved;   // what was counted since the last save
    bool m_loaded = false;
    bool m_savePending = false;
    Scheduler m_scheduler;
    bool m_writable = true;
    bool m_runKept = false;  // this run's mark is the newest in m_progress
    ProgressFileResult m_load;
    ProgressFileResult m_save;
    FileStamp m_stamp;   // the file's version as last read or written
    int m_toldCause = 0; // the failure last told, 0 after a success
    std::function<void()> m_listener;
    std::function<void(const std::string&)> m_failure;
};
