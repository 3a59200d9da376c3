#include "qt/practice/CPracticeWnd.h"
#include "tests/support/TaskDraws.h"
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"
#include "core/trainer/practice/Progress.h"

#include <QCheckBox>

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

        trainer.close();
        const QByteArray kept = ReadBytes(trainer.path(kProgressFileName));
        QVERIFY2(kept.contains(" 1 2 befriedigend\r\n"), kept.constData());
        QVERIFY(kept.contains("run "));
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

    // A damaged progress file: the trainer starts and counts on, the verb
    // list is not touched, and the file keeps what could be read.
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
