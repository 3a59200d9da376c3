// How well one thing is remembered: a form of a verb, or a rule behind many
// forms (a stem, a tense sign, a set of endings). A forgetting curve whose
// stability grows with each success that comes after a gap, as the current
// flash-card schedulers model memory:
//
//     recall(t) = 1 / (1 + t / (9 S))      t: days since the last answer
//
// so that S is the time in days after which recall has fallen to 90 %. A
// right answer multiplies S, the more the lower the recall was at the time
// (answering a form again a minute later adds almost nothing; answering it
// again after a day, when recall had fallen to 80 %, about triples it). A
// wrong answer brings S down to a fraction of itself: the form is shown
// right after it, so it is learnt again, faster than the first time.
//
// The parameters are fixed, chosen so that a form first answered wrong is
// at 90 % for about half an hour and one first answered right for a day.
// Time is in days (since 1970, in the trainer) as a double, so a task ten
// seconds after another is 0.000116 days later.
#pragma once

#include <cstdint>

struct Memory {
    float stability = 0;  // days; 0 for never answered
    double last = 0;      // the day (and time of day) of the last answer
    std::uint16_t reps = 0;
    std::uint16_t lapses = 0;

    bool Seen() const { return reps > 0; }
    friend bool operator==(const Memory&, const Memory&) = default;
};

// Predicted recall at `now`; 0 for a thing never answered.
double Recall(const Memory& memory, double now);

// One answer at `now`.
void Remember(Memory& memory, bool right, double now);

// The same for a rule, which many forms share: a wrong answer of one form
// does not say which of its rules failed, so it only halves the rule's
// stability and its recall at that moment instead of starting it again.
void RememberRule(Memory& memory, bool right, double now);
