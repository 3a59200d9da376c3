// "Bewertung": both counters and the mark in a message box.
#include "core/trainer/exercise/Grade.h"

#include "core/text/Windows1252.h"

#include <string_view>

namespace {

// Marks from the lowest sixth to the highest; row k covers k*t <= 6c < (k+1)*t.
constexpr std::string_view kMarks[] = {
    "ungenügend"_ansi, "mangelhaft", "ausreichend", "befriedigend", "gut", "sehr gut",
};

} // namespace

std::string_view GradeMark(std::int32_t correct, std::int32_t tasks)
{
    if (tasks <= 0)
        return kMarks[5];
    if (correct > tasks)
        return "keine (mehr richtige Antworten als Aufgaben)";
    const std::int64_t six = 6 * static_cast<std::int64_t>(correct);
    std::size_t k = 0;
    while (k < 5 && six >= static_cast<std::int64_t>(k + 1) * tasks)
        ++k;
    return kMarks[k];
}

std::string GradeText(std::int32_t correct, std::int32_t tasks, std::int32_t skipped)
{
    std::string text = std::to_string(correct) + " von " + std::to_string(tasks) + " Aufgaben richtig";
    if (skipped > 0)
        text += ", " + std::to_string(skipped) + std::string(" übersprungen"_ansi);
    text += "\nNote: ";
    text += GradeMark(correct, tasks);
    return text;
}
