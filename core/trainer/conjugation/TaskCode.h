// The four codes that name one finite indicative form: person, number, tense
// and voice. A task is drawn as these codes, its question is made of them,
// and the engine builds the form they name.
//
// Codes: person 1..3; number 1 singular, 2 plural; tense -3 pluperfect,
// -2 perfect, -1 imperfect, 0 present, 1 future I, 2 future II; voice
// 0 active, 1 passive. kTaskCodeRanges below is the one place that says so;
// everything that draws, lists or checks codes reads it.
#pragma once

#include "core/trainer/conjugation/Grammar.h"

#include <cstddef>
#include <cstdint>

inline constexpr std::int32_t kFirstPerson = 1, kLastPerson = 3;
inline constexpr std::int32_t kSingular = 1, kPlural = 2;
inline constexpr std::int32_t kPluperfect = -3, kPerfect = -2, kImperfect = -1,
                              kPresent = 0, kFuture1 = 1, kFuture2 = 2;
inline constexpr std::int32_t kActive = 0, kPassive = 1;

struct TaskCode {
    std::int32_t person;
    std::int32_t number;
    std::int32_t tense;
    std::int32_t voice;
    Mood mood = Mood::kIndicative;

    friend bool operator==(const TaskCode&, const TaskCode&) = default;
};

// The ranges in the order the generator draws the codes.
struct TaskCodeRanges {
    CodeRange person;
    CodeRange number;
    CodeRange tense;
    CodeRange voice;
};

inline constexpr TaskCodeRanges kTaskCodeRanges = {
    {kFirstPerson, 3},
    {kSingular, 2},
    {kPluperfect, 6},
    {kActive, 2},
};

static_assert(kTaskCodeRanges.person.Last() == kLastPerson && kTaskCodeRanges.number.Last() == kPlural &&
              kTaskCodeRanges.tense.Last() == kFuture2 && kTaskCodeRanges.voice.Last() == kPassive);

// Every code within its range: one of the 72 forms.
constexpr bool IsInRange(const TaskCode& code)
{
    return kTaskCodeRanges.person.Contains(code.person) && kTaskCodeRanges.number.Contains(code.number) &&
           kTaskCodeRanges.tense.Contains(code.tense) && kTaskCodeRanges.voice.Contains(code.voice);
}

// Perfect, pluperfect and future II: built from the perfect stem in the
// active, from the participle in the passive.
constexpr bool IsPerfectSystem(std::int32_t tense)
{
    return tense == kPerfect || tense == kPluperfect || tense == kFuture2;
}

// The row of a paradigm (0..5: 1st, 2nd, 3rd singular, then plural) that a
// code in range names.
constexpr std::size_t ParadigmRow(const TaskCode& code)
{
    return static_cast<std::size_t>((code.number - kSingular) * 3 + (code.person - kFirstPerson));
}
