#include "core/trainer/exercise/BuildUp.h"

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/EndingTables.h"
#include "core/trainer/conjugation/FormBuilder.h"
#include "core/trainer/conjugation/Stems.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view kDot = "·"_ansi;

// The personal endings by voice and paradigm row, longer ones first.
constexpr std::array<std::array<std::array<std::string_view, 2>, 6>, 2> kPersonal{{
    {{{"o", "m"}, {"s"}, {"t"}, {"mus"}, {"tis"}, {"nt"}}},
    {{{"or", "r"}, {"ris"}, {"tur"}, {"mur"}, {"mini"}, {"ntur"}}},
}};

std::string_view SignName(std::int32_t tense)
{
    switch (tense) {
    case kPresent: return "Bindevokal";
    case kFuture1:
    case kFuture2: return "Futurzeichen";
    default: return "Tempuszeichen";
    }
}

// The simple verb whose table a compound uses: the entry of the same table
// without a prefix.
std::string_view SimpleVerb(const endings::TableVerb& verb)
{
    for (const endings::TableVerb& entry : endings::kTableVerbs)
        if (entry.table == verb.table && entry.prefix.empty() && entry.prefixBeforeConsonant.empty())
            return entry.infinitive;
    return verb.infinitive;
}

struct Built {
    std::string pieces;  // with the dots
    std::string names;   // inside the brackets
    std::string joined;  // without the dots, to compare with the form
};

// stem · sign · personal ending, named. The perfect's own endings (i, isti,
// ... erunt) are endings as a whole.
Built StemAndEnding(std::string_view stem, std::string_view stemName, std::string_view fullStem,
                    std::string_view ending, const TaskCode& task)
{
    std::string_view sign;
    std::string_view personal = ending;
    if (task.tense != kPerfect || task.voice != kActive) {
        for (const std::string_view candidate : kPersonal[static_cast<std::size_t>(task.voice)][ParadigmRow(task)]) {
            if (!candidate.empty() && ending.size() >= candidate.size() && ending.ends_with(candidate)) {
                personal = candidate;
                sign = ending.substr(0, ending.size() - candidate.size());
                break;
            }
        }
    }
    Built built;
    built.pieces.append(stem).append(kDot);
    if (!sign.empty())
        built.pieces.append(sign).append(kDot);
    built.pieces.append(personal);
    built.names.append(stemName).append(" ").append(fullStem).append("-");
    if (!sign.empty())
        built.names.append(", ").append(SignName(task.tense)).append(" -").append(sign).append("-");
    built.names.append(", Endung -").append(personal);
    built.joined.append(stem).append(ending);
    return built;
}

std::optional<Built> Describe(const VerbEntry& verb, const TaskCode& task)
{
    const std::size_t row = ParadigmRow(task);
    const endings::TableVerb* table = endings::FindTableVerb(verb.infinitive);

    if (!IsPerfectSystem(task.tense)) {
        if (table != nullptr) {
            if (const std::optional<std::string> form = BuildTableForm(*table, task)) {
                // The simple verb's form, after the compound's prefix.
                const std::string_view simple = SimpleVerb(*table);
                for (const std::string_view prefix : {table->prefix, table->prefixBeforeConsonant}) {
                    if (prefix.empty() || !form->starts_with(prefix))
                        continue;
                    const std::string_view rest = std::string_view(*form).substr(prefix.size());
                    Built built;
                    built.pieces = std::string(prefix) + std::string(kDot) + std::string(rest);
                    built.names = "Vorsilbe " + std::string(prefix) + "-, Form von " + std::string(simple) + ": " +
                                  std::string(rest);
                    built.joined = *form;
                    return built;
                }
                Built built;
                built.pieces = *form;
                built.names = std::string("unregelmäßige Form von "_ansi) + std::string(simple);
                built.joined = *form;
                return built;
            }
        }
        const std::optional<PresentStem> present = DerivePresentStem(verb.infinitive, verb.conjugation);
        if (!present)
            return std::nullopt;
        const std::size_t column = endings::kClassLetters.find(present->classLetter);
        if (column == std::string_view::npos)
            return std::nullopt;
        for (const auto& paradigm : endings::kPresentSystem) {
            if (paradigm.tense != task.tense || paradigm.voice != task.voice)
                continue;
            const endings::Ending& ending = paradigm.forms[row][column];
            std::string_view stem = present->stem;
            stem.remove_suffix(std::min(ending.cut, stem.size()));
            return StemAndEnding(stem, "Präsensstamm"_ansi, present->stem, ending.text, task);
        }
        return std::nullopt;
    }

    for (const auto& paradigm : endings::kPerfectSystem) {
        if (paradigm.tense != task.tense || paradigm.voice != task.voice)
            continue;
        const endings::Pieces& pieces = paradigm.forms[row];
        if (task.voice == kActive) {
            const std::optional<std::string> stem = DerivePerfectStem(verb.perfect);
            if (!stem)
                return std::nullopt;
            return StemAndEnding(*stem, "Perfektstamm", *stem, pieces.ending, task);
        }
        const std::string stem = DeriveParticipleStem(verb.participle);
        const std::string_view auxiliary = std::string_view(pieces.auxiliary).substr(1);
        Built built;
        built.pieces = stem + std::string(kDot) + std::string(pieces.ending) + std::string(pieces.auxiliary);
        built.names = "Partizipstamm " + stem + "-, Endung -" + std::string(pieces.ending) + ", Hilfsverb " +
                      std::string(auxiliary);
        built.joined = stem + std::string(pieces.ending) + std::string(pieces.auxiliary);
        return built;
    }
    return std::nullopt;
}

} // namespace

std::string DescribeBuildUp(const VerbEntry& verb, const TaskCode& task)
{
    if (!IsInRange(task))
        return {};
    const FormOutcome outcome = ConjugateVerb(verb, task);
    return outcome.form ? DescribeBuildUp(verb, task, *outcome.form) : std::string();
}

std::string DescribeBuildUp(const VerbEntry& verb, const TaskCode& task, std::string_view form)
{
    if (!IsInRange(task))
        return {};
    const std::optional<Built> built = Describe(verb, task);
    if (!built || built->joined != form)
        return {};
    return built->pieces + " (" + built->names + ")";
}
