// The values that name one form: person, number, tense, voice and mood
// (Grammar.h). A task is drawn as these values, its question is made of
// them, and the engine builds the form they name.
#pragma once

#include "core/trainer/conjugation/Grammar.h"

#include <cstddef>
#include <cstdint>

struct TaskCode {
    Person person;
    Number number;
    Tense tense;
    Voice voice;
    Mood mood = Mood::kIndicative;

    friend bool operator==(const TaskCode&, const TaskCode&) = default;
};

// Every value within its type's codes: for the indicative one of the 72
// forms. A value cast from a code out of range (a damaged file) is not.
constexpr bool IsInRange(const TaskCode& code)
{
    return kPersonCodes.Contains(CodeOf(code.person)) && kNumberCodes.Contains(CodeOf(code.number)) &&
           kTenseCodes.Contains(CodeOf(code.tense)) && kVoiceCodes.Contains(CodeOf(code.voice));
}

// Perfect, pluperfect and future II: built from the perfect stem in the
// active, from the participle in the passive.
constexpr bool IsPerfectSystem(Tense tense)
{
    return tense == Tense::kPerfect || tense == Tense::kPluperfect || tense == Tense::kFuture2;
}

// The row of a paradigm (0..5: 1st, 2nd, 3rd singular, then plural) that a
// code in range names.
constexpr std::size_t ParadigmRow(const TaskCode& code)
{
    return static_cast<std::size_t>((CodeOf(code.number) - CodeOf(Number::kSingular)) * 3 +
                                    (CodeOf(code.person) - CodeOf(Person::kFirst)));
}
