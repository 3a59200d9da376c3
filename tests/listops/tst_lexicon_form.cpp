// The lexicon through the real form (offscreen): leaving "Grundform" fills
// the other parts, the class and the meaning; what the learner typed stays;
// only verbs the trainer conjugates right enter the list, by "hinzufügen",
// by Ctrl+O and at the start.
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"
#include "core/lexicon/Lexicon.h"

namespace {

const QByteArray kList = "amare,amavi,amatus,-1\r\n";

// Types the infinitive over the field and leaves it with Tab, as a learner.
void LeaveInfinitive(TrainerHarness& trainer, const QString& infinitive)
{
    trainer.focus(IDC_INFINITIVE);
    trainer.edit(IDC_INFINITIVE)->clear();
    trainer.type(IDC_INFINITIVE, infinitive);
    trainer.key(Qt::Key_Tab);
}

void Retype(TrainerHarness& trainer, int id, const QString& text)
{
    // Into the field first, as a learner must before emptying it.
    trainer.focus(id);
    trainer.edit(id)->clear();
    trainer.type(id, text);
}

QString LastBox(const TrainerHarness& trainer)
{
    return trainer.boxes.empty() ? QString() : U(trainer.boxes.back().text);
}

} // namespace

class TestLexiconForm : public QObject {
    Q_OBJECT

private slots:
    // First, before any lookup in this process: a start with a list of good
    // verbs (deponents among them), its first paint and its browsing
    // buttons' state do not read the lexicon; the first step through the
    // list does.
    void startDoesNotReadTheLexicon()
    {
        QVERIFY(!IsLexiconRead());
        TrainerHarness trainer(QByteArray("audire,audivi,auditus,-1\r\nregere,rexi,rectus,1\r\ninterire,interii,,-1\r\n"
                                          "sequi,secutus sum,,1\r\naudere,ausus sum,,0\r\n"));
        QCoreApplication::processEvents();
        QVERIFY(!IsLexiconRead());
        QCOMPARE(trainer.text(IDC_MEANING), QString());
        trainer.click(IDC_NEXT_VERB);
        QVERIFY(IsLexiconRead());
        QCOMPARE(trainer.text(IDC_MEANING), QString::fromUtf8("Bedeutung: lenken, regieren"));
    }

    // The parts, the class and the meaning from the lexicon; a verb without
    // passive gets no participle.
    void leavingTheInfinitiveFills_data()
    {
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<QString>("perfect");
        QTest::addColumn<QString>("participle");
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QList<bool>>("enabled");
        const QList<bool> all{true, true, true}, none{false, false, false}, consonantal{false, true, true};
        QTest::newRow("trahere") << "trahere" << "traxi" << "tractus" << QList<bool>{false, true, false}
                                 << QStringLiteral("Bedeutung: ziehen, schleppen") << all;
        QTest::newRow("cadere") << "cadere" << "cecidi" << "" << QList<bool>{false, true, false}
                                << QStringLiteral("Bedeutung: fallen") << all;
        QTest::newRow("capere") << "capere" << "cepi" << "captus" << QList<bool>{false, false, true} << "" << all;
        QTest::newRow("delere") << "delere" << "delevi" << "deletus" << QList<bool>{true, false, false}
                                << QString::fromUtf8("Bedeutung: zerstören, vernichten") << all;
        QTest::newRow("venire") << "venire" << "veni" << "" << QList<bool>{false, false, false}
                                << QStringLiteral("Bedeutung: kommen") << none;
        // Deponents and a semi-deponent: the perfect with "sum", no
        // participle; the class where the infinitive leaves it open, and
        // only the consonantal two for one in -i.
        QTest::newRow("hortari") << "hortari" << "hortatus sum" << "" << none << QStringLiteral("Bedeutung: ermahnen, auffordern") << none;
        QTest::newRow("largiri") << "largiri" << "largitus sum" << "" << none << QStringLiteral("Bedeutung: schenken, spenden")
                                 << none;
        QTest::newRow("vereri") << "vereri" << "veritus sum" << "" << QList<bool>{true, false, false}
                                << QStringLiteral("Bedeutung: fürchten, verehren") << all;
        QTest::newRow("queri") << "queri" << "questus sum" << "" << QList<bool>{false, true, false}
                               << QStringLiteral("Bedeutung: klagen, sich beklagen") << all;
        QTest::newRow("sequi") << "sequi" << "secutus sum" << "" << QList<bool>{false, true, false}
                               << QStringLiteral("Bedeutung: folgen") << consonantal;
        QTest::newRow("pati") << "pati" << "passus sum" << "" << QList<bool>{false, false, true}
                              << QStringLiteral("Bedeutung: leiden, ertragen, zulassen") << consonantal;
        QTest::newRow("audere") << "audere" << "ausus sum" << "" << QList<bool>{true, false, false}
                                << QStringLiteral("Bedeutung: wagen") << all;
    }

    void leavingTheInfinitiveFills()
    {
        QFETCH(QString, infinitive);
        QFETCH(QString, perfect);
        QFETCH(QString, participle);
        QFETCH(QList<bool>, checked);
        QFETCH(QString, meaning);
        QFETCH(QList<bool>, enabled);
        TrainerHarness trainer(kList);
        LeaveInfinitive(trainer, infinitive);
        QCOMPARE(trainer.text(IDC_PERFECT), perfect);
        QCOMPARE(trainer.text(IDC_PARTICIPLE), participle);
        QCOMPARE(trainer.radios(&QAbstractButton::isChecked), checked);
        QCOMPARE(trainer.radios(&QWidget::isEnabled), enabled);
        if (!meaning.isEmpty())
            QCOMPARE(trainer.text(IDC_MEANING), meaning);
        QVERIFY(trainer.control(IDC_MEANING)->isVisible());
        // And the verb is added as filled, saved in the list's own format.
        trainer.click(IDC_ADD_VERB);
        QCOMPARE(LastBox(trainer), QString());
        QCOMPARE(trainer.model().Verbs().Count(), 2u);
        trainer.close();
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(kList + QStringLiteral("%1,%2,%3,%4\r\n")
                                                                           .arg(infinitive, perfect, participle)
                                                                           .arg(checked.indexOf(true))
                                                                           .toLatin1()));
    }

    // A field the learner typed into is never overwritten; the status bar
    // says where it differs, and "hinzufügen" takes the learner's parts.
    void typedFieldsStay()
    {
        TrainerHarness trainer(kList);
        Retype(trainer, IDC_PERFECT, "trahi");
        LeaveInfinitive(trainer, "trahere");
        QCOMPARE(trainer.text(IDC_PERFECT), QStringLiteral("trahi"));
        QCOMPARE(trainer.text(IDC_PARTICIPLE), QStringLiteral("tractus"));
        QCOMPARE(trainer.radios(&QAbstractButton::isChecked), (QList<bool>{false, true, false}));
        QVERIFY2(trainer.statusText().contains(QString::fromUtf8("als Perfekt „traxi“")), qPrintable(trainer.statusText()));
        // Another infinitive: the perfect was typed for trahere, not for
        // ducere, and gets the lexicon's like the participle.
        LeaveInfinitive(trainer, "ducere");
        QCOMPARE(trainer.text(IDC_PERFECT), QStringLiteral("duxi"));
        QCOMPARE(trainer.text(IDC_PARTICIPLE), QStringLiteral("ductus"));
        // Typed for ducere: kept.
        Retype(trainer, IDC_PERFECT, "duci");
        LeaveInfinitive(trainer, "ducere");
        QCOMPARE(trainer.text(IDC_PERFECT), QStringLiteral("duci"));
        trainer.click(IDC_ADD_VERB);
        QCOMPARE(trainer.statusText(), QString::fromUtf8("Hinzugefügt: „ducere, duci, ductus“ – Verb 2 der Liste"));
        trainer.close();
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(kList + "ducere,duci,ductus,1\r\n"));
    }

    // No part of another verb stays behind: an infinitive the lexicon does
    // not know empties the fields the learner did not type for it, and an
    // emptied field gets the lexicon's part again.
    void otherVerbsPartsGo()
    {
        TrainerHarness trainer(kList);
        LeaveInfinitive(trainer, "zorare");
        QCOMPARE(trainer.text(IDC_PERFECT), QString());
        QCOMPARE(trainer.text(IDC_PARTICIPLE), QString());
        QCOMPARE(trainer.text(IDC_MEANING), QString());
        QCOMPARE(trainer.statusText(), QString::fromUtf8("„zorare“ steht nicht im Lexikon: bitte Perfekt und Partizip eingeben"));
        // Fields emptied by the learner, then a verb the lexicon knows.
        LeaveInfinitive(trainer, "amare");
        Retype(trainer, IDC_PERFECT, "");
        Retype(trainer, IDC_PARTICIPLE, "");
        LeaveInfinitive(trainer, "trahere");
        QCOMPARE(trainer.text(IDC_PERFECT), QStringLiteral("traxi"));
        QCOMPARE(trainer.text(IDC_PARTICIPLE), QStringLiteral("tractus"));
        // A verb the lexicon knows without a perfect the trainer can take:
        // the learner is told at once what to type.
        for (const LexiconVerb& verb : LexiconVerbs()) {
            if (verb.perfect.empty() && !verb.deponent && !verb.semiDeponent && verb.base.empty() &&
                (verb.infinitive.ends_with("are") || verb.infinitive.ends_with("ere") || verb.infinitive.ends_with("ire"))) {
                LeaveInfinitive(trainer, QString::fromLatin1(verb.infinitive.data(), qsizetype(verb.infinitive.size())));
                QCOMPARE(trainer.text(IDC_PERFECT), QString());
                QVERIFY2(trainer.statusText().endsWith(
                             QString::fromUtf8("nicht: bitte die 1. Person Singular auf „i“ eingeben (wie „amavi“)")),
                         qPrintable(trainer.statusText()));
                return;
            }
        }
        QFAIL("the lexicon marks no verb as without a perfect");
    }

    // The same verb with capitals is no second verb.
    void capitalsMakeNoSecondVerb()
    {
        TrainerHarness trainer(kList);
        LeaveInfinitive(trainer, "Amare");
        Retype(trainer, IDC_PERFECT, "amavi");
        trainer.click(IDC_ADD_VERB);
        QCOMPARE(LastBox(trainer), QString::fromUtf8("„amare, amavi“ steht schon in der Liste"));
        QCOMPARE(trainer.model().Verbs().Count(), 1u);
    }

    // An -ere verb the lexicon does not know: no class is guessed, and it
    // cannot be added or solved without one.
    void unknownEreVerbHasNoClass()
    {
        TrainerHarness trainer(kList);
        LeaveInfinitive(trainer, "blaterere");
        QCOMPARE(trainer.radios(&QAbstractButton::isChecked), (QList<bool>{false, false, false}));
        QCOMPARE(trainer.radios(&QWidget::isEnabled), (QList<bool>{true, true, true}));
        QVERIFY2(trainer.statusText().contains(QString::fromUtf8("bitte die Konjugation wählen")),
                 qPrintable(trainer.statusText()));
        Retype(trainer, IDC_PERFECT, "blateravi");
        trainer.click(IDC_ADD_VERB);
        QCOMPARE(LastBox(trainer), QString::fromUtf8("Bei einem Infinitiv auf 'ere' muss die Konjugation gewählt sein"));
        QCOMPARE(trainer.model().Verbs().Count(), 1u);
        trainer.click(IDC_NEW_TASK);
        QCOMPARE(trainer.statusText(), QString::fromUtf8("Bei einem Infinitiv auf 'ere' muss die Konjugation gewählt sein"));
        QCOMPARE(trainer.model().TaskCount(), 0);
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.text(IDC_SOLUTION), QString());
    }

    // Refused by "hinzufügen" with a sentence that says what is wrong.
    void refusedEntries_data()
    {
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<QString>("perfect");
        QTest::addColumn<QString>("participle");
        QTest::addColumn<QString>("start");
        QTest::newRow("staturus") << "stare" << "steti" << "staturus" << QString::fromUtf8("„staturus“ ist ein Partizip Futur Aktiv.");
        QTest::newRow("ventum") << "venire" << "veni" << "ventum" << QString::fromUtf8("„ventum“ ist ein Supinum");
        QTest::newRow("ornata") << "ornare" << "ornavi" << "ornata" << QString::fromUtf8("„ornata“ ist die weibliche Form.");
        QTest::newRow("hortari") << "hortari" << "" << "" << QString::fromUtf8("„hortari“ ist ein Deponens: In das Feld „1. Sg. Perfekt“ gehört sein Perfekt: das Partizip auf -us mit „sum“, also „hortatus sum“.");
        QTest::newRow("sequi with participle") << "sequi" << "secutus sum" << "secutus"
                                               << QString::fromUtf8("„sequi“ ist ein Deponens: Das Feld „Partizip Perfekt Passiv“ bleibt leer");
        QTest::newRow("duplicate") << "amare" << "amavi" << "amatus" << QString::fromUtf8("„amare, amavi“ steht schon in der Liste");
    }

    void refusedEntries()
    {
        QFETCH(QString, infinitive);
        QFETCH(QString, perfect);
        QFETCH(QString, participle);
        QFETCH(QString, start);
        TrainerHarness trainer(kList);
        LeaveInfinitive(trainer, infinitive);
        Retype(trainer, IDC_PERFECT, perfect);
        Retype(trainer, IDC_PARTICIPLE, participle);
        trainer.click(IDC_ADD_VERB);
        QVERIFY2(LastBox(trainer).startsWith(start), qPrintable(LastBox(trainer)));
        if (participle.endsWith("um") || participle.endsWith("a") || participle.endsWith("urus"))
            QVERIFY(LastBox(trainer).contains(QString::fromUtf8("ein intransitives Verb ohne Passiv lässt es leer")));
        QCOMPARE(trainer.model().Verbs().Count(), 1u);
        // Nor does it pose a task with a wrong participle.
        if (!participle.isEmpty() && infinitive != "amare") {
            trainer.click(IDC_NEW_TASK);
            QVERIFY2(trainer.statusText().startsWith(start), qPrintable(trainer.statusText()));
            QCOMPARE(trainer.model().TaskCount(), 0);
        }
    }

    // Ctrl+O: the lexicon's class for an -ere line without one, the others
    // refused or skipped; one message with the counts.
    void openChecksEveryLine()
    {
        TrainerHarness trainer(kList);
        const QString chosen = trainer.path("import.txt");
        WriteBytes(chosen, "trahere,traxi,tractus,-1\r\n"   // class from the lexicon
                           "stare,steti,staturus,-1\r\n"    // future participle
                           "hortari,,,-1\r\n"               // deponent
                           "blaterere,blateravi,,-1\r\n"    // unknown, no class
                           "amare,amavi,amatus,-1\r\n"      // in the list
                           "ducere,duxi,ductus,1\r\n"       // good
                           "ducere,duxi,ductus,7\r\n");     // the same verb again
        trainer.chosenFiles = {Native(chosen)};
        trainer.key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(trainer.boxes.size(), 1u);
        const QString text = LastBox(trainer);
        QVERIFY2(text.startsWith(QString::fromUtf8("Aus „import.txt“ wurden 2 Verben hinzugefügt, 5 Zeilen übersprungen.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8("3 Zeilen sind kein Verb, das Morvado richtig konjugiert")), qPrintable(text));
        // trahere, and ducere with class 7 (then found twice).
        QVERIFY2(text.contains(QString::fromUtf8("2 Verben ohne Konjugation haben sie aus dem Lexikon erhalten.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8("2 Verben standen schon in der Liste.")), qPrintable(text));
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(kList + "trahere,traxi,tractus,1\r\nducere,duxi,ductus,1\r\n"));
    }

    // At the start: the lexicon's class where one is missing, counted; the
    // verbs the trainer cannot ask named by number in the same one message,
    // kept in the file unchanged, and never asked.
    void startChecksTheList()
    {
        TrainerHarness trainer(QByteArray("stare,steti,staturus,-1\r\n"
                                          "cadere,cecidi,,-1\r\n"
                                          "hortari,hortatus sum,,-1\r\n"
                                          "amare,amavi,amatus,-1\r\n"));
        QCOMPARE(trainer.boxes.size(), 1u);
        const QString text = LastBox(trainer);
        QVERIFY2(text.contains(QString::fromUtf8("1 Verb ohne Konjugation hat sie aus dem Lexikon erhalten.")),
                 qPrintable(text));
        // A deponent as a school book gives it is a verb like the others.
        QVERIFY2(text.contains(QString::fromUtf8("Das Verb Nr. 1 der Liste")), qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8("„staturus“ ist ein Partizip Futur Aktiv.")), qPrintable(text));
        // The first verb is shown; no task for it.
        QCOMPARE(trainer.text(IDC_INFINITIVE), QStringLiteral("stare"));
        trainer.click(IDC_NEW_TASK);
        QVERIFY2(trainer.statusText().startsWith(QString::fromUtf8("„staturus“")), qPrintable(trainer.statusText()));
        QCOMPARE(trainer.model().TaskCount(), 0);
        // The class is used, not written: the file changes only with the
        // learner's own change.
        trainer.close();
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>("stare,steti,staturus,-1\r\n"
                                                               "cadere,cecidi,,-1\r\n"
                                                               "hortari,hortatus sum,,-1\r\n"
                                                               "amare,amavi,amatus,-1\r\n"));
    }

    // Deponents and semi-deponents in a list: read without a word, kept byte
    // for byte when the list is saved; one without its class gets the
    // lexicon's, at the start and by Ctrl+O; one entered wrong is named.
    void deponentsInTheList()
    {
        const QByteArray deponents = "hortari,hortatus sum,,-1\r\n"
                                     "sequi,secutus sum,,1\r\n"
                                     "pati,passus sum,,2\r\n"
                                     "audere,ausus sum,,0\r\n"
                                     "blaterari,blateratus sum,,-1\r\n";
        {
            TrainerHarness trainer(kList + deponents);
            QCOMPARE(trainer.boxes.size(), 0u);
            LeaveInfinitive(trainer, "vereri");
            trainer.click(IDC_ADD_VERB);
            QCOMPARE(LastBox(trainer), QString());
            trainer.close();
            QCOMPARE(trainer.listFile(), std::optional<QByteArray>(kList + deponents + "vereri,veritus sum,,0\r\n"));
        }
        TrainerHarness trainer(kList + "queri,questus sum,,-1\r\nhortari,hortatus,,-1\r\n");
        QCOMPARE(trainer.boxes.size(), 1u);
        QVERIFY2(LastBox(trainer).contains(QString::fromUtf8("1 Verb ohne Konjugation hat sie aus dem Lexikon erhalten.")),
                 qPrintable(LastBox(trainer)));
        QVERIFY2(LastBox(trainer).contains(QString::fromUtf8("Das Verb Nr. 3 der Liste kann Morvado nicht richtig konjugieren")),
                 qPrintable(LastBox(trainer)));
        QVERIFY2(LastBox(trainer).contains(QString::fromUtf8("„hortari“ ist ein Deponens: In das Feld „1. Sg. Perfekt“")),
                 qPrintable(LastBox(trainer)));
        const QString chosen = trainer.path("deponentien.txt");
        WriteBytes(chosen, "sequi,secutus sum,,-1\r\n"     // class from the lexicon
                           "largiri,largitus sum,,-1\r\n"  // needs none
                           "sequi,secutus sum,,0\r\n"      // no e-verb: the lexicon's, then the same verb again
                           "mori,mortuus sum,mortuus,2\r\n"); // participle in its own field
        trainer.chosenFiles = {Native(chosen)};
        trainer.key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY2(LastBox(trainer).startsWith(QString::fromUtf8("Aus „deponentien.txt“ wurden 2 Verben hinzugefügt, 2 Zeilen übersprungen.")),
                 qPrintable(LastBox(trainer)));
        trainer.close();
        QCOMPARE(trainer.listFile(), std::optional<QByteArray>(kList + "queri,questus sum,,1\r\nhortari,hortatus,,-1\r\n"
                                                                       "sequi,secutus sum,,1\r\nlargiri,largitus sum,,-1\r\n"));
    }

    // A list of good verbs starts without a word.
    void goodListStartsSilently()
    {
        TrainerHarness trainer(QByteArray("regere,rexi,rectus,1\r\nire,ii,,-1\r\n"));
        QCOMPARE(trainer.boxes.size(), 0u);
    }
};

MORVADO_WIDGET_TEST_MAIN(TestLexiconForm)
#include "tst_lexicon_form.moc"
