/*
 * Keeps the learner's counts twice: m_progress is the whole state as the file should hold it,
 * m_unsaved the part that no successful write has covered yet. Record and EndRun load the file
 * through Get, add to both and end in Save, either at once or through a scheduled Flush. Save
 * takes in hand-over files and whatever changed on disk, writes m_progress and empties m_unsaved
 * once the write succeeded. Where saving does not get through, RescueUnsaved or HandOver writes
 * m_unsaved to a new file and empties it in turn.
 */
#include "core/trainer/practice/ProgressKeeper.h"

#include "core/text/Windows1252.h"
#include "core/files/FileParts.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Not an errno: the cause "another trainer owns the folder".
constexpr int kNotOwner = -1;

// The hand-over files of second windows: ".<name>.uebergabe-XXXXXX".
constexpr std::string_view kHandOverWord = ".uebergabe-";

// Writes `bytes` to a new file at `path`, never over anything that stands
// there (nor through a link); 0, or an errno (EEXIST when the name is taken).
int WriteNewFile(const std::string& path, const std::string& bytes)
{
    // O_EXCL checks the name and creates the file in one step, so callers can try one name after
    // another and take EEXIST as "next, please".
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    // The sync comes before success is reported because both callers drop their counts in memory
    // on a 0.
    int error = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0 ? 0 : (errno ? errno : EIO);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // A half-written file is removed again. It can only be the one created above, since a taken
    // name has already returned.
    if (error != 0)
        ::unlink(path.c_str());
    return error;
}

// Sums right and wrong over every class and form: a cell with 12 right and 3 wrong gives 15. Run
// marks do not count as answers.
std::uint64_t Answers(const Progress& progress)
{
    std::uint64_t answers = 0;
    for (const std::string& verbClass : progress.Classes())
        for (const TaskCode& code : AllFormCodes())
            answers += progress.Cell(verbClass, code).Total();
    return answers;
}

} // namespace

const Progress& ProgressKeeper::Get()
{
    if (!m_loaded) {
        // Set before the read and whatever its result, so a failed read is not repeated here; Save
        // tries again through TryReadingAgain.
        m_loaded = true;
        m_load = ReadProgressFile(m_path, m_progress);
        m_stamp = m_load.stamp;
    }
    return m_progress;
}

void ProgressKeeper::Record(std::string_view verbClass, const TaskCode& code, bool right)
{
    // Loading has to come first: a read after counting would replace m_progress and the new answer
    // with it.
    Get();
    m_progress.Record(verbClass, code, right, today());
    m_unsaved.Record(verbClass, code, right, today());
    if (!m_scheduler) {
        Save();
        return;
    }
    if (m_listener)
        m_listener();
    // One scheduled save covers all answers given until it runs. The callback holds a bare pointer
    // to this keeper, which must therefore outlive it.
    if (m_savePending)
        return;
    m_savePending = true;
    m_scheduler([this] { Flush(); });
}

void ProgressKeeper::Record(const CheckedAnswer& answer, const ReviewSchedule& schedule)
{
    Get();
    // The schedule goes in before the count, because without a scheduler the call below saves at
    // once and would write the old one.
    m_progress.Schedule() = schedule;
    Record(answer.verbClass, answer.task, answer.right);
}

void ProgressKeeper::Flush()
{
    if (!m_savePending)
        return;
    m_savePending = false;
    Save();
}

void ProgressKeeper::EndRun(std::int32_t right, std::int32_t tasks, std::int32_t checked)
{
    // A run without a checked answer leaves no mark, but answers still waiting for the scheduled
    // save are written.
    if (checked <= 0) {
        Flush();
        return;
    }
    // The save below covers what was waiting, so a scheduled Flush that arrives later finds
    // nothing to do.
    m_savePending = false;
    Get();
    const RunMark run{today(), right, tasks};
    if (m_runKept) {
        m_progress.ReplaceLastRun(run);
        m_unsaved.ReplaceLastRun(run);
    } else {
        m_progress.AddRun(run);
        m_unsaved.AddRun(run);
    }
    m_runKept = true;
    Save();
}

void ProgressKeeper::Tell(int cause, const std::string& text)
{
    // Only the last cause is remembered: the same error twice in a row is told once, but errors A,
    // B, A are told three times. kNotOwner is negative so that it cannot equal an errno.
    if (cause == m_toldCause)
        return;
    m_toldCause = cause;
    if (m_failure)
        m_failure(text);
}

void ProgressKeeper::Save()
{
    if (!m_writable) {
        m_save = {false, 0, 0, {}};
        Tell(kNotOwner, std::string("Der Lernstand wird nicht gespeichert: ein anderes Morvado-Fenster hat "
                                    "diesen Ordner geöffnet. Die Antworten zählen nur in diesem Fenster."_ansi));
    } else if (!m_load && !TryReadingAgain()) {
        // Still unreadable: the answers wait in memory, the file stays.
        m_save = m_load;
    } else {
        const std::vector<std::string> handedOver = TakeHandOvers();
        // Another program wrote the file since: its counts, and ours added.
        // One it cannot read now is not written over.
        ProgressFileResult reread;
        // A file that has vanished is not read again; the write below creates it anew from
        // m_progress.
        if (const FileStamp now = FileStamp::Now(m_path); now.exists && !(now == m_stamp)) {
            Progress current;
            reread = ReadProgressFile(m_path, current);
            if (reread) {
                // Example: the file held 12 right answers at our last save, another program made
                // it 14, and we counted 2 since; the result is 16. Adding m_progress instead would
                // count the 12 twice.
                current.Add(m_unsaved);
                // The schedule is this trainer's own: only the folder's
                // owner writes, so what it holds is the newest.
                current.Schedule() = m_progress.Schedule();
                m_progress = std::move(current);
                m_stamp = reread.stamp;
            }
        }
        // `reread` starts out ok, so an unchanged file goes straight to the write; a failed reread
        // becomes the result of the save and is told like a failed write.
        m_save = reread ? WriteProgressFile(m_path, m_progress) : reread;
        if (m_save) {
            m_unsaved = Progress();
            m_stamp = m_save.stamp;
            m_toldCause = 0;
            for (const std::string& file : handedOver)
                ::unlink(file.c_str());
        } else {
            Tell(m_save.error, DescribeProgressError(m_save.error));
        }
    }
    if (m_listener)
        m_listener();
}

bool ProgressKeeper::TryReadingAgain()
{
    Progress current;
    const ProgressFileResult again = ReadProgressFile(m_path, current);
    if (!again)
        return false;
    // What the file holds, with this run's counts added and this run's
    // schedule over the file's.
    current.Add(m_unsaved);
    // Copied out first, since m_progress is replaced as a whole below. Its counts are not lost by
    // that: after a failed load they are the ones m_unsaved holds too.
    ReviewSchedule mine = m_progress.Schedule();
    mine.Merge(current.Schedule());
    current.Schedule() = std::move(mine);
    m_progress = std::move(current);
    m_load = again;
    // With the new stamp, Save sees the file as unchanged and does not read it a second time.
    m_stamp = again.stamp;
    return true;
}

std::vector<std::string> ProgressKeeper::TakeHandOvers()
{
    std::vector<std::string> taken;
    const std::string folder = FolderOf(m_path);
    // Must match the stem HandOver builds, for instance ".Morvado-Lernstand.txt.uebergabe-" for
    // the default name.
    const std::string prefix = "." + NameOf(m_path) + std::string(kHandOverWord);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return taken;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        const std::string path = folder + "/" + std::string(name);
        Progress handed;
        // An unreadable hand-over file is not listed as taken, so it stays in the folder for a
        // later save.
        if (!ReadProgressFile(path, handed))
            continue;
        // The other window's schedule is left out: this one's is the newest.
        handed.Schedule() = ReviewSchedule();
        // Added to both copies: m_progress is what gets written, but if the file changed meanwhile
        // Save rebuilds it from the file and m_unsaved.
        m_progress.Add(handed);
        m_unsaved.Add(handed);
        taken.push_back(path);
    }
    ::closedir(dir);
    return taken;
}

std::string ProgressKeeper::StartNote() const
{
    const OpenedFile file = OpenRegularFile(m_path, kProgressMaxBytes);
    // Opening was enough to learn the status; the contents are not needed here.
    if (file.status == OpenedFile::Ok)
        ::close(file.fd);
    std::string why;
    switch (file.status) {
    case OpenedFile::Ok:
    case OpenedFile::Missing:
        return {};
    case OpenedFile::TooBig:
        why = "sie ist mit " + DescribeSize(std::uint64_t(file.info.st_size), kProgressMaxBytes) +
              std::string(" größer als "_ansi) + DescribeSize(kProgressMaxBytes);
        break;
    case OpenedFile::NotAFile:
        // Each text completes the German sentence put together at the end.
        why = S_ISDIR(file.info.st_mode)    ? std::string("unter ihrem Namen steht ein Ordner")
              : S_ISFIFO(file.info.st_mode) ? std::string("unter ihrem Namen steht eine Pipe")
                                            : std::string(std::string("unter ihrem Namen steht keine gewöhnliche Datei"_ansi));
        break;
    case OpenedFile::Unreadable:
        why = file.error == EACCES || file.error == EPERM ? std::string("Sie dürfen sie nicht lesen")
              : file.error == kForeignLink ? std::string("die Verknüpfung an ihrer Stelle gehört einem anderen Benutzer")
                                           : std::string("sie ließ sich nicht lesen"_ansi);
        break;
    }
    return std::string("Der Lernstand „Morvado-Lernstand.txt“ lässt sich nicht lesen: "_ansi) + why +
           std::string(". Der Trainer überschreibt ihn nicht. Die Antworten dieser Sitzung werden gezählt und "
                       "gespeichert, sobald die Datei wieder lesbar ist; sonst kommen sie beim Beenden in "
                       "„Morvado-Lernstand-gerettet.txt“."_ansi);
}

std::uint64_t ProgressKeeper::UnsavedAnswers() const
{
    return Answers(m_unsaved);
}

std::string ProgressKeeper::RescueUnsaved(int* error)
{
    if (error)
        *error = 0;
    if (m_unsaved.Empty())
        return {};
    const std::string folder = FolderOf(m_path);
    const std::string bytes = FormatProgress(m_unsaved);
    int failed = 0;
    // Tries "-gerettet.txt", then "-gerettet-2.txt" up to "-gerettet-99.txt". Only a taken name
    // leads to the next; any other error would meet every name alike and ends the search.
    for (int number = 1; number <= 99; ++number) {
        const std::string name =
            "Morvado-Lernstand-gerettet" + (number == 1 ? std::string() : "-" + std::to_string(number)) + ".txt";
        failed = WriteNewFile(folder + "/" + name, bytes);
        if (failed == 0) {
            // Emptied so that a second call does not write the same answers to another file.
            m_unsaved = Progress();
            return name;
        }
        if (failed != EEXIST)
            break;
    }
    if (error)
        *error = failed;
    return {};
}

bool ProgressKeeper::HandOver()
{
    if (m_unsaved.Empty())
        return true;
    Progress handed = m_unsaved;
    handed.Schedule() = ReviewSchedule();
    const std::string bytes = FormatProgress(handed);
    const std::string stem = FolderOf(m_path) + "/." + NameOf(m_path) + std::string(kHandOverWord);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The process number keeps windows apart: process 4711 tries "4711-0" first, and "4711-1"
        // if that name is taken.
        const std::string path = stem + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int error = WriteNewFile(path, bytes);
        if (error == 0) {
            // m_progress keeps the counts, so this window goes on showing them, while a later
            // HandOver passes on only newer ones.
            m_unsaved = Progress();
            return true;
        }
        if (error != EEXIST)
            return false;
    }
    return false;
}
