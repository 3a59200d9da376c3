// The learner's progress across runs: for every grammatical cell (person,
// number, tense, voice) and every conjugation class, how many answers were
// right and how many wrong, and the day of the last one; and the marks of the
// last runs with their days.
//
// It lives in a plain text file beside the verb list, one line per cell and
// class that has been asked, and one per run:
//
//     cell a 2 1 1 0 12 3 2026-12-15     class, person, number, tense, voice,
//                                        right, wrong, day of the last answer
//     run 2026-12-15 7 9 gut             day, right answers, tasks, mark
//     cell konj a 2 1 -1 0 4 1 2026-12-15   a form of another mood than the
//                                        indicative: its word (MoodFileWord)
//                                        after "cell", the fields as above
//
// A version that knows only the indicative keeps the lines with a mood word
// as it keeps any line it does not understand (see below), so its saves do
// not lose them.
// Fields are separated by single blanks, lines end in CR LF. Reading also
// takes what an editor may leave: a byte-order mark, several blanks or tabs
// between and after the fields, lines ending in LF or CR alone. The class is a short word without blanks: the word of its
// VerbClass (a, e, i, k, l, "irr", "-"; VerbClass.h), or a word of a later
// version, kept as it stands. The mark at the end of a run
// line is for the reader only: it is computed again from the two counts.
//
// Reading is tolerant: a line that is not one of the two kinds, or whose
// fields are out of range, is skipped and counted, and the rest is kept. The
// next save writes such lines back as they stood, after the rest (they may
// be a later version's, or a note of the learner's). Writing replaces the
// file through the careful file layer, as the verb list is written. The
// progress never reads or writes the verb list.
#pragma once

#include "core/files/AtomicFile.h"
#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/practice/ReviewSchedule.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The word of a mood in the progress file's lines: "konj", "imp", "inf",
// "part", "gerund", "gerundiv"; the indicative has none (empty), so its lines
// stay as they always were.
std::string_view MoodFileWord(Mood mood);
// The mood a word names; nothing for any other word (the indicative's
// lines have none).
std::optional<Mood> MoodOfFileWord(std::string_view word);

// The file's name, beside the verb list in the current directory.
inline constexpr const char* kProgressFileName = "Morvado-Lernstand.txt";

struct CellCounts {
    std::uint32_t right = 0;
    std::uint32_t wrong = 0;
    std::string lastDay;  // "YYYY-MM-DD", empty when never asked

    std::uint64_t Total() const { return std::uint64_t(right) + wrong; }
    friend bool operator==(const CellCounts&, const CellCounts&) = default;
};

struct RunMark {
    std::string day;  // "YYYY-MM-DD"
    std::int32_t right = 0;
    std::int32_t tasks = 0;
    friend bool operator==(const RunMark&, const RunMark&) = default;
};

class Progress {
public:
    // How many runs are kept; older ones drop out.
    static constexpr std::size_t kKeptRuns = 10;

    // Index of a task code among the cells of every mood, in the order of
    // AllFormCodes (FormCells.h); -1 for a code that names no form.
    static int CellIndex(const TaskCode& code);

    // Counts one checked answer of class `verbClass` on `day`. A code out of
    // range is not counted.
    void Record(std::string_view verbClass, const TaskCode& code, bool right, std::string_view day);
    // Adds counts at once (saturating), as the file reader does.
    void AddCounts(std::string_view verbClass, const TaskCode& code, std::uint32_t right, std::uint32_t wrong,
                   std::string_view day);
    // Keeps the mark of a run; the oldest goes when more than kKeptRuns are kept.
    void AddRun(RunMark run);
    // Adds all counts, runs and kept lines of `more`, as a save adds what
    // this trainer counted to what another one wrote meanwhile.
    void Add(const Progress& more);
    // A line the reader did not understand, kept to be written back.
    void KeepLine(std::string_view line) { m_keptLines.emplace_back(line); }
    const std::vector<std::string>& KeptLines() const { return m_keptLines; }
    // Replaces the newest run's mark (a run kept before it ended); adds it
    // when no run is kept.
    void ReplaceLastRun(RunMark run);

    // The counts of one class, or of all classes together (the latest day).
    CellCounts Cell(std::string_view verbClass, const TaskCode& code) const;
    CellCounts Cell(const TaskCode& code) const;
    // The classes that have counts, in alphabetical order.
    std::vector<std::string> Classes() const;
    // Oldest first.
    const std::deque<RunMark>& Runs() const { return m_runs; }
    bool Empty() const { return m_cells.empty() && m_runs.empty() && m_schedule.Empty(); }
    // What "Schwächen üben" remembers of each form and rule, kept in the
    // same file in lines of its own (ReviewSchedule.h).
    ReviewSchedule& Schedule() { return m_schedule; }
    const ReviewSchedule& Schedule() const { return m_schedule; }

    friend bool operator==(const Progress&, const Progress&) = default;

private:
    // Only the cells asked are kept, by their CellIndex: a class holds a
    // few dozen of its 133 cells, and a file of a thousand class words
    // (a damaged or hostile one) must not cost 133 cells each.
    using Cells = std::map<std::uint16_t, CellCounts>;
    void AddCountsAt(std::string_view verbClass, std::size_t index, std::uint32_t right, std::uint32_t wrong,
                     std::string_view day);
    std::map<std::string, Cells, std::less<>> m_cells;
    std::deque<RunMark> m_runs;
    std::vector<std::string> m_keptLines;
    ReviewSchedule m_schedule;
};

// The file contents, and reading them back; `damaged` (when given) receives
// the number of lines skipped.
std::string FormatProgress(const Progress& progress);
Progress ParseProgress(std::string_view bytes, std::size_t* damaged = nullptr);

struct ProgressFileResult {
    bool ok = true;
    int error = 0;              // errno of the step that failed
    std::size_t damaged = 0;    // lines skipped while reading
    FileStamp stamp;            // the version of the file read or written
    explicit operator bool() const { return ok; }
};

// The largest progress file that is read: some fifty times what six classes
// and the kept runs take.
inline constexpr std::size_t kProgressMaxBytes = std::size_t(1) << 20;

// Reads the file at `path` into `progress`. A missing file gives empty
// progress and ok; any other failure to read gives empty progress and the
// error. Only a regular file up to kProgressMaxBytes is read: a folder, a
// pipe or a device under the name is not waited on, and is an error as a
// larger file is. Never throws.
ProgressFileResult ReadProgressFile(const std::string& path, Progress& progress);
// Replaces the file at `path` atomically; EFBIG, writing nothing, when the
// file would be larger than kProgressMaxBytes (it could not be read back).
ProgressFileResult WriteProgressFile(const std::string& path, const Progress& progress);

// Why the progress was not saved, in German for the status bar (Windows-1252).
std::string DescribeProgressError(int error);

// Today in local time, "YYYY-MM-DD".
std::string TodayDay();
