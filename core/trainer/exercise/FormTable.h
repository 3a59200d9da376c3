// Every form of one verb laid out as a school book lays it out: persons
// down, tenses across, the active beside the passive of each tense. Three
// blocks: the indicative (six tenses), the subjunctive (four), and the forms
// without person (imperative, infinitives, participles, gerund, gerundive)
// in the columns Aktiv and Passiv:
//
//                        Präsens             Imperfekt    ...
//                        Aktiv    Passiv     Aktiv    Passiv
//     1. Person Singular amo      amor       amabam   amabar
//     ...
//
// The table is data only: the window "Formentabelle", its printout and
// morvado-table --pdf show the same table. Each cell keeps its task code, so
// that a window can colour it by the learner's counts for the verb's class
// (classWord, the progress's word). Forms are built by ConjugateVerb from
// this verb alone; a cell the verb has no form in has an empty form.
// Texts are Windows-1252.
#pragma once

#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/conjugation/VerbEntry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct FormTableCell {
    std::optional<TaskCode> code;  // none where the layout has no form (the passive of a participle present)
    std::string form;              // empty where the verb has none
    std::string macrons;           // UTF-8, the same form with its long vowels marked (Quantities.h)
};

struct FormTableBlock {
    std::string title;                 // "Indikativ"
    std::vector<std::string> tenses;   // the upper heading, one per pair of columns; empty for the last block
    std::vector<std::string> columns;  // "Präsens Aktiv", "Präsens Passiv" ...; "Aktiv", "Passiv"
    std::vector<std::string> rows;     // "1. Person Singular" ...; "Imperativ Singular" ...
    std::vector<FormTableCell> cells;  // row by row

    const FormTableCell& At(std::size_t row, std::size_t column) const { return cells[row * columns.size() + column]; }
};

struct FormTable {
    std::string title;      // "amare, amavi, amatus" (a verb without participle by two parts)
    std::string meaning;    // from the lexicon ("lieben"); empty when unknown
    std::string classWord;  // the class the progress counts this verb's answers under ("a", "irr", "-")
    std::vector<FormTableBlock> blocks;
};

FormTable BuildFormTable(const VerbEntry& verb);
