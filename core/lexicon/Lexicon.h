// The trainer's built-in lexicon of Latin verbs: about 4,300 verbs with their
// principal parts, conjugation, whether they have a passive, whether they are
// deponent, the simple verb a compound is conjugated by, and a short German
// meaning. It is generated from a Latin lexicon by tools/make-lexicon and
// compiled in; nothing is read from disk or the network.
//
//     const LexiconVerb* verb = FindLexiconVerb("trahere");
//     verb->perfect;      // "traxi"
//     verb->conjugation;  // 1 (kons.-Konj.)
//
// The table is parsed on the first lookup, not at start-up: a trainer that
// never asks pays nothing for it. Texts are Windows-1252 and are views into
// the compiled table, valid for the whole run. Window-free, thread-safe.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct LexiconVerb {
    std::string_view infinitive;  // trahere, hortari
    std::string_view perfect;     // traxi; empty for a deponent or semi-deponent
    std::string_view participle;  // tractus; empty when the verb has no passive
    std::int32_t conjugation = -1;  // for "-ere": 0 e-, 1 consonantal, 2 with i; -1 otherwise
    bool deponent = false;          // hortari, vereri, sequi
    bool semiDeponent = false;      // audere, ausus sum
    std::string_view base;          // ire, esse, ferre, facere, velle ... for a compound; or empty
    std::string_view meaning;       // "ziehen"; empty where the lexicon has none
    // venturus: the future participle of a verb without passive whose
    // participle field is empty; empty elsewhere (amaturus is built from amatus).
    std::string_view futureParticiple;
    // The principal parts with their long vowels marked, as the source gives
    // them (UTF-8 with macrons: "amāre", "amāvī", "amātus"); empty where the
    // quantities are not known. The plain fields above stay what the list
    // and the answers compare.
    std::string_view longInfinitive;
    std::string_view longPerfect;
    std::string_view longParticiple;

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
