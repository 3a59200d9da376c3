// morvado-table as careful as the trainer: every failure gives a German
// message and an exit code of its own, a list line never steers the
// terminal, and an absurd list costs no more than a glance.
#include "tests/support/RunTable.h"
#include "tests/support/TextHelpers.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestTableIo : public QObject {
    Q_OBJECT

private slots:
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("output to a full disk") << "list" << QStringList{} << 3 << QString::fromUtf8("kein Platz mehr");
        QTest::newRow("one verb to a full disk") << "none" << QStringList{"amare", "amavi", "amatus"} << 3
                                                 << QString::fromUtf8("nicht schreiben");
        QTest::newRow("help to a full disk") << "none" << QStringList{"--help"} << 3 << QString::fromUtf8("kein Platz mehr");
        QTest::newRow("folder named Morvado.txt") << "folder" << QStringList{} << 1 << QString::fromUtf8("Ordner");
        QTest::newRow("pipe named Morvado.txt") << "fifo" << QStringList{} << 1 << QString::fromUtf8("Pipe");
        QTest::newRow("50 MB in one line") << "long line" << QStringList{"--tsv"} << 1 << QString::fromUtf8("zu groß");
        QTest::newRow("verb that fits no rule") << "none" << QStringList{"amo", "amavi", "amatus"} << 4
                                                << QString::fromUtf8("„amo“ passt zu keiner Regel");
        // The input filter: refused, named, never echoed, never made "?".
        QTest::newRow("direction mark in the infinitive")
            << "none" << QStringList{QString::fromUtf8("am\u200Fare"), "amavi", "amatus"} << 4
            << QString::fromUtf8("Im Infinitiv steht ein unsichtbares Zeichen (U+200F)");
        QTest::newRow("escape in the perfect")
            << "none" << QStringList{"amare", QString::fromUtf8("amav\x1B[2Ji"), "amatus"} << 4
            << QString::fromUtf8("Im Perfekt steht ein Steuerzeichen (U+001B)");
        QTest::newRow("a character the list cannot hold")
            << "none" << QStringList{"amare", "amavi", QString::fromUtf8("ama\u6771us")} << 4
            << QString::fromUtf8("Im Partizip steht das Zeichen U+6771");
        QTest::newRow("escape in an unknown option")
            << "none" << QStringList{QString::fromUtf8("--\x1B]0;x\x07")} << 2 << QString::fromUtf8("unbekannte Option „--?]0;x?“");
    }

    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString list = dir.filePath("Morvado.txt");
        if (kind == "list")
            WriteBytes(list, "amare,amavi,amatus,-1\r\n");
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("Morvado.txt"));
        else if (kind == "fifo")
            QVERIFY(::mkfifo(Native(list).c_str(), 0644) == 0);
        else if (kind == "long line")
            WriteBytes(list, QByteArray(50 << 20, 'a') + "re,amavi,amatus,-1\r\n");
        const bool full = exitCode == 3;
        QElapsedTimer clock;
        clock.start();
        const TableRun run = RunTable(arguments, dir.path(), full ? QStringLiteral("/dev/full") : QString());
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith("morvado-table: "), qPrintable(run.err));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!run.err.contains('\x1B') && !run.err.contains('\x07'));
        QVERIFY(run.out.isEmpty());
    }

    // A verb that fits no rule is told; the others of the list are printed.
    // A line with control characters is refused by number, none of them
    // reaching the terminal. Long nonsense costs little and prints nothing.
    void oddListLines()
    {
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Morvado.txt"), "amo,amavi,amatus,-1\r\n"
                                                "am\x1B]0;title\x07" "are,amavi,amatus,-1\r\n"
                                                "laudare,laudavi,laudatus,-1\r\n" +
                                                    QByteArray(4 << 20, 'x') + "are,y,z,-1\r\n");
        QElapsedTimer clock;
        clock.start();
        const TableRun run = RunTable({"--tsv"}, dir.path());
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(run.out.count('\n'), 72);
        QVERIFY(run.out.startsWith("laudare\t1\t1\t0\t0\t"));
        QVERIFY(!run.out.contains('\x1B') && !run.out.contains('\x07'));
        QVERIFY2(run.err.contains(QString::fromUtf8("„amo“ passt zu keiner Regel")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QString::fromUtf8("Verb 2 der Liste: Im Infinitiv steht ein Steuerzeichen (U+001B)")),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(QString::fromUtf8("länger als")), qPrintable(run.err));
        QVERIFY(!run.err.contains('\x1B'));
    }
};

QTEST_GUILESS_MAIN(TestTableIo)
#include "tst_tableio.moc"
