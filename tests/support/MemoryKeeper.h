// A list keeper for logic tests: it keeps the list file's bytes in memory, as
// the file would hold them, and can be made to fail like a full disk.
#pragma once

#include "core/trainer/verbs/ListKeeper.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <optional>
#include <string>

class MemoryKeeper : public ListKeeper {
public:
    KeepOutcome Save(const VerbList& verbs) override
    {
        ++saves;
        if (failWith)
            return {KeepOutcome::Failed, *failWith};
        file = FormatVerbList(verbs);
        return {};
    }

    std::optional<std::string> file;      // nothing until the first save
    std::optional<std::string> failWith;  // the failure's message, when set
    int saves = 0;
};
