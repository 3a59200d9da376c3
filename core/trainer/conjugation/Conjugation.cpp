#include "core/trainer/conjugation/Conjugation.h"

#include "core/trainer/conjugation/Endings.h"
#include "core/lexicon/Lexicon.h"
#include "core/trainer/conjugation/Compounds.h"
#include "core/trainer/conjugation/Deponency.h"
#include "core/trainer/conjugation/EndingTables.h"
#include "core/trainer/conjugation/FormBuilder.h"
#include "core/trainer/conjugation/MoodTables.h"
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

// The lexicon's future participle of a verb it knows without passive
// (venire: venturus); empty where it knows none.
std::string_view LexiconFutureParticiple(const VerbEntry& verb)
{
    const LexiconVerb* known = FindLexiconVerb(verb.infinitive, verb.perfect);
    if (known == nullptr || known->perfect != verb.perfect || !known->futureParticiple.ends_with("urus"))
        return {};
    return known->futureParticiple;
}

// A participle stem to build on: the participle field's (amat-us) for an
// ordinary verb; for a deponent or semi-deponent the one in its perfect
// field (hortat-us sum), else its participle field's. Nothing without a stem.
std::optional<std::string> ParticipleStemOf(const VerbEntry& verb, Deponency deponency)
{
    std::string_view participle = verb.participle;
    if (deponency != Deponency::kNone) {
        if (const auto inPerfect = PerfectFieldParticiple(verb.perfect))
            participle = *inPerfect;
    }
    if (participle.empty())
        return std::nullopt;
    std::string stem = DeriveParticipleStem(participle);
    if (!HasStem(stem))
        return std::nullopt;
    return stem;
}

// What a form (in the voice it is built in) is built on.
enum class Base { kPresentStem, kPerfectStem, kParticipleStem };

Base BaseOf(const TaskCode& shape)
{
    if (shape.mood == Mood::kIndicative) {
        if (!IsPerfectSystem(shape.tense))
            return Base::kPresentStem;
        return shape.voice == Voice::kActive ? Base::kPerfectStem : Base::kParticipleStem;
    }
    if (endings::FindMoodPresent(shape.mood, shape.tense, shape.voice) != nullptr)
        return Base::kPresentStem;
    const endings::MoodPerfectParadigm* paradigm = endings::FindMoodPerfect(shape.mood, shape.tense, shape.voice);
    return paradigm != nullptr && paradigm->stem == endings::BuiltOn::kPerfectStem ? Base::kPerfectStem
                                                                                   : Base::kParticipleStem;
}

bool IsFutureInfinitiveActive(const TaskCode& task)
{
    return task.mood == Mood::kInfinitive && task.tense == Tense::kFuture1 && task.voice == Voice::kActive;
}

// The voice a task's form has the shape of. A deponent's finite forms, its
// imperative and its present and perfect infinitive are passive in shape
// (hortor, hortare, hortari, hortatum esse); its participles, gerund,
// gerundive and future infinitive are as any verb's (hortans, hortaturus,
// hortandi, hortandus, hortaturum esse). A semi-deponent is passive in shape
// in the perfect system only (ausus sum, ausum esse).
Voice ShapeVoice(Deponency deponency, const TaskCode& task)
{
    const bool finite = task.mood == Mood::kIndicative || task.mood == Mood::kSubjunctive ||
                        task.mood == Mood::kImperative;
    const bool passiveShape = finite || (task.mood == Mood::kInfinitive && task.tense != Tense::kFuture1);
    if (deponency == Deponency::kDeponent && passiveShape)
        return Voice::kPassive;
    if (deponency == Deponency::kSemiDeponent && passiveShape && IsPerfectSystem(task.tense))
        return Voice::kPassive;
    return task.voice;
}

// The cells whose voice is the cell's own, not the learner's choice: a
// deponent has them too (hortatus, hortandus).
bool IsVoiceOfCell(const TaskCode& task)
{
    return task.mood == Mood::kParticiple || task.mood == Mood::kGerundive;
}

// A table verb whose infinitive follows no rule (esse, velle, posse): what
// its table does not list, it does not have.
bool TableIsWhole(const endings::TableVerb* table, std::string_view infinitive)
{
    return table != nullptr && !endings::HasRegularEnding(infinitive);
}

// The short imperatives dic, duc and their compounds.
bool HasShortImperative(std::string_view infinitive)
{
    for (const endings::ShortImperative& verb : endings::kShortImperatives)
        if (infinitive.ends_with(verb.infinitiveEnd))
            return true;
    return false;
}

FormOutcome PresentStemForm(const VerbEntry& verb, Deponency deponency, const endings::TableVerb* table,
                            const TaskCode& shape)
{
    if (table != nullptr) {
        if (auto pieces = TablePieces(*table, shape))
            return Form(std::move(pieces));
        if (TableIsWhole(table, verb.infinitive))
            return NoForm(no_form::VerbWithoutForm(verb.infinitive, shape));
    }
    // The rule of the ending: every verb not in the tables, and a table verb
    // for the voice its table leaves to its class (facere in the active).
    std::optional<PresentStem> present;
    if (deponency == Deponency::kDeponent) {
        present = DeponentPresentStem(verb.infinitive, verb.conjugation);
        if (!present)
            return NoForm(no_form::kDeponentClassNotChosen);
    } else {
        present = DerivePresentStem(verb.infinitive, verb.conjugation);
        if (!present)
            return NoForm(EndsIn(verb.infinitive, "ere") ? no_form::kClassNotChosen : no_form::kInfinitiveEnding);
    }
    // "are" alone: the ending, and no stem before it. A consonantal
    // deponent's ending is its "i" alone (ut-i, sequ-i, quer-i, pat-i).
    const bool endsInI = deponency == Deponency::kDeponent && (present->verbClass == VerbClass::kConsonantal ||
                                                               present->verbClass == VerbClass::kConsonantalWithI);
    const std::size_t ending = endsInI ? 1 : 3;
    if (verb.infinitive.size() < ending || !HasStem(std::string_view(verb.infinitive).substr(0, verb.infinitive.size() - ending)))
        return NoForm(no_form::kInfinitiveStemMissing);
    const StemSet stems{present->stem, present->verbClass, {}, {}};
    std::optional<FormPieces> pieces = RegularPieces(stems, shape);
    if (pieces && shape.mood == Mood::kImperative && shape.voice == Voice::kActive && shape.number == Number::kSingular &&
        present->verbClass == VerbClass::kConsonantal && HasShortImperative(verb.infinitive))
        pieces->ending.clear();  // dic, not dice
    return Form(std::move(pieces));
}

FormOutcome PerfectStemForm(const VerbEntry& verb, const endings::TableVerb* table, const TaskCode& shape)
{
    const std::optional<std::string> perfectStem = DerivePerfectStem(verb.perfect);
    if (!perfectStem)
        return NoForm(no_form::kPerfectEnding);
    if (!HasStem(*perfectStem))
        return NoForm(no_form::kPerfectStemMissing);
    if (table != nullptr) {
        if (auto pieces = ContractedPerfectPieces(*table, *perfectStem, shape))
            return Form(std::move(pieces));
    }
    const StemSet stems{{}, VerbClass::kNone, *perfectStem, {}};
    return Form(RegularPieces(stems, shape));
}

// moriturus, not mortu-urus: the future participle's stem where it is not
// the perfect participle's (kFutureParticipleStems); nothing for any other
// verb. At least one letter must stand before the listed end, or the end
// alone (parere itself) is the verb.
std::optional<std::string> OwnFutureParticipleStem(std::string_view infinitive)
{
    for (const endings::FutureParticipleStem& own : endings::kFutureParticipleStems)
        if (infinitive.ends_with(own.infinitiveEnd))
            return std::string(infinitive.substr(0, infinitive.size() - own.infinitiveEnd.size())) +
                   std::string(own.stem);
    return std::nullopt;
}

// A form the verb lacks although its class would build it (kMissingForms):
// gaudere's gerundive, solere's imperative.
bool LacksForm(std::string_view infinitive, Mood mood)
{
    for (const endings::MissingForm& missing : endings::kMissingForms)
        if (missing.mood == mood &&
            (missing.exact ? infinitive == missing.infinitive : infinitive.ends_with(missing.infinitive)))
            return true;
    return false;
}

// The future active participle: the table's (iturus; esse's fu-turus on the
// perfect stem), the participle's stem (amat-urus, hortat-urus), or the
// lexicon's for a verb without passive (venturus). Never guessed.
FormOutcome FutureParticiple(const VerbEntry& verb, Deponency deponency, const endings::TableVerb* table,
                             const TaskCode& shape)
{
    if (table != nullptr) {
        if (auto pieces = TablePieces(*table, shape))
            return Form(std::move(pieces));
        if (const auto perfectStem = DerivePerfectStem(verb.perfect); perfectStem && HasStem(*perfectStem)) {
            if (auto pieces = PerfectStemTablePieces(*table, *perfectStem, shape))
                return Form(std::move(pieces));
        }
    }
    if (auto stem = OwnFutureParticipleStem(verb.infinitive))
        return Form(RegularPieces({{}, VerbClass::kNone, {}, std::move(*stem)}, shape));
    if (auto stem = ParticipleStemOf(verb, deponency))
        return Form(RegularPieces({{}, VerbClass::kNone, {}, std::move(*stem)}, shape));
    if (TableIsWhole(table, verb.infinitive))
        return NoForm(no_form::VerbWithoutForm(verb.infinitive, shape));
    if (const std::string_view fromLexicon = LexiconFutureParticiple(verb); !fromLexicon.empty()) {
        FormPieces pieces;
        pieces.kind = FormPieces::Kind::kParticipleStem;
        pieces.stem = fromLexicon.substr(0, fromLexicon.size() - 4);
        pieces.wholeStem = pieces.stem;
        pieces.ending = "urus";
        return Form(std::move(pieces));
    }
    return NoForm(no_form::kNoFutureParticiple);
}

FormOutcome ParticipleStemForm(const VerbEntry& verb, Deponency deponency, const endings::TableVerb* table,
                               const TaskCode& shape)
{
    if (shape.mood == Mood::kParticiple && shape.tense == Tense::kFuture1)
        return FutureParticiple(verb, deponency, table, shape);
    if (IsFutureInfinitiveActive(shape)) {
        // The future participle's accusative with esse: amaturum esse,
        // futurum esse, venturum esse.
        TaskCode participle = shape;
        participle.mood = Mood::kParticiple;
        FormOutcome outcome = FutureParticiple(verb, deponency, table, participle);
        if (!outcome.form)
            return NoForm(outcome.reason == no_form::kNoFutureParticiple
                              ? std::string(no_form::kNoFutureInfinitive)
                              : no_form::VerbWithoutForm(verb.infinitive, shape));
        FormPieces& pieces = outcome.pieces;
        pieces.ending.replace(pieces.ending.size() - 2, 2, "um");
        pieces.auxiliary = " esse";
        return Form(std::move(pieces));
    }
    std::optional<std::string> stem = ParticipleStemOf(verb, deponency);
    if (!stem) {
        if (deponency != Deponency::kNone)
            return NoForm(no_form::kDeponentPerfect);
        return NoForm(verb.participle.empty() ? no_form::kNoParticiple : no_form::kParticipleStemMissing);
    }
    return Form(RegularPieces({{}, VerbClass::kNone, {}, std::move(*stem)}, shape));
}

bool IsTask(const TaskCode& task)
{
    if (task.mood == Mood::kIndicative)
        return IsInRange(task);
    return IsInRange(task) && IsForm(task.mood, task.person, task.number, task.tense, task.voice);
}

} // namespace

std::string no_form::VerbWithoutPassive(std::string_view infinitive)
{
    std::string text("„"_ansi);
    text.append(infinitive);
    text.append("“ hat kein Passiv"_ansi);
    return text;
}

std::string no_form::VerbWithoutForm(std::string_view infinitive, const TaskCode& task)
{
    std::string_view what = "keine solche Form";
    switch (task.mood) {
    case Mood::kImperative: what = "keinen Imperativ"; break;
    case Mood::kInfinitive: what = task.tense == Tense::kFuture1 ? "keinen Infinitiv Futur" : "keinen solchen Infinitiv"; break;
    case Mood::kParticiple:
        what = task.tense == Tense::kPresent ? "kein Partizip Präsens"_ansi
               : task.tense == Tense::kFuture1 ? "kein Partizip Futur" : "kein Partizip Perfekt";
        break;
    case Mood::kGerund: what = "kein Gerundium"; break;
    case Mood::kGerundive: what = "kein Gerundivum"; break;
    default: break;
    }
    std::string text("„"_ansi);
    text.append(infinitive);
    text.append("“ hat "_ansi);
    text.append(what);
    return text;
}

FormOutcome ConjugateVerb(const VerbEntry& verb, const TaskCode& task)
{
    if (!IsTask(task))
        return NoForm(no_form::kNoSuchTask);
    const std::optional<endings::TableVerb> found = FindConjugationTable(verb.infinitive);
    const endings::TableVerb* table = found ? &*found : nullptr;
    const Deponency deponency = DeponencyOf(verb);
    if (LacksForm(verb.infinitive, task.mood))
        return NoForm(no_form::VerbWithoutForm(verb.infinitive, task));
    if (deponency != Deponency::kNone) {
        if (task.voice == Voice::kPassive && !IsVoiceOfCell(task)) {
            if (table != nullptr && table->voices == endings::Voices::kActiveOnly)
                return NoForm(no_form::VerbWithoutPassive(verb.infinitive));  // fieri
            return NoForm(deponency == Deponency::kDeponent ? no_form::kDeponentPassive
                                                            : no_form::kSemiDeponentPassive);
        }
    } else if (task.voice == Voice::kPassive) {
        if (auto why = WhyNoPassive(verb, table))
            return NoForm(*why);
    }
    TaskCode shape = task;
    shape.voice = ShapeVoice(deponency, task);
    if (IsFutureInfinitiveActive(shape))
        return ParticipleStemForm(verb, deponency, table, shape);
    switch (BaseOf(shape)) {
    case Base::kPresentStem: return PresentStemForm(verb, deponency, table, shape);
    case Base::kPerfectStem: return PerfectStemForm(verb, table, shape);
    case Base::kParticipleStem: return ParticipleStemForm(verb, deponency, table, shape);
    }
    return NoForm(no_form::kNoSuchTask);
}

bool HasPassive(const VerbEntry& verb)
{
    if (DeponencyOf(verb) != Deponency::kNone)
        return false;
    const std::optional<endings::TableVerb> found = FindConjugationTable(verb.infinitive);
    return !WhyNoPassive(verb, found ? &*found : nullptr);
}

namespace {

// The built form with its participle in another gender: amata est, amatae
// sunt, hortata sum; amatam esse, amaturam esse (and the nominative amatus
// esse, which grammars print too). Not the participle alone (the cell is its
// masculine) and not the supine (amatum iri).
bool IsOtherGender(const TaskCode& task, const FormOutcome& built, std::string_view answer)
{
    const FormPieces& pieces = built.pieces;
    if (!built.form || pieces.auxiliary.empty())
        return false;
    const std::string before = pieces.prefix + pieces.stem + pieces.sign;
    const auto is = [&](std::string_view ending) {
        return answer == before + std::string(ending) + pieces.auxiliary;
    };
    if (task.mood == Mood::kInfinitive) {
        std::string_view ending = pieces.ending;
        if (pieces.auxiliary != " esse" || !ending.ends_with("um"))
            return false;
        ending.remove_suffix(2);
        for (const std::string_view gender : {"am", "us", "a"})
            if (is(std::string(ending) + std::string(gender)))
                return true;
        return false;
    }
    if (pieces.kind != FormPieces::Kind::kParticipleStem)
        return false;
    for (const std::string_view ending : endings::ParticipleEndings(task.number))
        if (is(ending))
            return true;
    return false;
}

bool IsAccepted(const VerbEntry& verb, const TaskCode& task, const FormOutcome& built, std::string_view answer)
{
    if (!built.form)
        return false;
    if (answer == *built.form || IsVariantForm(verb, task, *built.form, answer))
        return true;
    // esse's (and fieri's) future infinitive has a word of its own.
    if (IsFutureInfinitiveActive(task) && *built.form == "futurum esse" && answer == "fore")
        return true;
    return IsOtherGender(task, built, answer);
}

} // namespace

bool IsAcceptedAnswer(const VerbEntry& verb, const TaskCode& task, std::string_view answer)
{
    return IsAccepted(verb, task, ConjugateVerb(verb, task), answer);
}

namespace {

// The forms built on the perfect stem: the indicative's perfect, pluperfect
// and future II active, the subjunctive's perfect and pluperfect active and
// the perfect infinitive active.
bool IsOnPerfectStem(const TaskCode& task)
{
    if (!IsInRange(task) || task.voice != Voice::kActive || !IsPerfectSystem(task.tense))
        return false;
    return task.mood == Mood::kIndicative || task.mood == Mood::kSubjunctive ||
           (task.mood == Mood::kInfinitive && task.tense == Tense::kPerfect);
}

// ire and its compounds with their perfect in -ii (ii, redii): the school
// form is contracted (isti, issem, isse), the full form (iisti, iissem,
// iisse) and the one on iv- (ivi, ivisti, redivit) are as right.
bool IsIreVariant(const VerbEntry& verb, const TaskCode& task, std::string_view perfectStem, std::string_view answer)
{
    const std::optional<endings::TableVerb> table = FindConjugationTable(verb.infinitive);
    if (!table || table->table != &endings::kIreTable || !perfectStem.ends_with('i'))
        return false;
    for (const std::string& stem : {std::string(perfectStem), std::string(perfectStem) + 'v'}) {
        const std::optional<FormPieces> full = RegularPieces({{}, VerbClass::kNone, stem, {}}, task);
        if (full && full->Join() == answer)
            return true;
    }
    return false;
}

} // namespace

bool IsVariantForm(const VerbEntry& verb, const TaskCode& task, std::string_view solution, std::string_view answer)
{
    if (!IsOnPerfectStem(task) || answer == solution)
        return false;
    const std::optional<std::string> stem = DerivePerfectStem(verb.perfect);
    if (!stem || stem->empty())
        return false;
    if (IsIreVariant(verb, task, *stem, answer))
        return true;
    if (!solution.starts_with(*stem))
        return false;
    const std::string_view ending = solution.substr(stem->size());
    const auto is = [&answer](std::string_view a, std::string_view b) {
        return answer.size() == a.size() + b.size() && answer.starts_with(a) && answer.ends_with(b);
    };
    // amaverunt → amavere
    if (task.mood == Mood::kIndicative && task.tense == Tense::kPerfect && ending == "erunt" && is(*stem, "ere"))
        return true;
    if (stem->size() < 2 || stem->back() != 'v')
        return false;
    const std::string_view shortStem = std::string_view(*stem).substr(0, stem->size() - 1);
    const char vowel = shortStem.back();
    // amav-isti → ama-sti, amav-erunt → ama-runt, audiv-isti → audi-sti; in
    // the subjunctive and the infinitive only before -iss-: amav-issem →
    // ama-ssem, amav-isse → ama-sse, nov-isse → no-sse (amarim is no school
    // Latin).
    const bool syncopates = task.mood == Mood::kIndicative ? ending.starts_with("is") || ending.starts_with("er")
                                                           : ending.starts_with("iss");
    if (syncopates && std::string_view("aeio").find(vowel) != std::string_view::npos && is(shortStem, ending.substr(1)))
        return true;
    // audiv-it → audi-it, audiv-erunt → audi-erunt, audiv-issem → audi-issem
    return vowel == 'i' && is(shortStem, ending);
}

bool IsAcceptedAnswer(const VerbEntry& verb, const TaskCode& task, std::string_view solution, std::string_view answer)
{
    if (answer == solution || IsVariantForm(verb, task, solution, answer))
        return true;
    const FormOutcome built = ConjugateVerb(verb, task);
    return built.form == solution && IsAccepted(verb, task, built, answer);
}

InfinitiveKind ClassifyInfinitive(std::string_view infinitive)
{
    if (const std::optional<endings::TableVerb> verb = FindConjugationTable(infinitive);
        verb && endings::RowsForVoice(*verb->table, Voice::kActive) > 0)
        return InfinitiveKind::kIrregular;
    if (IsPassiveInfinitive(infinitive))
        return DeponentClassIsOpen(infinitive) ? InfinitiveKind::kRegularEre : InfinitiveKind::kRegular;
    if (EndsIn(infinitive, "are") || EndsIn(infinitive, "ire"))
        return InfinitiveKind::kRegular;
    if (EndsIn(infinitive, "ere"))
        return InfinitiveKind::kRegularEre;
    return InfinitiveKind::kNone;
}
