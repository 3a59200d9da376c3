// The endings of the 72 indicative forms, as a Latin grammar lists them: one
// paradigm per tense and voice, six forms each in the order 1st, 2nd, 3rd
// person singular, then 1st, 2nd, 3rd person plural. BuildForm reads them.
#pragma once

#include "trainer/conjugation/FormBuilder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace endings {

// An ending, and how many letters it first takes off the end of the stem.
struct Ending {
    constexpr Ending(const char* text) : text(text) {}
    constexpr Ending(std::size_t cut, const char* text) : cut(cut), text(text) {}
    std::size_t cut = 0;
    std::string_view text;
};

// The stem less its last letter, then the ending: ama + o → amo, and for the
// consonantal class with i capi + eris → caperis (its "i" stands before a
// vowel only, as in capio and capiunt).
constexpr Ending LessLast(const char* text) { return Ending(1, text); }

// The columns of a present-system row: the classes a, e, i, k, l.
inline constexpr std::string_view kClassLetters = "aeikl";
using ByClass = std::array<Ending, 5>;

// Present system: the present stem followed by the ending of its class.
struct PresentParadigm {
    std::int32_t tense;
    std::int32_t voice;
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
    std::int32_t tense;
    std::int32_t voice;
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
    for (std::int32_t tense = kPluperfect; tense <= kFuture2; ++tense) {
        for (std::int32_t voice = kActive; voice <= kPassive; ++voice) {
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

} // namespace endings
