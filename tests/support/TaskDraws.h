// Generator values that make "neue Aufgabe" draw a chosen task: the smallest
// draw of each field's range (person 1..3, number 1..2, tense -3..2, voice
// 0..1), so that a test names the task instead of four magic numbers.
#pragma once

#include "core/trainer/random/CRandom.h"
#include "core/trainer/conjugation/TaskCode.h"

#include <cstdint>

inline int LowestDrawFor(std::int32_t offset, std::int32_t n)
{
    // The smallest r with r * n / 32767 >= offset.
    return static_cast<int>((static_cast<std::int64_t>(offset) * CRandom::Max + n - 1) / n);
}

inline void FeedTask(CRandom& random, std::int32_t person, std::int32_t number, std::int32_t tense, std::int32_t voice)
{
    random.Feed({LowestDrawFor(person - 1, 3), LowestDrawFor(number - 1, 2), LowestDrawFor(tense + 3, 6),
                 LowestDrawFor(voice, 2)});
}

// The same for a task code.
inline void FeedTask(CRandom& random, const TaskCode& code)
{
    FeedTask(random, CodeOf(code.person), CodeOf(code.number), CodeOf(code.tense), CodeOf(code.voice));
}
