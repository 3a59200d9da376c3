// The real trainer form, headless: what start-up shows for different lists,
// leaving the infinitive field, Ctrl+N, and the edit keys in the answer field.
#include "tests/support/TrainerHarness.h"

#include <QAccessible>
#include <QClipboard>
#include <QRadioButton>

class TestTrainerForm : public QObject {
    Q_OBJECT

private slots:
    void startUp_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("fields");  // infinitive, perfect, participle
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<bool>("radiosEnabled");
        QTest::addColumn<QString>("stems");       // present, perfect, class

        const QList<bool> none{false, false, false};
        QTest::newRow("empty list") << QByteArray() << QStringList{"", "", ""} << none << false << QString("||");
        QTest::newRow("regere first") << QByteArray("regere,rexi,rectus,1\r\namare,amavi,amatus,-1\r\n")
                                      << QStringList{"regere", "rexi", "rectus"} << QList<bool>{false, true, false}
                                      << true << QString("reg|rex|k");
        QTest::newRow("amare first") << QByteArray("amare,amavi,amatus,-1\r\n")
                                     << QStringList{"amare", "amavi", "amatus"} << none << false
                                     << QString("ama|amav|a");
        // A hand-made entry with none of the three endings keeps the template's
        // disabled buttons, with its number checked all the same.
        QTest::newRow("hand-made ferre") << QByteArray("ferre,tuli,latus,2\r\n")
                                         << QStringList{"ferre", "tuli", "latus"} << QList<bool>{false, false, true}
                                         << false << QString();
    }

    void startUp()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, fields);
        QFETCH(QList<bool>, checked);
        QFETCH(bool, radiosEnabled);
        QFETCH(QString, stems);

        TrainerHarness trainer(file);
        QVERIFY(trainer.started);
        QCOMPARE(trainer.text(IDC_INFINITIVE), fields[0]);
        QCOMPARE(trainer.text(IDC_PERFECT), fields[1]);
        QCOMPARE(trainer.text(IDC_PARTICIPLE), fields[2]);
        QCOMPARE(trainer.radios(&QAbstractButton::isChecked), checked);
        QCOMPARE(trainer.radios(&QWidget::isEnabled), (QList<bool>{radiosEnabled, radiosEnabled, radiosEnabled}));
        // The template's placeholder question is replaced at once.
        QCOMPARE(trainer.text(IDC_PROMPT), QString());
        QVERIFY(!trainer.control(IDC_ANSWER)->isEnabled());
        // Neither check nor cross before the first answer.
        QCOMPARE(trainer.verdictBitmap(), 0);
        QVERIFY(qobject_cast<QLabel*>(trainer.control(IDC_RESULT))->pixmap().isNull());
        if (!stems.isNull()) {
            const StemSet derivedStems = trainer.model().Stems();
            const QString derived = QString::fromStdString(derivedStems.presentStem) + '|' +
                                    QString::fromStdString(derivedStems.perfectStem) + '|' +
                                    (derivedStems.verbClass != VerbClass::kNone
                                         ? QString::fromLatin1(WordOf(derivedStems.verbClass).data())
                                         : QString());
            QCOMPARE(derived, stems);
        }
    }

    void leavingInfinitive_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("conjugation");
        QTest::newRow("monere") << "monere" << true << 0;
        QTest::newRow("amare") << "amare" << false << -1;
        QTest::newRow("empty") << "" << false << -1;
    }

    // Tab away from the infinitive field: "ere" enables the buttons and checks
    // "e-Konj.", anything else disables them with none checked.
    void leavingInfinitive()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(int, conjugation);

        TrainerHarness trainer("regere,rexi,rectus,1\r\n");
        trainer.edit(IDC_INFINITIVE)->clear();
        trainer.type(IDC_INFINITIVE, typed);
        trainer.key(Qt::Key_Tab);
        QCOMPARE(trainer.view()->m_conjugation, conjugation);
        QCOMPARE(trainer.radios(&QWidget::isEnabled), (QList<bool>{enabled, enabled, enabled}));
        QCOMPARE(trainer.radios(&QAbstractButton::isChecked), (QList<bool>{conjugation == 0, false, false}));
        QCOMPARE(QApplication::focusWidget(), trainer.control(IDC_PERFECT));
    }

    // Clicking a button moves the focus before the button acts: the field's
    // handler runs first. Leaving the infinitive as it was keeps the class the
    // buttons show (the first click after start-up must not turn a kons.-Konj.
    // verb into e-Konj.); a changed infinitive reads all fields and sets
    // e-Konj., and the stems stay those of the loaded verb.
    void clickAfterInfinitive()
    {
        TrainerHarness trainer("regere,rexi,rectus,1\r\n");
        trainer.focus(IDC_INFINITIVE);
        trainer.click(IDC_GRADE);
        QCOMPARE(trainer.view()->m_conjugation, 1);
        QVERIFY(trainer.button(IDC_CONJ_K)->isChecked());
        QCOMPARE(trainer.radios(&QWidget::isEnabled), (QList<bool>{true, true, true}));

        trainer.focus(IDC_INFINITIVE);
        trainer.edit(IDC_INFINITIVE)->setText("legere");
        trainer.edit(IDC_PERFECT)->setText("legi!");
        trainer.click(IDC_GRADE);
        // legere is consonantal by the lexicon; the typed perfect stays.
        QCOMPARE(trainer.view()->m_conjugation, 1);
        QVERIFY(trainer.button(IDC_CONJ_K)->isChecked());
        QCOMPARE(trainer.view()->m_perfect, std::string("legi!"));
        QCOMPARE(trainer.model().Stems().verbClass, VerbClass::kConsonantal);
    }

    // Ctrl+N renews the form from the members: typed text is replaced, the
    // answer field is disabled again, the list and cursor stay.
    void ctrlNRenewsForm()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n");
        trainer.focus(IDC_PARTICIPLE);
        trainer.control(IDC_ANSWER)->setEnabled(true);
        trainer.view()->m_prompt = "Frage";
        trainer.edit(IDC_PARTICIPLE)->setText("getippt");
        trainer.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(trainer.text(IDC_PARTICIPLE), QString("amatus"));
        QCOMPARE(trainer.text(IDC_PROMPT), QString("Frage"));
        QVERIFY(!trainer.control(IDC_ANSWER)->isEnabled());
        QCOMPARE(trainer.model().Verbs().Count(), 2u);
        QCOMPARE(trainer.view()->m_infinitive, std::string("amare"));
        QVERIFY(trainer.boxes.empty());
    }

    void editKeysSwallowed_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
        QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier);
    }

    // The edit keys belong to the accelerator table and never reach the
    // answer field: nothing is copied, cut, pasted or undone.
    void editKeysSwallowed()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);

        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText("vorher");
        QLineEdit* answer = trainer.edit(IDC_ANSWER);
        answer->setEnabled(true);
        trainer.type(IDC_ANSWER, "amo");
        answer->selectAll();
        trainer.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(answer->text(), QString("amo"));
        QCOMPARE(clipboard->text(), QString("vorher"));
    }

    // Typed or pasted, vowels with length or short marks become plain
    // vowels, in every field, the answer included; umlauts and the euro sign
    // stay. A character that Windows-1252 cannot hold is refused where it is
    // typed: the field keeps its text and the status bar says why.
    void typedTextKeepsCodePage_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("refused");
        QTest::newRow("macron, infinitive") << int(IDC_INFINITIVE) << QString::fromUtf8("amāre") << "amare" << false;
        QTest::newRow("capitals and breves, perfect")
            << int(IDC_PERFECT) << QString::fromUtf8("ĀĒĪŌŪȲ ăĕĭŏŭ") << "AEIOUY aeiou" << false;
        QTest::newRow("combining marks, participle")
            << int(IDC_PARTICIPLE) << QString::fromUtf8("amātŭs") << "amatus" << false;
        QTest::newRow("answer") << int(IDC_ANSWER) << QString::fromUtf8("amās") << "amas" << false;
        QTest::newRow("umlaut and euro stay") << int(IDC_INFINITIVE) << QString::fromUtf8("ä€x") << QString::fromUtf8("ä€x") << false;
        QTest::newRow("Greek refused") << int(IDC_INFINITIVE) << QString::fromUtf8("äωx") << QString::fromUtf8("äx") << true;
        QTest::newRow("combining mark after a consonant refused")
            << int(IDC_ANSWER) << QString::fromUtf8("am̄as") << "amas" << true;
        QTest::newRow("direction mark refused") << int(IDC_INFINITIVE) << u"am\u200Fare"_qs << "amare" << true;
    }

    void typedTextKeepsCodePage()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        TrainerHarness trainer;
        trainer.edit(field)->setEnabled(true);
        trainer.edit(field)->clear();
        trainer.type(field, typed);
        QCOMPARE(trainer.text(field), shown);
        QCOMPARE(trainer.statusText().contains(QString::fromUtf8("nicht übernommen")), refused);
        trainer.view()->UpdateData(true);
        if (field == IDC_ANSWER)
            QCOMPARE(QString::fromStdString(trainer.view()->m_answer), shown);
    }

    // A paste is taken or refused as a whole.
    void pastedTextKeepsCodePage()
    {
        TrainerHarness trainer;
        QLineEdit* infinitive = trainer.edit(IDC_INFINITIVE);
        infinitive->setText("am");
        infinitive->end(false);
        infinitive->insert(QString::fromUtf8("āre"));
        QCOMPARE(infinitive->text(), QString("amare"));
        QCOMPARE(infinitive->cursorPosition(), 5);
        infinitive->insert(QString::fromUtf8("ЖЖ"));
        QCOMPARE(infinitive->text(), QString("amare"));
        QVERIFY(trainer.statusText().contains(QString::fromUtf8("„Ж“")));
        infinitive->insert(u"\u001B[31m"_qs);
        QCOMPARE(infinitive->text(), QString("amare"));
        QVERIFY(trainer.statusText().contains(u"Im Feld „Grundform“ steht ein Steuerzeichen (U+001B)"_qs));
    }

    // A list read at start passes the same filter: a verb with a control
    // character stays in the list but is named and never asked.
    void listReadAtStartFiltered()
    {
        TrainerHarness trainer("laudare,laudavi,laudatus,-1\r\nam\x1B]0;x\x07" "are,amavi,amatus,-1\r\n");
        QVERIFY(trainer.started);
        QCOMPARE(trainer.boxes.size(), 1u);
        const QString text = AnsiToQString(trainer.boxes[0].text);
        QVERIFY2(text.contains(u"Das Verb Nr. 2 der Liste"_qs) && text.contains(u"Steuerzeichen"_qs), qPrintable(text));
        QVERIFY(!text.contains(QChar(0x1B)));
    }

    // A screen reader or an input tool sets text through the accessibility
    // interface, past the field's validator: the same filter refuses it, the
    // field keeps its text, and the status bar names the field.
    void accessibleTextFiltered_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");  // empty: taken
        QTest::newRow("SOH inserted, infinitive")
            << int(IDC_INFINITIVE) << "insert" << u"\u0001"_qs << "amare"
            << u"Im Feld „Grundform“ steht ein Steuerzeichen (U+0001)"_qs;
        QTest::newRow("ESC replacing, perfect")
            << int(IDC_PERFECT) << "replace" << u"\u001B[2J"_qs << "amavi"
            << u"Im Feld „1. Sg. Perfekt“ steht ein Steuerzeichen (U+001B)"_qs;
        QTest::newRow("TAB as value, participle")
            << int(IDC_PARTICIPLE) << "value" << u"ama\ttus"_qs << "amatus"
            << u"Im Feld „Partizip Perfekt Passiv“ steht ein Steuerzeichen (U+0009)"_qs;
        QTest::newRow("right-to-left mark inserted") << int(IDC_INFINITIVE) << "insert" << u"\u200F"_qs << "amare"
                                                     << u"ein unsichtbares Zeichen (U+200F)"_qs;
        QTest::newRow("CJK as value, never ?") << int(IDC_INFINITIVE) << "value" << u"am\u6771re"_qs << "amare"
                                               << u"Das Zeichen „\u6771“ kann der Trainer nicht speichern"_qs;
        QTest::newRow("macron inserted: taken plain") << int(IDC_INFINITIVE) << "insert" << u"\u0101"_qs << "aamare"
                                                      << QString();
    }

    void accessibleTextFiltered()
    {
        QFETCH(int, field);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(trainer.edit(field));
        QVERIFY(accessible && accessible->editableTextInterface());
        if (how == "insert")
            accessible->editableTextInterface()->insertText(0, text);
        else if (how == "replace")
            accessible->editableTextInterface()->replaceText(0, 2, text);
        else
            accessible->setText(QAccessible::Value, text);
        QCOMPARE(trainer.text(field), shown);
        if (message.isEmpty())
            QVERIFY2(!trainer.statusText().contains(u"nicht übernommen"_qs), qPrintable(trainer.statusText()));
        else
            QVERIFY2(trainer.statusText().contains(message), qPrintable(trainer.statusText()));
        // What the form reads is what it shows.
        trainer.view()->UpdateData(true);
        const std::string read = field == IDC_INFINITIVE ? trainer.view()->m_infinitive
                                 : field == IDC_PERFECT  ? trainer.view()->m_perfect
                                                         : trainer.view()->m_participle;
        QCOMPARE(QString::fromStdString(read), shown);
    }
};

MORVADO_WIDGET_TEST_MAIN(TestTrainerForm)
#include "tst_trainerform.moc"
