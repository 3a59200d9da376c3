#include "core/trainer/practice/Recall.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFirstWrong = 0.02;  // days: 90 % recall for about half an hour
constexpr double kFirstRight = 1.0;   // a form right at once was built from known rules
constexpr double kGrowth = 20.0;      // how much a success at lower recall adds
constexpr double kSmallest = 0.01;

// The factor a success multiplies the stability by: 1 + a bit even when the
// form was just answered, about 3 at 90 % recall for a stability of a day,
// less for a form already kept long (S^-0.15).
double SuccessFactor(double stability, double recall)
{
    return 1.0 + kGrowth * std::pow(stability, -0.15) * (std::exp(1.0 - recall) - 1.0);
}

} // namespace

double Recall(const Memory& memory, double now)
{
    if (!memory.Seen() || memory.stability <= 0)
        return 0.0;
    const double elapsed = std::max(0.0, now - memory.last);
    return 1.0 / (1.0 + elapsed / (9.0 * memory.stability));
}

void Remember(Memory& memory, bool right, double now)
{
    double stability = memory.stability;
    if (!memory.Seen()) {
        stability = right ? kFirstRight : kFirstWrong;
    } else if (right) {
        stability *= SuccessFactor(stability, Recall(memory, now));
    } else {
        // Learnt again from the solution shown: a fraction of what was kept,
        // but never more than before.
        stability = std::max(kFirstWrong, std::min(stability, 0.3 * std::sqrt(stability)));
        ++memory.lapses;
    }
    memory.stability = static_cast<float>(std::max(kSmallest, stability));
    memory.last = now;
    memory.reps = static_cast<std::uint16_t>(std::min<int>(memory.reps + 1, 0xFFFF));
}

void RememberRule(Memory& memory, bool right, double now)
{
    if (right || !memory.Seen()) {
        Remember(memory, right, now);
        return;
    }
    // The rule was not recalled after all: half the stability, and its
    // recall now half what was expected of it, as though the last answer lay
    // that far back (recall r lies 9 S (1/r - 1) days after it).
    const double expected = Recall(memory, now);
    memory.stability = static_cast<float>(std::max(kSmallest, memory.stability * 0.5));
    const double target = std::max(0.05, expected / 2);
    memory.last = now - 9.0 * memory.stability * (1.0 / target - 1.0);
    ++memory.lapses;
    memory.reps = static_cast<std::uint16_t>(std::min<int>(memory.reps + 1, 0xFFFF));
}
