// The engine's forms beyond the indicative, and a deponent's, against the
// paradigms written out by hand (HandMoods.h); the reasons given where there
// is no form; the other genders accepted where the form has a participle.
#include "HandMoods.h"

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "tests/support/TaskCodes.h"

#include <QTest>

#include <string>

// QFETCH and addColumn pass values through QVariant, so TaskCode has to be known to Qt's meta-type
// system before a test table can hold it.
Q_DECLARE_METATYPE(TaskCode)

namespace {

// Builds a task from plain person and number counts. CodeFromInts takes four integers and no mood,
// so tense and voice go through CodeOf and the mood is set afterwards; leaving the last argument
// out gives an indicative.
TaskCode Code(int person, int number, Tense tense, Voice voice, Mood mood = Mood::kIndicative)
{
    TaskCode code = CodeFromInts(person, number, CodeOf(tense), CodeOf(voice));
    code.mood = mood;
    return code;
}

// The task of the form at `index` of a hand row: six persons, the
// imperative's two numbers, or one.
TaskCode TaskAt(const hand::MoodRow& row, std::size_t index)
{
    // Signed from here on, because the person and number handed to Code are ints.
    const int i = static_cast<int>(index);
    // The hand rows keep tense and voice as the engine's numeric codes, so the casts hold only as
    // long as the enumerator values and the tables agree.
    const Tense tense = static_cast<Tense>(row.tense);
    const Voice voice = static_cast<Voice>(row.voice);
    switch (row.mood) {
    case Mood::kIndicative:
    // Singular 1 to 3 comes first, then plural 1 to 3. Index 4 gives 4 % 3 + 1 = 2 and 4 / 3 + 1 =
    // 2, the second person plural.
    case Mood::kSubjunctive: return Code(i % 3 + 1, i / 3 + 1, tense, voice, row.mood);
    // The person is fixed at the second and the index picks the number: 0 is the singular, 1 the
    // plural.
    case Mood::kImperative: return Code(2, i + 1, tense, voice, row.mood);
    // Infinitives, participles, gerund and gerundive have no person or number of their own. Their
    // cell is addressed as first person singular, and another number is refused, as the
    // "infinitive plural" row of reasons_data shows.
    default: return Code(1, 1, tense, voice, row.mood);
    }
}

// Gives the form, or the reason in square brackets if there is none. Comparing through this never
// dereferences an empty optional, and a failed QCOMPARE prints why the engine refused.
QByteArray Shown(const FormOutcome& outcome)
{
    return QByteArray::fromStdString(outcome.form ? *outcome.form : "[" + outcome.reason + "]");
}

// Principal parts as a user would enter them. A deponent carries its participle inside the perfect
// ("hortatus sum") and leaves the participle empty. A conjugation of -1 means no class was chosen;
// the rows below pass 0 for audere, 1 for uti and 2 for mori.
VerbEntry Verb(const char* infinitive, const char* perfect, const char* participle, std::int32_t conjugation = -1)
{
    return {infinitive, perfect, participle, conjugation};
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per row
// it added. The column names and types in addColumn must therefore match the QFETCH lines, and the
// values of a row must be streamed in column order.
class TestMoods : public QObject {
    Q_OBJECT

private slots:
    void handParadigms_data()
    {
        // The table holds two indices into kMoodVerbs instead of the verb and row themselves, so
        // no meta-type is needed for the hand tables.
        QTest::addColumn<int>("verb");
        QTest::addColumn<int>("row");
        for (std::size_t v = 0; v < std::size(hand::kMoodVerbs); ++v) {
            // The row name built from this verb includes the perfect as well as the infinitive,
            // which keeps verbs with the same infinitive apart in the test output.
            const hand::MoodVerb& verb = hand::kMoodVerbs[v];
            for (std::size_t r = 0; r < verb.rows.size(); ++r)
                QTest::addRow("%s, %s: %s", verb.verb.infinitive.c_str(), verb.verb.perfect.c_str(), verb.rows[r].name)
                    << int(v) << int(r);
        }
    }

    // Checks one hand row form by form. A failing macro returns from the function, so the later
    // forms of that row are not looked at after the first mismatch.
    void handParadigms()
    {
        QFETCH(int, verb);
        QFETCH(int, row);
        const VerbEntry& entry = hand::kMoodVerbs[verb].verb;
        const hand::MoodRow& expected = hand::kMoodVerbs[verb].rows[static_cast<std::size_t>(row)];
        for (std::size_t i = 0; i < expected.forms.size(); ++i) {
            const TaskCode task = TaskAt(expected, i);
            const FormOutcome outcome = ConjugateVerb(entry, task);
            // A null pointer in the hand table means that the verb has no such form. The engine
            // must then give no form and also say why.
            if (expected.forms[i] == nullptr) {
                QVERIFY2(!outcome.form, Shown(outcome).constData());
                QVERIFY(!outcome.reason.empty());
                // The checks below need a text to compare with, so a null entry must not reach
                // them.
                continue;
            }
            QCOMPARE(Shown(outcome), QByteArray(expected.forms[i]));
            // The engine also returns the form split into pieces; joined again they must give
            // exactly the same text, or the two results would contradict each other.
            QCOMPARE(QByteArray::fromStdString(outcome.pieces.Join()), QByteArray(expected.forms[i]));
            // What the engine builds must also pass as an answer, which is decided by a separate
            // function.
            QVERIFY(IsAcceptedAnswer(entry, task, expected.forms[i]));
        }
    }

    // Where there is no form, the reason says why.
    void reasons_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::addColumn<TaskCode>("task");
        // The expected text is taken byte for byte from the literals below, so this source has to
        // stay stored as UTF-8.
        QTest::addColumn<QByteArray>("reason");  // UTF-8
        const TaskCode imperative = Code(2, 1, Tense::kPresent, Voice::kActive, Mood::kImperative);
        const TaskCode ppa = Code(1, 1, Tense::kPresent, Voice::kActive, Mood::kParticiple);
        const TaskCode pfa = Code(1, 1, Tense::kFuture1, Voice::kActive, Mood::kParticiple);
        const TaskCode futureInfinitive = Code(1, 1, Tense::kFuture1, Voice::kActive, Mood::kInfinitive);
        const TaskCode subjunctivePassive = Code(1, 1, Tense::kPresent, Voice::kPassive, Mood::kSubjunctive);
        const TaskCode perfect = Code(1, 1, Tense::kPerfect, Voice::kActive);
        QTest::newRow("posse imperative") << Verb("posse", "potui", "") << imperative
                                          << QByteArray("„posse“ hat keinen Imperativ");
        QTest::newRow("velle imperative") << Verb("velle", "volui", "") << imperative
                                          << QByteArray("„velle“ hat keinen Imperativ");
        QTest::newRow("esse ppa") << Verb("esse", "fui", "") << ppa << QByteArray("„esse“ hat kein Partizip Präsens");
        QTest::newRow("posse pfa") << Verb("posse", "potui", "") << pfa << QByteArray("„posse“ hat kein Partizip Futur");
        QTest::newRow("posse future infinitive")
            << Verb("posse", "potui", "") << futureInfinitive << QByteArray("„posse“ hat keinen Infinitiv Futur");
        // For esse and fieri the sentence names the verb, while the deponent and semi-deponent
        // rows after them expect a sentence about the kind of verb.
        QTest::newRow("esse passive") << Verb("esse", "fui", "") << subjunctivePassive
                                      << QByteArray("„esse“ hat kein Passiv");
        QTest::newRow("fieri passive") << Verb("fieri", "factus sum", "") << subjunctivePassive
                                       << QByteArray("„fieri“ hat kein Passiv");
        QTest::newRow("hortari passive") << Verb("hortari", "hortatus sum", "") << subjunctivePassive
                                         << QByteArray("Ein Deponens hat kein Passiv");
        QTest::newRow("audere passive") << Verb("audere", "ausus sum", "", 0) << subjunctivePassive
                                        << QByteArray("Ein Semideponens hat kein Passiv");
        // The ending alone does not settle the class: vereri gives vereor, but queri gives queror.
        // Without a chosen class the engine has to refuse instead of picking one.
        QTest::newRow("vereri without class") << Verb("vereri", "veritus sum", "") << Code(1, 1, Tense::kPresent, Voice::kActive)
                                              << QByteArray("Bei einem Deponens auf 'eri' oder 'i' muss die "
                                                            "Konjugation gewählt sein");
        // A deponent's perfect is a participle with an auxiliary, so an empty perfect leaves
        // nothing to build it from. The present task of the row above would not notice this.
        QTest::newRow("hortari without perfect") << Verb("hortari", "", "") << perfect
                                                 << QByteArray("Ohne Partizip im Perfekt (hortatus sum) gibt es "
                                                               "keine Perfektformen");
        // Forms the class would build and the verb lacks: the gerundive of an
        // intransitive (semi-)deponent, solere's imperative.
        const TaskCode gerundive = Code(1, 1, Tense::kPresent, Voice::kPassive, Mood::kGerundive);
        QTest::newRow("gaudere gerundive") << Verb("gaudere", "gavisus sum", "", 0) << gerundive
                                           << QByteArray("„gaudere“ hat kein Gerundivum");
        QTest::newRow("solere gerundive") << Verb("solere", "solitus sum", "", 0) << gerundive
                                          << QByteArray("„solere“ hat kein Gerundivum");
        QTest::newRow("confidere gerundive") << Verb("confidere", "confisus sum", "", 1) << gerundive
                                             << QByteArray("„confidere“ hat kein Gerundivum");
        QTest::newRow("proficisci gerundive") << Verb("proficisci", "profectus sum", "", 1) << gerundive
                                              << QByteArray("„proficisci“ hat kein Gerundivum");
        QTest::newRow("solere imperative") << Verb("solere", "solitus sum", "", 0) << imperative
                                           << QByteArray("„solere“ hat keinen Imperativ");
        // A verb nothing knows a future participle of: none is guessed.
        QTest::newRow("unknown pfa") << Verb("zzare", "zzavi", "") << pfa
                                     << QByteArray("Ohne Partizip Perfekt ist kein Partizip Futur bekannt");
        // The future infinitive contains the future participle, so it fails for the same lack, but
        // with a sentence of its own.
        QTest::newRow("unknown future infinitive")
            << Verb("zzare", "zzavi", "") << futureInfinitive
            << QByteArray("Ohne Partizip Perfekt ist kein Infinitiv Futur bekannt");
        // Cells no mood has.
        QTest::newRow("imperative 1st person") << Verb("amare", "amavi", "amatus")
                                               << Code(1, 1, Tense::kPresent, Voice::kActive, Mood::kImperative)
                                               << QByteArray("Diese Aufgabe gibt es nicht");
        // The rows for impossible cells use amare with its three principal parts filled in, so the
        // refusal can come only from the combination of mood, tense, person and voice and not from
        // a gap in the verb.
        QTest::newRow("subjunctive future") << Verb("amare", "amavi", "amatus")
                                            << Code(1, 1, Tense::kFuture1, Voice::kActive, Mood::kSubjunctive)
                                            << QByteArray("Diese Aufgabe gibt es nicht");
        // Latin has no present passive participle. The same tense and voice are valid with
        // Mood::kGerundive, so the check has to take the mood into account.
        QTest::newRow("participle present passive") << Verb("amare", "amavi", "amatus")
                                                    << Code(1, 1, Tense::kPresent, Voice::kPassive, Mood::kParticiple)
                                                    << QByteArray("Diese Aufgabe gibt es nicht");
        QTest::newRow("infinitive plural") << Verb("amare", "amavi", "amatus")
                                           << Code(1, 2, Tense::kPresent, Voice::kActive, Mood::kInfinitive)
                                           << QByteArray("Diese Aufgabe gibt es nicht");
    }

    void reasons()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(TaskCode, task);
        QFETCH(QByteArray, reason);
        const FormOutcome outcome = ConjugateVerb(verb, task);
        // Should a form turn up after all, it is printed as the failure message; value_or keeps
        // the expression valid in the expected case, where the optional is empty.
        QVERIFY2(!outcome.form, outcome.form.value_or("").c_str());
        // The engine's text is Windows-1252, where the opening quotation mark is one byte; in
        // UTF-8 it takes three. Without the conversion the comparison would fail on the quotation
        // marks and umlauts.
        QCOMPARE(QByteArray::fromStdString(ansi::ToUtf8(outcome.reason)), reason);
    }

    // The participle may stand in any gender where the form is built with it
    // and an auxiliary; the participle cell itself is the masculine, the
    // supine has no gender.
    void otherGenders_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::addColumn<TaskCode>("task");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        const VerbEntry amare = Verb("amare", "amavi", "amatus");
        const TaskCode perfectSubjunctive3pl = Code(3, 2, Tense::kPerfect, Voice::kPassive, Mood::kSubjunctive);
        const TaskCode perfectInfinitive = Code(1, 1, Tense::kPerfect, Voice::kPassive, Mood::kInfinitive);
        const TaskCode futureInfinitive = Code(1, 1, Tense::kFuture1, Voice::kActive, Mood::kInfinitive);
        QTest::newRow("amata sim") << amare << Code(1, 1, Tense::kPerfect, Voice::kPassive, Mood::kSubjunctive)
                                   << QByteArray("amata sim") << true;
        // Gender is free but number is not: amatae is plural like sint and passes, while the
        // singular amatus in the next row fails.
        QTest::newRow("amatae sint") << amare << perfectSubjunctive3pl << QByteArray("amatae sint") << true;
        QTest::newRow("amatus sint") << amare << perfectSubjunctive3pl << QByteArray("amatus sint") << false;
        QTest::newRow("amatae essent") << amare << Code(3, 2, Tense::kPluperfect, Voice::kPassive, Mood::kSubjunctive)
                                       << QByteArray("amatae essent") << true;
        // The perfect infinitive takes the participle in the accusative or the nominative, as this
        // row and the next show, but only in the singular: amatos is refused.
        QTest::newRow("amatam esse") << amare << perfectInfinitive << QByteArray("amatam esse") << true;
        QTest::newRow("amatus esse") << amare << perfectInfinitive << QByteArray("amatus esse") << true;
        QTest::newRow("amatos esse") << amare << perfectInfinitive << QByteArray("amatos esse") << false;
        QTest::newRow("amaturam esse") << amare << futureInfinitive << QByteArray("amaturam esse") << true;
        QTest::newRow("amatam iri") << amare << Code(1, 1, Tense::kFuture1, Voice::kPassive, Mood::kInfinitive)
                                    << QByteArray("amatam iri") << false;
        QTest::newRow("amata for amatus") << amare << Code(1, 1, Tense::kPerfect, Voice::kPassive, Mood::kParticiple)
                                          << QByteArray("amata") << false;
        // A deponent's perfect is asked for as active although it is built with participle and
        // auxiliary, so the free gender has to work for that voice too.
        QTest::newRow("hortata est") << Verb("hortari", "hortatus sum", "") << Code(3, 1, Tense::kPerfect, Voice::kActive)
                                     << QByteArray("hortata est") << true;
        QTest::newRow("hortatae simus") << Verb("hortari", "hortatus sum", "")
                                        << Code(1, 2, Tense::kPerfect, Voice::kActive, Mood::kSubjunctive)
                                        << QByteArray("hortatae simus") << true;
        // The short form fore belongs to esse alone. The row "amare fore" further down makes sure
        // it is not accepted as the future infinitive of another verb.
        QTest::newRow("esse fore") << Verb("esse", "fui", "") << futureInfinitive << QByteArray("fore") << true;
        QTest::newRow("esse futuram esse") << Verb("esse", "fui", "") << futureInfinitive
                                           << QByteArray("futuram esse") << true;
        QTest::newRow("amare fore") << amare << futureInfinitive << QByteArray("fore") << false;
        // The variants of the indicative's perfect are not the subjunctive's.
        QTest::newRow("amarim") << amare << Code(1, 1, Tense::kPerfect, Voice::kActive, Mood::kSubjunctive)
                                << QByteArray("amarim") << false;
    }

    void otherGenders()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(TaskCode, task);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        // IsAcceptedAnswer is called in two ways: here it gets only verb, task and answer, below
        // it is also handed the form already built. Both must reach the same verdict.
        QCOMPARE(IsAcceptedAnswer(verb, task, answer.toStdString()), accepted);
        const FormOutcome built = ConjugateVerb(verb, task);
        // Guards the dereference in the next line. It also means that each row here needs a task
        // the verb has a form for, even where the answer is to be refused.
        QVERIFY(built.form);
        QCOMPARE(IsAcceptedAnswer(verb, task, *built.form, answer.toStdString()), accepted);
    }

    // The forms that stand on no rule of the principal parts: future
    // participles on a stem of their own, whatever the perfect participle;
    // the gerundives that stay (a deponent or semi-deponent that takes an
    // object); a deponent in -i with a one-letter stem.
    void ownForms_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::addColumn<TaskCode>("task");
        QTest::addColumn<QByteArray>("form");
        const TaskCode pfa = Code(1, 1, Tense::kFuture1, Voice::kActive, Mood::kParticiple);
        const TaskCode futureInfinitive = Code(1, 1, Tense::kFuture1, Voice::kActive, Mood::kInfinitive);
        const TaskCode gerundive = Code(1, 1, Tense::kPresent, Voice::kPassive, Mood::kGerundive);
        // Streams the values in the order of the three columns above; changing the columns means
        // changing this line as well.
        const auto row = [](const char* name, const VerbEntry& verb, const TaskCode& task, const char* form) {
            QTest::newRow(name) << verb << task << QByteArray(form);
        };
        // The usual step from the perfect participle, -us to -urus, would turn mortuus into
        // mortuurus; the form wanted is moriturus.
        row("mori", Verb("mori", "mortuus sum", "", 2), pfa, "moriturus");
        // The infinitive has to use the same special stem, here in the accusative: moriturus
        // becomes moriturum esse.
        row("mori future infinitive", Verb("mori", "mortuus sum", "", 2), futureInfinitive, "moriturum esse");
        // Compounds follow their simple verb: emori like mori, and below renasci like nasci,
        // adoriri like oriri, perfrui like frui.
        row("emori", Verb("emori", "emortuus sum", "", 2), pfa, "emoriturus");
        row("nasci", Verb("nasci", "natus sum", "", 1), pfa, "nasciturus");
        row("renasci", Verb("renasci", "renatus sum", "", 1), pfa, "renasciturus");
        row("oriri", Verb("oriri", "ortus sum", ""), pfa, "oriturus");
        row("adoriri", Verb("adoriri", "adortus sum", ""), pfa, "adoriturus");
        row("frui", Verb("frui", "fructus sum", "", 1), pfa, "fruiturus");
        row("perfrui", Verb("perfrui", "perfructus sum", "", 1), pfa, "perfruiturus");
        // Partus would regularly lead to parturus, but the form is pariturus. The verb is given
        // with its perfect peperi and class 2, since another parere has the perfect parui.
        row("parere, peperi", Verb("parere", "peperi", "partus", 2), pfa, "pariturus");
        row("parere future infinitive", Verb("parere", "peperi", "partus", 2), futureInfinitive, "pariturum esse");
        // The counter-check to parere: parare also begins with par-, yet goes the regular way from
        // paratus to paraturus.
        row("parare keeps its own", Verb("parare", "paravi", "paratus"), pfa, "paraturus");
        row("hortandus", Verb("hortari", "hortatus sum", ""), gerundive, "hortandus");
        row("adoriendus", Verb("adoriri", "adortus sum", ""), gerundive, "adoriendus");
        // Audere takes an object and keeps its gerundive, whereas gaudere and solere, also
        // semi-deponents of class 0, are refused one in reasons_data.
        row("audendus", Verb("audere", "ausus sum", "", 0), gerundive, "audendus");
        // Without its -i, uti leaves just ut-, to which the endings are added: ut-or, ut-eris,
        // ut-ebantur, ut-erer. These four rows cover present, imperfect and subjunctive on that
        // short stem.
        row("uti present", Verb("uti", "usus sum", "", 1), Code(1, 1, Tense::kPresent, Voice::kActive), "utor");
        row("uti 2nd sg", Verb("uti", "usus sum", "", 1), Code(2, 1, Tense::kPresent, Voice::kActive), "uteris");
        row("uti imperfect", Verb("uti", "usus sum", "", 1), Code(3, 2, Tense::kImperfect, Voice::kActive), "utebantur");
        row("uti subjunctive", Verb("uti", "usus sum", "", 1),
            Code(1, 1, Tense::kImperfect, Voice::kActive, Mood::kSubjunctive), "uterer");
    }

    void ownForms()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(TaskCode, task);
        QFETCH(QByteArray, form);
        // Compared through Shown, so a form that is missing fails with the engine's reason in
        // brackets.
        QCOMPARE(Shown(ConjugateVerb(verb, task)), form);
    }

    // The shortened perfects are right in every mood that has them; the
    // school form is what the solution shows.
    void shortenedForms_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::addColumn<TaskCode>("task");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        const VerbEntry amare = Verb("amare", "amavi", "amatus");
        const TaskCode pluperfect1sg = Code(1, 1, Tense::kPluperfect, Voice::kActive, Mood::kSubjunctive);
        const TaskCode perfectInfinitive = Code(1, 1, Tense::kPerfect, Voice::kActive, Mood::kInfinitive);
        const auto row = [](const char* name, const VerbEntry& verb, const TaskCode& task, const char* answer,
                            bool accepted) { QTest::newRow(name) << verb << task << QByteArray(answer) << accepted; };
        // The full form is amavissem; the shortened one drops -vi- before the double s.
        row("amassem", amare, pluperfect1sg, "amassem", true);
        row("amassetis", amare, Code(2, 2, Tense::kPluperfect, Voice::kActive, Mood::kSubjunctive), "amassetis", true);
        row("amasse", amare, perfectInfinitive, "amasse", true);
        row("audisse", Verb("audire", "audivi", "auditus"), perfectInfinitive, "audisse", true);
        // Audivisse has two short forms: audisse loses -vi-, audiisse only the v. Both must pass.
        row("audiisse", Verb("audire", "audivi", "auditus"), perfectInfinitive, "audiisse", true);
        row("audissem", Verb("audire", "audivi", "auditus"), pluperfect1sg, "audissem", true);
        // Losing only the v is right here, audiverim to audierim, although amarim, which drops
        // -ve-, is refused below for the same tense and mood.
        row("audierim", Verb("audire", "audivi", "auditus"), Code(1, 1, Tense::kPerfect, Voice::kActive, Mood::kSubjunctive),
            "audierim", true);
        row("delesse", Verb("delere", "delevi", "deletus", 0), perfectInfinitive, "delesse", true);
        // The shortening works on the perfect and not on the infinitive: novi gives novisse and
        // from it nosse.
        row("nosse", Verb("noscere", "novi", "notus", 1), perfectInfinitive, "nosse", true);
        row("nossem", Verb("noscere", "novi", "notus", 1), pluperfect1sg, "nossem", true);
        // Amaveram may be shortened in the indicative, so the refusal of amarim must not be
        // widened to the whole perfect system.
        row("amaram", amare, Code(1, 1, Tense::kPluperfect, Voice::kActive), "amaram", true);
        // ire: the full perfect and the one on iv- beside the contracted school form.
        row("iisse", Verb("ire", "ii", ""), perfectInfinitive, "iisse", true);
        // Accepted even though the perfect is entered as ii, so the form on iv- does not come from
        // the principal part as written.
        row("ivisse", Verb("ire", "ii", ""), perfectInfinitive, "ivisse", true);
        row("redissem", Verb("redire", "redii", "reditus"), pluperfect1sg, "rediissem", true);
        // Not every shortening: no syncope where no -iss- follows, nor of a stem without v.
        row("amarim", amare, Code(1, 1, Tense::kPerfect, Voice::kActive, Mood::kSubjunctive), "amarim", false);
        // Rexi has no v to lose, so rexissem must not shrink to rexsem.
        row("rexsem", Verb("regere", "rexi", "rectus", 1), pluperfect1sg, "rexsem", false);
        // The two wrong shortenings of amavisse: amase has lost one s too many, and amavsse in the
        // next row drops the i but keeps the v.
        row("amase", amare, perfectInfinitive, "amase", false);
        row("amavsse", amare, perfectInfinitive, "amavsse", false);
    }

    void shortenedForms()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(TaskCode, task);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        // Only the verdict on the answer is compared; which form the engine itself would show
        // plays no part in this test.
        QCOMPARE(IsAcceptedAnswer(verb, task, answer.toStdString()), accepted);
    }

    // Covers a deponent, a semi-deponent and fieri. Amare is the counter-check, without which a
    // HasPassive that returned false for any verb would pass.
    void deponentsHaveNoPassive()
    {
        QVERIFY(!HasPassive(Verb("hortari", "hortatus sum", "")));
        QVERIFY(!HasPassive(Verb("audere", "ausus sum", "", 0)));
        QVERIFY(!HasPassive(Verb("fieri", "factus sum", "")));
        QVERIFY(HasPassive(Verb("amare", "amavi", "amatus")));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMoods)
#include "tst_moods.moc"
