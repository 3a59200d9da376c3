// The endings of the 72 indicative forms, as a Latin grammar lists them: one
// paradigm per tense and voice, six forms each in the order 1st, 2nd, 3rd
// person singular, then 1st, 2nd, 3rd person plural. BuildForm reads them.
//
// Beside them stand the present systems of the irregular verbs (esse, posse,
// ire, ferre, velle, nolle, malle, and the passive of facere), written out as
// a grammar prints them, and the list of infinitives that use those tables,
// the compounds as prefixes on their simple verb.
#pragma once

#include "core/trainer/conjugation/Endings.h"
#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/conjugation/VerbClass.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace endings {

// The tables below name their tense and voice by the values' own names
// (kPresent, kActive); the row of a form is ParadigmRow (TaskCode.h).
using enum Tense;
using enum Voice;

// An ending, and how many letters it first takes off the end of the stem.
struct Ending {
    constexpr Ending() = default;  // no form: a row a paradigm does not use
    constexpr Ending(const char* ending) : text(ending) {}
    constexpr Ending(std::size_t letters, const char* ending) : cut(letters), text(ending) {}
    std::size_t cut = 0;
    std::string_view text;
};

// The stem less its last letter, then the ending: ama + o → amo, and for the
// consonantal class with i capi + eris → caperis (its "i" stands before a
// vowel only, as in capio and capiunt).
constexpr Ending LessLast(const char* text) { return Ending(1, text); }

// The columns of a present-system row: the classes a, e, i, k, l
// (ColumnOf, VerbClass.h).
using ByClass = std::array<Ending, kEndingClasses>;

// Present system: the present stem followed by the ending of its class.
struct PresentParadigm {
    Tense tense;
    Voice voice;
    std::array<ByClass, 6> forms;
};

// clang-format off
inline constexpr PresentParadigm kPresentSystem[] = {
    {kPresent, kActive, {{
        //  a               e         i         k         l
        {LessLast("o"),   "o",      "o",      "o",      "o"     },
        {"s",             "s",      "s",      "is",     "s"     },
        {"t",             "t",      "t",      "it",     "t"     },
        {"mus",           "mus",    "mus",    "imus",   "mus"   },
        {"tis",           "tis",    "tis",    "itis",   "tis"   },
        {"nt",            "nt",     "unt",    "unt",    "unt"   },
    }}},
    {kPresent, kPassive, {{
        {LessLast("or"),  "or",     "or",     "or",     "or"    },
        {"ris",           "ris",    "ris",    "eris",   LessLast("eris")},
        {"tur",           "tur",    "tur",    "itur",   "tur"   },
        {"mur",           "mur",    "mur",    "imur",   "mur"   },
        {"mini",          "mini",   "mini",   "imini",  "mini"  },
        {"ntur",          "ntur",   "untur",  "untur",  "untur" },
    }}},
    {kImperfect, kActive, {{
        {"bam",           "bam",    "ebam",   "ebam",   "ebam"  },
        {"bas",           "bas",    "ebas",   "ebas",   "ebas"  },
        {"bat",           "bat",    "ebat",   "ebat",   "ebat"  },
        {"bamus",         "bamus",  "ebamus", "ebamus", "ebamus"},
        {"batis",         "batis",  "ebatis", "ebatis", "ebatis"},
        {"bant",          "bant",   "ebant",  "ebant",  "ebant" },
    }}},
    {kImperfect, kPassive, {{
        {"bar",           "bar",    "ebar",   "ebar",   "ebar"  },
        {"baris",         "baris",  "ebaris", "ebaris", "ebaris"},
        {"batur",         "batur",  "ebatur", "ebatur", "ebatur"},
        {"bamur",         "bamur",  "ebamur", "ebamur", "ebamur"},
        {"bamini",        "bamini", "ebamini","ebamini","ebamini"},
        {"bantur",        "bantur", "ebantur","ebantur","ebantur"},
    }}},
    {kFuture1, kActive, {{
        {"bo",            "bo",     "am",     "am",     "am"    },
        {"bis",           "bis",    "es",     "es",     "es"    },
        {"bit",           "bit",    "et",     "et",     "et"    },
        {"bimus",         "bimus",  "emus",   "emus",   "emus"  },
        {"bitis",         "bitis",  "etis",   "etis",   "etis"  },
        {"bunt",          "bunt",   "ent",    "ent",    "ent"   },
    }}},
    {kFuture1, kPassive, {{
        {"bor",           "bor",    "ar",     "ar",     "ar"    },
        {"beris",         "beris",  "eris",   "eris",   "eris"  },
        {"bitur",         "bitur",  "etur",   "etur",   "etur"  },
        {"bimur",         "bimur",  "emur",   "emur",   "emur"  },
        {"bimini",        "bimini", "emini",  "emini",  "emini" },
        {"buntur",        "buntur", "entur",  "entur",  "entur" },
    }}},
};
// clang-format on

// Perfect system, the same for every class: in the active the perfect stem
// and an ending; in the passive the participle stem, "us" or "i" for the
// masculine nominative, and the auxiliary after one blank.
struct Pieces {
    std::string_view ending;
    std::string_view auxiliary = {};  // none in the active
};

struct PerfectParadigm {
    Tense tense;
    Voice voice;
    std::array<Pieces, 6> forms;
};

// clang-format off
inline constexpr PerfectParadigm kPerfectSystem[] = {
    {kPerfect, kActive, {{
        {"i"}, {"isti"}, {"it"}, {"imus"}, {"istis"}, {"erunt"},
    }}},
    {kPerfect, kPassive, {{
        {"us", " sum"},    {"us", " es"},     {"us", " est"},
        {"i",  " sumus"},  {"i",  " estis"},  {"i",  " sunt"},
    }}},
    {kPluperfect, kActive, {{
        {"eram"}, {"eras"}, {"erat"}, {"eramus"}, {"eratis"}, {"erant"},
    }}},
    {kPluperfect, kPassive, {{
        {"us", " eram"},   {"us", " eras"},   {"us", " erat"},
        {"i",  " eramus"}, {"i",  " eratis"}, {"i",  " erant"},
    }}},
    {kFuture2, kActive, {{
        {"ero"}, {"eris"}, {"erit"}, {"erimus"}, {"eritis"}, {"erint"},
    }}},
    {kFuture2, kPassive, {{
        {"us", " ero"},    {"us", " eris"},   {"us", " erit"},
        {"i",  " erimus"}, {"i",  " eritis"}, {"i",  " erunt"},
    }}},
};
// clang-format on

// Every tense and voice has exactly one paradigm, so that each of the 72
// codes selects exactly one form.
consteval bool EachTenseAndVoiceOnce()
{
    for (const Tense tense : AllOf<Tense>()) {
        for (const Voice voice : AllOf<Voice>()) {
            int found = 0;
            for (const auto& paradigm : kPresentSystem)
                found += paradigm.tense == tense && paradigm.voice == voice;
            for (const auto& paradigm : kPerfectSystem)
                found += paradigm.tense == tense && paradigm.voice == voice;
            if (found != 1)
                return false;
        }
    }
    return std::size(kPresentSystem) + std::size(kPerfectSystem) == 12;
}
static_assert(EachTenseAndVoiceOnce());

// The paradigm of a tense and voice among `paradigms`; nullptr where none is
// listed.
template <typename Paradigm>
constexpr const Paradigm* FindParadigm(std::span<const Paradigm> paradigms, Tense tense, Voice voice)
{
    for (const Paradigm& paradigm : paradigms) {
        if (paradigm.tense == tense && paradigm.voice == voice)
            return &paradigm;
    }
    return nullptr;
}

// The regular paradigm of a tense and voice: exactly one of the two finds it
// for every code in range, and neither for any other.
constexpr const PresentParadigm* FindPresent(Tense tense, Voice voice)
{
    return FindParadigm<PresentParadigm>(kPresentSystem, tense, voice);
}

constexpr const PerfectParadigm* FindPerfect(Tense tense, Voice voice)
{
    return FindParadigm<PerfectParadigm>(kPerfectSystem, tense, voice);
}

// The nominative endings of the participle in the three genders, masculine
// first. The passive of the perfect system is built with the masculine
// (amatus sum, amati sumus); amata sum and amatum est are as right.
inline constexpr std::array<std::string_view, 3> kParticipleSingular = {"us", "a", "um"};
inline constexpr std::array<std::string_view, 3> kParticiplePlural = {"i", "ae", "a"};

constexpr std::span<const std::string_view> ParticipleEndings(Number number)
{
    return number == Number::kPlural ? std::span<const std::string_view>(kParticiplePlural)
                             : std::span<const std::string_view>(kParticipleSingular);
}

consteval bool PassiveIsBuiltWithTheMasculine()
{
    for (const auto& paradigm : kPerfectSystem) {
        for (std::size_t row = 0; row < 6 && paradigm.voice == kPassive; ++row) {
            if (paradigm.forms[row].ending != ParticipleEndings(row < 3 ? Number::kSingular : Number::kPlural)[0])
                return false;
        }
    }
    return true;
}
static_assert(PassiveIsBuiltWithTheMasculine());

// ---------------------------------------------------------------------------
// Irregular present systems.
//
// A table holds the whole forms of the simple verb, one paradigm per tense and
// voice of the present system, read as the regular endings are: the row by
// person and number, its entry joined to a stem. Here the stem is the prefix
// of the compound ("" for the simple verb): ab + sum, red + eo, au + fero.
// A voice the table does not list comes from the regular rule of the
// infinitive's ending (facere lists only its passive, the forms of fieri, and
// is conjugated in the active like any verb of its class). The perfect system
// always comes from the principal parts the learner enters.

struct RowParadigm {
    Tense tense;
    Voice voice;
    std::array<Ending, 6> forms;
};

// A form of the other moods (MoodTables.h), written out whole as the
// present system's are; its rows as there (six persons, the imperative's two
// numbers, or one). A few are built on the perfect stem the learner enters
// (esse: fu-turus, and so af-uturus, pro-fu-turus) instead of the prefix.
struct MoodRowParadigm {
    Mood mood;
    Tense tense;
    Voice voice;
    std::array<Ending, 6> forms;
    bool onPerfectStem = false;
};

struct IrregularTable {
    std::span<const RowParadigm> presentSystem;
    // The perfect active for a perfect stem that ends in "i" (ii, redii), in
    // the contracted form school grammars give: isti, istis for iisti, iistis.
    std::span<const RowParadigm> perfectAfterI = {};
    // The other moods' forms the verb has of its own. A cell without a row
    // comes from the rule of the infinitive's ending where it has one
    // (facere: faciam, facerem; ferre: latus → laturus from its
    // participle); else the verb has no such form (posse: no imperative).
    std::span<const MoodRowParadigm> moods = {};
    // The same as perfectAfterI: issem, isse for iissem, iisse.
    std::span<const MoodRowParadigm> moodsAfterI = {};
};

// clang-format off
inline constexpr RowParadigm kEsse[] = {
    {kPresent,   kActive, {{"sum",  "es",   "est",  "sumus",  "estis",  "sunt" }}},
    {kImperfect, kActive, {{"eram", "eras", "erat", "eramus", "eratis", "erant"}}},
    {kFuture1,   kActive, {{"ero",  "eris", "erit", "erimus", "eritis", "erunt"}}},
};

// The passive rows serve the transitive compounds (adeor, transibor); ire
// itself has none (see kTableVerbs).
inline constexpr RowParadigm kIre[] = {
    {kPresent,   kActive,  {{"eo",   "is",     "it",     "imus",   "itis",   "eunt"   }}},
    {kPresent,   kPassive, {{"eor",  "iris",   "itur",   "imur",   "imini",  "euntur" }}},
    {kImperfect, kActive,  {{"ibam", "ibas",   "ibat",   "ibamus", "ibatis", "ibant"  }}},
    {kImperfect, kPassive, {{"ibar", "ibaris", "ibatur", "ibamur", "ibamini","ibantur"}}},
    {kFuture1,   kActive,  {{"ibo",  "ibis",   "ibit",   "ibimus", "ibitis", "ibunt"  }}},
    {kFuture1,   kPassive, {{"ibor", "iberis", "ibitur", "ibimur", "ibimini","ibuntur"}}},
};

// ii, isti, iit, iimus, istis, ierunt: the final "i" of the stem merges with
// the "is" of the ending.
inline constexpr RowParadigm kIrePerfect[] = {
    {kPerfect, kActive, {{"i", LessLast("isti"), "it", "imus", LessLast("istis"), "erunt"}}},
};

inline constexpr RowParadigm kFerre[] = {
    {kPresent,   kActive,  {{"fero",    "fers",      "fert",      "ferimus",   "fertis",     "ferunt"    }}},
    {kPresent,   kPassive, {{"feror",   "ferris",    "fertur",    "ferimur",   "ferimini",   "feruntur"  }}},
    {kImperfect, kActive,  {{"ferebam", "ferebas",   "ferebat",   "ferebamus", "ferebatis",  "ferebant"  }}},
    {kImperfect, kPassive, {{"ferebar", "ferebaris", "ferebatur", "ferebamur", "ferebamini", "ferebantur"}}},
    {kFuture1,   kActive,  {{"feram",   "feres",     "feret",     "feremus",   "feretis",    "ferent"    }}},
    {kFuture1,   kPassive, {{"ferar",   "fereris",   "feretur",   "feremur",   "feremini",   "ferentur"  }}},
};

inline constexpr RowParadigm kVelle[] = {
    {kPresent,   kActive, {{"volo",    "vis",     "vult",    "volumus",   "vultis",    "volunt"  }}},
    {kImperfect, kActive, {{"volebam", "volebas", "volebat", "volebamus", "volebatis", "volebant"}}},
    {kFuture1,   kActive, {{"volam",   "voles",   "volet",   "volemus",   "voletis",   "volent"  }}},
};

inline constexpr RowParadigm kNolle[] = {
    {kPresent,   kActive, {{"nolo",    "non vis", "non vult", "nolumus",   "non vultis", "nolunt"  }}},
    {kImperfect, kActive, {{"nolebam", "nolebas", "nolebat",  "nolebamus", "nolebatis",  "nolebant"}}},
    {kFuture1,   kActive, {{"nolam",   "noles",   "nolet",    "nolemus",   "noletis",    "nolent"  }}},
};

inline constexpr RowParadigm kMalle[] = {
    {kPresent,   kActive, {{"malo",    "mavis",   "mavult",  "malumus",   "mavultis",  "malunt"  }}},
    {kImperfect, kActive, {{"malebam", "malebas", "malebat", "malebamus", "malebatis", "malebant"}}},
    {kFuture1,   kActive, {{"malam",   "males",   "malet",   "malemus",   "maletis",   "malent"  }}},
};

// The passive of facere is that of fieri; its active is regular (class l).
inline constexpr RowParadigm kFacerePassive[] = {
    {kPresent,   kPassive, {{"fio",    "fis",    "fit",    "fimus",    "fitis",    "fiunt"   }}},
    {kImperfect, kPassive, {{"fiebam", "fiebas", "fiebat", "fiebamus", "fiebatis", "fiebant" }}},
    {kFuture1,   kPassive, {{"fiam",   "fies",   "fiet",   "fiemus",   "fietis",   "fient"   }}},
};

// fieri as a verb of its own: the same forms, asked in the active (fio, "ich
// werde"), with the perfect of its principal parts, factus sum.
inline constexpr RowParadigm kFieri[] = {
    {kPresent,   kActive, {{"fio",    "fis",    "fit",    "fimus",    "fitis",    "fiunt"   }}},
    {kImperfect, kActive, {{"fiebam", "fiebas", "fiebat", "fiebamus", "fiebatis", "fiebant" }}},
    {kFuture1,   kActive, {{"fiam",   "fies",   "fiet",   "fiemus",   "fietis",   "fient"   }}},
};

using M = Mood;

inline constexpr MoodRowParadigm kEsseMoods[] = {
    {M::kSubjunctive, kPresent,   kActive, {{"sim",   "sis",   "sit",   "simus",   "sitis",   "sint"  }}},
    {M::kSubjunctive, kImperfect, kActive, {{"essem", "esses", "esset", "essemus", "essetis", "essent"}}},
    {M::kImperative,  kPresent,   kActive, {{"es", "este"}}},
    {M::kInfinitive,  kPresent,   kActive, {{"esse"}}},
    {M::kParticiple,  kFuture1,   kActive, {{"turus"}}, true},
};

// pot- before a vowel, pos- before a consonant: possim, but possem and posse
// (pos-sem, pos-se). No imperative, no participles, no future.
inline constexpr MoodRowParadigm kPosseMoods[] = {
    {M::kSubjunctive, kPresent,   kActive, {{"sim", "sis", "sit", "simus", "sitis", "sint"}}},
    {M::kSubjunctive, kImperfect, kActive, {{"sem", "ses", "set", "semus", "setis", "sent"}}},
    {M::kInfinitive,  kPresent,   kActive, {{"se"}}},
};

inline constexpr MoodRowParadigm kIreMoods[] = {
    {M::kSubjunctive, kPresent,   kActive,  {{"eam",  "eas",    "eat",    "eamus",  "eatis",   "eant"   }}},
    {M::kSubjunctive, kPresent,   kPassive, {{"ear",  "earis",  "eatur",  "eamur",  "eamini",  "eantur" }}},
    {M::kSubjunctive, kImperfect, kActive,  {{"irem", "ires",   "iret",   "iremus", "iretis",  "irent"  }}},
    {M::kSubjunctive, kImperfect, kPassive, {{"irer", "ireris", "iretur", "iremur", "iremini", "irentur"}}},
    {M::kImperative,  kPresent,   kActive,  {{"i", "ite"}}},
    {M::kInfinitive,  kPresent,   kActive,  {{"ire"}}},
    {M::kInfinitive,  kPresent,   kPassive, {{"iri"}}},
    {M::kParticiple,  kPresent,   kActive,  {{"iens"}}},
    {M::kParticiple,  kFuture1,   kActive,  {{"iturus"}}},
    {M::kGerund,      kPresent,   kActive,  {{"eundi"}}},
    {M::kGerundive,   kPresent,   kPassive, {{"eundus"}}},
};

inline constexpr MoodRowParadigm kIreMoodsAfterI[] = {
    {M::kSubjunctive, kPluperfect, kActive, {{LessLast("issem"),   LessLast("isses"),   LessLast("isset"),
                                              LessLast("issemus"), LessLast("issetis"), LessLast("issent")}}},
    {M::kInfinitive,  kPerfect,    kActive, {{LessLast("isse")}}},
};

inline constexpr MoodRowParadigm kFerreMoods[] = {
    {M::kSubjunctive, kPresent,   kActive,  {{"feram",  "feras",    "ferat",    "feramus",  "feratis",   "ferant"   }}},
    {M::kSubjunctive, kPresent,   kPassive, {{"ferar",  "feraris",  "feratur",  "feramur",  "feramini",  "ferantur" }}},
    {M::kSubjunctive, kImperfect, kActive,  {{"ferrem", "ferres",   "ferret",   "ferremus", "ferretis",  "ferrent"  }}},
    {M::kSubjunctive, kImperfect, kPassive, {{"ferrer", "ferreris", "ferretur", "ferremur", "ferremini", "ferrentur"}}},
    {M::kImperative,  kPresent,   kActive,  {{"fer", "ferte"}}},
    {M::kInfinitive,  kPresent,   kActive,  {{"ferre"}}},
    {M::kInfinitive,  kPresent,   kPassive, {{"ferri"}}},
    {M::kParticiple,  kPresent,   kActive,  {{"ferens"}}},
    {M::kGerund,      kPresent,   kActive,  {{"ferendi"}}},
    {M::kGerundive,   kPresent,   kPassive, {{"ferendus"}}},
};

inline constexpr MoodRowParadigm kVelleMoods[] = {
    {M::kSubjunctive, kPresent,   kActive, {{"velim",  "velis",  "velit",  "velimus",  "velitis",  "velint" }}},
    {M::kSubjunctive, kImperfect, kActive, {{"vellem", "velles", "vellet", "vellemus", "velletis", "vellent"}}},
    {M::kInfinitive,  kPresent,   kActive, {{"velle"}}},
    {M::kParticiple,  kPresent,   kActive, {{"volens"}}},
};

inline constexpr MoodRowParadigm kNolleMoods[] = {
    {M::kSubjunctive, kPresent,   kActive, {{"nolim",  "nolis",  "nolit",  "nolimus",  "nolitis",  "nolint" }}},
    {M::kSubjunctive, kImperfect, kActive, {{"nollem", "nolles", "nollet", "nollemus", "nolletis", "nollent"}}},
    {M::kImperative,  kPresent,   kActive, {{"noli", "nolite"}}},
    {M::kInfinitive,  kPresent,   kActive, {{"nolle"}}},
    {M::kParticiple,  kPresent,   kActive, {{"nolens"}}},
};

inline constexpr MoodRowParadigm kMalleMoods[] = {
    {M::kSubjunctive, kPresent,   kActive, {{"malim",  "malis",  "malit",  "malimus",  "malitis",  "malint" }}},
    {M::kSubjunctive, kImperfect, kActive, {{"mallem", "malles", "mallet", "mallemus", "malletis", "mallent"}}},
    {M::kInfinitive,  kPresent,   kActive, {{"malle"}}},
};

// facere's imperative is short (fac; calefac); its passive is fieri's.
inline constexpr MoodRowParadigm kFacereMoods[] = {
    {M::kImperative,  kPresent,   kActive,  {{"fac", "facite"}}},
    {M::kSubjunctive, kPresent,   kPassive, {{"fiam",   "fias",   "fiat",   "fiamus",   "fiatis",   "fiant"  }}},
    {M::kSubjunctive, kImperfect, kPassive, {{"fierem", "fieres", "fieret", "fieremus", "fieretis", "fierent"}}},
    {M::kInfinitive,  kPresent,   kPassive, {{"fieri"}}},
};

// No present participle, gerund or gerundive; the future is esse's.
inline constexpr MoodRowParadigm kFieriMoods[] = {
    {M::kSubjunctive, kPresent,   kActive, {{"fiam",   "fias",   "fiat",   "fiamus",   "fiatis",   "fiant"  }}},
    {M::kSubjunctive, kImperfect, kActive, {{"fierem", "fieres", "fieret", "fieremus", "fieretis", "fierent"}}},
    {M::kImperative,  kPresent,   kActive, {{"fi", "fite"}}},
    {M::kInfinitive,  kPresent,   kActive, {{"fieri"}}},
    {M::kParticiple,  kFuture1,   kActive, {{"futurus"}}},
};
// clang-format on

inline constexpr IrregularTable kEsseTable{kEsse, {}, kEsseMoods};
inline constexpr IrregularTable kPosseTable{kEsse, {}, kPosseMoods};
inline constexpr IrregularTable kIreTable{kIre, kIrePerfect, kIreMoods, kIreMoodsAfterI};
inline constexpr IrregularTable kFerreTable{kFerre, {}, kFerreMoods};
inline constexpr IrregularTable kVelleTable{kVelle, {}, kVelleMoods};
inline constexpr IrregularTable kNolleTable{kNolle, {}, kNolleMoods};
inline constexpr IrregularTable kMalleTable{kMalle, {}, kMalleMoods};
inline constexpr IrregularTable kFacereTable{kFacerePassive, {}, kFacereMoods};
inline constexpr IrregularTable kFieriTable{kFieri, {}, kFieriMoods};

enum class Voices { kActiveOnly, kBoth };

// An infinitive conjugated from a table. The prefix stands before a form
// that starts with a vowel, prefixBeforeConsonant before the others: prod-est
// but pro-sum, pot-est but pos-sum. A verb with kBoth has its passive only
// where the learner enters a participle, as every verb.
struct TableVerb {
    constexpr TableVerb(std::string_view name, const IrregularTable& forms, std::string_view before,
                        Voices kinds)
        : TableVerb(name, forms, before, before, kinds)
    {
    }
    constexpr TableVerb(std::string_view name, const IrregularTable& forms, std::string_view beforeVowel,
                        std::string_view beforeConsonant, Voices kinds)
        : infinitive(name), table(&forms), prefix(beforeVowel), prefixBeforeConsonant(beforeConsonant),
          voices(kinds)
    {
    }

    std::string_view infinitive;
    const IrregularTable* table;
    std::string_view prefix;
    std::string_view prefixBeforeConsonant;
    Voices voices;
};

// Compounds not listed here are conjugated by the rule of their ending, as
// any verb; those in "-ficere" (conficere, efficere) are regular.
// clang-format off
inline constexpr TableVerb kTableVerbs[] = {
    {"esse",        kEsseTable,  "",                 Voices::kActiveOnly},
    {"abesse",      kEsseTable,  "ab",               Voices::kActiveOnly},
    {"adesse",      kEsseTable,  "ad",               Voices::kActiveOnly},
    {"deesse",      kEsseTable,  "de",               Voices::kActiveOnly},
    {"inesse",      kEsseTable,  "in",               Voices::kActiveOnly},
    {"interesse",   kEsseTable,  "inter",            Voices::kActiveOnly},
    {"obesse",      kEsseTable,  "ob",               Voices::kActiveOnly},
    {"praeesse",    kEsseTable,  "prae",             Voices::kActiveOnly},
    {"subesse",     kEsseTable,  "sub",              Voices::kActiveOnly},
    {"superesse",   kEsseTable,  "super",            Voices::kActiveOnly},
    {"prodesse",    kEsseTable,  "prod",  "pro",     Voices::kActiveOnly},
    {"posse",       kPosseTable, "pot",   "pos",     Voices::kActiveOnly},

    {"ire",         kIreTable,   "",                 Voices::kActiveOnly},
    {"abire",       kIreTable,   "ab",               Voices::kActiveOnly},
    {"exire",       kIreTable,   "ex",               Voices::kActiveOnly},
    {"obire",       kIreTable,   "ob",               Voices::kActiveOnly},
    {"perire",      kIreTable,   "per",              Voices::kActiveOnly},
    {"redire",      kIreTable,   "red",              Voices::kActiveOnly},
    {"adire",       kIreTable,   "ad",               Voices::kBoth},
    {"inire",       kIreTable,   "in",               Voices::kBoth},
    {"praeterire",  kIreTable,   "praeter",          Voices::kBoth},
    {"subire",      kIreTable,   "sub",              Voices::kBoth},
    {"transire",    kIreTable,   "trans",            Voices::kBoth},

    {"ferre",       kFerreTable, "",                 Voices::kBoth},
    {"afferre",     kFerreTable, "af",               Voices::kBoth},
    {"auferre",     kFerreTable, "au",               Voices::kBoth},
    {"conferre",    kFerreTable, "con",              Voices::kBoth},
    {"deferre",     kFerreTable, "de",               Voices::kBoth},
    {"differre",    kFerreTable, "dif",              Voices::kBoth},
    {"efferre",     kFerreTable, "ef",               Voices::kBoth},
    {"inferre",     kFerreTable, "in",               Voices::kBoth},
    {"offerre",     kFerreTable, "of",               Voices::kBoth},
    {"perferre",    kFerreTable, "per",              Voices::kBoth},
    {"praeferre",   kFerreTable, "prae",             Voices::kBoth},
    {"proferre",    kFerreTable, "pro",              Voices::kBoth},
    {"referre",     kFerreTable, "re",               Voices::kBoth},
    {"transferre",  kFerreTable, "trans",            Voices::kBoth},

    {"velle",       kVelleTable, "",                 Voices::kActiveOnly},
    {"nolle",       kNolleTable, "",                 Voices::kActiveOnly},
    {"malle",       kMalleTable, "",                 Voices::kActiveOnly},

    {"facere",      kFacereTable, "",                Voices::kBoth},
    {"fieri",       kFieriTable, "",                 Voices::kActiveOnly},
};
// clang-format on

// The row of a mood's form in `rows`; nullptr where none is listed.
constexpr const MoodRowParadigm* FindMoodRow(std::span<const MoodRowParadigm> rows, Mood mood, Tense tense,
                                             Voice voice)
{
    for (const MoodRowParadigm& paradigm : rows)
        if (paradigm.mood == mood && paradigm.tense == tense && paradigm.voice == voice)
            return &paradigm;
    return nullptr;
}

// The table entry of an infinitive, compared byte for byte; nullptr for any
// other verb.
constexpr const TableVerb* FindTableVerb(std::string_view infinitive)
{
    for (const TableVerb& verb : kTableVerbs) {
        if (verb.infinitive == infinitive)
            return &verb;
    }
    return nullptr;
}

// How many tenses a table lists for one voice.
constexpr int RowsForVoice(const IrregularTable& table, Voice voice)
{
    int rows = 0;
    for (const RowParadigm& paradigm : table.presentSystem)
        rows += paradigm.voice == voice;
    return rows;
}

constexpr bool HasRegularEnding(std::string_view infinitive)
{
    return EndsIn(infinitive, "are") || EndsIn(infinitive, "ere") || EndsIn(infinitive, "ire");
}

// Every table verb gets exactly one form for each code of the voices it has:
// its table lists a voice in all three tenses of the present system, each
// once, or leaves it to a regular ending. Infinitives are listed once.
consteval bool TablesAreWhole()
{
    for (const TableVerb& verb : kTableVerbs) {
        if (FindTableVerb(verb.infinitive) != &verb)
            return false;
        for (const RowParadigm& paradigm : verb.table->presentSystem) {
            if (IsPerfectSystem(paradigm.tense) || !kTenseCodes.Contains(CodeOf(paradigm.tense)) ||
                !kVoiceCodes.Contains(CodeOf(paradigm.voice)))
                return false;
            int same = 0;
            for (const RowParadigm& other : verb.table->presentSystem)
                same += other.tense == paradigm.tense && other.voice == paradigm.voice;
            if (same != 1)
                return false;
        }
        for (const RowParadigm& paradigm : verb.table->perfectAfterI) {
            if (paradigm.tense != kPerfect || paradigm.voice != kActive)
                return false;
        }
        // A mood row is a form of kMoodCells, listed once; the rows after
        // "i" are of the perfect active.
        for (const auto rows : {verb.table->moods, verb.table->moodsAfterI}) {
            for (const MoodRowParadigm& paradigm : rows) {
                const MoodCells& cells = CellsOf(paradigm.mood);
                if (paradigm.mood == Mood::kIndicative ||
                    !IsForm(paradigm.mood, cells.persons.empty() ? Person::kFirst : cells.persons.front(),
                            Number::kSingular, paradigm.tense, paradigm.voice))
                    return false;
                int same = 0;
                for (const MoodRowParadigm& other : rows)
                    same += other.mood == paradigm.mood && other.tense == paradigm.tense &&
                            other.voice == paradigm.voice;
                if (same != 1)
                    return false;
            }
        }
        for (const MoodRowParadigm& paradigm : verb.table->moodsAfterI)
            if (paradigm.voice != kActive || !IsPerfectSystem(paradigm.tense))
                return false;
        for (const Voice voice : AllOf<Voice>()) {
            if (voice == kPassive && verb.voices == Voices::kActiveOnly)
                continue;
            const int rows = RowsForVoice(*verb.table, voice);
            if (rows != 3 && !(rows == 0 && HasRegularEnding(verb.infinitive)))
                return false;
        }
    }
    return true;
}
static_assert(TablesAreWhole());

} // namespace endings
