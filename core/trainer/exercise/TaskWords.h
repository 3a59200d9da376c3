// The German words for the four task codes, as the question of a task uses
// them: "Wie lautet die " + person + number + tense + voice + " ?", e.g.
// "Wie lautet die 2. Person Plural Futur1 Aktiv ?". Every piece but the voice
// ends in one blank.
//
// Codes: person 1..3; number 1 singular, 2 plural; tense -3 pluperfect,
// -2 perfect, -1 imperfect, 0 present, 1 future I, 2 future II; voice 0 active,
// 1 passive. A code out of range has no words (empty view).
#pragma once

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/TaskCode.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace task_words {

// The piece for `code`, one per value of its range in the range's order; an
// empty view outside the range.
template <std::size_t N>
constexpr std::string_view Piece(const std::string_view (&pieces)[N], const CodeRange& range, std::int32_t code)
{
    static_assert(N > 0);
    return range.Contains(code) && range.count == N ? pieces[code - range.first] : std::string_view{};
}

inline constexpr std::string_view kQuestionStart = "Wie lautet die ";
inline constexpr std::string_view kQuestionEnd = " ?";

inline constexpr std::string_view Person(std::int32_t person)
{
    constexpr std::string_view pieces[] = {"1. Person ", "2. Person ", "3. Person "};
    return Piece(pieces, kTaskCodeRanges.person, person);
}

inline constexpr std::string_view Number(std::int32_t number)
{
    constexpr std::string_view pieces[] = {"Singular ", "Plural "};
    return Piece(pieces, kTaskCodeRanges.number, number);
}

inline constexpr std::string_view Tense(std::int32_t tense)
{
    constexpr std::string_view pieces[] = {"Plusquamperfekt ", "Perfekt ", "Imperfekt ",
                                           "Präsens "_ansi,   "Futur1 ",  "Futur2 "};
    return Piece(pieces, kTaskCodeRanges.tense, tense);
}

inline constexpr std::string_view VoiceName(std::int32_t voice)
{
    constexpr std::string_view names[] = {"Aktiv", "Passiv"};
    return Piece(names, kTaskCodeRanges.voice, voice);
}

} // namespace task_words

// How a question names a form of each mood: the article the question takes,
// the mood's name, and which of person, number, tense and voice it says.
//
//     Wie lautet die  2. Person Plural       Futur1    Aktiv ?     Indikativ: no name
//     Wie lautet die  2. Person Plural  Konjunktiv Imperfekt Aktiv ?
//     Wie lautet der  Imperativ Plural ?                           the name before the number
//     Wie lautet der  Infinitiv Perfekt Passiv ?
//     Wie lautet das  Partizip Futur Aktiv ?                       "Futur", not "Futur1"
//     Wie lautet das  Gerundium ?
//
// Every piece ends in one blank, as the words above do.
namespace task_words {

struct MoodWords {
    Mood mood;
    std::string_view article;
    std::string_view name;   // empty for the indicative
    bool personAndNumber;    // "2. Person Plural " before the name
    bool numberAfterName;    // "Imperativ Plural"
    bool tense;
    bool voice;              // left out for a deponent all the same
    bool plainFuture;        // "Futur " for the one future it has
};

inline constexpr MoodWords kMoodWords[] = {
    {Mood::kIndicative, "die ", "", true, false, true, true, false},
    {Mood::kSubjunctive, "die ", "Konjunktiv ", true, false, true, true, false},
    {Mood::kImperative, "der ", "Imperativ ", false, true, false, false, false},
    {Mood::kInfinitive, "der ", "Infinitiv ", false, false, true, true, true},
    {Mood::kParticiple, "das ", "Partizip ", false, false, true, true, true},
    {Mood::kGerund, "das ", "Gerundium ", false, false, false, false, false},
    {Mood::kGerundive, "das ", "Gerundivum ", false, false, false, false, false},
};
static_assert(std::size(kMoodWords) == kMoodCodes.count);

// The words of `mood`; the indicative's for a value out of range.
constexpr const MoodWords& WordsOf(Mood mood)
{
    return kMoodCodes.Contains(static_cast<std::int32_t>(mood)) ? kMoodWords[static_cast<std::size_t>(mood)]
                                                                : kMoodWords[0];
}

} // namespace task_words
