// The stems every finite form is built from, and the conjugation class that
// picks the present-system endings. Texts are Windows-1252 bytes.
#pragma once

#include "core/trainer/conjugation/VerbClass.h"

#include <string>

struct StemSet {
    std::string presentStem;     // ama, mone, audi, reg, capi
    VerbClass verbClass = VerbClass::kNone;  // kNone: no present-system form is built
    std::string perfectStem;     // amav, monu, audiv, rex, cep
    std::string participleStem;  // amat, monit, audit, rect, capt
};
