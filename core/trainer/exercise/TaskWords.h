// The German words for a task's person, number, tense and voice, as the
// question of a task uses them: "Wie lautet die " + person + number + tense +
// voice + " ?", e.g. "Wie lautet die 2. Person Plural Futur1 Aktiv ?". Every
// piece but the voice ends in one blank. One table per type, in the order of
// its codes (Grammar.h); a value out of range has no words (empty view).
#pragma once

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Grammar.h"

#include <cstddef>
#include <string_view>

namespace task_words {

// The piece of `value` in `pieces`, one per value of its type.
template <typename E, std::size_t N>
constexpr std::string_view PieceOf(const std::string_view (&pieces)[N], E value)
{
    constexpr CodeRange range = GrammarCodes<E>::range;
    static_assert(range.count == N);
    const std::int32_t code = CodeOf(value);
    return range.Contains(code) ? pieces[code - range.first] : std::string_view{};
}

inline constexpr std::string_view kQuestionStart = "Wie lautet die ";
inline constexpr std::string_view kQuestionEnd = " ?";

inline constexpr std::string_view Words(Person person)
{
    constexpr std::string_view pieces[] = {"1. Person ", "2. Person ", "3. Person "};
    return PieceOf(pieces, person);
}

inline constexpr std::string_view Words(Number number)
{
    constexpr std::string_view pieces[] = {"Singular ", "Plural "};
    return PieceOf(pieces, number);
}

inline constexpr std::string_view Words(Tense tense)
{
    constexpr std::string_view pieces[] = {"Plusquamperfekt ", "Perfekt ", "Imperfekt ",
                                           "Präsens "_ansi,   "Futur1 ",  "Futur2 "};
    return PieceOf(pieces, tense);
}

// The voice ends the question: no blank after it.
inline constexpr std::string_view VoiceName(Voice voice)
{
    constexpr std::string_view names[] = {"Aktiv", "Passiv"};
    return PieceOf(names, voice);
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
