/*
 * Checks the help texts of the trainer's controls and the two ways of asking for them, a right
 * press and F1. The init slot installs a presenter that stores each balloon request in m_shown
 * instead of drawing it, so a test acts first and then inspects what was stored. The table tests
 * read the rows directly, and the two input tests use the same lookup to say which title and text
 * a request must carry. The cleanup slot removes the presenter after each run, because it points
 * back into the test object.
 */
#include "tests/support/TextHelpers.h"
#include "core/help/ControlHelp.h"
#include "core/help/HelpBalloon.h"
#include "core/help/HelpTable.h"
#include "core/resources/ResourceIds.h"
#include "tests/support/MemoryKeeper.h"
#include "core/trainer/CMorvadoView.h"
#include "core/text/Windows1252.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

// The default point reappears as the expected anchor in rightButton(), so both places have to
// change together.
MSG Message(std::int32_t ctrlId, std::uint32_t message, POINT pt = {412, 300})
{
    // Static because the returned MSG keeps this address. A plain local would leave hwnd dangling,
    // while here any non-null address is enough to stand for a window.
    static const int window = 0;
    MSG m;
    m.hwnd = &window;
    m.ctrlId = ctrlId;
    m.message = message;
    m.pt = pt;
    return m;
}

} // namespace

// Qt Test calls the private slots by itself. A slot whose name ends in _data fills the table for
// the slot without that ending, which then runs once per row.
class TestControlHelp : public QObject {
    Q_OBJECT

    std::vector<HelpBalloonRequest> m_shown;

private slots:
    // Runs before every test function and again before every data row.
    void init()
    {
        // One object serves all rows, so requests left from an earlier row would spoil the size
        // checks.
        m_shown.clear();
        SetHelpBalloonPresenter([this](const HelpBalloonRequest& r) { m_shown.push_back(r); });
    }

    // An empty function takes the capturing lambda out again, so it cannot be called with a stale
    // this pointer.
    void cleanup() { SetHelpBalloonPresenter({}); }

    // Every working control has a row, the form's, the practice window's and
    // those of the windows "Form bestimmen" and "Formentabelle";
    // the question text and the result picture have none.
    void tableIds()
    {
        QList<int> ids;
        for (const ControlHelpEntry& e : ControlHelpTable())
            ids << e.id;
        // The list comparison also checks order, so a new help row needs its id at the matching
        // position here. The gaps are part of the expectation: 1007, 1012, 1014 to 1016 and 1039
        // have no row.
        QCOMPARE(ids, (QList<int>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1010,
                                  1011, 1013, 1017, 1018, 1019, 1020,
                                  1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1040,
                                  1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054,
                                  1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063}));
        QVERIFY(!FindControlHelp(IDC_PROMPT));
        QVERIFY(!FindControlHelp(IDC_RESULT));
        QVERIFY(!FindControlHelp(0));
        // Compares addresses, not contents: the lookup has to return the table's own row. Two rows
        // with the same id would fail here, since one lookup cannot return both addresses.
        for (const ControlHelpEntry& e : ControlHelpTable())
            QCOMPARE(FindControlHelp(e.id), &e);
    }

    // Texts are shown as stored: blanks around the line feeds, lower-case
    // "sie", umlauts as single Windows-1252 bytes.
    void tableTexts()
    {
        const ControlHelpEntry* add = FindControlHelp(IDC_ADD_VERB);
        QCOMPARE(U(add->title), QStringLiteral("Hinzufügen - Hilfe"));
        QCOMPARE(U(add->text), QStringLiteral("Wenn sie das eingegebene Verb in der Liste \n des Computers "
                                              "einfügen möchten, drücken sie \n auf diesen Knopf."));
        // Counts bytes: 10 for the first word, 3 for the dash with its blanks, 5 for the last
        // word. In UTF-8 the umlaut would take two bytes and give 19.
        QCOMPARE(add->title.size(), std::size_t(18));
        const ControlHelpEntry* radio = FindControlHelp(IDC_CONJ_E);
        QCOMPARE(U(radio->title), QStringLiteral("Konjugation - Hilfe"));
        QCOMPARE(U(radio->text), QStringLiteral("Diese Radiobuttons brauchen sie, wenn der Infinitiv \n auf ere "
                                                "endet, um angebenzukönnen, zu \n welcher Konjugation das Verb gehört. "
                                                "\n Ebenso bei einem Deponens auf eri oder i: vereri \n e-Konj., "
                                                "sequi kons.-Konj., pati kons.-Konj. mit i."));
        // The fields say how a deponent is entered.
        QVERIFY(U(FindControlHelp(IDC_INFINITIVE)->text).contains(QStringLiteral("(hortari, vereri, sequi)")));
        QVERIFY(U(FindControlHelp(IDC_PERFECT)->text).contains(QStringLiteral("(hortatus sum, ausus sum)")));
        QVERIFY(U(FindControlHelp(IDC_PARTICIPLE)->text).contains(QStringLiteral("bleibt es \n leer")));
        // The three conjugation buttons share one title and text, so the other two are compared
        // with the row already checked above.
        for (int id : {IDC_CONJ_K, IDC_CONJ_KI}) {
            QCOMPARE(FindControlHelp(id)->title, radio->title);
            QCOMPARE(FindControlHelp(id)->text, radio->text);
        }
        QCOMPARE(U(FindControlHelp(IDC_SOLUTION)->text),
                 QStringLiteral("In dieses Feld schreibt ihr Computer die Lösung \n der obenstehenden Aufgabe, "
                                "wenn sie auf den \n ZEIGE LÖSUNG Knopf drücken."));
        QCOMPARE(U(FindControlHelp(IDC_PREVIOUS_VERB)->title), QStringLiteral("< - Hilfe"));
    }

    void rightButton_data()
    {
        // The column types have to be the very types named in QFETCH, which is why the rows below
        // cast the ids and messages to int and uint.
        QTest::addColumn<int>("ctrlId");
        QTest::addColumn<uint>("message");
        QTest::addColumn<bool>("consumed");
        QTest::newRow("press on hinzufügen") << int(IDC_ADD_VERB) << uint(WM_RBUTTONDOWN) << true;
        QTest::newRow("press on the answer field") << int(IDC_ANSWER) << uint(WM_RBUTTONDOWN) << true;
        QTest::newRow("press on kons.-Konj. mit i") << int(IDC_CONJ_KI) << uint(WM_RBUTTONDOWN) << true;
        // Same control as the first row with another button, so only the message can make the
        // difference.
        QTest::newRow("left press on hinzufügen") << int(IDC_ADD_VERB) << uint(WM_LBUTTONDOWN) << false;
        QTest::newRow("press on the question") << int(IDC_PROMPT) << uint(WM_RBUTTONDOWN) << false;
        QTest::newRow("press on the result picture") << int(IDC_RESULT) << uint(WM_RBUTTONDOWN) << false;
        QTest::newRow("press on a label") << 0 << uint(WM_RBUTTONDOWN) << false;
    }

    void rightButton()
    {
        QFETCH(int, ctrlId);
        QFETCH(uint, message);
        QFETCH(bool, consumed);
        const MSG m = Message(ctrlId, message);
        QCOMPARE(ShowRightButtonHelp(&m), consumed);
        // Must come before front(), which is undefined on an empty vector. A failed QCOMPARE
        // leaves the function at once.
        QCOMPARE(m_shown.size(), std::size_t(consumed ? 1 : 0));
        if (!consumed)
            return;
        const HelpBalloonRequest& r = m_shown.front();
        QCOMPARE(r.title, FindControlHelp(ctrlId)->title);
        QCOMPARE(r.content, FindControlHelp(ctrlId)->text);
        // The anchor is the message's point unchanged, unlike F1, which computes one. The inner
        // parentheses keep the comma in the braces from splitting the macro argument.
        QVERIFY(r.anchor == (POINT{412, 300}));
        QCOMPARE(r.iconId, 32516);
        // Options and timeout are what set this request apart from the one for F1, while the icon
        // is the same in both.
        QCOMPARE(r.options, BalloonOption::NoAnimation | BalloonOption::CloseOnRButtonUp);
        QCOMPARE(r.timeout, 0u);
    }

    // A message for no window, or no message at all, is never help.
    void rightButtonWithoutWindow()
    {
        MSG m = Message(IDC_ADD_VERB, WM_RBUTTONDOWN);
        // Everything else matches the first row of rightButton_data(), which is consumed, so the
        // missing window alone must cause the refusal.
        m.hwnd = nullptr;
        QVERIFY(!ShowRightButtonHelp(&m));
        QVERIFY(!ShowRightButtonHelp(nullptr));
        QVERIFY(m_shown.empty());
    }

    // Without a presenter the press is still consumed, and nothing is shown.
    void rightButtonWithoutPresenter()
    {
        // Undoes what init() installed for this one test.
        SetHelpBalloonPresenter({});
        const MSG m = Message(IDC_ADD_VERB, WM_RBUTTONDOWN);
        QVERIFY(ShowRightButtonHelp(&m));
    }

    void f1_data()
    {
        QTest::addColumn<int>("ctrlId");
        // QRect serves only as a carrier for four numbers. Its own right() would give x + width -
        // 1, so f1() reads width() and height() instead.
        QTest::addColumn<QRect>("itemRect");   // left, top, right, bottom as x, y, width, height
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QPoint>("anchor");
        // The centre is (100 + 301) / 2 = 200 and (200 + 221) / 2 = 210, with the halves dropped.
        // In the next row (-11 + 0) / 2 gives -5 and (-5 + 0) / 2 gives -2, where rounding down
        // would give -6 and -3.
        QTest::newRow("answer field: centre")
            << int(IDC_ANSWER) << QRect(100, 200, 301, 221)
            << true << QPoint(200, 210);
        // Truncation toward zero on a monitor left of and above the primary.
        QTest::newRow("negative coordinates")
            << int(IDC_GRADE) << QRect(-11, -5, 0, 0)
            << true << QPoint(-5, -2);
        // The anchor of this row is never compared, since f1() returns early when nothing is
        // shown.
        QTest::newRow("question text: nothing")
            << int(IDC_PROMPT) << QRect(0, 0, 10, 10)
            << false << QPoint();
    }

    void f1()
    {
        QFETCH(int, ctrlId);
        QFETCH(QRect, itemRect);
        QFETCH(bool, shown);
        QFETCH(QPoint, anchor);

        // Trainer and keeper are declared before the view that receives them, so they are
        // destroyed after it.
        Trainer trainer(CRandom(1));
        MemoryKeeper keeper;
        CMorvadoView view(trainer, keeper);
        HELPINFO info;
        info.iCtrlId = ctrlId;
        info.itemRect = {itemRect.x(), itemRect.y(), itemRect.width(), itemRect.height()};
        // True is expected for the question text as well, so the result does not tell whether a
        // balloon appeared. Only m_shown does.
        QVERIFY(view.OnHelpInfo(info));

        QCOMPARE(m_shown.size(), std::size_t(shown ? 1 : 0));
        if (!shown)
            return;
        const HelpBalloonRequest& r = m_shown.front();
        QCOMPARE(r.title, FindControlHelp(ctrlId)->title);
        QCOMPARE(r.content, FindControlHelp(ctrlId)->text);
        // Rebuilt as a QPoint so that QCOMPARE can print both points when they differ.
        QCOMPARE(QPoint(r.anchor.x, r.anchor.y), anchor);
        QCOMPARE(r.iconId, 32516);
        QCOMPARE(r.options, BalloonOption::DelayClose | BalloonOption::CloseOnMouseMove);
        QCOMPARE(r.timeout, 1000u);
    }
};

// Runs with a QCoreApplication only, so nothing in these tests may need a GUI application. The moc
// include below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestControlHelp)
#include "tst_controlhelp.moc"
