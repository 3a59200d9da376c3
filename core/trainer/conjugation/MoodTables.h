// The endings of the forms beyond the indicative, as a Latin grammar lists
// them: the subjunctive, the imperative, the infinitives, the participles, the
// gerund and the gerundive. RegularPieces reads them as it reads the
// indicative's (EndingTables.h):
//
//   - on the present stem, by class (a, e, i, k, l): the subjunctive present
//     and imperfect, the imperative, the present infinitive, the present
//     participle, the gerund, the gerundive;
//   - on the perfect stem: the subjunctive perfect and pluperfect active and
//     the perfect infinitive active;
//   - on the participle stem (amat-): the subjunctive perfect and pluperfect
//     passive, the perfect infinitive passive, the future infinitive
//     passive, the perfect passive and the future active participle.
//
// The future infinitive active is no row: it is the future participle's
// accusative with esse (amaturus → amaturum esse), whatever gave the
// participle (the participle stem, a table: futurus, iturus; the lexicon:
// venturus). ConjugateVerb builds it so.
//
// Rows: the six persons for the subjunctive (1st, 2nd, 3rd singular, then
// plural); singular and plural for the imperative; one row for a form
// without person (MoodRow). The imperative passive is no task of its own; it
// is the shape of a deponent's imperative (hortare, hortamini).
#pragma once

#include "core/trainer/conjugation/EndingTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace endings {

// The row of a form in a paradigm of its mood (see above).
constexpr std::size_t MoodRow(const TaskCode& code)
{
    switch (code.mood) {
    case Mood::kIndicative:
    case Mood::kSubjunctive:
        return ParadigmRow(code);
    case Mood::kImperative:
        return static_cast<std::size_t>(CodeOf(code.number) - CodeOf(Number::kSingular));
    default:
        return 0;
    }
}

struct MoodParadigm {
    Mood mood;
    Tense tense;
    Voice voice;
    std::array<ByClass, 6> forms;
};

// clang-format off
inline constexpr MoodParadigm kMoodPresentSystem[] = {
    // Konjunktiv Präsens: amem, moneam, audiam, regam, capiam.
    {Mood::kSubjunctive, kPresent, kActive, {{
        //  a                 e          i          k          l
        {LessLast("em"),    "am",      "am",      "am",      "am"     },
        {LessLast("es"),    "as",      "as",      "as",      "as"     },
        {LessLast("et"),    "at",      "at",      "at",      "at"     },
        {LessLast("emus"),  "amus",    "amus",    "amus",    "amus"   },
        {LessLast("etis"),  "atis",    "atis",    "atis",    "atis"   },
        {LessLast("ent"),   "ant",     "ant",     "ant",     "ant"    },
    }}},
    {Mood::kSubjunctive, kPresent, kPassive, {{
        {LessLast("er"),    "ar",      "ar",      "ar",      "ar"     },
        {LessLast("eris"),  "aris",    "aris",    "aris",    "aris"   },
        {LessLast("etur"),  "atur",    "atur",    "atur",    "atur"   },
        {LessLast("emur"),  "amur",    "amur",    "amur",    "amur"   },
        {LessLast("emini"), "amini",   "amini",   "amini",   "amini"  },
        {LessLast("entur"), "antur",   "antur",   "antur",   "antur"  },
    }}},
    // Konjunktiv Imperfekt: the present infinitive and the personal ending
    // (amarem, regerem; capi- loses its i: caperem).
    {Mood::kSubjunctive, kImperfect, kActive, {{
        {"rem",             "rem",     "rem",     "erem",    LessLast("erem")  },
        {"res",             "res",     "res",     "eres",    LessLast("eres")  },
        {"ret",             "ret",     "ret",     "eret",    LessLast("eret")  },
        {"remus",           "remus",   "remus",   "eremus",  LessLast("eremus")},
        {"retis",           "retis",   "retis",   "eretis",  LessLast("eretis")},
        {"rent",            "rent",    "rent",    "erent",   LessLast("erent") },
    }}},
    {Mood::kSubjunctive, kImperfect, kPassive, {{
        {"rer",             "rer",     "rer",     "erer",    LessLast("erer")   },
        {"reris",           "reris",   "reris",   "ereris",  LessLast("ereris") },
        {"retur",           "retur",   "retur",   "eretur",  LessLast("eretur") },
        {"remur",           "remur",   "remur",   "eremur",  LessLast("eremur") },
        {"remini",          "remini",  "remini",  "eremini", LessLast("eremini")},
        {"rentur",          "rentur",  "rentur",  "erentur", LessLast("erentur")},
    }}},
    // Imperativ I: ama, mone, audi, rege, cape; amate ... capite.
    {Mood::kImperative, kPresent, kActive, {{
        {"",                "",        "",        "e",       LessLast("e")},
        {"te",              "te",      "te",      "ite",     "te"         },
    }}},
    // A deponent's: hortare, verere, largire, sequere, patere; -mini.
    {Mood::kImperative, kPresent, kPassive, {{
        {"re",              "re",      "re",      "ere",     LessLast("ere")},
        {"mini",            "mini",    "mini",    "imini",   "mini"         },
    }}},
    {Mood::kInfinitive, kPresent, kActive, {{
        {"re",              "re",      "re",      "ere",     LessLast("ere")},
    }}},
    {Mood::kInfinitive, kPresent, kPassive, {{
        {"ri",              "ri",      "ri",      "i",       LessLast("i")},
    }}},
    {Mood::kParticiple, kPresent, kActive, {{
        {"ns",              "ns",      "ens",     "ens",     "ens"},
    }}},
    {Mood::kGerund, kPresent, kActive, {{
        {"ndi",             "ndi",     "endi",    "endi",    "endi"},
    }}},
    {Mood::kGerundive, kPresent, kPassive, {{
        {"ndus",            "ndus",    "endus",   "endus",   "endus"},
    }}},
};
// clang-format on

// What a paradigm of the perfect system is built on.
enum class BuiltOn { kPerfectStem, kParticipleStem };

struct MoodPerfectParadigm {
    Mood mood;
    Tense tense;
    Voice voice;
    BuiltOn stem;
    std::array<Pieces, 6> forms;
};

// clang-format off
inline constexpr MoodPerfectParadigm kMoodPerfectSystem[] = {
    {Mood::kSubjunctive, kPerfect, kActive, BuiltOn::kPerfectStem, {{
        {"erim"}, {"eris"}, {"erit"}, {"erimus"}, {"eritis"}, {"erint"},
    }}},
    {Mood::kSubjunctive, kPluperfect, kActive, BuiltOn::kPerfectStem, {{
        {"issem"}, {"isses"}, {"isset"}, {"issemus"}, {"issetis"}, {"issent"},
    }}},
    {Mood::kSubjunctive, kPerfect, kPassive, BuiltOn::kParticipleStem, {{
        {"us", " sim"},    {"us", " sis"},    {"us", " sit"},
        {"i",  " simus"},  {"i",  " sitis"},  {"i",  " sint"},
    }}},
    {Mood::kSubjunctive, kPluperfect, kPassive, BuiltOn::kParticipleStem, {{
        {"us", " essem"},   {"us", " esses"},   {"us", " esset"},
        {"i",  " essemus"}, {"i",  " essetis"}, {"i",  " essent"},
    }}},
    {Mood::kInfinitive, kPerfect, kActive, BuiltOn::kPerfectStem, {{{"isse"}}}},
    // The accusative with esse, as grammars print it (amatum esse); the
    // other genders are as right (IsAcceptedAnswer).
    {Mood::kInfinitive, kPerfect, kPassive, BuiltOn::kParticipleStem, {{{"um", " esse"}}}},
    // The supine with iri, which has no genders.
    {Mood::kInfinitive, kFuture1, kPassive, BuiltOn::kParticipleStem, {{{"um", " iri"}}}},
    {Mood::kParticiple, kPerfect, kPassive, BuiltOn::kParticipleStem, {{{"us"}}}},
    {Mood::kParticiple, kFuture1, kActive, BuiltOn::kParticipleStem, {{{"urus"}}}},
};
// clang-format on

constexpr const MoodParadigm* FindMoodPresent(Mood mood, Tense tense, Voice voice)
{
    for (const MoodParadigm& paradigm : kMoodPresentSystem)
        if (paradigm.mood == mood && paradigm.tense == tense && paradigm.voice == voice)
            return &paradigm;
    return nullptr;
}

constexpr const MoodPerfectParadigm* FindMoodPerfect(Mood mood, Tense tense, Voice voice)
{
    for (const MoodPerfectParadigm& paradigm : kMoodPerfectSystem)
        if (paradigm.mood == mood && paradigm.tense == tense && paradigm.voice == voice)
            return &paradigm;
    return nullptr;
}

// Every cell of the new moods but the future infinitive active has exactly
// one paradigm, and the imperative passive (a deponent's shape) one more.
consteval bool EachMoodCellOnce()
{
    for (const MoodCells& cells : kMoodCells) {
        if (cells.mood == Mood::kIndicative)
            continue;
        for (const Tense tense : cells.tenses) {
            for (const Voice voice : cells.voices) {
                if (!IsForm(cells.mood, cells.persons.empty() ? Person::kFirst : cells.persons.front(),
                            Number::kSingular, tense, voice))
                    continue;
                // Counted, not looked up: a null pointer is no constant under the sanitizers.
                int found = 0;
                for (const MoodParadigm& paradigm : kMoodPresentSystem)
                    found += paradigm.mood == cells.mood && paradigm.tense == tense && paradigm.voice == voice;
                for (const MoodPerfectParadigm& paradigm : kMoodPerfectSystem)
                    found += paradigm.mood == cells.mood && paradigm.tense == tense && paradigm.voice == voice;
                const bool fromParticiple = cells.mood == Mood::kInfinitive && tense == kFuture1 && voice == kActive;
                if (found != (fromParticiple ? 0 : 1))
                    return false;
            }
        }
    }
    int deponentImperative = 0;
    for (const MoodParadigm& paradigm : kMoodPresentSystem)
        deponentImperative += paradigm.mood == Mood::kImperative && paradigm.voice == kPassive;
    return deponentImperative == 1;
}
static_assert(EachMoodCellOnce());

// Short imperatives: the singular of these verbs and their compounds drops
// its e (dic, duc; edic, adduc). fac and fer stand in their tables.
struct ShortImperative {
    std::string_view infinitiveEnd;  // dicere
    std::string_view singular;       // dic
};
inline constexpr ShortImperative kShortImperatives[] = {
    {"dicere", "dic"},
    {"ducere", "duc"},
};

// Future active participles that do not stand on the perfect participle's
// stem: moriturus beside mortuus, nasciturus beside natus, oriturus beside
// ortus, fruiturus beside fructus, pariturus beside partus. The infinitive's
// end names the verb and its compounds (emori, renasci, adoriri, perfrui,
// apparere); `stem` replaces it: em + orit · urus. moriri (an old form of
// mori) stands before oriri, which it ends in.
struct FutureParticipleStem {
    std::string_view infinitiveEnd;
    std::string_view stem;
};
inline constexpr FutureParticipleStem kFutureParticipleStems[] = {
    {"moriri", "morit"},
    {"mori", "morit"},
    {"nasci", "nascit"},
    {"oriri", "orit"},
    {"frui", "fruit"},
    {"parere", "parit"},
};

// Forms a verb lacks although its class would build them: the gerundive of
// a deponent or semi-deponent that takes no accusative object (a gerundive
// says what is to be done *to* something: hortandus, but no gaudendus), and
// solere's imperative. `exact` names the verb alone; otherwise the end of the
// infinitive names its compounds too (confidere, diffidere, emori, elabi).
// adoriri and aggredi take an object and keep their gerundive, so oriri and
// gradi are listed alone.
struct MissingForm {
    std::string_view infinitive;
    Mood mood;
    bool exact = false;
};
inline constexpr MissingForm kMissingForms[] = {
    {"gaudere", Mood::kGerundive},
    {"solere", Mood::kGerundive},
    {"solere", Mood::kImperative},
    {"fidere", Mood::kGerundive},
    {"mori", Mood::kGerundive},
    {"nasci", Mood::kGerundive},
    {"oriri", Mood::kGerundive, true},
    {"exoriri", Mood::kGerundive, true},
    {"proficisci", Mood::kGerundive},
    {"labi", Mood::kGerundive},
    {"irasci", Mood::kGerundive},
    {"gradi", Mood::kGerundive, true},
    {"progredi", Mood::kGerundive, true},
    {"regredi", Mood::kGerundive, true},
};

} // namespace endings
