// The trainer's built-in lexicon of Latin verbs: about 4,300 verbs with their
// principal parts, conjugation, whether they have a passive and a perfect,
// whether they are deponent, the simple verb a compound is conjugated by, the
// long vowels of the principal parts, and a short German meaning. Data and
// lookup only: it knows nothing of the trainer's rules.
//
// The data is tools/make-lexicon/lexicon.txt, written by the generator beside
// it from two packaged Latin lexicons, a Latin-German dictionary and a school
// core checked by hand (tools/make-lexicon/school-core.txt); the build
// compiles the file in, so nothing is read from disk at run time.
//
//     const LexiconVerb* verb = FindLexiconVerb("trahere");
//     verb->perfect;         // "traxi"
//     verb->conjugation;     // EreClass::kConsonantal
//     verb->longInfinitive;  // "trahere" (UTF-8; "amāre" for amare)
//
// The table is parsed on the first lookup, not at start-up: a trainer that
// never asks pays nothing for it. Texts are Windows-1252 (the long forms
// UTF-8) and stay valid for the whole run. Window-free, thread-safe.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The conjugation an infinitive in -ere (or a deponent in -eri or -i) belongs
// to, which its ending leaves open: the three radio buttons. The list file
// and the lexicon's data write it as a number; ConjugationCode and
// EreClassFromCode are the one conversion.
enum class EreClass : std::int8_t {
    kNone,               // -1: an infinitive in -are or -ire, or not chosen
    kE,                  //  0: "e-Konj." (monere, vereri)
    kConsonantal,        //  1: "kons.-Konj." (regere, sequi)
    kConsonantalWithI,   //  2: "kons.-Konj. mit i" (capere, pati)
};

constexpr std::int32_t ConjugationCode(EreClass ereClass)
{
    return static_cast<std::int32_t>(ereClass) - 1;
}

// The class of a list file's number; any number but 0, 1 and 2 is no choice.
constexpr EreClass EreClassFromCode(std::int32_t code)
{
    return code >= 0 && code <= 2 ? static_cast<EreClass>(code + 1) : EreClass::kNone;
}

struct LexiconVerb {
    std::string_view infinitive;  // trahere, hortari
    std::string_view perfect;     // traxi; empty for a deponent or semi-deponent, or without perfect
    std::string_view participle;  // tractus; for a deponent its participle (hortatus);
                                  // empty for a verb without personal passive (vivere)
    EreClass conjugation = EreClass::kNone;
    bool deponent = false;        // hortari, vereri, sequi
    bool semiDeponent = false;    // audere, ausus sum; fieri, factus sum
    // The verb has no perfect at all (maerere, ferire): the entry can tell the
    // learner at once that it is not asked, rather than refuse it later.
    bool noPerfect = false;
    std::string_view base;        // ire, esse, ferre, facere, velle ... for a compound; or empty
    std::string_view meaning;     // "ziehen"; empty where no source has one
    // venturus: the future participle of a verb without passive whose
    // participle field is empty; empty elsewhere (amaturus is built from amatus).
    std::string_view futureParticiple;
    // The principal parts with their long vowels marked, UTF-8 with macrons
    // (ā ē ī ō ū ȳ), short vowels plain: "amāre", "amāvī", "amātus";
    // "hortātus" for a deponent. Empty where the source gives no quantities.
    std::string_view longInfinitive, longPerfect, longParticiple;

    bool HasPassive() const { return !participle.empty(); }
};

// Whether the table has been parsed yet (by the first lookup).
bool IsLexiconRead();

// Every verb, sorted by infinitive.
std::span<const LexiconVerb> LexiconVerbs();

// The verbs of an infinitive (parere: parui and peperi), the more common
// first; empty when the lexicon does not know it.
std::span<const LexiconVerb> FindLexiconVerbs(std::string_view infinitive);

// The more common verb of an infinitive; nullptr when unknown.
const LexiconVerb* FindLexiconVerb(std::string_view infinitive);

// The verb of an infinitive with this perfect, where the perfect tells
// homonyms apart; else the more common one; nullptr when the infinitive is
// unknown.
const LexiconVerb* FindLexiconVerb(std::string_view infinitive, std::string_view perfect);
