// The one check a verb passes before the trainer keeps it or asks it: only a
// verb the engine conjugates right is accepted. "hinzufügen", "Verbliste
// öffnen", the list read at start, "neue Aufgabe", "Zeige Lösung" and
// morvado-table all ask it.
//
//     CheckVerb({"stare", "steti", "staturus", -1})
//         // "„staturus“ ist ein Partizip Futur Aktiv. In das Feld ..."
//     CheckVerb({"hortari", "hortatus", "", -1})
//         // "„hortari“ ist ein Deponens: In das Feld „1. Sg. Perfekt“ gehört ... „hortatus sum“."
//     CheckVerb({"amare", "amavi", "amatus", -1})        // "": accepted
//     CheckVerb({"sequi", "secutus sum", "", 1})         // "": a deponent, kons.-Konj.
//
// A deponent is entered as a school book gives it: the passive infinitive
// (hortari, vereri, largiri, sequi), the perfect with "sum" in the perfect
// field, the participle field empty, and where the infinitive leaves the
// class open (vereri or queri, sequi or pati) the conjugation radio as for
// an "-ere" verb. A semi-deponent has an active infinitive and the perfect
// with "sum" (audere, ausus sum). The list file keeps them as they are.
//
// Window-free; texts are Windows-1252. The list itself (a verb given twice)
// is the caller's to check: CheckVerb sees one verb. A list of well-formed
// verbs is checked without reading the lexicon: it is asked only for the
// sentence about a verb refused anyway.
#pragma once

#include "core/trainer/conjugation/VerbEntry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Why the verb is refused, in one or two German sentences; empty when the
// trainer conjugates it. In this order: the infinitive's ending, the
// perfect (in "i", or for a deponent and a semi-deponent in "us sum"), no
// comma or line break (EntryRefusal), each with what belongs in the field
// where the lexicon or the ending tells it; a verb whose infinitive leaves
// the class open without one; the participle: empty for a deponent and a
// semi-deponent, else a perfect passive participle in "-us" or empty (not a
// future participle, a supine, a feminine or neuter form).
std::string CheckVerb(const VerbEntry& verb);

// The infinitive is a deponent's: the passive's shape (hortari, vereri,
// largiri, sequi, pati; IsPassiveInfinitive) on no irregular verb of the
// tables.
bool IsDeponentInfinitive(std::string_view infinitive);

// The perfect of a deponent or semi-deponent as the entry wants it: one
// participle in "-us" and " sum" (hortatus sum; PerfectFieldParticiple).
bool IsSumPerfect(std::string_view perfect);

// Entered as a deponent or semi-deponent: a deponent's infinitive, or a
// perfect with " sum". Its participle field stays empty.
bool IsEnteredAsDeponent(const VerbEntry& verb);

// The sentence for a deponent or semi-deponent entered wrong (the perfect
// without "us sum", a participle in its own field), with what belongs in the
// field; also for an active perfect given to a verb the lexicon knows only
// as a semi-deponent (audere, ausi). Empty otherwise.
std::string DeponentRefusal(const VerbEntry& verb);

// The perfect the lexicon gives a deponent or semi-deponent it knows, with
// "sum" (sequi: "secutus sum", audere: "ausus sum"); for a deponent in -ari
// it follows from the infinitive (hortari: "hortatus sum"). Nothing for
// another verb, or where neither tells it.
std::optional<std::string> DeponentPerfect(std::string_view infinitive);

// The sentence for a participle that is not one in "-us"; empty for one that
// is, and for an empty participle.
std::string ParticipleRefusal(std::string_view participle);

// Which conjugation radios an infinitive asks for when it is left: none
// where the ending tells the class (amare, audire, hortari, largiri, and the
// irregular verbs), all three where it leaves it open (regere or monere;
// vereri or queri), the two consonantal ones for a deponent in -i other
// than -ari, -eri and -iri (sequi, pati); kUnknown for an infinitive that
// fits no rule (the radios stay as they are).
enum class ClassChoice { kNone, kAll, kConsonantal, kUnknown };
ClassChoice ClassChoiceOf(std::string_view infinitive);

// The class the lexicon gives a verb entered without one where the infinitive
// leaves it open (trahere, traxi: 1; sequi, secutus sum: 1), where the
// lexicon knows the verb and its class is certain; the perfect tells
// homonyms apart (parere, parui: 0; parere, peperi: 2). Nothing for a verb
// that has a class or needs none.
std::optional<std::int32_t> LexiconClass(const VerbEntry& verb);

// The verb has a class the trainer can conjugate it by: 0, 1 or 2 where the
// infinitive leaves it open (regere, vereri), 1 or 2 for a deponent in -i
// (sequi, pati); any for the others.
bool HasNeededClass(const VerbEntry& verb);
