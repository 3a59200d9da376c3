// Starts the real trainer, headless, for widget tests: the application object,
// the main frame and the form, in a temporary folder as the current directory,
// with its own settings store. Message boxes, file dialogs and the closing
// pause are caught instead of blocking; a test reads them afterwards.
//
// The test executable must make the program's Qt application, which gives the
// trainer's input pre-translation its first look at every event:
//
//     class TestForm : public QObject { ... };
//     MORVADO_WIDGET_TEST_MAIN(TestForm)
//
//     void TestForm::startsOnFirstVerb()
//     {
//         TrainerHarness trainer("regere,rexi,rectus,1\r\n");
//         QCOMPARE(trainer.text(IDC_INFINITIVE), QString("regere"));
//         trainer.click(IDC_NEW_TASK);
//         trainer.type(IDC_ANSWER, "regis");
//         trainer.click(IDC_SHOW_SOLUTION);
//         QCOMPARE(trainer.boxes.size(), 0u);
//         trainer.close();
//         QCOMPARE(trainer.listFile(), QByteArray("regere,rexi,rectus,1\r\n"));
//     }
//
// Link the test with morvado_app (tests/CMakeLists.txt: LIBS morvado_app WIDGETS).
#pragma once

#include "qt/app/CMainFrame.h"
#include "qt/app/CMorvadoApp.h"
#include "qt/platform/AfxDialogs.h"
#include "qt/platform/AfxResources.h"
#include "qt/platform/CFormWnd.h"
#include "qt/platform/CQApplication.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringTable.h"
#include "core/trainer/CMorvadoView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Like QTEST_MAIN, with the program's own Qt application.
#define MORVADO_WIDGET_TEST_MAIN(TestObject)                 \
    int main(int argc, char** argv)                          \
    {                                                        \
        CQApplication app(argc, argv);                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);             \
        TestObject test;                                     \
        return QTest::qExec(&test, argc, argv);              \
    }

// What the status bar's message pane shows while nothing else is told.
inline const QString kIdlePrompt = QStringLiteral("für Hilfe F1 oder rechte Maustaste drücken");

// The texts of a status bar's panes, the message pane first.
inline QStringList PaneTexts(const QStatusBar* bar)
{
    QStringList texts;
    for (const QLabel* pane : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts << pane->text();
    return texts;
}

// The form's window in a frame: the frame's client.
inline CFormWnd* FormOf(const CFrameWnd* frame)
{
    return qobject_cast<CFormWnd*>(frame->centralWidget());
}

class TrainerHarness {
public:
    struct Box {
        std::string text;     // Windows-1252
        std::string caption;  // as shown: the application's title for none
    };

    // `listFile`: the bytes of "Morvado.txt", or nothing for no file at all.
    // `arguments`: the command line; by default the switch that turns the
    // splash pictures off, so that the first click is not taken by them.
    // `prepare`: runs in the trainer's folder (its path given) before the
    // trainer starts, to put something else there.
    explicit TrainerHarness(std::optional<QByteArray> listFile = std::nullopt,
                            QStringList arguments = {QStringLiteral("/Embedding")},
                            const std::function<void(const QString& folder)>& prepare = {})
        : m_previousDir(QDir::currentPath())
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        QDir::setCurrent(m_dir.path());
        if (listFile) {
            QFile file(m_dir.filePath(QStringLiteral("Morvado.txt")));
            if (file.open(QIODevice::WriteOnly))
                file.write(*listFile);
        }
        SetMessageBoxHook([this](std::string_view text, std::string_view caption) {
            boxes.push_back({std::string(text), std::string(caption)});
            return yesNoAnswer;
        });
        SetFileDialogHook([this](bool open) -> std::optional<std::string> {
            fileDialogs.push_back(open);
            if (chosenFiles.empty())
                return std::nullopt;
            std::string path = chosenFiles.front();
            chosenFiles.erase(chosenFiles.begin());
            return path;
        });
        SetSleepHook([this](int ms) { pauses.push_back(ms); });
        if (prepare)
            prepare(m_dir.path());

        m_app = std::make_unique<CMorvadoApp>();
        m_app->SetCommandLine(std::move(arguments));
        started = m_app->InitInstance();
        m_frame = static_cast<CMainFrame*>(m_app->m_pMainWnd);
        if (m_frame) {
            QApplication::setActiveWindow(m_frame);
            QCoreApplication::processEvents();
        }
    }

    ~TrainerHarness()
    {
        if (m_frame)
            close();
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMessageBoxHook({});
        SetFileDialogHook({});
        SetSleepHook({});
        QDir::setCurrent(m_previousDir);
    }

    TrainerHarness(const TrainerHarness&) = delete;
    TrainerHarness& operator=(const TrainerHarness&) = delete;

    CMorvadoApp& app() { return *m_app; }
    CMainFrame* frame() const { return m_frame; }
    // The trainer behind the form.
    Trainer& model() const { return view()->GetTrainer(); }

    CMorvadoView* view() const
    {
        return m_frame ? static_cast<CMorvadoView*>(m_frame->GetActiveView()) : nullptr;
    }
    // The form's window, which holds the controls.
    CFormWnd* form() const { return m_frame ? FormOf(m_frame) : nullptr; }
    QWidget* control(int id) const { return m_frame ? form()->GetControl(id) : nullptr; }
    QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(control(id)); }
    QAbstractButton* button(int id) const { return qobject_cast<QAbstractButton*>(control(id)); }

    // What a control shows, as screen text.
    QString text(int id) const
    {
        QWidget* w = control(id);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        return {};
    }

    // A left click in the middle of a control, as the learner makes it: the
    // focus moves first, then the button acts.
    void click(int id) { QTest::mouseClick(control(id), Qt::LeftButton); }

    // Gives the field the focus and types `text` at its end, one key press
    // and release a character (any character, not only those of a keyboard).
    void type(int id, const QString& text)
    {
        focus(id);
        edit(id)->end(false);
        for (const QChar ch : text) {
            const int key = ch.unicode() < 0x80 ? QChar(ch).toUpper().unicode() : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(control(id), &press);
            QApplication::sendEvent(control(id), &release);
        }
    }

    void focus(int id)
    {
        control(id)->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    // One key press and release on the control that has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_frame;
        QTest::keyClick(target, key, modifiers);
    }

    // Closes the main window as the learner does; the pause is recorded in
    // `pauses`, the verb list written as the program writes it.
    void close()
    {
        if (m_frame)
            m_frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_frame = nullptr;
        m_app->ExitInstance();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The message pane of the status bar.
    QString statusText() const { return m_frame ? PaneTexts(m_frame->m_statusBar).value(0) : QString(); }

    // One state of each conjugation radio button, in the form's order:
    // radios(&QAbstractButton::isChecked), radios(&QWidget::isEnabled).
    QList<bool> radios(bool (QAbstractButton::*query)() const) const
    {
        QList<bool> states;
        for (const int id : {IDC_CONJ_E, IDC_CONJ_K, IDC_CONJ_KI})
            states << (button(id)->*query)();
        return states;
    }

    // The bitmap the verdict picture shows (IDB_CHECK or IDB_CROSS), told by
    // the name it gives screen readers; 0 while it is empty.
    int verdictBitmap() const
    {
        auto* picture = qobject_cast<QLabel*>(control(IDC_RESULT));
        if (!picture || picture->pixmap().isNull())
            return 0;
        for (int id : {int(IDB_CHECK), int(IDB_CROSS)})
            if (picture->accessibleName() == AnsiToQString(LoadPictureName(id)))
                return id;
        return -1;
    }

    // The paths in the recent-file list as the program stored it at its end.
    static QStringList StoredRecentFiles()
    {
        QSettings settings(QStringLiteral("Halvorn"), QStringLiteral("Morvado"));
        settings.beginGroup(QStringLiteral("Recent File List"));
        QStringList paths;
        for (int i = 1; settings.contains(QStringLiteral("File%1").arg(i)); ++i)
            paths << settings.value(QStringLiteral("File%1").arg(i)).toString();
        return paths;
    }

    // The bytes of "Morvado.txt" now; nothing when there is no file.
    std::optional<QByteArray> listFile() const
    {
        QFile file(path(QStringLiteral("Morvado.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    bool started = false;
    std::vector<Box> boxes;
    // How the learner answers a Ja/Nein box (an OK box ignores it).
    int yesNoAnswer = IDYES;
    std::vector<bool> fileDialogs;          // true: open, false: save as
    std::vector<std::string> chosenFiles;   // answers of the next file dialogs
    std::vector<int> pauses;                // milliseconds

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    std::unique_ptr<CMorvadoApp> m_app;
    QPointer<CMainFrame> m_frame;
};
