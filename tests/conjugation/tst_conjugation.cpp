// ConjugateVerb and its companions: the irregular verbs against paradigms
// written out by hand, the compounds' prefixes, which verbs have a passive,
// why a form is missing, which answers count as right, and what "hinzufügen"
// makes of an infinitive.
#include "tests/support/TextHelpers.h"
#include "tests/conjugation/HandParadigms.h"
#include "tests/support/TaskCodes.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/EndingTables.h"
#include "core/trainer/exercise/AnswerDescription.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Conjugation defaults to -1, which the rows use for a verb whose class nobody chose. Verbs in
// -are such as amare conjugate without it, while regere and the active of facere need 1 and 2 here
// to get their present forms.
VerbEntry Verb(const char* infinitive, const char* perfect, const char* participle, int conjugation = -1)
{
    return {infinitive, perfect, participle, conjugation};
}

// The four columns must keep the names FetchCode asks for, and each row must stream its values in
// this order, after the verb. All four are int, so Qt Test's type check would not notice two of
// them swapped.
void AddCodeColumns()
{
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("voice");
}

// Works only inside a test function whose _data slot called AddCodeColumns, because QFETCH looks
// the values up by name in the current row. The ints are handed on as they are, so a row can also
// carry a person 4 or a voice 2.
TaskCode FetchCode()
{
    QFETCH(int, person);
    QFETCH(int, number);
    QFETCH(int, tense);
    QFETCH(int, voice);
    return CodeFromInts(person, number, tense, voice);
}

} // namespace

// Registers VerbEntry as a meta type so that it can travel through a test table's columns. The
// macro has to stand outside any namespace and ahead of the addColumn and QFETCH uses of the type.
Q_DECLARE_METATYPE(VerbEntry)

class TestConjugation : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: this one fills the table, then irregularForms runs once for
    // each row. Renaming only one of the two breaks the pairing.
    void irregularForms_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        AddCodeColumns();
        QTest::addColumn<QString>("expected");
        for (const hand::WorkedVerb& worked : hand::kIrregularVerbs) {
            for (const hand::Paradigm& paradigm : worked.paradigms) {
                // The six forms of a paradigm are laid out as 1st to 3rd singular, then 1st to 3rd
                // plural. The index gives both numbers back: i = 4 becomes person 4 % 3 + 1 = 2
                // and number 4 / 3 + 1 = 2, the second person plural. A paradigm written in
                // another order would be tested against the wrong cells.
                for (int i = 0; i < 6; ++i) {
                    QTest::addRow("%s %s %s", worked.verb.infinitive.c_str(), paradigm.name, hand::kPersonNumber[i])
                        << worked.verb << i % 3 + 1 << i / 3 + 1 << int(paradigm.tense) << int(paradigm.voice)
                        << QString::fromLatin1(paradigm.forms[i]);
                }
            }
        }
    }

    void irregularForms()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(QString, expected);
        const TaskCode code = FetchCode();
        const FormOutcome outcome = ConjugateVerb(verb, code);
        // An absent form is shown as "none", so a failure prints it beside the expected form
        // instead of reading an empty optional.
        QCOMPARE(U(outcome.form.value_or("none")), expected);
        QCOMPARE(U(outcome.reason), QString());
        // The handwritten form also goes back in as a learner's answer, which ties the acceptance
        // check to the same paradigms as the building of forms.
        QVERIFY(IsAcceptedAnswer(verb, code, A(expected)));
    }

    // A verb written out with its active only has no passive form at all;
    // one written out with both voices has all 36 passive forms.
    void irregularVoices_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::addColumn<bool>("passive");
        for (const hand::WorkedVerb& worked : hand::kIrregularVerbs) {
            // The expectation is read off the handwritten data: one passive paradigm is enough to
            // say that the verb has a passive. A paradigm added there changes this row without any
            // flag to keep in step.
            const bool passive = std::any_of(worked.paradigms.begin(), worked.paradigms.end(),
                                             [](const hand::Paradigm& p) { return p.voice == CodeOf(Voice::kPassive); });
            QTest::newRow(worked.verb.infinitive.c_str()) << worked.verb << passive;
        }
        // The participle does not give ire or redire a passive.
        QTest::newRow("ire with itum") << Verb("ire", "ii", "itum") << false;
        QTest::newRow("redire with reditum") << Verb("redire", "redii", "reditum") << false;
    }

    // Holds HasPassive and ConjugateVerb to the same answer. HasPassive is compared once, then all
    // task codes are built and the passive forms counted, so the two cannot disagree about a verb
    // unnoticed.
    void irregularVoices()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(bool, passive);
        QCOMPARE(HasPassive(verb), passive);
        int passiveForms = 0;
        for (const TaskCode& code : AllTaskCodes()) {
            const FormOutcome outcome = ConjugateVerb(verb, code);
            // These verbs must have every active form, whatever their passive. The continue keeps
            // active codes out of the count and out of the checks on the reason, which hold for
            // passive codes only.
            if (code.voice == Voice::kActive) {
                QVERIFY(outcome.form);
                continue;
            }
            // Adds 1 for a form and 0 for none. The reason checked next depends on the entry: ire
            // with itum has a participle, so the text must say that ire has no passive rather than
            // ask for a participle.
            passiveForms += outcome.form.has_value();
            // A table verb has none; a compound of ire has one only with a participle.
            if (!passive && verb.participle.empty() && !endings::FindTableVerb(verb.infinitive))
                QCOMPARE(U(outcome.reason), U(no_form::kNoParticiple));
            else if (!passive)
                QCOMPARE(U(outcome.reason), u"„%1“ hat kein Passiv"_s.arg(U(verb.infinitive)));
        }
        // Six tenses times three persons times two numbers make 36 passive codes. Comparing the
        // total also catches a verb that has its passive only in part, which HasPassive alone
        // would not show.
        QCOMPARE(passiveForms, passive ? 36 : 0);
    }

    // The compounds as prefixes on their simple verb's table, assimilated
    // prefixes included; -ficere compounds stay regular.
    void compoundForms_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        AddCodeColumns();
        QTest::addColumn<QString>("expected");
        // Lets the rows below name their codes with enumerators and turns them into the ints of
        // the columns, in the order AddCodeColumns set up.
        const auto row = [](const char* name, const VerbEntry& verb, TaskCode c, const char* form) {
            QTest::newRow(name) << verb << CodeOf(c.person) << CodeOf(c.number) << CodeOf(c.tense) << CodeOf(c.voice) << QString::fromLatin1(form);
        };
        // The perfect can carry another shape of the prefix than the infinitive: afui, but absum.
        // A present form therefore has to take its prefix from the infinitive.
        row("abesse 1sg", Verb("abesse", "afui", ""), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, "absum");
        row("adesse 2pl", Verb("adesse", "adfui", ""), {Person::kSecond, Number::kPlural, Tense::kPresent, Voice::kActive}, "adestis");
        row("deesse 2sg", Verb("deesse", "defui", ""), {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive}, "dees");
        row("inesse impf 3pl", Verb("inesse", "infui", ""), {Person::kThird, Number::kPlural, Tense::kImperfect, Voice::kActive}, "inerant");
        row("interesse 3sg", Verb("interesse", "interfui", ""), {Person::kThird, Number::kSingular, Tense::kPresent, Voice::kActive}, "interest");
        row("obesse fut 1sg", Verb("obesse", "obfui", ""), {Person::kFirst, Number::kSingular, Tense::kFuture1, Voice::kActive}, "obero");
        row("praeesse 3pl", Verb("praeesse", "praefui", ""), {Person::kThird, Number::kPlural, Tense::kPresent, Voice::kActive}, "praesunt");
        row("subesse 1pl", Verb("subesse", "subfui", ""), {Person::kFirst, Number::kPlural, Tense::kPresent, Voice::kActive}, "subsumus");
        row("superesse 2sg", Verb("superesse", "superfui", ""), {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive}, "superes");
        row("abire 3pl", Verb("abire", "abii", ""), {Person::kThird, Number::kPlural, Tense::kPresent, Voice::kActive}, "abeunt");
        row("exire impf 1sg", Verb("exire", "exii", ""), {Person::kFirst, Number::kSingular, Tense::kImperfect, Voice::kActive}, "exibam");
        // A perfect in -ii contracts before -isti and -istis: obii gives obisti, not obiisti, and
        // transii gives transistis further down.
        row("obire perf 2sg", Verb("obire", "obii", ""), {Person::kSecond, Number::kSingular, Tense::kPerfect, Voice::kActive}, "obisti");
        row("perire 1sg", Verb("perire", "perii", ""), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, "pereo");
        row("adire pass 1sg", Verb("adire", "adii", "aditus"), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}, "adeor");
        row("inire pass 2sg", Verb("inire", "inii", "initus"), {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kPassive}, "iniris");
        row("praeterire pass 3sg", Verb("praeterire", "praeterii", "praeteritus"), {Person::kThird, Number::kSingular, Tense::kPresent, Voice::kPassive},
            "praeteritur");
        row("subire fut pass 2sg", Verb("subire", "subii", "subitus"), {Person::kSecond, Number::kSingular, Tense::kFuture1, Voice::kPassive}, "subiberis");
        row("transire pass 3pl", Verb("transire", "transii", "transitus"), {Person::kThird, Number::kPlural, Tense::kPresent, Voice::kPassive},
            "transeuntur");
        row("transire perf 2pl", Verb("transire", "transii", "transitus"), {Person::kSecond, Number::kPlural, Tense::kPerfect, Voice::kActive}, "transistis");
        // The perfect is used as entered: ivi keeps its v and gives ivisti, with nothing to
        // contract, although the same verb entered with ii gives isti.
        row("ire with ivi", Verb("ire", "ivi", ""), {Person::kSecond, Number::kSingular, Tense::kPerfect, Voice::kActive}, "ivisti");
        row("afferre 3sg", Verb("afferre", "attuli", "allatus"), {Person::kThird, Number::kSingular, Tense::kPresent, Voice::kActive}, "affert");
        row("afferre perf pass", Verb("afferre", "attuli", "allatus"), {Person::kThird, Number::kSingular, Tense::kPerfect, Voice::kPassive}, "allatus est");
        row("conferre 2sg", Verb("conferre", "contuli", "collatus"), {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive}, "confers");
        // The present of ferre has no vowel before the ending, so the second person singular
        // passive is deferris. The future has one, as in transfereris below, and the two cells
        // must not be mixed up.
        row("deferre pass 2sg", Verb("deferre", "detuli", "delatus"), {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kPassive}, "deferris");
        row("differre 3pl", Verb("differre", "distuli", "dilatus"), {Person::kThird, Number::kPlural, Tense::kPresent, Voice::kActive}, "differunt");
        row("efferre pass 3sg", Verb("efferre", "extuli", "elatus"), {Person::kThird, Number::kSingular, Tense::kPresent, Voice::kPassive}, "effertur");
        row("inferre 2pl", Verb("inferre", "intuli", "illatus"), {Person::kSecond, Number::kPlural, Tense::kPresent, Voice::kActive}, "infertis");
        row("offerre perf 1sg", Verb("offerre", "obtuli", "oblatus"), {Person::kFirst, Number::kSingular, Tense::kPerfect, Voice::kActive}, "obtuli");
        row("offerre 2sg", Verb("offerre", "obtuli", "oblatus"), {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive}, "offers");
        row("perferre fut 1sg", Verb("perferre", "pertuli", "perlatus"), {Person::kFirst, Number::kSingular, Tense::kFuture1, Voice::kActive}, "perferam");
        row("praeferre impf", Verb("praeferre", "praetuli", "praelatus"), {Person::kThird, Number::kSingular, Tense::kImperfect, Voice::kActive}, "praeferebat");
        row("proferre pass 1sg", Verb("proferre", "protuli", "prolatus"), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}, "proferor");
        row("referre 1sg", Verb("referre", "rettuli", "relatus"), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, "refero");
        row("transferre fut pass", Verb("transferre", "transtuli", "translatus"), {Person::kSecond, Number::kSingular, Tense::kFuture1, Voice::kPassive},
            "transfereris");
        // Class 2 supplies the i of conficior. Compounds in -ficere build their passive from their
        // own stem, whereas satisfacere at the end of the table follows facere and gives satisfit.
        row("conficere pass 1sg", Verb("conficere", "confeci", "confectus", 2), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive},
            "conficior");
        row("conficere pass 2sg", Verb("conficere", "confeci", "confectus", 2), {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kPassive},
            "conficeris");
        row("efficere fut pass", Verb("efficere", "effeci", "effectus", 2), {Person::kFirst, Number::kSingular, Tense::kFuture1, Voice::kPassive}, "efficiar");
        // Only the passive of facere leaves the regular pattern. Its active is built through class
        // 2, so facio and facies would be lost if the verb were sent to a table as a whole.
        row("facere act 1sg", Verb("facere", "feci", "factus", 2), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, "facio");
        row("facere fut act", Verb("facere", "feci", "factus", 2), {Person::kSecond, Number::kSingular, Tense::kFuture1, Voice::kActive}, "facies");
        // Not in the tables: by the prefix on ire's forms; ambire and
        // venire are no compounds of ire.
        row("circumire", Verb("circumire", "circumii", "circumitus"), {Person::kThird, Number::kPlural, Tense::kPresent, Voice::kActive}, "circumeunt");
        row("anteire impf", Verb("anteire", "anteii", ""), {Person::kFirst, Number::kSingular, Tense::kImperfect, Voice::kActive}, "anteibam");
        // The letters -ire at the end do not make a compound. Split into a prefix and ire, ambire
        // would come out as ambeunt and venire as veneo.
        row("ambire", Verb("ambire", "ambivi", "ambitus"), {Person::kThird, Number::kPlural, Tense::kPresent, Voice::kActive}, "ambiunt");
        row("venire", Verb("venire", "veni", ""), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, "venio");
        row("circumferre", Verb("circumferre", "circumtuli", "circumlatus"), {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive}, "circumfers");
        row("satisfacere pass", Verb("satisfacere", "satisfeci", "satisfactus", 2), {Person::kThird, Number::kSingular, Tense::kPresent, Voice::kPassive},
            "satisfit");
    }

    void compoundForms()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(QString, expected);
        QCOMPARE(U(ConjugateVerb(verb, FetchCode()).form.value_or("none")), expected);
    }

    void hasPassive_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::addColumn<bool>("passive");
        QTest::newRow("amare amatus") << Verb("amare", "amavi", "amatus") << true;
        QTest::newRow("pugnare without participle") << Verb("pugnare", "pugnavi", "") << false;
        // A participle that is nothing but its ending leaves no stem, so it counts like no
        // participle at all.
        QTest::newRow("amare us") << Verb("amare", "amavi", "us") << false;
        // A usable participle is enough for a passive even where no rule fits the infinitive,
        // because the perfect system is built without the infinitive.
        QTest::newRow("no rule, participle") << Verb("xyz", "xyi", "xytus") << true;
        QTest::newRow("adire aditus") << Verb("adire", "adii", "aditus") << true;
        QTest::newRow("adire without participle") << Verb("adire", "adii", "") << false;
        QTest::newRow("ferre without participle") << Verb("ferre", "tuli", "") << false;
        // Here the verb decides and not the entry: posse stays without a passive although a
        // participle is given. For ferre just above it is the other way round, and the empty
        // participle takes the passive away.
        QTest::newRow("posse with participle") << Verb("posse", "potui", "potus") << false;
        QTest::newRow("facere factus") << Verb("facere", "feci", "factus", 2) << true;
    }

    void hasPassive()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(bool, passive);
        QCOMPARE(HasPassive(verb), passive);
        // Only the negative answer is checked form by form. A positive one does not promise all 36
        // forms, as xyz with xytus shows: it counts as having a passive, yet its infinitive fits
        // no rule for the present system.
        for (const TaskCode& code : AllTaskCodes()) {
            if (code.voice == Voice::kPassive && !passive)
                QVERIFY(!ConjugateVerb(verb, code).form);
        }
    }

    // Where there is no form, the reason names what the learner can mend;
    // the other system of the same verb is still built.
    void noFormReasons_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        AddCodeColumns();
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("reason");
        // A row gives either a form or a reason and leaves the other empty; noFormReasons relies
        // on that to decide which of the two it expects.
        const auto row = [](const char* name, const VerbEntry& verb, TaskCode c, const char* form,
                            std::string_view reason) {
            QTest::newRow(name) << verb << CodeOf(c.person) << CodeOf(c.number) << CodeOf(c.tense) << CodeOf(c.voice) << QString::fromLatin1(form)
                                << U(reason);
        };
        const auto present = TaskCode{Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive};
        // The second person is used because its ending shows: xyi has to become xyisti, so handing
        // back the entered perfect unchanged would not pass.
        const auto perfect = TaskCode{Person::kSecond, Number::kSingular, Tense::kPerfect, Voice::kActive};
        const auto perfectPassive = TaskCode{Person::kFirst, Number::kPlural, Tense::kPerfect, Voice::kPassive};
        row("no ending", Verb("xyz", "xyi", "xytus"), present, "", no_form::kInfinitiveEnding);
        row("no ending, perfect built", Verb("xyz", "xyi", "xytus"), perfect, "xyisti", {});
        // Infinitives are matched byte for byte. Capitals are not folded and the blank in the next
        // row is not trimmed, so both entries are told that their ending is unknown.
        row("AMARE", Verb("AMARE", "amavi", "amatus"), present, "", no_form::kInfinitiveEnding);
        row("esse with blank", Verb("esse ", "fui", ""), present, "", no_form::kInfinitiveEnding);
        row("empty infinitive", Verb("", "", ""), present, "", no_form::kInfinitiveEnding);
        row("ere without class", Verb("regere", "rexi", "rectus", -1), present, "", no_form::kClassNotChosen);
        // A class outside the known ones is treated as if none had been chosen, not used to pick
        // some row of endings.
        row("ere class 7", Verb("regere", "rexi", "rectus", 7), {Person::kThird, Number::kPlural, Tense::kFuture1, Voice::kPassive}, "",
            no_form::kClassNotChosen);
        // The class matters only to the present system. The perfect passive takes rectus, puts it
        // in the plural and adds the auxiliary, so recti sumus is built even with -1.
        row("ere without class, perfect built", Verb("regere", "rexi", "rectus", -1), perfectPassive,
            "recti sumus", {});
        row("facere without class", Verb("facere", "feci", "factus", -1), present, "", no_form::kClassNotChosen);
        // The passive of facere comes from fio and needs no class, while the active in the row
        // before is refused without one.
        row("facere without class, passive", Verb("facere", "feci", "factus", -1), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive},
            "fio", {});
        // The ending is recognised, but nothing stands in front of it. That is a different mistake
        // from an unknown ending and gets its own reason, although the perfect and the participle
        // are complete.
        row("are alone", Verb("are", "amavi", "amatus"), present, "", no_form::kInfinitiveStemMissing);
        row("ere alone k", Verb("ere", "rexi", "rectus", 1), {Person::kThird, Number::kPlural, Tense::kPresent, Voice::kActive}, "",
            no_form::kInfinitiveStemMissing);
        // The perfect must be entered in the first person, ending in -i. The form amavit is
        // refused, as is an empty perfect, while a bare i has the ending but no stem and is
        // reported as such.
        row("perfect amavit", Verb("amare", "amavit", "amatus"), perfect, "", no_form::kPerfectEnding);
        row("perfect empty", Verb("amare", "", "amatus"), {Person::kFirst, Number::kSingular, Tense::kFuture2, Voice::kActive}, "", no_form::kPerfectEnding);
        row("perfect empty, present built", Verb("amare", "", "amatus"), present, "amo", {});
        row("perfect i alone", Verb("amare", "i", "amatus"), {Person::kThird, Number::kSingular, Tense::kPluperfect, Voice::kActive}, "",
            no_form::kPerfectStemMissing);
        row("no participle, perfect", Verb("amare", "amavi", ""), perfectPassive, "", no_form::kNoParticiple);
        // The present passive does not contain the participle, yet it is refused without one: the
        // participle is what marks a regular verb as having a passive.
        row("no participle, present", Verb("amare", "amavi", ""), {Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kPassive}, "",
            no_form::kNoParticiple);
        row("participle us", Verb("amare", "amavi", "us"), {Person::kFirst, Number::kSingular, Tense::kFuture2, Voice::kPassive}, "",
            no_form::kParticipleStemMissing);
        row("participle x", Verb("amare", "amavi", "x"), perfectPassive, "", no_form::kParticipleStemMissing);
        // The participle is empty here too, but asking for one would mislead, since no entry gives
        // esse a passive. The reason names the verb instead.
        row("esse passive", Verb("esse", "fui", ""), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}, "", "„esse“ hat kein Passiv"_ansi);
        row("nolle passive", Verb("nolle", "nolui", ""), perfectPassive, "", "„nolle“ hat kein Passiv"_ansi);
        // A complete verb does not rescue an impossible code. Person 4 and, below, voice 2 must
        // end in kNoSuchTask and not in the form of some neighbouring cell.
        row("code out of range", Verb("amare", "amavi", "amatus"), CodeFromInts(4, 1, 0, 0), "",
            no_form::kNoSuchTask);
        row("voice out of range", Verb("amare", "amavi", "amatus"), CodeFromInts(1, 1, 0, 2), "", no_form::kNoSuchTask);
    }

    void noFormReasons()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(QString, form);
        QFETCH(QString, reason);
        const FormOutcome outcome = ConjugateVerb(verb, FetchCode());
        // Form and reason exclude each other: one is there exactly when the other is empty. This
        // line also catches an optional that holds an empty string, which the next comparison
        // would take for no form.
        QCOMPARE(outcome.form.has_value(), reason.isEmpty());
        QCOMPARE(U(outcome.form.value_or("")), form);
        QCOMPARE(U(outcome.reason), reason);
    }

    // A verb with nothing to build on gives no form for any of the 72 codes,
    // and never a bare ending, but always a reason.
    void noBareEndings_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::newRow("empty") << Verb("", "", "");
        // Each part is just its ending, and class 1 is set so that the refusal cannot come from an
        // unchosen class.
        QTest::newRow("endings alone k") << Verb("ere", "i", "us", 1);
        QTest::newRow("endings alone a") << Verb("are", "i", "um");
        QTest::newRow("endings alone ire") << Verb("ire", "i", "");
        QTest::newRow("blanks") << Verb("   ", " ", " ");
        // Cutting the endings off leaves only blanks. Such a remainder must not count as a stem,
        // or the learner would be shown an ending with spaces in front.
        QTest::newRow("blanks before endings") << Verb("  are", " i", "  us");
    }

    void noBareEndings()
    {
        QFETCH(VerbEntry, verb);
        for (const TaskCode& code : AllTaskCodes()) {
            const FormOutcome outcome = ConjugateVerb(verb, code);
            // "ire" is the verb ire: its present system stands in its table.
            if (verb.infinitive == "ire" && code.voice == Voice::kActive && !IsPerfectSystem(code.tense)) {
                // Only the active present system is exempt. The perfect entered as i has no stem,
                // and the passive is refused, so those codes go on to the checks below.
                QVERIFY(outcome.form);
                continue;
            }
            // The form is passed as the message, so a failure shows what was built from nothing.
            QVERIFY2(!outcome.form, outcome.form.value_or("").c_str());
            QVERIFY(!outcome.reason.empty());
        }
    }

    // The forms built with the participle take it in any gender; everything
    // else is compared byte for byte.
    void genderAcceptance_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        AddCodeColumns();
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        const VerbEntry facere = Verb("facere", "feci", "factus", 2);
        const auto row = [](const char* name, const VerbEntry& verb, TaskCode c, const char* answer, bool accepted) {
            QTest::newRow(name) << verb << CodeOf(c.person) << CodeOf(c.number) << CodeOf(c.tense) << CodeOf(c.voice) << QString::fromLatin1(answer)
                                << accepted;
        };
        // These two codes carry the full set of genders. The singular takes factus, facta and
        // factum, the plural facti, factae and facta.
        const auto plqpf3sg = TaskCode{Person::kThird, Number::kSingular, Tense::kPluperfect, Voice::kPassive};
        const auto plqpf3pl = TaskCode{Person::kThird, Number::kPlural, Tense::kPluperfect, Voice::kPassive};
        row("factus erat", facere, plqpf3sg, "factus erat", true);
        row("facta erat", facere, plqpf3sg, "facta erat", true);
        row("factum erat", facere, plqpf3sg, "factum erat", true);
        // Gender is free but number is not: facti and factae are plural and do not go with erat.
        // Only facta fits both numbers, so there the auxiliary alone tells singular from plural.
        row("facti erat", facere, plqpf3sg, "facti erat", false);
        row("factae erat", facere, plqpf3sg, "factae erat", false);
        row("Facta erat", facere, plqpf3sg, "Facta erat", false);
        row("facta  erat", facere, plqpf3sg, "facta  erat", false);
        row("facta erat blank", facere, plqpf3sg, "facta erat ", false);
        // The auxiliary is not free either: eram has the right tense but the first person, and the
        // task asks for the third.
        row("facta eram", facere, plqpf3sg, "facta eram", false);
        row("facti erant", facere, plqpf3pl, "facti erant", true);
        row("factae erant", facere, plqpf3pl, "factae erant", true);
        row("facta erant", facere, plqpf3pl, "facta erant", true);
        row("factus erant", facere, plqpf3pl, "factus erant", false);
        row("factum erant", facere, plqpf3pl, "factum erant", false);
        row("facta sum", facere, {Person::kFirst, Number::kSingular, Tense::kPerfect, Voice::kPassive}, "facta sum", true);
        row("factae sumus", facere, {Person::kFirst, Number::kPlural, Tense::kPerfect, Voice::kPassive}, "factae sumus", true);
        row("factum ero", facere, {Person::kFirst, Number::kSingular, Tense::kFuture2, Voice::kPassive}, "factum ero", true);
        row("facta erimus", facere, {Person::kFirst, Number::kPlural, Tense::kFuture2, Voice::kPassive}, "facta erimus", true);
        row("factae erunt", facere, {Person::kThird, Number::kPlural, Tense::kFuture2, Voice::kPassive}, "factae erunt", true);
        row("fit", facere, {Person::kThird, Number::kSingular, Tense::kPresent, Voice::kPassive}, "fit", true);
        // Swapping endings is meant for participles only. One-word forms such as fio and feci must
        // match exactly, even though feci ends in -i just like the participle facti.
        row("fia not fio", facere, {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kPassive}, "fia", false);
        row("feca not feci", facere, {Person::kFirst, Number::kSingular, Tense::kPerfect, Voice::kActive}, "feca", false);
        row("lata est", Verb("ferre", "tuli", "latus"), {Person::kThird, Number::kSingular, Tense::kPerfect, Voice::kPassive}, "lata est", true);
        // The stem comes from the participle as entered, whatever its ending.
        row("amata sum from amatum", Verb("amare", "amavi", "amatum"), {Person::kFirst, Number::kSingular, Tense::kPerfect, Voice::kPassive}, "amata sum",
            true);
        // An absent form must not equal an empty answer. Comparing the answer with a form
        // defaulted to an empty string would accept this row and the next.
        row("no passive, no answer", Verb("pugnare", "pugnavi", ""), {Person::kFirst, Number::kSingular, Tense::kPerfect, Voice::kPassive}, "", false);
        row("no form, no answer", Verb("xyz", "xyi", "xytus"), {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, "", false);
    }

    void genderAcceptance()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QCOMPARE(IsAcceptedAnswer(verb, FetchCode(), A(answer)), accepted);
    }

    // A code out of range has no row of the paradigms: a fourth person
    // singular does not borrow the auxiliary of the first person plural.
    void genderAcceptanceOutOfRange()
    {
        const VerbEntry facere = Verb("facere", "feci", "factus", 2);
        // With six cells counted from 0, person 4 singular lands on 0 * 3 + 3 = 3, which is also
        // the place of the first person plural, 1 * 3 + 0. Without a range check factus sumus
        // could slip through that way.
        QVERIFY(!IsAcceptedAnswer(facere, CodeFromInts(4, 1, -2, 1), "factus sum", "factus sumus"));
    }

    void classifyInfinitive_data()
    {
        QTest::addColumn<QByteArray>("infinitive");
        // The kind is kept as an int, so the enumeration needs no registration as a meta type and
        // the rows can share the four constants below.
        QTest::addColumn<int>("kind");
        const int regular = int(InfinitiveKind::kRegular), ere = int(InfinitiveKind::kRegularEre),
                  irregular = int(InfinitiveKind::kIrregular), none = int(InfinitiveKind::kNone);
        for (const char* verb : {"esse", "prodesse", "posse", "adesse", "ire", "redire", "adire", "praeterire",
                                 "ferre", "afferre", "auferre", "offerre", "velle", "nolle", "malle"})
            QTest::newRow(verb) << QByteArray(verb) << irregular;
        // Although its passive is irregular, facere is classed with the -ere verbs, because its
        // active still needs the learner to choose a class. The compounds conficere and calefacere
        // are treated alike.
        QTest::newRow("facere") << QByteArray("facere") << ere;
        QTest::newRow("conficere") << QByteArray("conficere") << ere;
        QTest::newRow("regere") << QByteArray("regere") << ere;
        QTest::newRow("amare") << QByteArray("amare") << regular;
        QTest::newRow("audire") << QByteArray("audire") << regular;
        QTest::newRow("circumire") << QByteArray("circumire") << irregular;
        QTest::newRow("interire") << QByteArray("interire") << irregular;
        QTest::newRow("ambire") << QByteArray("ambire") << regular;
        QTest::newRow("venire") << QByteArray("venire") << regular;
        QTest::newRow("calefacere") << QByteArray("calefacere") << ere;
        QTest::newRow("Esse") << QByteArray("Esse") << none;
        QTest::newRow("esse blank") << QByteArray("esse ") << none;
        // This one ends in -eri just as vereri does, so it has to be recognised as irregular
        // before the deponent endings are looked at.
        QTest::newRow("fieri") << QByteArray("fieri") << irregular;
        // A deponent's class follows from -ari and -iri; -eri and the other
        // -i leave it to the radios, as -ere does.
        QTest::newRow("hortari") << QByteArray("hortari") << regular;
        QTest::newRow("largiri") << QByteArray("largiri") << regular;
        QTest::newRow("vereri") << QByteArray("vereri") << ere;
        QTest::newRow("sequi") << QByteArray("sequi") << ere;
        QTest::newRow("pati") << QByteArray("pati") << ere;
        // The deponent ending -i needs something in front of it; alone it is no infinitive.
        QTest::newRow("i") << QByteArray("i") << none;
        QTest::newRow("empty") << QByteArray() << none;
    }

    void classifyInfinitive()
    {
        QFETCH(QByteArray, infinitive);
        QFETCH(int, kind);
        QCOMPARE(int(ClassifyInfinitive(infinitive.toStdString())), kind);
    }

    // The wrong-answer naming builds every form with ConjugateVerb, so an
    // irregular verb's answer is named from its own table. With the principal
    // parts a grammar gives, no indicative form of the tabled verbs stands in
    // two cells: „fereris“ names only the future of ferre, where the
    // consonantal „regeris“ names two cells.
    void wrongAnswerNaming_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("potestis") << Verb("posse", "potui", "") << u"potestis"_s
                                  << u"„potestis“ ist 2. Person Plural Präsens Aktiv"_s;
        // The form itself contains a blank, so the answer has to be compared as a whole and not
        // word by word.
        QTest::newRow("non vult") << Verb("nolle", "nolui", "") << u"non vult"_s
                                  << u"„non vult“ ist 3. Person Singular Präsens Aktiv"_s;
        // When an answer fits two cells, both are named and joined with "oder". The expected text
        // fixes their order as well, with the future ahead of the present.
        QTest::newRow("regeris: two cells") << Verb("regere", "rexi", "rectus", 1) << u"regeris"_s
                                            << u"„regeris“ ist 2. Person Singular Futur1 Passiv oder "
                                               u"2. Person Singular Präsens Passiv"_s;
        QTest::newRow("fereris: one cell") << Verb("ferre", "tuli", "latus") << u"fereris"_s
                                           << u"„fereris“ ist 2. Person Singular Futur1 Passiv"_s;
        QTest::newRow("isti") << Verb("ire", "ii", "") << u"isti"_s << u"„isti“ ist 2. Person Singular Perfekt Aktiv"_s;
        QTest::newRow("fies") << Verb("facere", "feci", "factus", 2) << u"fies"_s
                              << u"„fies“ ist 2. Person Singular Futur1 Passiv"_s;
        // Regular endings would give facior, but the passive of facere is fio, so no cell matches
        // and the description is empty. The same holds for eor, since ire has no passive, although
        // its compound adire does form adeor.
        QTest::newRow("facior is none") << Verb("facere", "feci", "factus", 2) << u"facior"_s << QString();
        QTest::newRow("eor is none") << Verb("ire", "ii", "") << u"eor"_s << QString();
    }

    void wrongAnswerNaming()
    {
        QFETCH(VerbEntry, verb);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        // The description receives only this callback and no verb, so each name it gives rests on
        // the forms ConjugateVerb builds. Capturing by reference is enough because the callback is
        // used within this function.
        const auto build = [&verb](const TaskCode& code) { return ConjugateVerb(verb, code).form; };
        QCOMPARE(U(DescribeWrongAnswer(A(answer), build)), expected);
    }
};

// Supplies a main that runs the slots under a QCoreApplication, so no display is needed. The moc
// output is included after it because the Q_OBJECT class is defined in a source file rather than a
// header.
QTEST_GUILESS_MAIN(TestConjugation)
#include "tst_conjugation.moc"
