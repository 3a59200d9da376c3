// The 72 indicative forms of one verb, or the whole verb, as a printed table
// or as tab-separated lines, built as the trainer builds them: from this verb's principal parts
// alone, irregular verbs (esse, ire, ferre ...) from their tables. A form that
// cannot be built (no conjugation class, a perfect not ending in "i") stays
// empty. A verb without passive (no participle, or esse, posse, ire ...) shows
// a dash in every passive cell of the table and has no passive lines. A
// deponent's forms stand in the active (hortor, hortatus sum), as its tasks
// ask them.
// Everything here is Windows-1252; the caller converts for the terminal.
#pragma once

#include "core/trainer/conjugation/VerbEntry.h"

#include "core/trainer/conjugation/Quantities.h"

#include <string>
#include <string_view>

// What is printed: the 72 indicative forms, or the whole verb (--alles).
enum class Extent { kIndicative, kWhole };

// "amare, amavi, amatus" ("esse, fui" without participle), underlined, then one block per tense in the order
// of the grammar (Präsens, Imperfekt, Futur1, Perfekt, Plusquamperfekt,
// Futur2), active and passive side by side under headings such as
// "Präsens Aktiv", one row per person and number ("1. Person Singular").
//
// The whole verb adds, in the same layout, the subjunctive's four tenses
// ("Konjunktiv Präsens Aktiv"), the imperative (rows "Singular", "Plural"),
// the infinitives (rows "Infinitiv Präsens" ..., columns Aktiv and Passiv)
// and one row each for the three participles, the gerund and the gerundive.
// In these blocks a cell without a form shows a dash.
std::string FormatVerbTable(const VerbEntry& verb, Extent extent = Extent::kIndicative, bool lengths = false);

// One line per form, in the order of the table: infinitive, person, number,
// tense code, voice code, form, separated by tabs. The whole verb adds a
// seventh field to every line, the mood or kind of form (Indikativ,
// Konjunktiv, Imperativ, Infinitiv, Partizip, Gerundium, Gerundivum); a form
// without person has person 1 and number 1. A cell without a form has the
// form "-", except the passive cells of a verb without passive, which have
// no line (as in the indicative).
std::string FormatVerbTsv(const VerbEntry& verb, Extent extent = Extent::kIndicative, bool lengths = false);
// With the lengths shown (--laengen), a long vowel stands after kLongMark
// (Quantities.h); MarkedToUtf8 makes the pair one letter with its macron.
