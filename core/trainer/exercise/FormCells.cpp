/*
 * Builds the list of task codes once, on first use, by trying person, number, tense and voice for
 * each entry of kMoodCells and keeping what IsForm accepts. The index and span lookups read that
 * one shared constant table, so an index or a span stays good for the rest of the run.
 */
#include "core/trainer/exercise/FormCells.h"

#include <array>

namespace {

using Cells = std::array<TaskCode, kFormCellCount>;

// Each mood's cells in the nesting of the indicative: person, number,
// tense, voice, the codes ascending; a field the mood does not use stands
// at its canonical value.
Cells MakeCells()
{
    Cells all{};
    std::size_t i = 0;
    for (const MoodCells& cells : kMoodCells) {
        const Person canonical[] = {Person::kFirst};
        // A mood without persons still needs one pass of the loop, or it would get no cells.
        const std::span<const Person> persons = cells.persons.empty() ? std::span<const Person>(canonical) : cells.persons;
        for (const Person person : persons)
            for (const Number number : AllOf<Number>()) {
                if (!cells.hasNumber && number != Number::kSingular)
                    continue;
                for (const Tense tense : AllOf<Tense>())
                    for (const Voice voice : AllOf<Voice>())
                        if (IsForm(cells.mood, person, number, tense, voice)) {
                            // Past the end, i still counts but nothing is written, so a surplus
                            // fails the size check below just as a shortfall does.
                            if (i < all.size())
                                all[i] = FormCode(cells.mood, person, number, tense, voice);
                            ++i;
                        }
            }
    }
    return i == all.size() ? all : Cells{};
}

const Cells& AllCells()
{
    static const Cells cells = MakeCells();
    return cells;
}

} // namespace

TaskCode FormCode(Mood mood, Person person, Number number, Tense tense, Voice voice)
{
    return {person, number, tense, voice, mood};
}

bool IsFormCode(const TaskCode& code)
{
    return IsForm(code.mood, code.person, code.number, code.tense,
                  code.voice);
}

std::span<const TaskCode> AllFormCodes()
{
    return AllCells();
}

int FormCellIndex(const TaskCode& code)
{
    if (!IsFormCode(code))
        return -1;
    const Cells& all = AllCells();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == code)
            return static_cast<int>(i);
    return -1;
}

std::span<const TaskCode> FormCodesOf(Mood mood)
{
    const Cells& all = AllCells();
    std::size_t first = 0;
    while (first < all.size() && all[first].mood != mood)
        ++first;
    // The cells of a mood form one run as long as kMoodCells lists it once; a mood not found gives
    // an empty span.
    std::size_t last = first;
    while (last < all.size() && all[last].mood == mood)
        ++last;
    return std::span<const TaskCode>(all).subspan(first, last - first);
}
