// Where the learner's list is kept between runs. The form saves through it
// right after each change; the application saves through it at the close.
// Window-free, so that the trainer's logic can be driven with a keeper that
// keeps the list in memory.
#pragma once

#include "core/trainer/verbs/VerbList.h"

#include <string>
#include <utility>

struct KeepOutcome {
    enum Kind { Saved, Failed, NotKept };
    Kind kind = Saved;
    // For Failed the text of the message box, for NotKept the status bar's
    // note (the list is not being saved in this run); empty for Saved.
    std::string message;
    // Saved: another program had changed the file, and the list now holds
    // what was written (the other program's verbs with the learner's change
    // applied), so any place kept in it is gone.
    bool listReplaced = false;
};

class ListKeeper {
public:
    virtual ~ListKeeper() = default;
    virtual KeepOutcome Save(const VerbList& verbs) = 0;
    // The same for a keeper that may bring in what another program wrote
    // into the file meanwhile: `verbs` then holds the list as written.
    virtual KeepOutcome SaveMerging(VerbList& verbs) { return Save(verbs); }
};

// Keeps the list in the list file at `path`, saved atomically; a failed save
// is told with its reason.
class FileListKeeper : public ListKeeper {
public:
    explicit FileListKeeper(std::string path) : m_path(std::move(path)) {}
    KeepOutcome Save(const VerbList& verbs) override;

private:
    std::string m_path;
};
