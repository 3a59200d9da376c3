// Builds one finite form of a verb from its stems, as the pieces it is joined
// from (FormPieces.h). Person, number, tense and voice name the form; the 72
// combinations each select exactly one entry of the ending tables
// (EndingTables.h), and one mechanism reads them:
//
//     StemSet amare{"ama", VerbClass::kA, "amav", "amat"};
//     BuildForm(amare, Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive);  // "amas"
//     BuildForm(amare, Person::kFirst, Number::kPlural, Tense::kFuture2, Voice::kPassive);    // "amati erimus"
//     RegularPieces(amare, {Person::kSecond, Number::kPlural, Tense::kFuture1, Voice::kActive}); // ama · bi · tis
//
// An entry of the tables is cut into the tense sign (or linking vowel) and
// the personal ending here, once: the personal ending is the longest of its
// person and number that ends the entry (bitis: bi + tis; eram: era + m).
// The perfect's own endings (i, isti ... erunt) stay whole.
//
// Nothing is checked or changed in the stems: they are used as they stand, and
// an empty stem gives the bare endings. ConjugateVerb (Conjugation.h) checks
// the principal parts first and is what the trainer asks; these are its parts.
#pragma once

#include "core/trainer/conjugation/FormPieces.h"
#include "core/trainer/conjugation/StemSet.h"
#include "core/trainer/conjugation/TaskCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace endings {
struct TableVerb;
}

// The pieces of the regular form the task codes name, on `stems`:
// kPresentStem, kPerfectStem or kParticipleStem. std::nullopt for a code out
// of range, or a present-system form of a verb of no class.
std::optional<FormPieces> RegularPieces(const StemSet& stems, const TaskCode& code);

// The same, joined: the form.
std::optional<std::string> BuildForm(const StemSet& stems, Person person, Number number, Tense tense, Voice voice);

// For the other moods (code.mood), the same from MoodTables.h: the row the
// mood, tense and voice name, in the voice the form is built in (a
// deponent's imperative is the passive row: horta · re). kPresentStem,
// kPerfectStem or kParticipleStem as in the indicative.

// The present-system form of a verb conjugated from a table: its prefix and
// the simple verb's form (ab + sum, pro + sum, prod + est; kIrregular,
// kCompound, kPosse, kIrePassive); for the other moods the table's own rows
// (sim, eam, fer). std::nullopt where the table lists no such tense and voice,
// or for a code out of range.
std::optional<FormPieces> TablePieces(const endings::TableVerb& verb, const TaskCode& code);

// The perfect active of a table verb whose table lists it for a perfect stem
// ending in "i" (ire: isti, istis contracted, kContractedPerfect; iit, ierunt
// as they are, kPerfectStem); std::nullopt where the table lists none, and
// then the regular perfect stands.
// The same for ire's contracted subjunctive pluperfect and perfect
// infinitive (issem, isse; redissem).
std::optional<FormPieces> ContractedPerfectPieces(const endings::TableVerb& verb, std::string_view perfectStem,
                                                  const TaskCode& code);

// A mood's form that a table builds on the perfect stem the learner entered
// (esse: fu · turus, abesse: afu · turus); std::nullopt for any other.
std::optional<FormPieces> PerfectStemTablePieces(const endings::TableVerb& verb, std::string_view perfectStem,
                                                 const TaskCode& code);
