#include "tests/exercise/TaskDraws.h"
#include "tests/exercise/TrainerFixture.h"
#include "trainer/exercise/Draw.h"

#include <QTest>

using namespace Qt::StringLiterals;

// "neue Aufgabe" on a trainer without a window.
class TestTask : public QObject {
    Q_OBJECT

private slots:
    // Four draws in the order person, number, tense, voice; the bounds of
    // each range and the top draw 32767, and the question they compose.
    void drawsMakeTheTaskAndItsQuestion_data()
    {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("task");
        QTest::addColumn<QString>("question");

        const auto row = [](const char* name, QList<int> draws, QList<int> task, const QString& question) {
            QTest::newRow(name) << draws << task << question;
        };
        row("all zero", {0, 0, 0, 0}, {1, 1, -3, 0}, u"Wie lautet die 1. Person Singular Plusquamperfekt Aktiv ?"_s);
        row("all top", {32767, 32767, 32767, 32767}, {3, 2, 2, 1}, u"Wie lautet die 3. Person Plural Futur2 Passiv ?"_s);
        row("present active", {0, 0, 16384, 0}, {1, 1, 0, 0}, u"Wie lautet die 1. Person Singular Präsens Aktiv ?"_s);
        row("person 10922", {10922, 0, 0, 0}, {1, 1, -3, 0}, {});
        row("person 10923", {10923, 0, 0, 0}, {2, 1, -3, 0}, {});
        row("person 21844", {21844, 0, 0, 0}, {2, 1, -3, 0}, {});
        row("person 21845", {21845, 0, 0, 0}, {3, 1, -3, 0}, {});
        row("number 16383", {0, 16383, 0, 0}, {1, 1, -3, 0}, {});
        row("number 16384", {0, 16384, 0, 0}, {1, 2, -3, 0}, {});
        row("tense 5461", {0, 0, 5461, 0}, {1, 1, -3, 0}, {});
        row("tense 5462", {0, 0, 5462, 0}, {1, 1, -2, 0}, u"Wie lautet die 1. Person Singular Perfekt Aktiv ?"_s);
        row("tense 16383", {0, 0, 16383, 0}, {1, 1, -1, 0}, u"Wie lautet die 1. Person Singular Imperfekt Aktiv ?"_s);
        row("tense 27305", {0, 0, 27305, 0}, {1, 1, 1, 0}, u"Wie lautet die 1. Person Singular Futur1 Aktiv ?"_s);
        row("tense 27306", {0, 0, 27306, 0}, {1, 1, 2, 0}, {});
        row("voice 16383", {0, 0, 0, 16383}, {1, 1, -3, 0}, {});
        row("voice 16384", {0, 0, 0, 16384}, {1, 1, -3, 1}, u"Wie lautet die 1. Person Singular Plusquamperfekt Passiv ?"_s);
        row("plural future active", {10923, 16384, 21845, 0}, {2, 2, 1, 0}, u"Wie lautet die 2. Person Plural Futur1 Aktiv ?"_s);
    }

    void drawsMakeTheTaskAndItsQuestion()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, task);
        QFETCH(QString, question);

        TrainerFixture t;
        CMorvadoView& view = *t.view;
        view.Random().Feed({draws[0], draws[1], draws[2], draws[3]});
        view.OnNewTask();
        QCOMPARE((QList<int>{view.m_person, view.m_number, view.m_tense, view.m_voice}), task);
        if (!question.isEmpty()) {
            QCOMPARE(U(view.m_prompt), question);
            QCOMPARE(t.Text(IDC_PROMPT), question);
        }
    }

    // The helper that feeds tasks in other tests must hit the intended task.
    void lowestDrawsSelectEveryTask()
    {
        CRandom random;
        for (int tense = -3; tense <= 2; ++tense) {
            FeedTask(random, 3, 2, tense, 1);
            QCOMPARE(DrawInRange(random, 1, 3), 3);
            QCOMPARE(DrawInRange(random, 1, 2), 2);
            QCOMPARE(DrawInRange(random, -3, 6), tense);
            QCOMPARE(DrawInRange(random, 0, 2), 1);
        }
    }

    // The form is not read first: what was typed since the last reading is
    // replaced by the members, the participle stem comes from the member.
    void taskOverwritesUnreadInputAndOpensTheAnswer()
    {
        TrainerFixture t("amare,amavi,amatus,-1\r\n");
        CMorvadoView& view = *t.view;
        t.Type(IDC_PARTICIPLE, u"laudatus"_s);
        t.Type(IDC_ANSWER, u"amo"_s);
        t.Type(IDC_SOLUTION, u"amas"_s);
        t.site.bitmaps[IDC_RESULT] = IDB_CROSS;
        t.site.statusMessage = A(u"„amas“ ist 2. Person Singular Präsens Aktiv"_s);
        QVERIFY(!t.site.IsControlEnabled(IDC_ANSWER));

        view.OnNewTask();
        QCOMPARE(view.m_taskCount, 1);
        QCOMPARE(t.Text(IDC_PARTICIPLE), u"amatus"_s);
        QCOMPARE(U(view.m_participleStem), u"amat"_s);
        QCOMPARE(t.Text(IDC_ANSWER), QString());  // the form was never read
        QCOMPARE(t.Text(IDC_SOLUTION), QString());
        QVERIFY(t.site.IsControlEnabled(IDC_ANSWER));
        QCOMPARE(t.site.bitmaps[IDC_RESULT], int(IDB_CROSS));  // the last verdict stays
        QCOMPARE(t.Status(), QString());                        // back to the idle prompt

        // A second task without a solution counts as well; the first is lost.
        view.OnNewTask();
        QCOMPARE(view.m_taskCount, 2);
        QCOMPARE(view.m_correctCount, 0);
    }

    void emptyListStillPosesATask()
    {
        TrainerFixture t;
        t.view->Random().Feed({0, 0, 16384, 0});
        t.view->OnNewTask();
        QCOMPARE(t.view->m_taskCount, 1);
        QCOMPARE(t.Text(IDC_PROMPT), u"Wie lautet die 1. Person Singular Präsens Aktiv ?"_s);
        QCOMPARE(U(t.view->m_participleStem), QString());
    }

    // The scaling shared with "Zufall": floor(r * n / 32767), the top draw
    // capped at n - 1.
    void scaleDraw_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<uint>("n");
        QTest::addColumn<uint>("offset");
        QTest::newRow("3 of 10922") << 10922 << 3u << 0u;
        QTest::newRow("3 of 10923") << 10923 << 3u << 1u;
        QTest::newRow("3 of 21845") << 21845 << 3u << 2u;
        QTest::newRow("3 of 32767") << 32767 << 3u << 2u;
        QTest::newRow("1 of 32767") << 32767 << 1u << 0u;
        QTest::newRow("0 of empty") << 0 << 0u << 0u;
        // Large counts must not overflow 32 bits.
        QTest::newRow("100000 of 32766") << 32766 << 100000u << 99996u;
        QTest::newRow("100000 of 32767") << 32767 << 100000u << 99999u;
    }

    void scaleDraw()
    {
        QFETCH(int, r);
        QFETCH(uint, n);
        QFETCH(uint, offset);
        QCOMPARE(ScaleDraw(r, n), offset);
    }
};

QTEST_GUILESS_MAIN(TestTask)
#include "tst_task.moc"
