// Simulated learners against four ways of choosing the next task: how many
// tasks until every form is known, and how much is still known after a pause.
//
// The learner practises the 72 indicative forms of one verb (its class taken
// in turn from a, e, i, k, l), a task every 20 seconds, 30 tasks a day at the
// same hour, and sees the right form after every answer. Two models of
// memory, both written after the learning literature, not after any of the
// schedules:
//
//   forms   every form is remembered on its own (Ebbinghaus's forgetting
//           curve, in the half-life form of Settles and Meeder's half-life
//           regression: p = 2^(-t/h)). Seeing the solution makes a first
//           trace of half a day's half-life (of the order of the half-lives
//           that model fitted for new words); a right recall multiplies h,
//           a little for every retrieval (as each right answer adds to log h
//           in that model) and the more the lower p was (the spacing effect:
//           Pimsleur's growing intervals, Bjork's desirable difficulty):
//           h *= (1 + 0.3 e) (1 + 5 e (1 - p)), so that an answer a minute
//           later adds a third and one at p = 0.5 about quadruples h (e = 1);
//           a wrong one halves h (never below a first
//           trace), relearning from the solution being faster than learning
//           (Ebbinghaus's savings). The ease e is a product by tense (present
//           1.3, imperfect 1.1, future I 0.9, perfect 1.0, pluperfect 0.9,
//           future II 0.7), voice (active 1, passive 0.8) and class (a 1.2,
//           e 1.1, i 1.0, consonantal 0.8, consonantal with i 0.7).
//   rules   the learner builds a form from knowledge components (Koedinger's
//           knowledge-component model): a stem (present, perfect, participle),
//           a tense sign (six, one a tense) and an ending set (active,
//           passive, perfect, forms of esse), each with the memory of the
//           first model. A form comes out right when each component is
//           recalled and the tense sign is not mistaken for its neighbour's
//           (similarity-based interference: imperfect and future I, -ba-
//           and -bi-/-e-; pluperfect and future II, -era- and -eri-; perfect
//           and pluperfect): that happens with 0.6 times the neighbour's
//           recall times the share the own sign is not recalled by. Every
//           component of the form asked is updated by the answer, the
//           mistaken sign as a failure.
//   sanity  the earlier fixed-chance learner: twelve weak forms (the
//           imperfect) wrong half the time, the others one time in twenty,
//           for ever; counted: tasks until each weak form was right three
//           times in a row.
//
// The four ways:
//   uniform    the trainer's plain draw: every form equally likely
//   leitner    the earlier schedule of "Schwächen üben": boxes 1 .. 5 with
//              gaps of 3, 6, 15, 40, 100 tasks, the most overdue cell three
//              times in four, a never-asked one otherwise (ported here, since
//              the trainer no longer has it)
//   sm2        SM-2 per form: easiness 2.5, intervals 1, 6, then times the
//              easiness, in days; a wrong form again the same day after the
//              other due forms, until right
//   schedule   the trainer's schedule (ReviewSchedule), ticked, drawn and
//              moved as Trainer does
//
// Measures, for each learner: the tasks until every form would be recalled
// with at least 90 % probability a day later (at most 6,000), and after 180 tasks (six days)
// and a pause of seven days the mean recall over all 72 forms. Printed with
// 95 % intervals over the learners (the mean's normal interval; for the
// ratio of the means, the percentiles of 2,000 bootstrap resamples):
//
//   model NAME: schedule T [lo, hi] tasks, uniform U [lo, hi] tasks, ratio R [lo, hi]
//   recall NAME: schedule S [lo, hi] %, uniform U [lo, hi] %, difference D [lo, hi] points
//
// then the same for the other ways, and machine lines for bench/run:
//   learner|MODEL|WAY|tasks mean|lo|hi|recall mean|lo|hi
//
//   bench-learner [learners]        default 200 per model
#include "core/trainer/random/CRandom.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/practice/Draw.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/practice/TaskDraw.h"
#include "core/trainer/practice/PracticeChoice.h"
#include "core/trainer/practice/ReviewSchedule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kTaskDays = 20.0 / 86400.0;
constexpr int kTasksPerDay = 30;
constexpr double kStartDay = 20437.25;  // a morning
constexpr int kGiveUp = 20000;
constexpr int kBeforePause = 300;
constexpr double kPauseDays = 7.0;
constexpr double kKnown = 0.9;
constexpr double kRetention = 1.0;  // days

const char* const kClasses[] = {"a", "e", "i", "k", "l"};

std::vector<TaskCode> Forms()
{
    const auto all = FormCodesOf(Mood::kIndicative);
    return {all.begin(), all.end()};
}

int IndexOf(const TaskCode& code)
{
    return FormCellIndex(code);
}

double Now(int task)
{
    return kStartDay + task / kTasksPerDay + (task % kTasksPerDay) * kTaskDays;
}

// ---- Memory as the literature models it (both learners).

struct Trace {
    double halfLife = 0;  // days; 0: never seen
    double last = 0;
    double P(double now) const { return halfLife <= 0 ? 0.0 : std::exp2(-(now - last) / halfLife); }
    void Learn(bool recalled, double ease, double now)
    {
        constexpr double kFirstTrace = 0.5;
        if (halfLife <= 0)
            halfLife = kFirstTrace * ease;
        else if (recalled)
            halfLife *= (1.0 + 0.3 * ease) * (1.0 + 5.0 * ease * (1.0 - P(now)));
        else
            halfLife = std::max(kFirstTrace * ease, halfLife * 0.5);
        last = now;
    }
};

double TenseEase(Tense tense)
{
    switch (tense) {
    case Tense::kPresent: return 1.3;
    case Tense::kImperfect: return 1.1;
    case Tense::kFuture1: return 0.9;
    case Tense::kPerfect: return 1.0;
    case Tense::kPluperfect: return 0.9;
    case Tense::kFuture2: return 0.7;
    }
    return 1.0;
}

double ClassEase(int verbClass)
{
    constexpr double kEase[] = {1.2, 1.1, 1.0, 0.8, 0.7};
    return kEase[verbClass];
}

class Learner {
public:
    virtual ~Learner() = default;
    // Answers `code` at `now` (right or not), learning from the solution shown.
    virtual bool Answer(const TaskCode& code, double now, std::mt19937& chance) = 0;
    virtual double P(const TaskCode& code, double now) const = 0;
    virtual std::unique_ptr<Learner> Copy() const = 0;
};

class FormLearner : public Learner {
public:
    explicit FormLearner(int verbClass) : m_class(verbClass) {}
    bool Answer(const TaskCode& code, double now, std::mt19937& chance) override
    {
        Trace& trace = m_forms[static_cast<std::size_t>(IndexOf(code))];
        const bool right = std::bernoulli_distribution(trace.P(now))(chance);
        trace.Learn(right, Ease(code), now);
        return right;
    }
    double P(const TaskCode& code, double now) const override
    {
        return m_forms[static_cast<std::size_t>(IndexOf(code))].P(now);
    }
    std::unique_ptr<Learner> Copy() const override { return std::make_unique<FormLearner>(*this); }

private:
    double Ease(const TaskCode& code) const
    {
        return TenseEase(code.tense) * (code.voice == Voice::kPassive ? 0.8 : 1.0) * ClassEase(m_class);
    }
    int m_class;
    std::array<Trace, kFormCellCount> m_forms{};
};

class RuleLearner : public Learner {
public:
    explicit RuleLearner(int verbClass) : m_class(verbClass) {}
    bool Answer(const TaskCode& code, double now, std::mt19937& chance) override
    {
        const Parts parts = PartsOf(code);
        bool right = true;
        std::array<bool, 3> recalled{};
        for (std::size_t i = 0; i < 3; ++i) {
            recalled[i] = std::bernoulli_distribution(m_traces[parts.index[i]].P(now))(chance);
            right = right && recalled[i];
        }
        if (right && std::bernoulli_distribution(Confusion(code, now))(chance)) {
            right = false;
            recalled[1] = false;  // the sign was the neighbour's
        }
        for (std::size_t i = 0; i < 3; ++i)
            m_traces[parts.index[i]].Learn(recalled[i], parts.ease[i], now);
        return right;
    }
    double P(const TaskCode& code, double now) const override
    {
        const Parts parts = PartsOf(code);
        double p = 1.0;
        for (const std::size_t index : parts.index)
            p *= m_traces[index].P(now);
        return p * (1.0 - Confusion(code, now));
    }
    std::unique_ptr<Learner> Copy() const override { return std::make_unique<RuleLearner>(*this); }

private:
    // Components: 0 .. 2 stems, 3 .. 8 signs (tense code + 6), 9 .. 12 endings.
    struct Parts {
        std::array<std::size_t, 3> index;
        std::array<double, 3> ease;
    };
    static std::size_t Sign(Tense tense) { return static_cast<std::size_t>(6 + CodeOf(tense)); }
    Parts PartsOf(const TaskCode& code) const
    {
        const bool perfect = code.tense == Tense::kPerfect || code.tense == Tense::kPluperfect ||
                             code.tense == Tense::kFuture2;
        const bool passive = code.voice == Voice::kPassive;
        const std::size_t stem = !perfect ? 0 : passive ? 2 : 1;
        const std::size_t endings = perfect && passive                  ? 12
                                    : perfect && code.tense == Tense::kPerfect ? 11
                                    : passive                            ? 10
                                                                         : 9;
        return {{stem, Sign(code.tense), endings},
                {ClassEase(m_class) * (stem == 0 ? 1.0 : 0.9), TenseEase(code.tense), passive ? 0.8 : 1.0}};
    }
    static std::optional<Tense> Neighbour(Tense tense)
    {
        switch (tense) {
        case Tense::kImperfect: return Tense::kFuture1;
        case Tense::kFuture1: return Tense::kImperfect;
        case Tense::kPluperfect: return Tense::kFuture2;
        case Tense::kFuture2: return Tense::kPluperfect;
        case Tense::kPerfect: return Tense::kPluperfect;
        case Tense::kPresent: return std::nullopt;
        }
        return std::nullopt;
    }
    double Confusion(const TaskCode& code, double now) const
    {
        const std::optional<Tense> other = Neighbour(code.tense);
        if (!other)
            return 0.0;
        return 0.6 * m_traces[Sign(*other)].P(now) * (1.0 - m_traces[Sign(code.tense)].P(now));
    }
    int m_class;
    std::array<Trace, 13> m_traces{};
};

// ---- The four ways of choosing.

class Way {
public:
    virtual ~Way() = default;
    virtual TaskCode Next(CRandom& random, double now) = 0;
    virtual void Answered(const TaskCode& code, bool right, double now) = 0;
};

class Uniform : public Way {
public:
    TaskCode Next(CRandom& random, double) override { return DrawTask(random, m_choice, nullptr); }
    void Answered(const TaskCode&, bool, double) override {}

private:
    PracticeChoice m_choice;
};

// The earlier Leitner schedule, as it drew for one verb.
class Leitner : public Way {
public:
    TaskCode Next(CRandom& random, double) override
    {
        ++m_clock;
        std::optional<TaskCode> due, soonest;
        Box dueBox{}, soonestBox{};
        std::vector<TaskCode> fresh;
        const auto earlier = [](const Box& a, const Box& b) {
            return a.due < b.due || (a.due == b.due && a.level < b.level);
        };
        for (const TaskCode& code : m_forms) {
            const Box box = m_boxes[static_cast<std::size_t>(IndexOf(code))];
            if (box.level == 0)
                fresh.push_back(code);
            else if (box.due <= m_clock && (!due || earlier(box, dueBox)))
                due = code, dueBox = box;
            else if (box.due > m_clock && (!soonest || earlier(box, soonestBox)))
                soonest = code, soonestBox = box;
        }
        const std::uint32_t share = ScaleDraw(random.Next(), 4);
        if (due && (fresh.empty() || share != 0))
            return *due;
        if (!fresh.empty())
            return fresh[ScaleDraw(random.Next(), static_cast<std::uint32_t>(fresh.size()))];
        return soonest ? *soonest : *due;
    }
    void Answered(const TaskCode& code, bool right, double) override
    {
        constexpr std::uint32_t kGaps[] = {0, 3, 6, 15, 40, 100};
        Box& box = m_boxes[static_cast<std::size_t>(IndexOf(code))];
        box.level = !right ? 1 : box.level == 0 ? 3 : std::min(box.level + 1, 5);
        box.due = m_clock + kGaps[box.level];
    }

private:
    struct Box {
        int level = 0;
        std::uint32_t due = 0;
    };
    std::vector<TaskCode> m_forms = Forms();
    std::array<Box, kFormCellCount> m_boxes{};
    std::uint32_t m_clock = 0;
};

class Sm2 : public Way {
public:
    TaskCode Next(CRandom& random, double now) override
    {
        // Due reviews, the most overdue first; then today's mistakes, the
        // longest waiting first; then a new form; then the soonest due.
        const Card* due = nullptr;
        const Card* relearn = nullptr;
        const Card* soonest = nullptr;
        std::vector<TaskCode> fresh;
        for (const TaskCode& code : m_forms) {
            const Card& card = m_cards[static_cast<std::size_t>(IndexOf(code))];
            if (!card.seen)
                fresh.push_back(code);
            else if (card.relearn && card.last < now - 1e-9 && (!relearn || card.last < relearn->last))
                relearn = &card;
            else if (card.due <= now && (!due || card.due < due->due))
                due = &card;
            else if (!soonest || card.due < soonest->due)
                soonest = &card;
        }
        const Card* chosen = due ? due : relearn;
        if (!chosen && !fresh.empty())
            return fresh[ScaleDraw(random.Next(), static_cast<std::uint32_t>(fresh.size()))];
        if (!chosen)
            chosen = soonest ? soonest : relearn;
        return m_forms[static_cast<std::size_t>(chosen - m_cards.data())];
    }
    void Answered(const TaskCode& code, bool right, double now) override
    {
        Card& card = m_cards[static_cast<std::size_t>(IndexOf(code))];
        const int quality = right ? 4 : 1;
        if (card.relearn && right) {
            card.relearn = false;  // the same day's repetition: the interval stands
        } else if (quality < 3) {
            card.repetition = 0;
            card.interval = 1;
            card.relearn = true;
        } else {
            card.interval = card.repetition == 0 ? 1 : card.repetition == 1 ? 6 : std::round(card.interval * card.easiness);
            ++card.repetition;
        }
        card.easiness = std::max(1.3, card.easiness + 0.1 - (5 - quality) * (0.08 + (5 - quality) * 0.02));
        card.seen = true;
        card.last = now;
        card.due = std::floor(now) + card.interval;
    }

private:
    struct Card {
        bool seen = false;
        bool relearn = false;
        int repetition = 0;
        double interval = 0;
        double easiness = 2.5;
        double due = 0;
        double last = 0;
    };
    // Indexed like AllFormCodes, whose first 72 are the indicative's.
    std::vector<TaskCode> m_forms = Forms();
    std::array<Card, 72> m_cards{};
};

class Scheduled : public Way {
public:
    explicit Scheduled(const char* verbClass) : m_class(verbClass)
    {
        m_choice.SetDrillWeakForms(true);
        m_cells = ChosenCells(m_choice);
    }
    TaskCode Next(CRandom& random, double now) override
    {
        m_schedule.Tick();
        return m_schedule.Draw(random, m_cells, "verbum", m_class, now);
    }
    void Answered(const TaskCode& code, bool right, double now) override
    {
        m_schedule.Record("verbum", m_class, code, right, now);
    }

private:
    const char* m_class;
    PracticeChoice m_choice;
    std::vector<TaskCode> m_cells;
    ReviewSchedule m_schedule;
};

enum class WayName { kUniform, kLeitner, kSm2, kSchedule };
constexpr WayName kWays[] = {WayName::kSchedule, WayName::kUniform, WayName::kLeitner, WayName::kSm2};
const char* NameOf(WayName way)
{
    constexpr const char* kNames[] = {"uniform", "leitner", "sm2", "schedule"};
    return kNames[static_cast<int>(way)];
}

std::unique_ptr<Way> MakeWay(WayName way, int verbClass)
{
    switch (way) {
    case WayName::kUniform: return std::make_unique<Uniform>();
    case WayName::kLeitner: return std::make_unique<Leitner>();
    case WayName::kSm2: return std::make_unique<Sm2>();
    case WayName::kSchedule: return std::make_unique<Scheduled>(kClasses[verbClass]);
    }
    return nullptr;
}

struct Outcome {
    double tasks = 0;   // until every form is at 90 %
    double recall = 0;  // mean over the forms after the pause, in %
};

// Every form would be recalled with at least 90 % probability a day later:
// knowledge that lasts to the next practice, not the echo of the last minutes.
bool AllKnown(const Learner& learner, const std::vector<TaskCode>& forms, double now)
{
    return std::all_of(forms.begin(), forms.end(),
                       [&](const TaskCode& code) { return learner.P(code, now + kRetention) >= kKnown; });
}

Outcome Run(bool rules, WayName wayName, unsigned seed)
{
    const int verbClass = static_cast<int>(seed % 5);
    std::unique_ptr<Learner> learner = rules ? std::unique_ptr<Learner>(std::make_unique<RuleLearner>(verbClass))
                                             : std::make_unique<FormLearner>(verbClass);
    std::unique_ptr<Way> way = MakeWay(wayName, verbClass);
    CRandom random(seed);
    std::mt19937 chance(seed * 7919u + 1u);
    const std::vector<TaskCode> forms = Forms();
    Outcome outcome{kGiveUp, 0};
    bool known = false;
    for (int task = 0; task < kGiveUp && (!known || task <= kBeforePause); ++task) {
        const double now = Now(task);
        const TaskCode code = way->Next(random, now);
        way->Answered(code, learner->Answer(code, now, chance), now);
        if (!known && AllKnown(*learner, forms, now)) {
            known = true;
            outcome.tasks = task + 1;
        }
        if (task + 1 == kBeforePause) {
            const double after = now + kPauseDays;
            double sum = 0;
            for (const TaskCode& form : forms)
                sum += learner->P(form, after);
            outcome.recall = 100.0 * sum / static_cast<double>(forms.size());
        }
    }
    return outcome;
}

// The earlier fixed-chance learner: tasks until every weak form was right
// three times in a row.
double Sanity(WayName wayName, unsigned seed)
{
    std::unique_ptr<Way> way = MakeWay(wayName, 0);
    CRandom random(seed);
    std::mt19937 chance(seed * 7919u + 1u);
    std::array<int, kFormCellCount> streak{};
    int open = 12;
    for (int task = 0; task < 200000; ++task) {
        const double now = Now(task);
        const TaskCode code = way->Next(random, now);
        const bool weak = code.tense == Tense::kImperfect;
        const bool right = std::bernoulli_distribution(weak ? 0.5 : 0.95)(chance);
        way->Answered(code, right, now);
        int& run = streak[static_cast<std::size_t>(IndexOf(code))];
        if (!weak || run >= 3)
            continue;
        run = right ? run + 1 : 0;
        if (run == 3 && --open == 0)
            return task + 1;
    }
    return 200000;
}

struct Interval {
    double mean, lo, hi;
};

Interval MeanInterval(const std::vector<double>& values)
{
    double sum = 0, squares = 0;
    for (const double v : values)
        sum += v;
    const double n = static_cast<double>(values.size());
    const double mean = sum / n;
    for (const double v : values)
        squares += (v - mean) * (v - mean);
    const double half = 1.96 * std::sqrt(squares / std::max(1.0, n - 1) / n);
    return {mean, mean - half, mean + half};
}

// The ratio (or difference) of the means of two samples over the same
// learners, with the 2.5th and 97.5th percentiles of bootstrap resamples.
Interval Compare(const std::vector<double>& a, const std::vector<double>& b, bool ratio)
{
    const auto of = [ratio](double x, double y) { return ratio ? x / y : x - y; };
    const auto mean = [](const std::vector<double>& v, const std::vector<std::size_t>& pick) {
        double sum = 0;
        for (const std::size_t i : pick)
            sum += v[i];
        return sum / static_cast<double>(pick.size());
    };
    std::vector<std::size_t> all(a.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    std::mt19937 resample(12345);
    std::uniform_int_distribution<std::size_t> index(0, a.size() - 1);
    std::vector<double> stats;
    for (int r = 0; r < 2000; ++r) {
        std::vector<std::size_t> pick(a.size());
        for (std::size_t& i : pick)
            i = index(resample);
        stats.push_back(of(mean(a, pick), mean(b, pick)));
    }
    std::sort(stats.begin(), stats.end());
    return {of(mean(a, all), mean(b, all)), stats[stats.size() * 25 / 1000], stats[stats.size() * 975 / 1000]};
}

void ReportModel(const char* model, bool rules, int learners)
{
    std::vector<double> tasks[4], recall[4];
    for (const WayName way : kWays) {
        for (int seed = 1; seed <= learners; ++seed) {
            const Outcome outcome = Run(rules, way, static_cast<unsigned>(seed));
            tasks[static_cast<int>(way)].push_back(outcome.tasks);
            recall[static_cast<int>(way)].push_back(outcome.recall);
        }
    }
    const auto& uniformTasks = tasks[static_cast<int>(WayName::kUniform)];
    const auto& uniformRecall = recall[static_cast<int>(WayName::kUniform)];
    const Interval u = MeanInterval(uniformTasks), ur = MeanInterval(uniformRecall);
    for (const WayName way : {WayName::kSchedule, WayName::kLeitner, WayName::kSm2}) {
        const auto& t = tasks[static_cast<int>(way)];
        const auto& r = recall[static_cast<int>(way)];
        const Interval s = MeanInterval(t), sr = MeanInterval(r);
        const Interval ratio = Compare(t, uniformTasks, true), diff = Compare(r, uniformRecall, false);
        const char* who = way == WayName::kSchedule ? "schedule" : NameOf(way);
        std::printf("model %s: %s %.0f [%.0f, %.0f] tasks, uniform %.0f [%.0f, %.0f] tasks, ratio %.2f [%.2f, %.2f]\n",
                    model, who, s.mean, s.lo, s.hi, u.mean, u.lo, u.hi, ratio.mean, ratio.lo, ratio.hi);
        std::printf("recall %s: %s %.1f [%.1f, %.1f] %%, uniform %.1f [%.1f, %.1f] %%, difference %.1f [%.1f, %.1f] points\n",
                    model, who, sr.mean, sr.lo, sr.hi, ur.mean, ur.lo, ur.hi, diff.mean, diff.lo, diff.hi);
        std::printf("learner|%s|%s|%.1f|%.1f|%.1f|%.3f|%.3f|%.3f|%.1f|%.1f|%.1f\n", model, NameOf(way), s.mean, s.lo,
                    s.hi, ratio.mean, ratio.lo, ratio.hi, diff.mean, diff.lo, diff.hi);
    }
}

void ReportSanity(int learners)
{
    std::vector<double> tasks[4];
    for (const WayName way : kWays)
        for (int seed = 1; seed <= learners; ++seed)
            tasks[static_cast<int>(way)].push_back(Sanity(way, static_cast<unsigned>(seed)));
    for (const WayName way : {WayName::kSchedule, WayName::kLeitner, WayName::kSm2}) {
        const Interval ratio = Compare(tasks[static_cast<int>(way)], tasks[static_cast<int>(WayName::kUniform)], true);
        std::printf("sanity (fixed chances, weak forms three in a row): %s %.0f tasks, uniform %.0f tasks, ratio %.2f "
                    "[%.2f, %.2f]\n",
                    NameOf(way), MeanInterval(tasks[static_cast<int>(way)]).mean,
                    MeanInterval(tasks[static_cast<int>(WayName::kUniform)]).mean, ratio.mean, ratio.lo, ratio.hi);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int learners = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
    // SM-2's cards are indexed by a form's place among all forms.
    const std::vector<TaskCode> forms = Forms();
    for (std::size_t i = 0; i < forms.size(); ++i)
        if (IndexOf(forms[i]) != static_cast<int>(i))
            return 1;
    ReportModel("forms", false, learners);
    ReportModel("rules", true, learners);
    ReportSanity(learners);
    return 0;
}
