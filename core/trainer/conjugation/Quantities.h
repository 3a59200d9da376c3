// The long vowels of a built form: the same form as ConjugateVerb builds
// (Windows-1252, compared byte for byte as always), with a mask that says
// which of its vowels are long, and the form written with macrons in UTF-8
// for the screen and the terminal:
//
//     LongFormOf({"amare", "amavi", "amatus", -1}, {kFirst, kPlural, kImperfect, kActive})
//         .macrons                                        // "amābāmus"
//     LongFormOf({"audire", ...}, {kThird, kSingular, kImperfect, kPassive})
//         .macrons                                        // "audiēbātur"
//
// The endings, tense and mood signs carry their quantities here, piece by
// piece (FormPieces.h): a sign's vowel is long before -s, -mus, -tis, -ris,
// -tur, -mur, -mini and short before -m, -t, -nt, -r, -ntur (amābam,
// amābās); the vowel of the a-, e- and i-stems likewise (amās, amat), and
// before a vowel or -nd- short (moneō, amandī); a vowel before -ns- is long
// (amāns); a final i or o is long (amāvī, amō, amābiminī). The auxiliaries
// and the irregular verbs' forms are looked up whole (erās, sīmus, īrī;
// vīs, fīō). The stems' own vowels come from the lexicon's marked principal
// parts (longInfinitive, longPerfect, longParticiple); where the lexicon
// does not know the verb (or gives no quantities), the stem stays unmarked
// and only the endings are marked.
// Window-free.
#pragma once

#include "core/trainer/conjugation/FormPieces.h"
#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/conjugation/VerbEntry.h"

#include <string>
#include <string_view>
#include <vector>

struct LongForm {
    std::string form;          // Windows-1252, as ConjugateVerb builds it; empty when there is none
    std::vector<bool> isLong;  // one per byte of `form`
    std::string macrons;       // UTF-8, the long vowels with macrons (ā ē ī ō ū ȳ)
};

LongForm LongFormOf(const VerbEntry& verb, const TaskCode& task);

// UTF-8 text of a Windows-1252 form with the vowels the mask names long.
std::string WithMacrons(std::string_view form, const std::vector<bool>& isLong);

// The long vowels inside a Windows-1252 text: each after this byte, which
// no text typed or read holds (the fields and the list refuse control
// characters). The solution shown with its lengths and an answer typed with
// macrons travel so through the form's fields; the window layer shows the
// pair as the letter with its macron (MarkedToUtf8).
//     "am\x01ab\x01amus"  is shown as  "amābāmus"
inline constexpr char kLongMark = '\x01';
std::string MarkedForm(const LongForm& form);
std::string WithoutLongMarks(std::string_view marked);
std::string MarkedToUtf8(std::string_view marked);
// The reverse: UTF-8 with macrons to marked Windows-1252 ("ā" → mark, "a");
// other characters as ansi::FromUtf8 takes them.
std::string MarkedFromUtf8(std::string_view utf8);

// The pieces of the form (as ConjugateVerb gives them for the same task),
// each with its long vowels marked, so that a build-up names them with
// their lengths: amā·ba·mus → am\x01a · b\x01a · mus. The whole stem takes
// the marks of the stem where the two agree.
FormPieces MarkedPieces(const FormPieces& pieces, const LongForm& form);

// How an answer typed with or without macrons (UTF-8) stands to the long
// form of the solution, once its letters are right:
//   kPlain      no macrons at all (right, unless the lengths are checked)
//   kExact      every macron where the solution has one, no other
//   kMisplaced  macrons, but not those of the solution
enum class QuantityMatch { kPlain, kExact, kMisplaced };
QuantityMatch MatchQuantities(std::string_view solutionMacrons, std::string_view answerUtf8);

// The answer without its macrons (ā → a), as the plain comparison takes it.
std::string WithoutMacrons(std::string_view utf8);
