/*
 * Runs the add button's handler against a fake form and compares the radio buttons, stems, list,
 * cursor, message boxes and list file afterwards. The big table fixes the order of the checks: the
 * infinitive's ending first, which also sets the radio buttons, then the perfect's, then commas
 * and line breaks. An accepted verb goes to the end of the list, becomes the current one and is
 * written to the file. A refused one leaves list, cursor, stems and file as they were. The later
 * tests cover a duplicate, an empty list and a save that fails and is made good afterwards.
 */
#include "tests/support/TrainerFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The first verb is an "ere" verb, so the radio buttons start enabled and a
// check that disables them shows.
constexpr const char* kStart = "legere,legi,lectus,1\r\n";

// Compared in full with the box's text, so a changed wording in the trainer must be changed here
// too.
const QString kInfinitiveMessage = u"Infinitiv muss mit 'are', 'ere' oder 'ire' enden, ein Deponens mit 'ari', 'eri', 'iri' oder 'i'"_s;
const QString kPerfectMessage = u"1. Sg. Perfekt muss mit ' i ' enden"_s;
const QString kCommaMessage = u"Die Stammformen dürfen kein Komma enthalten"_s;
const QString kLineBreakMessage = u"Die Stammformen dürfen keinen Zeilenumbruch enthalten"_s;

// Not the opposite of RadiosDisabled: with one button enabled and two disabled both return false,
// so a half-switched group fails whichever state a row expects.
bool RadiosEnabled(const FakeFormSite& site)
{
    return site.IsControlEnabled(IDC_CONJ_E) && site.IsControlEnabled(IDC_CONJ_K) && site.IsControlEnabled(IDC_CONJ_KI);
}

bool RadiosDisabled(const FakeFormSite& site)
{
    return !site.IsControlEnabled(IDC_CONJ_E) && !site.IsControlEnabled(IDC_CONJ_K) && !site.IsControlEnabled(IDC_CONJ_KI);
}

} // namespace

// "hinzufügen" on a trainer without a window.
class TestEntry : public QObject {
    Q_OBJECT

private slots:
    void add_data()
    {
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<QString>("perfect");
        QTest::addColumn<QString>("participle");
        QTest::addColumn<int>("radio");          // the button checked when "hinzufügen" is pressed
        QTest::addColumn<QString>("message");    // empty: the verb is added
        QTest::addColumn<bool>("radiosEnabled"); // after the handler
        QTest::addColumn<QString>("presentStem");
        QTest::addColumn<QString>("perfectStem");

        // The empty message is what sends a row into the accepting branch of add().
        const auto added = [](const char* name, const QString& inf, const QString& perf, const QString& part, int radio,
                              bool enabled, const QString& present, const QString& perfectStem) {
            QTest::newRow(name) << inf << perf << part << radio << QString() << enabled << present << perfectStem;
        };
        // The stems expected after a refusal are those of the start verb: legere in class 1 gives
        // "leg", and legi without its "i" gives "leg" too. Radio -1 means that no button is
        // checked.
        const auto refused = [](const char* name, const QString& inf, const QString& perf, const QString& part,
                                const QString& message, bool enabled) {
            QTest::newRow(name) << inf << perf << part << -1 << message << enabled << u"leg"_s << u"leg"_s;
        };

        added("amare", u"amare"_s, u"amavi"_s, u"amatus"_s, -1, false, u"ama"_s, u"amav"_s);
        // The class decides how much of "ere" comes off: with button 1 regere loses all three
        // letters and leaves "reg", while with button 0, in the next row, monere loses "re" and
        // leaves "mone".
        added("regere kons", u"regere"_s, u"rexi"_s, u"rectus"_s, 1, true, u"reg"_s, u"rex"_s);
        added("monere e", u"monere"_s, u"monui"_s, u"monitus"_s, 0, true, u"mone"_s, u"monu"_s);
        // Capitals pass through into the stems; it is the ending that must be in small letters,
        // which is why AMARE is refused further down.
        added("Amare capital", u"Amare"_s, u"Amavi"_s, u"Amatus"_s, -1, false, u"Ama"_s, u"Amav"_s);
        added("empty participle", u"amare"_s, u"amavi"_s, QString(), -1, false, u"ama"_s, u"amav"_s);
        // A perfect with no stem before its "i" would be asked as bare endings.
        refused("perfect i alone", u"ire"_s, u"i"_s, QString(), u"Vor dem ' i ' des Perfekts fehlt der Stamm"_s, false);

        // The irregular verbs are known by their infinitive; no class to choose.
        added("esse", u"esse"_s, u"fui"_s, QString(), -1, false, QString(), u"fu"_s);
        // Ends in none of the regular endings, so it passes as a known irregular verb, and its
        // present stem stays empty.
        added("auferre", u"auferre"_s, u"abstuli"_s, u"ablatus"_s, -1, false, QString(), u"abstul"_s);
        // A refused infinitive leaves the radio buttons alone, so they are still enabled from
        // legere.
        refused("essa", u"essa"_s, u"fui"_s, QString(), kInfinitiveMessage, true);
        refused("empty infinitive", QString(), u"amavi"_s, u"amatus"_s, kInfinitiveMessage, true);
        refused("AMARE", u"AMARE"_s, u"amavi"_s, u"amatus"_s, kInfinitiveMessage, true);
        refused("amare blank", u"amare "_s, u"amavi"_s, u"amatus"_s, kInfinitiveMessage, true);
        // Both parts are wrong, and the infinitive is the one reported.
        refused("both faults", u"essa"_s, u"fuit"_s, QString(), kInfinitiveMessage, true);
        // The infinitive check has disabled the radio buttons already.
        refused("amavit", u"amare"_s, u"amavit"_s, u"amatus"_s, kPerfectMessage, false);
        refused("empty perfect", u"amare"_s, QString(), u"amatus"_s, kPerfectMessage, false);
        // The list file has no quoting: commas and line breaks are refused
        // after the two checks above.
        refused("comma in participle", u"amare"_s, u"amavi"_s, u"amatus,a,um"_s, kCommaMessage, false);
        // The perfect still ends in "i" and the infinitive in "are", so both ending checks let
        // these commas through.
        refused("comma in perfect", u"amare"_s, u"ama,vi"_s, u"amatus"_s, kCommaMessage, false);
        refused("comma in infinitive", u"a,mare"_s, u"amavi"_s, u"amatus"_s, kCommaMessage, false);
        // Has a comma as well, but the perfect's ending is checked earlier and gives the message.
        refused("comma and bad perfect", u"a,mare"_s, u"amavit"_s, u"amatus"_s, kPerfectMessage, false);
        refused("line feed", u"amare"_s, u"amavi"_s, u"ama\ntus"_s, kLineBreakMessage, false);
        // Ends in "ere", so the buttons stay enabled. No class is chosen either, yet the line
        // break is what gets reported.
        refused("carriage return", u"reg\rere"_s, u"rexi"_s, u"rectus"_s, kLineBreakMessage, true);
    }

    void add()
    {
        QFETCH(QString, infinitive);
        QFETCH(QString, perfect);
        QFETCH(QString, participle);
        QFETCH(int, radio);
        QFETCH(QString, message);
        QFETCH(bool, radiosEnabled);
        QFETCH(QString, presentStem);
        QFETCH(QString, perfectStem);

        TrainerFixture t(kStart);
        CMorvadoView& view = *t.view;
        // Without this starting state, a row that expects enabled buttons would prove nothing
        // about the handler.
        QVERIFY(RadiosEnabled(t.site));
        t.Type(IDC_INFINITIVE, infinitive);
        t.Type(IDC_PERFECT, perfect);
        t.Type(IDC_PARTICIPLE, participle);
        // Also clears the button when the row says -1, so that legere's class is not taken over.
        t.site.CheckRadio(IDC_CONJ_E, radio);

        view.OnAddVerb();

        QCOMPARE(radiosEnabled ? RadiosEnabled(t.site) : RadiosDisabled(t.site), true);
        QCOMPARE(U(t.trainer.Stems().presentStem), presentStem);
        QCOMPARE(U(t.trainer.Stems().perfectStem), perfectStem);
        // Nothing is written back to the form.
        QCOMPARE(t.Text(IDC_INFINITIVE), infinitive);
        QCOMPARE(t.site.Checked(), radio);

        if (message.isEmpty()) {
            QVERIFY(t.site.boxes.empty());
            QCOMPARE(t.trainer.Verbs().Count(), 2u);
            QVERIFY(t.trainer.Cursor() == t.trainer.Verbs().Last());
            const VerbEntry expected{A(infinitive), A(perfect), A(participle), radio};
            QVERIFY(t.trainer.Verbs().At(t.trainer.Cursor()) == expected);
            // Saved at once, not only at the end.
            QVERIFY(!t.trainer.ListChanged());
            // The first arg() fills the three texts in one pass, the second puts the number into
            // %4. An empty participle leaves two commas together: "amare,amavi,,-1".
            QCOMPARE(t.FileBytes(), QByteArray(kStart) + QByteArray::fromStdString(A(u"%1,%2,%3,%4\r\n"_s.arg(
                                                             infinitive, perfect, participle).arg(radio))));
        } else {
            // One box even where a row has two faults: the first failed check ends the handler.
            QCOMPARE(t.site.boxes.size(), std::size_t(1));
            QCOMPARE(t.LastBox(), message);
            QCOMPARE(U(t.site.boxes.back().caption), QString());  // the application's title
            QCOMPARE(t.trainer.Verbs().Count(), 1u);
            QVERIFY(t.trainer.Cursor() == t.trainer.Verbs().First());
            QVERIFY(!t.trainer.ListChanged());
            QCOMPARE(t.FileBytes(), QByteArray(kStart));
        }
    }

    // The verb shown is not added again: the same infinitive and perfect are
    // the same verb. The list and the cursor stay.
    void addingTheCurrentVerbAgainIsRefused()
    {
        // The form shows the verb at the cursor, so pressing the button without typing offers
        // "regere, rexi" a second time.
        TrainerFixture t("regere,rexi,rectus,1\r\namare,amavi,amatus,-1\r\n");
        CMorvadoView& view = *t.view;
        view.OnAddVerb();
        QCOMPARE(t.trainer.Verbs().Count(), 2u);
        QCOMPARE(t.LastBox(), u"„regere, rexi“ steht schon in der Liste"_s);
        QVERIFY(t.trainer.Cursor() == t.trainer.Verbs().First());
        // In another class it is still the same verb.
        t.site.CheckRadio(IDC_CONJ_E, 0);
        view.OnAddVerb();
        QCOMPARE(t.trainer.Verbs().Count(), 2u);
    }

    // No radio button is set here, and the saved line must still end in -1. With a single verb,
    // stepping back and forward has to stay on it.
    void addingToAnEmptyList()
    {
        TrainerFixture t;
        t.Type(IDC_INFINITIVE, u"amare"_s);
        t.Type(IDC_PERFECT, u"amavi"_s);
        t.Type(IDC_PARTICIPLE, u"amatus"_s);
        t.view->OnAddVerb();
        QCOMPARE(t.trainer.Verbs().Count(), 1u);
        QVERIFY(t.trainer.Cursor() == t.trainer.Verbs().First());
        QCOMPARE(t.FileBytes(), QByteArray("amare,amavi,amatus,-1\r\n"));
        t.view->OnPreviousVerb();
        t.view->OnNextVerb();
        QVERIFY(t.trainer.Cursor() == t.trainer.Verbs().First());
    }

    // A failed save is told at once; the change stays in memory, and the
    // next change and the end save again.
    void failedSaveIsToldAndRetried_data()
    {
        QTest::addColumn<bool>("retryByDeleting");
        QTest::newRow("retried at the end") << false;
        QTest::newRow("retried by the next change") << true;
    }

    void failedSaveIsToldAndRetried()
    {
        QFETCH(bool, retryByDeleting);
        TrainerFixture t(kStart);
        CMorvadoView& view = *t.view;
        // While failWith holds a text, saving fails with that text; the reset() below lets it
        // succeed again.
        t.keeper.failWith = A(u"Die Verbliste „Morvado.txt“ konnte nicht gespeichert werden.\nDer Datenträger ist voll."_s);

        t.Type(IDC_INFINITIVE, u"amare"_s);
        t.Type(IDC_PERFECT, u"amavi"_s);
        t.Type(IDC_PARTICIPLE, u"amatus"_s);
        // Takes away legere's class, since the line expected in the file ends in -1.
        t.site.CheckRadio(IDC_CONJ_E, -1);
        view.OnAddVerb();
        QCOMPARE(t.site.boxes.size(), std::size_t(1));
        QVERIFY2(t.LastBox().startsWith(u"Die Verbliste „Morvado.txt“ konnte nicht gespeichert werden.\n"_s),
                 qPrintable(t.LastBox()));
        // Something must follow the first line, so that the learner also reads the reason.
        QVERIFY(t.LastBox().size() > u"Die Verbliste „Morvado.txt“ konnte nicht gespeichert werden.\n"_s.size());
        QCOMPARE(U(t.site.boxes.back().caption), QString());
        QCOMPARE(t.trainer.Verbs().Count(), 2u);
        QVERIFY(t.trainer.ListChanged());

        t.keeper.failWith.reset();
        if (retryByDeleting) {
            // Adding moved the cursor to amare; one step back reaches legere, which is then
            // deleted. The file must end up with amare alone, which shows that this save carries
            // the earlier unsaved addition along with the deletion.
            view.OnPreviousVerb();
            view.OnDeleteVerb();
            QCOMPARE(t.site.boxes.size(), std::size_t(2));  // the question before deleting
            QVERIFY(!t.trainer.ListChanged());
            QCOMPARE(t.FileBytes(), QByteArray("amare,amavi,amatus,-1\r\n"));
        } else {
            // Nothing has changed since the failed save, so it is the pending ListChanged() that
            // makes the end write both verbs.
            t.End();
            QCOMPARE(t.FileBytes(), QByteArray(kStart) + "amare,amavi,amatus,-1\r\n");
        }
    }
};

// Starts a QCoreApplication without a GUI, which is enough because the form is a fake and no
// widget is created.
QTEST_GUILESS_MAIN(TestEntry)
#include "tst_entry.moc"
