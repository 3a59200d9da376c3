#include "core/trainer/exercise/TaskDraw.h"

#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/Draw.h"
#include "core/trainer/practice/PracticeChoice.h"
#include "core/trainer/practice/Progress.h"

#include <vector>

namespace {

template <typename E> E DrawFrom(CRandom& random, const std::vector<E>& values)
{
    return values[ScaleDraw(random.Next(), static_cast<std::uint32_t>(values.size()))];
}

} // namespace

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

TaskCode DrawTask(CRandom& random, const PracticeChoice& choice, const Progress* progress)
{
    if (!choice.DrillsWeakForms() || progress == nullptr) {
        // One draw a field, in this order.
        const Person person = DrawValue<Person>(random);
        const Number number = DrawValue<Number>(random);
        const Tense tense = DrawFrom(random, choice.Tenses());
        const Voice voice = DrawFrom(random, choice.Voices());
        return {person, number, tense, voice};
    }

    // The chosen cells in the order of AllTaskCodes.
    std::vector<TaskCode> cells;
    for (const TaskCode& code : AllTaskCodes())
        if (choice.HasTense(code.tense) && choice.HasVoice(code.voice))
            cells.push_back(code);
    return DrawWeighted(random, cells, *progress);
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
