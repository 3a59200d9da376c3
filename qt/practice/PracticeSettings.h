// The practice choice in the program's settings store, beside the recent-file
// list: under the application object's company and application names, section
// "Practice", entry "Choice", as PracticeChoice's settings text. Without a
// company name (no settings store) nothing is read or written and the choice
// is the default.
#pragma once

#include "core/trainer/practice/PracticeChoice.h"

#include <QPoint>

#include <optional>

PracticeChoice ReadPracticeChoice();
void WritePracticeChoice(const PracticeChoice& choice);

// Where the window "Übung" stood last (its frame's top left corner, entry
// "Practice/Place"); nothing when it never stood anywhere.
std::optional<QPoint> ReadPracticePlace();
void WritePracticePlace(QPoint place);
