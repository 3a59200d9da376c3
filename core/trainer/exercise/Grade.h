// The grade of a run: c right answers out of t tasks, as the two-line text of
// the "Bewertung" box, e.g. "4 von 6 Aufgaben richtig\nNote: gut".
//
// The mark comes from fixed sixths of the ratio c / t, each lower bound
// belonging to the higher mark, compared exactly as 6c against k*t in 64 bits
// (1 of 6 is "mangelhaft", 1 of 7 "ungenügend"). With no task posed (t <= 0)
// the mark is "sehr gut". More right answers than tasks (c > t > 0) cannot
// arise from the trainer, which counts at most one right answer per task; the
// function still answers it, with "Note: keine" and the reason.
//
// Texts are Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// `skipped` of the tasks got no answer (moved on, or still open); when there
// are any, the first line says so: "3 von 5 Aufgaben richtig, 2 übersprungen".
// They count as tasks all the same, so the mark stays that of c / t.
std::string GradeText(std::int32_t correct, std::int32_t tasks, std::int32_t skipped = 0);

// The mark alone, e.g. "gut".
std::string_view GradeMark(std::int32_t correct, std::int32_t tasks);
