// The window "Formentabelle" in the real program, headless: opened by its
// button and by Ctrl+T, it shows every form of the verb the form shows and
// follows the form to the next verb, colours the cells the learner answered
// for this class, reads as a table to a screen reader, and saves the page
// as a PDF whose text is the table's.
#include "tests/support/TextHelpers.h"
#include "tests/support/TrainerHarness.h"
#include "qt/table/CFormTableWnd.h"
#include "core/trainer/practice/HeatColour.h"
#include "core/trainer/practice/Progress.h"
#include "qt/practice/CPracticeWnd.h"
#include "tests/support/TaskDraws.h"

#include <QAccessible>
#include <QCheckBox>
#include <QProcess>
#include <QTableWidget>

namespace {

// The table of one block in the window: 0 Indikativ, 1 Konjunktiv, 2 the rest.
QTableWidget* Block(const CFormTableWnd* window, std::size_t block)
{
    return window && block < window->Tables().size() ? window->Tables()[block] : nullptr;
}

QString Cell(const CFormTableWnd* window, std::size_t block, int row, int column)
{
    const QTableWidget* table = Block(window, block);
    const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

} // namespace

class TestFormTableForm : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+T opens it on the verb shown; ">" moves the table along; the
    // forms stand persons down, tense by tense with the active beside the
    // passive. Closed, the button brings the same window back.
    void followsTheFormsVerb()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n");
        trainer.focus(IDC_INFINITIVE);
        trainer.key(Qt::Key_T, Qt::ControlModifier);
        CFormTableWnd* window = trainer.app().GetFormTableWnd();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->VerbLine()->text().startsWith(QStringLiteral("amare, amavi, amatus – ")));
        QCOMPARE(Cell(window, 0, 0, 0), QStringLiteral("amo"));          // 1st sg present active
        QCOMPARE(Cell(window, 0, 0, 1), QStringLiteral("amor"));         // ... passive beside it
        QCOMPARE(Cell(window, 0, 5, 11), QStringLiteral("amati erunt")); // 3rd pl future II passive
        QCOMPARE(Cell(window, 1, 3, 2), QStringLiteral("amaremus"));     // subjunctive imperfect
        QCOMPARE(Cell(window, 2, 6, 1), QStringLiteral("amatus"));       // perfect participle, passive
        QCOMPARE(Cell(window, 2, 6, 0), QStringLiteral("–"));            // no such form in the active

        trainer.click(IDC_NEXT_VERB);
        QVERIFY(window->VerbLine()->text().startsWith(QStringLiteral("regere, rexi, rectus")));
        QCOMPARE(Cell(window, 0, 1, 1), QStringLiteral("regeris"));

        window->close();
        trainer.click(IDC_TABLE);
        QCOMPARE(trainer.app().GetFormTableWnd(), window);
        QVERIFY(window->isVisible());
    }

    // A cell answered for verbs of this class takes the heat map's colour and
    // its counts as tooltip; one answered only for another class stays white.
    void coloursTheCellsAnswered()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n", {QStringLiteral("/Embedding")}, [](const QString& folder) {
            WriteBytes(folder + QStringLiteral("/") + QString::fromLatin1(kProgressFileName),
                       "cell a 1 1 0 0 3 1 2026-12-10\r\n"    // amo: 3 right, 1 wrong
                       "cell k 2 1 0 0 0 4 2026-12-10\r\n");  // amas: only consonantal verbs
        });
        trainer.click(IDC_TABLE);
        const CFormTableWnd* window = trainer.app().GetFormTableWnd();
        const QTableWidgetItem* amo = Block(window, 0)->item(0, 0);
        const HeatRgb expected = HeatColour(3, 1);
        QCOMPARE(amo->background().color(), QColor(expected.red, expected.green, expected.blue));
        QCOMPARE(amo->toolTip(), QStringLiteral("3 von 4 richtig"));
        const QTableWidgetItem* amas = Block(window, 0)->item(1, 0);
        QCOMPARE(amas->background().style(), Qt::NoBrush);
        QCOMPARE(amas->toolTip(), QString());
    }

    // A screen reader finds a table with its headings: the cell, its row and
    // its column named in words.
    void readsAsATable()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        trainer.click(IDC_TABLE);
        QTableWidget* table = Block(trainer.app().GetFormTableWnd(), 0);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Table);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Indikativ"));
        QAccessibleTableInterface* grid = face->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 6);
        QCOMPARE(grid->columnCount(), 12);
        QAccessibleInterface* cell = grid->cellAt(4, 3);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("amabamini"));
        QCOMPARE(grid->rowDescription(4), QStringLiteral("2. Person Plural"));
        QCOMPARE(grid->columnDescription(3), QStringLiteral("Imperfekt\nPassiv"));
    }

    // "Als PDF speichern…": the file named in the dialog (".pdf" added),
    // whose text is the verb's header and its forms.
    void savesThePageAsPdf()
    {
        TrainerHarness trainer("capere,cepi,captus,2\r\n");
        trainer.click(IDC_TABLE);
        trainer.chosenFiles.push_back(Native(trainer.path(QStringLiteral("Tabelle"))));
        trainer.app().GetFormTableWnd()->OnSavePdf();
        QCOMPARE(trainer.fileDialogs, std::vector<bool>{false});
        QVERIFY(trainer.boxes.empty());
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {trainer.path(QStringLiteral("Tabelle.pdf")), QStringLiteral("-")});
        QVERIFY2(reader.waitForFinished(30000), "pdftotext (poppler-utils, tools/install-deps) did not run");
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("capere, cepi, captus – ")), qPrintable(text.left(200)));
        for (const char* form : {"capiuntur", "caperemini", "capiendus", "captum iri", "ceperitis"})
            QVERIFY2(text.contains(QString::fromLatin1(form)), form);
    }

    // "Längen zeigen" from the window "Übung": the answer field takes "a:"
    // as ā, the solution and the table show the long vowels, and the answer
    // with its macrons is right.
    void lengthsShown()
    {
        TrainerHarness trainer("amare,amavi,amatus,-1\r\n");
        trainer.key(Qt::Key_U, Qt::ControlModifier);
        CPracticeWnd* practice = trainer.app().GetPracticeWnd();
        QVERIFY(practice && practice->Box(IDC_PRACTICE_SHOW_LENGTHS));
        practice->Box(IDC_PRACTICE_SHOW_LENGTHS)->click();
        QVERIFY(trainer.model().Choice().Has(PracticeChoice::Option::kShowLengths));
        practice->close();

        trainer.click(IDC_TABLE);
        QCOMPARE(Cell(trainer.app().GetFormTableWnd(), 0, 3, 2), QStringLiteral("amābāmus"));

        FeedTask(trainer.model().Random(), 1, 2, -1, 0);
        trainer.click(IDC_NEW_TASK);
        trainer.type(IDC_ANSWER, QStringLiteral("ama:ba:mus"));
        QCOMPARE(trainer.text(IDC_ANSWER), QStringLiteral("amābāmus"));
        trainer.click(IDC_SHOW_SOLUTION);
        QCOMPARE(trainer.text(IDC_SOLUTION), QStringLiteral("amābāmus"));
        QCOMPARE(trainer.model().CorrectCount(), 1);
    }
};

MORVADO_WIDGET_TEST_MAIN(TestFormTableForm)
#include "tst_formtable_form.moc"
