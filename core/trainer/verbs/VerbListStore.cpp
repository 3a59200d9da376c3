#include "core/trainer/verbs/VerbListStore.h"

#include "core/files/FileParts.h"

#include "core/text/Windows1252.h"

#include <cerrno>
#include <climits>
#include <map>
#include <vector>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The absolute spelling of the file `path` leads to, its folder resolved;
// empty when the folder does not exist.
std::string AbsoluteTarget(const std::string& path)
{
    const std::string target = ResolveVerbListPath(path);
    char folder[PATH_MAX];
    if (!::realpath(FolderOf(target).c_str(), folder))
        return {};
    return std::string(folder) + "/" + NameOf(target);
}

} // namespace

VerbListStore::VerbListStore(std::string path) : m_path(std::move(path)) {}

VerbListStore::~VerbListStore()
{
    Unlock();
}

bool VerbListStore::TryLock()
{
    int result;
    do
        result = ::flock(m_lockFd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_ownership = Owner;
        return true;
    }
    m_ownership = errno == EWOULDBLOCK ? InUse : NoLocking;
    return false;
}

VerbListStore::Ownership VerbListStore::Lock()
{
    if (m_ownership != NotLocked)
        return m_ownership;
    const std::string folder = FolderOf(ResolveVerbListPath(m_path));
    char absolute[PATH_MAX];
    m_folder = ::realpath(folder.c_str(), absolute) ? std::string(absolute) : folder;
    m_lockFd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool closedFolder = m_lockFd < 0 && errno == EACCES;
    if (closedFolder) {
        // A folder we may enter and write but not read: a lock file in it,
        // which every trainer in such a folder takes the same way.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        m_lockFd = ::open((m_folder + "/.Morvado.txt.sperre").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                          0666 & ~mask);
    }
    if (m_lockFd < 0) {
        // A folder that does not exist (yet), as behind a link to nowhere,
        // holds no list another trainer could write: run as owner.
        m_ownership = closedFolder ? Unlockable : NoLocking;
        return m_ownership;
    }
    if (!TryLock() && m_ownership == NoLocking) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
    return m_ownership;
}

VerbListStore::Ownership VerbListStore::WaitForLock(int milliseconds)
{
    if (m_ownership != InUse || m_lockFd < 0)
        return m_ownership;
    for (int waited = 0; waited < milliseconds; waited += 50) {
        ::usleep(50 * 1000);
        if (TryLock() || m_ownership != InUse)
            break;
    }
    return m_ownership;
}

void VerbListStore::Unlock()
{
    if (m_lockFd >= 0) {
        ::close(m_lockFd);  // drops the lock
        m_lockFd = -1;
    }
}

std::size_t VerbListStore::RemoveLeftoverTemporaries()
{
    if (m_ownership != Owner || m_lockFd < 0)
        return 0;
    // The list's real folder, and the folder named, where the progress file
    // lies beside a linked list.
    std::size_t removed = ::RemoveLeftoverTemporaries(m_path);
    char named[PATH_MAX];
    if (::realpath(FolderOf(m_path).c_str(), named) && m_folder != named)
        removed += RemoveLeftoverTemporariesIn(named);
    return removed;
}

namespace {

// One key for all four fields; the lengths keep "a" + "bc" apart from
// "ab" + "c".
std::string KeyOf(const VerbEntry& verb)
{
    std::string key;
    for (const std::string* text : {&verb.infinitive, &verb.perfect, &verb.participle}) {
        key += std::to_string(text->size());
        key += ':';
        key += *text;
    }
    key += std::to_string(verb.conjugation);
    return key;
}

// What the learner changed from `base` to `now`: the verbs added (in the
// order of `now`) and how many of each verb were deleted.
struct Change {
    std::vector<const VerbEntry*> added;
    std::map<std::string, int> deleted;
};

Change ChangeFrom(const std::vector<VerbEntry>& base, const VerbList& now)
{
    Change change;
    std::map<std::string, int> before;
    for (const VerbEntry& verb : base)
        ++before[KeyOf(verb)];
    for (const VerbEntry& verb : now) {
        int& left = before[KeyOf(verb)];
        if (left > 0)
            --left;
        else
            change.added.push_back(&verb);
    }
    for (const auto& [key, left] : before)
        if (left > 0)
            change.deleted.emplace(key, left);
    return change;
}

// The size of the file WriteVerbListFile writes.
std::uint64_t FileSize(const VerbList& list, const std::vector<std::string>& kept)
{
    if (kept.empty())
        return VerbListFileSize(list);
    std::uint64_t size = 3;
    std::string line;
    for (const VerbEntry& verb : list) {
        line.clear();
        AppendVerbLine(line, verb);
        size += ansi::ToUtf8(line).size();
    }
    for (const std::string& text : kept)
        size += text.size() + 2;
    return size;
}

} // namespace

void VerbListStore::Remember(const VerbList& list, const FileStamp& stamp)
{
    m_base.assign(list.begin(), list.end());
    m_stamp = stamp;
}

LoadResult VerbListStore::Load(VerbList& list)
{
    const std::uint32_t before = list.Count();
    m_loaded = LoadVerbListFile(m_path, list);
    m_base.clear();
    auto p = list.First();
    for (std::uint32_t i = 0; i < before; ++i)
        p = list.Next(p);
    for (; p != list.End(); p = list.Next(p))
        m_base.push_back(list.At(p));
    m_stamp = m_loaded->ok() ? m_loaded->stamp : FileStamp{};
    m_kept = m_loaded->refusedText;
    return *m_loaded;
}

SaveResult::Refusal VerbListStore::Refusal() const
{
    if (m_ownership == InUse)
        return SaveResult::ListInUse;
    if (m_ownership == Unlockable)
        return SaveResult::NoLock;
    if (m_loaded && !(m_loaded->ok() || m_loaded->status == LoadStatus::Missing))
        return SaveResult::ListUnreadable;
    return SaveResult::None;
}

std::string VerbListStore::NotSavingReason() const
{
    switch (Refusal()) {
    case SaveResult::ListInUse:
        return std::string("Die Verbliste wird nicht gespeichert: ein anderes Morvado-Fenster hat sie geöffnet."_ansi);
    case SaveResult::NoLock:
        return std::string("Die Verbliste wird nicht gespeichert: der Ordner lässt sich nicht für dieses "
                           "Fenster reservieren (keine Lese- und Schreibberechtigung)."_ansi);
    case SaveResult::ListUnreadable:
        return std::string("Die Verbliste wird nicht gespeichert, weil sie beim Start nicht gelesen werden konnte."_ansi);
    default:
        return {};
    }
}

SaveResult VerbListStore::Save(VerbList& list, bool* merged)
{
    if (merged)
        *merged = false;
    if (const SaveResult::Refusal refusal = Refusal(); refusal != SaveResult::None)
        return {false, 0, refusal, {}};

    // Another program wrote the file since it was read or written here: the
    // learner's change goes onto what the file holds now.
    // (A store that never read the list has nothing to compare.)
    const FileStamp now = FileStamp::Now(m_path);
    if (m_loaded && now.exists && !(now == m_stamp)) {
        VerbList current;
        const LoadResult reread = LoadVerbListFile(m_path, current);
        if (!reread.ok())
            return {false, reread.status == LoadStatus::Unreadable ? reread.error : EIO, SaveResult::Changed, {}};
        Change change = ChangeFrom(m_base, list);
        VerbList result;
        for (const VerbEntry& verb : current) {
            const auto gone = change.deleted.find(KeyOf(verb));
            if (gone != change.deleted.end() && gone->second > 0)
                --gone->second;
            else
                result.Append(verb);
        }
        for (const VerbEntry* verb : change.added)
            result.Append(*verb);
        if (FileSize(result, reread.refusedText) > kVerbListMaxBytes)
            return {false, 0, SaveResult::TooBig, {}};
        const SaveResult saved = WriteVerbListFile(m_path, result, reread.refusedText);
        if (!saved)
            return saved;
        m_kept = reread.refusedText;
        list.Clear();
        for (const VerbEntry& verb : result)
            list.Append(verb);
        Remember(list, saved.written);
        if (merged)
            *merged = true;
        return saved;
    }

    if (FileSize(list, m_kept) > kVerbListMaxBytes)
        return {false, 0, SaveResult::TooBig, {}};
    const SaveResult saved = WriteVerbListFile(m_path, list, m_kept);
    if (saved)
        Remember(list, saved.written);
    return saved;
}

bool VerbListStore::IsListFile(const std::string& path) const
{
    struct stat chosen {};
    struct stat list {};
    if (::stat(path.c_str(), &chosen) == 0 && ::stat(m_path.c_str(), &list) == 0)
        return chosen.st_dev == list.st_dev && chosen.st_ino == list.st_ino;
    const std::string a = AbsoluteTarget(path);
    return !a.empty() && a == AbsoluteTarget(m_path);
}

SaveResult VerbListStore::Save(const VerbList& list)
{
    VerbList copy;
    for (const VerbEntry& verb : list)
        copy.Append(verb);
    return Save(copy, nullptr);
}

KeepOutcome StoreListKeeper::Save(const VerbList& verbs)
{
    VerbList copy;
    for (const VerbEntry& verb : verbs)
        copy.Append(verb);
    return SaveMerging(copy);
}

KeepOutcome StoreListKeeper::SaveMerging(VerbList& verbs)
{
    bool merged = false;
    const SaveResult result = m_store.Save(verbs, &merged);
    if (result.ok)
        return {KeepOutcome::Saved, {}, merged};
    if (result.refusal == SaveResult::ListInUse || result.refusal == SaveResult::ListUnreadable ||
        result.refusal == SaveResult::NoLock)
        return {KeepOutcome::NotKept, m_store.NotSavingReason()};
    return {KeepOutcome::Failed, std::string("Die Verbliste „"_ansi) + m_store.Path() +
                                     std::string("“ konnte nicht gespeichert werden.\n"_ansi) + DescribeSaveError(result)};
}
