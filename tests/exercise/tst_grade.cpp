#include "tests/support/TaskDraws.h"
#include "tests/support/TrainerFixture.h"
#include "core/trainer/exercise/Grade.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGrade : public QObject {
    Q_OBJECT

private slots:
    // Each lower bound belongs to the higher mark; comparisons are exact.
    void marks_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("mark");

        const auto row = [](int c, int t, const QString& mark) {
            QTest::addRow("%d of %d", c, t) << c << t << mark;
        };
        row(0, 0, u"sehr gut"_s);   // no task posed yet
        row(0, 1, u"ungenügend"_s);
        row(1, 7, u"ungenügend"_s);
        row(1, 6, u"mangelhaft"_s);
        row(2, 7, u"mangelhaft"_s);
        row(2, 6, u"ausreichend"_s);
        row(1, 3, u"ausreichend"_s);
        row(3, 6, u"befriedigend"_s);
        row(1, 2, u"befriedigend"_s);
        row(4, 6, u"gut"_s);
        row(2, 3, u"gut"_s);
        row(4, 5, u"gut"_s);
        row(5, 6, u"sehr gut"_s);
        row(6, 6, u"sehr gut"_s);
        // 6c and k*t beyond 32 bits.
        row(2147483647, 2147483647, u"sehr gut"_s);
        row(357913941, 2147483647, u"ungenügend"_s);
        row(357913942, 2147483647, u"mangelhaft"_s);
        // Not reachable from the trainer any more, but the text stays defined.
        row(2, 0, u"sehr gut"_s);
        row(3, 2, u"keine (mehr richtige Antworten als Aufgaben)"_s);
    }

    void marks()
    {
        QFETCH(int, correct);
        QFETCH(int, tasks);
        QFETCH(QString, mark);
        QCOMPARE(U(GradeText(correct, tasks)),
                 u"%1 von %2 Aufgaben richtig\nNote: %3"_s.arg(correct).arg(tasks).arg(mark));
    }

    // The box shows the counters with the caption "Bewertung" and changes
    // nothing, however often it is pressed.
    void gradeBoxLeavesTheStateAlone()
    {
        TrainerFixture t("amare,amavi,amatus,-1\r\n");
        CMorvadoView& view = *t.view;
        // Six tasks, four of them right.
        for (int task = 0; task < 6; ++task) {
            FeedTask(t.trainer.Random(), 1, 1, 0, 0);
            view.OnNewTask();
            t.Type(IDC_ANSWER, task < 4 ? u"amo"_s : u"amas"_s);
            view.OnShowSolution();
        }
        view.OnNewTask();  // a seventh task, not answered: the grade counts it
        QCOMPARE(t.trainer.TaskCount(), 7);
        t.Type(IDC_ANSWER, u"typed"_s);

        view.OnGrade();
        view.OnGrade();
        QCOMPARE(t.site.boxes.size(), std::size_t(2));
        for (const FakeFormSite::Box& box : t.site.boxes) {
            QCOMPARE(U(box.text), u"4 von 7 Aufgaben richtig, 1 übersprungen\nNote: befriedigend\n\n"
                                  "Falsch beantwortet:\n"
                                  "amare, 1. Person Singular Präsens Aktiv: amas – richtig: amo\n"
                                  "amare, 1. Person Singular Präsens Aktiv: amas – richtig: amo"_s);
            QCOMPARE(U(box.caption), u"Bewertung"_s);
        }
        QCOMPARE(t.trainer.TaskCount(), 7);
        QCOMPARE(t.trainer.CorrectCount(), 4);
        QCOMPARE(t.Text(IDC_ANSWER), u"typed"_s);  // the form is neither read nor written
        QCOMPARE(U(view.m_answer), QString());  // as the last task left it
    }
};

QTEST_GUILESS_MAIN(TestGrade)
#include "tst_grade.moc"
