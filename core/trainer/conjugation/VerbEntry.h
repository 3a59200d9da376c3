// One verb of the learner's list: its three principal parts as typed, and for
// an infinitive in "ere" the conjugation chosen with the radio buttons.
// Texts are Windows-1252 bytes. An entry is made whole and never edited.
#pragma once

#include <cstdint>
#include <string>

struct VerbEntry {
    std::string infinitive;  // amare
    std::string perfect;     // amavi
    std::string participle;  // amatus
    // -1 none, 0 "e-Konj.", 1 "kons.-Konj.", 2 "kons.-Konj. mit i"; any other
    // value can only come from a hand-edited file and counts as none.
    std::int32_t conjugation = -1;

    friend bool operator==(const VerbEntry&, const VerbEntry&) = default;
};
