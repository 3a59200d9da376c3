#include "tests/support/RunTable.h"
#include "tests/support/TextHelpers.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "person number tense voice" → form, for the TSV lines of one infinitive.
QHash<QString, QString> FormsOf(const QString& tsv, const QString& infinitive)
{
    QHash<QString, QString> forms;
    for (const QString& line : tsv.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 6 && fields[0] == infinitive)
            forms.insert(fields.mid(1, 4).join(' '), fields[5]);
    }
    return forms;
}

} // namespace

class TestMorvadoTable : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void tableOfOneVerb()
    {
        const TableRun run = RunTable({"amare", "amavi", "amatus"}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        const QStringList lines = run.text.split('\n');
        QCOMPARE(lines.value(0), QString("amare, amavi, amatus"));

        // A heading pair, then six rows: label, active form, passive form.
        const auto headingOf = [&](const QString& tense) {
            for (int i = 0; i < lines.size(); ++i) {
                if (lines[i].simplified() == tense + " Aktiv " + tense + " Passiv")
                    return i;
            }
            return -1;
        };
        const auto block = [&](const QString& tense) {
            const int heading = headingOf(tense);
            return heading < 0 ? QStringList() : lines.mid(heading + 1, 6);
        };
        const QStringList present = block(QString::fromUtf8("Präsens"));
        QCOMPARE(present.size(), 6);
        QCOMPARE(present[0].simplified(), QString("1. Person Singular amo amor"));
        QCOMPARE(present[5].simplified(), QString("3. Person Plural amant amantur"));
        const QStringList future2 = block("Futur2");
        QCOMPARE(future2.size(), 6);
        QCOMPARE(future2[3].simplified(), QString("1. Person Plural amaverimus amati erimus"));
        for (const QString tense : {"Imperfekt", "Futur1", "Perfekt", "Plusquamperfekt"})
            QCOMPARE(block(tense).size(), 6);

        // Columns line up: the passive form starts where its heading does.
        const QString heading = lines.value(headingOf("Perfekt"));
        const QString firstRow = block("Perfekt").value(0);
        QVERIFY(heading.indexOf("Perfekt Passiv") > 0);
        QCOMPARE(firstRow.indexOf("amatus sum"), heading.indexOf("Perfekt Passiv"));
    }

    void tsvOfOneVerb()
    {
        const TableRun run = RunTable({"--tsv", "capere", "cepi", "captus", "l"}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.text.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 72);
        const QHash<QString, QString> forms = FormsOf(run.text, "capere");
        QCOMPARE(forms.size(), 72);  // every code combination exactly once
        QCOMPARE(forms.value("1 1 0 0"), QString("capio"));
        QCOMPARE(forms.value("2 1 0 1"), QString("caperis"));
        QCOMPARE(forms.value("3 2 -3 1"), QString("capti erant"));
        QCOMPARE(forms.value("3 2 2 0"), QString("ceperint"));
        QCOMPARE(forms.value("2 2 2 1"), QString("capti eritis"));
    }

    // An irregular verb from its table, both voices: the present system of
    // ferre, the perfect system from the principal parts given.
    void irregularVerb()
    {
        const TableRun tsv = RunTable({"--tsv", "ferre", "tuli", "latus"}, m_dir.path());
        QCOMPARE(tsv.exitCode, 0);
        QCOMPARE(tsv.text.split('\n', Qt::SkipEmptyParts).size(), 72);
        const QHash<QString, QString> forms = FormsOf(tsv.text, "ferre");
        QCOMPARE(forms.size(), 72);
        QCOMPARE(forms.value("2 1 0 0"), QString("fers"));
        QCOMPARE(forms.value("3 1 0 0"), QString("fert"));
        QCOMPARE(forms.value("2 1 0 1"), QString("ferris"));
        QCOMPARE(forms.value("2 1 1 1"), QString("fereris"));
        QCOMPARE(forms.value("1 1 -1 0"), QString("ferebam"));
        QCOMPARE(forms.value("2 1 -2 0"), QString("tulisti"));
        QCOMPARE(forms.value("3 2 -3 1"), QString("lati erant"));

        const TableRun table = RunTable({"nolle", "nolui", ""}, m_dir.path());
        QCOMPARE(table.exitCode, 0);
        const QStringList lines = table.text.split('\n');
        QCOMPARE(lines.value(0), QString("nolle, nolui"));
        QVERIFY(lines.contains(QString::fromUtf8("                    Präsens Aktiv           Präsens Passiv")));
        QVERIFY(lines.contains("2. Person Singular  non vis                 -"));
        QVERIFY(lines.contains("3. Person Plural    noluerunt               -"));
    }

    // A verb without participle has no passive: a dash in every passive cell
    // of the table, no passive lines in --tsv.
    void verbWithoutParticiple()
    {
        const TableRun tsv = RunTable({"--tsv", "pugnare", "pugnavi", ""}, m_dir.path());
        QCOMPARE(tsv.exitCode, 0);
        const QStringList lines = tsv.text.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 36);
        for (const QString& line : lines)
            QCOMPARE(line.split('\t').value(4), QString("0"));
        QCOMPARE(FormsOf(tsv.text, "pugnare").value("3 2 -2 0"), QString("pugnaverunt"));

        const TableRun table = RunTable({"pugnare", "pugnavi", ""}, m_dir.path());
        QCOMPARE(table.exitCode, 0);
        int rows = 0;
        for (const QString& line : table.text.split('\n')) {
            if (!line.contains(" Person "))
                continue;
            ++rows;
            QVERIFY2(line.endsWith(" -") && line.count('-') == 1, qPrintable(line));
        }
        QCOMPARE(rows, 36);
        QVERIFY(table.text.startsWith("pugnare, pugnavi\n"));
    }

    // Umlauts come in as UTF-8 and go out as UTF-8.
    void argumentsAreUtf8()
    {
        const TableRun run = RunTable({"--tsv", QString::fromUtf8("läudare"), "laudavi", "laudatus"}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(FormsOf(run.text, QString::fromUtf8("läudare")).value("1 1 0 0"), QString::fromUtf8("läudo"));
    }

    // Every verb of ./Morvado.txt in list order, each from its own stems: the
    // "ere" verb without a class gets no present-system forms, not those of
    // the verb before it, and a perfect not ending in "i" builds no active
    // perfect forms.
    void verbsOfTheListFile()
    {
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Morvado.txt"), "amare,amavi,amatus,-1\r\n"
                                                "regere,rexit,rectus,-1\r\n"
                                                "l\xe4udare,laudavi,laudatus,-1\r\n");  // Windows-1252 umlaut

        const TableRun tsv = RunTable({"--tsv"}, dir.path());
        QCOMPARE(tsv.exitCode, 0);
        const QStringList lines = tsv.text.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3 * 72);
        QVERIFY(lines[0].startsWith("amare\t"));
        QVERIFY(lines[72].startsWith("regere\t"));
        QVERIFY(lines[144].startsWith(QString::fromUtf8("läudare\t")));

        const QHash<QString, QString> regere = FormsOf(tsv.text, "regere");
        QCOMPARE(regere.size(), 72);
        // Saved without class: the lexicon knows regere is consonantal.
        QCOMPARE(regere.value("1 1 0 0"), QString("rego"));
        QCOMPARE(regere.value("3 2 1 1"), QString("regentur"));
        QCOMPARE(regere.value("1 1 -2 0"), QString());
        QCOMPARE(regere.value("1 1 -2 1"), QString("rectus sum"));
        QCOMPARE(FormsOf(tsv.text, QString::fromUtf8("läudare")).value("2 1 -1 0"), QString::fromUtf8("läudabas"));

        const TableRun table = RunTable({}, dir.path());
        QCOMPARE(table.exitCode, 0);
        const qsizetype amare = table.text.indexOf("amare, amavi, amatus\n");
        const qsizetype regere2 = table.text.indexOf("regere, rexit, rectus (kons.-Konj.)\n");
        const qsizetype laudare = table.text.indexOf(QString::fromUtf8("läudare, laudavi, laudatus\n"));
        QVERIFY(amare == 0 && amare < regere2 && regere2 < laudare);
    }

    void missingListFile()
    {
        QTemporaryDir empty;
        const TableRun run = RunTable({}, empty.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.text.isEmpty());
        QVERIFY(run.err.contains("Morvado.txt"));
    }

    void help()
    {
        const TableRun run = RunTable({"--help"}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.text.startsWith("Aufruf: morvado-table"));
        QVERIFY(run.text.contains("--tsv"));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("one word") << QStringList{"amare"};
        QTest::newRow("two words") << QStringList{"amare", "amavi"};
        QTest::newRow("five words") << QStringList{"regere", "rexi", "rectus", "k", "x"};
        QTest::newRow("unknown option") << QStringList{"--html", "amare", "amavi", "amatus"};
        QTest::newRow("bad class") << QStringList{"regere", "rexi", "rectus", "x"};
        QTest::newRow("upper-case class") << QStringList{"regere", "rexi", "rectus", "K"};
        QTest::newRow("unknown ere without class") << QStringList{"blaterere", "blateravi", ""};
    }

    // The class from the lexicon where it is left out; a participle that is
    // not one in -us, and a deponent, exit with 4 and the German sentence.
    void lexiconRules_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("trahere, class from the lexicon") << QStringList{"--tsv", "trahere", "traxi", "tractus"} << 0
                                                         << QString("trahere\t1\t1\t0\t0\ttraho");
        QTest::newRow("staturus") << QStringList{"stare", "steti", "staturus"} << 4
                                  << QString::fromUtf8("„staturus“ ist ein Partizip Futur Aktiv.");
        QTest::newRow("ventum") << QStringList{"venire", "veni", "ventum"} << 4
                                << QString::fromUtf8("„ventum“ ist ein Supinum");
        QTest::newRow("ornata") << QStringList{"ornare", "ornavi", "ornata"} << 4
                                << QString::fromUtf8("„ornata“ ist die weibliche Form.");
        QTest::newRow("hortari") << QStringList{"hortari", "hortatus", ""} << 4
                                 << QString::fromUtf8("„hortari“ ist ein Deponens");
    }

    void lexiconRules()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const TableRun run = RunTable(arguments, m_dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2((exitCode == 0 ? run.text : run.err).contains(said), qPrintable(run.err + run.text));
        if (exitCode != 0)
            QVERIFY(run.text.isEmpty());
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        const TableRun run = RunTable(arguments, m_dir.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.text.isEmpty());
        QVERIFY(run.err.contains("Aufruf: morvado-table"));
    }
};

QTEST_GUILESS_MAIN(TestMorvadoTable)
#include "tst_morvadotable.moc"
