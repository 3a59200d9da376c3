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
// Another program's changes: the store remembers which version of the file
// it read or wrote last (FileStamp). When the file is another one at the
// next save (an editor saved it), it is read again and the learner's change
// since then (verbs added, verbs deleted) is applied to what the file holds
// now: a verb added in the editor stays, a verb deleted in the trainer goes.
// Where the file cannot be read again, nothing is written and the learner
// is told.
//
// A list that exists but could not be read whole (no permission, a read
// error, a folder or a pipe of that name, too large, an unknown encoding) is
// never written during the run: changes stay in memory. A missing file is
// the normal first start and is written. Lines with characters the trainer
// cannot hold are written back as they stood, the file then in UTF-8.
//
// Window-free. The application makes one store; the form saves through a
// StoreListKeeper on it.
#pragma once

#include "core/trainer/verbs/ListKeeper.h"
#include "core/trainer/verbs/VerbList.h"
#include "core/trainer/verbs/VerbListFile.h"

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

private:
    SaveResult::Refusal Refusal() const;
    bool TryLock();
    void Remember(const VerbList& list, const FileStamp& stamp);

    std::string m_path;
    // The verbs and the version of the file as last read or written.
    std::vector<VerbEntry> m_base;
    FileStamp m_stamp;
    // Lines the reader left out (UTF-8), written back with every save.
    std::vector<std::string> m_kept;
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
