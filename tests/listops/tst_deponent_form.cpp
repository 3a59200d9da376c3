// A deponent through the real form (offscreen), as a learner meets it: its
// infinitive typed into "Grundform" and left (the lexicon fills the perfect
// with "sum" and the class), added with "hinzufügen", then practised: "neue
// Aufgabe", the right form typed, "Zeige Lösung" shows the check mark. The
// tasks are asked in the active voice, the voice of a deponent's meaning,
// even where the draw said passive; the forms have the passive's shape.
#include "tests/support/TaskDraws.h"
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"

class TestDeponentForm : public QObject {
    Q_OBJECT

private slots:
    void addedAndPractised_data()
    {
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("drawnVoice");
        QTest::addColumn<QString>("answer");
        const auto row = [](const char* infinitive, int person, int number, int tense, int voice, const char* answer) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(infinitive, answer)))
                << infinitive << person << number << tense << voice << answer;
        };
        // One deponent of each class, and a semi-deponent (active in the
        // present system, passive shape in the perfect system).
        row("hortari", 1, 1, 0, 0, "hortor");
        row("hortari", 3, 2, 1, 1, "hortabuntur");
        row("hortari", 1, 1, -2, 1, "hortatus sum");
        row("vereri", 2, 2, -1, 0, "verebamini");
        row("vereri", 3, 1, 1, 0, "verebitur");
        row("sequi", 3, 2, 0, 0, "sequuntur");
        row("sequi", 2, 1, 1, 0, "sequeris");
        row("sequi", 3, 1, -3, 1, "secutus erat");
        row("pati", 1, 1, 0, 0, "patior");
        row("pati", 3, 2, -1, 0, "patiebantur");
        row("largiri", 3, 2, 0, 0, "largiuntur");
        row("largiri", 1, 1, 1, 0, "largiar");
        row("audere", 1, 1, 0, 0, "audeo");
        row("audere", 3, 2, 2, 1, "ausi erunt");
    }

    void addedAndPractised()
    {
        QFETCH(QString, infinitive);
        QFETCH(int, person);
        QFETCH(int, number);
        QFETCH(int, tense);
        QFETCH(int, drawnVoice);
        QFETCH(QString, answer);
        TrainerHarness trainer(QByteArray("amare,amavi,amatus,-1\r\n"));
        trainer.focus(IDC_INFINITIVE);
        trainer.edit(IDC_INFINITIVE)->clear();
        trainer.type(IDC_INFINITIVE, infinitive);
        trainer.key(Qt::Key_Tab);
        QVERIFY2(trainer.text(IDC_PERFECT).endsWith(QStringLiteral(" sum")), qPrintable(trainer.text(IDC_PERFECT)));
        trainer.click(IDC_ADD_VERB);
        QVERIFY2(trainer.boxes.empty(), trainer.boxes.empty() ? "" : trainer.boxes.back().text.c_str());
        QCOMPARE(trainer.model().Verbs().Count(), 2u);

        FeedTask(trainer.model().Random(), person, number, tense, drawnVoice);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.model().TaskCount(), 1);
        trainer.type(IDC_ANSWER, answer);
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.text(IDC_SOLUTION), answer);
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CHECK));
        QCOMPARE(trainer.text(IDC_SCORE), QStringLiteral("1 von 1 richtig"));
    }
};

MORVADO_WIDGET_TEST_MAIN(TestDeponentForm)
#include "tst_deponent_form.moc"
