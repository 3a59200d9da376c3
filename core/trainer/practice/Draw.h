// Turning one draw of the trainer's generator (0 to 32767) into one of n
// consecutive values: value = base + min(r * n / 32767, n - 1), exact integer
// arithmetic. Every r below 32767 gives base + r * n / 32767; the top draw
// 32767 falls into the last value, like the draws just below it.
//
// For n above 32768 some values can never come up, since r takes only 32768
// values; that is accepted (a verb list of that size is not a use case).
#pragma once

#include "core/trainer/random/CRandom.h"
#include "core/trainer/conjugation/Grammar.h"

#include <algorithm>
#include <cstdint>

// The offset 0 .. n - 1 that draw r selects; 0 for n == 0.
inline std::uint32_t ScaleDraw(int r, std::uint32_t n)
{
    if (n == 0)
        return 0;
    const std::uint64_t scaled = static_cast<std::uint64_t>(r) * n / CRandom::Max;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(scaled, n - 1));
}

// Takes the generator's next value and maps it onto base .. base + n - 1.
inline std::int32_t DrawInRange(CRandom& random, std::int32_t base, std::uint32_t n)
{
    return base + static_cast<std::int32_t>(ScaleDraw(random.Next(), n));
}

// One value of a grammar type, drawn over its codes in their order as
// DrawInRange draws them: a person from one draw of 1 .. 3.
template <typename E> E DrawValue(CRandom& random)
{
    constexpr CodeRange range = GrammarCodes<E>::range;
    return static_cast<E>(DrawInRange(random, range.first, range.count));
}
