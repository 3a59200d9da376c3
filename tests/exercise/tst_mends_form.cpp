// The trainer on the real form, offscreen: the verb a task is about is the
// verb the form shows, a verb that gives no form says why, a verb without
// participle is asked in the active, the irregular verbs are verbs like any
// other, deleting asks first, and a save that fails at the close is told
// while the window still stands.
#include "tests/support/TaskDraws.h"
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

void Retype(TrainerHarness& trainer, int id, const QString& text)
{
    // Into the field first, as a learner must before emptying it.
    trainer.focus(id);
    trainer.edit(id)->clear();
    trainer.type(id, text);
}

void Pose(TrainerHarness& trainer, QList<int> task)
{
    FeedTask(trainer.model().Random(), task[0], task[1], task[2], task[3]);
    trainer.click(IDC_NEW_TASK);
}

void Solve(TrainerHarness& trainer, const QString& answer)
{
    Retype(trainer, IDC_ANSWER, answer);
    trainer.click(IDC_SHOW_SOLUTION);
}

bool Checked(const TrainerHarness& trainer)
{
    return trainer.verdictBitmap() == IDB_CHECK;
}

const QByteArray kTwoVerbs = "amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n";

} // namespace

class TestMendsForm : public QObject {
    Q_OBJECT

private slots:
    // Principal parts typed and not added are what the task is about; they
    // stay in the fields and the list is not touched.
    void typedVerbIsTheTask()
    {
        TrainerHarness trainer(kTwoVerbs);
        Retype(trainer, IDC_INFINITIVE, u"cantare"_s);
        Retype(trainer, IDC_PERFECT, u"cantavi"_s);
        Retype(trainer, IDC_PARTICIPLE, u"cantatus"_s);
        Pose(trainer, {2, 2, 1, 0});
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"cantare"_s);
        QCOMPARE(trainer.text(IDC_PERFECT), u"cantavi"_s);
        Solve(trainer, u"cantabitis"_s);
        QCOMPARE(trainer.text(IDC_SOLUTION), u"cantabitis"_s);
        QVERIFY(Checked(trainer));

        Pose(trainer, {3, 1, -2, 1});
        Solve(trainer, u"cantatus est"_s);
        QVERIFY(Checked(trainer));
        trainer.close();
        QCOMPARE(trainer.listFile(), kTwoVerbs);
    }

    // Browsing during a task asks the same task of the verb now shown, its
    // participle included.
    void browsingDuringATask()
    {
        TrainerHarness trainer(kTwoVerbs);
        Pose(trainer, {1, 2, -3, 1});
        trainer.click(IDC_NEXT_VERB);
        Solve(trainer, u"recti eramus"_s);
        QCOMPARE(trainer.text(IDC_SOLUTION), u"recti eramus"_s);
        QVERIFY(Checked(trainer));
        trainer.click(IDC_PREVIOUS_VERB);
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.text(IDC_SOLUTION), u"amati eramus"_s);
    }

    // A verb that fits no rule is never asked: no task, one sentence in the
    // status bar saying why; the cross, nothing counted, no bare ending.
    void verbThatFitsNoRule_data()
    {
        QTest::addColumn<QStringList>("verb");
        QTest::addColumn<QList<int>>("task");
        QTest::newRow("infinitive in a") << QStringList{u"amara"_s, u"amavi"_s, u"amatus"_s} << QList<int>{2, 1, 0, 0};
        QTest::newRow("perfect in t") << QStringList{u"amare"_s, u"amavit"_s, u"amatus"_s} << QList<int>{2, 1, -2, 0};
        QTest::newRow("perfect i alone") << QStringList{u"amare"_s, u"i"_s, u"amatus"_s} << QList<int>{1, 2, -3, 0};
    }

    void verbThatFitsNoRule()
    {
        QFETCH(QStringList, verb);
        QFETCH(QList<int>, task);
        TrainerHarness trainer("laudare,laudavi,laudatus,-1\r\n");
        // A verb typed over the one shown: no class is checked for it.
        trainer.click(IDC_DELETE_VERB);
        Retype(trainer, IDC_INFINITIVE, verb[0]);
        Retype(trainer, IDC_PERFECT, verb[1]);
        Retype(trainer, IDC_PARTICIPLE, verb[2]);
        Pose(trainer, task);
        QCOMPARE(trainer.text(IDC_PROMPT), QString());
        QCOMPARE(trainer.model().TaskCount(), 0);
        QVERIFY(trainer.statusText() != kIdlePrompt);
        QVERIFY(!trainer.statusText().isEmpty());
        Solve(trainer, QString());
        QCOMPARE(trainer.text(IDC_SOLUTION), QString());
        QCOMPARE(trainer.verdictBitmap(), int(IDB_CROSS));
        QCOMPARE(trainer.model().CorrectCount(), 0);
    }

    // Without participle only active questions come, and no bare endings.
    void noParticipleOnlyActive()
    {
        TrainerHarness trainer("pugnare,pugnavi,,-1\r\n");
        trainer.model().Random().Seed(20261215);
        for (int i = 0; i < 60; ++i) {
            trainer.click(IDC_NEW_TASK);
            QVERIFY2(trainer.text(IDC_PROMPT).endsWith(u"Aktiv ?"_s), qPrintable(trainer.text(IDC_PROMPT)));
            trainer.click(IDC_SHOW_SOLUTION);
            QVERIFY2(trainer.text(IDC_SOLUTION).startsWith(u"pugn"_s), qPrintable(trainer.text(IDC_SOLUTION)));
        }
    }

    // No verb at all: no task, nothing counted, and the learner is told.
    void emptyListNoTask()
    {
        TrainerHarness trainer;
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.model().TaskCount(), 0);
        QCOMPARE(trainer.text(IDC_PROMPT), QString());
        QVERIFY(!trainer.control(IDC_ANSWER)->isEnabled());
        QCOMPARE(trainer.statusText(), u"Zuerst ein Verb eingeben oder hinzufügen"_s);
    }

    // An irregular verb goes in like any verb, and its tasks are checked.
    void irregularVerbs()
    {
        TrainerHarness trainer("regere,rexi,rectus,1\r\n");
        Retype(trainer, IDC_INFINITIVE, u"ferre"_s);
        Retype(trainer, IDC_PERFECT, u"tuli"_s);
        Retype(trainer, IDC_PARTICIPLE, u"latus"_s);
        trainer.click(IDC_ADD_VERB);
        QVERIFY(trainer.boxes.empty());
        for (const int id : {IDC_CONJ_E, IDC_CONJ_K, IDC_CONJ_KI})
            QVERIFY(!trainer.control(id)->isEnabled());
        QCOMPARE(trainer.listFile(), QByteArray("regere,rexi,rectus,1\r\nferre,tuli,latus,-1\r\n"));

        Pose(trainer, {3, 1, 0, 1});
        QCOMPARE(trainer.text(IDC_PROMPT), u"Wie lautet die 3. Person Singular Präsens Passiv ?"_s);
        Solve(trainer, u"fertur"_s);
        QVERIFY(Checked(trainer));
        // Another form of it is named.
        Pose(trainer, {2, 1, 0, 0});
        Solve(trainer, u"ferebas"_s);
        QCOMPARE(trainer.text(IDC_SOLUTION), u"fers"_s);
        QCOMPARE(trainer.statusText(), u"„ferebas“ ist 2. Person Singular Imperfekt Aktiv – fers (unregelmäßige Form von ferre)"_s);

        // esse has no passive: every question is active.
        Retype(trainer, IDC_INFINITIVE, u"esse"_s);
        Retype(trainer, IDC_PERFECT, u"fui"_s);
        Retype(trainer, IDC_PARTICIPLE, QString());
        trainer.click(IDC_ADD_VERB);
        Pose(trainer, {2, 2, 0, 1});
        QVERIFY(trainer.text(IDC_PROMPT).endsWith(u"Aktiv ?"_s));
        Solve(trainer, u"estis"_s);
        QVERIFY(Checked(trainer));
        QCOMPARE(trainer.listFile(),
                 QByteArray("regere,rexi,rectus,1\r\nferre,tuli,latus,-1\r\nesse,fui,,-1\r\n"));
    }

    // "löschen" names the verb it deletes and waits for Ja; Nein changes
    // nothing. When the fields show another verb, the question says so.
    void deleteAsksFirst()
    {
        TrainerHarness trainer(kTwoVerbs);
        trainer.yesNoAnswer = IDNO;
        trainer.click(IDC_DELETE_VERB);
        QCOMPARE(trainer.boxes.size(), std::size_t(1));
        QCOMPARE(U(trainer.boxes[0].text), u"Soll das Verb „amare, amavi, amatus“ aus der Liste gelöscht werden?"_s);
        QCOMPARE(U(trainer.boxes[0].caption), u"Morvado"_s);
        QCOMPARE(trainer.model().Verbs().Count(), 2u);
        QCOMPARE(trainer.listFile(), kTwoVerbs);
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"amare"_s);

        Retype(trainer, IDC_INFINITIVE, u"laudare"_s);
        trainer.yesNoAnswer = IDYES;
        trainer.click(IDC_DELETE_VERB);
        QVERIFY(U(trainer.boxes.back().text).contains(u"anderes Verb"_s));
        QCOMPARE(trainer.listFile(), QByteArray("regere,rexi,rectus,1\r\n"));
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"regere"_s);
    }

    // A save that fails at the close is told before the window goes: Nein
    // keeps the trainer open with the list in memory, Ja quits without it.
    void failedSaveAtTheClose()
    {
        TrainerHarness trainer(kTwoVerbs);
        // A folder where the file should be: no save can replace it.
        const QString list = trainer.path(u"Morvado.txt"_s);
        QVERIFY(QFile::remove(list));
        QVERIFY(QDir().mkdir(list));
        Retype(trainer, IDC_INFINITIVE, u"laudare"_s);
        Retype(trainer, IDC_PERFECT, u"laudavi"_s);
        Retype(trainer, IDC_PARTICIPLE, u"laudatus"_s);
        trainer.click(IDC_ADD_VERB);
        QCOMPARE(trainer.boxes.size(), std::size_t(1));  // told at once

        trainer.yesNoAnswer = IDNO;
        trainer.frame()->close();
        QCOMPARE(trainer.boxes.size(), std::size_t(2));
        QVERIFY(U(trainer.boxes.back().text).startsWith(u"Die Verbliste „Morvado.txt“ konnte nicht gespeichert werden."_s));
        QVERIFY(U(trainer.boxes.back().text).contains(u"Trotzdem beenden?"_s));
        QVERIFY(trainer.frame() && trainer.frame()->isVisible());
        QCOMPARE(trainer.model().Verbs().Count(), 3u);

        // The way is free again: the close saves and goes.
        QVERIFY(QDir().rmdir(list));
        trainer.close();
        QCOMPARE(trainer.boxes.size(), std::size_t(2));
        QCOMPARE(trainer.listFile(), QByteArray(kTwoVerbs) + "laudare,laudavi,laudatus,-1\r\n");
    }

    void failedSaveAtTheCloseQuitWithoutIt()
    {
        TrainerHarness trainer(kTwoVerbs);
        const QString list = trainer.path(u"Morvado.txt"_s);
        QVERIFY(QFile::remove(list));
        QVERIFY(QDir().mkdir(list));
        trainer.click(IDC_DELETE_VERB);
        trainer.yesNoAnswer = IDYES;
        trainer.close();
        QVERIFY(U(trainer.boxes.back().text).contains(u"Trotzdem beenden?"_s));
        QVERIFY(QFileInfo(list).isDir());
    }
};

MORVADO_WIDGET_TEST_MAIN(TestMendsForm)
#include "tst_mends_form.moc"
