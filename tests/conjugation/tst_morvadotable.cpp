#include "HandMoods.h"

#include "core/resources/StarterVerbs.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "tests/support/RunTable.h"
#include "tests/support/TaskCodes.h"
#include "tests/support/TextHelpers.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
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

// The words of the seventh field of --alles --tsv, by mood.
QString MoodWord(Mood mood)
{
    constexpr const char* words[] = {"Indikativ", "Konjunktiv", "Imperativ", "Infinitiv",
                                     "Partizip",  "Gerundium",  "Gerundivum"};
    return words[CodeOf(mood)];
}

// "mood person number tense voice" of a code, as the key of a line.
QString KeyOf(const TaskCode& code)
{
    return QString("%1 %2 %3 %4 %5")
        .arg(MoodWord(code.mood))
        .arg(CodeOf(code.person))
        .arg(CodeOf(code.number))
        .arg(CodeOf(code.tense))
        .arg(CodeOf(code.voice));
}

// The deponents beside the starter list, as a list file holds them.
const VerbEntry kDeponents[] = {
    {"hortari", "hortatus sum", "", -1}, {"vereri", "veritus sum", "", 0},  {"sequi", "secutus sum", "", 1},
    {"pati", "passus sum", "", 2},       {"largiri", "largitus sum", "", -1}, {"audere", "ausus sum", "", 0},
    {"gaudere", "gavisus sum", "", 0},   {"fieri", "factus sum", "", -1},
};

// The starter list and the deponents, written as the list file in `folder`.
std::vector<VerbEntry> WriteWholeList(const QString& folder)
{
    std::vector<VerbEntry> verbs(StarterVerbs().begin(), StarterVerbs().end());
    verbs.insert(verbs.end(), std::begin(kDeponents), std::end(kDeponents));
    QByteArray file;
    for (const VerbEntry& verb : verbs)
        file += QByteArray::fromStdString(verb.infinitive + "," + verb.perfect + "," + verb.participle + "," +
                                          std::to_string(verb.conjugation) + "\r\n");
    WriteBytes(folder + "/Morvado.txt", file);
    return verbs;
}

// The lines of --alles --tsv: infinitive → (key → form), the keys in the
// order printed, and the lines that are not one form of seven fields or
// print a key twice.
struct PrintedTable {
    QHash<QString, QHash<QString, QString>> forms;
    QHash<QString, QStringList> order;
    QStringList wrongLines;
};

PrintedTable ReadPrintedTable(const QString& text)
{
    PrintedTable printed;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        const QString key =
            QStringList{fields.value(6), fields.value(1), fields.value(2), fields.value(3), fields.value(4)}.join(' ');
        if (fields.size() != 7 || printed.forms[fields[0]].contains(key)) {
            printed.wrongLines << line;
            continue;
        }
        printed.forms[fields[0]].insert(key, fields[5]);
        printed.order[fields[0]].append(key);
    }
    return printed;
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

    // --alles over the starter list and a list of deponents, read from the
    // list file: every cell of every mood once per verb, in the order of
    // kMoodCells, each the form the engine builds for that code (or "-"), the
    // passive cells of a verb without passive left out.
    void wholeVerbsOfAList()
    {
        QTemporaryDir dir;
        const std::vector<VerbEntry> verbs = WriteWholeList(dir.path());
        const TableRun run = RunTable({"--alles", "--tsv"}, dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const PrintedTable printed = ReadPrintedTable(run.text);
        QVERIFY2(printed.wrongLines.isEmpty(), qPrintable(printed.wrongLines.join('\n')));
        QCOMPARE(printed.forms.size(), qsizetype(verbs.size()));

        for (const VerbEntry& verb : verbs) {
            const QString infinitive = QString::fromStdString(verb.infinitive);
            const QHash<QString, QString>& forms = printed.forms[infinitive];
            const bool passive = HasPassive(verb);
            int expectedLines = 0;
            for (const MoodCells& cells : kMoodCells) {
                for (const Tense tense : cells.tenses)
                    for (const Voice voice : cells.voices)
                        for (const Number number : {Number::kSingular, Number::kPlural})
                            for (const Person person : {Person::kFirst, Person::kSecond, Person::kThird}) {
                                if (!IsForm(cells.mood, person, number, tense, voice))
                                    continue;
                                const TaskCode code{person, number, tense, voice, cells.mood};
                                const FormOutcome built = ConjugateVerb(verb, code);
                                const QString key = KeyOf(code);
                                if (voice == Voice::kPassive && !passive && !built.form) {
                                    QVERIFY2(!forms.contains(key), qPrintable(infinitive + " " + key));
                                    continue;
                                }
                                ++expectedLines;
                                const QString expected =
                                    built.form ? QString::fromStdString(ansi::ToUtf8(*built.form))
                                               : (cells.mood == Mood::kIndicative ? QString() : QString("-"));
                                QCOMPARE(forms.value(key, "(no line)"), expected);
                            }
            }
            QCOMPARE(forms.size(), expectedLines);
            // The indicative first, as without --alles.
            QCOMPARE(printed.order[infinitive].value(0), QString("Indikativ 1 1 0 0"));
            QVERIFY(printed.order[infinitive].value(passive ? 72 : 36).startsWith("Konjunktiv"));
        }
    }

    // --alles over the same list: where a paradigm was written out by hand,
    // the line holds that form.
    void handParadigmsInAList()
    {
        QTemporaryDir dir;
        const std::vector<VerbEntry> verbs = WriteWholeList(dir.path());
        const TableRun run = RunTable({"--alles", "--tsv"}, dir.path());
        QCOMPARE(run.exitCode, 0);
        const PrintedTable printed = ReadPrintedTable(run.text);
        int checked = 0;
        for (const hand::MoodVerb& verb : hand::kMoodVerbs) {
            const QString infinitive = QString::fromStdString(verb.verb.infinitive);
            const auto listed = std::find(verbs.begin(), verbs.end(), verb.verb);
            if (listed == verbs.end())
                continue;
            for (const hand::MoodRow& row : verb.rows) {
                for (std::size_t i = 0; i < row.forms.size(); ++i) {
                    const int index = static_cast<int>(i);
                    TaskCode code = CodeFromInts(1, 1, row.tense, row.voice);
                    if (row.mood == Mood::kIndicative || row.mood == Mood::kSubjunctive)
                        code = CodeFromInts(index % 3 + 1, index / 3 + 1, row.tense, row.voice);
                    else if (row.mood == Mood::kImperative)
                        code = CodeFromInts(2, index + 1, row.tense, row.voice);
                    code.mood = row.mood;
                    const QString printedForm = printed.forms[infinitive].value(KeyOf(code), "-");
                    QCOMPARE(printedForm, row.forms[i] ? QString(row.forms[i]) : QString("-"));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 500);  // the hand rows of fifteen listed verbs, not a handful
    }

    // The blocks of --alles in the table, lined up with the indicative's;
    // a cell without a form shows a dash. Without --alles, nothing changes.
    void wholeVerbTable()
    {
        const TableRun run = RunTable({"--alles", "capere", "cepi", "captus", "l"}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.text.split('\n');
        const auto lineAfter = [&](const QString& heading, int offset) {
            for (int i = 0; i < lines.size(); ++i)
                if (lines[i].simplified() == heading)
                    return lines.value(i + offset);
            return QString();
        };
        QCOMPARE(lineAfter(QString::fromUtf8("Präsens Aktiv Präsens Passiv"), 1).simplified(),
                 QString("1. Person Singular capio capior"));
        QCOMPARE(lineAfter("Konjunktiv Imperfekt Aktiv Konjunktiv Imperfekt Passiv", 2).simplified(),
                 QString("2. Person Singular caperes capereris"));
        QCOMPARE(lineAfter("Imperativ", 2).simplified(), QString("Plural capite"));
        QCOMPARE(lineAfter("Aktiv Passiv", 3).simplified(), QString("Infinitiv Futur capturum esse captum iri"));
        QVERIFY(lines.contains("Partizip Futur Aktiv     capturus"));
        QVERIFY(lines.contains("Gerundivum               capiendus"));
        // One column for all blocks: the passive forms start under one another.
        const QString indicative = lineAfter(QString::fromUtf8("Präsens Aktiv Präsens Passiv"), 1);
        const QString subjunctive = lineAfter("Konjunktiv Imperfekt Aktiv Konjunktiv Imperfekt Passiv", 2);
        QCOMPARE(indicative.indexOf("capior"), subjunctive.indexOf("capereris"));

        const TableRun posse = RunTable({"--alles", "posse", "potui", ""}, m_dir.path());
        QCOMPARE(posse.exitCode, 0);
        const QStringList posseLines = posse.text.split('\n');
        QVERIFY(posseLines.contains("Singular                 -"));
        QVERIFY(posseLines.contains("Partizip Futur Aktiv     -"));

        // A deponent given as a school book gives it, with its class.
        const TableRun pati = RunTable({"--alles", "pati", "passus sum", "", "l"}, m_dir.path());
        QCOMPARE(pati.exitCode, 0);
        QVERIFY(pati.text.startsWith(QString::fromUtf8("pati, passus sum (kons.-Konj. mit i)\n")));
        QVERIFY(pati.text.contains(QRegularExpression("\n2. Person Singular +pateris +-\n")));
        QVERIFY(pati.text.contains(QRegularExpression("\nSingular +patere\n")));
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

    // --lexikon prints what leaving "Grundform" fills, one line per verb of
    // the infinitive; an unknown one ends with 4 and a German sentence.
    void lexiconLookup_data()
    {
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // stdout, or how stderr starts
        QTest::newRow("amare") << "amare" << 0 << QString::fromUtf8("amare\tamavi\tamatus\ta\tlieben\n");
        QTest::newRow("capital") << "Amare" << 0 << QString::fromUtf8("amare\tamavi\tamatus\ta\tlieben\n");
        QTest::newRow("homonyms") << "parere" << 0
                                  << QString::fromUtf8("parere\tparui\t\te\tgehorchen\n"
                                                       "parere\tpeperi\tpartus\tl\tgebären, hervorbringen\n");
        QTest::newRow("deponent") << "sequi" << 0 << QString::fromUtf8("sequi\tsecutus sum\t\tk\tfolgen\n");
        QTest::newRow("irregular") << "afferre" << 0
                                   << QString::fromUtf8("afferre\tattuli\tallatus\t-\therbeibringen, melden\n");
        QTest::newRow("no perfect") << "maerere" << 0 << QString::fromUtf8("maerere\t\t\te\ttrauern\n");
        QTest::newRow("unknown") << "zorere" << 4 << QString::fromUtf8("morvado-table: „zorere“ steht nicht im Lexikon.");
    }

    void lexiconLookup()
    {
        QFETCH(QString, infinitive);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        const TableRun run = RunTable({"--lexikon", infinitive}, m_dir.path());
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0)
            QCOMPARE(run.text, output);
        else
            QVERIFY2(run.err.startsWith(output) && run.text.isEmpty(), qPrintable(run.err));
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
