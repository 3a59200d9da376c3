// The help texts of the form's controls and of the practice window's, one
// row per control id. Both help
// paths (right mouse button, F1) show the same row. Texts are Windows-1252 and
// kept exactly as the learner sees them: a line feed starts a new line, and
// the blanks around it are part of the text.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct ControlHelpEntry {
    std::int32_t id;
    std::string_view title;
    std::string_view text;
};

// All rows, in id order.
std::span<const ControlHelpEntry> ControlHelpTable();

// The row of `id`, or null for a control without help (the question text,
// the result picture, labels, frames).
const ControlHelpEntry* FindControlHelp(std::int32_t id);
