// The 72 indicative forms of one verb, as a printed table or as tab-separated
// lines, built as the trainer builds them: from this verb's principal parts
// alone, irregular verbs (esse, ire, ferre ...) from their tables. A form that
// cannot be built (no conjugation class, a perfect not ending in "i") stays
// empty. A verb without passive (no participle, or esse, posse, ire ...) shows
// a dash in every passive cell of the table and has no passive lines.
// Everything here is Windows-1252; the caller converts for the terminal.
#pragma once

#include "core/trainer/verbs/VerbEntry.h"

#include <string>

// "amare, amavi, amatus" ("esse, fui" without participle), underlined, then one block per tense in the order
// of the grammar (Präsens, Imperfekt, Futur1, Perfekt, Plusquamperfekt,
// Futur2), active and passive side by side under headings such as
// "Präsens Aktiv", one row per person and number ("1. Person Singular").
std::string FormatVerbTable(const VerbEntry& verb);

// One line per form, in the order of the table: infinitive, person, number,
// tense code, voice code, form, separated by tabs.
std::string FormatVerbTsv(const VerbEntry& verb);
