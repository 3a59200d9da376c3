// Every form the trainer asks, as one list of task codes: the 72 indicative
// cells first, in the order of AllTaskCodes (person slowest, voice fastest),
// then the cells of the other moods in the order of kMoodCells (Grammar.h),
// each mood in the same nesting:
//
//     0 .. 71     Indikativ                 {1, 1, -3, 0} .. {3, 2, 2, 1}
//     72 .. 119   Konjunktiv                {1, 1, -3, 0, kSubjunctive} ..
//     120, 121    Imperativ Singular, Plural (2nd person, present active)
//     122 .. 127  Infinitiv Perfekt, Präsens, Futur, each Aktiv and Passiv
//     128 .. 130  Partizip Perfekt Passiv, Präsens Aktiv, Futur Aktiv
//     131, 132    Gerundium, Gerundivum
//
// So an index below 72 means what it always meant, and what is kept per
// cell (the progress, the schedule) keeps its indicative part unchanged.
#pragma once

#include "core/trainer/conjugation/TaskCode.h"

#include <cstddef>
#include <functional>
#include <span>

inline constexpr std::size_t kFormCellCount = 133;

std::span<const TaskCode> AllFormCodes();

// The position of `code` in AllFormCodes; -1 when it names no form (a field
// out of range, or a combination its mood does not have).
int FormCellIndex(const TaskCode& code);

// The cells of one mood, in the order of AllFormCodes.
std::span<const TaskCode> FormCodesOf(Mood mood);

// The task code of a form; the fields a mood does not use at their
// canonical values (Grammar.h).
TaskCode FormCode(Mood mood, Person person, Number number, Tense tense, Voice voice);

// Whether the code names one of the forms of kMoodCells.
bool IsFormCode(const TaskCode& code);

// Whether the verb being asked has a form in a cell (posse has no
// imperative, fieri no present participle); the draws skip the cells it
// says no to (TaskDraw.h). An empty filter lets every cell through.
using CellFilter = std::function<bool(const TaskCode&)>;
