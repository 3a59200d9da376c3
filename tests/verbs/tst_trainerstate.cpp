#include "tests/support/MemoryKeeper.h"
#include "core/trainer/CMorvadoView.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <QTest>

namespace {

void Load(Trainer& trainer, std::string_view file)
{
    trainer.LoadVerbs([file](VerbList& verbs) { ParseVerbList(file, verbs); });
}

} // namespace

// The trainer's state without any window or file.
class TestTrainerState : public QObject {
    Q_OBJECT

private slots:
    void startsEmpty()
    {
        Trainer trainer(CRandom(1));
        QCOMPARE(trainer.Verbs().Count(), 0u);
        QVERIFY(!trainer.HasCurrent());
        QVERIFY(trainer.CurrentVerb() == VerbEntry{});
        QVERIFY(!trainer.ListChanged());
        QCOMPARE(trainer.TaskCount(), 0);
        QCOMPARE(trainer.CorrectCount(), 0);
        QCOMPARE(trainer.Stems().verbClass, VerbClass::kNone);
        // No task until the first "neue Aufgabe": the solution builds nothing.
        QVERIFY(!trainer.HasTask());
        QVERIFY(!trainer.ShowSolution({"amare", "amavi", "amatus", -1}, "").built);
        QVERIFY(!trainer.PreviousVerb() && !trainer.NextVerb() && !trainer.RandomVerb() && !trainer.DeleteVerb());
    }

    // The list read at start: the cursor on its first verb, whose stems are
    // derived; loading is no change.
    void loadShowsTheFirstVerb()
    {
        Trainer trainer(CRandom(1));
        Load(trainer, "regere,rexi,rectus,1\r\namare,amavi,amatus,-1\r\n");
        QCOMPARE(trainer.Verbs().Count(), 2u);
        QVERIFY(trainer.Cursor() == trainer.Verbs().First());
        QVERIFY((trainer.CurrentVerb() == VerbEntry{"regere", "rexi", "rectus", 1}));
        QCOMPARE(trainer.Stems().presentStem, std::string("reg"));
        QCOMPARE(trainer.Stems().verbClass, VerbClass::kConsonantal);
        QCOMPARE(trainer.Stems().perfectStem, std::string("rex"));
        QVERIFY(!trainer.ListChanged());
    }

    // A verb that fits no rule has no stems: nothing of the verb before it.
    void noStemsLeakFromTheVerbBefore()
    {
        Trainer trainer(CRandom(1));
        Load(trainer, "regere,rexi,rectus,1\r\nblaterere,blateravit,,-1\r\n");
        QVERIFY(trainer.NextVerb());
        QCOMPARE(trainer.Stems().presentStem, std::string());
        QCOMPARE(trainer.Stems().verbClass, VerbClass::kNone);
        QCOMPARE(trainer.Stems().perfectStem, std::string());
        QCOMPARE(trainer.Stems().participleStem, std::string());
    }

    // Every change is a change until it is saved.
    void changesUntilSaved()
    {
        Trainer trainer(CRandom(1));
        Load(trainer, "amare,amavi,amatus,-1\r\n");
        QVERIFY(trainer.AddVerb({"capere", "cepi", "", 2}).added);
        QVERIFY(trainer.ListChanged());
        trainer.ListSaved();
        QVERIFY(!trainer.ListChanged());
        QVERIFY(!trainer.AddVerb({"capere", "cepit", "", 2}).added);
        QVERIFY(!trainer.ListChanged());
        QVERIFY(trainer.DeleteVerb());
        QVERIFY(trainer.ListChanged());
        QCOMPARE(FormatVerbList(trainer.Verbs()), std::string("amare,amavi,amatus,-1\r\n"));
    }

    // Every window call is harmless while the view has no window.
    void windowCallsWithoutAWindow()
    {
        Trainer trainer(CRandom(1));
        MemoryKeeper keeper;
        CMorvadoView view(trainer, keeper);
        QVERIFY(!view.UpdateData(true));
        view.GetDlgItem(IDC_ANSWER)->EnableWindow(true);
        QCOMPARE(view.GetDlgItem(IDC_ANSWER)->GetWindowText(), std::string());
        QCOMPARE(view.MessageBox("x"), int(IDOK));
        QCOMPARE(view.MessageBox("x", {}, MB_YESNO | MB_DEFBUTTON2), int(IDNO));
        view.OnInitialUpdate();
        view.OnNewTask();
        view.OnDeleteVerb();
        QCOMPARE(keeper.saves, 0);
    }
};

QTEST_GUILESS_MAIN(TestTrainerState)
#include "tst_trainerstate.moc"
