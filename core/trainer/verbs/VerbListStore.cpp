#include "core/trainer/verbs/VerbListStore.h"

#include "core/files/FileParts.h"

#include "core/text/Windows1252.h"

#include <cerrno>
#include <climits>
#include <algorithm>
#include <map>
#include <set>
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

VerbListStore::VerbListStore(std::string path) : m_path(std::move(path)), m_file(m_path, kVerbListMaxBytes) {}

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

bool HasClass(std::int32_t conjugation)
{
    return conjugation >= 0 && conjugation <= 2;
}

// What the learner did to the list since the file was last read or written.
// The trainer only appends, removes, and fills in the classes the lexicon
// knows at start, so the list is the known verbs, some gone, some with a
// class, and the added ones after them.
struct LearnerChange {
    std::vector<bool> deleted;            // per known verb
    std::vector<std::int32_t> filled;     // per known verb: the class filled in, or -1
    std::vector<const VerbEntry*> added;  // in the list's order

    bool Any() const
    {
        return !added.empty() || std::find(deleted.begin(), deleted.end(), true) != deleted.end() ||
               std::any_of(filled.begin(), filled.end(), [](std::int32_t c) { return c >= 0; });
    }
};

LearnerChange ChangeFrom(const std::vector<VerbEntry>& known, const VerbList& now)
{
    LearnerChange change;
    change.deleted.assign(known.size(), false);
    change.filled.assign(known.size(), -1);
    auto at = now.begin();
    for (std::size_t k = 0; k < known.size(); ++k) {
        const VerbEntry& was = known[k];
        if (at != now.end() && *at == was) {
            ++at;
        } else if (at != now.end() && !HasClass(was.conjugation) && HasClass(at->conjugation) &&
                   at->infinitive == was.infinitive && at->perfect == was.perfect &&
                   at->participle == was.participle) {
            change.filled[k] = at->conjugation;
            ++at;
        } else {
            change.deleted[k] = true;
        }
    }
    for (; at != now.end(); ++at)
        change.added.push_back(&*at);
    return change;
}

// The verbs of `lines` appended to `list`, and the line each stands on. A
// line that is empty, a comment, or holds a character Windows-1252 cannot
// hold gives no verb; the last are counted in `result`.
void VerbsOfLines(const TextLines& lines, VerbList& list, std::vector<std::uint32_t>& verbLine,
                  LoadResult* result)
{
    std::string latin;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        const std::string_view text = lines.Text(i);
        if (text.empty() || IsCommentLine(text))
            continue;
        if (lines.IsUnicode() && !DecodeLatinLine(text, latin)) {
            if (result) {
                if (result->refusedLineNumbers.size() < LoadResult::kReportedLines)
                    result->refusedLineNumbers.push_back(i + 1);
                ++result->refusedLines;
            }
            continue;
        }
        const std::uint32_t before = list.Count();
        ParseVerbList(lines.IsUnicode() ? std::string_view(latin) : text, list);
        if (list.Count() != before)
            verbLine.push_back(static_cast<std::uint32_t>(i));
    }
}

// The line of a verb with its class filled in: only the number changes,
// whatever else the line holds ("regere,rēxī,rēctus" becomes
// "regere,rēxī,rēctus,1", "regere,rexi,rectus,-1,x" "regere,rexi,rectus,1,x").
std::string FilledLine(std::string_view text, std::int32_t conjugation)
{
    std::size_t commas = 0;
    std::size_t third = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ',' && ++commas == 3) {
            third = i;
            break;
        }
    if (third == std::string_view::npos)
        return std::string(text) + std::string(3 - commas, ',') + std::to_string(conjugation);
    const std::size_t fourth = text.find(',', third + 1);
    std::string line(text.substr(0, third + 1));
    line += std::to_string(conjugation);
    if (fourth != std::string_view::npos)
        line += text.substr(fourth);
    return line;
}

std::string Shown(const TextLines& lines, std::size_t i)
{
    return ansi::FromUtf8(lines.Unicode(i));
}

// The learner's change applied to `now`, the file as another program left it
// (or as it was known, when `now` is `known`).
TextLines Merge(const TextLines& known, const std::vector<std::uint32_t>& verbLine, const LearnerChange& change,
                const TextLines& now, const VerbListStore::ConflictQuestion& question)
{
    const bool same = &known == &now;
    std::vector<std::int64_t> match;
    if (same) {
        match.resize(known.Count());
        for (std::size_t i = 0; i < match.size(); ++i)
            match[i] = static_cast<std::int64_t>(i);
    } else {
        match = MatchLines(known, now);
    }
    // Lines of `now` that no known line became: another program's new,
    // moved or changed lines, by their text.
    std::vector<bool> claimed(now.Count(), false);
    for (const std::int64_t j : match)
        if (j >= 0)
            claimed[static_cast<std::size_t>(j)] = true;
    std::map<std::string, std::vector<std::size_t>> unclaimed;
    if (!same)
        for (std::size_t j = now.Count(); j-- > 0;)
            if (!claimed[j])
                unclaimed[now.Unicode(j)].push_back(j);
    const auto moved = [&](std::size_t line) -> std::int64_t {
        const auto found = unclaimed.find(known.Unicode(line));
        if (found == unclaimed.end())
            return -1;
        while (!found->second.empty()) {
            const std::size_t j = found->second.back();
            found->second.pop_back();
            if (!claimed[j])
                return static_cast<std::int64_t>(j);
        }
        return -1;
    };
    // The line of `now` that took the place of known line `line` where
    // another program changed it: of the lines between the unchanged ones
    // around it, the only one with its infinitive, or the one at its place
    // where as many lines stand there as before; -1 where there is none.
    const auto changedInto = [&](std::size_t line) -> std::int64_t {
        std::int64_t before = -1, after = static_cast<std::int64_t>(now.Count());
        std::size_t from = 0, to = known.Count();
        for (std::size_t i = line; i-- > 0;)
            if (match[i] >= 0) {
                before = match[i];
                from = i + 1;
                break;
            }
        for (std::size_t i = line + 1; i < known.Count(); ++i)
            if (match[i] >= 0) {
                after = match[i];
                to = i;
                break;
            }
        // Among the lines in its place, the one with the same infinitive...
        const auto infinitive = [](const std::string& text) { return text.substr(0, text.find(',')); };
        const std::string own = infinitive(known.Unicode(line));
        std::int64_t namesake = -1;
        int found = 0;
        for (std::int64_t j = before + 1; j < after; ++j)
            if (!claimed[static_cast<std::size_t>(j)] && infinitive(now.Unicode(static_cast<std::size_t>(j))) == own) {
                namesake = j;
                ++found;
            }
        if (found == 1)
            return namesake;
        // ...else the one at its place where lines were changed one for one.
        if (static_cast<std::int64_t>(to - from) != after - before - 1)
            return -1;
        const std::int64_t j = before + 1 + static_cast<std::int64_t>(line - from);
        return claimed[static_cast<std::size_t>(j)] ? -1 : j;
    };

    enum class Fate { kKeep, kDrop, kFill };
    std::vector<Fate> fate(now.Count(), Fate::kKeep);
    std::vector<std::int32_t> fill(now.Count(), -1);
    for (std::size_t k = 0; k < verbLine.size(); ++k) {
        if (!change.deleted[k] && change.filled[k] < 0)
            continue;
        const std::size_t line = verbLine[k];
        std::int64_t j = match[line];
        if (j < 0)
            j = moved(line);
        if (j >= 0) {
            const auto at = static_cast<std::size_t>(j);
            claimed[at] = true;
            if (change.deleted[k]) {
                fate[at] = Fate::kDrop;
            } else {
                fate[at] = Fate::kFill;
                fill[at] = change.filled[k];
            }
        } else if (change.deleted[k]) {
            // Both changed the same line: the learner decides.
            if (const std::int64_t c = changedInto(line); c >= 0) {
                const auto at = static_cast<std::size_t>(c);
                claimed[at] = true;
                if (question && question(Shown(known, line), Shown(now, at)))
                    fate[at] = Fate::kDrop;
            }
        }
    }

    TextLines merged = now.Empty();
    for (std::size_t j = 0; j < now.Count(); ++j) {
        if (fate[j] == Fate::kKeep)
            merged.AppendLine(now, j);
        else if (fate[j] == Fate::kFill)
            merged.Append(FilledLine(now.Text(j), fill[j]), now.End(j));
    }
    if (!change.added.empty()) {
        // A verb the file holds already is not added again (the trainer's
        // rule: the same infinitive and perfect).
        VerbList present;
        std::vector<std::uint32_t> unused;
        VerbsOfLines(merged, present, unused, nullptr);
        std::set<std::pair<std::string, std::string>> held;
        for (const VerbEntry& verb : present)
            held.emplace(verb.infinitive, verb.perfect);
        std::string line;
        for (const VerbEntry* verb : change.added) {
            if (!held.emplace(verb->infinitive, verb->perfect).second)
                continue;
            line.clear();
            AppendVerbLine(line, *verb);
            line.resize(line.size() - 2);  // its line end is the file's
            merged.Append(merged.FromWindows1252(line));
        }
    }
    return merged;
}

} // namespace

void VerbListStore::Remember(TextLines lines)
{
    m_lines = std::move(lines);
    VerbList verbs;
    m_verbLine.clear();
    VerbsOfLines(m_lines, verbs, m_verbLine, nullptr);
    m_base.assign(verbs.begin(), verbs.end());
}

LoadResult VerbListStore::Load(VerbList& list)
{
    LoadResult result;
    const KeptRead read = m_file.Read();
    m_lines = TextLines();
    m_base.clear();
    m_verbLine.clear();
    switch (read.status) {
    case OpenedFile::Missing:
        result.status = LoadStatus::Missing;
        result.error = read.error;
        break;
    case OpenedFile::Unreadable:
        result.status = LoadStatus::Unreadable;
        result.error = read.error;
        break;
    case OpenedFile::NotAFile:
        result.status = LoadStatus::NotAFile;
        result.fileType = read.info.st_mode & S_IFMT;
        break;
    case OpenedFile::TooBig:
        result.status = LoadStatus::TooBig;
        result.fileSize = static_cast<std::uint64_t>(read.info.st_size);
        break;
    case OpenedFile::Ok:
        if (std::optional<TextLines> lines = TextLines::FromFile(read.bytes)) {
            m_lines = std::move(*lines);
            result.stamp = FileStamp::Of(read.info);
            result.utf8 = m_lines.IsUnicode();
            result.utf16 = m_lines.Encoding() == TextEncoding::kUtf16Le ||
                           m_lines.Encoding() == TextEncoding::kUtf16Be;
            VerbList verbs;
            VerbsOfLines(m_lines, verbs, m_verbLine, &result);
            m_base.assign(verbs.begin(), verbs.end());
            for (const VerbEntry& verb : verbs)
                list.Append(verb);
            result.added = verbs.Count();
        } else {
            result.status = LoadStatus::UnknownEncoding;
            result.fileType = read.info.st_mode & S_IFMT;
        }
        break;
    }
    m_loaded = result;
    return result;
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

    const LearnerChange change = ChangeFrom(m_base, list);
    std::optional<TextLines> written;
    const KeptSave saved = m_file.Save([&](const std::string* now, std::string& out) {
        if (!m_loaded) {
            // A store that never read the file knows no other program's
            // lines: the list is the whole file.
            out = FormatVerbList(list);
            written = TextLines::FromFile(out);
            return 0;
        }
        if (!now && !change.Any() && m_file.KnownToExist()) {
            out = m_file.Known();  // nothing to apply: the file stays as it is
            return 0;
        }
        if (!now) {
            written = Merge(m_lines, m_verbLine, change, m_lines, m_question);
        } else {
            const std::optional<TextLines> current = TextLines::FromFile(*now);
            if (!current)
                return EILSEQ;  // now in an encoding the reader does not know
            written = Merge(m_lines, m_verbLine, change, *current, m_question);
        }
        out = written->ToFile();
        return 0;
    });
    SaveResult result;
    if (!saved.ok()) {
        result.ok = false;
        switch (saved.failedAt) {
        case KeptSave::kRead:
            result.refusal = SaveResult::Changed;
            result.error = saved.error;
            break;
        case KeptSave::kMake:
            result.refusal = SaveResult::Changed;
            break;
        case KeptSave::kWrite:
        case KeptSave::kDone:
            result.error = saved.error;
            result.refusal = saved.refusal == WriteOutcome::WriteProtected ? SaveResult::WriteProtected
                             : saved.refusal == WriteOutcome::NotAFile     ? SaveResult::NotAFile
                             : saved.error == EFBIG                        ? SaveResult::TooBig
                                                                           : SaveResult::None;
            break;
        }
        return result;
    }
    if (written)
        Remember(std::move(*written));
    result.written = FileStamp::Now(m_path);
    // The list is what the file holds now; where that is not the list in
    // memory (another program's change came in), the list becomes it.
    if (!std::equal(m_base.begin(), m_base.end(), list.begin(), list.end())) {
        list.Clear();
        for (const VerbEntry& verb : m_base)
            list.Append(verb);
        if (merged)
            *merged = true;
    }
    return result;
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
