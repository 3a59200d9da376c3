// The built-in lexicon: the committed table parses and holds the verbs of the
// school vocabularies with the right parts, and every verb the trainer
// accepts from it is conjugated in every cell it has.
#include "core/lexicon/Lexicon.h"
#include "core/trainer/verbs/VerbCheck.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Compounds.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/exercise/AnswerDescription.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

VerbEntry EntryOf(const LexiconVerb& verb)
{
    // Copies the parts into strings of the entry's own and turns the class into the integer code
    // that the trainer's functions take, -1 where the infinitive needs no choice.
    return {std::string(verb.infinitive), std::string(verb.perfect), std::string(verb.participle), ConjugationCode(verb.conjugation)};
}

QString U(std::string_view ansi)
{
    // Lexicon texts and the refusals of CheckVerb are Windows-1252, so they pass through here
    // before they meet a QString. The long-vowel fields do not: they are UTF-8 already, as that
    // code page has no letters with macrons.
    return QString::fromStdString(ansi::ToUtf8(ansi));
}

} // namespace

// Lets whole entries be data columns of the refusal tests below.
Q_DECLARE_METATYPE(VerbEntry)

class TestLexicon : public QObject {
    Q_OBJECT

private slots:
    void tableIsSortedAndLarge()
    {
        const auto verbs = LexiconVerbs();
        // A floor and not an exact count, so the table can grow while a truncated one still fails.
        QVERIFY2(verbs.size() > 3000, qPrintable(QString::number(verbs.size())));
        // Equal neighbours pass this order, which matters because homonyms such as the two verbs
        // parere share one infinitive.
        QVERIFY(std::is_sorted(verbs.begin(), verbs.end(),
                               [](const LexiconVerb& a, const LexiconVerb& b) { return a.infinitive < b.infinitive; }));
        for (const LexiconVerb& verb : verbs) {
            QVERIFY2(!verb.infinitive.empty(), "empty infinitive");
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
            // A streamed const char* is stored as a QString, which is why these columns are
            // QString and need no conversion here.
            QTest::newRow(inf) << inf << perf << part << conj << base;
        };
        row("amare", "amavi", "amatus", -1);
        row("dare", "dedi", "datus", -1);
        row("delere", "delevi", "deletus", 0);
        row("iubere", "iussi", "iussus", 0);
        row("trahere", "traxi", "tractus", 1);
        // An empty part means that the lexicon gives none, here the participle of an intransitive
        // verb.
        row("cadere", "cecidi", "", 1);
        row("ducere", "duxi", "ductus", 1);
        row("capere", "cepi", "captus", 2);
        row("audire", "audivi", "auditus", -1);
        row("venire", "veni", "", -1);
        row("stare", "steti", "", -1);
        row("tollere", "sustuli", "sublatus", 1);
        // The base names the irregular verb whose table the compound follows. Its conjugation code
        // stays -1, since the infinitive leaves nothing to choose.
        row("interire", "interii", "", -1, "ire");
        row("adire", "adii", "aditus", -1, "ire");
        row("posse", "potui", "", -1, "esse");
        row("auferre", "abstuli", "ablatus", -1, "ferre");
        // patefacere names facere as its base, but conficere in the next row has none and is
        // conjugated by its own class, 2.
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
        // The check leaves the slot on a null pointer, so an unknown infinitive fails here and is
        // not dereferenced below.
        QVERIFY(verb != nullptr);
        QCOMPARE(U(verb->perfect), perfect);
        QCOMPARE(U(verb->participle), participle);
        QCOMPARE(ConjugationCode(verb->conjugation), conjugation);
        QCOMPARE(U(verb->base), base);
        QVERIFY(!verb->deponent);
    }

    // The school core's parts and meanings where the sources were wrong or
    // silent: the first verb of the infinitive is the one the entry fills.
    void schoolCore_data()
    {
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<QString>("perfect");     // "" for a deponent or without perfect
        QTest::addColumn<QString>("participle");  // a deponent's: the one its perfect is made of
        QTest::addColumn<QString>("meaning");     // how the meaning starts
        const auto row = [](const char* name, const char* inf, const char* perf, const char* part, const char* meaning) {
            // The row has a name apart from its infinitive, so that it can say which homonym or
            // which doubtful part is meant.
            QTest::newRow(name) << inf << perf << part << QString::fromUtf8(meaning);
        };
        row("lavare lavi", "lavare", "lavi", "lautus", "waschen");
        row("finire finivi", "finire", "finivi", "finitus", "beenden");
        row("bibere without participle", "bibere", "bibi", "", "trinken");
        row("tacere tacitus", "tacere", "tacui", "tacitus", "schweigen");
        row("iacere ieci iactus", "iacere", "ieci", "iactus", "werfen");
        // A deponent's perfect stays empty in the table. Its participle is stored instead, and
        // DeponentPerfect puts "sum" after it when the entry is filled in.
        row("aggredi", "aggredi", "", "aggressus", "angreifen");
        row("adgredi", "adgredi", "", "adgressus", "angreifen");
        // occidere has homonyms, and a lookup by infinitive alone returns the first entry; this
        // row fixes that to be the verb meaning to kill.
        row("occidere kill", "occidere", "occidi", "occisus", "töten");
        row("afferre", "afferre", "attuli", "allatus", "herbeibringen");
        row("assequi", "assequi", "", "assecutus", "erreichen");
        row("attingere", "attingere", "attigi", "attactus", "berühren");
        row("afficere", "afficere", "affeci", "affectus", "versehen");
        row("appetere", "appetere", "appetivi", "appetitus", "erstreben");
        row("fieri", "fieri", "", "factus", "werden");
        row("parare", "parare", "paravi", "paratus", "vorbereiten");
        row("regere", "regere", "rexi", "rectus", "lenken, regieren");
        row("impedire", "impedire", "impedivi", "impeditus", "hindern");
        row("legere", "legere", "legi", "lectus", "lesen");
        row("promittere", "promittere", "promisi", "promissus", "versprechen");
        row("ambulare", "ambulare", "ambulavi", "", "spazieren gehen");
        row("invenire", "invenire", "inveni", "inventus", "finden");
        row("vulnerare", "vulnerare", "vulneravi", "vulneratus", "verwunden");
        row("arbitrari", "arbitrari", "", "arbitratus", "meinen");
        row("venerari", "venerari", "", "veneratus", "verehren");
        row("mereri", "mereri", "", "meritus", "sich verdient machen");
        row("stare no conjugated form", "stare", "steti", "", "stehen");
        // Intransitive: no personal passive, so no participle.
        row("vivere", "vivere", "vixi", "", "leben");
        row("parcere", "parcere", "peperci", "", "schonen");
        row("cubare", "cubare", "cubui", "", "liegen");
        row("sonare", "sonare", "sonui", "", "tönen");
        row("vacare", "vacare", "vacavi", "", "frei sein");
        row("abundare", "abundare", "abundavi", "", "Überfluss");
    }

    void schoolCore()
    {
        QFETCH(QString, infinitive);
        QFETCH(QString, perfect);
        QFETCH(QString, participle);
        QFETCH(QString, meaning);
        // Looked up without a perfect on purpose: the first entry for the infinitive is the one
        // under test.
        const LexiconVerb* verb = FindLexiconVerb(infinitive.toStdString());
        QVERIFY(verb != nullptr);
        QCOMPARE(U(verb->perfect), perfect);
        QCOMPARE(U(verb->participle), participle);
        // Only the start is compared, so further senses may follow in the lexicon. The full
        // meaning is printed on failure.
        QVERIFY2(U(verb->meaning).startsWith(meaning), qPrintable(U(verb->meaning)));
        // Meanings are given in the infinitive, so the word "ich" must not occur. The word
        // boundaries let "sich verdient machen" pass, where "ich" is only part of a word.
        QVERIFY(!U(verb->meaning).contains(QRegularExpression(QStringLiteral("\\bich\\b"))));
    }

    // Long vowels of the principal parts, without the lemma list's marks of
    // length by position (occīsus, not ōccīsus); a verb without perfect is
    // marked so; the future participles a school book gives.
    void longVowelsAndMarks()
    {
        const LexiconVerb* amare = FindLexiconVerb("amare");
        QCOMPARE(QString::fromUtf8(amare->longInfinitive), QStringLiteral("amāre"));
        // The stored forms carry macrons that the plain fields lack; the plain perfect of the same
        // verb is "amavi".
        QCOMPARE(QString::fromUtf8(amare->longPerfect), QStringLiteral("amāvī"));
        QCOMPARE(QString::fromUtf8(amare->longParticiple), QStringLiteral("amātus"));
        QCOMPARE(QString::fromUtf8(FindLexiconVerb("regere")->longPerfect), QStringLiteral("rēxī"));
        QCOMPARE(QString::fromUtf8(FindLexiconVerb("mori")->longParticiple), QStringLiteral("mortuus"));
        QCOMPARE(QString::fromUtf8(FindLexiconVerb("occidere", "occidi")->longPerfect), QStringLiteral("occidī"));
        QVERIFY(FindLexiconVerb("maerere")->noPerfect);
        // The empty perfect alone would not tell that a verb has none, since deponents such as
        // aggredi leave it empty too. That is why the flag is checked beside it.
        QVERIFY(FindLexiconVerb("maerere")->perfect.empty());
        QVERIFY(!FindLexiconVerb("amare")->noPerfect);
        // Only the first element spells out std::pair. The list's element type is deduced from it,
        // and the remaining braces convert to that type.
        for (const auto& [infinitive, future] : {std::pair{"mori", "moriturus"}, {"nasci", "nasciturus"},
                                                 {"oriri", "oriturus"}, {"frui", "fruiturus"}}) {
            QCOMPARE(FindLexiconVerb(infinitive)->futureParticiple, std::string_view(future));
        }
        // The perfect is needed as a second key here: without it the lookup would return whichever
        // parere comes first.
        QCOMPARE(FindLexiconVerb("parere", "peperi")->futureParticiple, std::string_view("pariturus"));
    }

    void meaningsAndFlags()
    {
        // The whole meaning is compared here, including the comma between its senses, unlike the
        // comparison by prefix in schoolCore.
        QCOMPARE(U(FindLexiconVerb("trahere")->meaning), QStringLiteral("ziehen, schleppen"));
        QCOMPARE(FindLexiconVerb("ire")->meaning, std::string_view("gehen"));
        QVERIFY(FindLexiconVerb("hortari")->deponent);
        QVERIFY(FindLexiconVerb("sequi")->deponent);
        QVERIFY(FindLexiconVerb("audere")->semiDeponent);
        // An infinitive that is not in the lexicon gives a null pointer, not the nearest
        // neighbour.
        QVERIFY(FindLexiconVerb("blaterere") == nullptr);
        // Homonyms are two verbs; the perfect tells them apart.
        QCOMPARE(FindLexiconVerbs("parere").size(), std::size_t(2));
        // The same infinitive leads to different classes: with "peperi" it is consonantal with i,
        // with "parui" it belongs to the e-conjugation.
        QCOMPARE(FindLexiconVerb("parere", "peperi")->conjugation, EreClass::kConsonantalWithI);
        QCOMPARE(FindLexiconVerb("parere", "parui")->conjugation, EreClass::kE);
    }

    // The engine finds compounds by their prefix; every compound the lexicon
    // names is found with its base's table, and no verb without a base is.
    void compoundsAgreeWithTheLexicon()
    {
        int compounds = 0;
        for (const LexiconVerb& verb : LexiconVerbs()) {
            const std::string infinitive(verb.infinitive);
            // The table is found from the infinitive alone, so homonyms get the same answer
            // whatever their own entries say. The checks below therefore also ask for the base of
            // the first entry with that infinitive.
            const auto table = FindConjugationTable(infinitive);
            // Only these seven bases are required to lead to a table. A verb with another base is
            // counted below if it has one, but not checked.
            const bool tableBase = verb.base == "ire" || verb.base == "esse" || verb.base == "ferre" ||
                                   verb.base == "facere" || verb.base == "velle" || verb.base == "nolle" ||
                                   verb.base == "malle";
            // "-ferre" and "-facere" are compounds whatever the lexicon's model.
            const bool bySuffix = verb.infinitive.ends_with("ferre") || verb.infinitive.ends_with("facere");
            // No table is allowed when neither this entry nor the first homonym names a base and
            // the ending is not -ferre or -facere. A table is required when both name the same one
            // of the seven bases. Entries whose homonyms disagree fall through both branches.
            if (verb.base.empty() && FindLexiconVerb(verb.infinitive)->base.empty() && !bySuffix)
                QVERIFY2(!table, verb.infinitive.data());
            else if (tableBase && FindLexiconVerb(verb.infinitive)->base == verb.base)
                QVERIFY2(table, verb.infinitive.data());
            // The optional's has_value adds 1 or 0. Without the total, a lookup that found next to
            // nothing could go unnoticed where the branches above do not apply.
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
            // An empty text means accepted. Verbs that CheckVerb refuses are skipped, among them
            // deponents whose perfect the lexicon leaves empty; lexiconDeponentsAreAccepted enters
            // those with the perfect filled in.
            if (!CheckVerb(verb).empty())
                continue;
            ++accepted;
            const bool passive = HasPassive(verb);
            // Checked in both directions before the loop relies on it: a passive wrongly denied
            // would make the loop skip 36 cells without a failure. Compounds of esse have no
            // passive even if a participle is given.
            QVERIFY2(passive == (!verb.participle.empty() && known.base != "esse"), known.infinitive.data());
            for (const TaskCode& code : AllTaskCodes()) {
                if (code.voice == Voice::kPassive && !passive)
                    continue;
                const FormOutcome outcome = ConjugateVerb(verb, code);
                // A space inside the form is fine, as in "amatus sum", where it stands at index 6.
                // At index 0 it would mean that the part before the form of esse is missing.
                QVERIFY2(outcome.form && !outcome.form->empty() && outcome.form->find(' ') != 0,
                         qPrintable(U(verb.infinitive) + " " + U(DescribeTask(code))));
            }
        }
        // If CheckVerb refused everything, the loop would test nothing and still pass; this floor
        // prevents that.
        QVERIFY2(accepted > 2500, qPrintable(QString::number(accepted)));
    }

    // Wrong participles and deponents entered wrong are refused with their sentence.
    void checkRefuses_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        // Holds only the beginning of the expected refusal; an empty one means that the verb must
        // be accepted.
        QTest::addColumn<QString>("start");
        QTest::newRow("deponent without perfect") << VerbEntry{"hortari", "", "", -1} << QStringLiteral("„hortari“ ist ein Deponens: ");
        QTest::newRow("semi-deponent with active perfect") << VerbEntry{"audere", "", "", 0} << QStringLiteral("„audere“ ist ein Semideponens: ");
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
        // The empty case needs its own branch, because every string starts with the empty string
        // and any refusal would pass.
        QVERIFY2(start.isEmpty() ? refusal.isEmpty() : refusal.startsWith(start), qPrintable(refusal));
        // The three refusals of a wrong participle form end in the same advice, which the rows do
        // not contain because they hold only the start.
        if (refusal.contains("Partizip Futur") || refusal.contains("Supinum") || refusal.contains("weibliche"))
            QVERIFY(refusal.endsWith("ein intransitives Verb ohne Passiv lässt es leer."));
    }

    // Deponents and semi-deponents as a school book gives them: accepted
    // with the conjugation where the infinitive leaves it open; entered
    // otherwise, refused with what belongs in the field.
    void checkDeponents_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::addColumn<QString>("refusal");
        const auto row = [](const VerbEntry& verb, const QString& refusal = {}) {
            // All four fields go into the name because the same infinitive occurs in many rows,
            // and some differ only in the conjugation.
            const QByteArray name = QByteArray::fromStdString(verb.infinitive + ", " + verb.perfect + ", " +
                                                              verb.participle + ", " + std::to_string(verb.conjugation));
            QTest::newRow(name.constData()) << verb << refusal;
        };
        // One deponent of each class, a semi-deponent of each kind, and
        // verbs the lexicon does not know.
        row({"hortari", "hortatus sum", "", -1});
        row({"vereri", "veritus sum", "", 0});
        row({"queri", "questus sum", "", 1});
        row({"sequi", "secutus sum", "", 1});
        row({"pati", "passus sum", "", 2});
        row({"mori", "mortuus sum", "", 2});
        row({"largiri", "largitus sum", "", -1});
        row({"audere", "ausus sum", "", 0});
        row({"fidere", "fisus sum", "", 1});
        row({"blaterari", "blateratus sum", "", -1});
        row({"blaterqui", "blatercutus sum", "", 2});

        // The two field sentences are shared by the rows below. Each row adds the opening that
        // names the verb and the closing example, so the complete text is compared.
        const QString perfectField = QStringLiteral("In das Feld „1. Sg. Perfekt“ gehört sein Perfekt: das Partizip auf -us mit „sum“");
        const QString participleField = QStringLiteral("Das Feld „Partizip Perfekt Passiv“ bleibt leer; sein Partizip steht im Perfekt (");
        // The perfect: with "sum", after a participle in -us; the example
        // from the lexicon, the a-conjugation's -atus, or a model verb.
        row({"hortari", "", "", -1}, "„hortari“ ist ein Deponens: " + perfectField + ", also „hortatus sum“.");
        row({"hortari", "hortavi", "", -1}, "„hortari“ ist ein Deponens: " + perfectField + ", also „hortatus sum“.");
        // The next rows vary one fault each: "sum" is missing, the participle is feminine, or
        // nothing stands before -us. All lead to the same sentence with the lexicon's "secutus
        // sum".
        row({"sequi", "secutus", "", 1}, "„sequi“ ist ein Deponens: " + perfectField + ", also „secutus sum“.");
        row({"sequi", "secuta sum", "", 1}, "„sequi“ ist ein Deponens: " + perfectField + ", also „secutus sum“.");
        row({"sequi", "us sum", "", 1}, "„sequi“ ist ein Deponens: " + perfectField + ", also „secutus sum“.");
        row({"blaterari", "", "", -1}, "„blaterari“ ist ein Deponens: " + perfectField + ", also „blateratus sum“.");
        row({"blaterqui", "", "", 1}, "„blaterqui“ ist ein Deponens: " + perfectField + " (wie „hortatus sum“).");
        // audere counts as a semi-deponent here although "ausus" lacks "sum", because the lexicon
        // marks it as one. amare in the next row is not marked and becomes one only through the
        // "sum" that was entered.
        row({"audere", "ausus", "", 0}, "„audere“ ist ein Semideponens: " + perfectField + ", also „ausus sum“.");
        row({"amare", "amata sum", "", -1},
            "Ein Perfekt mit „sum“ macht „amare“ zum Semideponens: " + perfectField + " (wie „ausus sum“).");
        // The participle field stays empty.
        row({"hortari", "hortatus sum", "hortatus", -1}, "„hortari“ ist ein Deponens: " + participleField + "„hortatus sum“).");
        row({"audere", "ausus sum", "ausus", 0}, "„audere“ ist ein Semideponens: " + participleField + "„ausus sum“).");
        // The class where the infinitive leaves it open; sequi is no e-verb.
        const QString consonantal = QStringLiteral("Bei einem Deponens auf 'i' (nicht 'ari', 'eri' oder 'iri') muss "
                                                   "kons.-Konj. (sequi) oder kons.-Konj. mit i (pati) gewählt sein");
        row({"sequi", "secutus sum", "", -1}, consonantal);
        // A class from the e-conjugation is refused with the same sentence as no class at all,
        // since only 1 and 2 are possible for an infinitive like sequi.
        row({"sequi", "secutus sum", "", 0}, consonantal);
        row({"vereri", "veritus sum", "", -1},
            QStringLiteral("Bei einem Deponens auf 'eri' muss die Konjugation gewählt sein: e-Konj. (vereri) oder kons.-Konj. (queri)"));
        // A semi-deponent has an active infinitive, so it gets the sentence for ordinary verbs in
        // -ere and not the one for deponents.
        row({"audere", "ausus sum", "", -1}, QStringLiteral("Bei einem Infinitiv auf 'ere' muss die Konjugation gewählt sein"));
        // No stem before the ending: no verb at all.
        row({"ari", "atus sum", "", -1}, QStringLiteral("Infinitiv muss mit 'are', 'ere' oder 'ire' enden, ein Deponens mit 'ari', 'eri', 'iri' oder 'i'"));
        row({"i", "itus sum", "", 1}, QStringLiteral("Infinitiv muss mit 'are', 'ere' oder 'ire' enden, ein Deponens mit 'ari', 'eri', 'iri' oder 'i'"));
        // The list file's limits hold for deponents too.
        row({"hortari", "hortatus sum", "a,b", -1}, "„hortari“ ist ein Deponens: " + participleField + "„hortatus sum“).");
        row({"sequi", "secutus\nsum", "", 1}, "„sequi“ ist ein Deponens: " + perfectField + ", also „secutus sum“.");
        row({"seq,ui", "secutus sum", "", 1}, QStringLiteral("Die Stammformen dürfen kein Komma enthalten"));
    }

    void checkDeponents()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(QString, refusal);
        // Compares the whole text, unlike checkRefuses, so a change of wording in any part of a
        // refusal shows up here.
        QCOMPARE(U(CheckVerb(verb)), refusal);
    }

    // Every deponent and semi-deponent of the lexicon, entered as leaving
    // "Grundform" fills it, is accepted; those whose perfect the lexicon
    // does not give are few.
    void lexiconDeponentsAreAccepted()
    {
        int accepted = 0, withoutPerfect = 0;
        for (const LexiconVerb& known : LexiconVerbs()) {
            if (!known.deponent && !known.semiDeponent)
                continue;
            // Empty when the lexicon gives the verb no participle to build the perfect from, as
            // with calvi. Such verbs are counted and not checked.
            const std::optional<std::string> perfect = DeponentPerfect(known.infinitive);
            if (!perfect) {
                ++withoutPerfect;
                continue;
            }
            // The participle goes into the perfect together with "sum", and its own field stays
            // empty; CheckVerb refuses a deponent with that field filled.
            const VerbEntry verb{std::string(known.infinitive), *perfect, "", ConjugationCode(known.conjugation)};
            QVERIFY2(CheckVerb(verb).empty(), qPrintable(U(verb.infinitive) + ": " + U(CheckVerb(verb))));
            ++accepted;
        }
        // The two bounds work together: the first keeps the loop from passing on an empty
        // selection, the second catches a lexicon that has lost its participles.
        QVERIFY2(accepted > 400 && withoutPerfect < 30, qPrintable(QStringLiteral("%1 %2").arg(accepted).arg(withoutPerfect)));
    }

    // The radios an infinitive asks for, and the class the lexicon fills in.
    void deponentClasses_data()
    {
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("lexiconClass");  // -1: none
        QTest::addColumn<QString>("perfect");
        const auto row = [](const char* infinitive, ClassChoice choice, int klass, const QString& perfect) {
            QTest::newRow(infinitive) << infinitive << int(choice) << klass << perfect;
        };
        // An infinitive in -are, -ari or -iri settles the class by itself, so no radio is asked
        // for and the lexicon has none to fill in.
        row("amare", ClassChoice::kNone, -1, "");
        row("trahere", ClassChoice::kAll, 1, "");
        row("esse", ClassChoice::kNone, -1, "");
        row("hortari", ClassChoice::kNone, -1, "hortatus sum");
        row("largiri", ClassChoice::kNone, -1, "largitus sum");
        row("vereri", ClassChoice::kAll, 0, "veritus sum");
        row("queri", ClassChoice::kAll, 1, "questus sum");
        // An -i without a, e or i and r before it leaves only the two consonantal classes open,
        // while -eri and -ere leave all of them.
        row("sequi", ClassChoice::kConsonantal, 1, "secutus sum");
        row("pati", ClassChoice::kConsonantal, 2, "passus sum");
        row("audere", ClassChoice::kAll, 0, "ausus sum");
        row("calvi", ClassChoice::kConsonantal, 1, "");  // a deponent the lexicon gives no participle
        row("essa", ClassChoice::kUnknown, -1, "");
    }

    void deponentClasses()
    {
        QFETCH(QString, infinitive);
        QFETCH(int, choice);
        QFETCH(int, lexiconClass);
        QFETCH(QString, perfect);
        const std::string inf = infinitive.toStdString();
        QCOMPARE(int(ClassChoiceOf(inf)), choice);
        // The entry carries -1, no class chosen, so the function must supply the lexicon's class
        // if there is one. An empty result is folded into -1 to match the column.
        const std::optional<std::int32_t> klass = LexiconClass({inf, "", "", -1});
        QCOMPARE(klass.value_or(-1), lexiconClass);
        // A class that does not fit is replaced; one that fits is kept.
        if (lexiconClass >= 0) {
            QCOMPARE(LexiconClass({inf, "", "", 7}), klass);
            // An empty result means that nothing has to change, so it stands both for a class that
            // already fits and for a verb that needs none.
            QCOMPARE(LexiconClass({inf, "", "", lexiconClass}), std::nullopt);
        }
        QCOMPARE(U(DeponentPerfect(inf).value_or("")), perfect);
    }

    void lexiconClass()
    {
        QCOMPARE(LexiconClass({"trahere", "traxi", "tractus", -1}), std::optional<std::int32_t>(1));
        // 7 is no class code, so it is treated like a missing choice and replaced by the lexicon's
        // 1.
        QCOMPARE(LexiconClass({"cadere", "cecidi", "", 7}), std::optional<std::int32_t>(1));
        // The perfect decides between the homonyms: "peperi" gives class 2, "parui" in the next
        // row class 0.
        QCOMPARE(LexiconClass({"parere", "peperi", "partus", -1}), std::optional<std::int32_t>(2));
        QCOMPARE(LexiconClass({"parere", "parui", "", -1}), std::optional<std::int32_t>(0));
        // The infinitive would need a class, but the lexicon does not know the verb and so has
        // none to offer.
        QCOMPARE(LexiconClass({"blaterere", "blateri", "", -1}), std::nullopt);
        QCOMPARE(LexiconClass({"trahere", "traxi", "tractus", 0}), std::nullopt);  // chosen: kept
        QCOMPARE(LexiconClass({"amare", "amavi", "amatus", -1}), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestLexicon)
#include "tst_lexicon.moc"
