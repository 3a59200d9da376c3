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
