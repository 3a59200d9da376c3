// The long vowels in the answers: "Längen zeigen" shows the solution with
// them and takes answers with or without them, naming macrons in the wrong
// place; "Längen prüfen" counts only the right ones. Without either option
// nothing changes. Answers arrive as the answer field gives them, the long
// vowels marked (kLongMark).
#include "core/trainer/conjugation/Quantities.h"
#include "tests/support/TaskDraws.h"
#include "tests/support/TrainerFixture.h"

#include <QTest>

class TestLengths : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("answer");  // UTF-8, macrons as typed
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("solution");  // as shown
        QTest::addColumn<QString>("status");
        // amare, 1st pl imperfect active: amābāmus.
        QTest::newRow("no option, plain") << false << false << "amabamus" << true << "amabamus" << "";
        QTest::newRow("shown, plain") << true << false << "amabamus" << true << "amābāmus" << "";
        QTest::newRow("shown, exact") << true << false << "amābāmus" << true << "amābāmus" << "";
        QTest::newRow("shown, misplaced") << true << false << "amabāmūs" << true << "amābāmus"
                                          << "richtig, aber: amābāmus";
        QTest::newRow("checked, exact") << false << true << "amābāmus" << true << "amabamus" << "";
        QTest::newRow("checked, plain") << false << true << "amabamus" << false << "amabamus"
                                        << "ohne Längen; richtig ist: amābāmus";
        QTest::newRow("checked, misplaced") << true << true << "amābamus" << false << "amābāmus"
                                            << "richtig, aber: amābāmus";
        QTest::newRow("checked, wrong letters") << false << true << "amābātis" << false << "amabamus" << "";
    }

    void answers()
    {
        QFETCH(bool, show);
        QFETCH(bool, check);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        QFETCH(QString, solution);
        QFETCH(QString, status);
        TrainerFixture t("amare,amavi,amatus,-1\r\n");
        PracticeChoice choice;
        choice.Set(PracticeChoice::Option::kShowLengths, show);
        choice.Set(PracticeChoice::Option::kCheckLengths, check);
        t.trainer.SetPracticeChoice(choice);
        const VerbEntry amare{"amare", "amavi", "amatus", -1};
        FeedTask(t.trainer.Random(), 1, 2, -1, 0);
        t.trainer.NewTask(amare);
        const Verdict verdict = t.trainer.ShowSolution(amare, MarkedFromUtf8(answer.toStdString()));
        QCOMPARE(verdict.right, right);
        QCOMPARE(QString::fromStdString(MarkedToUtf8(verdict.solution)), solution);
        if (!status.isEmpty())
            QCOMPARE(QString::fromStdString(MarkedToUtf8(verdict.status)), status);
        else if (right)
            QCOMPARE(QString::fromStdString(verdict.status), QString());
        QCOMPARE(t.trainer.CorrectCount(), right ? 1 : 0);
    }

    // With the lengths shown, the build-up names its pieces with them.
    void buildUpWithLengths()
    {
        TrainerFixture t("amare,amavi,amatus,-1\r\n");
        PracticeChoice choice;
        choice.Set(PracticeChoice::Option::kShowLengths, true);
        t.trainer.SetPracticeChoice(choice);
        const VerbEntry amare{"amare", "amavi", "amatus", -1};
        FeedTask(t.trainer.Random(), 1, 2, -1, 0);
        t.trainer.NewTask(amare);
        const QString buildUp = QString::fromStdString(MarkedToUtf8(t.trainer.ShowSolution(amare, "amabamus").buildUp));
        QVERIFY2(buildUp.startsWith(QString::fromUtf8("amā·bā·mus (")) && buildUp.contains(QString::fromUtf8("amā-")),
                 qPrintable(buildUp));
    }
};

QTEST_GUILESS_MAIN(TestLengths)
#include "tst_lengths.moc"
