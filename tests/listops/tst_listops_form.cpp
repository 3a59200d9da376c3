// "hinzufügen", "<", ">", "Zufall" and "löschen" on the real form, offscreen:
// what the form shows after each click and what "Morvado.txt" holds, at once
// and after the end.
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"
#include "core/text/Windows1252.h"

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kLineA = "amare,amavi,amatus,-1\r\n";
constexpr const char* kLineB = "capere,cepi,captus,2\r\n";
constexpr const char* kLineC = "regere,rexi,rectus,1\r\n";

// The learner types a verb over the three fields, in tab order, so that
// leaving the infinitive field sets the radio buttons as it does for a
// learner; a radio button is clicked afterwards when `radio` names one.
void TypeVerb(TrainerHarness& trainer, const QString& infinitive, const QString& perfect, const QString& participle,
              int radio = -1)
{
    const std::pair<int, QString> fields[] = {
        {IDC_INFINITIVE, infinitive}, {IDC_PERFECT, perfect}, {IDC_PARTICIPLE, participle}};
    for (const auto& [id, text] : fields) {
        // Into the field first, as a learner must before emptying it.
        trainer.focus(id);
        trainer.edit(id)->clear();
        trainer.type(id, text);
    }
    if (radio >= 0)
        trainer.click(IDC_CONJ_E + radio);
}

} // namespace

class TestListOpsForm : public QObject {
    Q_OBJECT

private slots:
    void addThenBrowse()
    {
        TrainerHarness trainer{QByteArray(kLineC)};
        QVERIFY(trainer.started);

        TypeVerb(trainer, u"amare"_s, u"amavi"_s, u"amatus"_s);
        QCOMPARE(trainer.radios(&QWidget::isEnabled), (QList<bool>{false, false, false}));
        trainer.click(IDC_ADD_VERB);
        QVERIFY(trainer.boxes.empty());
        QCOMPARE(trainer.listFile(), QByteArray(kLineC) + kLineA);  // saved at once

        TypeVerb(trainer, u"capere"_s, u"cepi"_s, u"captus"_s, 2);
        QCOMPARE(trainer.radios(&QWidget::isEnabled), (QList<bool>{true, true, true}));
        trainer.click(IDC_ADD_VERB);
        QCOMPARE(trainer.listFile(), QByteArray(kLineC) + kLineA + kLineB);

        // The new verb is the last: ">" does nothing, typed text included.
        trainer.edit(IDC_PARTICIPLE)->setText(u"typed"_s);
        trainer.click(IDC_NEXT_VERB);
        QCOMPARE(trainer.text(IDC_PARTICIPLE), u"typed"_s);

        trainer.click(IDC_PREVIOUS_VERB);
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"amare"_s);
        QCOMPARE(trainer.radios(&QAbstractButton::isChecked), (QList<bool>{false, false, false}));
        QCOMPARE(trainer.radios(&QWidget::isEnabled), (QList<bool>{false, false, false}));
        trainer.click(IDC_PREVIOUS_VERB);
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"regere"_s);
        QCOMPARE(trainer.radios(&QAbstractButton::isChecked), (QList<bool>{false, true, false}));
        QCOMPARE(trainer.radios(&QWidget::isEnabled), (QList<bool>{true, true, true}));
        trainer.click(IDC_PREVIOUS_VERB);
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"regere"_s);

        // "Zufall": 10923 of three verbs is the second, 32767 the last.
        trainer.model().Random().Feed({10923, 32767});
        trainer.click(IDC_RANDOM_VERB);
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"amare"_s);
        trainer.click(IDC_RANDOM_VERB);
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"capere"_s);
        QCOMPARE(trainer.text(IDC_PERFECT), u"cepi"_s);
        QCOMPARE(trainer.radios(&QAbstractButton::isChecked), (QList<bool>{false, false, true}));

        trainer.close();
        QCOMPARE(trainer.listFile(), QByteArray(kLineC) + kLineA + kLineB);
    }

    // Refused verbs: the message with the application's title, nothing added,
    // the file never written.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("verb");
        QTest::addColumn<QString>("message");
        QTest::newRow("essa") << QStringList{u"essa"_s, u"fui"_s, QString()}
                              << u"Infinitiv muss mit 'are', 'ere' oder 'ire' enden, ein Deponens mit 'ari', 'eri', 'iri' oder 'i'"_s;
        QTest::newRow("amavit") << QStringList{u"amare"_s, u"amavit"_s, u"amatus"_s}
                                << u"1. Sg. Perfekt muss mit ' i ' enden"_s;
        QTest::newRow("comma") << QStringList{u"amare"_s, u"amavi"_s, u"amatus,a,um"_s}
                               << u"Die Stammformen dürfen kein Komma enthalten"_s;
    }

    void refusals()
    {
        QFETCH(QStringList, verb);
        QFETCH(QString, message);
        TrainerHarness trainer{QByteArray(kLineC)};
        TypeVerb(trainer, verb[0], verb[1], verb[2]);
        trainer.click(IDC_ADD_VERB);
        QCOMPARE(trainer.boxes.size(), std::size_t(1));
        QCOMPARE(U(trainer.boxes[0].text), message);
        QCOMPARE(U(trainer.boxes[0].caption), u"Morvado"_s);
        QCOMPARE(trainer.model().Verbs().Count(), 1u);
        QFile::remove(trainer.path(u"Morvado.txt"_s));
        trainer.close();
        QCOMPARE(trainer.listFile(), std::nullopt);  // unchanged lists are not written
    }

    void deleteDownToEmpty()
    {
        TrainerHarness trainer(QByteArray(kLineA) + kLineB + kLineC);
        trainer.click(IDC_NEXT_VERB);
        trainer.click(IDC_DELETE_VERB);
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"regere"_s);
        QCOMPARE(trainer.listFile(), QByteArray(kLineA) + kLineC);
        trainer.click(IDC_DELETE_VERB);
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"amare"_s);
        QCOMPARE(trainer.listFile(), QByteArray(kLineA));

        trainer.click(IDC_DELETE_VERB);
        for (const int id : {IDC_INFINITIVE, IDC_PERFECT, IDC_PARTICIPLE})
            QCOMPARE(trainer.text(id), QString());
        QCOMPARE(trainer.radios(&QAbstractButton::isChecked), (QList<bool>{false, false, false}));
        QCOMPARE(trainer.radios(&QWidget::isEnabled), (QList<bool>{false, false, false}));
        QCOMPARE(trainer.listFile(), QByteArray());

        // On the empty list the four buttons do nothing.
        for (const int id : {IDC_PREVIOUS_VERB, IDC_NEXT_VERB, IDC_RANDOM_VERB, IDC_DELETE_VERB})
            trainer.click(id);
        QCOMPARE(trainer.model().Verbs().Count(), 0u);
        trainer.close();
        QCOMPARE(trainer.listFile(), QByteArray());
        QCOMPARE(trainer.boxes.size(), std::size_t(3));  // one question for each verb
    }

    // A save that fails is told at once; the verb stays in memory and the end
    // saves it.
    void failedSaveIsToldAndMadeUpAtTheEnd()
    {
        TrainerHarness trainer{QByteArray(kLineC)};
        const QString list = trainer.path(u"Morvado.txt"_s);
        QVERIFY(QFile::remove(list));
        QVERIFY(QDir().mkdir(list));

        TypeVerb(trainer, u"amare"_s, u"amavi"_s, u"amatus"_s);
        trainer.click(IDC_ADD_VERB);
        QCOMPARE(trainer.boxes.size(), std::size_t(1));
        QVERIFY2(U(trainer.boxes[0].text).startsWith(u"Die Verbliste „Morvado.txt“ konnte nicht gespeichert werden.\n"_s),
                 qPrintable(U(trainer.boxes[0].text)));
        QCOMPARE(U(trainer.boxes[0].caption), u"Morvado"_s);
        QCOMPARE(trainer.text(IDC_INFINITIVE), u"amare"_s);

        QVERIFY(QDir().rmdir(list));
        trainer.close();
        QCOMPARE(trainer.listFile(), QByteArray(kLineC) + kLineA);
    }
};

MORVADO_WIDGET_TEST_MAIN(TestListOpsForm)
#include "tst_listops_form.moc"
