/*
 * Saves the list by writing it to m_path, and turns a failed write into a German message with the
 * path and the reason.
 */
#include "core/trainer/verbs/ListKeeper.h"

#include "core/text/Windows1252.h"
#include "core/trainer/verbs/VerbListFile.h"

KeepOutcome FileListKeeper::Save(const VerbList& verbs)
{
    const SaveResult result = WriteVerbListFile(m_path, verbs);
    if (result.ok)
        return {};
    return {KeepOutcome::Failed, std::string("Die Verbliste „"_ansi) + m_path + std::string("“ konnte nicht gespeichert werden.\n"_ansi) +
                                     DescribeSaveError(result)};
}
