// The derivations of the stems from a verb's principal parts, on plain values.
// They are string surgery only: a fixed number of characters cut from the end,
// and for the consonantal class with i an "i" appended. Endings are compared
// byte for byte and case-sensitively, on the last three characters ("Amare" is
// an a-verb, "AMARE" is nothing).
//
// A derivation that does not apply returns std::nullopt; the trainer then has
// no such stem for the verb (nothing of an earlier verb is kept).
#pragma once

#include "core/trainer/conjugation/StemSet.h"
#include "core/trainer/conjugation/VerbEntry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct PresentStem {
    std::string stem;
    VerbClass verbClass;
};

// amare → ama/a, audire → audi/i; for "ere" the conjugation decides:
// 0 → mone/e, 1 → reg/k, 2 → capi/l, anything else → nothing.
std::optional<PresentStem> DerivePresentStem(std::string_view infinitive, std::int32_t conjugation);

// amavi → amav, "i" → ""; a perfect not ending in "i" (or empty) → nothing.
std::optional<std::string> DerivePerfectStem(std::string_view perfect);

// amatus → amat, amatum → amat; always applies, "" for fewer than two characters.
std::string DeriveParticipleStem(std::string_view participle);

// The stems of one verb on its own, as if no verb had been classified before:
// where a derivation does not apply, the stem stays empty and the class
// stays VerbClass::kNone. Nothing of another verb can leak in.
struct VerbStems {
    StemSet stems;
    bool hasPresentStem = false;
    bool hasPerfectStem = false;
};
VerbStems DeriveStems(const VerbEntry& verb);
