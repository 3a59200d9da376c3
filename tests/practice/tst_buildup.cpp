/*
 * Checks the German text that explains a verb form: the form cut at middle dots, then brackets
 * naming its parts. The first two tests are table-driven: each _data slot fills rows, and Qt Test
 * runs the slot of the same name once for each row. One starts from a verb and a task code and
 * leaves finding the pieces to DescribeBuildUp; the other hands in ready pieces, so that only the
 * wording is tested. The last test has no table: it conjugates the whole lexicon and holds the
 * text's first part against the form. The tests share no state and can run in any order.
 */
#include "tests/support/TaskCodes.h"
#include "tests/support/TextHelpers.h"
#include "core/lexicon/Lexicon.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/BuildUp.h"
#include "core/trainer/exercise/FormCells.h"

#include <QTest>

// How a form is built: one verb of each class, the three systems, and the
// irregular verbs of the tables.
class TestBuildUp : public QObject {
    Q_OBJECT

private slots:
    // A verb is written as infinitive, perfect, participle and class code, a task as person,
    // number, tense and voice. Tenses run from -3 (pluperfect) over 0 (present) to 2 (future II);
    // number is 1 or 2, voice 0 for active and 1 for passive. An empty text means that there is
    // nothing to explain.
    void pieces_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QList<int>>("task");
        QTest::addColumn<QString>("text");
        // The texts hold middle dots and umlauts, so they must be decoded as UTF-8 to compare
        // equal in pieces().
        const auto row = [](const char* name, const char* verb, QList<int> task, const char* text) {
            QTest::newRow(name) << QString::fromUtf8(verb) << task << QString::fromUtf8(text);
        };
        // Read {2, 2, 1, 0} as second person plural, future, active: mone + bi + tis gives
        // monebitis.
        row("e: future", "monere,monui,monitus,0", {2, 2, 1, 0}, "mone·bi·tis (Präsensstamm mone-, Futurzeichen -bi-, Endung -tis)");
        // The brackets name the whole stem ama-, while the part before them shows only what is
        // left of it in the form, am.
        row("a: the stem gives up its a", "amare,amavi,amatus,-1", {1, 1, 0, 0}, "am·o (Präsensstamm ama-, Endung -o)");
        row("a: future passive", "amare,amavi,amatus,-1", {1, 1, 1, 1}, "ama·b·or (Präsensstamm ama-, Futurzeichen -b-, Endung -or)");
        row("i: linking vowel", "audire,audivi,auditus,-1", {3, 2, 0, 0}, "audi·u·nt (Präsensstamm audi-, Bindevokal -u-, Endung -nt)");
        row("k: imperfect", "regere,rexi,rectus,1", {1, 1, -1, 0}, "reg·eba·m (Präsensstamm reg-, Tempuszeichen -eba-, Endung -m)");
        row("k: future", "regere,rexi,rectus,1", {2, 1, 1, 0}, "reg·e·s (Präsensstamm reg-, Futurzeichen -e-, Endung -s)");
        // The stem is capi-, but its i is gone before the linking vowel: cap + e + ris.
        row("l: i before a vowel only", "capere,cepi,captus,2", {2, 1, 0, 1}, "cap·e·ris (Präsensstamm capi-, Bindevokal -e-, Endung -ris)");
        row("perfect", "monere,monui,monitus,0", {2, 1, -2, 0}, "monu·isti (Perfektstamm monu-, Endung -isti)");
        row("pluperfect", "regere,rexi,rectus,1", {3, 2, -3, 0}, "rex·era·nt (Perfektstamm rex-, Tempuszeichen -era-, Endung -nt)");
        row("future II", "audire,audivi,auditus,-1", {2, 2, 2, 0}, "audiv·eri·tis (Perfektstamm audiv-, Futurzeichen -eri-, Endung -tis)");
        // The auxiliary is a word of its own, so a blank and not a dot stands before it.
        row("perfect passive", "amare,amavi,amatus,-1", {1, 2, 2, 1}, "amat·i erimus (Partizipstamm amat-, Endung -i, Hilfsverb erimus)");
        // Stem i- and ending -isti would give iisti; the two i run together, so no dot can part
        // stem from ending.
        row("ire: contracted perfect", "ire,ii,,-1", {2, 1, -2, 0}, "isti (zusammengezogen aus iisti: Perfektstamm i-, Endung -isti)");
        // Here one i of rediistis is dropped and the rest of the stem, red, can still be shown
        // apart.
        row("redire: contracted perfect", "redire,redii,reditus,-1", {2, 2, -2, 0}, "red·istis (zusammengezogen aus rediistis: Perfektstamm redi-, Endung -istis)");
        // The contraction needs an s after the second i: iit stays as it is.
        row("ire: uncontracted perfect", "ire,ii,,-1", {3, 1, -2, 0}, "i·it (Perfektstamm i-, Endung -it)");
        row("esse", "esse,fui,,-1", {1, 1, 0, 0}, "sum (unregelmäßige Form von esse)");
        row("compound of esse", "abesse,afui,,-1", {3, 2, -1, 0}, "ab·erant (Vorsilbe ab-, Form von esse: erant)");
        // pot- is a stem, not a prefix.
        row("posse before s", "posse,potui,,-1", {1, 1, 0, 0}, "pos·sum (Stamm pot- (vor s zu pos-) + Form von esse: sum)");
        // Before a vowel pot- keeps its t; the row above has it turned into pos- before sum.
        row("posse", "posse,potui,,-1", {3, 1, 0, 0}, "pot·est (Stamm pot- + Form von esse: est)");
        row("facere, passive from fieri", "facere,feci,factus,2", {3, 1, 0, 1}, "fit (unregelmäßige Form von fieri)");
        row("patefacere, passive from fieri", "patefacere,patefeci,patefactus,2", {1, 1, 0, 1}, "pate·fio (Vorsilbe pate-, Form von fieri: fio)");
        // ire has no passive: a transitive compound's is built on ire's stems.
        row("adire: present passive", "adire,adii,aditus,-1", {3, 1, 0, 1}, "ad·i·tur (Vorsilbe ad-, Stamm i- von ire, Endung -tur)");
        // The stem of ire is e- before the o of the ending, and i- before the consonants in the
        // rows around this one.
        row("adire: first person", "adire,adii,aditus,-1", {1, 1, 0, 1}, "ad·e·or (Vorsilbe ad-, Stamm e- von ire, Endung -or)");
        row("transire: imperfect passive", "transire,transii,transitus,-1", {3, 2, -1, 1}, "trans·i·ba·ntur (Vorsilbe trans-, Stamm i- von ire, Tempuszeichen -ba-, Endung -ntur)");
        row("adire: active is ire's form", "adire,adii,aditus,-1", {3, 2, 0, 0}, "ad·eunt (Vorsilbe ad-, Form von ire: eunt)");
        // esse has no passive, so the text must be empty rather than a description of some other
        // form.
        row("no passive, no form", "esse,fui,,-1", {1, 1, 0, 1}, "");
        // The other moods, from the engine: the fifth field is the mood.
        row("a: imperfect subjunctive", "amare,amavi,amatus,-1", {1, 2, -1, 0, CodeOf(Mood::kSubjunctive)},
            "ama·re·mus (Präsensstamm ama-, Konjunktivzeichen -re-, Endung -mus)");
        // The linking vowel and the sign stand together as ere between the dots, but the brackets
        // name them one by one.
        row("k: imperfect subjunctive", "regere,rexi,rectus,1", {1, 2, -1, 0, CodeOf(Mood::kSubjunctive)},
            "reg·ere·mus (Präsensstamm reg-, Bindevokal -e-, Konjunktivzeichen -re-, Endung -mus)");
        row("future participle", "amare,amavi,amatus,-1", {1, 1, 1, 0, CodeOf(Mood::kParticiple)},
            "amat·urus (Partizipstamm amat-, Endung -urus)");
        // monere, regere and capere all end in -ere, so the infinitive alone does not tell the
        // class; with -1 no form is built. The amare and audire rows carry -1 too and still get
        // theirs.
        row("no class chosen", "regere,rexi,rectus,-1", {1, 1, 0, 0}, "");
        // The imperative singular is the bare stem: no ending is named.
        row("a: imperative singular", "amare,amavi,amatus,-1", {2, 1, 0, 0, CodeOf(Mood::kImperative)},
            "ama (Präsensstamm ama-, ohne Endung)");
        // The form is dic, not dice: the final e that regular verbs of this class have is missing.
        row("dic: short imperative", "dicere,dixi,dictus,1", {2, 1, 0, 0, CodeOf(Mood::kImperative)},
            "dic (Präsensstamm dic-, ohne Endung)");
        // The perfect mortuus sum would lead to mortu-, and the participle field is empty, so the
        // stem morit- can't be taken from the entry's own parts.
        row("mori: a future participle of its own", "mori,mortuus sum,,2", {1, 1, 1, 0, CodeOf(Mood::kParticiple)},
            "morit·urus (Partizipstamm morit-, Endung -urus)");
    }

    void pieces()
    {
        QFETCH(QString, verb);
        QFETCH(QList<int>, task);
        QFETCH(QString, text);
        // Empty fields are kept by split, so "ire,ii,,-1" still yields four parts and the class
        // stays at index 3.
        const QStringList parts = verb.split(',');
        const VerbEntry entry{parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString(), parts[3].toInt()};
        TaskCode code = CodeFromInts(task[0], task[1], task[2], task[3]);
        // Only rows for the other moods have a fifth number; the rest keep the mood that
        // CodeFromInts sets, and their texts expect the indicative.
        if (task.size() > 4)
            code.mood = static_cast<Mood>(task[4]);
        const std::string built = DescribeBuildUp(entry, code);
        QCOMPARE(U(built), text);
    }

    // The other moods' pieces, as the engine hands them out: the
    // subjunctive names its sign, the forms without person their ending
    // whole, a participle no auxiliary.
    void otherMoods_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("pieces");  // stem, whole stem, sign, ending, auxiliary
        QTest::addColumn<int>("mood");
        QTest::addColumn<int>("tense");
        QTest::addColumn<QString>("text");
        using Kind = FormPieces::Kind;
        // The enums travel as int, because a column's type must be known to Qt's meta-type system;
        // otherMoods() casts them back.
        const auto row = [](const char* name, Kind kind, QStringList pieces, Mood mood, int tense, const char* text) {
            QTest::newRow(name) << static_cast<int>(kind) << pieces << CodeOf(mood) << tense << QString::fromUtf8(text);
        };
        row("present subjunctive", Kind::kPresentStem, {"am", "ama", "e", "s", ""}, Mood::kSubjunctive, 0,
            "am·e·s (Präsensstamm ama-, Konjunktivzeichen -e-, Endung -s)");
        row("imperfect subjunctive", Kind::kPresentStem, {"ama", "ama", "re", "mus", ""}, Mood::kSubjunctive, -1,
            "ama·re·mus (Präsensstamm ama-, Konjunktivzeichen -re-, Endung -mus)");
        // After a present stem the sign ere is split in the brackets into linking vowel -e- and
        // sign -re-; the perfect stem's eri two rows on is named whole.
        row("imperfect subjunctive after e", Kind::kPresentStem, {"reg", "reg", "ere", "mus", ""}, Mood::kSubjunctive, -1,
            "reg·ere·mus (Präsensstamm reg-, Bindevokal -e-, Konjunktivzeichen -re-, Endung -mus)");
        row("perfect subjunctive", Kind::kPerfectStem, {"amav", "amav", "eri", "mus", ""}, Mood::kSubjunctive, -2,
            "amav·eri·mus (Perfektstamm amav-, Konjunktivzeichen -eri-, Endung -mus)");
        row("pluperfect subjunctive", Kind::kPerfectStem, {"amav", "amav", "isse", "t", ""}, Mood::kSubjunctive, -3,
            "amav·isse·t (Perfektstamm amav-, Konjunktivzeichen -isse-, Endung -t)");
        // The auxiliary brings its own leading blank, so the pieces can be joined without adding
        // one.
        row("perfect subjunctive passive", Kind::kParticipleStem, {"amat", "amat", "", "i", " simus"}, Mood::kSubjunctive, -2,
            "amat·i simus (Partizipstamm amat-, Endung -i, Hilfsverb simus)");
        row("imperative", Kind::kPresentStem, {"reg", "reg", "", "ite", ""}, Mood::kImperative, 0,
            "reg·ite (Präsensstamm reg-, Endung -ite)");
        // The same isse is an ending here and a sign in the pluperfect subjunctive above: what it
        // is called depends on the field it comes in.
        row("perfect infinitive", Kind::kPerfectStem, {"amav", "amav", "", "isse", ""}, Mood::kInfinitive, -2,
            "amav·isse (Perfektstamm amav-, Endung -isse)");
        row("future infinitive", Kind::kParticipleStem, {"amat", "amat", "", "urum", " esse"}, Mood::kInfinitive, 1,
            "amat·urum esse (Partizipstamm amat-, Endung -urum, Hilfsverb esse)");
        row("future participle", Kind::kParticipleStem, {"amat", "amat", "", "urus", ""}, Mood::kParticiple, 1,
            "amat·urus (Partizipstamm amat-, Endung -urus)");
        row("gerund", Kind::kPresentStem, {"ama", "ama", "", "ndi", ""}, Mood::kGerund, 0,
            "ama·ndi (Präsensstamm ama-, Endung -ndi)");
    }

    void otherMoods()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, pieces);
        QFETCH(int, mood);
        QFETCH(int, tense);
        QFETCH(QString, text);
        FormPieces form;
        form.kind = static_cast<FormPieces::Kind>(kind);
        form.stem = A(pieces[0]);
        form.wholeStem = A(pieces[1]);
        form.sign = A(pieces[2]);
        form.ending = A(pieces[3]);
        form.auxiliary = A(pieces[4]);
        // Person, number and voice are the same for every row, even where the ending is that of
        // another person or the form is passive. The expected texts therefore have to come from
        // the pieces, the mood and the tense.
        TaskCode task = FormCode(static_cast<Mood>(mood), Person::kFirst, Number::kSingular, static_cast<Tense>(tense),
                                 Voice::kActive);
        QCOMPARE(U(DescribeBuildUp(form, task)), text);
    }

    // The text shows the very pieces the solution is joined from: without
    // its dots, the part before the brackets is the form, for every verb of
    // the lexicon (compounds, irregular verbs and deponents among them) and
    // every form of every mood.
    void piecesMakeUpTheSolution()
    {
        constexpr std::string_view dot = "·"_ansi;
        int built = 0;
        for (const LexiconVerb& known : LexiconVerbs()) {
            const VerbEntry verb{std::string(known.infinitive), std::string(known.perfect),
                                 std::string(known.participle), ConjugationCode(known.conjugation)};
            for (const TaskCode& code : AllFormCodes()) {
                const FormOutcome outcome = ConjugateVerb(verb, code);
                // Not every verb has every form, as with the passive of esse; such gaps are
                // skipped and not counted.
                if (!outcome.form)
                    continue;
                const std::string text = DescribeBuildUp(outcome.pieces, code);
                // The cut is at a blank followed by a bracket, so the blank before an auxiliary
                // does not end the form: "amat·i erimus (…" keeps both words.
                std::string shown = text.substr(0, text.find(" ("));
                // Takes out the dots one after another until none is found: ama·re·mus becomes
                // amaremus.
                for (std::size_t at = shown.find(dot); at != std::string::npos; at = shown.find(dot))
                    shown.erase(at, dot.size());
                if (shown != *outcome.form)
                    QFAIL(qPrintable(U(text) + QStringLiteral(" does not show ") + U(*outcome.form)));
                ++built;
            }
        }
        // Keeps the test from passing on an empty lexicon or on an engine that builds hardly any
        // forms, since the loops would then compare next to nothing.
        QVERIFY(built > 200000);
    }
};

// No application object is created; the tests work on strings and the lexicon only and need no
// event loop.
QTEST_APPLESS_MAIN(TestBuildUp)
#include "tst_buildup.moc"
