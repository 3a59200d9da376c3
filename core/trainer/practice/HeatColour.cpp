#include "core/trainer/practice/HeatColour.h"

namespace {

// a + (b - a) * part / whole per channel, rounded to the nearest.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, std::uint64_t part, std::uint64_t whole)
{
    const std::int64_t delta = static_cast<std::int64_t>(b) - a;
    const std::int64_t step = delta * static_cast<std::int64_t>(part);
    const std::int64_t half = static_cast<std::int64_t>(whole / 2);
    const std::int64_t rounded = (step >= 0 ? step + half : step - half) / static_cast<std::int64_t>(whole);
    return static_cast<std::uint8_t>(a + rounded);
}

HeatRgb Mix(HeatRgb a, HeatRgb b, std::uint64_t part, std::uint64_t whole)
{
    return {Mix(a.red, b.red, part, whole), Mix(a.green, b.green, part, whole), Mix(a.blue, b.blue, part, whole)};
}

} // namespace

HeatRgb HeatColour(std::uint64_t right, std::uint64_t wrong)
{
    // Counts are scaled down first, so that the products below stay small.
    while (right + wrong > (std::uint64_t(1) << 30)) {
        right >>= 1;
        wrong >>= 1;
    }
    const std::uint64_t total = right + wrong;
    if (total == 0)
        return kHeatNone;
    // The share right / total against one half: 2 * right against total.
    if (2 * right <= total)
        return Mix(kHeatWrong, kHeatHalf, 2 * right, total);
    return Mix(kHeatHalf, kHeatRight, 2 * right - total, total);
}
