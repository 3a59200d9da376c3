#include "core/trainer/conjugation/FormBuilder.h"

#include "core/trainer/conjugation/EndingTables.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

std::string Join(std::string_view stem, std::string_view ending, std::string_view auxiliary)
{
    std::string form;
    form.reserve(stem.size() + ending.size() + auxiliary.size());
    form.append(stem).append(ending).append(auxiliary);
    return form;
}

// The one way an ending meets its stem, for the regular classes and the
// tables alike: the stem less the letters the ending cuts, then the ending.
std::string Attach(std::string_view stem, const endings::Ending& ending)
{
    stem.remove_suffix(std::min(ending.cut, stem.size()));
    return Join(stem, ending.text, {});
}

const endings::Ending* FindEntry(std::span<const endings::RowParadigm> paradigms, const TaskCode& code)
{
    if (!IsInRange(code))
        return nullptr;
    for (const auto& paradigm : paradigms) {
        if (paradigm.tense == code.tense && paradigm.voice == code.voice)
            return &paradigm.forms[ParadigmRow(code)];
    }
    return nullptr;
}

bool StartsWithVowel(std::string_view text)
{
    return !text.empty() && std::string_view("aeiou").find(text.front()) != std::string_view::npos;
}

} // namespace

std::optional<std::string> BuildForm(const StemSet& stems, std::int32_t person, std::int32_t number,
                                     std::int32_t tense, std::int32_t voice)
{
    if (person < kFirstPerson || person > kLastPerson || number < kSingular || number > kPlural)
        return std::nullopt;
    const auto row = ParadigmRow({person, number, tense, voice});

    for (const auto& paradigm : endings::kPresentSystem) {
        if (paradigm.tense != tense || paradigm.voice != voice)
            continue;
        // A letter outside the five (no class, an upper-case letter) has no
        // column; the form is then not built at all rather than guessed.
        const auto column = endings::kClassLetters.find(stems.classLetter);
        if (column == std::string_view::npos)
            return std::nullopt;
        return Attach(stems.presentStem, paradigm.forms[row][column]);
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

std::optional<std::string> BuildTableForm(const endings::TableVerb& verb, const TaskCode& code)
{
    const endings::Ending* entry = FindEntry(verb.table->presentSystem, code);
    if (entry == nullptr)
        return std::nullopt;
    return Attach(StartsWithVowel(entry->text) ? verb.prefix : verb.prefixBeforeConsonant, *entry);
}

std::optional<std::string> BuildContractedPerfect(const endings::TableVerb& verb, std::string_view perfectStem,
                                                  const TaskCode& code)
{
    if (perfectStem.empty() || perfectStem.back() != 'i')
        return std::nullopt;
    const endings::Ending* entry = FindEntry(verb.table->perfectAfterI, code);
    if (entry == nullptr)
        return std::nullopt;
    return Attach(perfectStem, *entry);
}
