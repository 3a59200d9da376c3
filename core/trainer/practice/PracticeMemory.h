// What one checked answer adds to the learner's progress. The trainer works
// on its schedule in memory (ReviewSchedule, a value inside Trainer) and
// hands each counted answer out in its verdict (Verdict::checked); the
// application records it and keeps the schedule beside the counts
// (ProgressKeeper). Nothing here reads or writes a file.
#pragma once

#include "core/trainer/conjugation/TaskCode.h"

#include <string>

// One checked answer, as the progress counts it: the verb (its infinitive,
// for the schedule), the class it is counted under (the word of its
// VerbClass), the cell asked and whether the answer was right.
struct CheckedAnswer {
    std::string infinitive;
    std::string verbClass;
    TaskCode task;
    bool right = false;
    friend bool operator==(const CheckedAnswer&, const CheckedAnswer&) = default;
};
