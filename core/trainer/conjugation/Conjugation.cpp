#include "core/trainer/conjugation/Conjugation.h"

#include "core/trainer/Endings.h"
#include "core/trainer/conjugation/Compounds.h"
#include "core/trainer/conjugation/EndingTables.h"
#include "core/trainer/conjugation/FormBuilder.h"
#include "core/trainer/conjugation/Stems.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

FormOutcome NoForm(std::string_view reason)
{
    return {std::nullopt, {}, std::string(reason)};
}

FormOutcome Form(std::optional<FormPieces> pieces)
{
    // Every code in range has a builder; should one not, the verb is not to
    // blame, and the task is what cannot be answered.
    if (!pieces)
        return NoForm(no_form::kNoSuchTask);
    std::string form = pieces->Join();
    return {std::move(form), std::move(*pieces), {}};
}

// A stem to build on: at least one character that is not a blank, so that
// no form is a bare ending (" o" from " are" is no better than "o").
bool HasStem(std::string_view stem)
{
    return stem.find_first_not_of(' ') != std::string_view::npos;
}

// Why a verb has no passive, or nothing when it has one. A participle needs a
// stem before its two last letters (amat-us), or the forms built from it
// would be bare endings.
std::optional<std::string> WhyNoPassive(const VerbEntry& verb, const endings::TableVerb* table)
{
    if (table != nullptr && table->voices == endings::Voices::kActiveOnly)
        return no_form::VerbWithoutPassive(verb.infinitive);
    if (verb.participle.empty())
        return std::string(no_form::kNoParticiple);
    if (!HasStem(DeriveParticipleStem(verb.participle)))
        return std::string(no_form::kParticipleStemMissing);
    return std::nullopt;
}

FormOutcome PresentSystemForm(const VerbEntry& verb, const endings::TableVerb* table, const TaskCode& task)
{
    if (table != nullptr) {
        if (auto pieces = TablePieces(*table, task))
            return Form(std::move(pieces));
    }
    // The rule of the ending: every verb not in the tables, and a table verb
    // for the voice its table leaves to its class (facere in the active).
    const std::optional<PresentStem> present = DerivePresentStem(verb.infinitive, verb.conjugation);
    if (!present)
        return NoForm(EndsIn(verb.infinitive, "ere") ? no_form::kClassNotChosen : no_form::kInfinitiveEnding);
    // "are" alone: the ending, and no stem before it.
    if (!HasStem(std::string_view(verb.infinitive).substr(0, verb.infinitive.size() - 3)))
        return NoForm(no_form::kInfinitiveStemMissing);
    const StemSet stems{present->stem, present->verbClass, {}, {}};
    return Form(RegularPieces(stems, task));
}

FormOutcome PerfectActiveForm(const VerbEntry& verb, const endings::TableVerb* table, const TaskCode& task)
{
    const std::optional<std::string> perfectStem = DerivePerfectStem(verb.perfect);
    if (!perfectStem)
        return NoForm(no_form::kPerfectEnding);
    if (!HasStem(*perfectStem))
        return NoForm(no_form::kPerfectStemMissing);
    if (table != nullptr) {
        if (auto pieces = ContractedPerfectPieces(*table, *perfectStem, task))
            return Form(std::move(pieces));
    }
    const StemSet stems{{}, VerbClass::kNone, *perfectStem, {}};
    return Form(RegularPieces(stems, task));
}

FormOutcome PerfectPassiveForm(const VerbEntry& verb, const TaskCode& task)
{
    const StemSet stems{{}, VerbClass::kNone, {}, DeriveParticipleStem(verb.participle)};
    return Form(RegularPieces(stems, task));
}

} // namespace

std::string no_form::VerbWithoutPassive(std::string_view infinitive)
{
    std::string text("„"_ansi);
    text.append(infinitive);
    text.append("“ hat kein Passiv"_ansi);
    return text;
}

FormOutcome ConjugateVerb(const VerbEntry& verb, const TaskCode& task)
{
    if (!IsInRange(task))
        return NoForm(no_form::kNoSuchTask);
    const std::optional<endings::TableVerb> found = FindConjugationTable(verb.infinitive);
    const endings::TableVerb* table = found ? &*found : nullptr;
    if (task.voice == Voice::kPassive) {
        if (auto why = WhyNoPassive(verb, table))
            return NoForm(*why);
    }
    if (!IsPerfectSystem(task.tense))
        return PresentSystemForm(verb, table, task);
    if (task.voice == Voice::kActive)
        return PerfectActiveForm(verb, table, task);
    return PerfectPassiveForm(verb, task);
}

bool HasPassive(const VerbEntry& verb)
{
    const std::optional<endings::TableVerb> found = FindConjugationTable(verb.infinitive);
    return !WhyNoPassive(verb, found ? &*found : nullptr);
}

bool IsAcceptedAnswer(const VerbEntry& verb, const TaskCode& task, std::string_view answer)
{
    const FormOutcome built = ConjugateVerb(verb, task);
    return built.form && IsAcceptedAnswer(verb, task, *built.form, answer);
}

bool IsVariantForm(const VerbEntry& verb, const TaskCode& task, std::string_view solution, std::string_view answer)
{
    if (!IsInRange(task) || task.voice != Voice::kActive || !IsPerfectSystem(task.tense) || answer == solution)
        return false;
    const std::optional<std::string> stem = DerivePerfectStem(verb.perfect);
    if (!stem || stem->empty() || !solution.starts_with(*stem))
        return false;
    const std::string_view ending = solution.substr(stem->size());
    const auto is = [&answer](std::string_view a, std::string_view b) {
        return answer.size() == a.size() + b.size() && answer.starts_with(a) && answer.ends_with(b);
    };
    // amaverunt → amavere
    if (task.tense == Tense::kPerfect && ending == "erunt" && is(*stem, "ere"))
        return true;
    if (stem->size() < 2 || stem->back() != 'v')
        return false;
    const std::string_view shortStem = std::string_view(*stem).substr(0, stem->size() - 1);
    const char vowel = shortStem.back();
    // amav-isti → ama-sti, amav-erunt → ama-runt, audiv-isti → audi-sti
    if ((ending.starts_with("is") || ending.starts_with("er")) && std::string_view("aeio").find(vowel) != std::string_view::npos &&
        is(shortStem, ending.substr(1)))
        return true;
    // audiv-it → audi-it, audiv-erunt → audi-erunt
    return vowel == 'i' && is(shortStem, ending);
}

bool IsAcceptedAnswer(const VerbEntry& verb, const TaskCode& task, std::string_view solution, std::string_view answer)
{
    if (answer == solution || IsVariantForm(verb, task, solution, answer))
        return true;
    if (!IsInRange(task) || task.voice != Voice::kPassive || !IsPerfectSystem(task.tense))
        return false;

    // The built form is stem + masculine ending + auxiliary; try the same
    // stem and auxiliary with each gender's ending of the number.
    const endings::PerfectParadigm* paradigm = endings::FindPerfect(task.tense, task.voice);
    if (paradigm == nullptr)
        return false;
    const std::string stem = DeriveParticipleStem(verb.participle);
    const std::string_view auxiliary = paradigm->forms[ParadigmRow(task)].auxiliary;
    for (const std::string_view ending : endings::ParticipleEndings(task.number)) {
        if (answer == stem + std::string(ending) + std::string(auxiliary))
            return true;
    }
    return false;
}

InfinitiveKind ClassifyInfinitive(std::string_view infinitive)
{
    if (const std::optional<endings::TableVerb> verb = FindConjugationTable(infinitive);
        verb && endings::RowsForVoice(*verb->table, Voice::kActive) > 0)
        return InfinitiveKind::kIrregular;
    if (EndsIn(infinitive, "are") || EndsIn(infinitive, "ire"))
        return InfinitiveKind::kRegular;
    if (EndsIn(infinitive, "ere"))
        return InfinitiveKind::kRegularEre;
    return InfinitiveKind::kNone;
}
