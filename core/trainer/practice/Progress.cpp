#include "core/trainer/practice/Progress.h"

#include "core/trainer/AtomicFile.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/Grade.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <charconv>
#include <ctime>
#include <vector>

namespace {

// A day as the file writes it: four digits, '-', two, '-', two, with a month
// and a day in range.
bool IsDay(std::string_view text)
{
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
    return !text.empty() && text.size() <= 16 &&
           std::none_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& value)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> SplitBlanks(std::string_view line, std::size_t atMost)
{
    std::vector<std::string_view> fields;
    while (!line.empty() && fields.size() + 1 < atMost) {
        const std::size_t blank = line.find(' ');
        fields.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos)
            return fields;
        line = line.substr(blank + 1);
    }
    if (!line.empty() || fields.size() + 1 == atMost)
        fields.push_back(line);
    return fields;
}

// One line without its line end; false when it is damaged.
bool ParseLine(std::string_view line, Progress& progress)
{
    if (IsScheduleLine(line))
        return ParseScheduleLine(line, progress.Schedule());
    const std::vector<std::string_view> f = SplitBlanks(line, 9);
    if (f.size() == 9 && f[0] == "cell") {
        TaskCode code{};
        std::uint32_t right = 0, wrong = 0;
        if (!IsClassWord(f[1]) || !ParseWhole(f[2], code.person) || !ParseWhole(f[3], code.number) ||
            !ParseWhole(f[4], code.tense) || !ParseWhole(f[5], code.voice) || !ParseWhole(f[6], right) ||
            !ParseWhole(f[7], wrong) || !IsDay(f[8]) || Progress::CellIndex(code) < 0)
            return false;
        if (right == 0 && wrong == 0)
            return false;
        // Counts add up, so that a cell written twice is not lost.
        progress.AddCounts(f[1], code, right, wrong, f[8]);
        return true;
    }
    const std::vector<std::string_view> r = SplitBlanks(line, 5);
    if (r.size() >= 4 && r[0] == "run") {
        RunMark run;
        run.day = std::string(r[1]);
        if (!IsDay(r[1]) || !ParseWhole(r[2], run.right) || !ParseWhole(r[3], run.tasks) || run.right < 0 ||
            run.tasks < 0)
            return false;
        progress.AddRun(std::move(run));
        return true;
    }
    return false;
}

} // namespace

int Progress::CellIndex(const TaskCode& code)
{
    if (!IsInRange(code))
        return -1;
    // Person slowest, voice fastest: each code is a digit whose base is the
    // size of its range.
    int index = 0;
    const auto digit = [&index](const CodeRange& range, std::int32_t value) {
        index = index * static_cast<int>(range.count) + (value - range.first);
    };
    digit(kTaskCodeRanges.person, code.person);
    digit(kTaskCodeRanges.number, code.number);
    digit(kTaskCodeRanges.tense, code.tense);
    digit(kTaskCodeRanges.voice, code.voice);
    return index;
}

void Progress::Record(std::string_view verbClass, const TaskCode& code, bool right, std::string_view day)
{
    AddCounts(verbClass, code, right ? 1 : 0, right ? 0 : 1, day);
}

void Progress::AddCounts(std::string_view verbClass, const TaskCode& code, std::uint32_t right, std::uint32_t wrong,
                         std::string_view day)
{
    const int index = CellIndex(code);
    if (index < 0)
        return;
    auto it = m_cells.find(verbClass);
    if (it == m_cells.end())
        it = m_cells.emplace(std::string(verbClass), Cells{}).first;
    CellCounts& cell = it->second[static_cast<std::size_t>(index)];
    const auto add = [](std::uint32_t& count, std::uint32_t more) {
        count = more > UINT32_MAX - count ? UINT32_MAX : count + more;
    };
    add(cell.right, right);
    add(cell.wrong, wrong);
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
    return it->second[static_cast<std::size_t>(index)];
}

CellCounts Progress::Cell(const TaskCode& code) const
{
    CellCounts sum;
    const int index = CellIndex(code);
    if (index < 0)
        return sum;
    for (const auto& [verbClass, cells] : m_cells) {
        const CellCounts& cell = cells[static_cast<std::size_t>(index)];
        sum.right += cell.right;
        sum.wrong += cell.wrong;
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
        for (const TaskCode& code : AllTaskCodes()) {
            const CellCounts cell = progress.Cell(verbClass, code);
            if (cell.Total() == 0)
                continue;
            out += "cell " + verbClass + ' ' + std::to_string(code.person) + ' ' + std::to_string(code.number) + ' ' +
                   std::to_string(code.tense) + ' ' + std::to_string(code.voice) + ' ' + std::to_string(cell.right) +
                   ' ' + std::to_string(cell.wrong) + ' ' + cell.lastDay + "\r\n";
        }
    }
    out += FormatScheduleLines(progress.Schedule());
    for (const RunMark& run : progress.Runs()) {
        out += "run " + run.day + ' ' + std::to_string(run.right) + ' ' + std::to_string(run.tasks) + ' ';
        out += GradeMark(run.right, run.tasks);
        out += "\r\n";
    }
    return out;
}

Progress ParseProgress(std::string_view bytes, std::size_t* damaged)
{
    Progress progress;
    std::size_t skipped = 0;
    while (!bytes.empty()) {
        const std::size_t feed = bytes.find('\n');
        std::string_view line = bytes.substr(0, feed);
        bytes = feed == std::string_view::npos ? std::string_view{} : bytes.substr(feed + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        // A line changes the progress only once all its fields are understood.
        if (!ParseLine(line, progress))
            ++skipped;
    }
    if (damaged)
        *damaged = skipped;
    return progress;
}

ProgressFileResult ReadProgressFile(const std::string& path, Progress& progress)
{
    progress = Progress();
    std::string bytes;
    if (const int error = ReadSmallFile(path, kProgressMaxBytes, bytes))
        return error == ENOENT ? ProgressFileResult{} : ProgressFileResult{false, error, 0};
    ProgressFileResult result;
    progress = ParseProgress(bytes, &result.damaged);
    return result;
}

ProgressFileResult WriteProgressFile(const std::string& path, const Progress& progress)
{
    const int error = WriteFileAtomically(path, FormatProgress(progress));
    return {error == 0, error, 0};
}

std::string TodayDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
