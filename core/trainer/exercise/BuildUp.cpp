#include "core/trainer/exercise/BuildUp.h"

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Compounds.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/EndingTables.h"
#include "core/trainer/conjugation/FormBuilder.h"
#include "core/trainer/conjugation/Stems.h"

#include <array>
#include <optional>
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
    // facere's table holds the forms of fieri, its passive (fio, fiebam).
    if (verb.table == &endings::kFacereTable)
        return "fieri";
    for (const endings::TableVerb& entry : endings::kTableVerbs)
        if (entry.table == verb.table && entry.prefix.empty() && entry.prefixBeforeConsonant.empty())
            return entry.infinitive;
    return verb.infinitive;
}

struct Built {
    std::string pieces;  // with the dots
    std::string names;   // inside the brackets
};

// stem · sign · personal ending, named. The perfect's own endings (i, isti,
// ... erunt) are endings as a whole. A stem the ending takes up whole (i +
// isti is isti) stands in the name only.
Built StemAndEnding(const FormPieces& form, std::string_view stemName, std::string_view fullStem,
                    const TaskCode& task)
{
    const std::string_view ending = form.ending;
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
    if (!form.stem.empty())
        built.pieces.append(form.stem).append(kDot);
    if (!sign.empty())
        built.pieces.append(sign).append(kDot);
    built.pieces.append(personal);
    built.names.append(stemName).append(" ").append(fullStem).append("-");
    if (!sign.empty())
        built.names.append(", ").append(SignName(task.tense)).append(" -").append(sign).append("-");
    built.names.append(", Endung -").append(personal);
    return built;
}

// participle stem · ending and auxiliary.
Built ParticipleAndAuxiliary(const FormPieces& form)
{
    const std::string_view auxiliary = form.auxiliary.substr(1);  // after its one blank
    Built built;
    built.pieces.append(form.stem).append(kDot).append(form.ending).append(form.auxiliary);
    built.names.append("Partizipstamm ").append(form.stem).append("-, Endung -").append(form.ending);
    built.names.append(", Hilfsverb ").append(auxiliary);
    return built;
}

// The passive of a transitive compound of ire: ire itself has none, so the
// form is explained from ire's stems, i- and e- (ad·i·tur, ad·e·or,
// ad·i·ba·tur), never as a form of ire.
Built IrePassive(const FormPieces& form, const TaskCode& task)
{
    const std::string_view stem = form.ending.substr(0, 1);
    const std::string_view rest = form.ending.substr(1);
    std::string_view personal = rest;
    for (const std::string_view candidate : kPersonal[1][ParadigmRow(task)]) {
        if (!candidate.empty() && rest.ends_with(candidate)) {
            personal = candidate;
            break;
        }
    }
    const std::string_view sign = rest.substr(0, rest.size() - personal.size());
    Built built;
    built.pieces.append(form.stem).append(kDot).append(stem).append(kDot);
    if (!sign.empty())
        built.pieces.append(sign).append(kDot);
    built.pieces.append(personal);
    built.names.append("Vorsilbe ").append(form.stem).append("-, Stamm ").append(stem).append("- von ire");
    if (!sign.empty())
        built.names.append(", ").append(SignName(task.tense)).append(" -").append(sign).append("-");
    built.names.append(", Endung -").append(personal);
    return built;
}

// prefix · the simple verb's form, or the simple verb's form alone.
Built TableForm(const endings::TableVerb& verb, const FormPieces& form, const TaskCode& task)
{
    const std::string_view simple = SimpleVerb(verb);
    Built built;
    if (form.stem.empty()) {
        built.pieces.append(form.ending);
        built.names.append("unregelmäßige Form von "_ansi).append(simple);
        return built;
    }
    if (verb.table == &endings::kIreTable && task.voice == kPassive)
        return IrePassive(form, task);
    built.pieces.append(form.stem).append(kDot).append(form.ending);
    // pot- is posse's stem, not a prefix; before s it becomes pos- (pos·sum).
    if (verb.infinitive == "posse") {
        built.names.append("Stamm pot-");
        if (form.stem != "pot")
            built.names.append(" (vor s zu ").append(form.stem).append("-)");
        built.names.append(" + Form von esse: ").append(form.ending);
        return built;
    }
    built.names.append("Vorsilbe ").append(form.stem).append("-, Form von ").append(simple).append(": ");
    built.names.append(form.ending);
    return built;
}

// A perfect the table contracts: ii + isti is isti, redii + isti is
// redisti; the build-up says what it is contracted from.
Built ContractedPerfect(const FormPieces& form, std::string_view perfectStem)
{
    Built built;
    if (!form.stem.empty())
        built.pieces.append(form.stem).append(kDot);
    built.pieces.append(form.ending);
    built.names.append("zusammengezogen aus ").append(perfectStem).append(form.ending);
    built.names.append(": Perfektstamm ").append(perfectStem).append("-, Endung -").append(form.ending);
    return built;
}

// The pieces the form builder joins for this verb and task, named; nothing
// unless they make up `form` exactly.
std::optional<Built> Describe(const VerbEntry& verb, const TaskCode& task, std::string_view form)
{
    const std::optional<endings::TableVerb> found = FindConjugationTable(verb.infinitive);
    const endings::TableVerb* table = found ? &*found : nullptr;
    const VerbStems derived = DeriveStems(verb);
    const StemSet& stems = derived.stems;
    const std::optional<FormPieces> pieces = FindFormPieces(stems, table, task);
    if (!pieces || pieces->Join() != form)
        return std::nullopt;
    switch (pieces->from) {
    case FormPieces::From::kPresentStem:
        return StemAndEnding(*pieces, "Präsensstamm"_ansi, stems.presentStem, task);
    case FormPieces::From::kPerfectStem:
        if (!derived.hasPerfectStem)
            return std::nullopt;
        if (pieces->stem.size() < stems.perfectStem.size())
            return ContractedPerfect(*pieces, stems.perfectStem);
        return StemAndEnding(*pieces, "Perfektstamm", stems.perfectStem, task);
    case FormPieces::From::kParticipleStem:
        return ParticipleAndAuxiliary(*pieces);
    case FormPieces::From::kTable:
        return TableForm(*table, *pieces, task);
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
    const std::optional<Built> built = Describe(verb, task, form);
    if (!built)
        return {};
    return built->pieces + " (" + built->names + ")";
}
