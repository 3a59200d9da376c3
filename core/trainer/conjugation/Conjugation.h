// The conjugation engine as the trainer asks it: one form of one verb, built
// from the principal parts and the class exactly as given. Nothing is kept
// between calls, so no stem of another verb can leak into a form. The form
// comes with the pieces it was joined from (FormPieces.h), which the build-up
// text names:
//
//     const TaskCode second{Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive};
//     ConjugateVerb({"amare", "amavi", "amatus", -1}, second).form    // "amas"
//     ConjugateVerb({"amare", "amavi", "amatus", -1}, second).pieces  // ama · s
//     ConjugateVerb({"esse", "fui", "", -1},
//                   {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}).reason
//                                                                     // "„esse“ hat kein Passiv"
//
// The irregular verbs and their compounds are known by their infinitive
// (EndingTables.h); every other infinitive follows the rule of its ending.
// A form is never built from an empty stem or an empty participle: where
// there is no form, the reason says why in one short German sentence.
// Texts are Windows-1252.
#pragma once

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/FormPieces.h"
#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/conjugation/VerbEntry.h"

#include <optional>
#include <string>
#include <string_view>

struct FormOutcome {
    std::optional<std::string> form;  // pieces.Join()
    FormPieces pieces;                // what the form is joined from; empty when there is none
    std::string reason;               // empty when there is a form
};

FormOutcome ConjugateVerb(const VerbEntry& verb, const TaskCode& task);

// The other moods (task.mood) are built the same way, every cell of
// kMoodCells (Grammar.h); a field the mood does not use holds its canonical
// value (1st person, 2nd for the imperative; singular):
//
//     mood, person, number, tense, voice         verb     form or reason
//     Konjunktiv, 2nd sg, present, active        amare    "ames" (am · e · s)
//     Imperativ, 2nd pl, present, active         regere   "regite"
//     Infinitiv, 1st sg, future I, active        amare    "amaturum esse"
//     Partizip, 1st sg, future I, active         venire   "venturus" (from the lexicon)
//     Partizip, 1st sg, present, active          esse     "„esse“ hat kein Partizip Präsens"
//
// A deponent or semi-deponent (Deponency.h) is asked in the active and
// answered in the shape its grammar gives it: hortari, "hortatus sum":
// hortor, hortatus sum, hortare, hortari, hortans, hortaturus; a passive task
// has no form. A verb without a participle takes its future participle from
// the lexicon where that knows one, else has none. A few future
// participles stand on a stem of their own, whatever the perfect participle
// (moriturus, nasciturus, oriturus, fruiturus, pariturus), and a few verbs
// lack a form their class would build (no gaudendus, no imperative of
// solere): MoodTables.h lists both.

// Whether the verb has a passive at all: it has a participle to build the
// perfect passive from (a verb entered without one is intransitive), and it
// is not one of the verbs that have none (esse, posse, ire, velle ...), and
// it is no deponent or semi-deponent. Without a passive, passive tasks have
// no form.
bool HasPassive(const VerbEntry& verb);

// The answer is right: byte for byte the built form, or, for the forms built
// with the participle (perfect, pluperfect and future II passive, the
// subjunctive's perfect and pluperfect passive, a deponent's perfect), the
// same form with the participle in another gender: factus / facta / factum
// erat, facti / factae / facta erant; for the infinitives with esse the
// other genders and the nominative (amatam esse, amatus esse; amaturam
// esse); for esse's future infinitive "fore". Nothing is accepted where there
// is no form.
bool IsAcceptedAnswer(const VerbEntry& verb, const TaskCode& task, std::string_view answer);
// The same for a solution already built by ConjugateVerb(verb, task).
// A common variant of the perfect active is right too (IsVariantForm).
bool IsAcceptedAnswer(const VerbEntry& verb, const TaskCode& task, std::string_view solution, std::string_view answer);

// The answer is a common variant of `solution`, the school form built for
// this task, that grammars give as right:
//   -ere for -erunt in the perfect          amavere for amaverunt
//   the syncopated perfect of a v-stem      amasti, amastis, amarunt, amaram,
//                                           delesti, nosti; in the subjunctive
//                                           and the infinitive before -iss-:
//                                           amassem, amasse, delesse, nosse
//   an i-stem without its v                 audiit, audii, audierunt, audisti,
//                                           audierim, audissem, audisse
//   ire's perfect in full or on iv-         iisti, iistis, iissem, ivi, redivit
// Only forms built on the perfect stem the learner entered count.
bool IsVariantForm(const VerbEntry& verb, const TaskCode& task, std::string_view solution, std::string_view answer);

enum class InfinitiveKind {
    kRegular,     // ends in "are" or "ire" (or a deponent's "ari", "iri"): the class follows from the ending
    kRegularEre,  // ends in "ere" (or a deponent's "eri" or other "i"): the learner chooses the class (e, k, l)
    kIrregular,   // a verb of the tables (esse, ire, ferre ...): no class to choose
    kNone,        // none of these: the trainer builds no present-system form for it
};

// What "hinzufügen" makes of an infinitive: kNone is refused; kRegularEre
// enables the conjugation radios; kRegular and kIrregular disable them.
// facere is kRegularEre: only its passive comes from a table.
InfinitiveKind ClassifyInfinitive(std::string_view infinitive);

// The reasons ConjugateVerb gives, for callers and tests that compare them.
namespace no_form {
inline constexpr std::string_view kNoSuchTask = "Diese Aufgabe gibt es nicht";
inline constexpr std::string_view kInfinitiveEnding = "Infinitiv muss mit 'are', 'ere' oder 'ire' enden, ein Deponens mit 'ari', 'eri', 'iri' oder 'i'";
inline constexpr std::string_view kClassNotChosen = 
    "Bei einem Infinitiv auf 'ere' muss die Konjugation gewählt sein"_ansi;
inline constexpr std::string_view kInfinitiveStemMissing = "Vor der Endung des Infinitivs fehlt der Stamm";
inline constexpr std::string_view kPerfectEnding = "1. Sg. Perfekt muss mit ' i ' enden";
inline constexpr std::string_view kPerfectStemMissing = "Vor dem ' i ' des Perfekts fehlt der Stamm";
inline constexpr std::string_view kNoParticiple = "Ein Verb ohne Partizip hat kein Passiv";
inline constexpr std::string_view kParticipleStemMissing = "Vor der Endung des Partizips fehlt der Stamm";
inline constexpr std::string_view kDeponentClassNotChosen =
    "Bei einem Deponens auf 'eri' oder 'i' muss die Konjugation gewählt sein"_ansi;
inline constexpr std::string_view kDeponentPassive = "Ein Deponens hat kein Passiv";
inline constexpr std::string_view kSemiDeponentPassive = "Ein Semideponens hat kein Passiv";
inline constexpr std::string_view kDeponentPerfect =
    "Ohne Partizip im Perfekt (hortatus sum) gibt es keine Perfektformen";
inline constexpr std::string_view kNoFutureParticiple =
    "Ohne Partizip Perfekt ist kein Partizip Futur bekannt";
inline constexpr std::string_view kNoFutureInfinitive =
    "Ohne Partizip Perfekt ist kein Infinitiv Futur bekannt";
// „esse“ hat kein Passiv: the infinitive between the quotes.
std::string VerbWithoutPassive(std::string_view infinitive);
// „posse“ hat keinen Imperativ, „esse“ hat kein Partizip Präsens: a table
// verb without the form of this cell.
std::string VerbWithoutForm(std::string_view infinitive, const TaskCode& task);
} // namespace no_form
