#include "tests/support/TaskCodes.h"
#include "tests/support/TaskDraws.h"
#include "tests/support/TrainerFixture.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/practice/TaskDraw.h"
#include "core/trainer/practice/Progress.h"
#include "core/trainer/practice/Draw.h"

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

        const auto row = [](const char* name, QList<int> draws, const TaskCode& task, const QString& question) {
            QTest::newRow(name) << draws << IntsOf(task) << question;
        };
        row("all zero", {0, 0, 0, 0}, {Person::kFirst, Number::kSingular, Tense::kPluperfect, Voice::kActive}, u"Wie lautet die 1. Person Singular Plusquamperfekt Aktiv ?"_s);
        row("all top", {32767, 32767, 32767, 32767}, {Person::kThird, Number::kPlural, Tense::kFuture2, Voice::kPassive}, u"Wie lautet die 3. Person Plural Futur2 Passiv ?"_s);
        row("present active", {0, 0, 16384, 0}, {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, u"Wie lautet die 1. Person Singular Präsens Aktiv ?"_s);
        row("person 10922", {10922, 0, 0, 0}, {Person::kFirst, Number::kSingular, Tense::kPluperfect, Voice::kActive}, {});
        row("person 10923", {10923, 0, 0, 0}, {Person::kSecond, Number::kSingular, Tense::kPluperfect, Voice::kActive}, {});
        row("person 21844", {21844, 0, 0, 0}, {Person::kSecond, Number::kSingular, Tense::kPluperfect, Voice::kActive}, {});
        row("person 21845", {21845, 0, 0, 0}, {Person::kThird, Number::kSingular, Tense::kPluperfect, Voice::kActive}, {});
        row("number 16383", {0, 16383, 0, 0}, {Person::kFirst, Number::kSingular, Tense::kPluperfect, Voice::kActive}, {});
        row("number 16384", {0, 16384, 0, 0}, {Person::kFirst, Number::kPlural, Tense::kPluperfect, Voice::kActive}, {});
        row("tense 5461", {0, 0, 5461, 0}, {Person::kFirst, Number::kSingular, Tense::kPluperfect, Voice::kActive}, {});
        row("tense 5462", {0, 0, 5462, 0}, {Person::kFirst, Number::kSingular, Tense::kPerfect, Voice::kActive}, u"Wie lautet die 1. Person Singular Perfekt Aktiv ?"_s);
        row("tense 16383", {0, 0, 16383, 0}, {Person::kFirst, Number::kSingular, Tense::kImperfect, Voice::kActive}, u"Wie lautet die 1. Person Singular Imperfekt Aktiv ?"_s);
        row("tense 27305", {0, 0, 27305, 0}, {Person::kFirst, Number::kSingular, Tense::kFuture1, Voice::kActive}, u"Wie lautet die 1. Person Singular Futur1 Aktiv ?"_s);
        row("tense 27306", {0, 0, 27306, 0}, {Person::kFirst, Number::kSingular, Tense::kFuture2, Voice::kActive}, {});
        row("voice 16383", {0, 0, 0, 16383}, {Person::kFirst, Number::kSingular, Tense::kPluperfect, Voice::kActive}, {});
        row("voice 16384", {0, 0, 0, 16384}, {Person::kFirst, Number::kSingular, Tense::kPluperfect, Voice::kPassive}, u"Wie lautet die 1. Person Singular Plusquamperfekt Passiv ?"_s);
        row("plural future active", {10923, 16384, 21845, 0}, {Person::kSecond, Number::kPlural, Tense::kFuture1, Voice::kActive}, u"Wie lautet die 2. Person Plural Futur1 Aktiv ?"_s);
    }

    void drawsMakeTheTaskAndItsQuestion()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, task);
        QFETCH(QString, question);

        Trainer trainer(CRandom(1));
        trainer.Random().Feed({draws[0], draws[1], draws[2], draws[3]});
        const TaskOutcome outcome = trainer.NewTask({"amare", "amavi", "amatus", -1});
        QVERIFY(outcome.posed);
        const TaskCode code = trainer.Task();
        QCOMPARE(IntsOf(code), task);
        if (!question.isEmpty())
            QCOMPARE(U(outcome.prompt), question);
    }

    // The helper that feeds tasks in other tests must hit the intended task.
    void lowestDrawsSelectEveryTask()
    {
        CRandom random;
        for (int tense = -3; tense <= 2; ++tense) {
            FeedTask(random, 3, 2, tense, 1);
            QCOMPARE(DrawValue<Person>(random), Person::kThird);
            QCOMPARE(DrawValue<Number>(random), Number::kPlural);
            QCOMPARE(CodeOf(DrawValue<Tense>(random)), tense);
            QCOMPARE(DrawValue<Voice>(random), Voice::kPassive);
        }
    }

    // The form is read first: principal parts typed and not added stay and
    // are what the task is about. The answer, the solution and the verdict
    // of the last task go; the answer field opens and takes the focus.
    void taskKeepsTypedVerbAndClearsTheLastAnswer()
    {
        TrainerFixture t("amare,amavi,amatus,-1\r\n");
        t.Type(IDC_INFINITIVE, u"laudare"_s);
        t.Type(IDC_PERFECT, u"laudavi"_s);
        t.Type(IDC_PARTICIPLE, u"laudatus"_s);
        t.Type(IDC_ANSWER, u"amo"_s);
        t.Type(IDC_SOLUTION, u"amas"_s);
        t.site.bitmaps[IDC_RESULT] = IDB_CROSS;
        t.site.statusMessage = A(u"„amas“ ist 2. Person Singular Präsens Aktiv"_s);
        QVERIFY(!t.site.IsControlEnabled(IDC_ANSWER));

        t.trainer.Random().Feed({0, 0, 16384, 0});
        t.view->OnNewTask();
        QCOMPARE(t.trainer.TaskCount(), 1);
        QCOMPARE(t.Text(IDC_INFINITIVE), u"laudare"_s);
        QCOMPARE(t.Text(IDC_PARTICIPLE), u"laudatus"_s);
        QCOMPARE(U(t.trainer.Stems().participleStem), u"laudat"_s);
        QCOMPARE(t.Text(IDC_ANSWER), QString());
        QCOMPARE(t.Text(IDC_SOLUTION), QString());
        QVERIFY(t.site.IsControlEnabled(IDC_ANSWER));
        QCOMPARE(t.site.focus, int(IDC_ANSWER));
        QCOMPARE(t.site.bitmaps[IDC_RESULT], 0);  // neither check nor cross
        QCOMPARE(t.Status(), QString());          // back to the idle prompt

        t.Type(IDC_ANSWER, u"laudo"_s);
        t.view->OnShowSolution();
        QCOMPARE(t.Text(IDC_SOLUTION), u"laudo"_s);
        QCOMPARE(t.trainer.CorrectCount(), 1);
        // The list was not touched.
        QCOMPARE(t.trainer.Verbs().Count(), 1u);

        // A second task without a solution counts as well; the first is lost.
        t.view->OnNewTask();
        t.view->OnNewTask();
        QCOMPARE(t.trainer.TaskCount(), 3);
        QCOMPARE(t.trainer.CorrectCount(), 1);
    }

    // With no verb shown there is nothing to ask.
    void noVerbNoTask()
    {
        TrainerFixture t;
        t.view->OnNewTask();
        QCOMPARE(t.trainer.TaskCount(), 0);
        QCOMPARE(t.Text(IDC_PROMPT), QString());
        QVERIFY(!t.site.IsControlEnabled(IDC_ANSWER));
        QCOMPARE(t.Status(), u"Zuerst ein Verb eingeben oder hinzufügen"_s);
        t.view->OnShowSolution();
        QCOMPARE(t.trainer.CorrectCount(), 0);
    }

    // A verb without participle has no passive: every draw still happens,
    // and the voice is active whatever the fourth one gave.
    void noParticipleAsksOnlyTheActive()
    {
        Trainer trainer(CRandom(12345));
        const VerbEntry pugnare{"pugnare", "pugnavi", "", -1};
        for (int i = 0; i < 200; ++i) {
            QVERIFY(trainer.NewTask(pugnare).posed);
            QCOMPARE(trainer.Task().voice, Voice::kActive);
        }
        trainer.Random().Feed({0, 0, 0, 32767, 5});
        trainer.NewTask(pugnare);
        QCOMPARE(trainer.Task().voice, Voice::kActive);
        QCOMPARE(trainer.Random().Next(), 5);  // exactly four draws were taken
    }

    // More moods chosen: the trainer asks them with their own questions; a
    // verb without passive only in the cells it has, and a deponent (its
    // perfect field "hortatus sum") without naming the voice.
    void otherMoodsAskTheirOwnQuestions_data()
    {
        QTest::addColumn<QList<int>>("moods");
        QTest::addColumn<QStringList>("verb");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("question");
        const QStringList amare{"amare", "amavi", "amatus"}, venire{"venire", "veni", ""}, hortari{"hortari", "hortatus sum", ""};
        QTest::newRow("subjunctive") << QList<int>{0, 1} << amare << QList<int>{32767, 10923, 16384, LowestDrawFor(2, 4), 0}
                                     << u"Wie lautet die 2. Person Plural Konjunktiv Imperfekt Aktiv ?"_s;
        QTest::newRow("imperative") << QList<int>{2} << amare << QList<int>{0, 16384, 0, 0} << u"Wie lautet der Imperativ Plural ?"_s;
        QTest::newRow("perfect passive infinitive") << QList<int>{3} << amare << QList<int>{LowestDrawFor(1, 6)}
                                                    << u"Wie lautet der Infinitiv Perfekt Passiv ?"_s;
        QTest::newRow("future participle") << QList<int>{4} << amare << QList<int>{LowestDrawFor(2, 5)}
                                           << u"Wie lautet das Partizip Futur Aktiv ?"_s;
        // venire has no perfect passive participle and no gerundive: three
        // cells, the future participle the second.
        QTest::newRow("without passive") << QList<int>{4} << venire << QList<int>{LowestDrawFor(1, 3)}
                                         << u"Wie lautet das Partizip Futur Aktiv ?"_s;
        QTest::newRow("infinitive without passive") << QList<int>{3} << venire << QList<int>{LowestDrawFor(1, 6)}
                                                    << u"Wie lautet der Infinitiv Perfekt Aktiv ?"_s;
        QTest::newRow("deponent") << QList<int>{0} << hortari << QList<int>{0, 0, 16384, 32767}
                                  << u"Wie lautet die 1. Person Singular Präsens ?"_s;
        QTest::newRow("deponent subjunctive") << QList<int>{1} << hortari << QList<int>{32767, 32767, 0, 0}
                                              << u"Wie lautet die 3. Person Plural Konjunktiv Plusquamperfekt ?"_s;
    }

    void otherMoodsAskTheirOwnQuestions()
    {
        QFETCH(QList<int>, moods);
        QFETCH(QStringList, verb);
        QFETCH(QList<int>, draws);
        QFETCH(QString, question);
        PracticeChoice choice;
        for (const int mood : moods)
            choice.SetMood(static_cast<Mood>(mood), true);
        if (!moods.contains(0))
            choice.SetMood(Mood::kIndicative, false);
        Trainer trainer(CRandom(1));
        trainer.SetPracticeChoice(choice);
        for (const int draw : draws)
            trainer.Random().Feed({draw});
        trainer.Random().Feed({777});
        const TaskOutcome outcome = trainer.NewTask({A(verb[0]), A(verb[1]), A(verb[2]), -1});
        QVERIFY(outcome.posed);
        QCOMPARE(U(outcome.prompt), question);
        QCOMPARE(trainer.Random().Next(), 777);
    }

    // A cell the verb has no form in is never drawn: posse has no
    // imperative, fieri no present participle, solere no imperative. Where
    // none of the chosen forms exists, no task is posed or counted.
    void cellsWithoutFormAreSkipped_data()
    {
        QTest::addColumn<QList<int>>("moods");
        QTest::addColumn<QStringList>("verb");
        QTest::addColumn<bool>("posed");
        const QList<int> allMoods{0, 1, 2, 3, 4};
        QTest::newRow("posse, every mood") << allMoods << QStringList{"posse", "potui", ""} << true;
        QTest::newRow("velle, every mood") << allMoods << QStringList{"velle", "volui", ""} << true;
        QTest::newRow("fieri, participles") << QList<int>{4} << QStringList{"fieri", "factus sum", ""} << true;
        QTest::newRow("gaudere, participles") << QList<int>{4} << QStringList{"gaudere", "gavisus sum", ""} << true;
        QTest::newRow("zzare without future participle") << QList<int>{3, 4} << QStringList{"zzare", "zzavi", ""} << true;
        QTest::newRow("posse, imperative only") << QList<int>{2} << QStringList{"posse", "potui", ""} << false;
        QTest::newRow("solere, imperative only") << QList<int>{2} << QStringList{"solere", "solitus sum", ""} << false;
    }

    void cellsWithoutFormAreSkipped()
    {
        QFETCH(QList<int>, moods);
        QFETCH(QStringList, verb);
        QFETCH(bool, posed);
        const VerbEntry entry{A(verb[0]), A(verb[1]), A(verb[2]), verb[0].endsWith(u"ere"_s) ? 0 : -1};
        PracticeChoice choice;
        for (const int mood : moods)
            choice.SetMood(static_cast<Mood>(mood), true);
        if (!moods.contains(0))
            choice.SetMood(Mood::kIndicative, false);
        Trainer trainer(CRandom(99));
        trainer.SetPracticeChoice(choice);
        for (int i = 0; i < 300; ++i) {
            const TaskOutcome outcome = trainer.NewTask(entry);
            QCOMPARE(outcome.posed, posed);
            if (!posed) {
                QCOMPARE(U(outcome.status), u"Dieses Verb hat keine der Formen, die in „Übung“ gewählt sind"_s);
                QCOMPARE(trainer.TaskCount(), 0);
                return;
            }
            const FormOutcome built = ConjugateVerb(entry, trainer.Task());
            QVERIFY2(built.form, built.reason.c_str());
        }
        // The weighted draw of weak forms skips them too.
        choice.SetDrillWeakForms(true);
        const Progress progress;
        const CellFilter exists = [&entry](const TaskCode& cell) { return ConjugateVerb(entry, cell).form.has_value(); };
        CRandom random(5);
        for (int i = 0; i < 300; ++i)
            QVERIFY(exists(DrawTask(random, choice, &progress, !HasPassive(entry), exists)));
    }

    // A verb the check refuses is never asked, also when every task picks a
    // verb of the list: the others take its turn.
    void refusedVerbIsNeverPicked()
    {
        TrainerFixture t(QByteArray("amare,amavi,amatus,-1\r\nzorere,zoravi,,-1\r\nmonere,monui,monitus,0\r\n"));
        PracticeChoice choice;
        choice.Set(PracticeChoice::Option::kChangeVerb, true);
        t.trainer.SetPracticeChoice(choice);
        for (int i = 0; i < 100; ++i) {
            const TaskOutcome outcome = t.trainer.NewTask(t.trainer.CurrentVerb());
            QVERIFY(outcome.posed);
            QVERIFY(outcome.verb);
            QVERIFY(outcome.verb->infinitive != "zorere");
        }
        QCOMPARE(t.trainer.TaskCount(), 100);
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
