/*
 * Keeps one box for each form cell of a verb, measures when it is due against a clock of posed
 * tasks, and picks the next cell from that. Record moves a box with Find and Set, while
 * DrawScheduled only reads, so drawing a task changes neither the clock nor a box. Level 0 stands
 * for never asked throughout: Find gives it for an unknown verb, the writer leaves such boxes out
 * and the line parser refuses them. The formatting and parsing functions mirror each other field
 * by field and must be changed together.
 */
#include "core/trainer/practice/PracticeSchedule.h"

#include "core/files/FileParts.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/Draw.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/exercise/TaskDraw.h"
#include "core/trainer/practice/PracticeChoice.h"
#include "core/trainer/practice/Progress.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// The first word of `line` and the rest after one blank.
std::string_view TakeWord(std::string_view& line)
{
    // Exactly one blank is dropped after the word, so two blanks in a row give an empty word next,
    // which the number fields then refuse.
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    line = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    return word;
}

} // namespace

std::uint32_t PracticeSchedule::Gap(std::uint8_t level)
{
    constexpr std::uint32_t kGaps[kTopLevel + 1] = {0, 3, 6, 15, 40, 100};
    return kGaps[std::min<std::uint8_t>(level, kTopLevel)];
}

void PracticeSchedule::Record(std::string_view verb, const TaskCode& code, bool right)
{
    // At clock 20 a wrong answer gives level 1, due at 23; a right one at 23 then gives level 2,
    // due at 29. A first answer that is right at 20 goes to level 3, due at 35.
    Box box = Find(verb, code);
    if (!right)
        box.level = 1;
    else if (box.level == 0)
        box.level = 3;
    else
        box.level = static_cast<std::uint8_t>(std::min<int>(box.level + 1, kTopLevel));
    // Must follow the change of level, because the gap is that of the new box.
    box.due = m_clock + Gap(box.level);
    Set(verb, code, box);
}

PracticeSchedule::Box PracticeSchedule::Find(std::string_view verb, const TaskCode& code) const
{
    // A negative index means the code has no cell, so it is tested before it is used as an array
    // index. Looking up with find, not operator[], keeps a mere question from adding the verb.
    const int index = Progress::CellIndex(code);
    const auto it = m_boxes.find(verb);
    if (index < 0 || it == m_boxes.end())
        return {};
    return it->second[static_cast<std::size_t>(index)];
}

void PracticeSchedule::Set(std::string_view verb, const TaskCode& code, Box box)
{
    const int index = Progress::CellIndex(code);
    if (index < 0 || verb.empty())
        return;
    auto it = m_boxes.find(verb);
    // A verb's first box brings the whole array with it, the other cells at level 0.
    if (it == m_boxes.end())
        it = m_boxes.emplace(std::string(verb), std::array<Box, kFormCellCount>{}).first;
    it->second[static_cast<std::size_t>(index)] = box;
}

TaskCode PracticeSchedule::DrawScheduled(CRandom& random, const PracticeChoice& choice, std::string_view verb,
                                         const Progress* history, bool activeOnly, const CellFilter& exists) const
{
    // The allowed cells in the order of AllFormCodes; the most overdue of
    // the due ones, the soonest of the others, and the never asked.
    std::optional<TaskCode> due, soonest;
    Box dueBox, soonestBox;
    std::vector<TaskCode> fresh;
    for (const TaskCode& code : ChosenCells(choice, activeOnly, exists)) {
        const Box box = Find(verb, code);
        // Has to be sorted out before the due test: a never-asked box has due 0 and would pass as
        // the longest overdue.
        if (box.level == 0) {
            fresh.push_back(code);
            continue;
        }
        // On the same due time the lower level goes first. On a full tie the strict comparison
        // keeps the cell met first.
        const auto earlier = [](const Box& a, const Box& b) {
            return a.due < b.due || (a.due == b.due && a.level < b.level);
        };
        if (box.due <= m_clock) {
            if (!due || earlier(box, dueBox))
                due = code, dueBox = box;
        } else if (!soonest || earlier(box, soonestBox)) {
            soonest = code, soonestBox = box;
        }
    }
    // Taken even when only one kind of cell is left, so this step uses one value of the generator
    // in every case. Draws 0 to 8191 give share 0, since 8191 * 4 / 32767 is 0 and 8192 * 4 /
    // 32767 is 1; that is a quarter of the 32768 values.
    const std::uint32_t share = ScaleDraw(random.Next(), 4);
    if (due && (fresh.empty() || share != 0))
        return *due;
    // Reached when nothing is due, or when share 0 lets a new cell go ahead of a due one.
    if (!fresh.empty())
        return history ? DrawWeighted(random, fresh, *history)
                       : fresh[ScaleDraw(random.Next(), static_cast<std::uint32_t>(fresh.size()))];
    // With no fresh cell left, a due one would have been returned above, so `soonest` is set here
    // provided ChosenCells gave at least one cell.
    return soonest ? *soonest : *due;
}

// The file's person, number, tense and voice fields ("2 1 0 1"), the one
// place their integer codes become values; std::nullopt for a field that is
// not a whole number or out of its range.
std::optional<TaskCode> ParseTaskCode(std::string_view person, std::string_view number, std::string_view tense,
                                      std::string_view voice)
{
    std::int32_t codes[4] = {};
    if (!ParseWhole(person, codes[0]) || !ParseWhole(number, codes[1]) || !ParseWhole(tense, codes[2]) ||
        !ParseWhole(voice, codes[3]))
        return std::nullopt;
    const auto p = FromCode<Person>(codes[0]);
    const auto n = FromCode<Number>(codes[1]);
    const auto t = FromCode<Tense>(codes[2]);
    const auto v = FromCode<Voice>(codes[3]);
    if (!p || !n || !t || !v)
        return std::nullopt;
    // The mood is not among the four fields; the callers that parse lines set it afterwards.
    return TaskCode{*p, *n, *t, *v};
}

// ... and back: "2 1 0 1".
std::string FormatTaskCode(const TaskCode& code)
{
    return std::to_string(CodeOf(code.person)) + ' ' + std::to_string(CodeOf(code.number)) + ' ' +
           std::to_string(CodeOf(code.tense)) + ' ' + std::to_string(CodeOf(code.voice));
}

std::string FormatScheduleLines(const PracticeSchedule& schedule)
{
    if (schedule.Empty())
        return {};
    std::string out = "clock " + std::to_string(schedule.Clock()) + "\r\n";
    for (const auto& [verb, boxes] : schedule.Verbs()) {
        for (const TaskCode& code : AllFormCodes()) {
            // The index is used without a test, which relies on each code of AllFormCodes having a
            // cell.
            const PracticeSchedule::Box& box = boxes[static_cast<std::size_t>(Progress::CellIndex(code))];
            if (box.level == 0)
                continue;
            out += "box ";
            if (code.mood != Mood::kIndicative)
                out.append(MoodFileWord(code.mood)).append(" ");
            // The verb stands last because the parser takes the whole rest of the line for it,
            // blanks included.
            out += FormatTaskCode(code) + ' ' + std::to_string(box.level) + ' ' + std::to_string(box.due) + ' ' +
                   verb + "\r\n";
        }
    }
    return out;
}

bool IsScheduleLine(std::string_view line)
{
    const std::string_view kind = TakeWord(line);
    return kind == "clock" || kind == "box";
}

bool ParseScheduleLine(std::string_view line, PracticeSchedule& schedule)
{
    const std::string_view kind = TakeWord(line);
    if (kind == "clock") {
        std::uint32_t clock = 0;
        if (!ParseWhole(line, clock))
            return false;
        // Two clocks (files written together): the later one counts.
        schedule.SetClock(std::max(schedule.Clock(), clock));
        return true;
    }
    if (kind != "box")
        return false;
    // A mood word before the codes for a form of another mood than the
    // indicative ("box konj 1 1 -1 0 1 156 amare"): a version that knows
    // only the indicative keeps such a line as it stands.
    const std::optional<Mood> mood = MoodOfFileWord(line.substr(0, line.find(' ')));
    // The word was only looked at so far. It is taken off the line just when it names a mood;
    // otherwise it is the person's code and must stay for the next step.
    if (mood)
        TakeWord(line);
    const std::string_view person = TakeWord(line), number = TakeWord(line), tense = TakeWord(line),
                           voice = TakeWord(line);
    std::optional<TaskCode> code = ParseTaskCode(person, number, tense, voice);
    if (code)
        code->mood = mood.value_or(Mood::kIndicative);
    // Read into a wide type so that the range test sees the full number; 257 squeezed into the
    // box's 8 bits first would pass as 1.
    unsigned level = 0;
    PracticeSchedule::Box box;
    // The order of these tests matters, as each TakeWord moves the line on: first the level, then
    // the due time, and what remains is the verb.
    if (!code || !IsFormCode(*code) || !ParseWhole(TakeWord(line), level) || !ParseWhole(TakeWord(line), box.due))
        return false;
    if (level < 1 || level > PracticeSchedule::kTopLevel || line.empty())
        return false;
    box.level = static_cast<std::uint8_t>(level);
    // Nothing was changed before this point, so a refused line leaves no trace. A later line for
    // the same cell replaces the earlier one.
    schedule.Set(line, *code, box);
    return true;
}
