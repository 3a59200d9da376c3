// The German words for the four task codes, as the question of a task uses
// them: "Wie lautet die " + person + number + tense + voice, e.g.
// "Wie lautet die 2. Person Plural Futur1 Aktiv ?". Every piece but the voice
// ends in one blank; the voice piece closes the question with " ?".
//
// Codes: person 1..3; number 1 singular, 2 plural; tense -3 pluperfect,
// -2 perfect, -1 imperfect, 0 present, 1 future I, 2 future II; voice 0 active,
// 1 passive. A code out of range has no words (empty view).
#pragma once

#include "trainer/Windows1252.h"

#include <cstdint>
#include <string_view>

namespace task_words {

inline constexpr std::string_view kQuestionStart = "Wie lautet die ";

inline constexpr std::string_view Person(std::int32_t person)
{
    constexpr std::string_view pieces[] = {"1. Person ", "2. Person ", "3. Person "};
    return person >= 1 && person <= 3 ? pieces[person - 1] : std::string_view{};
}

inline constexpr std::string_view Number(std::int32_t number)
{
    constexpr std::string_view pieces[] = {"Singular ", "Plural "};
    return number >= 1 && number <= 2 ? pieces[number - 1] : std::string_view{};
}

inline constexpr std::string_view Tense(std::int32_t tense)
{
    constexpr std::string_view pieces[] = {"Plusquamperfekt ", "Perfekt ", "Imperfekt ",
                                           "Präsens "_ansi,   "Futur1 ",  "Futur2 "};
    return tense >= -3 && tense <= 2 ? pieces[tense + 3] : std::string_view{};
}

inline constexpr std::string_view Voice(std::int32_t voice)
{
    constexpr std::string_view pieces[] = {"Aktiv ?", "Passiv ?"};
    return voice >= 0 && voice <= 1 ? pieces[voice] : std::string_view{};
}

// The voice without the closing " ?", for headings and descriptions.
inline constexpr std::string_view VoiceName(std::int32_t voice)
{
    constexpr std::string_view names[] = {"Aktiv", "Passiv"};
    return voice >= 0 && voice <= 1 ? names[voice] : std::string_view{};
}

} // namespace task_words
