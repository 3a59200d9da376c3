// When the forms come back with "Schwächen üben": a Leitner scheme over
// (verb, cell). Every checked answer puts its cell of its verb into a box:
// a wrong answer into box 1, which is due again three tasks later; a right
// one a box higher (a first answer that is right straight into box 3), each
// due after a longer gap: 3, 6, 15, 40, 100 tasks for boxes 1 to 5. Time is
// counted in tasks posed (the clock), so that a gap means the same whether
// the learner practises an hour a day or a week.
//
// The draw (DrawScheduled) takes one value of the generator and, over the
// cells the choice allows:
//   - a cell that is due, the longest overdue first, three times in four,
//     or always when every allowed cell has been asked;
//   - otherwise, and when nothing is due, a cell never asked of this verb,
//     picked by a second value;
//   - when nothing is due and every cell was asked, the one due soonest.
// So a wrong cell is back within a few tasks, again and again until it has
// been answered right several times in a row, and never-asked cells are
// mixed in at a share of one in four while mistakes wait.
//
// The schedule lives in the progress file, in two line kinds of its own:
//
//     clock 153                       tasks posed so far
//     box 2 2 -1 0 1 156 amare        person, number, tense, voice, box,
//                                     due at, the verb's infinitive (the
//                                     rest of the line)
//     box konj 2 2 -1 0 1 156 amare   the same for a form of another mood,
//                                     its word (MoodFileWord) first
#pragma once

#include "core/trainer/CRandom.h"
#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/exercise/FormCells.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class PracticeChoice;
class Progress;

class PracticeSchedule {
public:
    struct Box {
        std::uint8_t level = 0;  // 0: never asked; 1 .. kTopLevel
        std::uint32_t due = 0;   // the clock at which it is due
        friend bool operator==(const Box&, const Box&) = default;
    };
    static constexpr std::uint8_t kTopLevel = 5;
    // Tasks from an answer to the cell's next turn, by box.
    static std::uint32_t Gap(std::uint8_t level);

    // One more task posed.
    void Tick() { ++m_clock; }
    std::uint32_t Clock() const { return m_clock; }
    void SetClock(std::uint32_t clock) { m_clock = clock; }

    // Moves the cell of `verb` by an answer given now. An empty verb or a
    // code out of range is not kept.
    void Record(std::string_view verb, const TaskCode& code, bool right);
    // The cell's box; level 0 when never asked.
    Box Find(std::string_view verb, const TaskCode& code) const;
    void Set(std::string_view verb, const TaskCode& code, Box box);

    // The next task for `verb` within `choice`. Among never-asked cells,
    // those weak over all verbs of `history` (when given) come first by
    // weight (DrawWeighted); without it each is as likely.
    // With `activeOnly` (a verb without passive) and `exists` (the cells the
    // verb has a form in) as ChosenCells (TaskDraw.h), which must not be empty.
    TaskCode DrawScheduled(CRandom& random, const PracticeChoice& choice, std::string_view verb,
                           const Progress* history = nullptr, bool activeOnly = false,
                           const CellFilter& exists = {}) const;

    bool Empty() const { return m_clock == 0 && m_boxes.empty(); }
    const std::map<std::string, std::array<Box, kFormCellCount>, std::less<>>& Verbs() const { return m_boxes; }

    friend bool operator==(const PracticeSchedule&, const PracticeSchedule&) = default;

private:
    std::uint32_t m_clock = 0;
    std::map<std::string, std::array<Box, kFormCellCount>, std::less<>> m_boxes;
};

// The schedule's lines for the progress file, each ending in CR LF; nothing
// for an empty schedule.
std::string FormatScheduleLines(const PracticeSchedule& schedule);

// The four code fields of a cell in the progress file's lines ("2 1 -1 0":
// person, number, tense, voice), the one place where the file's integers
// become values and back; std::nullopt for a field that is not a whole number
// in its range.
std::optional<TaskCode> ParseTaskCode(std::string_view person, std::string_view number, std::string_view tense,
                                      std::string_view voice);
std::string FormatTaskCode(const TaskCode& code);
// One line (without its line end) of a schedule kind: true when it is one
// and was understood, and then kept in `schedule`. A line of another kind
// gives false and changes nothing.
bool IsScheduleLine(std::string_view line);
bool ParseScheduleLine(std::string_view line, PracticeSchedule& schedule);
