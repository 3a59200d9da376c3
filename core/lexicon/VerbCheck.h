// The one check a verb passes before the trainer keeps it or asks it: only a
// verb the engine conjugates right is accepted. "hinzufügen", "Verbliste
// öffnen", the list read at start, "neue Aufgabe", "Zeige Lösung" and
// morvado-table all ask it.
//
//     CheckVerb({"stare", "steti", "staturus", -1})
//         // "„staturus“ ist ein Partizip Futur Aktiv. In das Feld ..."
//     CheckVerb({"hortari", "", "", -1})
//         // "„hortari“ ist ein Deponens; Deponentien kann Morvado noch nicht abfragen"
//     CheckVerb({"amare", "amavi", "amatus", -1})   // "": accepted
//
// Window-free; texts are Windows-1252. The list itself (a verb given twice)
// is the caller's to check: CheckVerb sees one verb.
#pragma once

#include "core/trainer/verbs/VerbEntry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Why the verb is refused, in one or two German sentences; empty when the
// trainer conjugates it. In this order: a deponent or semi-deponent the
// lexicon knows; the infinitive's ending, the perfect's "i" and no comma or
// line break (EntryRefusal); an "-ere" verb without class; a participle that
// is not a perfect passive participle in "-us" (a future participle, a supine,
// a feminine or neuter form). An empty participle is right: the verb has no
// passive.
std::string CheckVerb(const VerbEntry& verb);

// "„hortari“ ist ein Deponens; ..." for an infinitive every verb of which the
// lexicon knows as a deponent (or as a semi-deponent, when `perfect` is no
// active perfect in "i"); empty otherwise.
std::string DeponentRefusal(std::string_view infinitive, std::string_view perfect);

// The sentence for a participle that is not one in "-us"; empty for one that
// is, and for an empty participle.
std::string ParticipleRefusal(std::string_view participle);

// The class the lexicon gives an "-ere" verb entered without one (trahere,
// traxi: 1), where the lexicon knows the verb and its class is certain; the
// perfect tells homonyms apart (parere, parui: 0; parere, peperi: 2).
// Nothing for a verb that has a class or needs none.
std::optional<std::int32_t> LexiconClass(const VerbEntry& verb);

// The verb has a class the trainer can conjugate it by: 0, 1 or 2 for an
// "-ere" verb that is no table verb; any for the others.
bool HasNeededClass(const VerbEntry& verb);
