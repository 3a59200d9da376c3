// The built-in lexicon: the committed table parses and holds the verbs of the
// school vocabularies with the right parts, and every verb the trainer
// accepts from it is conjugated in every cell it has.
#include "core/lexicon/Lexicon.h"
#include "core/lexicon/VerbCheck.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Compounds.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/exercise/AnswerDescription.h"

#include <QTest>

#include <algorithm>
#include <string>

namespace {

VerbEntry EntryOf(const LexiconVerb& verb)
{
    return {std::string(verb.infinitive), std::string(verb.perfect), std::string(verb.participle), verb.conjugation};
}

QString U(std::string_view ansi)
{
    return QString::fromStdString(ansi::ToUtf8(ansi));
}

} // namespace

Q_DECLARE_METATYPE(VerbEntry)

class TestLexicon : public QObject {
    Q_OBJECT

private slots:
    void tableIsSortedAndLarge()
    {
        const auto verbs = LexiconVerbs();
        QVERIFY2(verbs.size() > 3000, qPrintable(QString::number(verbs.size())));
        QVERIFY(std::is_sorted(verbs.begin(), verbs.end(),
                               [](const LexiconVerb& a, const LexiconVerb& b) { return a.infinitive < b.infinitive; }));
        for (const LexiconVerb& verb : verbs) {
            QVERIFY2(!verb.infinitive.empty(), "empty infinitive");
            QVERIFY2(verb.conjugation >= -1 && verb.conjugation <= 2, verb.infinitive.data());
            // Windows-1252 letters only: nothing of the source's long marks.
            for (const char c : std::string(verb.infinitive) + std::string(verb.perfect) + std::string(verb.participle))
                QVERIFY2(c >= 'a' && c <= 'z', verb.infinitive.data());
        }
    }

    // Known verbs of the school vocabularies, with the parts a grammar gives.
    void knownVerbs_data()
    {
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<QString>("perfect");
        QTest::addColumn<QString>("participle");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<QString>("base");
        const auto row = [](const char* inf, const char* perf, const char* part, int conj, const char* base = "") {
            QTest::newRow(inf) << inf << perf << part << conj << base;
        };
        row("amare", "amavi", "amatus", -1);
        row("dare", "dedi", "datus", -1);
        row("delere", "delevi", "deletus", 0);
        row("iubere", "iussi", "iussus", 0);
        row("trahere", "traxi", "tractus", 1);
        row("cadere", "cecidi", "", 1);
        row("ducere", "duxi", "ductus", 1);
        row("capere", "cepi", "captus", 2);
        row("audire", "audivi", "auditus", -1);
        row("venire", "veni", "", -1);
        row("stare", "steti", "", -1);
        row("tollere", "sustuli", "sublatus", 1);
        row("interire", "interii", "", -1, "ire");
        row("adire", "adii", "aditus", -1, "ire");
        row("posse", "potui", "", -1, "esse");
        row("auferre", "abstuli", "ablatus", -1, "ferre");
        row("patefacere", "patefeci", "patefactus", 2, "facere");
        row("conficere", "confeci", "confectus", 2);
    }

    void knownVerbs()
    {
        QFETCH(QString, infinitive);
        QFETCH(QString, perfect);
        QFETCH(QString, participle);
        QFETCH(int, conjugation);
        QFETCH(QString, base);
        const LexiconVerb* verb = FindLexiconVerb(infinitive.toStdString());
        QVERIFY(verb != nullptr);
        QCOMPARE(U(verb->perfect), perfect);
        QCOMPARE(U(verb->participle), participle);
        QCOMPARE(verb->conjugation, conjugation);
        QCOMPARE(U(verb->base), base);
        QVERIFY(!verb->deponent);
    }

    void meaningsAndFlags()
    {
        QCOMPARE(U(FindLexiconVerb("trahere")->meaning), QStringLiteral("ziehen"));
        QCOMPARE(FindLexiconVerb("ire")->meaning, std::string_view("gehen"));
        QVERIFY(FindLexiconVerb("hortari")->deponent);
        QVERIFY(FindLexiconVerb("sequi")->deponent);
        QVERIFY(FindLexiconVerb("audere")->semiDeponent);
        QVERIFY(FindLexiconVerb("blaterere") == nullptr);
        // Homonyms are two verbs; the perfect tells them apart.
        QCOMPARE(FindLexiconVerbs("parere").size(), std::size_t(2));
        QCOMPARE(FindLexiconVerb("parere", "peperi")->conjugation, 2);
        QCOMPARE(FindLexiconVerb("parere", "parui")->conjugation, 0);
    }

    // The engine finds compounds by their prefix; every compound the lexicon
    // names is found with its base's table, and no verb without a base is.
    void compoundsAgreeWithTheLexicon()
    {
        int compounds = 0;
        for (const LexiconVerb& verb : LexiconVerbs()) {
            const std::string infinitive(verb.infinitive);
            const auto table = FindConjugationTable(infinitive);
            const bool tableBase = verb.base == "ire" || verb.base == "esse" || verb.base == "ferre" ||
                                   verb.base == "facere" || verb.base == "velle" || verb.base == "nolle" ||
                                   verb.base == "malle";
            // "-ferre" and "-facere" are compounds whatever the lexicon's model.
            const bool bySuffix = verb.infinitive.ends_with("ferre") || verb.infinitive.ends_with("facere");
            if (verb.base.empty() && FindLexiconVerb(verb.infinitive)->base.empty() && !bySuffix)
                QVERIFY2(!table, verb.infinitive.data());
            else if (tableBase && FindLexiconVerb(verb.infinitive)->base == verb.base)
                QVERIFY2(table, verb.infinitive.data());
            compounds += table.has_value();
        }
        QVERIFY2(compounds > 80, qPrintable(QString::number(compounds)));
    }

    // Every verb of the lexicon that the trainer accepts is built in all the
    // cells it has: 36 active forms, and 36 passive ones with a participle.
    void acceptedVerbsHaveEveryForm()
    {
        int accepted = 0;
        for (const LexiconVerb& known : LexiconVerbs()) {
            const VerbEntry verb = EntryOf(known);
            if (!CheckVerb(verb).empty())
                continue;
            ++accepted;
            const bool passive = HasPassive(verb);
            QCOMPARE(passive, !verb.participle.empty() && known.base != "esse");
            for (const TaskCode& code : AllTaskCodes()) {
                if (code.voice == Voice::kPassive && !passive)
                    continue;
                const FormOutcome outcome = ConjugateVerb(verb, code);
                QVERIFY2(outcome.form && !outcome.form->empty() && outcome.form->find(' ') != 0,
                         qPrintable(U(verb.infinitive) + " " + U(DescribeTask(code))));
            }
        }
        QVERIFY2(accepted > 2500, qPrintable(QString::number(accepted)));
    }

    // Deponents and wrong participles are refused with their sentence.
    void checkRefuses_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::addColumn<QString>("start");
        QTest::newRow("deponent") << VerbEntry{"hortari", "", "", -1} << QStringLiteral("„hortari“ ist ein Deponens; Deponentien kann Morvado noch nicht abfragen");
        QTest::newRow("semi-deponent") << VerbEntry{"audere", "ausus sum", "", 0} << QStringLiteral("„audere“ ist ein Semideponens");
        QTest::newRow("future participle") << VerbEntry{"stare", "steti", "staturus", -1} << QStringLiteral("„staturus“ ist ein Partizip Futur Aktiv.");
        QTest::newRow("supine") << VerbEntry{"venire", "veni", "ventum", -1} << QStringLiteral("„ventum“ ist ein Supinum oder die sächliche Form.");
        QTest::newRow("feminine") << VerbEntry{"ornare", "ornavi", "ornata", -1} << QStringLiteral("„ornata“ ist die weibliche Form.");
        QTest::newRow("-ere without class") << VerbEntry{"trahere", "traxi", "tractus", -1} << QStringLiteral("Bei einem Infinitiv auf 'ere' muss die Konjugation gewählt sein");
        QTest::newRow("accepted") << VerbEntry{"stare", "steti", "", -1} << QString();
    }

    void checkRefuses()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(QString, start);
        const QString refusal = U(CheckVerb(verb));
        QVERIFY2(start.isEmpty() ? refusal.isEmpty() : refusal.startsWith(start), qPrintable(refusal));
        if (refusal.contains("Partizip Futur") || refusal.contains("Supinum") || refusal.contains("weibliche"))
            QVERIFY(refusal.endsWith("ein intransitives Verb ohne Passiv lässt es leer."));
    }

    void lexiconClass()
    {
        QCOMPARE(LexiconClass({"trahere", "traxi", "tractus", -1}), std::optional<std::int32_t>(1));
        QCOMPARE(LexiconClass({"cadere", "cecidi", "", 7}), std::optional<std::int32_t>(1));
        QCOMPARE(LexiconClass({"parere", "peperi", "partus", -1}), std::optional<std::int32_t>(2));
        QCOMPARE(LexiconClass({"parere", "parui", "", -1}), std::optional<std::int32_t>(0));
        QCOMPARE(LexiconClass({"blaterere", "blateri", "", -1}), std::nullopt);
        QCOMPARE(LexiconClass({"trahere", "traxi", "tractus", 0}), std::nullopt);  // chosen: kept
        QCOMPARE(LexiconClass({"amare", "amavi", "amatus", -1}), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestLexicon)
#include "tst_lexicon.moc"
