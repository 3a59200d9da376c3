/*
 * Drives the practice window, its coloured map of results, the naming window and the placing of
 * the window through real widgets, and compares what they show with known input. Most tests about
 * results write a small progress file into a scratch folder first, then make a ProgressKeeper and
 * a CPracticeWnd on it, and read back pixels, texts and accessible names. Choices travel the other
 * way: clicks on boxes or changes of lists reach a callback that collects them in a vector. The
 * scratch folder is the one state the tests share, and it is made anew around each of them.
 */
#include "qt/platform/AfxInput.h"
#include "qt/platform/CWinApp.h"
#include "qt/practice/CHeatMap.h"
#include "qt/practice/CNamingWnd.h"
#include "qt/practice/CPracticeWnd.h"
#include "qt/practice/PracticePlacement.h"
#include "qt/practice/PracticeSettings.h"
#include "core/resources/ResourceIds.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TaskCodes.h"
#include "tests/support/TextHelpers.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/practice/HeatColour.h"
#include "core/trainer/practice/ProgressKeeper.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QToolTip>

#include <optional>

namespace {

// Lets the expected colours be compared with pixels of a grabbed picture. Both sides end up as
// opaque QColor values, since QColor made from a QRgb drops the alpha, so QCOMPARE only has red,
// green and blue to tell apart.
QColor Colour(HeatRgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// What a screen reader hears of a table, cell by cell and row by row, the
// blank places left out.
QStringList CellNames(QAccessibleInterface* table)
{
    QStringList names;
    // The caller must pass an interface that really is a table, as the result is used at once.
    QAccessibleTableInterface* grid = table->tableInterface();
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            // A blank place has to answer with an interface too, one whose name is empty; that is
            // how it is told from a cell.
            QAccessibleInterface* cell = grid->cellAt(row, column);
            // A cell that names another parent would break the way from the cell back to its
            // table. The early return replaces the whole list by one message, so the caller's
            // comparison fails and shows which place was wrong.
            if (cell->parent() != table)
                return {QStringLiteral("cell %1, %2 outside its table").arg(row).arg(column)};
            if (!cell->text(QAccessible::Name).isEmpty())
                names << cell->text(QAccessible::Name);
        }
    return names;
}

} // namespace

// The window "Übung", headless.
class TestPracticeWnd : public QObject {
    Q_OBJECT

    std::optional<ScratchFolder> m_folder;

private slots:
    // Qt Test calls init and cleanup by their names around every test function, and around every
    // data row of placement, so no progress file is left over for the next test.
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->IsValid());
    }

    // Runs after the test function has returned, so the windows and keepers, which are locals
    // there, are gone before their folder is.
    void cleanup() { m_folder.reset(); }

    // The picture: each cell in the colour of its counts over all classes,
    // grey where nothing was asked; the counts on hover; the runs below,
    // newest first.
    void showsTheProgress()
    {
        // The fields of a cell line are class, person, number, tense, voice, right answers, wrong
        // answers and date. Tenses run from -3 for the pluperfect over 0 for the present to 2 for
        // Futur2; voice 0 is active, 1 passive. The two lines for 1 1 0 0 differ only in class, so
        // the map has to add them up.
        WriteBytes(m_folder->FilePath(kProgressFileName), "cell a 1 1 0 0 3 0 2026-12-10\r\n"
                                                          "cell k 1 1 0 0 0 1 2026-12-11\r\n"
                                                          "cell a 2 2 1 1 0 5 2026-12-09\r\n"
                                                          "cell a 3 2 -3 0 2 2 2026-12-09\r\n"
                                                          "run 2026-12-10 7 9 gut\r\n"
                                                          "run 2026-12-11 1 6 mangelhaft\r\n");

        ProgressKeeper keeper;
        CPracticeWnd window(nullptr, keeper, PracticeChoice(), {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A snapshot: later changes of the map do not reach it. The pixel positions used on it are
        // widget coordinates, which match image pixels at a device pixel ratio of 1.
        const QImage picture = window.Map()->grab().toImage();

        const auto pixel = [&](const TaskCode& code) {
            // Beside the border, away from the counts in the middle.
            const QRect cell = window.Map()->CellRect(code);
            return QColor(picture.pixel(cell.topLeft() + QPoint(3, 3)));
        };
        // Class a brings 3 right and 0 wrong, class k 0 right and 1 wrong, so the cell is coloured
        // for 3 and 1.
        QCOMPARE(pixel({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}), Colour(HeatColour(3, 1)));
        QCOMPARE(pixel({Person::kSecond, Number::kPlural, Tense::kFuture1, Voice::kPassive}), Colour(kHeatWrong));
        // 2 right and 2 wrong give exactly half.
        QCOMPARE(pixel({Person::kThird, Number::kPlural, Tense::kPluperfect, Voice::kActive}), Colour(kHeatHalf));
        // The same place as the first cell but passive, for which the file has no line: counts
        // must not leak from one voice to the other.
        QCOMPARE(pixel({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}), Colour(kHeatNone));
        QCOMPARE(pixel({Person::kThird, Number::kPlural, Tense::kFuture2, Voice::kPassive}), Colour(kHeatNone));
        // Rows tense by tense, active above passive; columns singular first.
        QVERIFY(window.Map()->CellRect({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}).top() < window.Map()->CellRect({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}).top());
        // The third person singular stands left of the first person plural, so all the singular
        // columns come before the plural ones.
        QVERIFY(window.Map()->CellRect({Person::kThird, Number::kSingular, Tense::kPresent, Voice::kActive}).left() < window.Map()->CellRect({Person::kFirst, Number::kPlural, Tense::kPresent, Voice::kActive}).left());
        const TaskCode drawn = {Person::kSecond, Number::kPlural, Tense::kFuture1, Voice::kPassive};
        // CellAt has to undo CellRect: the middle of a cell's rectangle leads back to the same
        // code.
        const std::optional<TaskCode> under = window.Map()->CellAt(window.Map()->CellRect(drawn).center());
        // Must come before the dereference below; QVERIFY leaves the test when the optional is
        // empty.
        QVERIFY(under);
        QVERIFY(*under == drawn);

        // With answers from two classes the tip has a total and then one line for each class. The
        // date is the later of the two, 11 December from class k, not 10 December from class a.
        QCOMPARE(window.Map()->CellToolTip({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}),
                 QStringLiteral("1. Person Singular Präsens Aktiv\n3 richtig, 1 falsch\n"
                                "a-Konjugation: 3 richtig, 0 falsch\n"
                                "konsonantische Konjugation: 0 richtig, 1 falsch\nzuletzt am 11.12.2026"));
        QCOMPARE(window.Map()->CellToolTip({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}), QStringLiteral("1. Person Singular Präsens Passiv\nnoch nie gefragt"));
        // Hovering a cell shows that text.
        const QPoint hovered = window.Map()->CellRect(drawn).center();
        // The map is covered by child widgets, and a real hover arrives at the child under the
        // pointer. The event is therefore sent to that child, with the position turned into its
        // own coordinates.
        QWidget* part = window.Map()->childAt(hovered);
        QVERIFY(part);
        QHelpEvent hover(QEvent::ToolTip, part->mapFrom(window.Map(), hovered), window.Map()->mapToGlobal(hovered));
        QApplication::sendEvent(part, &hover);
        // Asks again until the tip is up or the time runs out, so the test does not depend on the
        // tip showing at once.
        QTRY_COMPARE(QToolTip::text(), window.Map()->CellToolTip(drawn));
        // The file has the older run first, the window turns the order round.
        QCOMPARE(window.Runs()->text(), QStringLiteral("11.12.2026:  1 von 6 Aufgaben richtig, Note: mangelhaft\n"
                                                       "10.12.2026:  7 von 9 Aufgaben richtig, Note: gut"));

        // A new answer shows once the window is refreshed.
        keeper.today = [] { return std::string("2026-12-15"); };
        keeper.Record("e", {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}, false);
        window.Refresh();
        // Grabs the map again, because the first picture was taken before the answer. The cell was
        // grey there; one wrong answer and no right one now give the colour for wrong.
        QCOMPARE(QColor(window.Map()->grab().toImage().pixel(window.Map()->CellRect({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}).topLeft() + QPoint(3, 3))),
                 Colour(kHeatWrong));
    }

    // Every click reaches the owner with the new choice; the last tense and
    // the last voice stay checked.
    void boxesChangeTheChoice()
    {
        ProgressKeeper keeper;
        // Declared before the window, so it outlives the window whose callback writes to it.
        std::vector<PracticeChoice> told;
        // The parts of the text are tenses, voices and the box for weak cells: imperfect and
        // present, both voices, box off.
        CPracticeWnd window(nullptr, keeper, PracticeChoice::FromSettingsText("-1 0 / 0 1 / 0"),
                            [&](const PracticeChoice& choice) { told.push_back(choice); });
        window.show();
        const QStringList captions = [&] {
            QStringList list;
            // Needs the ids from the pluperfect to the weak cells to be consecutive and in the
            // order of the captions below. An id put in between would show up here as one more
            // caption.
            for (int id = IDC_PRACTICE_PLUPERFECT; id <= IDC_PRACTICE_WEAK; ++id)
                list << window.Box(id)->text();
            return list;
        }();
        QCOMPARE(captions, (QStringList{"Plusquamperfekt", "Perfekt", "Imperfekt", "Präsens", "Futur1", "Futur2",
                                        "Aktiv", "Passiv", "Schwächen üben"}));
        QVERIFY(!window.Box(IDC_PRACTICE_PERFECT)->isChecked());
        QVERIFY(window.Box(IDC_PRACTICE_PRESENT)->isChecked());

        window.Box(IDC_PRACTICE_IMPERFECT)->click();
        QCOMPARE(told.size(), 1u);
        QVERIFY(told.back().Tenses() == std::vector<Tense>{Tense::kPresent});
        // The present is the only tense left, so the click changes nothing: the box stays checked
        // and the owner is not told, which is why the count remains at 1.
        window.Box(IDC_PRACTICE_PRESENT)->click();
        QVERIFY(window.Box(IDC_PRACTICE_PRESENT)->isChecked());
        QCOMPARE(told.size(), 1u);
        window.Box(IDC_PRACTICE_ACTIVE)->click();
        window.Box(IDC_PRACTICE_PASSIVE)->click();
        QVERIFY(window.Box(IDC_PRACTICE_PASSIVE)->isChecked());
        window.Box(IDC_PRACTICE_WEAK)->click();
        // Imperfect off, active off and weak on make three calls. The clicks on the last tense and
        // on the last voice made none.
        QCOMPARE(told.size(), 3u);
        QCOMPARE(told.back().ToSettingsText(), std::string("0 / 1 / 1"));
        QCOMPARE(window.Choice(), told.back());
        window.Box(IDC_PRACTICE_LENIENT)->click();
        window.Box(IDC_PRACTICE_CHANGE_VERB)->click();
        // The fourth part lists further options and was left out above while none was on. Lenient
        // is written as 2 and the change of verb as 1: once lenient is off again, only the 1
        // remains.
        QCOMPARE(told.back().ToSettingsText(), std::string("0 / 1 / 1 / 1 2"));
        window.Box(IDC_PRACTICE_LENIENT)->click();
        QCOMPARE(told.back().ToSettingsText(), std::string("0 / 1 / 1 / 1"));
        // The boxes carry their ids, which select their help.
        QCOMPARE(GetDlgCtrlID(window.Box(IDC_PRACTICE_WEAK)), int(IDC_PRACTICE_WEAK));
        QCOMPARE(GetDlgCtrlID(window.Map()), int(IDC_PRACTICE_MAP));
    }

    // The moods: only Indikativ checked by default; any may go as long as
    // one stays; every click reaches the owner.
    void moodBoxesChangeTheChoice()
    {
        ProgressKeeper keeper;
        std::vector<PracticeChoice> told;
        CPracticeWnd window(nullptr, keeper, PracticeChoice(), [&](const PracticeChoice& choice) { told.push_back(choice); });
        window.show();
        QStringList captions, checked;
        // Counts through the ids as well, so the five mood boxes need consecutive ids in the order
        // of the captions.
        for (int id = IDC_PRACTICE_INDICATIVE; id <= IDC_PRACTICE_PARTICIPLE; ++id) {
            captions << window.Box(id)->text();
            if (window.Box(id)->isChecked())
                checked << window.Box(id)->text();
        }
        QCOMPARE(captions, (QStringList{"Indikativ", "Konjunktiv", "Imperativ", "Infinitiv", "Partizip"}));
        QCOMPARE(checked, QStringList{"Indikativ"});

        window.Box(IDC_PRACTICE_SUBJUNCTIVE)->click();
        // Allowed because the subjunctive was checked first; in the other order the indicative
        // would be the last mood and would stay.
        window.Box(IDC_PRACTICE_INDICATIVE)->click();
        QCOMPARE(told.size(), 2u);
        QCOMPARE(told.back().Moods(), std::vector<Mood>{Mood::kSubjunctive});
        window.Box(IDC_PRACTICE_SUBJUNCTIVE)->click();  // the last one stays
        QVERIFY(window.Box(IDC_PRACTICE_SUBJUNCTIVE)->isChecked());
        QCOMPARE(told.size(), 2u);
        window.Box(IDC_PRACTICE_PARTICIPLE)->click();
        // The participle box also stands for the gerundive, which has no box of its own.
        QVERIFY(told.back().HasMood(Mood::kGerundive));
        // The tenses, voices and weak box are untouched defaults. The fourth part is empty but
        // keeps its place between the slashes, because the moods come fifth: 1 for the
        // subjunctive, 4 for the participle.
        QCOMPARE(told.back().ToSettingsText(), std::string("-3 -2 -1 0 1 2 / 0 1 / 0 /  / 1 4"));

        // A window made with that choice shows it.
        CPracticeWnd again(nullptr, keeper, told.back(), {});
        QVERIFY(!again.Box(IDC_PRACTICE_INDICATIVE)->isChecked());
        QVERIFY(again.Box(IDC_PRACTICE_SUBJUNCTIVE)->isChecked() && again.Box(IDC_PRACTICE_PARTICIPLE)->isChecked());
        QCOMPARE(GetDlgCtrlID(again.Box(IDC_PRACTICE_IMPERATIVE)), int(IDC_PRACTICE_IMPERATIVE));
    }

    // "Form bestimmen" with more than the indicative: a list of the moods,
    // the lists a mood does not use disabled, and the cell chosen with the
    // fields it does not use at their one value.
    void namingWindowNamesTheMood()
    {
        std::vector<TaskCode> told;
        CNamingWnd naming(nullptr, [&](const TaskCode& cell) { told.push_back(cell); }, {});
        naming.Open(QStringLiteral("amaturum esse"), true);
        QComboBox* mood = naming.List(IDC_NAMING_MOOD);
        QVERIFY(mood->isVisible());
        QStringList moods;
        for (int i = 0; i < mood->count(); ++i)
            moods << mood->itemText(i);
        QCOMPARE(moods, (QStringList{"Indikativ", "Konjunktiv", "Imperativ", "Infinitiv", "Partizip", "Gerundium", "Gerundivum"}));
        // No list has been touched yet, so the owner is told the starting cell without any action
        // of the user.
        QCOMPARE(told.back(), CodeFromInts(1, 1, 0, 0));

        // The answers come in the order person, number, tense, voice.
        const auto enabled = [&] {
            QList<bool> on;
            for (const int id : {IDC_NAMING_PERSON, IDC_NAMING_NUMBER, IDC_NAMING_TENSE, IDC_NAMING_VOICE})
                on << naming.List(id)->isEnabled();
            return on;
        };
        // Sets the lists to third person, plural and Futur1 once; the steps below change only the
        // mood. The position in a list is not the value of the tense: Futur1 is at index 2 but has
        // the value 1.
        naming.List(IDC_NAMING_PERSON)->setCurrentIndex(2);
        naming.List(IDC_NAMING_NUMBER)->setCurrentIndex(1);
        naming.List(IDC_NAMING_TENSE)->setCurrentIndex(2);  // Futur1
        mood->setCurrentIndex(3);
        QCOMPARE(enabled(), (QList<bool>{false, false, true, true}));
        // Person and number still stand at third and plural in their disabled lists, yet the cell
        // has first and singular, the one value for a mood without persons. The tense is in use
        // and is taken from its list.
        QCOMPARE(told.back(), FormCode(Mood::kInfinitive, Person::kFirst, Number::kSingular, Tense::kFuture1, Voice::kActive));
        mood->setCurrentIndex(2);
        QCOMPARE(enabled(), (QList<bool>{false, true, false, false}));
        // The one person of the imperative is the second, not the first, and its tense is the
        // present although the list still says Futur1. Only the plural comes from a list.
        QCOMPARE(naming.Choice(), FormCode(Mood::kImperative, Person::kSecond, Number::kPlural, Tense::kPresent, Voice::kActive));
        mood->setCurrentIndex(6);
        QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
        // Nothing is left to choose, and here the fixed voice is passive.
        QCOMPARE(naming.Choice(), FormCode(Mood::kGerundive, Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive));
        mood->setCurrentIndex(1);
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
        // Disabling a list did not change its selection: third person, plural and Futur1 come back
        // as they were set before the other moods were tried.
        QCOMPARE(naming.Choice(), FormCode(Mood::kSubjunctive, Person::kThird, Number::kPlural, Tense::kFuture1, Voice::kActive));

        // The indicative alone: no list of moods, and every list back at its start.
        naming.Open(QStringLiteral("amabo"), false);
        QVERIFY(!mood->isVisible());
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
        QCOMPARE(naming.Choice(), CodeFromInts(1, 1, 0, 0));
    }

    // The cells carry their counts for screen readers and the keyboard: the
    // map is a table of 72 named cells under the titles of their rows and
    // columns, the arrow keys walk them, and the line under the map says the
    // current one.
    void cellsAreNamedAndWalkedByKeys()
    {
        WriteBytes(m_folder->FilePath(kProgressFileName), "cell a 2 2 -1 0 2 1 2026-12-10\r\n"
                                                          "cell k 2 2 -1 0 1 1 2026-12-11\r\n");
        ProgressKeeper keeper;
        CPracticeWnd window(nullptr, keeper, PracticeChoice(), {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CHeatMap* map = window.Map();

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(map);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Lernstand"));
        QAccessibleTableInterface* grid = table->tableInterface();
        // Six tenses times two voices make 12 rows, three persons times two numbers make 6
        // columns, together 72 cells.
        QCOMPARE(grid->rowCount(), 12);
        QCOMPARE(grid->columnCount(), 6);
        const QStringList names = CellNames(table);
        QCOMPARE(names.size(), 72);
        QCOMPARE(names.first(), QStringLiteral("Plusquamperfekt Aktiv, 1. Person Singular: noch nie gefragt"));
        QCOMPARE(names.last(), QStringLiteral("Futur2 Passiv, 3. Person Plural: noch nie gefragt"));
        // Imperfect active is the fifth row, 2nd plural the fifth column.
        QAccessibleInterface* imperfect = grid->cellAt(4, 4);
        // 2 of 3 in class a and 1 of 2 in class k add up to 3 of 5.
        QCOMPARE(imperfect->text(QAccessible::Name), QStringLiteral("Imperfekt Aktiv, 2. Person Plural: 3 von 5 richtig"));
        QCOMPARE(imperfect->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("Imperfekt Aktiv"));
        QCOMPARE(imperfect->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("2. Pl."));

        map->setFocus();
        // The window system may give the focus a little later, and the focused state checked below
        // depends on it.
        QTRY_VERIFY(map->hasFocus());
        // The walk starts at the first cell, so four steps down and four to the right end at row
        // 4, column 4, counted from 0.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(map, Qt::Key_Down);
            QTest::keyClick(map, Qt::Key_Right);
        }
        QTest::keyClick(map, Qt::Key_Up);
        QTest::keyClick(map, Qt::Key_Down);
        QCOMPARE(window.CellLine()->text(), QStringLiteral("Imperfekt Aktiv, 2. Person Plural: 3 von 5 richtig"));
        // Compares pointers, so the table has to return the same object for a cell each time and
        // not make a new one for every call.
        QCOMPARE(table->focusChild(), imperfect);
        QVERIFY(imperfect->state().focused);
        // The cell's place for a screen reader is where it is drawn.
        const QRect drawn = map->CellRect({Person::kSecond, Number::kPlural, Tense::kImperfect, Voice::kActive});
        QCOMPARE(imperfect->rect(), QRect(map->mapToGlobal(drawn.topLeft()), drawn.size()));
        QTest::keyClick(map, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(window.CellLine()->text(), names.last());
        QTest::keyClick(map, Qt::Key_Right);  // stays at the edge
        // Counted row by row from 0: 11 full rows of 6 and 5 more cells give 71.
        QCOMPARE(map->CurrentIndex(), 71);
    }

    // A right press anywhere on the picture, on a cell or on a title, as the
    // window system delivers it, is a press on the map and shows its help.
    void pressesOnTheMapCarryItsId()
    {
        ProgressKeeper keeper;
        CPracticeWnd window(nullptr, keeper, PracticeChoice(), {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CHeatMap* map = window.Map();
        const QPoint cell = map->CellRect(CodeFromInts(2, 1, 0, 0)).center();
        // Three points: the middle of a cell, the title of its column near the top edge, and the
        // title of its row near the left edge.
        for (const QPoint at : {cell, QPoint(cell.x(), 3), QPoint(3, cell.y())}) {
            QWidget* receiver = map->childAt(at);
            QVERIFY(receiver);
            const QPoint local = receiver->mapFrom(map, at);
            const QMouseEvent press(QEvent::MouseButtonPress, local, receiver->mapToGlobal(local), Qt::RightButton,
                                    Qt::RightButton, Qt::NoModifier);
            // Cleared in every round, so an id from the round before cannot make the check pass.
            MSG message{};
            QVERIFY(MakeInputMessage(receiver, &press, message));
            // The press lands on a child of the map, but the message must carry the id of the map
            // itself, as the help is chosen by it.
            QCOMPARE(message.ctrlId, int(IDC_PRACTICE_MAP));
        }
    }

    // The other moods on pages of their own, chosen by the tabs over the
    // picture: the subjunctive with the imperative in the 2nd person's
    // columns, then the forms without person by tense; the keyboard and
    // screen readers walk the cells a page has.
    void pagesShowTheOtherMoods()
    {
        // A word before the class names the mood; lines without one belong to the indicative.
        // Forms without person, like the participle here, are stored with person and number 1 1.
        WriteBytes(m_folder->FilePath(kProgressFileName), "cell konj a 2 2 -1 0 0 2 2026-12-10\r\n"
                                                          "cell imp a 2 2 0 0 4 0 2026-12-10\r\n"
                                                          "cell part k 1 1 1 0 1 1 2026-12-11\r\n");
        ProgressKeeper keeper;
        CPracticeWnd window(nullptr, keeper, PracticeChoice(), {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CHeatMap* map = window.Map();
        // Kept from the first page, to be compared after the tabs have changed.
        const QSize size = map->size();
        const TaskCode subjunctive = FormCode(Mood::kSubjunctive, Person::kSecond, Number::kPlural, Tense::kImperfect, Voice::kActive);
        const TaskCode imperative = FormCode(Mood::kImperative, Person::kSecond, Number::kPlural, Tense::kPresent, Voice::kActive);
        const TaskCode future = FormCode(Mood::kParticiple, Person::kFirst, Number::kSingular, Tense::kFuture1, Voice::kActive);
        // A cell that is not on the current page has an empty rectangle, so its place can only be
        // asked for after the tab is changed.
        QVERIFY(map->CellRect(subjunctive).isEmpty());

        QStringList tabs;
        for (int i = 0; i < window.MapPages()->count(); ++i)
            tabs << window.MapPages()->tabText(i);
        QCOMPARE(tabs, (QStringList{"Indikativ", "Konjunktiv, Imperativ", "Infinitiv, Partizip"}));
        window.MapPages()->setCurrentIndex(1);
        QCOMPARE(map->Page(), 1);
        QCOMPARE(map->CellCount(), 50);
        // Has to be grabbed after the change of tab, since the pixels below are looked up by the
        // rectangles of the new page.
        const QImage picture = map->grab().toImage();
        const auto pixel = [&](const TaskCode& code) { return QColor(picture.pixel(map->CellRect(code).topLeft() + QPoint(3, 3))); };
        QCOMPARE(pixel(subjunctive), Colour(kHeatWrong));
        QCOMPARE(pixel(imperative), Colour(HeatColour(4, 0)));
        // The imperative plural stands under the subjunctive's 2nd plural.
        QCOMPARE(map->CellRect(imperative).left(), map->CellRect(subjunctive).left());
        QVERIFY(map->CellRect(imperative).top() > map->CellRect(subjunctive).top());
        QCOMPARE(map->CellAt(map->CellRect(imperative).center()), std::optional<TaskCode>(imperative));
        // One cell's width to the left is the column of the 1st person plural, where the
        // imperative has no form. A blank place gives no code.
        QCOMPARE(map->CellAt(map->CellRect(imperative).center() - QPoint(map->CellRect(imperative).width(), 0)), std::nullopt);
        QCOMPARE(map->CellName(subjunctive), QStringLiteral("Konjunktiv Imperfekt Aktiv, 2. Person Plural: 0 von 2 richtig"));
        // Changing the page makes its first cell the current one, and the line under the map
        // follows.
        QCOMPARE(window.CellLine()->text(), QStringLiteral("Konjunktiv Plusquamperfekt Aktiv, 1. Person Singular: noch nie gefragt"));

        window.MapPages()->setCurrentIndex(2);
        // Six infinitives, three participles, the gerund and the gerundive.
        QCOMPARE(map->CellCount(), 11);
        QCOMPARE(map->size(), size);  // every page in the same picture
        // With answers from a single class the tip puts that class in brackets and has no line for
        // each class.
        QCOMPARE(map->CellToolTip(future), QStringLiteral("Partizip Futur Aktiv\n1 richtig, 1 falsch (konsonantische Konjugation)\nzuletzt am 11.12.2026"));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(map);
        QCOMPARE(table->tableInterface()->columnCount(), 3);
        QStringList names;
        // Drops the counts after the colon, so only the names and their order are compared.
        for (const QString& name : CellNames(table))
            names << name.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(names, (QStringList{"Infinitiv Perfekt Aktiv", "Infinitiv Präsens Aktiv", "Infinitiv Futur Aktiv",
                                     "Infinitiv Perfekt Passiv", "Infinitiv Präsens Passiv", "Infinitiv Futur Passiv",
                                     "Partizip Perfekt Passiv", "Partizip Präsens Aktiv", "Partizip Futur Aktiv",
                                     "Gerundium", "Gerundivum"}));
        // From the future participle down to the gerund, the nearest cell
        // of the next row; right at a row's end stays.
        map->setFocus();
        QTRY_VERIFY(map->hasFocus());
        // From Infinitiv Perfekt Aktiv two steps down lead to the row of the participles, End goes
        // to its last cell, the future, and Right has nowhere to go.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Right})
            QTest::keyClick(map, key);
        QCOMPARE(window.CellLine()->text(), QStringLiteral("Partizip Futur Aktiv: 1 von 2 richtig"));
        QTest::keyClick(map, Qt::Key_Down);
        QCOMPARE(window.CellLine()->text(), QStringLiteral("Gerundium: noch nie gefragt"));
        QTest::keyClick(map, Qt::Key_Left);  // the row's only cell
        QTest::keyClick(map, Qt::Key_Down);
        QTest::keyClick(map, Qt::Key_Down);  // the last row
        QCOMPARE(window.CellLine()->text(), QStringLiteral("Gerundivum: noch nie gefragt"));
        // The index counts only real cells, so the last of 11 is 10 although the grid also has
        // blank places.
        QCOMPARE(map->CurrentIndex(), 10);
    }

    // The window's place: beside the main window, never over its task.
    void placement_data()
    {
        // The values of each row below must follow the order of these columns. The four places and
        // rectangles have matching types, so a swap would not be noticed by the compiler.
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QRect>("keepFree");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QPoint>("remembered");  // (-1, -1): none
        QTest::addColumn<QPoint>("place");
        // The window measures 300 x 400.
        const QRect screen(0, 0, 1280, 1024);
        const QRect main(50, 50, 500, 450);
        const QRect task(100, 300, 400, 150);
        // The main window begins at 50 and is 500 wide, so the first free column is 550; the tops
        // are level.
        QTest::newRow("right of the main window") << main << task << screen << QPoint(-1, -1) << QPoint(550, 50);
        QTest::newRow("remembered, task free") << main << task << screen << QPoint(20, 600) << QPoint(20, 600);
        // The window would cover 200 to 499 across and 200 to 599 down, which meets the task, so
        // the remembered place gives way to the one beside the main window.
        QTest::newRow("remembered over the task") << main << task << screen << QPoint(200, 200) << QPoint(550, 50);
        // Pulled back until the window just fits: 1280 - 300 = 980 and 1024 - 400 = 624. The task
        // is free there, so this place is kept.
        QTest::newRow("remembered off screen") << main << task << screen << QPoint(5000, 5000) << QPoint(980, 624);
        // The main window ends at 1280, which leaves no room to its right; 900 - 300 = 600 puts
        // the window on its left.
        QTest::newRow("main window at the right edge: left of it") << QRect(900, 50, 380, 450) << QRect(950, 300, 300, 150)
                                                                 << screen << QPoint(-1, -1) << QPoint(600, 50);
        // There is no room on either side. The task ends at 300 + 100 = 400, and from there the
        // window may lie over the main window but not over the task.
        QTest::newRow("main window filling the width: below the task") << QRect(0, 0, 1280, 500) << QRect(0, 300, 1280, 100)
                                                                        << screen << QPoint(-1, -1) << QPoint(0, 400);
        // A window 400 high in 480 can only start between 0 and 80 and so covers all 200 rows of
        // the task anywhere. The upper right corner is expected, at 640 - 300 = 340.
        QTest::newRow("small screen: least covered") << QRect(0, 0, 640, 480) << QRect(0, 200, 640, 200)
                                                      << QRect(0, 0, 640, 480) << QPoint(-1, -1) << QPoint(340, 0);
    }

    void placement()
    {
        QFETCH(QRect, mainWindow);
        QFETCH(QRect, keepFree);
        QFETCH(QRect, workArea);
        QFETCH(QPoint, remembered);
        QFETCH(QPoint, place);
        // A data column holds a plain point, so (-1, -1) is turned into the empty optional here
        // and cannot be tested as a real place.
        const std::optional<QPoint> last = remembered == QPoint(-1, -1) ? std::nullopt : std::optional<QPoint>(remembered);
        // The rectangle to keep free comes before the main window, the reverse of the data
        // columns. Both are QRect, so mixing them up would still compile.
        QCOMPARE(PlacePracticeWindow({300, 400}, keepFree, mainWindow, workArea, last), place);
    }

    // A damaged file is read as far as it goes and said so; no file at all
    // is no error.
    void damagedFileIsToldInTheWindow()
    {
        // One good line, then one that is no record. The letter g is not a hex digit, so the
        // escape before it ends where it should.
        WriteBytes(m_folder->FilePath(kProgressFileName), "cell a 1 1 0 0 3 0 2026-12-10\r\n\x01\x02garbage\r\n");
        ProgressKeeper keeper;
        CPracticeWnd window(nullptr, keeper, PracticeChoice(), {});
        // Finds the note as the last QLabel in the order of the window's children; a label added
        // after it would be taken instead.
        const auto* note = window.findChildren<QLabel*>().last();
        QCOMPARE(note->text(), QStringLiteral("1 beschädigte Zeile im Lernstand wurde übergangen."));
        // The second line of the tip shows that the good line before the damaged one was still
        // counted.
        QCOMPARE(window.Map()->CellToolTip({Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}).section('\n', 1, 1), QStringLiteral("3 richtig, 0 falsch (a-Konjugation)"));
    }

    // The choice in the settings store, under the program's names.
    void choiceIsKeptInTheSettings()
    {
        // Sends the user's native settings into the scratch folder. It has to come before any
        // QSettings object is made, as Qt applies the path only to later ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder->FilePath("settings"));
        CWinApp app;  // titled "Morvado" by the string table
        // The functions below take no arguments and find the store by the names of the application
        // object, so it must exist and have its key before the first read.
        app.SetRegistryKey("Halvorn");
        // An empty store gives the default choice.
        QCOMPARE(ReadPracticeChoice(), PracticeChoice());
        const PracticeChoice chosen = PracticeChoice::FromSettingsText("-2 2 / 1 / 1");
        WritePracticeChoice(chosen);
        QCOMPARE(ReadPracticeChoice(), chosen);
        // Reads past the two functions, straight from the store, to fix the key and the text: a
        // change in both that still agreed with itself would pass the check above but not this
        // one.
        QCOMPARE(QSettings("Halvorn", "Morvado").value("Practice/Choice").toString(), QStringLiteral("-2 2 / 1 / 1"));
    }
};

// Supplies main with an application object and runs the private slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPracticeWnd)
#include "tst_practicewnd.moc"
