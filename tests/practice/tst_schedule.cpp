// The schedule of "Schwächen üben": boxes, gaps and the draw, with the
// generator's values fed in; its lines in the progress file.
#include "tests/support/TaskDraws.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/Draw.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/practice/PracticeChoice.h"
#include "core/trainer/practice/PracticeSchedule.h"
#include "core/trainer/practice/Progress.h"

#include <QTest>

#include <set>

namespace {

// Present active only: six cells, 1st singular .. 3rd plural.
PracticeChoice PresentActive()
{
    PracticeChoice choice;
    for (const Tense tense : {Tense::kPluperfect, Tense::kPerfect, Tense::kImperfect, Tense::kFuture1, Tense::kFuture2})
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

// A draw value that takes the due cell (three in four), and one that takes a
// never-asked cell instead (one in four).
constexpr int kTakeDue = 32767;
constexpr int kTakeFresh = 0;

} // namespace

class TestSchedule : public QObject {
    Q_OBJECT

private slots:
    // The box and the due clock after each answer, from a first answer on:
    // a mistake always falls back to box 1 (three tasks), each right answer
    // climbs one box, with gaps of 3, 6, 15, 40 and 100 tasks.
    void boxesAndGrowingGaps_data()
    {
        QTest::addColumn<QString>("answers");  // r right, w wrong, one a task
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("gap");
        QTest::newRow("w") << "w" << 1 << 3;
        QTest::newRow("r, first answer") << "r" << 3 << 15;
        QTest::newRow("wr") << "wr" << 2 << 6;
        QTest::newRow("wrr") << "wrr" << 3 << 15;
        QTest::newRow("wrrr") << "wrrr" << 4 << 40;
        QTest::newRow("wrrrr") << "wrrrr" << 5 << 100;
        QTest::newRow("wrrrrrr stays in the top box") << "wrrrrrr" << 5 << 100;
        QTest::newRow("rrrw back to the first box") << "rrrw" << 1 << 3;
    }

    void boxesAndGrowingGaps()
    {
        QFETCH(QString, answers);
        QFETCH(int, level);
        QFETCH(int, gap);
        PracticeSchedule schedule;
        for (const QChar answer : answers) {
            schedule.Tick();
            schedule.Record("amare", k2Sg, answer == u'r');
        }
        const PracticeSchedule::Box box = schedule.Find("amare", k2Sg);
        QCOMPARE(int(box.level), level);
        QCOMPARE(box.due, schedule.Clock() + std::uint32_t(gap));
        // Boxes belong to their verb.
        QCOMPARE(int(schedule.Find("monere", k2Sg).level), 0);
    }

    // A wrong cell is back as the third task after its mistake, ahead of
    // never-asked cells, and again until it climbs; meanwhile never-asked
    // cells fill the tasks.
    void wrongCellComesBackWithinThreeTasks()
    {
        PracticeSchedule schedule;
        const PracticeChoice choice = PresentActive();
        // Task 1: 1st singular, answered wrong.
        schedule.Tick();
        schedule.Record("amare", k1Sg, false);
        QStringList drawn;
        // Tasks 2 to 4 (one value each while nothing is due, plus one for
        // the never-asked cell), every answer right.
        for (int task = 2; task <= 4; ++task) {
            schedule.Tick();
            CRandom random;
            random.Feed({kTakeDue, 0});
            const TaskCode code = schedule.DrawScheduled(random, choice, "amare");
            drawn << Name(code);
            schedule.Record("amare", code, true);
        }
        QCOMPARE(drawn.size(), 3);
        QVERIFY2(!drawn.mid(0, 2).contains(Name(k1Sg)), qPrintable(drawn.join(", ")));
        QCOMPARE(drawn.last(), Name(k1Sg));
    }

    // With other moods chosen the schedule keeps their cells too and draws
    // among them: a wrong imperative comes back when due, the never-asked
    // cells are those of the chosen moods, and a verb without passive gets
    // no gerundive.
    void otherMoodsComeBack()
    {
        PracticeChoice choice;
        choice.SetMood(Mood::kImperative, true);
        choice.SetMood(Mood::kParticiple, true);
        choice.SetMood(Mood::kIndicative, false);
        choice.SetDrillWeakForms(true);
        const TaskCode plural = FormCode(Mood::kImperative, Person::kSecond, Number::kPlural, Tense::kPresent, Voice::kActive);
        PracticeSchedule schedule;
        schedule.Tick();
        schedule.Record("amare", plural, false);
        std::set<int> fresh;
        for (int value = 0; value <= CRandom::Max; value += 97) {
            CRandom random;
            random.Feed({kTakeFresh, value});
            const TaskCode code = schedule.DrawScheduled(random, choice, "amare");
            QVERIFY(code.mood == Mood::kImperative || code.mood >= Mood::kParticiple);
            fresh.insert(FormCellIndex(code));
        }
        QCOMPARE(fresh.size(), std::size_t(6));  // the singular imperative and the five of Partizip
        QVERIFY(!fresh.contains(FormCellIndex(plural)));
        for (int task = 0; task < 3; ++task)
            schedule.Tick();
        CRandom random;
        random.Feed({kTakeDue});
        QCOMPARE(schedule.DrawScheduled(random, choice, "amare"), plural);

        for (int value = 0; value <= CRandom::Max; value += 97) {
            CRandom again;
            again.Feed({kTakeFresh, value});
            QVERIFY(schedule.DrawScheduled(again, choice, "venire", nullptr, true).mood != Mood::kGerundive);
        }
    }

    // The rule in rows: which cell the draw takes, given the clock, the
    // boxes and the fed values.
    void drawRule_data()
    {
        QTest::addColumn<QList<int>>("boxes");  // per cell 1Sg .. 3Pl: level, due (0 0: never asked)
        QTest::addColumn<int>("clock");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<int>>("cell");  // person, number
        QTest::addColumn<int>("valuesTaken");
        const QList<int> fresh{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("nothing asked: a never-asked cell by the second value")
            << fresh << 1 << QList<int>{kTakeDue, LowestDrawFor(4, 6)} << QList<int>{3, 1} << 2;
        QTest::newRow("one due: taken three times in four")
            << QList<int>{1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 5 << QList<int>{kTakeDue} << QList<int>{1, 1} << 1;
        QTest::newRow("one due, share value 8191: a never-asked cell")
            << QList<int>{1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 5 << QList<int>{8191, 0} << QList<int>{1, 2} << 2;
        QTest::newRow("one due, share value 8192: the due cell")
            << QList<int>{1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 5 << QList<int>{8192} << QList<int>{1, 1} << 1;
        QTest::newRow("not yet due: a never-asked cell")
            << QList<int>{1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 5 << QList<int>{kTakeDue, 0} << QList<int>{1, 2} << 2;
        QTest::newRow("two due: the longer overdue")
            << QList<int>{2, 9, 0, 0, 1, 7, 0, 0, 0, 0, 0, 0} << 10 << QList<int>{kTakeDue} << QList<int>{2, 1} << 1;
        QTest::newRow("due at the same clock: the lower box")
            << QList<int>{2, 7, 0, 0, 1, 7, 0, 0, 0, 0, 0, 0} << 10 << QList<int>{kTakeDue} << QList<int>{2, 1} << 1;
        QTest::newRow("all asked, one due: it, even on the fresh share")
            << QList<int>{3, 20, 3, 20, 3, 20, 3, 20, 1, 8, 3, 20} << 9 << QList<int>{kTakeFresh} << QList<int>{3, 1} << 1;
        QTest::newRow("all asked, none due: the soonest")
            << QList<int>{3, 20, 3, 20, 4, 17, 3, 20, 3, 30, 3, 21} << 9 << QList<int>{kTakeFresh} << QList<int>{2, 1} << 1;
    }

    void drawRule()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(int, clock);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, cell);
        QFETCH(int, valuesTaken);
        PracticeSchedule schedule;
        schedule.SetClock(std::uint32_t(clock));
        const TaskCode cells[6] = {{Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, {Person::kFirst, Number::kPlural, Tense::kPresent, Voice::kActive}, {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive}, {Person::kSecond, Number::kPlural, Tense::kPresent, Voice::kActive}, {Person::kThird, Number::kSingular, Tense::kPresent, Voice::kActive}, {Person::kThird, Number::kPlural, Tense::kPresent, Voice::kActive}};
        for (int i = 0; i < 6; ++i)
            if (boxes[2 * i] != 0)
                schedule.Set("amare", cells[i], {std::uint8_t(boxes[2 * i]), std::uint32_t(boxes[2 * i + 1])});
        // Another verb's boxes change nothing.
        schedule.Set("monere", k3Pl, {1, 0});
        CRandom random;
        for (const int value : values)
            random.Feed({value});
        random.Feed({12345});
        const TaskCode code = schedule.DrawScheduled(random, PresentActive(), "amare");
        QCOMPARE((QList<int>{CodeOf(code.person), CodeOf(code.number)}), cell);
        QCOMPARE(code.tense, Tense::kPresent);
        QCOMPARE(code.voice, Voice::kActive);
        // The values left over: the marker follows exactly the ones taken.
        for (int i = valuesTaken; i < values.size(); ++i)
            QCOMPARE(random.Next(), values[i]);
        QCOMPARE(random.Next(), 12345);
    }

    // With mistakes waiting, never-asked cells get exactly one value in four.
    void neverAskedShare()
    {
        PracticeSchedule schedule;
        schedule.SetClock(10);
        schedule.Set("amare", k1Sg, {1, 4});
        int fresh = 0;
        for (int r = 0; r <= CRandom::Max; ++r) {
            CRandom random;
            random.Feed({r, 0});
            if (schedule.DrawScheduled(random, PresentActive(), "amare") != k1Sg)
                ++fresh;
        }
        QCOMPARE(fresh, (CRandom::Max + 1) / 4);
    }

    // The schedule goes into the progress file in lines of its own and comes
    // back whole; a file without them reads as before, and a damaged box
    // line is skipped and counted like any other.
    void keptInTheProgressFile()
    {
        Progress progress;
        progress.Record("a", k2Sg, false, "2026-12-15");
        progress.Schedule().SetClock(41);
        progress.Schedule().Record("amare", k2Sg, false);
        progress.Schedule().Record("vocare nova", k3Pl, true);
        const std::string text = FormatProgress(progress);
        QCOMPARE(QByteArray::fromStdString(text), QByteArray("cell a 2 1 0 0 0 1 2026-12-15\r\n"
                                                             "clock 41\r\n"
                                                             "box 2 1 0 0 1 44 amare\r\n"
                                                             "box 3 2 0 0 3 56 vocare nova\r\n"));
        std::size_t damaged = 99;
        QCOMPARE(ParseProgress(text, &damaged), progress);
        QCOMPARE(damaged, 0u);

        const Progress old = ParseProgress("cell a 2 1 0 0 0 1 2026-12-15\r\nrun 2026-12-15 0 1 ungenügend\r\n", &damaged);
        QVERIFY(old.Schedule().Empty());
        QCOMPARE(damaged, 0u);

        const Progress bad = ParseProgress("clock x\r\nbox 2 1 0 0 9 44 amare\r\nbox 2 1 0 0 1 44\r\nbox 4 1 0 0 1 4 amare\r\n"
                                           "box 2 1 0 0 2 44 amare\r\n",
                                           &damaged);
        QCOMPARE(damaged, 4u);
        QCOMPARE(int(bad.Schedule().Find("amare", k2Sg).level), 2);
    }
};

QTEST_APPLESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
