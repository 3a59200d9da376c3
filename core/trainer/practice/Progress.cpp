/*
 * Counts right and wrong answers for each verb class and form cell, keeps the latest runs, and
 * reads and writes all of it as lines of text. Reading goes from ReadProgressFile through
 * ParseProgress to ParseLine, which hands each understood line to the Progress; writing goes from
 * FormatProgress through WriteProgressFile to ReplaceFile. Lines that aren't understood are kept
 * word for word and written out again at the end. Single answers, file lines and merged progress
 * all reach the counts through AddCountsAt, so its limit and its rule for the last day hold for
 * the three of them.
 */
#include "core/trainer/practice/Progress.h"

#include "core/files/AtomicFile.h"
#include "core/files/FileParts.h"
#include "core/trainer/verbs/VerbListFile.h"
#include "core/text/Windows1252.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/Grade.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <charconv>
#include <ctime>
#include <optional>
#include <vector>

namespace {

// A day as the file writes it: four digits, '-', two, '-', two, with a month
// and a day in range.
bool IsDay(std::string_view text)
{
    // The length is tested first, which makes the fixed positions below valid. The fixed width
    // also matters elsewhere: days in this form sort as text in the order of the calendar, and the
    // last day of a cell is found that way.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return false;
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    const int day = (text[8] - '0') * 10 + (text[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool IsClassWord(std::string_view text)
{
    // A blank inside the word would split it into two fields when the line is read back.
    return !text.empty() && text.size() <= 16 &&
           std::none_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The fields of a line, however many blanks or tabs stand between them and
// at its ends ("cell  a 1\t1 0 0 2 1 2026-12-15 " has nine).
std::vector<std::string_view> SplitBlanks(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        // Blanks at the end of the line leave `start` at the line's end; without this test they
        // would add an empty field and spoil the field counts ParseLine goes by.
        if (at > start)
            fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

// One line without its line end; false when it is damaged.
bool ParseLine(std::string_view line, Progress& progress)
{
    // Schedule lines are settled here for good: a damaged one gives false and is not tried as
    // another kind.
    if (ReviewSchedule::IsLine(line))
        return progress.Schedule().ParseLine(line);
    std::vector<std::string_view> f = SplitBlanks(line);
    // "cell konj a ...": the mood's word out, the fields as for the indicative.
    std::optional<Mood> mood;
    // Ten fields mean a mood word is present. In "cell konj a 1 1 0 0 2 1 2026-12-15" the word
    // "konj" is taken out, and the remaining nine fields stand where they do for the indicative.
    if (f.size() == 10 && f[0] == "cell") {
        mood = MoodOfFileWord(f[1]);
        if (!mood)
            return false;
        f.erase(f.begin() + 1);
    }
    // Field 1 is the class, 2 to 5 are the form's codes, 6 and 7 the right and wrong counts, 8 the
    // last day. All are checked before the progress is touched.
    if (f.size() == 9 && f[0] == "cell") {
        std::optional<TaskCode> code = ParseTaskCode(f[2], f[3], f[4], f[5]);
        if (code)
            code->mood = mood.value_or(Mood::kIndicative);
        std::uint32_t right = 0, wrong = 0;
        if (!IsClassWord(f[1]) || !code || !IsFormCode(*code) || !ParseWhole(f[6], right) ||
            !ParseWhole(f[7], wrong) || !IsDay(f[8]))
            return false;
        // FormatProgress doesn't write a cell without answers, so such a line is treated as
        // damaged.
        if (right == 0 && wrong == 0)
            return false;
        // Counts add up, so that a cell written twice is not lost.
        progress.AddCounts(f[1], *code, right, wrong, f[8]);
        return true;
    }
    // The mark and whatever else follows the fourth field are not read, because FormatProgress
    // works the mark out again from the two counts.
    if (f.size() >= 4 && f[0] == "run") {  // the mark may be two words ("sehr gut")
        RunMark run;
        run.day = std::string(f[1]);
        if (!IsDay(f[1]) || !ParseWhole(f[2], run.right) || !ParseWhole(f[3], run.tasks) || run.right < 0 ||
            run.tasks < 0)
            return false;
        // AddRun drops the oldest run beyond the limit, so of a long list of run lines the last
        // ones in the file remain.
        progress.AddRun(std::move(run));
        return true;
    }
    return false;
}

} // namespace

namespace {

// Indexed by the mood's code, so the order must be that of the codes. The indicative's entry is
// empty because its lines carry no mood word.
constexpr std::string_view kMoodFileWords[] = {"", "konj", "imp", "inf", "part", "gerund", "gerundiv"};
static_assert(std::size(kMoodFileWords) == kMoodCodes.count);

} // namespace

std::string_view MoodFileWord(Mood mood)
{
    // A mood out of range gives the same empty word as the indicative.
    return kMoodCodes.Contains(CodeOf(mood)) ? kMoodFileWords[static_cast<std::size_t>(mood)] : std::string_view{};
}

std::optional<Mood> MoodOfFileWord(std::string_view word)
{
    // Without this an empty word would match the indicative's empty entry and count as a mood word
    // that was found.
    if (word.empty())
        return std::nullopt;
    for (const Mood mood : AllOf<Mood>())
        if (MoodFileWord(mood) == word)
            return mood;
    return std::nullopt;
}

int Progress::CellIndex(const TaskCode& code)
{
    return FormCellIndex(code);
}

void Progress::Record(std::string_view verbClass, const TaskCode& code, bool right, std::string_view day)
{
    AddCounts(verbClass, code, right ? 1 : 0, right ? 0 : 1, day);
}

void Progress::AddCounts(std::string_view verbClass, const TaskCode& code, std::uint32_t right, std::uint32_t wrong,
                         std::string_view day)
{
    // A code that has no cell is dropped without a word, so a caller that wants to report it must
    // test the code first, as ParseLine does.
    const int index = CellIndex(code);
    if (index >= 0)
        AddCountsAt(verbClass, static_cast<std::size_t>(index), right, wrong, day);
}

void Progress::AddCountsAt(std::string_view verbClass, std::size_t index, std::uint32_t right, std::uint32_t wrong,
                           std::string_view day)
{
    auto it = m_cells.find(verbClass);
    if (it == m_cells.end())
        it = m_cells.emplace(std::string(verbClass), Cells{}).first;
    // Adds the cell with zero counts when the class doesn't have it yet.
    CellCounts& cell = it->second[static_cast<std::uint16_t>(index)];
    const auto add = [](std::uint32_t& count, std::uint32_t more) {
        // Compares with the room that is left, since adding first could wrap around. With room for
        // 1 more, adding 5 stops the count at UINT32_MAX.
        count = more > UINT32_MAX - count ? UINT32_MAX : count + more;
    };
    add(cell.right, right);
    add(cell.wrong, wrong);
    // The day only moves forward, so merging older counts leaves a later day in place. An empty
    // day is smaller than any other and is replaced by the first real one.
    if (std::string_view(cell.lastDay) < day)
        cell.lastDay = std::string(day);
}

void Progress::AddRun(RunMark run)
{
    m_runs.push_back(std::move(run));
    while (m_runs.size() > kKeptRuns)
        m_runs.pop_front();
}

void Progress::ReplaceLastRun(RunMark run)
{
    // With no run to replace, the run is added, so a caller needn't know whether one was kept
    // before.
    if (m_runs.empty())
        m_runs.push_back(std::move(run));
    else
        m_runs.back() = std::move(run);
}

CellCounts Progress::Cell(std::string_view verbClass, const TaskCode& code) const
{
    const int index = CellIndex(code);
    const auto it = m_cells.find(verbClass);
    if (index < 0 || it == m_cells.end())
        return {};
    // Looks up without adding, so asking for a cell never counted leaves the progress unchanged.
    const auto cell = it->second.find(static_cast<std::uint16_t>(index));
    return cell == it->second.end() ? CellCounts{} : cell->second;
}

CellCounts Progress::Cell(const TaskCode& code) const
{
    CellCounts sum;
    const int index = CellIndex(code);
    if (index < 0)
        return sum;
    for (const auto& [verbClass, cells] : m_cells) {
        const auto found = cells.find(static_cast<std::uint16_t>(index));
        if (found == cells.end())
            continue;
        const CellCounts& cell = found->second;
        sum.right += cell.right;
        sum.wrong += cell.wrong;
        // A class without a day has an empty text here, which can't displace a real day.
        sum.lastDay = std::max(sum.lastDay, cell.lastDay);
    }
    return sum;
}

std::vector<std::string> Progress::Classes() const
{
    std::vector<std::string> classes;
    for (const auto& [verbClass, cells] : m_cells)
        classes.push_back(verbClass);
    return classes;
}

std::string FormatProgress(const Progress& progress)
{
    std::string out;
    for (const std::string& verbClass : progress.Classes()) {
        for (const TaskCode& code : AllFormCodes()) {
            const CellCounts cell = progress.Cell(verbClass, code);
            // Cell gives zero counts for a form this class was never asked, so walking over all
            // forms writes just those with answers.
            if (cell.Total() == 0)
                continue;
            out += "cell ";
            if (code.mood != Mood::kIndicative)
                out.append(MoodFileWord(code.mood)).append(" ");
            out += verbClass + ' ' + FormatTaskCode(code) + ' ' + std::to_string(cell.right) + ' ' +
                   std::to_string(cell.wrong) + ' ' + cell.lastDay + "\r\n";
        }
    }
    out += progress.Schedule().FormatLines();
    for (const RunMark& run : progress.Runs()) {
        out += "run " + run.day + ' ' + std::to_string(run.right) + ' ' + std::to_string(run.tasks) + ' ';
        // The mark may be two words, which is why it stands last in the line.
        out += GradeMark(run.right, run.tasks);
        out += "\r\n";
    }
    // Kept lines go out unchanged, so what this reader doesn't understand survives reading and
    // saving.
    for (const std::string& line : progress.KeptLines())
        out += line + "\r\n";
    return out;
}

Progress ParseProgress(std::string_view bytes, std::size_t* damaged)
{
    Progress progress;
    std::size_t skipped = 0;
    // Left in place, the mark would stick to the first word and make the first line unreadable.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);  // an editor's byte-order mark
    while (!bytes.empty()) {
        // A line ends at LF, CR or CR LF.
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view line = bytes.substr(0, end);
        std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        // Takes CR LF as one line end; a lone CR or LF ends a line as well.
        if (end != std::string_view::npos && bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n')
            ++next;
        // `line` stays valid, because this only moves the view on and leaves the characters
        // beneath it alone.
        bytes.remove_prefix(next);
        // Blank lines are neither kept nor counted, and this also ensures that the front() below
        // has a field to return.
        if (SplitBlanks(line).empty())
            continue;
        // A line changes the progress only once all its fields are
        // understood; any other line is kept as it stands.
        if (!ParseLine(line, progress)) {
            // The schedule of an older trainer ("clock 153", "box 2 2 -1 0
            // 1 156 amare") is kept for it as it stands, without a word:
            // nothing is wrong with such a file.
            const std::string_view kind = SplitBlanks(line).front();
            if (kind != "clock" && kind != "box")
                ++skipped;
            // Damaged lines are kept too, so the count tells how many were not understood, not how
            // many were lost.
            progress.KeepLine(line);
        }
    }
    if (damaged)
        *damaged = skipped;
    return progress;
}

ProgressFileResult ReadProgressFile(const std::string& path, Progress& progress)
{
    // Cleared before the file is opened, so after a failure the caller holds an empty progress and
    // not the previous one.
    progress = Progress();
    std::string bytes;
    struct stat info {};
    // A missing file is no error but a learner without progress so far, and gives a default result
    // without a stamp.
    if (const int error = ReadSmallFile(path, kProgressMaxBytes, bytes, &info))
        return error == ENOENT ? ProgressFileResult{} : ProgressFileResult{false, error, 0, {}};
    ProgressFileResult result;
    result.stamp = FileStamp::Of(info);
    progress = ParseProgress(bytes, &result.damaged);
    return result;
}

ProgressFileResult WriteProgressFile(const std::string& path, const Progress& progress)
{
    const std::string bytes = FormatProgress(progress);
    // Refused before the file on disk is touched. The same limit applies when reading, so a larger
    // file could not be read back.
    if (bytes.size() > kProgressMaxBytes)
        return {false, EFBIG, 0, {}};
    const WriteOutcome outcome = ReplaceFile(path, [&bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
    ProgressFileResult result;
    result.ok = outcome.ok();
    // The two refusals become error numbers, so that callers have a single number to look at;
    // DescribeProgressError has its own sentence for EPERM.
    result.error = outcome.refusal == WriteOutcome::WriteProtected ? EPERM
                   : outcome.refusal == WriteOutcome::NotAFile     ? EISDIR
                                                                   : outcome.error;
    result.stamp = outcome.written;
    return result;
}

void Progress::Add(const Progress& more)
{
    // The stored index is already a cell's index, so AddCountsAt is called directly. Cells without
    // answers are passed over and don't create a class here.
    for (const auto& [verbClass, cells] : more.m_cells)
        for (const auto& [index, cell] : cells)
            if (cell.Total() > 0)
                AddCountsAt(verbClass, index, cell.right, cell.wrong, cell.lastDay);
    // These runs go behind the ones already here, and AddRun's limit then drops from the front, so
    // the receiver's own older runs go first.
    for (const RunMark& run : more.m_runs)
        AddRun(run);
    for (const std::string& line : more.m_keptLines)
        KeepLine(line);
}

std::string DescribeProgressError(int error)
{
    switch (error) {
    case EPERM:
        return std::string("Der Lernstand „Morvado-Lernstand.txt“ ist schreibgeschützt und wird nicht gespeichert."_ansi);
    case EFBIG:
        return std::string("Der Lernstand würde größer als "_ansi) + DescribeSize(kProgressMaxBytes) +
               std::string(" und wird nicht mehr gespeichert; löschen Sie alte Zeilen aus "
                           "„Morvado-Lernstand.txt“ oder die ganze Datei."_ansi);
    case kForeignLink:
        return std::string("Der Lernstand wird nicht gespeichert: die Verknüpfung an seiner Stelle gehört einem "
                           "anderen Benutzer."_ansi);
    default:
        // Errors without a sentence of their own get the general opening followed by the wording
        // shared with other saving.
        return std::string("Der Lernstand konnte nicht gespeichert werden: "_ansi) + DescribeSaveError(error);
    }
}

std::string TodayDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Local time, so the day changes at the learner's own midnight. The result goes into `local`,
    // not into a buffer shared with other callers.
    localtime_r(&now, &local);
    char text[16];
    // A day such as "2026-12-15" takes 10 characters and the closing null, which fits the 16
    // bytes, and it has the form IsDay accepts.
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
