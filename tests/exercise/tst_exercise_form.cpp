// "neue Aufgabe", "Zeige Lösung" and "Bewertung" on the real form, offscreen,
// with the generator's draws fed in.
#include "tests/support/TextHelpers.h"
#include "tests/support/TaskDraws.h"
#include "tests/support/TrainerHarness.h"
#include "core/text/Windows1252.h"
#include "core/trainer/practice/Progress.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// One task from question to verdict: the fed task is posed, the answer typed
// over whatever the field shows, the solution asked for.
void Answer(TrainerHarness& trainer, QList<int> task, const QString& answer)
{
    FeedTask(trainer.model().Random(), task[0], task[1], task[2], task[3]);
    trainer.click(IDC_NEW_TASK);
    trainer.edit(IDC_ANSWER)->clear();
    trainer.type(IDC_ANSWER, answer);
    trainer.click(IDC_SHOW_SOLUTION);
}

} // namespace

class TestExerciseForm : public QObject {
    Q_OBJECT

private slots:
    void wholeSession()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        QVERIFY(trainer.started);

        // Nothing posed yet: the empty answer is not right.
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CROSS));
        QCOMPARE(trainer.model().CorrectCount(), 0);

        FeedTask(trainer.model().Random(), 1, 1, 0, 0);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.text(IDC_PROMPT), u"Wie lautet die 1. Person Singular Präsens Aktiv ?"_s);
        QVERIFY(trainer.control(IDC_ANSWER)->isEnabled());
        QCOMPARE(trainer.text(IDC_SOLUTION), QString());
        QCOMPARE(trainer.verdictBitmap(), 0);  // the last verdict goes
        QCOMPARE(QApplication::focusWidget(), trainer.control(IDC_ANSWER));

        trainer.type(IDC_ANSWER, u"amo"_s);
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.text(IDC_SOLUTION), u"amo"_s);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));
        QVERIFY(!trainer.control(IDC_ANSWER)->isEnabled());
        QCOMPARE(trainer.statusText(), u"am·o (Präsensstamm ama-, Endung -o)"_s);
        // Asking again shows the verdict again but counts nothing.
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));
        QCOMPARE(trainer.model().CorrectCount(), 1);

        // Another form of the verb: the cross, and the status bar names it.
        Answer(trainer, {2, 1, 0, 0}, u"amabam"_s);
        QCOMPARE(trainer.text(IDC_PROMPT), u"Wie lautet die 2. Person Singular Präsens Aktiv ?"_s);
        QCOMPARE(trainer.text(IDC_SOLUTION), u"amas"_s);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CROSS));
        QCOMPARE(trainer.statusText(), u"„amabam“ ist 1. Person Singular Imperfekt Aktiv – ama·s (Präsensstamm ama-, Endung -s)"_s);

        FeedTask(trainer.model().Random(), 3, 2, -2, 1);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.statusText(), kIdlePrompt);
        // The new task starts with an empty answer field, focused.
        QCOMPARE(trainer.text(IDC_ANSWER), QString());
        QCOMPARE(QApplication::focusWidget(), trainer.control(IDC_ANSWER));
        trainer.type(IDC_ANSWER, u"amati sunt"_s);
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));

        trainer.click(IDC_GRADE);
        QCOMPARE(trainer.boxes.size(), std::size_t(1));
        QCOMPARE(U(trainer.boxes[0].text), u"2 von 3 Aufgaben richtig\nNote: gut\n\nFalsch beantwortet:\n"
                                           "amare, 2. Person Singular Präsens Aktiv: amabam – richtig: amas"_s);
        QCOMPARE(U(trainer.boxes[0].caption), u"Bewertung"_s);
        QCOMPARE(trainer.model().TaskCount(), 3);
    }

    // An -ere verb without a class is never asked: no task is posed or
    // counted, the status bar says why, and the empty answer is not right.
    void noClassNoPoint()
    {
        // A verb the lexicon does not know: it keeps having no class.
        TrainerHarness trainer("blaterere,blateravi,blateratus,-1\r\n");
        trainer.boxes.clear();  // the start's word about the verb without class
        Answer(trainer, {1, 1, 0, 0}, QString());
        QCOMPARE(trainer.text(IDC_PROMPT), QString());
        QCOMPARE(trainer.text(IDC_SOLUTION), QString());
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CROSS));
        QCOMPARE(trainer.model().TaskCount(), 0);
        QCOMPARE(trainer.model().CorrectCount(), 0);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.statusText(), QString::fromUtf8("Bei einem Infinitiv auf 'ere' muss die Konjugation gewählt sein"));
    }

    // The marks at their bounds, reached by answering on the form.
    void gradeBounds_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("mark");
        const auto row = [](int c, int t, const QString& mark) { QTest::addRow("%d of %d", c, t) << c << t << mark; };
        row(0, 0, u"sehr gut"_s);
        row(0, 1, u"ungenügend"_s);
        row(1, 7, u"ungenügend"_s);
        row(1, 6, u"mangelhaft"_s);
        row(2, 6, u"ausreichend"_s);
        row(3, 6, u"befriedigend"_s);
        row(4, 6, u"gut"_s);
        row(4, 5, u"gut"_s);
        row(5, 6, u"sehr gut"_s);
        row(6, 6, u"sehr gut"_s);
    }

    void gradeBounds()
    {
        QFETCH(int, right);
        QFETCH(int, tasks);
        QFETCH(QString, mark);
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        for (int i = 0; i < tasks; ++i) {
            Answer(trainer, {1, 1, 0, 0}, i < right ? u"amo"_s : u"amas"_s);
            trainer.click(IDC_SHOW_SOLUTION);  // a second look never counts
        }
        trainer.click(IDC_GRADE);
        QCOMPARE(trainer.boxes.size(), std::size_t(1));
        // The grade itself; the wrong answers listed after it are another test's.
        QCOMPARE(U(trainer.boxes[0].text).section(u"\n\n"_s, 0, 0),
                 u"%1 von %2 Aufgaben richtig\nNote: %3"_s.arg(right).arg(tasks).arg(mark));
        QCOMPARE(U(trainer.boxes[0].text).count(u" – richtig: amo"_s), tasks - right);
    }

    // The label under "Bewertung" counts what the grade counts: a task
    // moved on from stays a task, and a refused "neue Aufgabe" leaves the
    // task on screen to be answered and counted.
    void labelAndGradeAgreeAfterSkippedAndRefusedTasks()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\nvocare,vocavi,,-1\r\n");
        PracticeChoice passiveOnly;
        passiveOnly.SetVoice(Voice::kActive, false);
        trainer.model().SetPracticeChoice(passiveOnly);

        Answer(trainer, {1, 1, 0, 1}, u"amor"_s);
        QCOMPARE(trainer.text(IDC_SCORE), u"1 von 1 richtig"_s);
        FeedTask(trainer.model().Random(), 2, 1, 0, 1);
        trainer.click(IDC_NEW_TASK);  // skipped
        FeedTask(trainer.model().Random(), 3, 1, 0, 1);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.text(IDC_SCORE), u"1 von 3 richtig"_s);

        // A verb without passive: no task, the old one stays on screen.
        trainer.click(IDC_NEXT_VERB);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.text(IDC_PROMPT), u"Wie lautet die 3. Person Singular Präsens Passiv ?"_s);
        QCOMPARE(trainer.text(IDC_SCORE), u"1 von 3 richtig"_s);
        trainer.click(IDC_PREVIOUS_VERB);
        trainer.type(IDC_ANSWER, u"amatur"_s);
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));
        QCOMPARE(trainer.text(IDC_SCORE), u"2 von 3 richtig"_s);

        trainer.click(IDC_GRADE);
        QCOMPARE(U(trainer.boxes.at(0).text), u"2 von 3 Aufgaben richtig, 1 übersprungen\nNote: gut"_s);
    }

    // After "Bewertung" the run is kept at once, and the message lists the
    // wrong answers of the run with their right forms; the close brings the
    // same run line up to date instead of adding one.
    void gradeListsTheWrongFormsAndKeepsTheRun()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        Answer(trainer, {1, 1, 0, 0}, u"amas"_s);
        Answer(trainer, {2, 2, -1, 1}, u"amabamini"_s);
        Answer(trainer, {3, 2, 1, 0}, QString());
        trainer.click(IDC_GRADE);
        QCOMPARE(U(trainer.boxes.at(0).text),
                 u"1 von 3 Aufgaben richtig\nNote: ausreichend\n\nFalsch beantwortet:\n"
                 "amare, 1. Person Singular Präsens Aktiv: amas – richtig: amo\n"
                 "amare, 3. Person Plural Futur1 Aktiv: (leer) – richtig: amabunt"_s);
        const QByteArray kept = ReadBytes(trainer.path(kProgressFileName));
        QVERIFY2(kept.contains(" 1 3 ausreichend\r\n"), kept.constData());

        Answer(trainer, {1, 1, 0, 0}, u"amo"_s);
        trainer.close();
        const QByteArray closed = ReadBytes(trainer.path(kProgressFileName));
        QCOMPARE(closed.count("run "), 1);
        QVERIFY2(closed.contains(" 2 4 befriedigend\r\n"), closed.constData());
    }

    // The longest explanation, two forms named and then the build-up, stands
    // whole in the area under the solution, in the form's font.
    void longestExplanationShownWhole()
    {
        TrainerHarness trainer("circumscribere,circumscripsi,circumscriptus,1\r\n");
        Answer(trainer, {2, 1, -1, 1}, u"circumscriberis"_s);
        const auto* area = qobject_cast<QLabel*>(trainer.control(IDC_EXPLANATION));
        QVERIFY(area);
        const QString text = area->text();
        QVERIFY2(text.startsWith(u"„circumscriberis“ ist 2. Person Singular "_s), qPrintable(text));
        QVERIFY2(text.size() >= 170, qPrintable(text));
        QCOMPARE(text, trainer.statusText());
        QCOMPARE(area->font(), trainer.form()->font());
        QVERIFY2(area->heightForWidth(area->width()) <= area->height(),
                 qPrintable(u"%1 px needed, %2 px there"_s.arg(area->heightForWidth(area->width())).arg(area->height())));
        QVERIFY(area->geometry().bottom() < trainer.form()->height());

        // The next task starts without it.
        FeedTask(trainer.model().Random(), 1, 1, 0, 0);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(area->text(), QString());
    }

    // Ctrl+N and Ctrl+O renew the form, but the check or cross of the last
    // answer stays.
    void renewedFormKeepsTheVerdict()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        Answer(trainer, {1, 1, 0, 0}, u"amas"_s);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CROSS));
        trainer.focus(IDC_INFINITIVE);
        trainer.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CROSS));
    }
};

MORVADO_WIDGET_TEST_MAIN(TestExerciseForm)
#include "tst_exercise_form.moc"
