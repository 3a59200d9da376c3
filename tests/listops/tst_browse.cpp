#include "tests/support/TaskDraws.h"
#include "tests/support/TrainerFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kLineA = "amare,amavi,amatus,-1\r\n";
constexpr const char* kLineB = "capere,cepi,captus,2\r\n";
constexpr const char* kLineC = "regere,rexi,rectus,1\r\n";

QByteArray Abc()
{
    return QByteArray(kLineA) + kLineB + kLineC;
}

QStringList Infinitives(const Trainer& trainer)
{
    QStringList out;
    for (const VerbEntry& entry : trainer.Verbs())
        out << U(entry.infinitive);
    return out;
}

} // namespace

// "<", ">", "Zufall" and "löschen" on a trainer without a window.
class TestBrowse : public QObject {
    Q_OBJECT

private slots:
    // No wrap-around at either end; a move loads the verb, its radio buttons
    // and stems, and refills the form.
    void previousAndNext()
    {
        TrainerFixture t(Abc());
        CMorvadoView& view = *t.view;

        // On the first verb "<" does nothing, typed text included.
        t.Type(IDC_INFINITIVE, u"typed"_s);
        view.OnPreviousVerb();
        QCOMPARE(t.Text(IDC_INFINITIVE), u"typed"_s);

        view.OnNextVerb();
        QCOMPARE(t.Text(IDC_INFINITIVE), u"capere"_s);
        QCOMPARE(t.Text(IDC_PERFECT), u"cepi"_s);
        QCOMPARE(t.Text(IDC_PARTICIPLE), u"captus"_s);
        QCOMPARE(t.site.Checked(), 2);
        QVERIFY(t.site.IsControlEnabled(IDC_CONJ_KI));
        QCOMPARE(U(t.trainer.Stems().presentStem), u"capi"_s);
        QCOMPARE(t.trainer.Stems().verbClass, VerbClass::kConsonantalWithI);
        QCOMPARE(U(t.trainer.Stems().perfectStem), u"cep"_s);

        view.OnNextVerb();
        QCOMPARE(t.Text(IDC_INFINITIVE), u"regere"_s);
        t.Type(IDC_INFINITIVE, u"typed"_s);
        view.OnNextVerb();
        QCOMPARE(t.Text(IDC_INFINITIVE), u"typed"_s);
        QVERIFY(t.trainer.Cursor() == t.trainer.Verbs().Last());

        view.OnPreviousVerb();
        QCOMPARE(t.Text(IDC_INFINITIVE), u"capere"_s);
        view.OnPreviousVerb();
        QCOMPARE(t.Text(IDC_INFINITIVE), u"amare"_s);
        QCOMPARE(t.site.Checked(), -1);
        QVERIFY(!t.site.IsControlEnabled(IDC_CONJ_E));
        QCOMPARE(t.trainer.Stems().verbClass, VerbClass::kA);
        QVERIFY(!t.trainer.ListChanged());
    }

    // An answer typed and not submitted is replaced by the last one read,
    // which "neue Aufgabe" emptied.
    void movingDropsAnUnreadAnswer()
    {
        TrainerFixture t(Abc());
        CMorvadoView& view = *t.view;
        view.OnNewTask();
        t.Type(IDC_ANSWER, u"amo"_s);
        view.OnShowSolution();
        view.OnNewTask();
        t.Type(IDC_ANSWER, u"amas"_s);
        view.OnNextVerb();
        QCOMPARE(t.Text(IDC_ANSWER), QString());
        QCOMPARE(t.trainer.TaskCount(), 2);
    }

    // Steps from the first verb: floor(r * count / 32767), the top draw
    // falling into the last verb.
    void randomVerb_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("startAt");
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("shown");
        const auto row = [](QByteArray file, int start, int draw, const char* shown) {
            QTest::addRow("%d verbs, from %d, r %d", int(file.count('\n')), start, draw)
                << file << start << draw << QString::fromUtf8(shown);
        };
        row(Abc(), 0, 0, "amare");
        row(Abc(), 2, 0, "amare");
        row(Abc(), 0, 10922, "amare");
        row(Abc(), 0, 10923, "capere");
        row(Abc(), 0, 21844, "capere");
        row(Abc(), 2, 21845, "regere");
        row(Abc(), 0, 32767, "regere");
        row(kLineA, 0, 32767, "amare");
    }

    void randomVerb()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, startAt);
        QFETCH(int, draw);
        QFETCH(QString, shown);
        TrainerFixture t(file);
        CMorvadoView& view = *t.view;
        for (int i = 0; i < startAt; ++i)
            view.OnNextVerb();
        // The verb is loaded even when it was current already.
        t.Type(IDC_INFINITIVE, u"typed"_s);
        t.trainer.Random().Feed({draw});
        view.OnRandomVerb();
        QCOMPARE(t.Text(IDC_INFINITIVE), shown);
        QCOMPARE(U(t.trainer.Verbs().At(t.trainer.Cursor()).infinitive), shown);
        QVERIFY(!t.trainer.ListChanged());
    }

    // The verb at the cursor goes; the one after it, or the new last one, is
    // shown; the file is written at once.
    void deleteVerb_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("first") << 0 << QStringList{u"capere"_s, u"regere"_s} << u"capere"_s << QByteArray(kLineB) + kLineC;
        QTest::newRow("middle") << 1 << QStringList{u"amare"_s, u"regere"_s} << u"regere"_s << QByteArray(kLineA) + kLineC;
        QTest::newRow("last") << 2 << QStringList{u"amare"_s, u"capere"_s} << u"capere"_s << QByteArray(kLineA) + kLineB;
    }

    void deleteVerb()
    {
        QFETCH(int, cursor);
        QFETCH(QStringList, left);
        QFETCH(QString, shown);
        QFETCH(QByteArray, file);
        TrainerFixture t(Abc());
        CMorvadoView& view = *t.view;
        for (int i = 0; i < cursor; ++i)
            view.OnNextVerb();
        // The entry at the cursor goes, even when the fields show another verb.
        t.Type(IDC_INFINITIVE, u"typed"_s);
        view.OnDeleteVerb();
        QCOMPARE(Infinitives(t.trainer), left);
        QCOMPARE(t.Text(IDC_INFINITIVE), shown);
        QCOMPARE(U(t.trainer.Verbs().At(t.trainer.Cursor()).infinitive), shown);
        QCOMPARE(t.trainer.Stems().verbClass,
                 shown == u"regere"_s ? VerbClass::kConsonantal : VerbClass::kConsonantalWithI);
        QVERIFY(!t.trainer.ListChanged());  // saved at once
        QCOMPARE(t.FileBytes(), file);
        QCOMPARE(t.site.boxes.size(), std::size_t(1));  // the question, answered Ja
    }

    // "Nein" to the question deletes nothing and writes nothing.
    void deleteAnsweredNo()
    {
        TrainerFixture t(Abc());
        CMorvadoView& view = *t.view;
        view.OnNextVerb();
        t.site.yesNoAnswer = IDNO;
        view.OnDeleteVerb();
        QCOMPARE(t.site.boxes.size(), std::size_t(1));
        QCOMPARE(Infinitives(t.trainer), (QStringList{u"amare"_s, u"capere"_s, u"regere"_s}));
        QCOMPARE(U(t.trainer.Verbs().At(t.trainer.Cursor()).infinitive), u"capere"_s);
        QCOMPARE(t.Text(IDC_INFINITIVE), u"capere"_s);
        QVERIFY(!t.trainer.ListChanged());
        QCOMPARE(t.keeper.saves, 0);
    }

    // Deleting the only verb empties the fields and the stems, keeps the task
    // on the form and writes the file empty; on the empty list every button
    // does nothing, and a verb can be added again.
    void deleteTheOnlyVerb()
    {
        TrainerFixture t(kLineC);
        CMorvadoView& view = *t.view;
        FeedTask(t.trainer.Random(), 1, 1, 0, 0);
        view.OnNewTask();
        view.OnShowSolution();
        const QString prompt = t.Text(IDC_PROMPT);

        view.OnDeleteVerb();
        QCOMPARE(t.trainer.Verbs().Count(), 0u);
        QVERIFY(t.trainer.Cursor() == t.trainer.Verbs().End());
        for (const int id : {IDC_INFINITIVE, IDC_PERFECT, IDC_PARTICIPLE})
            QCOMPARE(t.Text(id), QString());
        QCOMPARE(t.site.Checked(), -1);
        for (const int id : {IDC_CONJ_E, IDC_CONJ_K, IDC_CONJ_KI})
            QVERIFY(!t.site.IsControlEnabled(id));
        QCOMPARE(U(t.trainer.Stems().presentStem), QString());
        QCOMPARE(t.trainer.Stems().verbClass, VerbClass::kNone);
        QCOMPARE(U(t.trainer.Stems().perfectStem), QString());
        QCOMPARE(t.Text(IDC_PROMPT), prompt);
        QCOMPARE(t.Text(IDC_SOLUTION), u"rego"_s);
        QCOMPARE(t.FileBytes(), QByteArray());

        t.Type(IDC_INFINITIVE, u"typed"_s);
        t.trainer.Random().Feed({7, 8});
        view.OnPreviousVerb();
        view.OnNextVerb();
        view.OnRandomVerb();
        view.OnDeleteVerb();
        QCOMPARE(t.Text(IDC_INFINITIVE), u"typed"_s);
        QCOMPARE(t.trainer.Random().Next(), 7);  // "Zufall" drew nothing on the empty list

        t.Type(IDC_INFINITIVE, u"amare"_s);
        t.Type(IDC_PERFECT, u"amavi"_s);
        t.Type(IDC_PARTICIPLE, u"amatus"_s);
        view.OnAddVerb();
        QCOMPARE(t.FileBytes(), QByteArray(kLineA));
    }

    // Adding a verb and deleting it leaves the list as it was, but the file
    // has been written (and is written again at the end).
    void addThenDeleteRestoresTheList()
    {
        const QByteArray original = "amare,amavi,amatus\n";  // hand-made: no number, no CR
        TrainerFixture t(original);
        CMorvadoView& view = *t.view;
        t.Type(IDC_INFINITIVE, u"laudare"_s);
        t.Type(IDC_PERFECT, u"laudavi"_s);
        view.OnAddVerb();
        QCOMPARE(Infinitives(t.trainer), (QStringList{u"amare"_s, u"laudare"_s}));
        view.OnDeleteVerb();
        QCOMPARE(Infinitives(t.trainer), QStringList{u"amare"_s});
        QCOMPARE(t.FileBytes(), QByteArray(kLineA));
        t.End();
        QCOMPARE(t.FileBytes(), QByteArray(kLineA));
    }
};

QTEST_GUILESS_MAIN(TestBrowse)
#include "tst_browse.moc"
