// Builds one finite form of a verb from its stems. The four task codes name the
// form; the 72 combinations in range each select exactly one entry of the
// ending tables (EndingTables.h), and one mechanism reads them:
//
//     StemSet amare{"ama", 'a', "amav", "amat"};
//     BuildForm(amare, 2, 1, 0, 0);   // "amas"
//     BuildForm(amare, 1, 2, 2, 1);   // "amati erimus"
//
// Nothing is checked or changed in the stems: they are used as they stand, and
// an empty stem gives the bare endings.
#pragma once

#include "trainer/conjugation/StemSet.h"

#include <cstdint>
#include <optional>
#include <string>

// The task codes.
inline constexpr std::int32_t kFirstPerson = 1, kLastPerson = 3;
inline constexpr std::int32_t kSingular = 1, kPlural = 2;
inline constexpr std::int32_t kPluperfect = -3, kPerfect = -2, kImperfect = -1,
                              kPresent = 0, kFuture1 = 1, kFuture2 = 2;
inline constexpr std::int32_t kActive = 0, kPassive = 1;

// The form the task codes name, built from the stems; std::nullopt when no builder applies
// (a code out of range, or a present-system form without one of the five class letters).
std::optional<std::string> BuildForm(const StemSet& stems, std::int32_t person, std::int32_t number,
                                     std::int32_t tense, std::int32_t voice);
