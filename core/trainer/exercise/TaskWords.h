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
