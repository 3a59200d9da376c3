// The real program's command line as a terminal user meets it: --help and
// --version answer without a window and end with status 0, and "--" lets a
// file named like an option be opened.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("--help") << QStringList{"--help"} << "Aufruf: morvado [/Embedding | -Automation] [--] [DATEI]";
        QTest::newRow("--version") << QStringList{"--version"} << "morvado " MORVADO_VERSION;
        QTest::newRow("after a switch") << QStringList{"/Embedding", "--help"}
                                        << "Aufruf: morvado [/Embedding | -Automation] [--] [DATEI]";
        QTest::newRow("the first of both") << QStringList{"--version", "--help"} << "morvado " MORVADO_VERSION;
    }

    void answersWithoutWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        QTemporaryDir folder;
        QProcess morvado;
        morvado.setWorkingDirectory(folder.path());
        // No display at all: the answer must not need one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        morvado.setProcessEnvironment(environment);
        morvado.start(MORVADO_BINARY, arguments);
        QVERIFY2(morvado.waitForFinished(10000), "the program did not end");
        QCOMPARE(morvado.exitStatus(), QProcess::NormalExit);
        QCOMPARE(morvado.exitCode(), 0);
        const QString out = QString::fromUtf8(morvado.readAllStandardOutput());
        QCOMPARE(out.section('\n', 0, 0), firstLine);
        QVERIFY(!QFileInfo::exists(folder.filePath("Morvado.txt")));
    }

    // After "--", "--help" names a file: a regular file there lets the
    // trainer start as usual (a SIGTERM then ends it with status 0), a
    // missing one fails the start (status 1 once its message is gone);
    // neither prints the usage.
    void doubleDashNamesFile_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("file there") << true << 0;
        QTest::newRow("file missing") << false << 1;
    }

    void doubleDashNamesFile()
    {
        QFETCH(bool, fileThere);
        QFETCH(int, exitCode);
        QTemporaryDir folder;
        if (fileThere) {
            QFile named(folder.filePath("--help"));
            QVERIFY(named.open(QIODevice::WriteOnly));
        }
        QProcess morvado;
        morvado.setWorkingDirectory(folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        morvado.setProcessEnvironment(environment);
        morvado.start(MORVADO_BINARY, {"/Embedding", "--", "--help"});
        QVERIFY(morvado.waitForStarted(5000));
        QTest::qWait(1500);
        QCOMPARE(morvado.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(morvado.processId()), SIGTERM);
        if (!morvado.waitForFinished(10000)) {
            morvado.kill();
            QFAIL("the program did not end on SIGTERM");
        }
        QCOMPARE(morvado.exitCode(), exitCode);
        QVERIFY(!morvado.readAllStandardOutput().contains("Aufruf"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
