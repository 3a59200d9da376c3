// The window layer with a view of the test's own on the trainer's template:
// dialog units, what the pre-translation sees and when, the accelerators, and
// what the form reports to its view.
#include "qt/platform/AfxInput.h"
#include "qt/platform/CFormWnd.h"
#include "qt/platform/CFrameWnd.h"
#include "qt/platform/CQApplication.h"
#include "qt/platform/CWinApp.h"
#include "core/form/CFormView.h"
#include "core/resources/FormTemplate.h"
#include "core/resources/ResourceIds.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

struct Notification {
    int code;
    int id;
    friend bool operator==(const Notification&, const Notification&) = default;
};

class RecordingView : public CFormView {
public:
    RecordingView() : CFormView(IDD_MORVADO_FORM) { s_last = this; }
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_INFINITIVE, m_text);
        DDX_Radio(dx, IDC_CONJ_E, m_radio);
    }
    void OnInitialUpdate() override
    {
        ++m_initialUpdates;
        CFormView::OnInitialUpdate();
    }
    bool OnCommand(int code, int id) override
    {
        m_notifications.push_back({code, id});
        return id != m_unhandledId;
    }
    bool OnHelpInfo(const HELPINFO& info) override
    {
        m_help.push_back(info);
        return true;
    }

    static inline RecordingView* s_last = nullptr;
    std::string m_text;
    std::int32_t m_radio = -1;
    int m_initialUpdates = 0;
    int m_unhandledId = 0;  // notifications from this control are left alone
    std::vector<Notification> m_notifications;
    std::vector<HELPINFO> m_help;
};

// Records every pre-translated message and consumes those it is told to.
class RecordingApp : public CWinApp {
public:
    bool PreTranslateMessage(MSG* message) override
    {
        m_messages.push_back(*message);
        if (m_consume && m_consume(*message))
            return true;
        return CWinApp::PreTranslateMessage(message);
    }
    bool OnCmdMsg(int command) override
    {
        m_commands.push_back(command);
        return CWinApp::OnCmdMsg(command);
    }

    std::vector<MSG> m_messages;
    std::vector<int> m_commands;
    std::function<bool(const MSG&)> m_consume;

protected:
    std::unique_ptr<CFormView> CreateView() override { return std::make_unique<RecordingView>(); }
};

} // namespace

class TestFormWnd : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingApp> m_app;
    RecordingView* m_view = nullptr;
    CFormWnd* m_form = nullptr;

    QWidget* control(int id) const { return m_form->GetControl(id); }

private slots:
    void init()
    {
        m_app = std::make_unique<RecordingApp>();
        CCommandLineInfo info;
        QVERIFY(m_app->ProcessShellCommand(info));
        m_view = RecordingView::s_last;
        m_form = qobject_cast<CFormWnd*>(m_app->m_pMainWnd->centralWidget());
        QApplication::setActiveWindow(m_app->m_pMainWnd);
        control(IDC_INFINITIVE)->setFocus();
        QCoreApplication::processEvents();
        m_app->m_messages.clear();
        m_view->m_notifications.clear();
    }

    void cleanup()
    {
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void dialogUnits_data()
    {
        QTest::addColumn<QRect>("units");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("the form") << QRect(0, 0, 317, 242) << QRect(0, 0, 476, 393);
        QTest::newRow("infinitive field") << QRect(99, 51, 114, 12) << QRect(149, 83, 171, 19);
        QTest::newRow("button hinzufuegen") << QRect(240, 114, 51, 15) << QRect(360, 185, 77, 25);
        QTest::newRow("half units round up") << QRect(1, 1, 1, 1) << QRect(2, 2, 1, 1);
    }

    // A quarter of the average character width and an eighth of the height,
    // with the stand-in font at 6 x 13 pixels.
    void dialogUnits()
    {
        QFETCH(QRect, units);
        QFETCH(QRect, pixels);
        const QSize base = CFormWnd::DialogBaseUnits(CFormWnd::FormFont(*FindDialogTemplate(IDD_MORVADO_FORM)));
        QCOMPARE(base, QSize(6, 13));
        QCOMPARE(CFormWnd::MapDialogRect(base, units.x(), units.y(), units.width(), units.height()), pixels);
        if (units.topLeft() == QPoint(99, 51))
            QCOMPARE(control(IDC_INFINITIVE)->geometry(), pixels);
    }

    // The pre-translation has the key before the field: a consumed key never
    // arrives, the others do, each offered once.
    void keysPassPreTranslationFirst()
    {
        m_app->m_consume = [](const MSG& m) { return m.message == WM_KEYDOWN && m.wParam == 'X'; };
        QTest::keyClicks(control(IDC_INFINITIVE), "axb");
        QCOMPARE(qobject_cast<QLineEdit*>(control(IDC_INFINITIVE))->text(), QString("ab"));
        int keyDowns = 0;
        for (const MSG& m : m_app->m_messages)
            if (m.message == WM_KEYDOWN) {
                ++keyDowns;
                QCOMPARE(m.ctrlId, int(IDC_INFINITIVE));
            }
        QCOMPARE(keyDowns, 3);
    }

    // A consumed Ctrl+N is no accelerator any more; otherwise the table's
    // keys send their commands and never reach the field.
    void acceleratorsAfterFilters()
    {
        auto* field = qobject_cast<QLineEdit*>(control(IDC_INFINITIVE));
        field->setText("abc");
        field->selectAll();
        m_app->m_consume = [](const MSG& m) { return m.wParam == 'N'; };
        QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(m_app->m_commands.empty());

        m_app->m_consume = {};
        QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Backspace, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_F6, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(m_app->m_commands, (std::vector<int>{ID_FILE_NEW, ID_EDIT_PASTE, ID_EDIT_UNDO, ID_PREV_PANE, ID_EDIT_CUT}));
        QCOMPARE(field->text(), QString("abc"));
        // Not in the table: reaches the field.
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QString());
    }

    // Mouse messages carry the target's id and the screen position; a
    // disabled control passes them to the form, which has no id.
    void mouseMessages()
    {
        QWidget* field = control(IDC_PERFECT);
        QTest::mousePress(field, Qt::RightButton, {}, QPoint(5, 6));
        QWidget* radio = control(IDC_CONJ_K);
        QVERIFY(!radio->isEnabled());
        QTest::mousePress(radio, Qt::RightButton, {}, QPoint(3, 3));
        std::vector<MSG> presses;
        for (const MSG& m : m_app->m_messages)
            if (m.message == WM_RBUTTONDOWN)
                presses.push_back(m);
        QCOMPARE(presses.size(), 2u);
        QCOMPARE(presses[0].ctrlId, int(IDC_PERFECT));
        const QPoint global = field->mapToGlobal(QPoint(5, 6));
        QCOMPARE(QPoint(presses[0].pt.x, presses[0].pt.y), global);
        QCOMPARE(presses[1].ctrlId, 0);
        QCOMPARE(WidgetFromMessage(presses[1]), static_cast<QWidget*>(m_form));
    }

    // A group frame and its title take no input: a press on either, as the
    // window system delivers it, goes to the form, which has no id. A control
    // the form lacks is inert.
    void groupFramesAndUnknownIdsInert()
    {
        const QSize base = CFormWnd::DialogBaseUnits(m_form->font());
        // The frame "Verb" (12, 36): a point in its title, one on its left line.
        for (const QRect units : {QRect(18, 36, 1, 1), QRect(12, 80, 1, 1)}) {
            const QPoint inForm = CFormWnd::MapDialogRect(base, units.x(), units.y(), 1, 1).topLeft() + QPoint(1, 2);
            const QPoint at = m_form->mapTo(m_form->window(), inForm);
            QTest::mousePress(m_app->m_pMainWnd->windowHandle(), Qt::RightButton, {}, at);
            QTest::mouseRelease(m_app->m_pMainWnd->windowHandle(), Qt::RightButton, {}, at);
        }
        std::vector<MSG> presses;
        for (const MSG& m : m_app->m_messages)
            if (m.message == WM_RBUTTONDOWN)
                presses.push_back(m);
        QCOMPARE(presses.size(), 2u);
        for (const MSG& press : presses) {
            QCOMPARE(WidgetFromMessage(press), static_cast<QWidget*>(m_form));
            QCOMPARE(press.ctrlId, 0);
        }

        CWnd* unknown = m_view->GetDlgItem(4242);
        unknown->EnableWindow(false);
        unknown->SetFocus();
        QCOMPARE(unknown->GetWindowText(), std::string());
        QCOMPARE(QApplication::focusWidget(), control(IDC_INFINITIVE));
    }

    // Radio transfers: the position of the checked button counts disabled
    // buttons too; -1 and values outside the group uncheck all three.
    void radioTransfer_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("readBack");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("-1") << -1 << -1;
        QTest::newRow("3") << 3 << -1;
    }

    void radioTransfer()
    {
        QFETCH(int, value);
        QFETCH(int, readBack);
        m_view->m_radio = 1;
        m_view->UpdateData(false);
        m_view->m_radio = value;
        m_view->UpdateData(false);
        m_view->m_radio = 42;
        m_view->UpdateData(true);
        QCOMPARE(m_view->m_radio, readBack);
    }

    // Texts cross as Windows-1252 both ways; a text set from outside with a
    // character the code page lacks is refused whole, never made "?".
    void textTransfer()
    {
        m_view->m_text = "h\xFC" "bsch \x80";
        m_view->UpdateData(false);
        QCOMPARE(qobject_cast<QLineEdit*>(control(IDC_INFINITIVE))->text(), QString::fromUtf8("hübsch €"));
        qobject_cast<QLineEdit*>(control(IDC_INFINITIVE))->setText(QString::fromUtf8("Ärger"));
        m_view->UpdateData(true);
        QCOMPARE(m_view->m_text, std::string("\xC4rger"));
        qobject_cast<QLineEdit*>(control(IDC_INFINITIVE))->setText(QString::fromUtf8("Ärger ω"));
        m_view->UpdateData(true);
        QCOMPARE(m_view->m_text, std::string("\xC4rger"));
    }

    // A screen reader names each field by its label; the solution field,
    // which has none, by the template's name for it.
    void fieldNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("Grundform") << int(IDC_INFINITIVE) << QStringLiteral("Grundform");
        QTest::newRow("1. Sg. Perfekt") << int(IDC_PERFECT) << QStringLiteral("1. Sg. Perfekt");
        QTest::newRow("Partizip Perfekt Passiv") << int(IDC_PARTICIPLE) << QStringLiteral("Partizip Perfekt Passiv");
        QTest::newRow("meine Lösung") << int(IDC_ANSWER) << QString::fromUtf8("meine Lösung");
        QTest::newRow("richtige Lösung") << int(IDC_SOLUTION) << QString::fromUtf8("richtige Lösung");
    }

    void fieldNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(control(id));
        QVERIFY(field);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Name), name);
    }

    // The result picture says what it shows once the program has set it, and
    // nothing before: the template's check is no answer yet.
    void resultPictureName()
    {
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(control(IDC_RESULT));
        QVERIFY(picture);
        QCOMPARE(picture->text(QAccessible::Name), QString());
        m_form->SetControlBitmap(IDC_RESULT, IDB_CROSS);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("falsch"));
        m_form->SetControlBitmap(IDC_RESULT, IDB_CHECK);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("richtig"));
    }

    // Qt's own dialogs speak German: the program's application loads Qt's
    // German texts.
    void toolkitTextsGerman()
    {
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    // What the form reports: clicks, leaving an edit field, F1 with the
    // focused control's id and screen rectangle.
    void notifications()
    {
        QTest::keyClick(control(IDC_INFINITIVE), Qt::Key_Tab);
        QTest::mouseClick(control(IDC_NEW_TASK), Qt::LeftButton);
        QCOMPARE(m_view->m_notifications,
                 (std::vector<Notification>{{EN_KILLFOCUS, IDC_INFINITIVE}, {EN_KILLFOCUS, IDC_PERFECT},
                                            {BN_CLICKED, IDC_NEW_TASK}}));

        QTest::keyClick(control(IDC_NEW_TASK), Qt::Key_F1);
        QCOMPARE(m_view->m_help.size(), 1u);
        const HELPINFO& help = m_view->m_help[0];
        QCOMPARE(help.iCtrlId, int(IDC_NEW_TASK));
        const QRect expected(control(IDC_NEW_TASK)->mapToGlobal(QPoint(0, 0)), control(IDC_NEW_TASK)->size());
        QCOMPARE(QRect(help.itemRect.left, help.itemRect.top, help.itemRect.Width(), help.itemRect.Height()), expected);
    }

    // Enter presses the focused push button and is reported from an edit
    // field; the view can move the focus; a click the view leaves alone goes
    // on to the application as the command of the button's id.
    void enterAndFocus()
    {
        m_view->GetDlgItem(IDC_SHOW_SOLUTION)->SetFocus();
        QCOMPARE(QApplication::focusWidget(), control(IDC_SHOW_SOLUTION));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
        m_view->GetDlgItem(IDC_PERFECT)->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_view->m_notifications,
                 (std::vector<Notification>{{EN_KILLFOCUS, IDC_INFINITIVE}, {BN_CLICKED, IDC_SHOW_SOLUTION}, {BN_CLICKED, IDC_SHOW_SOLUTION},
                                            {BN_CLICKED, IDC_SHOW_SOLUTION}, {EN_RETURN, IDC_PERFECT}}));
        QVERIFY(m_app->m_commands.empty());

        m_view->m_unhandledId = IDC_GRADE;
        QTest::mouseClick(control(IDC_GRADE), Qt::LeftButton);
        QCOMPARE(m_app->m_commands, std::vector<int>{IDC_GRADE});
    }
};


int main(int argc, char** argv)
{
    CQApplication app(argc, argv);
    TestFormWnd test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_formwnd.moc"
