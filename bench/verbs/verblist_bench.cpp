// Measures the verb list at several sizes: loading and saving the file,
// browsing it with "<" and ">" from end to end, and "Zufall" walks from the
// first entry, each through the trainer's own code. Floors are measured in
// the same run: `wc -l` on the same file for loading, and writing the same
// bytes durably (one write, fsync) for saving.
//
//   bench-verblist <work-folder> [repeats] [size...]
//
// A size of "max" is the longest list whose file the trainer still reads
// (its 8 MiB limit).
//
// The machine is shared, so the figures are CPU time (user and system, for
// `wc -l` that of the child), which waiting for a processor does not inflate:
// the minimum of `repeats` samples. A sample repeats the operation until it
// has run for at least 30 ms and gives the time of one operation. The wall
// clock times of the same samples are printed too. Output, one item a line,
// for bench/run to lay out:
//   bytes|<verbs>|<file size>
//   time|<name>|<verbs>|<per>|<cpu min ms>|<wall median ms>|<cpu ms ...>|<wall ms ...>
// where <per> is what one operation handles (verbs, clicks or steps).
#include "core/trainer/CMorvadoView.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/verbs/ListKeeper.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Samples {
    std::vector<double> cpu;   // ms
    std::vector<double> wall;  // ms
};

double CpuMilliseconds()
{
    timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time spent by `wc -l` children, added up by RunWcL.
double g_childCpu = 0;

double CpuNow()
{
    return CpuMilliseconds() + g_childCpu;
}

// Samples of one operation, each the mean over enough back-to-back runs to
// last 30 ms. `prepare` runs before each operation, outside the clocks.
Samples Sample(int repeats, const std::function<void()>& operation, const std::function<void()>& prepare = [] {})
{
    prepare();
    double cpu = CpuNow();
    operation();
    const double once = CpuNow() - cpu;
    const int runs = once >= 30.0 ? 1 : static_cast<int>(30.0 / std::max(once, 0.001)) + 1;

    Samples samples;
    for (int r = 0; r < repeats; ++r) {
        double cpuTotal = 0;
        double wallTotal = 0;
        for (int i = 0; i < runs; ++i) {
            prepare();
            const auto wall = Clock::now();
            cpu = CpuNow();
            operation();
            cpuTotal += CpuNow() - cpu;
            wallTotal += std::chrono::duration<double, std::milli>(Clock::now() - wall).count();
        }
        samples.cpu.push_back(cpuTotal / runs);
        samples.wall.push_back(wallTotal / runs);
    }
    return samples;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const char* name, std::uint32_t verbs, const Samples& samples, double per)
{
    std::printf("time|%s|%u|%.0f|%.4f|%.4f|", name, verbs, per,
                *std::min_element(samples.cpu.begin(), samples.cpu.end()), Median(samples.wall));
    for (double s : samples.cpu)
        std::printf(" %.4f", s);
    std::printf("|");
    for (double s : samples.wall)
        std::printf(" %.4f", s);
    std::printf("\n");
    std::fflush(stdout);
}

// Distinct verbs of the usual shape and length, e.g. "amare12,amavi12,amatus12,-1".
void FillList(VerbList& list, std::uint32_t count)
{
    static const char* const stems[][3] = {
        {"amare", "amavi", "amatus"}, {"monere", "monui", "monitus"}, {"regere", "rexi", "rectus"},
        {"capere", "cepi", "captus"}, {"audire", "audivi", "auditus"}, {"laudare", "laudavi", "laudatus"}};
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto& s = stems[i % 6];
        const std::string tag = std::to_string(i / 6);
        list.Append({s[0] + tag, s[1] + tag, s[2] + tag, static_cast<std::int32_t>(i % 4) - 1});
    }
}

// The most verbs of FillList whose file stays within the read limit.
std::uint32_t LongestReadableList()
{
    VerbList sample;
    FillList(sample, 1000);
    std::uint32_t verbs =
        static_cast<std::uint32_t>(kVerbListMaxBytes * 1000 / FormatVerbList(sample).size());
    for (;; verbs -= 100) {
        VerbList list;
        FillList(list, verbs);
        if (FormatVerbList(list).size() <= kVerbListMaxBytes)
            return verbs;
    }
}

void RunWcL(const std::string& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execlp("wc", "wc", "-l", path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    ::wait4(child, &status, 0, &usage);
    g_childCpu += usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
                  + usage.ru_stime.tv_usec / 1e3;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "wc -l failed\n");
        std::exit(1);
    }
}

void WriteDurably(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
        std::perror("floor write");
        std::exit(1);
    }
    ::close(fd);
}

// The trainer refuses a list file over its size limit (about 200,000 verbs);
// the reader itself is measured here without that limit, to show its cost
// per verb stays flat far beyond it.
constexpr std::size_t kNoLimit = ~std::size_t(0);

// Writes the list of `verbs` verbs to `path`, then times saving it: the
// trainer's atomic save against writing the same bytes.
void MeasureSaving(const std::string& folder, const std::string& path, int repeats, std::uint32_t verbs)
{
    VerbList list;
    FillList(list, verbs);
    if (!WriteVerbListFile(path, list)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }

    struct stat info {};
    ::stat(path.c_str(), &info);
    std::printf("bytes|%u|%lld\n", verbs, static_cast<long long>(info.st_size));

    const std::string savePath = folder + "/saved.txt";
    Report("save", verbs, Sample(repeats, [&] { WriteVerbListFile(savePath, list); }), verbs);
    const std::string bytes = FormatVerbList(list);
    Report("save-floor", verbs, Sample(repeats, [&] { WriteDurably(savePath, bytes); }), verbs);
    ::unlink(savePath.c_str());
}

void MeasureLoading(const std::string& path, int repeats, std::uint32_t verbs)
{
    // Loading: the reader into a fresh list, against `wc -l`. The list from
    // the previous run is destroyed outside the clock.
    VerbList* loaded = nullptr;
    Report("load", verbs,
           Sample(repeats, [&] { ReadVerbListFile(path, *loaded, kNoLimit); },
                  [&] { delete loaded; loaded = new VerbList; }),
           verbs);
    if (loaded->Count() != verbs) {
        std::fprintf(stderr, "loaded %u verbs of %u\n", loaded->Count(), verbs);
        std::exit(1);
    }
    delete loaded;
    Report("load-floor", verbs, Sample(repeats, [&] { RunWcL(path); }), verbs);
}

void MeasureBrowsing(const std::string& path, int repeats, std::uint32_t verbs)
{
    // Browsing, as the learner does it: the list read as at start, the form
    // (without a window), then ">" to the end, "<" back to the start, and
    // "Zufall".
    Trainer trainer;
    trainer.LoadVerbs([&](VerbList& list) { ReadVerbListFile(path, list, kNoLimit); });
    FileListKeeper keeper(path);  // browsing saves nothing
    CMorvadoView view(trainer, keeper);
    std::unordered_map<const VerbEntry*, std::uint32_t> indexOf;
    std::uint32_t index = 0;
    for (const VerbEntry& entry : trainer.Verbs())
        indexOf[&entry] = index++;
    const auto at = [&] { return indexOf.at(&trainer.Verbs().At(trainer.Cursor())); };
    const auto walkTo = [&](std::uint32_t target) {
        while (at() > target)
            trainer.PreviousVerb();
        while (at() < target)
            trainer.NextVerb();
    };

    Report("next", verbs, Sample(repeats, [&] {
        for (std::uint32_t i = 1; i < verbs; ++i)
            view.OnNextVerb();
    }, [&] { walkTo(0); }), verbs - 1);
    if (at() != verbs - 1)
        std::printf("note|\">\" did not reach the last verb\n");
    Report("previous", verbs, Sample(repeats, [&] {
        for (std::uint32_t i = 1; i < verbs; ++i)
            view.OnPreviousVerb();
    }, [&] { walkTo(verbs - 1); }), verbs - 1);

    // Each "Zufall" walks from the first verb; the steps it took are the
    // index it lands on. A sample is a fixed series of clicks from a fixed seed.
    constexpr int clicks = 64;
    double steps = 0;
    trainer.Random().Seed(4711);
    for (int i = 0; i < clicks; ++i) {
        view.OnRandomVerb();
        steps += at();
    }
    Report("random", verbs, Sample(repeats, [&] {
        trainer.Random().Seed(4711);
        for (int i = 0; i < clicks; ++i)
            view.OnRandomVerb();
    }), steps);
}

void MeasureSize(const std::string& folder, int repeats, std::uint32_t verbs)
{
    const std::string path = folder + "/" + kVerbListFileName;
    MeasureSaving(folder, path, repeats, verbs);
    MeasureLoading(path, repeats, verbs);
    MeasureBrowsing(path, repeats, verbs);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-verblist <work-folder> [repeats] [size...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 7;
    std::vector<std::uint32_t> sizes;
    for (int i = 3; i < argc; ++i)
        sizes.push_back(std::string(argv[i]) == "max" ? LongestReadableList()
                                                      : static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    if (sizes.empty())
        sizes = {1000, 100000, LongestReadableList()};
    for (const std::uint32_t verbs : sizes)
        MeasureSize(folder, repeats, verbs);
    return 0;
}
