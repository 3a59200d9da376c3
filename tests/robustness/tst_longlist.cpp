#include "core/trainer/verbs/VerbList.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

VerbEntry Verb(int i)
{
    return {"v" + std::to_string(i), "p" + std::to_string(i), "", i};
}

// Walks the list both ways and checks it against the numbers expected.
void CheckList(const VerbList& list, const std::vector<int>& expected)
{
    QCOMPARE(list.Count(), static_cast<std::uint32_t>(expected.size()));
    std::size_t i = 0;
    for (auto p = list.First(); p != list.End(); p = list.Next(p), ++i) {
        QVERIFY(i < expected.size());
        QCOMPARE(list.At(p), Verb(expected[i]));
    }
    QCOMPARE(i, expected.size());
    for (auto p = list.Last(); p != list.End(); p = list.Previous(p))
        QCOMPARE(list.At(p), Verb(expected[--i]));
    QCOMPARE(i, std::size_t(0));
}

} // namespace

// A list far longer than the learner's, over many storage blocks: order,
// positions and texts survive removals, reuse of removed places and Clear.
class TestLongList : public QObject {
    Q_OBJECT

private slots:
    void manyEntriesAppendedRemovedAndReused()
    {
        constexpr int count = 60000;
        VerbList list;
        std::vector<int> expected;
        std::vector<VerbList::Position> kept;
        for (int i = 0; i < count; ++i) {
            const auto p = list.Append(Verb(i));
            if (i % 3 == 0) {
                kept.push_back(p);
                expected.push_back(i);
            }
        }
        // Remove every entry but each third one, from wherever it stands.
        for (auto p = list.First(); p != list.End();)
            p = list.At(p).conjugation % 3 ? list.Remove(p) : list.Next(p);
        CheckList(list, expected);
        for (std::size_t k = 0; k < kept.size(); k += 997)
            QCOMPARE(list.At(kept[k]), Verb(expected[k]));

        // New entries fill the freed places and still come last.
        for (int i = count; i < 2 * count; ++i) {
            list.Append(Verb(i));
            expected.push_back(i);
        }
        CheckList(list, expected);

        list.Clear();
        CheckList(list, {});
        list.Append(Verb(7));
        CheckList(list, {7});
    }
};

QTEST_GUILESS_MAIN(TestLongList)
#include "tst_longlist.moc"
