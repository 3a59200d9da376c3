// morvado-table as careful as the trainer: every failure gives a German
// message and an exit code of its own, a list line never steers the
// terminal, and an absurd list costs no more than a glance.
#include "tests/support/RunTable.h"
#include "tests/support/TextHelpers.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Runs morvado-table through RunTable, each case in a fresh temporary folder, and judges it by
// exit code, standard output and standard error. Two tables of rows feed failures() and pdf(): the
// _data slot fills the columns, and Qt Test then calls the slot of the same name once per row.
// Whatever a case needs at Morvado.txt has to stand there before RunTable is called. PDFs are
// judged by the text pdftotext gets out of them.
class TestTableIo : public QObject {
    Q_OBJECT

private slots:
    // The kind says what stands at Morvado.txt before the run; "none" creates nothing. In these
    // rows exit code 1 goes with a list that cannot be read, 2 with an unknown option, 3 with
    // output that cannot be written and 4 with a refused verb. The message is a part the error
    // text must contain, not the whole of it.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Exit code 3 has a second effect: failures() passes /dev/full to RunTable for such a row,
        // so the kind need not mention the full disk.
        QTest::newRow("output to a full disk") << "list" << QStringList{} << 3 << QString::fromUtf8("kein Platz mehr");
        QTest::newRow("one verb to a full disk") << "none" << QStringList{"amare", "amavi", "amatus"} << 3
                                                 << QString::fromUtf8("nicht schreiben");
        QTest::newRow("help to a full disk") << "none" << QStringList{"--help"} << 3 << QString::fromUtf8("kein Platz mehr");
        QTest::newRow("folder named Morvado.txt") << "folder" << QStringList{} << 1 << QString::fromUtf8("Ordner");
        QTest::newRow("pipe named Morvado.txt") << "fifo" << QStringList{} << 1 << QString::fromUtf8("Pipe");
        // The line starts with 50 << 20 = 52,428,800 letters "a". It is refused with 1, as a list
        // too big, not with 4, as a bad verb.
        QTest::newRow("50 MB in one line") << "long line" << QStringList{"--tsv"} << 1 << QString::fromUtf8("zu groß");
        QTest::newRow("verb that fits no rule") << "none" << QStringList{"amo", "amavi", "amatus"} << 4
                                                << QString::fromUtf8("„amo“ passt zu keiner Regel");
        // The input filter: refused, named, never echoed, never made "?".
        QTest::newRow("direction mark in the infinitive")
            << "none" << QStringList{QString::fromUtf8("am\u200Fare"), "amavi", "amatus"} << 4
            << QString::fromUtf8("Im Infinitiv steht ein unsichtbares Zeichen (U+200F)");
        // ESC followed by "[2J" clears a terminal's screen, so the message gives the code of the
        // character and not the character.
        QTest::newRow("escape in the perfect")
            << "none" << QStringList{"amare", QString::fromUtf8("amav\x1B[2Ji"), "amatus"} << 4
            << QString::fromUtf8("Im Perfekt steht ein Steuerzeichen (U+001B)");
        QTest::newRow("a character the list cannot hold")
            << "none" << QStringList{"amare", "amavi", QString::fromUtf8("ama\u6771us")} << 4
            << QString::fromUtf8("Im Partizip steht das Zeichen U+6771");
        // The option is quoted with "?" for a control character: ESC and BEL in "--\x1B]0;x\x07"
        // give "--?]0;x?".
        QTest::newRow("escape in an unknown option")
            << "none" << QStringList{QString::fromUtf8("--\x1B]0;x\x07")} << 2 << QString::fromUtf8("unbekannte Option „--?]0;x?“");
    }

    // Prepares the folder for the kind, runs the program once and makes the same demands in each
    // row, whatever the cause of the failure.
    void failures()
    {
        // QFETCH finds a column by the variable's name and needs the same type, so a column
        // renamed in failures_data() has to be renamed here too.
        QFETCH(QString, kind);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString list = dir.filePath("Morvado.txt");
        // "none" matches no branch and leaves the folder empty. A misspelt kind would do the same,
        // so a new kind needs its branch here.
        if (kind == "list")
            WriteBytes(list, "amare,amavi,amatus,-1\r\n");
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("Morvado.txt"));
        else if (kind == "fifo")
            QVERIFY(::mkfifo(Native(list).c_str(), 0644) == 0);
        else if (kind == "long line")
            WriteBytes(list, QByteArray(50 << 20, 'a') + "re,amavi,amatus,-1\r\n");
        const bool full = exitCode == 3;
        // Opening a pipe for reading normally blocks until a writer opens it, and here nobody
        // does. The clock catches a program that waits for one, or that labours over the long
        // line.
        QElapsedTimer clock;
        clock.start();
        // On Linux a write to /dev/full fails with ENOSPC, which gives a full disk without filling
        // one.
        const TableRun run = RunTable(arguments, dir.path(), full ? QStringLiteral("/dev/full") : QString());
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith("morvado-table: "), qPrintable(run.err));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!run.err.contains('\x1B') && !run.err.contains('\x07'));
        // No part of a table may come out ahead of the error.
        QVERIFY(run.out.isEmpty());
    }

    // A verb that fits no rule is told; the others of the list are printed.
    // A line with control characters is refused by number, none of them
    // reaching the terminal. Long nonsense costs little and prints nothing.
    void oddListLines()
    {
        QTemporaryDir dir;
        // Four lines: amo fits no rule, the second carries an escape that sets a terminal's title,
        // laudare is good, and the last begins with 4 << 20 = 4,194,304 letters "x". The literal
        // is split after \x07 because a hex escape takes in the hex digits that follow it, and the
        // "a" of "are" is one.
        WriteBytes(dir.filePath("Morvado.txt"), "amo,amavi,amatus,-1\r\n"
                                                "am\x1B]0;title\x07" "are,amavi,amatus,-1\r\n"
                                                "laudare,laudavi,laudatus,-1\r\n" +
                                                    QByteArray(4 << 20, 'x') + "are,y,z,-1\r\n");
        QElapsedTimer clock;
        clock.start();
        const TableRun run = RunTable({"--tsv"}, dir.path());
        QVERIFY(clock.elapsed() < 10000);
        // The code is 4 although laudare is printed: success would hide that verbs were left out.
        QCOMPARE(run.exitCode, 4);
        // The count covers the whole output, so forms printed for a second verb would raise it
        // above 72.
        QCOMPARE(run.out.count('\n'), 72);
        QVERIFY(run.out.startsWith("laudare\t1\t1\t0\t0\t"));
        QVERIFY(!run.out.contains('\x1B') && !run.out.contains('\x07'));
        QVERIFY2(run.err.contains(QString::fromUtf8("„amo“ passt zu keiner Regel")), qPrintable(run.err));
        // Refused verbs are counted too: amo has number 1, so this one is number 2.
        QVERIFY2(run.err.contains(QString::fromUtf8("Verb 2 der Liste: Im Infinitiv steht ein Steuerzeichen (U+001B)")),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(QString::fromUtf8("länger als")), qPrintable(run.err));
        QVERIFY(!run.err.contains('\x1B'));
    }

    // --pdf: one verb a page, its header naming it and its meaning; the
    // verbs of the list, or the infinitives named (from the list where it
    // has them, else from the lexicon); a name neither knows is left out
    // and said, and the exit code tells it.
    void pdf_data()
    {
        QTest::addColumn<QStringList>("verbs");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("pages");  // a text of each page, in order
        // No infinitive on the command line means the whole list, in its own order.
        QTest::newRow("the list") << QStringList{} << 0
                                  << QStringList{"amare, amavi, amatus – lieben", "sequi, secutus sum (kons.)"};
        // The list pdf() writes has sequi; hortari and esse have to come from the lexicon. The
        // pages follow the order of the arguments, whichever source a verb comes from.
        QTest::newRow("named, from list and lexicon")
            << QStringList{"sequi", "hortari", "esse"} << 0
            << QStringList{"sequi, secutus sum", "hortari, hortatus sum – ", "esse, fui – sein"};
        QTest::newRow("one unknown") << QStringList{"amare", "xyzare"} << 4 << QStringList{"amare, amavi, amatus"};
    }

    void pdf()
    {
        QFETCH(QStringList, verbs);
        QFETCH(int, exitCode);
        QFETCH(QStringList, pages);
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Morvado.txt"), "amare,amavi,amatus,-1\r\nsequi,secutus sum,,1\r\n");
        // The PDF is named without a folder and looked for in dir below, so a relative name has to
        // count from the folder handed to RunTable.
        const TableRun run = RunTable(QStringList{"--pdf", "Tabellen.pdf"} + verbs, dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QByteArray());
        if (exitCode == 4)
            QVERIFY2(run.err.contains(QString::fromUtf8("„xyzare“ steht weder in der Verbliste noch im Lexikon")),
                     qPrintable(run.err));
        QProcess reader;
        reader.start("pdftotext", {dir.filePath("Tabellen.pdf"), "-"});
        QVERIFY2(reader.waitForFinished(30000) && reader.exitCode() == 0,
                 "pdftotext (poppler-utils, tools/install-deps) did not read the file");
        // pdftotext ends each page with a form feed, so two pages split into three pieces, the
        // last of them empty. It is removed before the pages are counted.
        QStringList read = QString::fromUtf8(reader.readAllStandardOutput()).split(QChar('\f'));
        read.removeAll(QString());
        // Has to stand before the loop, which indexes read by the page numbers of pages.
        QCOMPARE(read.size(), pages.size());
        for (int page = 0; page < pages.size(); ++page) {
            // Cuts the expected text at the bracket: "sequi, secutus sum (kons.)" becomes "sequi,
            // secutus sum".
            const QString wanted = pages[page].section(" (", 0, 0);
            QVERIFY2(read[page].startsWith(wanted), qPrintable(read[page].left(80)));
            // One heading from each part of the table, so that a page ending after the indicative
            // is noticed.
            QVERIFY(read[page].contains("Indikativ") && read[page].contains("Konjunktiv") &&
                    read[page].contains("Gerundivum"));
        }
    }

    // --laengen: the forms with their macrons, the columns still aligned (a
    // macron letter takes one column); in the PDF too. Without it, nothing
    // changes.
    void lengths()
    {
        QTemporaryDir dir;
        // The folder has no Morvado.txt: the three principal parts on the command line are enough
        // for a table.
        const TableRun plain = RunTable({"amare", "amavi", "amatus"}, dir.path());
        QVERIFY(plain.text.contains("amabamus") && !plain.text.contains(QString::fromUtf8("ā")));
        const TableRun marked = RunTable({"--laengen", "amare", "amavi", "amatus"}, dir.path());
        QCOMPARE(marked.exitCode, 0);
        const QStringList lines = marked.text.split('\n');
        const QStringList plainLines = plain.text.split('\n');
        QCOMPARE(lines.size(), plainLines.size());
        // indexOf wants the expression to match the whole line, hence the ".*" for the passive
        // column. The row found in the plain output is then used for the marked one, which works
        // because both have the same number of lines.
        const int row = int(plainLines.indexOf(QRegularExpression("^1. Person Plural +amabamus .*")));
        QVERIFY(row > 0);
        // "amābāmus" has 8 letters but 10 bytes in UTF-8. Padding counted in bytes would pull the
        // passive column two places to the left.
        QCOMPARE(lines[row], QString::fromUtf8("1. Person Plural    amābāmus                amābāmur"));
        // A QString counts "ā" as one unit when it is a single character, so equal sizes also rule
        // out a vowel followed by a combining macron.
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i].size(), plainLines[i].size());

        // Named by its infinitive alone and with no list in the folder, audire has to come from
        // the lexicon, which must therefore supply the lengths too.
        QVERIFY(RunTable({"--pdf", "l.pdf", "--laengen", "audire"}, dir.path()).exitCode == 0);
        QProcess reader;
        reader.start("pdftotext", {dir.filePath("l.pdf"), "-"});
        QVERIFY(reader.waitForFinished(30000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        QVERIFY2(text.contains(QString::fromUtf8("audiēbātur")) && text.contains(QString::fromUtf8("audīre")),
                 qPrintable(text.left(300)));
    }
};

QTEST_GUILESS_MAIN(TestTableIo)
#include "tst_tableio.moc"
