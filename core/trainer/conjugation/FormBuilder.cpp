#include "core/trainer/conjugation/FormBuilder.h"

#include "core/trainer/conjugation/EndingTables.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

using From = FormPieces::From;

// The one way an ending meets its stem, for the regular classes and the
// tables alike: the stem loses the letters the ending cuts.
std::string_view LessCut(std::string_view stem, const endings::Ending& ending)
{
    stem.remove_suffix(std::min(ending.cut, stem.size()));
    return stem;
}

const endings::Ending* FindEntry(std::span<const endings::RowParadigm> paradigms, const TaskCode& code)
{
    if (!IsInRange(code))
        return nullptr;
    const endings::RowParadigm* paradigm = endings::FindParadigm(paradigms, code.tense, code.voice);
    return paradigm != nullptr ? &paradigm->forms[ParadigmRow(code)] : nullptr;
}

bool StartsWithVowel(std::string_view text)
{
    return !text.empty() && std::string_view("aeiou").find(text.front()) != std::string_view::npos;
}

std::optional<FormPieces> RegularPieces(const StemSet& stems, const TaskCode& code)
{
    if (!IsInRange(code))
        return std::nullopt;
    const std::size_t row = ParadigmRow(code);

    if (const endings::PresentParadigm* paradigm = endings::FindPresent(code.tense, code.voice)) {
        // A letter outside the five (no class, an upper-case letter) has no
        // column; the form is then not built at all rather than guessed.
        const std::size_t column = endings::kClassLetters.find(stems.classLetter);
        if (column == std::string_view::npos)
            return std::nullopt;
        const endings::Ending& ending = paradigm->forms[row][column];
        return FormPieces{From::kPresentStem, LessCut(stems.presentStem, ending), ending.text, {}};
    }

    const endings::PerfectParadigm* paradigm = endings::FindPerfect(code.tense, code.voice);
    if (paradigm == nullptr)
        return std::nullopt;
    const endings::Pieces& pieces = paradigm->forms[row];
    if (code.voice == kActive)
        return FormPieces{From::kPerfectStem, stems.perfectStem, pieces.ending, {}};
    return FormPieces{From::kParticipleStem, stems.participleStem, pieces.ending, pieces.auxiliary};
}

std::optional<FormPieces> TablePieces(const endings::TableVerb& verb, const TaskCode& code)
{
    const endings::Ending* entry = FindEntry(verb.table->presentSystem, code);
    if (entry == nullptr)
        return std::nullopt;
    const std::string_view prefix = StartsWithVowel(entry->text) ? verb.prefix : verb.prefixBeforeConsonant;
    return FormPieces{From::kTable, LessCut(prefix, *entry), entry->text, {}};
}

std::optional<FormPieces> ContractedPerfectPieces(const endings::TableVerb& verb, std::string_view perfectStem,
                                                  const TaskCode& code)
{
    if (perfectStem.empty() || perfectStem.back() != 'i')
        return std::nullopt;
    const endings::Ending* entry = FindEntry(verb.table->perfectAfterI, code);
    if (entry == nullptr)
        return std::nullopt;
    return FormPieces{From::kPerfectStem, LessCut(perfectStem, *entry), entry->text, {}};
}

std::optional<std::string> Joined(const std::optional<FormPieces>& pieces)
{
    return pieces ? std::optional<std::string>(pieces->Join()) : std::nullopt;
}

} // namespace

std::string FormPieces::Join() const
{
    std::string form;
    form.reserve(stem.size() + ending.size() + auxiliary.size());
    form.append(stem).append(ending).append(auxiliary);
    return form;
}

std::optional<FormPieces> FindFormPieces(const StemSet& stems, const endings::TableVerb* table, const TaskCode& code)
{
    if (table != nullptr) {
        if (auto pieces = TablePieces(*table, code))
            return pieces;
        if (auto pieces = ContractedPerfectPieces(*table, stems.perfectStem, code))
            return pieces;
    }
    return RegularPieces(stems, code);
}

std::optional<std::string> BuildForm(const StemSet& stems, std::int32_t person, std::int32_t number,
                                     std::int32_t tense, std::int32_t voice)
{
    return Joined(RegularPieces(stems, {person, number, tense, voice}));
}

std::optional<std::string> BuildTableForm(const endings::TableVerb& verb, const TaskCode& code)
{
    return Joined(TablePieces(verb, code));
}

std::optional<std::string> BuildContractedPerfect(const endings::TableVerb& verb, std::string_view perfectStem,
                                                  const TaskCode& code)
{
    return Joined(ContractedPerfectPieces(verb, perfectStem, code));
}
