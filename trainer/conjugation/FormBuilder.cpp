/*
 * Looks a form up by its codes: tense and voice pick the paradigm, person and number the row and,
 * in the present system only, the class letter the column. The matching stem and the entry found
 * are then joined into a new string.
 */
#include "trainer/conjugation/FormBuilder.h"

#include "trainer/conjugation/EndingTables.h"

#include <algorithm>
#include <string_view>

namespace {

std::string Join(std::string_view stem, std::string_view ending, std::string_view auxiliary)
{
    std::string form;
    form.reserve(stem.size() + ending.size() + auxiliary.size());
    form.append(stem).append(ending).append(auxiliary);
    return form;
}

} // namespace

std::optional<std::string> BuildForm(const StemSet& stems, std::int32_t person, std::int32_t number,
                                     std::int32_t tense, std::int32_t voice)
{
    // Must come before the row is computed, since that indexes six forms without a bounds check.
    if (person < kFirstPerson || person > kLastPerson || number < kSingular || number > kPlural)
        return std::nullopt;
    // 2nd person plural gives (2 - 1) * 3 + (2 - 1) = 4, the fifth form.
    const auto row = static_cast<std::size_t>((number - kSingular) * 3 + (person - kFirstPerson));

    for (const auto& paradigm : endings::kPresentSystem) {
        if (paradigm.tense != tense || paradigm.voice != voice)
            continue;
        // A letter outside the five (no class, an upper-case letter) has no
        // column; the form is then not built at all rather than guessed.
        const auto column = endings::kClassLetters.find(stems.classLetter);
        if (column == std::string_view::npos)
            return std::nullopt;
        const endings::Ending& ending = paradigm.forms[row][column];
        std::string_view stem = stems.presentStem;
        // A cut of 1 turns "ama" into "am", so "o" gives "amo"; the min leaves an empty stem
        // empty, as remove_suffix must not take more than is there.
        stem.remove_suffix(std::min(ending.cut, stem.size()));
        return Join(stem, ending.text, {});
    }

    for (const auto& paradigm : endings::kPerfectSystem) {
        if (paradigm.tense != tense || paradigm.voice != voice)
            continue;
        const endings::Pieces& pieces = paradigm.forms[row];
        const std::string& stem = voice == kActive ? stems.perfectStem : stems.participleStem;
        return Join(stem, pieces.ending, pieces.auxiliary);
    }

    return std::nullopt;  // tense or voice out of range
}
