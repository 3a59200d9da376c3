#include "core/trainer/practice/TaskDraw.h"

#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/practice/Draw.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/practice/PracticeChoice.h"
#include "core/trainer/practice/Progress.h"

#include <algorithm>
#include <vector>

// A cell's weight grows with its share of wrong answers: 1 for a cell always
// answered right, up to 1 + kWeakBoost for one never answered right, and
// 1 + kWeakBoost for a cell never asked, which counts as unknown and thus as
// weak as the weakest. Every chosen cell keeps at least weight 1, so the
// strongest cell still comes up, only at most 1 / (1 + kWeakBoost) as often
// as the weakest. The share is rounded to the nearest of kWeakBoost steps,
// in integers, so that the same counts always give the same draw.
std::uint32_t CellWeight(std::uint64_t right, std::uint64_t wrong)
{
    constexpr std::uint64_t kWeakBoost = 9;
    const std::uint64_t total = right + wrong;
    if (total == 0)
        return 1 + kWeakBoost;
    return static_cast<std::uint32_t>(1 + (kWeakBoost * wrong + total / 2) / total);
}

namespace {

// The moods one check box of the choice stands for: Partizip for the
// participles, the gerund and the gerundive.
std::vector<Mood> MoodsOfChoice(Mood chosen)
{
    if (chosen != Mood::kParticiple)
        return {chosen};
    return {Mood::kParticiple, Mood::kGerund, Mood::kGerundive};
}

// The cells of `mood` with a chosen tense and a chosen voice, or all its
// cells when none has (the imperative with only the perfect chosen), so
// that a mood checked is always asked. `activeOnly` (a verb without passive)
// leaves out the passive cells that have no active beside them, the perfect
// participle and the gerundive; the others are asked in the active.
void AddChosenCells(std::vector<TaskCode>& cells, Mood mood, const PracticeChoice& choice, bool activeOnly)
{
    std::vector<TaskCode> all, chosen;
    for (const TaskCode& code : FormCodesOf(mood)) {
        const auto tense = code.tense;
        const auto voice = code.voice;
        if (activeOnly && voice == Voice::kPassive &&
            !IsForm(mood, code.person, code.number, tense, Voice::kActive))
            continue;
        all.push_back(code);
        if (choice.HasTense(tense) && choice.HasVoice(voice))
            chosen.push_back(code);
    }
    const std::vector<TaskCode>& taken = chosen.empty() ? all : chosen;
    cells.insert(cells.end(), taken.begin(), taken.end());
}

// The values of `mood` that are chosen, in code order; all of them when none is.
template <typename E> std::vector<E> ChosenOf(std::span<const E> values, const std::vector<E>& chosenValues)
{
    std::vector<E> chosen;
    for (const E value : values)
        if (std::find(chosenValues.begin(), chosenValues.end(), value) != chosenValues.end())
            chosen.push_back(value);
    if (chosen.empty())
        chosen.assign(values.begin(), values.end());
    return chosen;
}

template <typename E> E DrawValueFrom(CRandom& random, const std::vector<E>& values)
{
    return values[ScaleDraw(random.Next(), static_cast<std::uint32_t>(values.size()))];
}

// The chosen cells of the moods one check box stands for that `exists`
// lets through.
std::vector<TaskCode> CellsOfChoice(Mood chosen, const PracticeChoice& choice, bool activeOnly, const CellFilter& exists)
{
    std::vector<TaskCode> cells;
    for (const Mood mood : MoodsOfChoice(chosen))
        AddChosenCells(cells, mood, choice, activeOnly);
    if (exists)
        std::erase_if(cells, [&exists](const TaskCode& cell) { return !exists(cell); });
    return cells;
}

} // namespace

std::vector<TaskCode> ChosenCells(const PracticeChoice& choice, bool activeOnly, const CellFilter& exists)
{
    std::vector<TaskCode> cells;
    for (const Mood chosen : choice.Moods()) {
        const std::vector<TaskCode> ofMood = CellsOfChoice(chosen, choice, activeOnly, exists);
        cells.insert(cells.end(), ofMood.begin(), ofMood.end());
    }
    return cells;
}

TaskCode DrawTask(CRandom& random, const PracticeChoice& choice, const Progress* progress, bool activeOnly,
                  const CellFilter& exists)
{
    if (choice.DrillsWeakForms() && progress != nullptr)
        return DrawWeighted(random, ChosenCells(choice, activeOnly, exists), *progress);

    // A mood first, when more than one is chosen: the indicative alone draws
    // no value for it, so its draws stay those the trainer always made. A
    // mood the verb has no form of (posse's imperative) is not among them.
    std::vector<Mood> moods = choice.Moods();
    if (exists)
        std::erase_if(moods, [&](Mood mood) { return CellsOfChoice(mood, choice, activeOnly, exists).empty(); });
    const Mood mood = moods.size() == 1 ? moods.front() : DrawValueFrom(random, moods);
    const MoodCells& table = CellsOf(mood);
    if (table.persons.empty()) {
        // Forms without person: one value picks one of the chosen cells.
        const std::vector<TaskCode> cells = CellsOfChoice(mood, choice, activeOnly, exists);
        return cells[ScaleDraw(random.Next(), static_cast<std::uint32_t>(cells.size()))];
    }
    // Person, number, tense and voice, one value each, in this order; for
    // the indicative over 1 .. 3, 1 .. 2 and the chosen tenses and voices.
    // A verb without passive is asked in the active by the caller, after
    // the fourth draw, so the sequence of values does not depend on the verb.
    const Person person = DrawValueFrom(random, std::vector<Person>(table.persons.begin(), table.persons.end()));
    const auto number = DrawValue<Number>(random);
    const Tense tense = DrawValueFrom(random, ChosenOf(table.tenses, choice.Tenses()));
    const Voice voice = DrawValueFrom(random, ChosenOf(table.voices, choice.Voices()));
    const TaskCode drawn = FormCode(mood, person, number, tense, voice);
    if (!exists || exists(drawn))
        return drawn;
    const std::vector<TaskCode> cells = CellsOfChoice(mood, choice, activeOnly, exists);
    return cells[ScaleDraw(random.Next(), static_cast<std::uint32_t>(cells.size()))];
}

TaskCode DrawWeighted(CRandom& random, std::span<const TaskCode> cells, const Progress& progress)
{
    // Each cell with its weight from the counts of all classes together; one
    // draw over the sum of the weights picks the cell whose stretch it falls
    // into.
    std::vector<std::uint32_t> weights;
    std::uint32_t sum = 0;
    for (const TaskCode& code : cells) {
        const CellCounts counts = progress.Cell(code);
        weights.push_back(CellWeight(counts.right, counts.wrong));
        sum += weights.back();
    }
    std::uint32_t pick = ScaleDraw(random.Next(), sum);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (pick < weights[i])
            return cells[i];
        pick -= weights[i];
    }
    return cells.back();
}
