// What the trainer's draws read of the learner's progress: the counts over
// all runs (weak forms come first) and the schedule of "Schwächen üben" with
// its clock, which every task posed moves on. The application keeps them
// (ProgressKeeper, which reads the file when first asked); the trainer only
// works on them in memory. What an answer adds goes the other way, in the
// verdict (Verdict::checked), and the application records it.
#pragma once

#include "core/trainer/conjugation/TaskCode.h"

#include <string>

class PracticeSchedule;
class Progress;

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

class PracticeMemory {
public:
    virtual ~PracticeMemory() = default;
    virtual const Progress& History() = 0;
    virtual PracticeSchedule& Schedule() = 0;
};
