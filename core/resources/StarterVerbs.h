// A first list of common verbs of all five conjugation classes and the
// irregular esse, posse, ire, ferre and velle, for a learner who starts
// without a list of their own. The launcher writes it with the program's own
// file writer into a new data folder.
#pragma once

#include "core/trainer/conjugation/VerbEntry.h"

#include <span>

std::span<const VerbEntry> StarterVerbs();
