// Which irregular table a verb is conjugated from: the listed irregular verbs
// and compounds first (EndingTables.h), then any other compound of ire, esse,
// ferre or facere by its prefix (every such compound of the lexicon, and
// others the lexicon lacks):
//
//     FindConjugationTable("interire")    // ire's table, prefix "inter": intereo, interibam
//     FindConjugationTable("patefacere")  // facere's: active regular, passive patefio
//     FindConjugationTable("conficere")   // nothing: "-ficere" is regular (conficior)
//     FindConjugationTable("ambire")      // nothing: ambio, ambiebam
//
// The entry's texts view `infinitive` and the static tables; keep the
// infinitive alive while the entry is used. A compound found here has both
// voices: its passive exists where the learner gives a participle, as for
// any verb (adire, aditus: aditur; interire without one: no passive).
#pragma once

#include "core/trainer/conjugation/EndingTables.h"

#include <optional>
#include <string_view>

std::optional<endings::TableVerb> FindConjugationTable(std::string_view infinitive);
