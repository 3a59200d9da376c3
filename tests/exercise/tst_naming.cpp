/*
 * Drives a Trainer directly through the naming exercise: a fixed draw is fed to its random source,
 * NewTask turns the draw into a form of the given verb, and NameForm judges a chosen cell against
 * that form. The practice choice and the draw have to be in place before NewTask, which depends on
 * both. CellsOfForm looks the shown form up independently of the task, and its result is what the
 * verdict's solution is compared with. The verdict, the counters, the score text and the grade
 * summary are then checked against each other for the same answer.
 */
#include "tests/support/TaskCodes.h"
#include "tests/support/TaskDraws.h"
#include "tests/support/TextHelpers.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/exercise/NamingTask.h"

#include <QTest>

using namespace Qt::StringLiterals;

// "Form bestimmen" on a trainer without a window: the form shown, the cells
// it stands in, and how a named cell is counted.
class TestNaming : public QObject {
    Q_OBJECT

private slots:
    void namedCellIsCheckedCountedAndKept_data()
    {
        // Four parts separated by single blanks; "-" stands for a missing participle, so that the
        // split still yields four.
        QTest::addColumn<QString>("verb");       // infinitive, perfect, participle, class
        // Tense runs from -3 (pluperfect) over 0 (present) to 2 (future perfect), voice is 0 for
        // active and 1 for passive: 2, 2, -1, 1 is the second person plural imperfect passive.
        QTest::addColumn<QList<int>>("drawn");   // the task drawn: person, number, tense, voice
        QTest::addColumn<QList<int>>("named");   // the learner's choice
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("cells");          // how many cells the form stands in
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("status");

        QTest::newRow("one cell") << u"monere monui monitus 0"_s << QList<int>{2, 2, -1, 1} << QList<int>{2, 2, -1, 1}
                                  << u"monebamini"_s << 1 << true
                                  << u"„monebamini“ ist 2. Person Plural Imperfekt Passiv"_s;
        QTest::newRow("two cells, the drawn one") << u"regere rexi rectus 1"_s << QList<int>{2, 1, 0, 1}
                                                  << QList<int>{2, 1, 0, 1} << u"regeris"_s << 2 << true
                                                  << u"„regeris“ ist 2. Person Singular Präsens Passiv oder 2. Person Singular Futur1 Passiv"_s;
        // Present passive is drawn and future passive named. Both are spelled "regeris", so the
        // choice is right although it differs from the draw, and the status is the same as in the
        // row before.
        QTest::newRow("two cells, the other one") << u"regere rexi rectus 1"_s << QList<int>{2, 1, 0, 1}
                                                  << QList<int>{2, 1, 1, 1} << u"regeris"_s << 2 << true
                                                  << u"„regeris“ ist 2. Person Singular Präsens Passiv oder 2. Person Singular Futur1 Passiv"_s;
        // A wrong choice that does give a form is answered with that form: the present passive
        // would be "monemini".
        QTest::newRow("wrong tense") << u"monere monui monitus 0"_s << QList<int>{2, 2, -1, 1} << QList<int>{2, 2, 0, 1}
                                     << u"monebamini"_s << 1 << false
                                     << u"„monebamini“ ist 2. Person Plural Imperfekt Passiv; Ihre Wahl wäre „monemini“"_s;
        // Here the choice gives no form to quote, so the status names the reason instead.
        QTest::newRow("wrong voice, none to choose") << u"esse fui - -1"_s << QList<int>{1, 1, 0, 0} << QList<int>{1, 1, 0, 1}
                                                     << u"sum"_s << 1 << false
                                                     << u"„sum“ ist 1. Person Singular Präsens Aktiv; Ihre Wahl: „esse“ hat kein Passiv"_s;
    }

    void namedCellIsCheckedCountedAndKept()
    {
        QFETCH(QString, verb);
        QFETCH(QList<int>, drawn);
        QFETCH(QList<int>, named);
        QFETCH(QString, form);
        QFETCH(int, cells);
        QFETCH(bool, right);
        QFETCH(QString, status);

        const QStringList parts = verb.split(u' ');
        const VerbEntry entry{A(parts[0]), A(parts[1]), parts[2] == u"-"_s ? std::string() : A(parts[2]), parts[3].toInt()};
        const TaskCode drawnCode = CodeFromInts(drawn[0], drawn[1], drawn[2], drawn[3]);
        const TaskCode namedCode = CodeFromInts(named[0], named[1], named[2], named[3]);

        Trainer trainer(CRandom(1));
        PracticeChoice choice;
        choice.Set(PracticeChoice::Option::kNameForm, true);
        trainer.SetPracticeChoice(choice);

        // The draw has to be fed before NewTask, which consumes it.
        FeedTask(trainer.Random(), drawnCode);
        const TaskOutcome task = trainer.NewTask(entry);
        QVERIFY(task.posed);
        QCOMPARE(U(task.form), form);
        QCOMPARE(U(task.prompt), u"Bestimme die Form „%1“ !"_s.arg(form));
        QVERIFY(trainer.IsNamingTask());
        const std::vector<TaskCode> found = CellsOfForm(entry, task.form);
        QCOMPARE(int(found.size()), cells);
        // Only membership is asked for, as the drawn cell may stand anywhere among several.
        QVERIFY(std::find(found.begin(), found.end(), drawnCode) != found.end());
        // A typed answer is no answer to this task: nothing is counted.
        QVERIFY(!trainer.ShowSolution(entry, task.form).built);
        QCOMPARE(trainer.CheckedCount(), 0);

        const Verdict verdict = trainer.NameForm(namedCode);
        QVERIFY(verdict.built);
        QCOMPARE(verdict.right, right);
        QCOMPARE(U(verdict.status), status);
        // The solution lists every cell of the form, not just the drawn one: two for "regeris".
        QCOMPARE(U(verdict.solution), U(DescribeCells(found)));
        QVERIFY(!verdict.buildUp.empty());
        // Counted under the cell drawn, as a typed answer is.
        QVERIFY(verdict.checked);
        // QVERIFY leaves the function when it fails, so checked is dereferenced only when it holds
        // a value.
        QCOMPARE(verdict.checked->task, drawnCode);
        QCOMPARE(verdict.checked->right, right);
        QCOMPARE(verdict.checked->infinitive, entry.infinitive);
        // Once per task, like the typed tasks.
        QVERIFY(!trainer.NameForm(namedCode).checked);
        // The second NameForm still gives a verdict but carries no checked answer, so both
        // counters stay where the first one put them.
        QCOMPARE(trainer.CheckedCount(), 1);
        QCOMPARE(trainer.CorrectCount(), right ? 1 : 0);
        QCOMPARE(U(trainer.ScoreText()), u"%1 von 1 richtig"_s.arg(right ? 1 : 0));

        const QString summary = U(trainer.Grade());
        // The list of mistakes appears only after a wrong answer, and this single task is the only
        // possible entry.
        QCOMPARE(summary.contains(u"Falsch beantwortet:"_s), !right);
        if (!right)
            QVERIFY2(summary.contains(u"„%1“ bestimmt: %2 – richtig: "_s.arg(form, U(DescribeCells({namedCode})))),
                     qPrintable(summary));
    }

    // The option off, the same draws ask for a typed form; a form that is
    // none of the verb's stands in no cell.
    void optionOffAsksAsAlways()
    {
        Trainer trainer(CRandom(1));
        FeedTask(trainer.Random(), 2, 2, -1, 1);
        const TaskOutcome task = trainer.NewTask({"monere", "monui", "monitus", 0});
        QCOMPARE(U(task.prompt), u"Wie lautet die 2. Person Plural Imperfekt Passiv ?"_s);
        QVERIFY(task.form.empty());
        QVERIFY(!trainer.IsNamingTask());
        // The cell is the correct one for this draw, yet a typed task takes no named cell. The
        // typed answer after it is still accepted.
        QVERIFY(!trainer.NameForm({Person::kSecond, Number::kPlural, Tense::kImperfect, Voice::kPassive}).built);
        QVERIFY(trainer.ShowSolution({"monere", "monui", "monitus", 0}, "monebamini").right);
        // One letter too many: the lookup needs the whole form, a matching beginning is not
        // enough.
        QVERIFY(CellsOfForm({"monere", "monui", "monitus", 0}, "monebaminis").empty());
        QVERIFY(CellsOfForm({"monere", "monui", "monitus", 0}, "").empty());
    }

    // A verb the trainer cannot conjugate right gets no such task, and the
    // task on screen stays countable.
    void refusedVerbLeavesTheTaskOnScreen()
    {
        Trainer trainer(CRandom(1));
        PracticeChoice choice;
        choice.Set(PracticeChoice::Option::kNameForm, true);
        trainer.SetPracticeChoice(choice);
        FeedTask(trainer.Random(), 1, 1, 0, 0);
        QVERIFY(trainer.NewTask({"amare", "amavi", "amatus", -1}).posed);
        // The infinitive does not end in "re". No draw is fed for this call, since the verb is
        // turned down.
        const TaskOutcome refused = trainer.NewTask({"amarx", "amavi", "amatus", -1});
        QVERIFY(!refused.posed);
        QVERIFY(!refused.status.empty());
        QCOMPARE(trainer.TaskCount(), 1);
        // First person singular present active is the cell of "amo", the task posed before the
        // refusal, so the answer is judged against the older task.
        QVERIFY(trainer.NameForm({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}).right);
        QCOMPARE(U(trainer.ScoreText()), u"1 von 1 richtig"_s);
    }
};

// No application object is created; the tests call the trainer directly and need neither an event
// loop nor widgets.
QTEST_APPLESS_MAIN(TestNaming)
#include "tst_naming.moc"
