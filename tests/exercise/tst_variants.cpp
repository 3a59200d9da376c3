// Valid Latin is not marked wrong: the common variants of the perfect are
// right, with the school form named; a feminine or neuter participle typed
// for another task is named like the masculine.
#include "tests/support/TaskDraws.h"
#include "tests/support/TextHelpers.h"
#include "core/text/Windows1252.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/conjugation/Conjugation.h"

#include <QTest>

namespace {

// Takes one verb as infinitive, perfect, participle and a number, split at commas. All four fields
// must be there, as parts[0] to parts[3] are read without a length check.
VerbEntry Verb(const QString& line)
{
    // split keeps empty parts by default, so "ire,ii,,-1" gives "ire", "ii", "" and "-1": a
    // missing participle still holds its place and the number stays at index 3.
    const QStringList parts = line.split(',');
    // toInt gives 0 for text that is no number, and 0 is also a real value here (delere), so a
    // typing slip in a row would not show as an error.
    return {parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString(), parts[3].toInt()};
}

} // namespace

class TestVariants : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("verb");
        // Person, number, tense and voice, in the order FeedTask takes them: {3, 2, -2, 0} asks
        // for the third person plural perfect active, {1, 1, -3, 0} for the first singular
        // pluperfect active.
        QTest::addColumn<QList<int>>("task");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("status");
        // The values must be streamed in the order and with the exact types of the columns above,
        // hence the conversions to QString; fromUtf8 keeps the German quotation marks in the
        // status.
        const auto row = [](const char* name, const char* verb, QList<int> task, const char* answer, bool right,
                            const char* status) {
            QTest::newRow(name) << QString::fromUtf8(verb) << task << QString::fromUtf8(answer) << right
                                << QString::fromUtf8(status);
        };
        const char* amare = "amare,amavi,amatus,-1";
        const char* audire = "audire,audivi,auditus,-1";
        // -ere for -erunt.
        row("amavere", amare, {3, 2, -2, 0}, "amavere", true, "auch richtig; die Schulform ist „amaverunt“");
        // An x-stem: the ending -ere is not tied to stems in v.
        row("rexere", "regere,rexi,rectus,1", {3, 2, -2, 0}, "rexere", true, "auch richtig; die Schulform ist „rexerunt“");
        // Syncopated perfects of a v-stem.
        row("amasti", amare, {2, 1, -2, 0}, "amasti", true, "auch richtig; die Schulform ist „amavisti“");
        row("amastis", amare, {2, 2, -2, 0}, "amastis", true, "auch richtig; die Schulform ist „amavistis“");
        row("amarunt", amare, {3, 2, -2, 0}, "amarunt", true, "auch richtig; die Schulform ist „amaverunt“");
        row("amaram", amare, {1, 1, -3, 0}, "amaram", true, "auch richtig; die Schulform ist „amaveram“");
        row("delesti", "delere,delevi,deletus,0", {2, 1, -2, 0}, "delesti", true, "auch richtig; die Schulform ist „delevisti“");
        row("audisti", audire, {2, 1, -2, 0}, "audisti", true, "auch richtig; die Schulform ist „audivisti“");
        // -iit for -ivit.
        row("audiit", audire, {3, 1, -2, 0}, "audiit", true, "auch richtig; die Schulform ist „audivit“");
        row("audierunt", audire, {3, 2, -2, 0}, "audierunt", true, "auch richtig; die Schulform ist „audiverunt“");
        // ire: the school form is contracted; the full form and the one on iv- are right too.
        row("iisti", "ire,ii,,-1", {2, 1, -2, 0}, "iisti", true, "auch richtig; die Schulform ist „isti“");
        row("iistis", "ire,ii,,-1", {2, 2, -2, 0}, "iistis", true, "auch richtig; die Schulform ist „istis“");
        row("ivi", "ire,ii,,-1", {1, 1, -2, 0}, "ivi", true, "auch richtig; die Schulform ist „ii“");
        row("iveram", "ire,ii,,-1", {1, 1, -3, 0}, "iveram", true, "auch richtig; die Schulform ist „ieram“");
        row("rediisti", "redire,redii,reditus,-1", {2, 1, -2, 0}, "rediisti", true, "auch richtig; die Schulform ist „redisti“");
        // Right as a variant only where its own form is asked: here the first person is, so the
        // status names what was typed instead.
        row("ivisti for another task", "ire,ii,,-1", {1, 1, -2, 0}, "ivisti", false, "„ivisti“ ist 2. Person Singular Perfekt Aktiv");
        // A deponent's forms are named without a voice, as its questions are.
        row("hortabaris for another task", "hortari,hortatus sum,,-1", {2, 1, 0, 0}, "hortabaris", false,
            "„hortabaris“ ist 2. Person Singular Imperfekt");
        row("hortatus for another task", "hortari,hortatus sum,,-1", {1, 1, -2, 0}, "hortatus", false,
            "„hortatus“ ist Partizip Perfekt");
        // Not everything that looks short is a variant.
        row("amait is none", amare, {3, 1, -2, 0}, "amait", false, "");
        // The task wants "amavit"; a form that differs by a whole tense is no short perfect.
        row("amat is the present", amare, {3, 1, -2, 0}, "amat", false, "„amat“ ist 3. Person Singular Präsens Aktiv");
        row("rexsti is none", "regere,rexi,rectus,1", {2, 1, -2, 0}, "rexsti", false, "");
        row("amasti for another task", amare, {1, 1, -2, 0}, "amasti", false, "„amasti“ ist 2. Person Singular Perfekt Aktiv");
        // Feminine and neuter participles named like the masculine.
        row("amata est for another task", amare, {1, 1, -2, 1}, "amata est", false, "„amata est“ ist 3. Person Singular Perfekt Passiv");
        // With "sunt" the same word is a neuter plural, so the verb beside the participle decides
        // the number named.
        row("amata sunt for another task", amare, {1, 1, 0, 0}, "amata sunt", false, "„amata sunt“ ist 3. Person Plural Perfekt Passiv");
        // The feminine counts as the form asked, so no school form is mentioned, unlike for the
        // variants above.
        row("amata est right", amare, {3, 1, -2, 1}, "amata est", true, "");
    }

    void answers()
    {
        QFETCH(QString, verb);
        QFETCH(QList<int>, task);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        QFETCH(QString, status);
        Trainer trainer(CRandom(1));
        const VerbEntry entry = Verb(verb);
        // Must come before NewTask, which takes its draws from this generator; the seed 1 then has
        // no say in which task is posed.
        FeedTask(trainer.Random(), task[0], task[1], task[2], task[3]);
        QVERIFY(trainer.NewTask(entry).posed);
        // The answer goes in as Windows-1252, the trainer's own encoding, while the rows are
        // written in UTF-8.
        const Verdict verdict = trainer.ShowSolution(entry, ansi::FromUtf8(answer.toStdString()));
        QCOMPARE(verdict.right, right);
        // Only the part before the first " – " is compared, so a row need not repeat what follows
        // it; a status without the dash is compared whole. An empty expectation therefore also
        // fits a status that starts with the dash.
        QCOMPARE(U(verdict.status).section(QString::fromUtf8(" – "), 0, 0), status);
        // The trainer is new for each row, so the count can only be 1 after a right answer and 0
        // after a wrong one.
        QCOMPARE(trainer.CorrectCount(), right ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestVariants)
#include "tst_variants.moc"
