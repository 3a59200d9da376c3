// What the trainer's draws read of the learner's progress: the counts over
// all runs (weak forms come first) and the schedule of "Schwächen üben" with
// its clock, which every task posed moves on. The application keeps them
// (ProgressKeeper, which reads the file when first asked); the trainer only
// works on them in memory. What an answer adds goes the other way, in the
// verdict (Verdict::checked), and the application records it.
#pragma once

class PracticeSchedule;
class Progress;

class PracticeMemory {
public:
    virtual ~PracticeMemory() = default;
    virtual const Progress& History() = 0;
    virtual PracticeSchedule& Schedule() = 0;
};
