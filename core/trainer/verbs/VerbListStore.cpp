#include "core/trainer/verbs/VerbListStore.h"

#include "core/trainer/FileParts.h"

#include "core/text/Windows1252.h"

#include <cerrno>
#include <climits>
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

VerbListStore::Ownership VerbListStore::Lock()
{
    if (m_ownership != NotLocked)
        return m_ownership;
    const std::string folder = FolderOf(ResolveVerbListPath(m_path));
    char absolute[PATH_MAX];
    m_folder = ::realpath(folder.c_str(), absolute) ? std::string(absolute) : folder;
    m_lockFd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lockFd < 0) {
        m_ownership = NoLocking;
        return m_ownership;
    }
    int result;
    do
        result = ::flock(m_lockFd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_ownership = Owner;
    } else {
        m_ownership = errno == EWOULDBLOCK ? InUse : NoLocking;
        ::close(m_lockFd);
        m_lockFd = -1;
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
    return ::RemoveLeftoverTemporaries(m_path);
}

LoadResult VerbListStore::Load(VerbList& list)
{
    m_loaded = LoadVerbListFile(m_path, list);
    return *m_loaded;
}

SaveResult::Refusal VerbListStore::Refusal() const
{
    if (m_ownership == InUse)
        return SaveResult::ListInUse;
    if (m_loaded && !(m_loaded->ok() || m_loaded->status == LoadStatus::Missing))
        return SaveResult::ListUnreadable;
    if (m_loaded && m_loaded->refusedLines > 0)
        return SaveResult::ListUnreadable;
    return SaveResult::None;
}

std::string VerbListStore::NotSavingReason() const
{
    switch (Refusal()) {
    case SaveResult::ListInUse:
        return std::string("Die Verbliste wird nicht gespeichert: ein anderes Morvado-Fenster hat sie geöffnet."_ansi);
    case SaveResult::ListUnreadable:
        return std::string("Die Verbliste wird nicht gespeichert, weil sie beim Start nicht gelesen werden konnte."_ansi);
    default:
        return {};
    }
}

SaveResult VerbListStore::Save(const VerbList& list)
{
    if (const SaveResult::Refusal refusal = Refusal(); refusal != SaveResult::None)
        return {false, 0, refusal};
    return WriteVerbListFile(m_path, list);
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

KeepOutcome StoreListKeeper::Save(const VerbList& verbs)
{
    const SaveResult result = m_store.Save(verbs);
    if (result.ok)
        return {};
    if (result.refusal == SaveResult::ListInUse || result.refusal == SaveResult::ListUnreadable)
        return {KeepOutcome::NotKept, m_store.NotSavingReason()};
    return {KeepOutcome::Failed, std::string("Die Verbliste „"_ansi) + m_store.Path() +
                                     std::string("“ konnte nicht gespeichert werden.\n"_ansi) + DescribeSaveError(result)};
}
