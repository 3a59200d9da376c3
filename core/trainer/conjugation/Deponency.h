// Deponents and semi-deponents as the learner enters them, from a school
// book's principal parts: the infinitive, the perfect field holding the
// participle and "sum", the participle field empty.
//
//     DeponencyOf({"hortari", "hortatus sum", "", -1})   // kDeponent
//     DeponencyOf({"sequi", "secutus sum", "", 1})       // kDeponent, kons.-Konj.
//     DeponencyOf({"audere", "ausus sum", "", 0})        // kSemiDeponent
//     DeponencyOf({"fieri", "factus sum", "", -1})       // kSemiDeponent: fio, factus sum
//     DeponencyOf({"amare", "amavi", "amatus", -1})      // kNone
//
// A deponent has the passive's shape and the active's meaning: its tasks are
// drawn in the active voice and get the passive forms (hortor, hortatus sum),
// and it has no passive. A semi-deponent is active in the present system
// (audeo) and has the passive's shape in the perfect system (ausus sum).
// Only the shape of the parts is read here; whether the lexicon knows the
// verb is the entry's business. Texts are Windows-1252.
#pragma once

#include "core/trainer/conjugation/Stems.h"
#include "core/trainer/conjugation/VerbEntry.h"

#include <cstdint>
#include <optional>
#include <string_view>

enum class Deponency { kNone, kDeponent, kSemiDeponent };

// kDeponent for a passive infinitive (-ari, -eri, -iri, or -i after another
// letter: hortari, vereri, largiri, sequi, pati), whatever the perfect field
// holds (an empty one leaves the perfect system without forms);
// kSemiDeponent for an active infinitive (or fieri) whose perfect field is
// "<participle> sum"; kNone for everything else.
Deponency DeponencyOf(const VerbEntry& verb);

// The infinitive has a deponent's passive shape (see above). fieri has it
// too, but is the semi-deponent of its own table.
bool IsPassiveInfinitive(std::string_view infinitive);

// "hortatus sum" → "hortatus": the participle before " sum" in the perfect
// field of a deponent or semi-deponent; nothing when the field is not one
// word in "-us" followed by " sum".
std::optional<std::string_view> PerfectFieldParticiple(std::string_view perfect);

// The conjugation radio decides a deponent's class: for -eri (vereri 0
// e-Konj., queri 1 kons.) and the other -i (sequi 1 kons., pati 2 kons. mit
// i). -ari is always a, -iri always i: no radio.
bool DeponentClassIsOpen(std::string_view infinitive);

// The class a deponent's infinitive and radio imply (a, e, i, consonantal,
// consonantal with i); nothing where the radio is needed and not set (or set
// to e for an infinitive not in -eri), or for an infinitive that is no
// deponent's.
std::optional<VerbClass> DeponentClass(std::string_view infinitive, std::int32_t conjugation);

// The present stem a deponent's infinitive gives, with its class:
// hortari → horta/a, vereri → vere/e, largiri → largi/i, sequi → sequ/k,
// queri (1) → quer/k, pati (2) → pati/l (as capere → capi). Nothing where
// DeponentClass gives nothing.
std::optional<PresentStem> DeponentPresentStem(std::string_view infinitive, std::int32_t conjugation);
