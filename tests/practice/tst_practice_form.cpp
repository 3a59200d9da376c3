#include "qt/practice/CNamingWnd.h"
#include "qt/practice/CPracticeWnd.h"
#include "tests/support/TaskDraws.h"
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/practice/Progress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <set>

namespace {

// Answers the task on screen through the form: its right form, or a wrong one.
void Answer(TrainerHarness& trainer, bool right)
{
    const FormOutcome built = ConjugateVerb(trainer.model().CurrentVerb(), trainer.model().Task());
    QVERIFY(built.form.has_value());
    trainer.type(IDC_ANSWER, right ? U(*built.form) : QStringLiteral("falsch"));
    trainer.click(IDC_SHOW_SOLUTION);
    QCOMPARE(trainer.verdictBitmap(), int(right ? IDB_CHECK : IDB_CROSS));
}

PracticeChoice Drilling(bool mixedVerbs)
{
    PracticeChoice choice;
    choice.SetDrillWeakForms(true);
    choice.Set(PracticeChoice::Option::kChangeVerb, mixedVerbs);
    return choice;
}

} // namespace

// The practice choice, the progress and the keyboard flow on the real form.
class TestPracticeForm : public QObject {
    Q_OBJECT

private slots:
    // Type, Enter, Enter: the answer is checked, counted in the score and in
    // the progress file, and the next task is posed with the focus in the
    // answer field. The run's mark is kept at the end.
    void keyboardRunIsCountedAndKept()
    {
        TrainerHarness trainer(QByteArray("monere,monui,monitus,0\r\n"));
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("0 von 0 richtig"));
        FeedTask(trainer.model().Random(), 2, 2, 1, 0);
        trainer.focus(IDC_NEW_TASK);
        trainer.key(Qt::Key_Return);
        QCOMPARE(trainer.text(IDC_PROMPT), QStringLiteral("Wie lautet die 2. Person Plural Futur1 Aktiv ?"));
        QCOMPARE(QApplication::focusWidget(), trainer.control(IDC_ANSWER));

        trainer.type(IDC_ANSWER, QStringLiteral("monebitis"));
        trainer.key(Qt::Key_Return);
        QCOMPARE(trainer.text(IDC_SOLUTION), QStringLiteral("monebitis"));
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("1 von 1 richtig"));
        QCOMPARE(QApplication::focusWidget(), trainer.control(IDC_NEW_TASK));
        QTRY_VERIFY(ReadBytes(trainer.path(kProgressFileName)).startsWith("cell e 2 2 1 0 1 0 "));

        FeedTask(trainer.model().Random(), 1, 1, -2, 1);
        trainer.key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), trainer.control(IDC_ANSWER));
        trainer.type(IDC_ANSWER, QStringLiteral("monitus es"));
        trainer.key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("1 von 2 richtig"));
        // Pressing "Zeige Lösung" again counts nothing more.
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("1 von 2 richtig"));
        QTRY_VERIFY(ReadBytes(trainer.path(kProgressFileName)).contains("cell e 1 1 -2 1 0 1 "));
        // "Bewertung" keeps the run's mark at once; the close brings the
        // same line up to date instead of adding another.
        trainer.click(IDC_GRADE);
        QVERIFY(ReadBytes(trainer.path(kProgressFileName)).contains(" 1 2 befriedigend\r\n"));

        trainer.close();
        const QByteArray kept = ReadBytes(trainer.path(kProgressFileName));
        QVERIFY2(kept.contains(" 1 2 befriedigend\r\n"), kept.constData());
        QCOMPARE(kept.count("run "), 1);
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>("monere,monui,monitus,0\r\n"));
    }

    // "Übung…" and Ctrl+U open one window; a narrower choice applies from
    // the next task and goes into the settings store.
    void choiceFromTheWindowDrawsAndStays()
    {
        TrainerHarness trainer(QByteArray("amare,amavi,amatus,-1\r\n"));
        QVERIFY(!trainer.app().GetPracticeWnd());
        trainer.focus(IDC_INFINITIVE);
        trainer.key(Qt::Key_U, Qt::ControlModifier);
        CPracticeWnd* window = trainer.app().GetPracticeWnd();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        window->hide();
        trainer.click(IDC_PRACTICE);
        QCOMPARE(trainer.app().GetPracticeWnd(), window);
        QVERIFY(window->isVisible());

        for (const int id : {IDC_PRACTICE_PLUPERFECT, IDC_PRACTICE_PERFECT, IDC_PRACTICE_FUTURE1,
                             IDC_PRACTICE_FUTURE2, IDC_PRACTICE_PASSIVE})
            window->Box(id)->click();
        // Imperfect and present, active: the tense draw runs over two codes.
        trainer.model().Random().Feed({0, 0, 16384, 32767});
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.text(IDC_PROMPT), QStringLiteral("Wie lautet die 1. Person Singular Präsens Aktiv ?"));
        trainer.model().Random().Feed({32767, 32767, 16383, 32767});
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.text(IDC_PROMPT), QStringLiteral("Wie lautet die 3. Person Plural Imperfekt Aktiv ?"));
        QCOMPARE(QSettings("Halvorn", "Morvado").value("Practice/Choice").toString(), QStringLiteral("-1 0 / 0 / 0"));
    }

    // Konjunktiv checked and Indikativ not: every task asks a subjunctive,
    // the engine's form is right (the check), its build-up names the sign,
    // a wrong answer that is an indicative is named so, and the progress
    // keeps the subjunctive's cells in lines of their own.
    void subjunctiveFromTheWindowIsAskedAndChecked()
    {
        TrainerHarness trainer(QByteArray("amare,amavi,amatus,-1\r\n"));
        trainer.key(Qt::Key_U, Qt::ControlModifier);
        CPracticeWnd* window = trainer.app().GetPracticeWnd();
        QVERIFY(window && window->Box(IDC_PRACTICE_SUBJUNCTIVE));
        QVERIFY(window->Box(IDC_PRACTICE_INDICATIVE)->isChecked());
        QVERIFY(!window->Box(IDC_PRACTICE_SUBJUNCTIVE)->isChecked());
        window->Box(IDC_PRACTICE_SUBJUNCTIVE)->click();
        window->Box(IDC_PRACTICE_INDICATIVE)->click();
        window->reject();
        QCOMPARE(QSettings("Halvorn", "Morvado").value("Practice/Choice").toString(),
                 QStringLiteral("-3 -2 -1 0 1 2 / 0 1 / 0 /  / 1"));

        // 1st singular imperfect active: amarem.
        trainer.model().Random().Feed({0, 0, LowestDrawFor(2, 4), 0});
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.text(IDC_PROMPT), QStringLiteral("Wie lautet die 1. Person Singular Konjunktiv Imperfekt Aktiv ?"));
        trainer.type(IDC_ANSWER, QStringLiteral("amarem"));
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));
        QCOMPARE(trainer.text(IDC_SOLUTION), QStringLiteral("amarem"));
        QVERIFY2(trainer.text(IDC_EXPLANATION).contains(QStringLiteral("Konjunktivzeichen -re-")), qPrintable(trainer.text(IDC_EXPLANATION)));
        // Kept in a line of its own, with the mood's word.
        QTRY_VERIFY(ReadBytes(trainer.path(kProgressFileName)).contains("cell konj a 1 1 -1 0 1 0 "));

        // 2nd singular present active: ames; "amas" is the indicative.
        trainer.model().Random().Feed({LowestDrawFor(1, 3), 0, LowestDrawFor(3, 4), 0});
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.text(IDC_PROMPT), QStringLiteral("Wie lautet die 2. Person Singular Konjunktiv Präsens Aktiv ?"));
        trainer.type(IDC_ANSWER, QStringLiteral("amas"));
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CROSS));
        QCOMPARE(trainer.text(IDC_SOLUTION), QStringLiteral("ames"));
        QVERIFY2(trainer.text(IDC_EXPLANATION).startsWith(QStringLiteral("„amas“ ist 2. Person Singular Präsens Aktiv")),
                 qPrintable(trainer.text(IDC_EXPLANATION)));

        // The generator's own draws: subjunctives only, each answered with
        // the form the engine builds, each right. Seeded, so that no draw
        // meets the first task's cell, whose count is checked below.
        trainer.model().Random().Seed(1);
        for (int task = 0; task < 20; ++task) {
            trainer.click(IDC_NEW_TASK);
            QVERIFY2(trainer.text(IDC_PROMPT).contains(QStringLiteral(" Konjunktiv ")), qPrintable(trainer.text(IDC_PROMPT)));
            QCOMPARE(trainer.model().Task().mood, Mood::kSubjunctive);
            const FormOutcome form = ConjugateVerb(trainer.model().CurrentVerb(), trainer.model().Task());
            QVERIFY(form.form);
            trainer.type(IDC_ANSWER, U(*form.form));
            trainer.click(IDC_SHOW_SOLUTION);
            QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));
        }
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("21 von 22 richtig"));
        QTRY_VERIFY(ReadBytes(trainer.path(kProgressFileName)).contains("cell konj a 2 1 0 0 "));
    }

    // "Übung" is a dialog: Escape and "Schließen" close it, it opens beside
    // the main window without covering the task, and where it was last.
    void practiceWindowClosesAndKeepsItsPlace()
    {
        TrainerHarness trainer(QByteArray("amare,amavi,amatus,-1\r\n"));
        trainer.click(IDC_PRACTICE);
        CPracticeWnd* window = trainer.app().GetPracticeWnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QRect task;
        for (const int id : {IDC_PROMPT, IDC_ANSWER, IDC_SOLUTION})
            task |= QRect(trainer.control(id)->mapToGlobal(QPoint(0, 0)), trainer.control(id)->size());
        QVERIFY(!window->frameGeometry().intersects(task));

        window->Box(IDC_PRACTICE_WEAK)->setFocus();
        QTest::keyClick(window->Box(IDC_PRACTICE_WEAK), Qt::Key_Escape);
        QVERIFY(!window->isVisible());

        trainer.click(IDC_PRACTICE);
        QVERIFY(window->isVisible());
        auto* close = window->findChild<QPushButton*>();
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Schließen"));
        // A free place the learner chose is kept across closing.
        const QPoint chosen = window->frameGeometry().topLeft() + QPoint(0, 10);
        window->move(chosen);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        trainer.key(Qt::Key_U, Qt::ControlModifier);
        QVERIFY(window->isVisible());
        QCOMPARE(window->frameGeometry().topLeft(), chosen);

        // Moved over the task, it comes back beside it on the next opening.
        window->move(task.topLeft());
        window->close();
        trainer.click(IDC_PRACTICE);
        QVERIFY(!window->frameGeometry().intersects(task));
    }

    // "Verb für jede Aufgabe wechseln": "neue Aufgabe" first takes a random
    // verb of the list (one value, as "Zufall"), then draws the task.
    // Alt+Z, Alt+Left and Alt+Right are "Zufall", "<" and ">".
    void mixedVerbsAndVerbKeys()
    {
        TrainerHarness trainer(QByteArray("amare,amavi,amatus,-1\r\nmonere,monui,monitus,0\r\nregere,rexi,rectus,1\r\n"));
        PracticeChoice mixed;
        mixed.Set(PracticeChoice::Option::kChangeVerb, true);
        trainer.model().SetPracticeChoice(mixed);

        trainer.model().Random().Feed({LowestDrawFor(2, 3)});
        FeedTask(trainer.model().Random(), 3, 1, 0, 0);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QStringLiteral("regere"));
        QVERIFY(trainer.button(IDC_CONJ_K)->isChecked());
        trainer.type(IDC_ANSWER, QStringLiteral("regit"));
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));

        trainer.model().Random().Feed({LowestDrawFor(1, 3)});
        FeedTask(trainer.model().Random(), 3, 1, 0, 0);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QStringLiteral("monere"));
        trainer.type(IDC_ANSWER, QStringLiteral("monet"));
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));

        trainer.focus(IDC_NEW_TASK);
        trainer.key(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QStringLiteral("amare"));
        trainer.key(Qt::Key_Right, Qt::AltModifier);
        trainer.key(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QStringLiteral("regere"));
        trainer.model().Random().Feed({0});
        trainer.key(Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(trainer.text(IDC_INFINITIVE), QStringLiteral("amare"));
    }

    // "Groß-/Kleinschreibung und Leerzeichen nicht werten": a near miss is
    // counted as right, and the status bar says what differed.
    void caseAndBlanksOption()
    {
        TrainerHarness trainer(QByteArray("amare,amavi,amatus,-1\r\n"));
        PracticeChoice lenient;
        lenient.Set(PracticeChoice::Option::kIgnoreCaseAndBlanks, true);
        trainer.model().SetPracticeChoice(lenient);
        FeedTask(trainer.model().Random(), 1, 1, -2, 1);
        trainer.click(IDC_NEW_TASK);
        trainer.type(IDC_ANSWER, QStringLiteral(" Amatus  sum"));
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("1 von 1 richtig"));
        QVERIFY2(trainer.statusText().startsWith(QStringLiteral("Als richtig gewertet: nur Groß- und Kleinschreibung und Leerzeichen weichen ab")),
                 qPrintable(trainer.statusText()));

        // Anything else stays wrong.
        FeedTask(trainer.model().Random(), 1, 1, -2, 1);
        trainer.click(IDC_NEW_TASK);
        trainer.type(IDC_ANSWER, QStringLiteral("amatus es"));
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CROSS));
    }

    // A damaged progress file: the trainer starts and counts on, the verb
    // list is not touched, and the file keeps what could be read.
    // "Form bestimmen" by keys alone: Enter poses the task and opens the
    // choosing window at "Person"; the arrow keys choose, Tab moves on, Enter
    // checks. The answer is counted and kept, and the keyboard is back at
    // "neue Aufgabe".
    void namingTaskAnsweredByKeys()
    {
        TrainerHarness trainer(QByteArray("monere,monui,monitus,0\r\n"));
        trainer.focus(IDC_INFINITIVE);
        trainer.key(Qt::Key_U, Qt::ControlModifier);
        CPracticeWnd* practice = trainer.app().GetPracticeWnd();
        QVERIFY(practice && practice->Box(IDC_PRACTICE_NAMING));
        QVERIFY(!practice->Box(IDC_PRACTICE_NAMING)->isChecked());
        practice->Box(IDC_PRACTICE_NAMING)->click();
        practice->reject();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(trainer.frame());

        FeedTask(trainer.model().Random(), 2, 2, -1, 1);
        trainer.focus(IDC_NEW_TASK);
        trainer.key(Qt::Key_Return);
        QCOMPARE(trainer.text(IDC_PROMPT), QStringLiteral("Bestimme die Form „monebamini“ !"));
        QVERIFY(!trainer.control(IDC_ANSWER)->isEnabled());
        CNamingWnd* naming = trainer.app().GetNamingWnd();
        QVERIFY(naming && naming->isVisible());
        QCOMPARE(naming->FormLabel()->text(), QStringLiteral("monebamini"));
        QComboBox* person = naming->List(IDC_NAMING_PERSON);
        QTRY_COMPARE(QApplication::focusWidget(), person);
        QCOMPARE(person->accessibleName(), QStringLiteral("Person"));

        const int lists[] = {IDC_NAMING_PERSON, IDC_NAMING_NUMBER, IDC_NAMING_TENSE, IDC_NAMING_VOICE};
        for (const int id : lists) {
            QCOMPARE(QApplication::focusWidget(), naming->List(id));
            trainer.key(Qt::Key_Down);
            if (id != IDC_NAMING_VOICE)
                trainer.key(Qt::Key_Tab);
        }
        QCOMPARE(naming->List(IDC_NAMING_PERSON)->currentText(), QStringLiteral("2. Person"));
        QCOMPARE(naming->List(IDC_NAMING_NUMBER)->currentText(), QStringLiteral("Plural"));
        QCOMPARE(naming->List(IDC_NAMING_TENSE)->currentText(), QStringLiteral("Imperfekt"));
        QCOMPARE(naming->List(IDC_NAMING_VOICE)->currentText(), QStringLiteral("Passiv"));
        trainer.key(Qt::Key_Return);

        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));
        QCOMPARE(trainer.text(IDC_SOLUTION), QStringLiteral("2. Person Plural Imperfekt Passiv"));
        QVERIFY(trainer.text(IDC_EXPLANATION).startsWith(QStringLiteral("„monebamini“ ist 2. Person Plural Imperfekt Passiv – mone·ba·mini")));
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("1 von 1 richtig"));
        QVERIFY(!naming->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), trainer.control(IDC_NEW_TASK));
        QTRY_VERIFY(ReadBytes(trainer.path(kProgressFileName)).startsWith("cell e 2 2 -1 1 1 0 "));

        // The next task by Enter again. Escape puts the window away, the
        // task stays, and "Zeige Lösung" on the form checks the choice left
        // as it opens (1. Person Singular Präsens Aktiv): a mistake of the
        // summary.
        FeedTask(trainer.model().Random(), 3, 1, 1, 0);
        trainer.key(Qt::Key_Return);
        QCOMPARE(trainer.text(IDC_PROMPT), QStringLiteral("Bestimme die Form „monebit“ !"));
        QTRY_COMPARE(QApplication::focusWidget(), naming->List(IDC_NAMING_PERSON));
        QCOMPARE(naming->List(IDC_NAMING_TENSE)->currentText(), QStringLiteral("Präsens"));
        trainer.key(Qt::Key_Escape);
        QVERIFY(!naming->isVisible());
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("1 von 2 richtig"));
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CROSS));
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("1 von 2 richtig"));
        trainer.click(IDC_GRADE);
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(U(trainer.boxes[0].text).contains(QStringLiteral(
                     "monere, „monebit“ bestimmt: 1. Person Singular Präsens Aktiv – richtig: 3. Person Singular Futur1 Aktiv")),
                 trainer.boxes[0].text.c_str());
    }

    // "Schwächen üben": every form answered wrong comes back as the second
    // task after the mistake, for one verb and across mixed verbs.
    void mistakeComesBackWithinFourTasks_data()
    {
        QTest::addColumn<bool>("mixedVerbs");
        QTest::newRow("one verb") << false;
        QTest::newRow("mixed verbs") << true;
    }

    void mistakeComesBackWithinFourTasks()
    {
        QFETCH(bool, mixedVerbs);
        TrainerHarness trainer(QByteArray("amare,amavi,amatus,-1\r\nmonere,monui,monitus,0\r\nregere,rexi,rectus,1\r\n"));
        trainer.model().SetPracticeChoice(Drilling(mixedVerbs));
        struct Waiting {
            std::string verb;
            TaskCode task;
            int at;
        };
        std::vector<Waiting> waiting;
        int mistakes = 0, back = 0;
        std::set<std::string> verbs;
        for (int task = 0; task < 40; ++task) {
            trainer.click(IDC_NEW_TASK);
            const std::string verb = trainer.model().CurrentVerb().infinitive;
            verbs.insert(verb);
            const TaskCode code = trainer.model().Task();
            for (auto it = waiting.begin(); it != waiting.end();) {
                if (it->verb == verb && it->task == code) {
                    QVERIFY(task - it->at >= 2);
                    ++back;
                    it = waiting.erase(it);
                } else {
                    QVERIFY2(task - it->at < 4, "a mistake waited more than four tasks");
                    ++it;
                }
            }
            // One answer in five wrong.
            const bool right = task % 5 != 0;
            Answer(trainer, right);
            if (!right) {
                waiting.push_back({verb, code, task});
                ++mistakes;
            }
        }
        QCOMPARE(mistakes, 8);
        QVERIFY(back >= 7);  // the last mistake may still wait
        QCOMPARE(verbs.size(), mixedVerbs ? 3u : 1u);
    }

    // The schedule is kept in the progress file: a second start takes it up
    // after its first paint; half a day later only the form that was
    // answered wrong has fallen due, a month later all have.
    void scheduleSurvivesARestartAndDays()
    {
        const QByteArray list("amare,amavi,amatus,-1\r\n");
        PracticeChoice presentActive = Drilling(false);
        for (const Tense tense : {Tense::kPluperfect, Tense::kPerfect, Tense::kImperfect, Tense::kFuture1, Tense::kFuture2})
            presentActive.SetTense(tense, false);
        presentActive.SetVoice(Voice::kPassive, false);
        constexpr double kDay = 20437.4;
        QByteArray kept;
        TaskCode hardest{};
        {
            TrainerHarness first(list);
            first.model().SetPracticeChoice(presentActive);
            double now = kDay;
            first.model().SetClock([&now] { return now; });
            for (int task = 0; task < 10; ++task, now += 0.0002) {
                first.click(IDC_NEW_TASK);
                // The first form wrong, then every form right.
                if (task == 0)
                    hardest = first.model().Task();
                Answer(first, task != 0);
            }
            QVERIFY(first.model().Schedule().DueCount(now) == 0);
            first.close();
            kept = ReadBytes(first.path(kProgressFileName));
        }
        QVERIFY2(kept.contains("\r\nmem 1 1 0 0 ") && kept.contains("\r\ntasks 10\r\n"), kept.constData());

        TrainerHarness second(list, {QStringLiteral("/Embedding")}, [&kept](const QString& folder) {
            WriteBytes(folder + QStringLiteral("/") + QString::fromLatin1(kProgressFileName), kept);
        });
        second.model().SetPracticeChoice(presentActive);
        const double later = kDay + 0.5;
        second.model().SetClock([later] { return later; });
        QTRY_COMPARE(second.model().Schedule().Clock(), 10u);
        QCOMPARE(second.model().Schedule().DueCount(kDay + 0.01), 0u);
        QCOMPARE(second.model().Schedule().DueCount(later), 1u);
        QCOMPARE(second.model().Schedule().DueCount(kDay + 30), 6u);
        // "Nur heute fällige Formen üben", checked in "Übung": the one form
        // due comes at once.
        second.focus(IDC_INFINITIVE);
        second.key(Qt::Key_U, Qt::ControlModifier);
        CPracticeWnd* practice = second.app().GetPracticeWnd();
        QVERIFY(practice && practice->Box(IDC_PRACTICE_DUE_ONLY));
        practice->Box(IDC_PRACTICE_DUE_ONLY)->click();
        QVERIFY(second.model().Choice().Has(PracticeChoice::Option::kDueOnly));
        practice->reject();
        second.click(IDC_NEW_TASK);
        QCOMPARE(second.text(IDC_PROMPT), U(TaskQuestion(hardest, true)));
        Answer(second, true);

        // A month later "Übung" counts all six as due today.
        second.model().SetClock([] { return kDay + 30; });
        second.click(IDC_PRACTICE);
        QCOMPARE(practice->DueLine()->text(), QStringLiteral("Heute fällig: 6 Formen"));
    }

    void damagedProgressFileStopsNothing()
    {
        TrainerHarness trainer(QByteArray("amare,amavi,amatus,-1\r\n"));
        const char damaged[] = "cell a 1 1 0 0 2 0 2026-12-01\r\n\xff\xfe\x00garbage\r\ncell a 9 9 9 9\r\n";
        WriteBytes(trainer.path(kProgressFileName), QByteArray(damaged, sizeof damaged - 1));
        FeedTask(trainer.model().Random(), 1, 1, 0, 0);
        trainer.click(IDC_NEW_TASK);
        trainer.type(IDC_ANSWER, QStringLiteral("amo"));
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("1 von 1 richtig"));
        QTRY_VERIFY(ReadBytes(trainer.path(kProgressFileName)).startsWith("cell a 1 1 0 0 3 0 "));
        QVERIFY(trainer.boxes.empty());
        trainer.close();
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>("amare,amavi,amatus,-1\r\n"));
    }
};

MORVADO_WIDGET_TEST_MAIN(TestPracticeForm)
#include "tst_practice_form.moc"
