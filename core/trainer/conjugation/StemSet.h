// The stems every finite form is built from, and the conjugation class that
// picks the present-system endings. Texts are Windows-1252 bytes.
#pragma once

#include <string>

// The class letter of a verb that fits no conjugation rule: none of
// a, e, i, k, l, so that no present-system form is built for it.
inline constexpr char kNoClassLetter = '\0';

struct StemSet {
    std::string presentStem;     // ama, mone, audi, reg, capi
    char classLetter = kNoClassLetter;  // a, e, i, k (consonantal), l (consonantal with i)
    std::string perfectStem;     // amav, monu, audiv, rex, cep
    std::string participleStem;  // amat, monit, audit, rect, capt
};
