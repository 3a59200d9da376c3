// The real program under a virtual X server (started through xvfb-run): a
// verb is deleted and another typed in and added with the keyboard, the
// window is closed like a window manager closes it, and the bytes of
// "Morvado.txt" are checked after every step and after the end.
//
// Input goes through xdotool; the close request (WM_DELETE_WINDOW) through
// the send-close tool of the end-to-end tests, since the X server runs no
// window manager that could send it.
#include "tests/support/TextHelpers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString Xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(XDOTOOL), arguments);
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The main frame: the visible window whose title is the program's title.
QString MainWindow(qint64 pid)
{
    const QString found = Xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(pid),
                                   "--name", "^Morvado$"});
    return found.section('\n', 0, 0);
}

void Keys(const QStringList& keys)
{
    for (const QString& key : keys) {
        Xdotool({"key", "--delay", "40", key});
        QTest::qWait(60);
    }
}

// Replaces the text of the focused edit field.
void Retype(const QString& text)
{
    Keys({"End", "shift+Home"});
    Xdotool({"type", "--delay", "30", text});
}

bool SendClose(const QString& window)
{
    return QProcess::execute(QStringLiteral(SEND_CLOSE), {window}) == 0;
}

} // namespace

class TestListFileEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void addDeleteAndClose()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run through xvfb-run");
        QTemporaryDir dir;
        const QString list = dir.filePath("Morvado.txt");
        WriteBytes(list, "amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n");

        QProcess program;
        program.setWorkingDirectory(dir.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // Without the start picture, which would take the first key for itself.
    program.start(QStringLiteral(MORVADO_BINARY), {QStringLiteral("/Embedding")});
        QVERIFY(program.waitForStarted());
        const QString window = MainWindow(program.processId());
        QVERIFY2(!window.isEmpty(), "no main window");
        Xdotool({"windowfocus", "--sync", window});
        QTest::qWait(300);

        // The focus starts in the infinitive field; backwards from there the
        // tab order wraps to "Formentabelle", then "löschen", which asks
        // before it deletes the current verb, amare: Alt+J answers "Ja".
        Keys({"shift+Tab", "shift+Tab", "space"});
        QTest::qWait(300);
        QCOMPARE(ReadBytes(list), QByteArray("amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n"));
        Keys({"alt+j"});
        QTRY_COMPARE(ReadBytes(list), QByteArray("regere,rexi,rectus,1\r\n"));
        // Without a window manager nobody hands the keyboard back to the
        // main window when the box goes.
        Xdotool({"windowfocus", "--sync", window});
        QTest::qWait(200);

        // Forward again, past "Formentabelle", to the infinitive field; type a verb, leave the
        // participle field for "hinzufügen" (the radio buttons are disabled
        // for an "ire" verb and take no focus) and press it.
        Keys({"Tab", "Tab"});
        Retype("audire");
        Keys({"Tab"});
        Retype("audivi");
        Keys({"Tab"});
        Retype("auditus");
        Keys({"Tab", "space"});
        QTRY_COMPARE(ReadBytes(list), QByteArray("regere,rexi,rectus,1\r\naudire,audivi,auditus,-1\r\n"));

        QVERIFY(SendClose(window));
        QVERIFY2(program.waitForFinished(20000), "the program did not end after the window was closed");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(ReadBytes(list), QByteArray("regere,rexi,rectus,1\r\naudire,audivi,auditus,-1\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Morvado.txt"});  // no temporary file left
    }

    // A second trainer started on the same folder brings the first one
    // forward and ends at once; the verbs added in the first are all kept.
    void twoTrainersOnOneFolder()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run through xvfb-run");
        QTemporaryDir dir;
        const QString list = dir.filePath("Morvado.txt");
        WriteBytes(list, "amare,amavi,amatus,-1\r\n");
        QProcess first;
        first.setWorkingDirectory(dir.path());
        first.setProcessChannelMode(QProcess::ForwardedChannels);
        first.start(QStringLiteral(MORVADO_BINARY), {QStringLiteral("/Embedding")});
        QVERIFY(first.waitForStarted());
        const QString window = MainWindow(first.processId());
        QVERIFY2(!window.isEmpty(), "no main window");

        QProcess second;
        second.setWorkingDirectory(dir.path());
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QStringLiteral(MORVADO_BINARY), {QStringLiteral("/Embedding")});
        QVERIFY2(second.waitForFinished(15000), "the second trainer did not end");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // The first one goes on: a verb added there is on disk and stays.
        Xdotool({"windowfocus", "--sync", window});
        QTest::qWait(300);
        Retype("audire");
        Keys({"Tab"});
        Retype("audivi");
        Keys({"Tab"});
        Retype("auditus");
        Keys({"Tab", "space"});
        const QByteArray both("amare,amavi,amatus,-1\r\naudire,audivi,auditus,-1\r\n");
        QTRY_COMPARE(ReadBytes(list), both);
        QVERIFY(SendClose(window));
        QVERIFY2(first.waitForFinished(20000), "the first trainer did not end");
        QCOMPARE(ReadBytes(list), both);
    }

    // Started again while the first one still ends (its closing pause): the
    // new one waits for it instead of opening the list read-only, and a verb
    // added at once is kept.
    void restartWhileTheFirstEnds()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run through xvfb-run");
        QTemporaryDir dir;
        const QString list = dir.filePath("Morvado.txt");
        WriteBytes(list, "amare,amavi,amatus,-1\r\n");
        QProcess first;
        first.setWorkingDirectory(dir.path());
        first.setProcessChannelMode(QProcess::ForwardedChannels);
        first.start(QStringLiteral(MORVADO_BINARY), {QStringLiteral("/Embedding")});
        QVERIFY(first.waitForStarted());
        const QString closing = MainWindow(first.processId());
        QVERIFY2(!closing.isEmpty(), "no main window");
        QVERIFY(SendClose(closing));
        QTest::qWait(500);
        QCOMPARE(first.state(), QProcess::Running);  // still in its closing pause

        QProcess second;
        second.setWorkingDirectory(dir.path());
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QStringLiteral(MORVADO_BINARY), {QStringLiteral("/Embedding")});
        QVERIFY(second.waitForStarted());
        const QString window = MainWindow(second.processId());
        QVERIFY2(!window.isEmpty(), "the second trainer shows no window");
        QVERIFY2(first.waitForFinished(20000), "the first trainer did not end");
        Xdotool({"windowfocus", "--sync", window});
        QTest::qWait(300);
        Retype("audire");
        Keys({"Tab"});
        Retype("audivi");
        Keys({"Tab"});
        Retype("auditus");
        Keys({"Tab", "space"});
        const QByteArray both("amare,amavi,amatus,-1\r\naudire,audivi,auditus,-1\r\n");
        QTRY_COMPARE(ReadBytes(list), both);
        QVERIFY(SendClose(window));
        QVERIFY2(second.waitForFinished(20000), "the second trainer did not end");
        QCOMPARE(ReadBytes(list), both);
    }
};

QTEST_GUILESS_MAIN(TestListFileEndToEnd)
#include "tst_listfile_e2e.moc"
