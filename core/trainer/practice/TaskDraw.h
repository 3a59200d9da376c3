// Drawing a task within what the learner chose to practise.
//
// Plain draws: person (n = 3), number (n = 2), tense and voice, in this order,
// four values of the generator, each turned into a field by DrawInRange
// (Draw.h). Tense and voice are drawn over the chosen codes only, in
// ascending order: with every tense and voice chosen, this is exactly the
// trainer's classic draw, value for value; with fewer, n is the number
// chosen and the draw picks the n-th chosen code.
//
// More moods than the indicative (PracticeChoice::Moods): one value picks
// the mood among the chosen ones first. A mood with persons (Konjunktiv,
// Imperativ) then draws person, number, tense and voice as above, over what
// the mood has of the chosen tenses and voices; a mood without persons
// (Infinitiv; Partizip, which brings the gerund and gerundive) takes one
// value over its chosen cells. A mood none of whose cells has a chosen tense
// and voice is asked in all of them.
//
// Drilling weak forms (the choice's check box, and progress at hand): one
// value of the generator picks a whole cell, each chosen cell with its own
// weight (CellWeight).
#pragma once

#include "core/trainer/random/CRandom.h"
#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/exercise/FormCells.h"

#include <cstdint>
#include <span>
#include <vector>

class PracticeChoice;
class Progress;

// The weight of a cell with these counts when weak forms are drilled.
std::uint32_t CellWeight(std::uint64_t right, std::uint64_t wrong);

// One value of the generator picks one of `cells` (not empty), each with
// the weight of its counts in `progress` over all classes.
TaskCode DrawWeighted(CRandom& random, std::span<const TaskCode> cells, const Progress& progress);

// The cells the choice allows, in the order of AllFormCodes; with
// `activeOnly` (a verb without passive, a deponent) without the passive
// cells that have no active beside them (Partizip Perfekt Passiv,
// Gerundivum).
// With `exists`, only the cells it lets through.
std::vector<TaskCode> ChosenCells(const PracticeChoice& choice, bool activeOnly = false,
                                  const CellFilter& exists = {});

// `progress` may be null: the plain draws are used then. The plain draws of
// a mood with persons may give a passive cell with `activeOnly`: the caller
// asks it in the active, as it always has. With `exists`, a mood without
// any cell it lets through is not drawn, and a cell it refuses within a
// mood drawn is replaced by one of that mood's cells it lets through (one
// more value); ChosenCells(choice, activeOnly, exists) must not be empty.
TaskCode DrawTask(CRandom& random, const PracticeChoice& choice, const Progress* progress, bool activeOnly = false,
                  const CellFilter& exists = {});
