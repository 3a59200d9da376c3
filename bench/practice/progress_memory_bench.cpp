// The memory that reading a progress file at its size limit (1 MiB) takes,
// for the shapes of file that cost the most per byte: every line a cell of
// another class word, every line a box of another verb, every line one the
// reader does not understand (kept to be written back), and a year of
// ordinary answers. Each shape is read in a child process of its own, so
// that one reading's heap does not hide the next one's.
//
// Prints one line per shape, "progress-memory|<shape>|<file bytes>|<peak
// growth bytes>|<ratio>", the growth of the child's peak resident memory
// from just before the reading to just after it.
//
//   bench-progress-memory
#include "core/trainer/practice/Progress.h"

#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long PeakKiB()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Lines from `line(i)` up to the limit.
template <typename Line>
std::string Fill(Line line)
{
    std::string bytes;
    for (unsigned i = 0;; ++i) {
        const std::string next = line(i) + "\r\n";
        if (bytes.size() + next.size() > kProgressMaxBytes)
            return bytes;
        bytes += next;
    }
}

struct Shape {
    const char* name;
    std::string bytes;
};

} // namespace

int main()
{
    const char* persons[] = {"1", "2", "3"};
    const Shape shapes[] = {
        {"a class word per line", Fill([](unsigned i) { return "cell w" + std::to_string(i) + " 1 1 0 0 1 0 2026-12-15"; })},
        {"a verb per box line", Fill([](unsigned i) { return "box 1 1 0 0 1 9 v" + std::to_string(i); })},
        {"lines not understood", Fill([](unsigned i) { return "x" + std::to_string(i); })},
        {"a year of answers", Fill([&](unsigned i) {
             return std::string(i % 2 ? "box " : "cell a ") + persons[i % 3] + " 1 " + std::to_string(int(i % 6) - 3) +
                    " 0 " + (i % 2 ? "2 " + std::to_string(i) + " amare" + std::to_string(i % 400)
                                   : std::to_string(i % 50) + " 1 2026-12-15");
         })},
    };
    for (const Shape& shape : shapes) {
        const pid_t child = ::fork();
        if (child == 0) {
            const long before = PeakKiB();
            std::size_t damaged = 0;
            const Progress progress = ParseProgress(shape.bytes, &damaged);
            const long after = PeakKiB();
            const double growth = double(after - before) * 1024.0;
            std::printf("progress-memory|%s|%zu|%.0f|%.2f\n", shape.name, shape.bytes.size(), growth,
                        growth / double(shape.bytes.size()));
            std::fflush(stdout);
            ::_exit(progress.Empty() && damaged == 0 ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    return 0;
}
