// The long vowels of the built forms: hand rows from a school grammar for
// the five classes, the irregular verbs and a deponent, in every mood; the
// plain form left as the engine builds it; and how an answer's macrons
// stand to the solution's.
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Quantities.h"
#include "core/trainer/exercise/FormCells.h"
#include "tests/support/TaskCodes.h"

#include <QTest>

namespace {

VerbEntry VerbOf(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(','));
    return {f[0].toStdString(), f[1].toStdString(), f[2].toStdString(), f[3].toInt()};
}

Mood MoodOf(const QString& word)
{
    const QStringList words{"ind", "konj", "imp", "inf", "part", "gerund", "gerundiv"};
    return static_cast<Mood>(words.indexOf(word));
}

} // namespace

class TestQuantities : public QObject {
    Q_OBJECT

private slots:
    void longForms_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("mood");
        QTest::addColumn<QList<int>>("code");  // person, number, tense, voice
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* verb, const char* mood, QList<int> code, const char* expected) {
            QTest::newRow(qPrintable(QString::fromLatin1(verb).section(',', 0, 0) + ' ' + mood + ' ' +
                                     QString::fromUtf8(expected)))
                << QString::fromLatin1(verb) << QString::fromLatin1(mood) << code << QString::fromUtf8(expected);
        };
        // The a-class: the stem vowel long but before -t, -nt, -r, a vowel.
        const char* amare = "amare,amavi,amatus,-1";
        row(amare, "ind", {1, 1, 0, 0}, "amō");
        row(amare, "ind", {2, 1, 0, 0}, "amās");
        row(amare, "ind", {3, 1, 0, 0}, "amat");
        row(amare, "ind", {3, 2, 0, 1}, "amantur");
        row(amare, "ind", {2, 2, 0, 1}, "amāminī");
        row(amare, "ind", {1, 2, -1, 0}, "amābāmus");
        row(amare, "ind", {1, 1, -1, 0}, "amābam");
        row(amare, "ind", {2, 1, 1, 1}, "amāberis");
        row(amare, "ind", {3, 2, -2, 0}, "amāvērunt");  // the stem's own ā from the lexicon
        row(amare, "ind", {2, 2, -3, 0}, "amāverātis");
        row(amare, "ind", {1, 1, 2, 0}, "amāverō");
        row(amare, "ind", {2, 1, -3, 1}, "amātus erās");
        row(amare, "ind", {1, 2, -2, 1}, "amātī sumus");
        row(amare, "konj", {2, 1, 0, 0}, "amēs");
        row(amare, "konj", {3, 1, 0, 1}, "amētur");
        row(amare, "konj", {1, 2, -1, 1}, "amārēmur");
        row(amare, "konj", {2, 1, -3, 0}, "amāvissēs");
        row(amare, "konj", {2, 2, -2, 1}, "amātī sītis");
        row(amare, "imp", {2, 1, 0, 0}, "amā");
        row(amare, "imp", {2, 2, 0, 0}, "amāte");
        row(amare, "inf", {1, 1, 0, 1}, "amārī");
        row(amare, "inf", {1, 1, 1, 1}, "amātum īrī");
        row(amare, "part", {1, 1, 0, 0}, "amāns");
        row(amare, "part", {1, 1, 1, 0}, "amātūrus");
        row(amare, "gerund", {1, 1, 0, 0}, "amandī");
        // The e-class: moneō, monēs, monet.
        const char* monere = "monere,monui,monitus,0";
        row(monere, "ind", {1, 1, 0, 0}, "moneō");
        row(monere, "ind", {1, 2, 0, 0}, "monēmus");
        row(monere, "ind", {3, 2, 1, 0}, "monēbunt");
        row(monere, "konj", {2, 1, 0, 0}, "moneās");
        row(monere, "konj", {3, 1, 0, 0}, "moneat");
        row(monere, "imp", {2, 1, 0, 0}, "monē");
        row(monere, "part", {1, 1, 0, 0}, "monēns");
        // The i-class: audīs, audit, audiunt, audiēbam, audiēs.
        const char* audire = "audire,audivi,auditus,-1";
        row(audire, "ind", {2, 1, 0, 0}, "audīs");
        row(audire, "ind", {3, 1, 0, 0}, "audit");
        row(audire, "ind", {3, 2, 0, 0}, "audiunt");
        row(audire, "ind", {3, 1, -1, 1}, "audiēbātur");
        row(audire, "ind", {1, 1, 1, 0}, "audiam");
        row(audire, "ind", {2, 1, 1, 0}, "audiēs");
        row(audire, "ind", {3, 2, 1, 1}, "audientur");
        row(audire, "konj", {1, 1, -1, 0}, "audīrem");
        row(audire, "part", {1, 1, 0, 0}, "audiēns");
        // The consonantal class: the linking vowel short in the present, the
        // future's ē long (regeris present, regēris future).
        const char* regere = "regere,rexi,rectus,1";
        row(regere, "ind", {2, 1, 0, 1}, "regeris");
        row(regere, "ind", {2, 1, 1, 1}, "regēris");
        row(regere, "ind", {1, 2, 0, 0}, "regimus");
        row(regere, "ind", {1, 2, -1, 0}, "regēbāmus");
        row(regere, "konj", {2, 2, -1, 0}, "regerētis");
        row(regere, "konj", {1, 2, 0, 0}, "regāmus");
        row(regere, "inf", {1, 1, 0, 0}, "regere");
        row(regere, "inf", {1, 1, 0, 1}, "regī");
        row(regere, "imp", {2, 2, 0, 0}, "regite");
        // With i: the stem's i short (capis), as in the consonantal class.
        const char* capere = "capere,cepi,captus,2";
        row(capere, "ind", {2, 1, 0, 0}, "capis");
        row(capere, "ind", {2, 1, 0, 1}, "caperis");
        row(capere, "ind", {2, 2, -1, 1}, "capiēbāminī");
        row(capere, "konj", {3, 2, 0, 1}, "capiantur");
        row(capere, "gerund", {1, 1, 0, 0}, "capiendī");
        // The irregular verbs, from their tables.
        row("esse,fui,,-1", "konj", {2, 1, 0, 0}, "sīs");
        row("esse,fui,,-1", "ind", {2, 2, -1, 0}, "erātis");
        row("esse,fui,,-1", "ind", {1, 1, 1, 0}, "erō");
        row("esse,fui,,-1", "part", {1, 1, 1, 0}, "futūrus");
        row("posse,potui,,-1", "konj", {1, 2, -1, 0}, "possēmus");
        row("ire,ii,,-1", "ind", {1, 1, 0, 0}, "eō");
        row("ire,ii,,-1", "ind", {1, 2, -1, 0}, "ībāmus");
        row("ire,ii,,-1", "inf", {1, 1, 0, 0}, "īre");
        row("ferre,tuli,latus,-1", "ind", {1, 1, 0, 0}, "ferō");
        row("ferre,tuli,latus,-1", "ind", {2, 1, 1, 0}, "ferēs");
        row("velle,volui,,-1", "ind", {2, 1, 0, 0}, "vīs");
        row("velle,volui,,-1", "konj", {2, 2, 0, 0}, "velītis");
        row("nolle,nolui,,-1", "ind", {3, 1, 0, 0}, "nōn vult");
        row("fieri,factus sum,,-1", "ind", {1, 1, 0, 0}, "fīō");
        row("fieri,factus sum,,-1", "inf", {1, 1, 0, 0}, "fierī");
        // A deponent: the passive's shape, asked in the active.
        const char* hortari = "hortari,hortatus sum,,-1";
        row(hortari, "ind", {2, 1, 0, 0}, "hortāris");
        row(hortari, "ind", {1, 1, 0, 0}, "hortor");
        row(hortari, "ind", {2, 2, -1, 0}, "hortābāminī");
        row(hortari, "ind", {1, 2, -3, 0}, "hortatī erāmus");
        row(hortari, "imp", {2, 1, 0, 0}, "hortāre");
        row(hortari, "inf", {1, 1, 0, 0}, "hortārī");
    }

    void longForms()
    {
        QFETCH(QString, verb);
        QFETCH(QString, mood);
        QFETCH(QList<int>, code);
        QFETCH(QString, expected);
        TaskCode task = CodeFromInts(code[0], code[1], code[2], code[3]);
        task.mood = MoodOf(mood);
        const LongForm form = LongFormOf(VerbOf(verb), task);
        QCOMPARE(QString::fromStdString(form.macrons), expected);
    }

    // Every form of these verbs, with macrons or not, is the engine's form
    // byte for byte once the macrons are taken away: the Windows-1252 form
    // the answers are compared with never changes.
    void plainFormStaysTheEngines()
    {
        for (const char* line : {"amare,amavi,amatus,-1", "audire,audivi,auditus,-1", "capere,cepi,captus,2",
                                 "esse,fui,,-1", "ire,ii,,-1", "hortari,hortatus sum,,-1", "nolle,nolui,,-1"}) {
            for (const TaskCode& task : AllFormCodes()) {
                const LongForm form = LongFormOf(VerbOf(QString::fromLatin1(line)), task);
                QCOMPARE(form.isLong.size(), form.form.size());
                QCOMPARE(WithoutMacrons(form.macrons), ansi::ToUtf8(form.form));
            }
        }
    }

    // An answer with the solution's macrons, without any, or with others.
    void matchQuantities_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("match");
        QTest::newRow("plain") << "laudabamus" << int(QuantityMatch::kPlain);
        QTest::newRow("exact") << "laudābāmus" << int(QuantityMatch::kExact);
        QTest::newRow("one missing") << "laudābamus" << int(QuantityMatch::kMisplaced);
        QTest::newRow("one too many") << "laudābāmūs" << int(QuantityMatch::kMisplaced);
        QTest::newRow("misplaced") << "laudabāmūs" << int(QuantityMatch::kMisplaced);
    }

    void matchQuantities()
    {
        QFETCH(QString, answer);
        QFETCH(int, match);
        QCOMPARE(int(MatchQuantities("laudābāmus", answer.toStdString())), match);
    }
};

QTEST_GUILESS_MAIN(TestQuantities)
#include "tst_quantities.moc"
