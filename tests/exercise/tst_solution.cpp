#include "tests/exercise/TaskDraws.h"
#include "tests/exercise/TrainerFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kVerbs = "amare,amavi,amatus,-1\r\n"
                               "monere,monui,monitus,0\r\n"
                               "regere,rexi,rectus,1\r\n";

// Moves the cursor to the verb at `index` of kVerbs.
void GoTo(CMorvadoView& view, int index)
{
    for (int i = 0; i < index; ++i)
        view.OnNextVerb();
}

} // namespace

// "Zeige Lösung" on a trainer without a window: the verdict, the count, and
// the description of a wrong answer that is another form of the verb.
class TestSolution : public QObject {
    Q_OBJECT

private slots:
    void verdict_data()
    {
        QTest::addColumn<int>("verb");
        QTest::addColumn<QList<int>>("task");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("solution");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("status");

        const QList<int> amo{1, 1, 0, 0};
        QTest::newRow("amo") << 0 << amo << u"amo"_s << u"amo"_s << true << QString();
        // Compared byte for byte: case and blanks count.
        QTest::newRow("Amo") << 0 << amo << u"Amo"_s << u"amo"_s << false << QString();
        QTest::newRow("amo blank") << 0 << amo << u"amo "_s << u"amo"_s << false << QString();
        QTest::newRow("empty answer") << 0 << amo << QString() << u"amo"_s << false << QString();
        QTest::newRow("amatus sum") << 0 << QList<int>{1, 1, -2, 1} << u"amatus sum"_s << u"amatus sum"_s << true << QString();
        QTest::newRow("amatus two blanks") << 0 << QList<int>{1, 1, -2, 1} << u"amatus  sum"_s << u"amatus sum"_s << false << QString();
        // Another form of the same verb is named in the status bar.
        QTest::newRow("monebas for moneo") << 1 << amo << u"monebas"_s << u"moneo"_s << false
                                           << u"„monebas“ ist 2. Person Singular Imperfekt Aktiv"_s;
        QTest::newRow("regeris twice") << 2 << amo << u"regeris"_s << u"rego"_s << false
                                       << u"„regeris“ ist 2. Person Singular Futur1 Passiv oder 2. Person Singular Präsens Passiv"_s;
        // A form of another verb is just wrong.
        QTest::newRow("amas for rego") << 2 << amo << u"amas"_s << u"rego"_s << false << QString();
    }

    void verdict()
    {
        QFETCH(int, verb);
        QFETCH(QList<int>, task);
        QFETCH(QString, answer);
        QFETCH(QString, solution);
        QFETCH(bool, right);
        QFETCH(QString, status);

        TrainerFixture t(kVerbs);
        CMorvadoView& view = *t.view;
        GoTo(view, verb);
        FeedTask(view.Random(), task[0], task[1], task[2], task[3]);
        view.OnNewTask();
        t.Type(IDC_ANSWER, answer);
        view.OnShowSolution();

        QCOMPARE(t.Text(IDC_SOLUTION), solution);
        QCOMPARE(U(view.m_solution), solution);
        QCOMPARE(U(view.m_answer), answer);
        QCOMPARE(t.site.bitmaps[IDC_RESULT], int(right ? IDB_CHECK : IDB_CROSS));
        QCOMPARE(view.m_correctCount, right ? 1 : 0);
        QCOMPARE(view.m_taskCount, 1);
        QVERIFY(!t.site.IsControlEnabled(IDC_ANSWER));
        QCOMPARE(t.Status(), status);

        // The next task brings back the idle prompt.
        view.OnNewTask();
        QCOMPARE(t.Status(), QString());
    }

    // A right answer counts once per task, however often the solution is shown.
    void rightAnswerCountsOncePerTask()
    {
        TrainerFixture t(kVerbs);
        CMorvadoView& view = *t.view;
        for (int task = 1; task <= 2; ++task) {
            FeedTask(view.Random(), 1, 1, 0, 0);
            view.OnNewTask();
            t.Type(IDC_ANSWER, u"amo"_s);
            for (int press = 0; press < 3; ++press) {
                t.site.bitmaps[IDC_RESULT] = 0;
                view.OnShowSolution();
                QCOMPARE(t.site.bitmaps[IDC_RESULT], int(IDB_CHECK));  // the verdict is shown again
                QCOMPARE(t.Text(IDC_SOLUTION), u"amo"_s);
            }
            QCOMPARE(view.m_correctCount, task);
            QCOMPARE(view.m_taskCount, task);
        }
    }

    // No task, or no builder for it: the empty answer equals the empty
    // solution field, but that is not a right answer.
    void nothingBuiltIsNeverRight_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("posed");
        QTest::newRow("before the first task") << QByteArray(kVerbs) << false;
        QTest::newRow("present task without class") << QByteArray() << true;
    }

    void nothingBuiltIsNeverRight()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, posed);
        TrainerFixture t(file);
        CMorvadoView& view = *t.view;
        if (posed) {
            FeedTask(view.Random(), 1, 1, 0, 0);
            view.OnNewTask();
        }
        view.OnShowSolution();
        view.OnShowSolution();
        QCOMPARE(t.Text(IDC_SOLUTION), QString());
        QCOMPARE(t.site.bitmaps[IDC_RESULT], int(IDB_CROSS));
        QCOMPARE(view.m_correctCount, 0);
    }

    // The solution is built from the stems that stand now: moving to another
    // verb after the task was posed builds that verb's form.
    void solutionFollowsTheVerbShownNow()
    {
        TrainerFixture t(kVerbs);
        CMorvadoView& view = *t.view;
        FeedTask(view.Random(), 2, 1, 0, 0);
        view.OnNewTask();
        view.OnNextVerb();
        view.OnShowSolution();
        QCOMPARE(t.Text(IDC_SOLUTION), u"mones"_s);
    }
};

QTEST_GUILESS_MAIN(TestSolution)
#include "tst_solution.moc"
