// Paradigms written out by hand from a school grammar, one row of six forms
// per tense and voice (1st, 2nd, 3rd person singular, then plural). They are
// the yardstick the engine is measured against, so they are spelled out form
// by form and never computed.
#pragma once

#include "core/trainer/conjugation/VerbEntry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hand {

// One row of a verb's table. The tables fill it by position, as in {"impf pass", -1, 1, {...}}, so
// the order of the fields is part of their format. Tense and voice have the same type, and
// swapping the two declarations would still compile while turning the imperfect passive into tense
// 1, voice -1. The struct owns no text: its pointers refer to string literals, which live as long
// as the program, so rows can be copied freely. A new field belongs at the end, where the existing
// rows would leave it value-initialized.
struct Paradigm {
    // A label for people, such as "plqpf pass". It repeats from verb to verb, so it identifies a
    // row only together with the infinitive. Nothing ties it to the two numbers after it: a row
    // copied from "perf act" to make "perf pass" needs its label and its voice changed by hand, or
    // a message built from the label would name the wrong row. The blanks that align the columns
    // stand outside the quotes and are not part of the text.
    const char* name;
    // Counts away from the present, with the past below zero: 0 present, -1 imperfect, -2 perfect,
    // -3 pluperfect, 1 first future, 2 second future. For amare in the third person singular that
    // gives amat 0, amabat -1, amavit -2, amaverat -3, amabit 1 and amaverit 2. The rows are not
    // sorted by this number. They run 0, -1, 1 for the tenses on the present stem and then -2, -3,
    // 2 for those on the perfect stem, so a tense has to be looked up by its value and not by its
    // position.
    std::int32_t tense;
    // 0 is active and 1 is passive. The number states the meaning of the row, not the look of its
    // endings: patefiebam ends like an active form but stands under 1, because it serves as the
    // passive of patefacere. For the tenses -2, -3 and 2 the passive is two words, the participle
    // and a form of esse, and the participle follows the number: "amatus sum" but "amati sumus".
    // Only the masculine participle is listed. A verb without passive has no rows with 1 at all,
    // rather than rows with blank forms.
    std::int32_t voice;
    // Index 0 to 5 matches kPersonNumber, so entry 4 of the first future active of monere,
    // "monebitis", belongs to "2pl". The array rejects a seventh form at compile time, but a row
    // with only five would compile and leave a null pointer in the last place, so count the forms
    // when adding a row. An entry may hold a blank, as in "non vis" or "rectus sum", and is one
    // form as a whole. Vowel length is not written, so "regeris" stands in both the present and
    // the first future passive of regere: a form alone does not identify its tense.
    std::array<const char*, 6> forms;  // 1st, 2nd, 3rd sg, 1st, 2nd, 3rd pl
};

// Joins what a learner would enter for a verb with the forms expected from it. Both tables below
// use this type, so one loop body can walk either of them. In an initializer the first inner
// braces fill the verb and the second the list of rows. The vector allocates its rows at run time,
// which is why the tables are inline const and not constexpr like kPersonNumber. Being inline,
// each table is a single object even when several sources include this header.
struct WorkedVerb {
    // Infinitive, first person of the perfect, participle and a conjugation number, in that order.
    // The number separates the verbs in -ere, whose infinitives look alike: 0 for monere, 1 for
    // regere, 2 for capere and the compounds of facere. Verbs in -are and -ire and the irregular
    // ones carry -1. The perfect has to be given because it need not follow from the infinitive:
    // ferre has tuli, auferre has abstuli. Without its final i it is the stem of the active tenses
    // -2, -3 and 2, so rexi leads to rexerunt, rexeram and rexero.
    VerbEntry verb;
    // The number of rows varies, so loop over what is there instead of assuming twelve. A verb
    // with both voices has 12 rows or 72 forms, one listed in the active only has 6 rows or 36
    // forms, and facere has 3 rows or 18 forms. A missing row therefore does not say that the form
    // does not exist: the active of facere is simply not listed. Where both voices are present,
    // active and passive alternate within each tense. Each pair of tense and voice occurs once per
    // verb, and nothing here would reject a second one.
    std::vector<Paradigm> paradigms;
};

// clang-format off
inline const WorkedVerb kWorkedVerbs[] = {
    {{"amare", "amavi", "amatus", -1}, {
        {"praes act",  0, 0, {"amo", "amas", "amat", "amamus", "amatis", "amant"}},
        {"praes pass", 0, 1, {"amor", "amaris", "amatur", "amamur", "amamini", "amantur"}},
        {"impf act",  -1, 0, {"amabam", "amabas", "amabat", "amabamus", "amabatis", "amabant"}},
        {"impf pass", -1, 1, {"amabar", "amabaris", "amabatur", "amabamur", "amabamini", "amabantur"}},
        {"fut1 act",   1, 0, {"amabo", "amabis", "amabit", "amabimus", "amabitis", "amabunt"}},
        {"fut1 pass",  1, 1, {"amabor", "amaberis", "amabitur", "amabimur", "amabimini", "amabuntur"}},
        {"perf act",  -2, 0, {"amavi", "amavisti", "amavit", "amavimus", "amavistis", "amaverunt"}},
        {"perf pass", -2, 1, {"amatus sum", "amatus es", "amatus est", "amati sumus", "amati estis", "amati sunt"}},
        {"plqpf act", -3, 0, {"amaveram", "amaveras", "amaverat", "amaveramus", "amaveratis", "amaverant"}},
        {"plqpf pass",-3, 1, {"amatus eram", "amatus eras", "amatus erat", "amati eramus", "amati eratis", "amati erant"}},
        {"fut2 act",   2, 0, {"amavero", "amaveris", "amaverit", "amaverimus", "amaveritis", "amaverint"}},
        {"fut2 pass",  2, 1, {"amatus ero", "amatus eris", "amatus erit", "amati erimus", "amati eritis", "amati erunt"}},
    }},
    {{"monere", "monui", "monitus", 0}, {
        {"praes act",  0, 0, {"moneo", "mones", "monet", "monemus", "monetis", "monent"}},
        {"praes pass", 0, 1, {"moneor", "moneris", "monetur", "monemur", "monemini", "monentur"}},
        {"impf act",  -1, 0, {"monebam", "monebas", "monebat", "monebamus", "monebatis", "monebant"}},
        {"impf pass", -1, 1, {"monebar", "monebaris", "monebatur", "monebamur", "monebamini", "monebantur"}},
        {"fut1 act",   1, 0, {"monebo", "monebis", "monebit", "monebimus", "monebitis", "monebunt"}},
        {"fut1 pass",  1, 1, {"monebor", "moneberis", "monebitur", "monebimur", "monebimini", "monebuntur"}},
        {"perf act",  -2, 0, {"monui", "monuisti", "monuit", "monuimus", "monuistis", "monuerunt"}},
        {"perf pass", -2, 1, {"monitus sum", "monitus es", "monitus est", "moniti sumus", "moniti estis", "moniti sunt"}},
        {"plqpf act", -3, 0, {"monueram", "monueras", "monuerat", "monueramus", "monueratis", "monuerant"}},
        {"plqpf pass",-3, 1, {"monitus eram", "monitus eras", "monitus erat", "moniti eramus", "moniti eratis", "moniti erant"}},
        {"fut2 act",   2, 0, {"monuero", "monueris", "monuerit", "monuerimus", "monueritis", "monuerint"}},
        {"fut2 pass",  2, 1, {"monitus ero", "monitus eris", "monitus erit", "moniti erimus", "moniti eritis", "moniti erunt"}},
    }},
    {{"audire", "audivi", "auditus", -1}, {
        {"praes act",  0, 0, {"audio", "audis", "audit", "audimus", "auditis", "audiunt"}},
        {"praes pass", 0, 1, {"audior", "audiris", "auditur", "audimur", "audimini", "audiuntur"}},
        {"impf act",  -1, 0, {"audiebam", "audiebas", "audiebat", "audiebamus", "audiebatis", "audiebant"}},
        {"impf pass", -1, 1, {"audiebar", "audiebaris", "audiebatur", "audiebamur", "audiebamini", "audiebantur"}},
        {"fut1 act",   1, 0, {"audiam", "audies", "audiet", "audiemus", "audietis", "audient"}},
        {"fut1 pass",  1, 1, {"audiar", "audieris", "audietur", "audiemur", "audiemini", "audientur"}},
        {"perf act",  -2, 0, {"audivi", "audivisti", "audivit", "audivimus", "audivistis", "audiverunt"}},
        {"perf pass", -2, 1, {"auditus sum", "auditus es", "auditus est", "auditi sumus", "auditi estis", "auditi sunt"}},
        {"plqpf act", -3, 0, {"audiveram", "audiveras", "audiverat", "audiveramus", "audiveratis", "audiverant"}},
        {"plqpf pass",-3, 1, {"auditus eram", "auditus eras", "auditus erat", "auditi eramus", "auditi eratis", "auditi erant"}},
        {"fut2 act",   2, 0, {"audivero", "audiveris", "audiverit", "audiverimus", "audiveritis", "audiverint"}},
        {"fut2 pass",  2, 1, {"auditus ero", "auditus eris", "auditus erit", "auditi erimus", "auditi eritis", "auditi erunt"}},
    }},
    {{"regere", "rexi", "rectus", 1}, {
        {"praes act",  0, 0, {"rego", "regis", "regit", "regimus", "regitis", "regunt"}},
        {"praes pass", 0, 1, {"regor", "regeris", "regitur", "regimur", "regimini", "reguntur"}},
        {"impf act",  -1, 0, {"regebam", "regebas", "regebat", "regebamus", "regebatis", "regebant"}},
        {"impf pass", -1, 1, {"regebar", "regebaris", "regebatur", "regebamur", "regebamini", "regebantur"}},
        {"fut1 act",   1, 0, {"regam", "reges", "reget", "regemus", "regetis", "regent"}},
        {"fut1 pass",  1, 1, {"regar", "regeris", "regetur", "regemur", "regemini", "regentur"}},
        {"perf act",  -2, 0, {"rexi", "rexisti", "rexit", "reximus", "rexistis", "rexerunt"}},
        {"perf pass", -2, 1, {"rectus sum", "rectus es", "rectus est", "recti sumus", "recti estis", "recti sunt"}},
        {"plqpf act", -3, 0, {"rexeram", "rexeras", "rexerat", "rexeramus", "rexeratis", "rexerant"}},
        {"plqpf pass",-3, 1, {"rectus eram", "rectus eras", "rectus erat", "recti eramus", "recti eratis", "recti erant"}},
        {"fut2 act",   2, 0, {"rexero", "rexeris", "rexerit", "rexerimus", "rexeritis", "rexerint"}},
        {"fut2 pass",  2, 1, {"rectus ero", "rectus eris", "rectus erit", "recti erimus", "recti eritis", "recti erunt"}},
    }},
    // Present passive 2nd sg: caperis, the "i" of the stem dropped before "eris".
    {{"capere", "cepi", "captus", 2}, {
        {"praes act",  0, 0, {"capio", "capis", "capit", "capimus", "capitis", "capiunt"}},
        {"praes pass", 0, 1, {"capior", "caperis", "capitur", "capimur", "capimini", "capiuntur"}},
        {"impf act",  -1, 0, {"capiebam", "capiebas", "capiebat", "capiebamus", "capiebatis", "capiebant"}},
        {"impf pass", -1, 1, {"capiebar", "capiebaris", "capiebatur", "capiebamur", "capiebamini", "capiebantur"}},
        {"fut1 act",   1, 0, {"capiam", "capies", "capiet", "capiemus", "capietis", "capient"}},
        {"fut1 pass",  1, 1, {"capiar", "capieris", "capietur", "capiemur", "capiemini", "capientur"}},
        {"perf act",  -2, 0, {"cepi", "cepisti", "cepit", "cepimus", "cepistis", "ceperunt"}},
        {"perf pass", -2, 1, {"captus sum", "captus es", "captus est", "capti sumus", "capti estis", "capti sunt"}},
        {"plqpf act", -3, 0, {"ceperam", "ceperas", "ceperat", "ceperamus", "ceperatis", "ceperant"}},
        {"plqpf pass",-3, 1, {"captus eram", "captus eras", "captus erat", "capti eramus", "capti eratis", "capti erant"}},
        {"fut2 act",   2, 0, {"cepero", "ceperis", "ceperit", "ceperimus", "ceperitis", "ceperint"}},
        {"fut2 pass",  2, 1, {"captus ero", "captus eris", "captus erit", "capti erimus", "capti eritis", "capti erunt"}},
    }},
};
// clang-format on

inline constexpr const char* kPersonNumber[] = {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};

// The irregular verbs, with the principal parts a learner enters. A verb
// without passive lists its active only.
// clang-format off
inline const WorkedVerb kIrregularVerbs[] = {
    {{"esse", "fui", "", -1}, {
        {"praes act",  0, 0, {"sum", "es", "est", "sumus", "estis", "sunt"}},
        {"impf act",  -1, 0, {"eram", "eras", "erat", "eramus", "eratis", "erant"}},
        {"fut1 act",   1, 0, {"ero", "eris", "erit", "erimus", "eritis", "erunt"}},
        {"perf act",  -2, 0, {"fui", "fuisti", "fuit", "fuimus", "fuistis", "fuerunt"}},
        {"plqpf act", -3, 0, {"fueram", "fueras", "fuerat", "fueramus", "fueratis", "fuerant"}},
        {"fut2 act",   2, 0, {"fuero", "fueris", "fuerit", "fuerimus", "fueritis", "fuerint"}},
    }},
    // prod- before a vowel, pro- before a consonant.
    {{"prodesse", "profui", "", -1}, {
        {"praes act",  0, 0, {"prosum", "prodes", "prodest", "prosumus", "prodestis", "prosunt"}},
        {"impf act",  -1, 0, {"proderam", "proderas", "proderat", "proderamus", "proderatis", "proderant"}},
        {"fut1 act",   1, 0, {"prodero", "proderis", "proderit", "proderimus", "proderitis", "proderunt"}},
        {"perf act",  -2, 0, {"profui", "profuisti", "profuit", "profuimus", "profuistis", "profuerunt"}},
        {"plqpf act", -3, 0, {"profueram", "profueras", "profuerat", "profueramus", "profueratis", "profuerant"}},
        {"fut2 act",   2, 0, {"profuero", "profueris", "profuerit", "profuerimus", "profueritis", "profuerint"}},
    }},
    {{"posse", "potui", "", -1}, {
        {"praes act",  0, 0, {"possum", "potes", "potest", "possumus", "potestis", "possunt"}},
        {"impf act",  -1, 0, {"poteram", "poteras", "poterat", "poteramus", "poteratis", "poterant"}},
        {"fut1 act",   1, 0, {"potero", "poteris", "poterit", "poterimus", "poteritis", "poterunt"}},
        {"perf act",  -2, 0, {"potui", "potuisti", "potuit", "potuimus", "potuistis", "potuerunt"}},
        {"plqpf act", -3, 0, {"potueram", "potueras", "potuerat", "potueramus", "potueratis", "potuerant"}},
        {"fut2 act",   2, 0, {"potuero", "potueris", "potuerit", "potuerimus", "potueritis", "potuerint"}},
    }},
    // The contracted perfect: isti, istis.
    {{"ire", "ii", "", -1}, {
        {"praes act",  0, 0, {"eo", "is", "it", "imus", "itis", "eunt"}},
        {"impf act",  -1, 0, {"ibam", "ibas", "ibat", "ibamus", "ibatis", "ibant"}},
        {"fut1 act",   1, 0, {"ibo", "ibis", "ibit", "ibimus", "ibitis", "ibunt"}},
        {"perf act",  -2, 0, {"ii", "isti", "iit", "iimus", "istis", "ierunt"}},
        {"plqpf act", -3, 0, {"ieram", "ieras", "ierat", "ieramus", "ieratis", "ierant"}},
        {"fut2 act",   2, 0, {"iero", "ieris", "ierit", "ierimus", "ieritis", "ierint"}},
    }},
    {{"redire", "redii", "", -1}, {
        {"praes act",  0, 0, {"redeo", "redis", "redit", "redimus", "reditis", "redeunt"}},
        {"impf act",  -1, 0, {"redibam", "redibas", "redibat", "redibamus", "redibatis", "redibant"}},
        {"fut1 act",   1, 0, {"redibo", "redibis", "redibit", "redibimus", "redibitis", "redibunt"}},
        {"perf act",  -2, 0, {"redii", "redisti", "rediit", "rediimus", "redistis", "redierunt"}},
        {"plqpf act", -3, 0, {"redieram", "redieras", "redierat", "redieramus", "redieratis", "redierant"}},
        {"fut2 act",   2, 0, {"rediero", "redieris", "redierit", "redierimus", "redieritis", "redierint"}},
    }},
    {{"ferre", "tuli", "latus", -1}, {
        {"praes act",  0, 0, {"fero", "fers", "fert", "ferimus", "fertis", "ferunt"}},
        {"praes pass", 0, 1, {"feror", "ferris", "fertur", "ferimur", "ferimini", "feruntur"}},
        {"impf act",  -1, 0, {"ferebam", "ferebas", "ferebat", "ferebamus", "ferebatis", "ferebant"}},
        {"impf pass", -1, 1, {"ferebar", "ferebaris", "ferebatur", "ferebamur", "ferebamini", "ferebantur"}},
        {"fut1 act",   1, 0, {"feram", "feres", "feret", "feremus", "feretis", "ferent"}},
        {"fut1 pass",  1, 1, {"ferar", "fereris", "feretur", "feremur", "feremini", "ferentur"}},
        {"perf act",  -2, 0, {"tuli", "tulisti", "tulit", "tulimus", "tulistis", "tulerunt"}},
        {"perf pass", -2, 1, {"latus sum", "latus es", "latus est", "lati sumus", "lati estis", "lati sunt"}},
        {"plqpf act", -3, 0, {"tuleram", "tuleras", "tulerat", "tuleramus", "tuleratis", "tulerant"}},
        {"plqpf pass",-3, 1, {"latus eram", "latus eras", "latus erat", "lati eramus", "lati eratis", "lati erant"}},
        {"fut2 act",   2, 0, {"tulero", "tuleris", "tulerit", "tulerimus", "tuleritis", "tulerint"}},
        {"fut2 pass",  2, 1, {"latus ero", "latus eris", "latus erit", "lati erimus", "lati eritis", "lati erunt"}},
    }},
    // au- before the forms of ferre; the perfect and participle as entered.
    {{"auferre", "abstuli", "ablatus", -1}, {
        {"praes act",  0, 0, {"aufero", "aufers", "aufert", "auferimus", "aufertis", "auferunt"}},
        {"praes pass", 0, 1, {"auferor", "auferris", "aufertur", "auferimur", "auferimini", "auferuntur"}},
        {"impf act",  -1, 0, {"auferebam", "auferebas", "auferebat", "auferebamus", "auferebatis", "auferebant"}},
        {"impf pass", -1, 1, {"auferebar", "auferebaris", "auferebatur", "auferebamur", "auferebamini", "auferebantur"}},
        {"fut1 act",   1, 0, {"auferam", "auferes", "auferet", "auferemus", "auferetis", "auferent"}},
        {"fut1 pass",  1, 1, {"auferar", "aufereris", "auferetur", "auferemur", "auferemini", "auferentur"}},
        {"perf act",  -2, 0, {"abstuli", "abstulisti", "abstulit", "abstulimus", "abstulistis", "abstulerunt"}},
        {"perf pass", -2, 1, {"ablatus sum", "ablatus es", "ablatus est", "ablati sumus", "ablati estis", "ablati sunt"}},
        {"plqpf act", -3, 0, {"abstuleram", "abstuleras", "abstulerat", "abstuleramus", "abstuleratis", "abstulerant"}},
        {"plqpf pass",-3, 1, {"ablatus eram", "ablatus eras", "ablatus erat", "ablati eramus", "ablati eratis", "ablati erant"}},
        {"fut2 act",   2, 0, {"abstulero", "abstuleris", "abstulerit", "abstulerimus", "abstuleritis", "abstulerint"}},
        {"fut2 pass",  2, 1, {"ablatus ero", "ablatus eris", "ablatus erit", "ablati erimus", "ablati eritis", "ablati erunt"}},
    }},
    {{"velle", "volui", "", -1}, {
        {"praes act",  0, 0, {"volo", "vis", "vult", "volumus", "vultis", "volunt"}},
        {"impf act",  -1, 0, {"volebam", "volebas", "volebat", "volebamus", "volebatis", "volebant"}},
        {"fut1 act",   1, 0, {"volam", "voles", "volet", "volemus", "voletis", "volent"}},
        {"perf act",  -2, 0, {"volui", "voluisti", "voluit", "voluimus", "voluistis", "voluerunt"}},
        {"plqpf act", -3, 0, {"volueram", "volueras", "voluerat", "volueramus", "volueratis", "voluerant"}},
        {"fut2 act",   2, 0, {"voluero", "volueris", "voluerit", "voluerimus", "volueritis", "voluerint"}},
    }},
    {{"nolle", "nolui", "", -1}, {
        {"praes act",  0, 0, {"nolo", "non vis", "non vult", "nolumus", "non vultis", "nolunt"}},
        {"impf act",  -1, 0, {"nolebam", "nolebas", "nolebat", "nolebamus", "nolebatis", "nolebant"}},
        {"fut1 act",   1, 0, {"nolam", "noles", "nolet", "nolemus", "noletis", "nolent"}},
        {"perf act",  -2, 0, {"nolui", "noluisti", "noluit", "noluimus", "noluistis", "noluerunt"}},
        {"plqpf act", -3, 0, {"nolueram", "nolueras", "noluerat", "nolueramus", "nolueratis", "noluerant"}},
        {"fut2 act",   2, 0, {"noluero", "nolueris", "noluerit", "noluerimus", "nolueritis", "noluerint"}},
    }},
    {{"malle", "malui", "", -1}, {
        {"praes act",  0, 0, {"malo", "mavis", "mavult", "malumus", "mavultis", "malunt"}},
        {"impf act",  -1, 0, {"malebam", "malebas", "malebat", "malebamus", "malebatis", "malebant"}},
        {"fut1 act",   1, 0, {"malam", "males", "malet", "malemus", "maletis", "malent"}},
        {"perf act",  -2, 0, {"malui", "maluisti", "maluit", "maluimus", "maluistis", "maluerunt"}},
        {"plqpf act", -3, 0, {"malueram", "malueras", "maluerat", "malueramus", "malueratis", "maluerant"}},
        {"fut2 act",   2, 0, {"maluero", "malueris", "maluerit", "maluerimus", "malueritis", "maluerint"}},
    }},
    // Compounds of ire not in the irregular tables: the prefix on ire's
    // forms (intereo, interibam), the contracted perfect (interisti).
    {{"interire", "interii", "", -1}, {
        {"praes act",  0, 0, {"intereo", "interis", "interit", "interimus", "interitis", "intereunt"}},
        {"impf act",  -1, 0, {"interibam", "interibas", "interibat", "interibamus", "interibatis", "interibant"}},
        {"fut1 act",   1, 0, {"interibo", "interibis", "interibit", "interibimus", "interibitis", "interibunt"}},
        {"perf act",  -2, 0, {"interii", "interisti", "interiit", "interiimus", "interistis", "interierunt"}},
        {"plqpf act", -3, 0, {"interieram", "interieras", "interierat", "interieramus", "interieratis", "interierant"}},
        {"fut2 act",   2, 0, {"interiero", "interieris", "interierit", "interierimus", "interieritis", "interierint"}},
    }},
    {{"prodire", "prodii", "", -1}, {
        {"praes act",  0, 0, {"prodeo", "prodis", "prodit", "prodimus", "proditis", "prodeunt"}},
        {"impf act",  -1, 0, {"prodibam", "prodibas", "prodibat", "prodibamus", "prodibatis", "prodibant"}},
        {"fut1 act",   1, 0, {"prodibo", "prodibis", "prodibit", "prodibimus", "prodibitis", "prodibunt"}},
        {"perf act",  -2, 0, {"prodii", "prodisti", "prodiit", "prodiimus", "prodistis", "prodierunt"}},
        {"plqpf act", -3, 0, {"prodieram", "prodieras", "prodierat", "prodieramus", "prodieratis", "prodierant"}},
        {"fut2 act",   2, 0, {"prodiero", "prodieris", "prodierit", "prodierimus", "prodieritis", "prodierint"}},
    }},
    {{"coire", "coii", "", -1}, {
        {"praes act",  0, 0, {"coeo", "cois", "coit", "coimus", "coitis", "coeunt"}},
        {"impf act",  -1, 0, {"coibam", "coibas", "coibat", "coibamus", "coibatis", "coibant"}},
        {"fut1 act",   1, 0, {"coibo", "coibis", "coibit", "coibimus", "coibitis", "coibunt"}},
        {"perf act",  -2, 0, {"coii", "coisti", "coiit", "coiimus", "coistis", "coierunt"}},
        {"plqpf act", -3, 0, {"coieram", "coieras", "coierat", "coieramus", "coieratis", "coierant"}},
        {"fut2 act",   2, 0, {"coiero", "coieris", "coierit", "coierimus", "coieritis", "coierint"}},
    }},
    // Transitive compounds of ire have a passive on ire's stems.
    {{"circumire", "circumii", "circumitus", -1}, {
        {"praes act",  0, 0, {"circumeo", "circumis", "circumit", "circumimus", "circumitis", "circumeunt"}},
        {"praes pass", 0, 1, {"circumeor", "circumiris", "circumitur", "circumimur", "circumimini", "circumeuntur"}},
        {"impf act",  -1, 0, {"circumibam", "circumibas", "circumibat", "circumibamus", "circumibatis", "circumibant"}},
        {"impf pass", -1, 1, {"circumibar", "circumibaris", "circumibatur", "circumibamur", "circumibamini", "circumibantur"}},
        {"fut1 act",   1, 0, {"circumibo", "circumibis", "circumibit", "circumibimus", "circumibitis", "circumibunt"}},
        {"fut1 pass",  1, 1, {"circumibor", "circumiberis", "circumibitur", "circumibimur", "circumibimini", "circumibuntur"}},
        {"perf act",  -2, 0, {"circumii", "circumisti", "circumiit", "circumiimus", "circumistis", "circumierunt"}},
        {"perf pass", -2, 1, {"circumitus sum", "circumitus es", "circumitus est", "circumiti sumus", "circumiti estis", "circumiti sunt"}},
        {"plqpf act", -3, 0, {"circumieram", "circumieras", "circumierat", "circumieramus", "circumieratis", "circumierant"}},
        {"plqpf pass",-3, 1, {"circumitus eram", "circumitus eras", "circumitus erat", "circumiti eramus", "circumiti eratis", "circumiti erant"}},
        {"fut2 act",   2, 0, {"circumiero", "circumieris", "circumierit", "circumierimus", "circumieritis", "circumierint"}},
        {"fut2 pass",  2, 1, {"circumitus ero", "circumitus eris", "circumitus erit", "circumiti erimus", "circumiti eritis", "circumiti erunt"}},
    }},
    {{"adire", "adii", "aditus", -1}, {
        {"praes act",  0, 0, {"adeo", "adis", "adit", "adimus", "aditis", "adeunt"}},
        {"praes pass", 0, 1, {"adeor", "adiris", "aditur", "adimur", "adimini", "adeuntur"}},
        {"impf act",  -1, 0, {"adibam", "adibas", "adibat", "adibamus", "adibatis", "adibant"}},
        {"impf pass", -1, 1, {"adibar", "adibaris", "adibatur", "adibamur", "adibamini", "adibantur"}},
        {"fut1 act",   1, 0, {"adibo", "adibis", "adibit", "adibimus", "adibitis", "adibunt"}},
        {"fut1 pass",  1, 1, {"adibor", "adiberis", "adibitur", "adibimur", "adibimini", "adibuntur"}},
        {"perf act",  -2, 0, {"adii", "adisti", "adiit", "adiimus", "adistis", "adierunt"}},
        {"perf pass", -2, 1, {"aditus sum", "aditus es", "aditus est", "aditi sumus", "aditi estis", "aditi sunt"}},
        {"plqpf act", -3, 0, {"adieram", "adieras", "adierat", "adieramus", "adieratis", "adierant"}},
        {"plqpf pass",-3, 1, {"aditus eram", "aditus eras", "aditus erat", "aditi eramus", "aditi eratis", "aditi erant"}},
        {"fut2 act",   2, 0, {"adiero", "adieris", "adierit", "adierimus", "adieritis", "adierint"}},
        {"fut2 pass",  2, 1, {"aditus ero", "aditus eris", "aditus erit", "aditi erimus", "aditi eritis", "aditi erunt"}},
    }},
    // Compounds of facere with a vowel before -facere: the passive of the
    // present system from fieri (patefio), the rest as capere.
    {{"patefacere", "patefeci", "patefactus", 2}, {
        {"praes act",  0, 0, {"patefacio", "patefacis", "patefacit", "patefacimus", "patefacitis", "patefaciunt"}},
        {"praes pass", 0, 1, {"patefio", "patefis", "patefit", "patefimus", "patefitis", "patefiunt"}},
        {"impf act",  -1, 0, {"patefaciebam", "patefaciebas", "patefaciebat", "patefaciebamus", "patefaciebatis", "patefaciebant"}},
        {"impf pass", -1, 1, {"patefiebam", "patefiebas", "patefiebat", "patefiebamus", "patefiebatis", "patefiebant"}},
        {"fut1 act",   1, 0, {"patefaciam", "patefacies", "patefaciet", "patefaciemus", "patefacietis", "patefacient"}},
        {"fut1 pass",  1, 1, {"patefiam", "patefies", "patefiet", "patefiemus", "patefietis", "patefient"}},
        {"perf act",  -2, 0, {"patefeci", "patefecisti", "patefecit", "patefecimus", "patefecistis", "patefecerunt"}},
        {"perf pass", -2, 1, {"patefactus sum", "patefactus es", "patefactus est", "patefacti sumus", "patefacti estis", "patefacti sunt"}},
        {"plqpf act", -3, 0, {"patefeceram", "patefeceras", "patefecerat", "patefeceramus", "patefeceratis", "patefecerant"}},
        {"plqpf pass",-3, 1, {"patefactus eram", "patefactus eras", "patefactus erat", "patefacti eramus", "patefacti eratis", "patefacti erant"}},
        {"fut2 act",   2, 0, {"patefecero", "patefeceris", "patefecerit", "patefecerimus", "patefeceritis", "patefecerint"}},
        {"fut2 pass",  2, 1, {"patefactus ero", "patefactus eris", "patefactus erit", "patefacti erimus", "patefacti eritis", "patefacti erunt"}},
    }},
    {{"calefacere", "calefeci", "calefactus", 2}, {
        {"praes act",  0, 0, {"calefacio", "calefacis", "calefacit", "calefacimus", "calefacitis", "calefaciunt"}},
        {"praes pass", 0, 1, {"calefio", "calefis", "calefit", "calefimus", "calefitis", "calefiunt"}},
        {"impf act",  -1, 0, {"calefaciebam", "calefaciebas", "calefaciebat", "calefaciebamus", "calefaciebatis", "calefaciebant"}},
        {"impf pass", -1, 1, {"calefiebam", "calefiebas", "calefiebat", "calefiebamus", "calefiebatis", "calefiebant"}},
        {"fut1 act",   1, 0, {"calefaciam", "calefacies", "calefaciet", "calefaciemus", "calefacietis", "calefacient"}},
        {"fut1 pass",  1, 1, {"calefiam", "calefies", "calefiet", "calefiemus", "calefietis", "calefient"}},
        {"perf act",  -2, 0, {"calefeci", "calefecisti", "calefecit", "calefecimus", "calefecistis", "calefecerunt"}},
        {"perf pass", -2, 1, {"calefactus sum", "calefactus es", "calefactus est", "calefacti sumus", "calefacti estis", "calefacti sunt"}},
        {"plqpf act", -3, 0, {"calefeceram", "calefeceras", "calefecerat", "calefeceramus", "calefeceratis", "calefecerant"}},
        {"plqpf pass",-3, 1, {"calefactus eram", "calefactus eras", "calefactus erat", "calefacti eramus", "calefacti eratis", "calefacti erant"}},
        {"fut2 act",   2, 0, {"calefecero", "calefeceris", "calefecerit", "calefecerimus", "calefeceritis", "calefecerint"}},
        {"fut2 pass",  2, 1, {"calefactus ero", "calefactus eris", "calefactus erit", "calefacti erimus", "calefacti eritis", "calefacti erunt"}},
    }},
    // Only the 18 forms that differ from a verb of its class: the passive of
    // the present system is that of fieri.
    {{"facere", "feci", "factus", 2}, {
        {"praes pass", 0, 1, {"fio", "fis", "fit", "fimus", "fitis", "fiunt"}},
        {"impf pass", -1, 1, {"fiebam", "fiebas", "fiebat", "fiebamus", "fiebatis", "fiebant"}},
        {"fut1 pass",  1, 1, {"fiam", "fies", "fiet", "fiemus", "fietis", "fient"}},
    }},
};
// clang-format on

} // namespace hand
