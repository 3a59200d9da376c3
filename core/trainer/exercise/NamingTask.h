// The task "Form bestimmen": the trainer shows a form of the verb, and the
// learner names it by person, number, tense and voice (and its mood, when
// more than the indicative is asked). Every task code whose
// form is the one shown counts as right: "regeris" stands in two.
//
//     CellsOfForm({"regere", "rexi", "rectus", 1}, "regeris")
//         -> 2nd person singular present passive, and the same in future I
//     NamingPrompt("monebamini")  ->  "Bestimme die Form „monebamini“ !"
//
// Texts are Windows-1252.
#pragma once

#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/conjugation/VerbEntry.h"

#include <string>
#include <string_view>
#include <vector>

// Every task code of every mood, in the order of AllFormCodes, whose form
// ConjugateVerb builds as `form`; empty when the form is none of the verb's.
std::vector<TaskCode> CellsOfForm(const VerbEntry& verb, std::string_view form);

// The question of the task.
std::string NamingPrompt(std::string_view form);

// The cells named one after the other: "2. Person Singular Präsens Passiv
// oder 2. Person Singular Futur1 Passiv".
std::string DescribeCells(const std::vector<TaskCode>& cells);
