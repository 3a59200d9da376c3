// A simulated learner against the two ways of drawing tasks: how many tasks
// until every weak form has been answered right three times in a row.
//
// The learner knows one verb; twelve of its 72 forms are weak (the
// imperfect, answered wrong half the time), the others strong (wrong one
// time in twenty). Each answer is drawn from those rates by a generator of
// its own, so both ways of drawing meet the same kind of learner.
//
//   uniform    the trainer's plain draw: every form equally likely
//   scheduled  "Schwächen üben": the clock ticks, the schedule draws with the
//              counts so far as history, and each answer moves its box, as
//              Trainer does between "neue Aufgabe" and "Zeige Lösung"
//
// Prints one line per way, "learner|<way>|<learners>|<mean>|<median>|<max>",
// the tasks needed, over learners with seeds 1 .. n.
//
//   bench-learner [learners]        default 200
#include "core/trainer/CRandom.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/TaskDraw.h"
#include "core/trainer/practice/PracticeChoice.h"
#include "core/trainer/practice/PracticeSchedule.h"
#include "core/trainer/practice/Progress.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr double kWeakError = 0.5;
constexpr double kStrongError = 0.05;
constexpr int kStreak = 3;
constexpr int kGiveUp = 200000;

bool IsWeak(const TaskCode& code)
{
    return code.tense == Tense::kImperfect;
}

enum class Way { kUniform, kScheduled };

// Tasks until every weak form has been answered right kStreak times in a row.
int TasksUntilWeakFormsSit(Way way, unsigned seed)
{
    CRandom random(seed);
    std::mt19937 learner(seed * 7919u + 1u);
    std::bernoulli_distribution weakWrong(kWeakError), strongWrong(kStrongError);
    PracticeChoice choice;
    choice.SetDrillWeakForms(way == Way::kScheduled);
    Progress progress;

    std::array<int, 72> streak{};
    int open = 0;
    for (const TaskCode& code : AllTaskCodes())
        open += IsWeak(code) ? 1 : 0;

    for (int task = 1; task <= kGiveUp; ++task) {
        TaskCode code{};
        if (way == Way::kUniform) {
            code = DrawTask(random, choice, nullptr);
        } else {
            progress.Schedule().Tick();
            code = progress.Schedule().DrawScheduled(random, choice, "amare", &progress);
        }
        const bool right = IsWeak(code) ? !weakWrong(learner) : !strongWrong(learner);
        if (way == Way::kScheduled) {
            progress.Schedule().Record("amare", code, right);
            progress.Record("a", code, right, "2026-12-15");
        }
        if (!IsWeak(code))
            continue;
        // Once a form has had its three in a row it counts as learnt; its
        // later answers change nothing here.
        int& run = streak[static_cast<std::size_t>(Progress::CellIndex(code))];
        if (run >= kStreak)
            continue;
        run = right ? run + 1 : 0;
        if (run == kStreak && --open == 0)
            return task;
    }
    return kGiveUp;
}

void Report(const char* name, Way way, int learners)
{
    std::vector<int> tasks;
    double sum = 0;
    for (int seed = 1; seed <= learners; ++seed) {
        tasks.push_back(TasksUntilWeakFormsSit(way, static_cast<unsigned>(seed)));
        sum += tasks.back();
    }
    std::sort(tasks.begin(), tasks.end());
    std::printf("learner|%s|%d|%.1f|%d|%d\n", name, learners, sum / learners, tasks[tasks.size() / 2], tasks.back());
}

} // namespace

int main(int argc, char** argv)
{
    const int learners = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    Report("uniform", Way::kUniform, learners);
    Report("scheduled", Way::kScheduled, learners);
    return 0;
}
