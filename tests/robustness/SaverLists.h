// The two lists the saver alternates between. They differ in every line and
// in length, so a file that holds parts of both, or a part of one, shows.
#pragma once

#include "core/trainer/verbs/VerbList.h"

#include <string>

inline void FillSaverList(char which, VerbList& list)
{
    const int count = which == 'A' ? 3000 : 2400;
    for (int i = 0; i < count; ++i) {
        const std::string tag = std::string(1, which) + std::to_string(i);
        list.Append({"laudare" + tag, "laudavi" + tag, "laudatus" + tag, i % 4 - 1});
    }
}
