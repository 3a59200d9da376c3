// The schedule of "Schwächen üben": the forgetting curve, the short-term
// queue of mistakes, the choice by predicted recall, and its lines in the
// progress file.
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/practice/TaskDraw.h"
#include "core/trainer/practice/PracticeChoice.h"
#include "core/trainer/practice/Progress.h"
#include "core/trainer/practice/Recall.h"
#include "core/trainer/practice/ReviewSchedule.h"

#include <QTest>

namespace {

// Present and imperfect active: twelve cells.
PracticeChoice TwoTensesActive()
{
    PracticeChoice choice;
    for (const Tense tense : {Tense::kPluperfect, Tense::kPerfect, Tense::kFuture1, Tense::kFuture2})
        choice.SetTense(tense, false);
    choice.SetVoice(Voice::kPassive, false);
    choice.SetDrillWeakForms(true);
    return choice;
}

QString Name(const TaskCode& code)
{
    return QString::fromLatin1(DescribeTask(code).c_str());
}

constexpr TaskCode k1Sg{Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive};
constexpr TaskCode k2Sg{Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive};
constexpr TaskCode k3Pl{Person::kThird, Number::kPlural, Tense::kPresent, Voice::kActive};
constexpr TaskCode kImperfect2Sg{Person::kSecond, Number::kSingular, Tense::kImperfect, Voice::kActive};
constexpr TaskCode kImperfect3Pl{Person::kThird, Number::kPlural, Tense::kImperfect, Voice::kActive};

constexpr double kDay = 20437.0;      // some day, in days since 1970
constexpr double kTask = 15.0 / 86400; // fifteen seconds

// Poses one task as the trainer does: tick, then draw.
TaskCode Pose(ReviewSchedule& schedule, CRandom& random, const std::vector<TaskCode>& cells, std::string_view verb,
              double now)
{
    schedule.Tick();
    return schedule.Draw(random, cells, verb, "a", now);
}

} // namespace

class TestSchedule : public QObject {
    Q_OBJECT

private slots:
    // The forgetting curve: 90 % after the stability, lower after longer;
    // a success after a gap adds much more than one right away; a mistake
    // brings a kept form down to little.
    void forgettingCurve()
    {
        Memory memory;
        QCOMPARE(Recall(memory, kDay), 0.0);
        Remember(memory, false, kDay);
        QCOMPARE(memory.stability, 0.02f);
        QVERIFY(qAbs(Recall(memory, kDay + 0.02) - 0.9) < 1e-6);
        QVERIFY(Recall(memory, kDay + 1) < Recall(memory, kDay + 0.1));

        Memory massed = memory, spaced = memory;
        Remember(massed, true, kDay + kTask);
        Remember(spaced, true, kDay + 0.05);
        QVERIFY2(spaced.stability > 1.5 * massed.stability, qPrintable(QString::number(spaced.stability)));
        QVERIFY(massed.stability > memory.stability);

        Memory kept;
        Remember(kept, true, kDay);
        for (int day = 1; day <= 6; day *= 2)
            Remember(kept, true, kDay + day);
        QVERIFY2(kept.stability > 5, qPrintable(QString::number(kept.stability)));
        Remember(kept, false, kDay + 30);
        QVERIFY(kept.stability < 2);
        QCOMPARE(kept.lapses, std::uint16_t(1));
        QCOMPARE(kept.reps, std::uint16_t(5));
    }

    // A mistake comes back as the second task after it, before any other
    // form, and again after each mistake, until it is right once after the
    // gap; several mistakes in a row each get their turn.
    void mistakesComeBackSoon()
    {
        ReviewSchedule schedule;
        CRandom random(5);
        const std::vector<TaskCode> cells = ChosenCells(TwoTensesActive());
        double now = kDay;
        // Every form answered right once, long ago: all equally forgotten.
        for (const TaskCode& code : cells)
            schedule.Record("amare", "a", code, true, now - 30);

        Pose(schedule, random, cells, "amare", now);
        schedule.Record("amare", "a", k2Sg, false, now);
        const std::uint32_t mistakeAt = schedule.Clock();
        QVERIFY(Pose(schedule, random, cells, "amare", now += kTask) != k2Sg);
        QCOMPARE(Name(Pose(schedule, random, cells, "amare", now += kTask)), Name(k2Sg));
        QCOMPARE(schedule.Clock(), mistakeAt + 2);
        schedule.Record("amare", "a", k2Sg, false, now);
        Pose(schedule, random, cells, "amare", now += kTask);
        QCOMPARE(Name(Pose(schedule, random, cells, "amare", now += kTask)), Name(k2Sg));
        schedule.Record("amare", "a", k2Sg, true, now);
        QVERIFY(schedule.Queue().empty());

        // Two mistakes in a row, the second right after the first.
        schedule.Record("amare", "a", k3Pl, false, now);
        Pose(schedule, random, cells, "amare", now += kTask);
        schedule.Record("amare", "a", kImperfect3Pl, false, now);
        QCOMPARE(Name(Pose(schedule, random, cells, "amare", now += kTask)), Name(k3Pl));
        schedule.Record("amare", "a", k3Pl, true, now);
        QCOMPARE(Name(Pose(schedule, random, cells, "amare", now += kTask)), Name(kImperfect3Pl));
        schedule.Record("amare", "a", kImperfect3Pl, true, now);

        // Across verbs: a mistake of another verb is found without a verb,
        // and waits while this verb is practised.
        schedule.Record("monere", "e", k1Sg, false, now);
        schedule.Tick();
        schedule.Tick();
        QVERIFY(!schedule.DueQueued("amare", cells).has_value());
        QCOMPARE(QString::fromStdString(schedule.DueQueued({}, cells)->verb), QStringLiteral("monere"));
        // Nor is a queued form served that the choice leaves out now.
        QVERIFY(!schedule.DueQueued({}, std::vector<TaskCode>{k2Sg}).has_value());
    }

    // Without mistakes waiting, the form with the lowest predicted recall:
    // the one answered longest ago.
    void longestAgoFirst()
    {
        ReviewSchedule schedule;
        CRandom random(9);
        const std::vector<TaskCode> cells = ChosenCells(TwoTensesActive());
        for (int day = 0; day < 40; day += 8)
            for (const TaskCode& code : cells)
                schedule.Record("amare", "a", code, true, kDay + day - (code == k3Pl ? 4 : 0));
        QCOMPARE(Name(Pose(schedule, random, cells, "amare", kDay + 40)), Name(k3Pl));
    }

    // A form never answered counts by its rules alone, below the target; a
    // mistake brings forward the other persons of its tense and voice.
    void rulesShareTheirForms()
    {
        ReviewSchedule schedule;
        CRandom random(9);
        const std::vector<TaskCode> cells = ChosenCells(TwoTensesActive());
        for (int day = 0; day < 40; day += 8)
            for (const TaskCode& code : cells)
                if (code != kImperfect2Sg)
                    schedule.Record("amare", "a", code, true, kDay + day);
        const double later = kDay + 40;
        const double fresh = schedule.Predicted("amare", "a", kImperfect2Sg, later);
        QVERIFY2(fresh > 0.5 && fresh <= 0.8, qPrintable(QString::number(fresh)));
        QCOMPARE(schedule.Predicted("regere", "k", kImperfect2Sg, later), 0.0);
        QCOMPARE(Name(Pose(schedule, random, cells, "amare", later)), Name(kImperfect2Sg));
        schedule.Record("amare", "a", kImperfect2Sg, true, later);

        const double before = schedule.Predicted("amare", "a", kImperfect3Pl, later);
        QVERIFY(before >= ReviewSchedule::kTarget);
        schedule.Record("amare", "a", TaskCode{Person::kFirst, Number::kPlural, Tense::kImperfect, Voice::kActive},
                        false, later);
        const double after = schedule.Predicted("amare", "a", kImperfect3Pl, later);
        QVERIFY2(after < ReviewSchedule::kTarget, qPrintable(QString("%1 %2").arg(before).arg(after)));
        QVERIFY(after < schedule.Predicted("amare", "a", k1Sg, later));
        // The next task (the mistake not due yet) is an imperfect form.
        QCOMPARE(Pose(schedule, random, cells, "amare", later + kTask).tense, Tense::kImperfect);
    }

    // Forms fall due over days: none right after practice, more after a week.
    void dueOverDays()
    {
        ReviewSchedule schedule;
        schedule.Record("amare", "a", k1Sg, true, kDay);
        schedule.Record("amare", "a", k2Sg, true, kDay);
        schedule.Record("amare", "a", k2Sg, true, kDay + 1);
        QCOMPARE(schedule.DueCount(kDay + 0.5), 0u);
        QCOMPARE(schedule.DueCount(kDay + 2.5), 1u);
        QCOMPARE(schedule.DueCount(kDay + 30), 2u);
        // Among the forms of a verb: those fallen below the target, and a
        // mistake waiting in the queue however well it is kept.
        const std::vector<TaskCode> cells{k1Sg, k2Sg, k3Pl};
        QCOMPARE(schedule.DueForms("amare", cells, kDay + 2.5), std::vector<TaskCode>{k1Sg});
        schedule.Record("amare", "a", k3Pl, false, kDay + 2.5);
        QCOMPARE(schedule.DueForms("amare", cells, kDay + 2.5), (std::vector<TaskCode>{k1Sg, k3Pl}));
        QVERIFY(schedule.DueForms("monere", cells, kDay + 2.5).empty());
    }

    // The schedule goes into the progress file in lines of its own and comes
    // back whole; damaged lines are skipped and counted like any other.
    void keptInTheProgressFile()
    {
        Progress progress;
        progress.Record("a", k2Sg, false, "2026-12-15");
        progress.Schedule().Tick();
        progress.Schedule().Record("amare", "a", k2Sg, false, kDay + 0.25);
        progress.Schedule().Record("vocare nova", "a", k3Pl, true, kDay + 0.5);
        const std::string text = FormatProgress(progress);
        QVERIFY(text.starts_with("cell a 2 1 0 0 0 1 2026-12-15\r\ntasks 1\r\n"
                                 "mem 2 1 0 0 0.02 20437.25 1 0 amare\r\n"
                                 "mem 3 2 0 0 1 20437.5 1 0 vocare nova\r\n"));
        QVERIFY(text.ends_with("queue 2 1 0 0 3 amare\r\n"));
        std::size_t damaged = 99;
        QCOMPARE(FormatProgress(ParseProgress(text, &damaged)), text);
        QCOMPARE(ParseProgress(text, &damaged), progress);
        QCOMPARE(damaged, 0u);

        const Progress bad = ParseProgress("tasks x\r\nmem 2 1 0 0 -1 20437 1 0 amare\r\nmem 2 1 0 0 1 20437 1 0\r\n"
                                           "mem 4 1 0 0 1 20437 1 0 amare\r\nqueue 2 1 0 0 x amare\r\n"
                                           "rule 1 20437 0 0 sign a 0 0 0\r\nmem 2 1 0 0 2.5 20437 3 1 amare\r\n",
                                           &damaged);
        QCOMPARE(damaged, 6u);
        QCOMPARE(bad.Schedule().Form("amare", k2Sg).stability, 2.5f);
        QCOMPARE(bad.Schedule().Form("amare", k2Sg).lapses, std::uint16_t(1));
    }
};

QTEST_APPLESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
