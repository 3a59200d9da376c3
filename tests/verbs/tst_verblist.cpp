/*
 * Exercises a list of verbs linked into a ring through one end marker, then the random number
 * generator. Tests append entries, keep the returned positions and walk or remove through them, so
 * they show which positions stay usable after a change. The generator tests pin its exact
 * sequence, how fed draws come before it, and its range.
 */
#include "core/trainer/random/CRandom.h"
#include "core/trainer/verbs/VerbList.h"

#include <QTest>

#include <vector>

namespace {

VerbEntry Verb(const char* infinitive)
{
    // Only the infinitive tells entries apart here; -1 is also what the file reader gives when a
    // line has no number.
    return {infinitive, "", "", -1};
}

std::vector<std::string> Infinitives(const VerbList& list)
{
    std::vector<std::string> out;
    for (const VerbEntry& entry : list)
        out.push_back(entry.infinitive);
    return out;
}

} // namespace

class TestVerbList : public QObject {
    Q_OBJECT

private slots:
    void emptyListIsARingThroughItsEndMarker()
    {
        VerbList list;
        QCOMPARE(list.Count(), 0u);
        QVERIFY(list.First() == list.End());
        QVERIFY(list.Next(list.End()) == list.End());
        QVERIFY(list.Previous(list.End()) == list.End());
        QVERIFY(!list.IsEntry(list.End()));
        // A default-made position is unset, which is something other than the end marker of a
        // list.
        QVERIFY(!VerbList::Position().IsSet());
    }

    void linksCloseIntoARing()
    {
        VerbList list;
        const auto a = list.Append(Verb("a"));
        const auto b = list.Append(Verb("b"));
        const auto c = list.Append(Verb("c"));
        QCOMPARE(list.Count(), 3u);
        QVERIFY(list.First() == a);
        QVERIFY(list.Last() == c);
        QVERIFY(list.Next(a) == b && list.Next(b) == c);
        QVERIFY(list.Next(c) == list.End());
        // The end marker closes the ring: stepping on from it gives the first entry, stepping back
        // the last.
        QVERIFY(list.Next(list.End()) == a);
        QVERIFY(list.Previous(a) == list.End());
        QVERIFY(list.Previous(list.End()) == c);
        QCOMPARE(list.At(b).infinitive, std::string("b"));
    }

    // Removal answers the following position and leaves other positions valid.
    void removeReturnsTheFollowingPosition()
    {
        VerbList list;
        const auto a = list.Append(Verb("a"));
        const auto b = list.Append(Verb("b"));
        const auto c = list.Append(Verb("c"));
        QVERIFY(list.Remove(b) == c);
        QCOMPARE(list.Count(), 2u);
        QVERIFY(list.Next(a) == c && list.Previous(c) == a);
        // c was the last entry, so what follows it is the end marker; the same holds for a,
        // removed as the only one left.
        QVERIFY(list.Remove(c) == list.End());
        QVERIFY(list.Remove(a) == list.End());
        QCOMPARE(list.Count(), 0u);
        QVERIFY(list.First() == list.End());

        // A list emptied by removals must still link a new entry as both first and last.
        const auto d = list.Append(Verb("d"));
        QVERIFY(list.First() == d && list.Last() == d);
    }

    void positionsSurviveOtherAppendsAndRemovals()
    {
        VerbList list;
        const auto a = list.Append(Verb("a"));
        const auto keep = list.Append(Verb("keep"));
        list.Append(Verb("c"));
        for (int i = 0; i < 100; ++i)
            list.Append(Verb("x"));
        list.Remove(a);
        list.Remove(list.Last());
        QCOMPARE(list.At(keep).infinitive, std::string("keep"));
        QVERIFY(list.First() == keep);
        // 3 named entries and 100 fillers make 103; taking away the first and the last leaves 101.
        QCOMPARE(list.Count(), 101u);
    }

    // Equal entries stand side by side as separate entries.
    void duplicatesAreSeparateEntries()
    {
        VerbList list;
        const auto first = list.Append({"amare", "amavi", "amatus", -1});
        const auto second = list.Append({"amare", "amavi", "amatus", -1});
        QVERIFY(first != second);
        list.Remove(first);
        QCOMPARE(Infinitives(list), std::vector<std::string>{"amare"});
    }

    void clearEmptiesTheList()
    {
        VerbList list;
        for (const char* name : {"a", "b", "c"})
            list.Append(Verb(name));
        list.Clear();
        QCOMPARE(list.Count(), 0u);
        QVERIFY(list.First() == list.End());
        list.Append(Verb("d"));
        QCOMPARE(Infinitives(list), std::vector<std::string>{"d"});
    }

    // The generator's known sequence for seed 1, and fed draws first.
    void generatorFollowsItsRecurrence()
    {
        CRandom random(1);
        const int expected[] = {41, 18467, 6334, 26500, 19169};
        for (const int value : expected)
            QCOMPARE(random.Next(), value);

        CRandom fed(1);
        // Fed values are clamped to 0..32767, so 40000 gives 32767 and -5 gives 0. The fifth draw
        // is 41, the first of seed 1, so feeding used up nothing of the sequence.
        fed.Feed({32767, 0, 40000, -5});
        QCOMPARE(fed.Next(), 32767);
        QCOMPARE(fed.Next(), 0);
        QCOMPARE(fed.Next(), 32767);
        QCOMPARE(fed.Next(), 0);
        QCOMPARE(fed.Next(), 41);
    }

    void generatorStaysInRange()
    {
        CRandom random(0xDEADBEEF);
        // Both bounds start at the opposite extreme, so the final values come from real draws. The
        // fixed seed makes the run repeatable, and both ends of the range must actually be
        // reached.
        int low = CRandom::Max;
        int high = 0;
        for (int i = 0; i < 100000; ++i) {
            const int value = random.Next();
            low = std::min(low, value);
            high = std::max(high, value);
        }
        QCOMPARE(low, 0);
        QCOMPARE(high, CRandom::Max);
    }
};

QTEST_GUILESS_MAIN(TestVerbList)
#include "tst_verblist.moc"
