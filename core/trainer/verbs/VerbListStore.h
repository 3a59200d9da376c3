// The learner's list file as one trainer owns it for a run: the lock that
// keeps a second trainer from writing the same list, what the start found in
// the file, and the save that never overwrites a list it could not read.
//
//     VerbListStore store;                 // "Morvado.txt" in the current folder
//     if (store.Lock() == VerbListStore::InUse)   { ... another trainer has it }
//     store.RemoveLeftoverTemporaries();   // only does anything for the owner
//     LoadResult loaded = store.Load(list);
//     ...
//     if (!store.CanSave()) { ... say "not being saved" }
//     SaveResult saved = store.Save(list); // refused, not written, when it cannot save
//
// The lock is an advisory lock (flock) on the folder that holds the list
// file, the folder of a link's target for a link; in a folder the learner may
// not read (only enter and write), on the file ".Morvado.txt.sperre" in it.
// The kernel drops it with the process, so a trainer that was killed never
// blocks the next start. Where the file system has no such locks, the
// trainer runs as if it owned the list (there is no way to know better), but
// leaves temporary files alone, since another trainer might be writing one.
// Where no lock can be taken at all, nothing is saved.
//
// Writing back: the store keeps the file (core/files/KeptFile.h) as lines
// (TextLines): every line nobody changed is written back as it was read,
// bytes, encoding, line end, comments and lines it could not take included.
// A save applies the learner's own operations since the last read or write
// (verbs added, verbs deleted, and classes the lexicon filled in at start)
// to the file as it stands now:
//   - a verb added goes to the end, in the file's encoding and line end,
//     unless the file holds that verb (infinitive and perfect) already;
//   - a verb deleted takes its line away where the line is still there
//     (wherever another program moved it);
//   - a class filled in rewrites only the number of its line;
//   - a line another program changed or removed stays as that program left
//     it; where the learner deleted a line that another program changed,
//     the learner is asked (SetConflictQuestion), and without anyone to
//     ask the changed line stays.
// A save with nothing to apply writes nothing. Where the file cannot be read
// again, nothing is written and the learner is told.
//
// A list that exists but could not be read whole (no permission, a read
// error, a folder or a pipe of that name, too large, an unknown encoding) is
// never written during the run: changes stay in memory. A missing file is
// the normal first start; it is made at the learner's first change, in
// Windows-1252 with CR LF.
//
// Window-free. The application makes one store; the form saves through a
// StoreListKeeper on it.
#pragma once

#include "core/trainer/verbs/ListKeeper.h"
#include "core/trainer/verbs/VerbList.h"
#include "core/trainer/verbs/VerbListFile.h"

#include "core/files/KeptFile.h"
#include "core/files/TextLines.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class VerbListStore {
public:
    enum Ownership {
        NotLocked,  // Lock was not called
        Owner,      // this trainer holds the lock
        InUse,      // another trainer holds it
        NoLocking,  // the file system has no locks; run as owner without the sweep
        Unlockable, // no lock could be taken (the folder is closed to us): nothing is saved
    };

    explicit VerbListStore(std::string path = kVerbListFileName);
    ~VerbListStore();
    VerbListStore(const VerbListStore&) = delete;
    VerbListStore& operator=(const VerbListStore&) = delete;

    const std::string& Path() const { return m_path; }

    // Takes the lock on the list's folder (once; later calls return the first
    // answer). Releases it with Unlock or the destructor.
    Ownership Lock();
    // After Lock gave InUse: waits up to `milliseconds` for the other trainer
    // to let go (one that is ending right now) and takes the lock then.
    Ownership WaitForLock(int milliseconds);
    void Unlock();
    Ownership GetOwnership() const { return m_ownership; }
    // The absolute folder the lock is taken on; names the running trainer.
    const std::string& LockedFolder() const { return m_folder; }

    // Removes what killed saves left beside the list; only for the owner.
    // Returns how many files went.
    std::size_t RemoveLeftoverTemporaries();

    // Appends the list file's verbs to `list` and remembers what was found.
    LoadResult Load(VerbList& list);
    // What the last Load found; nothing before the first.
    const std::optional<LoadResult>& LastLoad() const { return m_loaded; }

    // Whether Save writes: not when another trainer owns the list, and not
    // when the list file exists but could not be read whole.
    bool CanSave() const { return Refusal() == SaveResult::None; }
    // Why not, in German (Windows-1252) for the status bar; empty when it can.
    std::string NotSavingReason() const;

    // Writes `list` to the list file; refused (nothing written) when it
    // cannot save, or when the file would grow past what the reader reads.
    // When another program changed the file since, `list` becomes what was
    // written (`merged` set).
    SaveResult Save(VerbList& list, bool* merged = nullptr);
    // The same where the caller keeps no list to bring up to date.
    SaveResult Save(const VerbList& list);

    // Whether this trainer may write files in the list's folder (the
    // progress file too): it owns the lock, or there are no locks.
    bool OwnsFolder() const { return m_ownership == Owner || m_ownership == NoLocking; }

    // True when `path` names the list file itself (through links, or as
    // another spelling of the same path).
    bool IsListFile(const std::string& path) const;

    // Asked when the learner deleted a verb whose line another program
    // changed meanwhile: the line as read and as it stands now (Windows-1252);
    // true deletes the changed line, false keeps it.
    using ConflictQuestion = std::function<bool(const std::string& deleted, const std::string& changed)>;
    void SetConflictQuestion(ConflictQuestion question) { m_question = std::move(question); }

private:
    SaveResult::Refusal Refusal() const;
    bool TryLock();
    // The file as `lines` holds it becomes the version known: its verbs and
    // the line each stands on.
    void Remember(TextLines lines);

    std::string m_path;
    KeptFile m_file;
    // The file as last read or written, its verbs, and each verb's line.
    TextLines m_lines;
    std::vector<VerbEntry> m_base;
    std::vector<std::uint32_t> m_verbLine;
    ConflictQuestion m_question;
    std::string m_folder;
    int m_lockFd = -1;
    Ownership m_ownership = NotLocked;
    std::optional<LoadResult> m_loaded;
};

// Saves through a store: a save the store refuses is NotKept, with the
// store's reason for the status bar; a failed one is told with its reason.
class StoreListKeeper : public ListKeeper {
public:
    explicit StoreListKeeper(VerbListStore& store) : m_store(store) {}
    KeepOutcome Save(const VerbList& verbs) override;
    KeepOutcome SaveMerging(VerbList& verbs) override;

private:
    VerbListStore& m_store;
};
