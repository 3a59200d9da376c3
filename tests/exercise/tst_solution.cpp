#include "tests/support/TaskCodes.h"
#include "tests/support/TaskDraws.h"
#include "tests/support/TrainerFixture.h"
#include "core/trainer/exercise/BuildUp.h"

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
        // Compared byte for byte: case and blanks count, and the status bar
        // says that only they differ.
        QTest::newRow("Amo") << 0 << amo << u"Amo"_s << u"amo"_s << false
                             << u"Fast richtig: nur die Groß- und Kleinschreibung weicht ab"_s;
        QTest::newRow("amo blank") << 0 << amo << u"amo "_s << u"amo"_s << false
                                   << u"Fast richtig: nur die Leerzeichen weichen ab"_s;
        QTest::newRow(" AMO ") << 0 << amo << u" AMO "_s << u"amo"_s << false
                               << u"Fast richtig: nur Groß- und Kleinschreibung und Leerzeichen weichen ab"_s;
        QTest::newRow("empty answer") << 0 << amo << QString() << u"amo"_s << false << QString();
        QTest::newRow("amatus sum") << 0 << QList<int>{1, 1, -2, 1} << u"amatus sum"_s << u"amatus sum"_s << true << QString();
        QTest::newRow("amatus two blanks") << 0 << QList<int>{1, 1, -2, 1} << u"amatus  sum"_s << u"amatus sum"_s << false
                                           << u"Fast richtig: nur die Leerzeichen weichen ab"_s;
        // The participle in any gender is right where it builds the form.
        QTest::newRow("amata sum") << 0 << QList<int>{1, 1, -2, 1} << u"amata sum"_s << u"amatus sum"_s << true << QString();
        QTest::newRow("amatum erat") << 0 << QList<int>{3, 1, -3, 1} << u"amatum erat"_s << u"amatus erat"_s << true << QString();
        QTest::newRow("amatae erant") << 0 << QList<int>{3, 2, -3, 1} << u"amatae erant"_s << u"amati erant"_s << true << QString();
        QTest::newRow("amata erimus") << 0 << QList<int>{1, 2, 2, 1} << u"amata erimus"_s << u"amati erimus"_s << true << QString();
        // but only there, and only with a gender ending of the right number.
        QTest::newRow("amatae sum") << 0 << QList<int>{1, 1, -2, 1} << u"amatae sum"_s << u"amatus sum"_s << false << QString();
        QTest::newRow("amatorum sum") << 0 << QList<int>{1, 1, -2, 1} << u"amatorum sum"_s << u"amatus sum"_s << false << QString();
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
        FeedTask(t.trainer.Random(), task[0], task[1], task[2], task[3]);
        view.OnNewTask();
        t.Type(IDC_ANSWER, answer);
        view.OnShowSolution();

        QCOMPARE(t.Text(IDC_SOLUTION), solution);
        QCOMPARE(U(view.m_solution), solution);
        QCOMPARE(U(view.m_answer), answer);
        QCOMPARE(t.site.bitmaps[IDC_RESULT], int(right ? IDB_CHECK : IDB_CROSS));
        QCOMPARE(t.trainer.CorrectCount(), right ? 1 : 0);
        QCOMPARE(t.trainer.TaskCount(), 1);
        QVERIFY(!t.site.IsControlEnabled(IDC_ANSWER));
        // The naming of the answer first, then how the solution is built.
        const QString buildUp = U(DescribeBuildUp(t.trainer.CurrentVerb(), t.trainer.Task()));
        QCOMPARE(buildUp.isEmpty(), solution.isEmpty());
        QCOMPARE(t.Status(), status.isEmpty() || buildUp.isEmpty() ? status + buildUp : status + u" – "_s + buildUp);

        // The next task brings back the idle prompt.
        view.OnNewTask();
        QCOMPARE(t.Status(), QString());
    }

    // A right answer counts once per task, however often the solution is
    // shown; the first check goes to the progress once the form shows it.
    void rightAnswerCountsOncePerTask()
    {
        TrainerFixture t(kVerbs);
        CMorvadoView& view = *t.view;
        std::vector<CheckedAnswer> checked;
        view.onAnswerChecked = [&](const CheckedAnswer& answer) {
            QCOMPARE(t.site.bitmaps[IDC_RESULT], int(IDB_CHECK));
            checked.push_back(answer);
        };
        for (int task = 1; task <= 2; ++task) {
            FeedTask(t.trainer.Random(), 1, 1, 0, 0);
            view.OnNewTask();
            t.Type(IDC_ANSWER, u"amo"_s);
            for (int press = 0; press < 3; ++press) {
                t.site.bitmaps[IDC_RESULT] = 0;
                view.OnShowSolution();
                QCOMPARE(t.site.bitmaps[IDC_RESULT], int(IDB_CHECK));  // the verdict is shown again
                QCOMPARE(t.Text(IDC_SOLUTION), u"amo"_s);
            }
            QCOMPARE(t.trainer.CorrectCount(), task);
            QCOMPARE(t.trainer.TaskCount(), task);
            QCOMPARE(checked.size(), std::size_t(task));
            QCOMPARE(checked.back(), (CheckedAnswer{"amare", "a", CodeFromInts(1, 1, 0, 0), true}));
        }
    }

    // No task, or a verb the check refuses (which is never asked): the empty
    // answer equals the empty solution field, but that is not a right
    // answer, and no bare ending is shown.
    void nothingBuiltIsNeverRight_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("task");
        QTest::newRow("before the first task") << QByteArray(kVerbs) << QList<int>{};
        QTest::newRow("ere without class") << QByteArray("blaterere,blateravi,,-1\r\n") << QList<int>{1, 1, 0, 0};
        QTest::newRow("no rule for the infinitive") << QByteArray("amara,amavi,amatus,-1\r\n") << QList<int>{2, 1, -1, 0};
        QTest::newRow("perfect not in i") << QByteArray("amare,amavit,amatus,-1\r\n") << QList<int>{2, 1, -2, 0};
        QTest::newRow("perfect i alone") << QByteArray("amare,i,amatus,-1\r\n") << QList<int>{1, 1, -2, 0};
    }

    void nothingBuiltIsNeverRight()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, task);
        TrainerFixture t(file);
        CMorvadoView& view = *t.view;
        int checked = 0;
        view.onAnswerChecked = [&](const CheckedAnswer&) { ++checked; };
        if (!task.isEmpty()) {
            FeedTask(t.trainer.Random(), task[0], task[1], task[2], task[3]);
            view.OnNewTask();
            // A verb the trainer does not conjugate right is never asked:
            // no task is counted, and the status bar says why.
            QVERIFY(!t.Status().isEmpty());
            QCOMPARE(t.trainer.TaskCount(), 0);
        }
        view.OnShowSolution();
        view.OnShowSolution();
        QCOMPARE(t.Text(IDC_SOLUTION), QString());
        QCOMPARE(t.site.bitmaps[IDC_RESULT], int(IDB_CROSS));
        QCOMPARE(t.trainer.CorrectCount(), 0);
        QCOMPARE(checked, 0);
    }

    // The solution is a form of the verb the form shows when it is asked
    // for: moving to another verb, or typing one, after the task was posed
    // builds that verb's form, participle included.
    void solutionFollowsTheVerbShownNow_data()
    {
        QTest::addColumn<QList<int>>("task");
        QTest::addColumn<QString>("typed");  // empty: ">" instead
        QTest::addColumn<QString>("solution");
        QTest::newRow("present after >") << QList<int>{2, 1, 0, 0} << QString() << u"mones"_s;
        QTest::newRow("perfect passive after >") << QList<int>{1, 1, -2, 1} << QString() << u"monitus sum"_s;
        QTest::newRow("typed verb") << QList<int>{1, 2, 1, 0} << u"cantare,cantavi,cantatus"_s << u"cantabimus"_s;
        QTest::newRow("typed verb, pluperfect passive") << QList<int>{3, 2, -3, 1} << u"cantare,cantavi,cantatus"_s
                                                        << u"cantati erant"_s;
    }

    void solutionFollowsTheVerbShownNow()
    {
        QFETCH(QList<int>, task);
        QFETCH(QString, typed);
        QFETCH(QString, solution);
        TrainerFixture t(kVerbs);
        CMorvadoView& view = *t.view;
        FeedTask(t.trainer.Random(), task[0], task[1], task[2], task[3]);
        view.OnNewTask();
        if (typed.isEmpty()) {
            view.OnNextVerb();
        } else {
            const QStringList parts = typed.split(u',');
            t.Type(IDC_INFINITIVE, parts[0]);
            t.Type(IDC_PERFECT, parts[1]);
            t.Type(IDC_PARTICIPLE, parts[2]);
        }
        view.OnShowSolution();
        QCOMPARE(t.Text(IDC_SOLUTION), solution);
    }
};

QTEST_GUILESS_MAIN(TestSolution)
#include "tst_solution.moc"
