// The starter list teaches only right Latin: every form of every verb in it,
// as the trainer asks it, against paradigms written out by hand where there
// is one for the verb, and otherwise against the hand-written paradigm of its
// class's model verb with the stems exchanged ("laudare goes like amare").
// A sample of the built-in lexicon is checked the same way.
#include "core/lexicon/Lexicon.h"
#include "core/trainer/verbs/VerbCheck.h"
#include "core/resources/StarterVerbs.h"
#include "tests/conjugation/HandParadigms.h"
#include "tests/support/TextHelpers.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/exercise/AnswerDescription.h"

#include <QTest>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace {

const hand::Paradigm* HandWritten(const VerbEntry& verb, const TaskCode& code)
{
    using Verbs = std::span<const hand::WorkedVerb>;
    for (const Verbs verbs : {Verbs(hand::kWorkedVerbs), Verbs(hand::kIrregularVerbs)}) {
        for (const hand::WorkedVerb& worked : verbs) {
            if (worked.verb != verb)
                continue;
            for (const hand::Paradigm& paradigm : worked.paradigms) {
                if (paradigm.tense == CodeOf(code.tense) && paradigm.voice == CodeOf(code.voice))
                    return &paradigm;
            }
        }
    }
    return nullptr;
}

// The class a grammar gives by the infinitive and, for "ere", the chosen
// conjugation; '\0' for none.
char ClassOf(const VerbEntry& verb)
{
    const std::string& infinitive = verb.infinitive;
    if (infinitive.ends_with("are"))
        return 'a';
    if (infinitive.ends_with("ire"))
        return 'i';
    if (infinitive.ends_with("ere") && verb.conjugation >= 0 && verb.conjugation <= 2)
        return "ekl"[verb.conjugation];
    return '\0';
}

// The model verb of a class: amare, monere, audire, regere, capere, in the
// order the worked paradigms list them.
const VerbEntry* Model(const VerbEntry& verb)
{
    const auto index = std::string_view("aeikl").find(ClassOf(verb));
    return index == std::string_view::npos ? nullptr : &hand::kWorkedVerbs[index].verb;
}

std::string Less(const std::string& text, std::size_t count)
{
    return text.substr(0, text.size() - count);
}

// The model's form with the model's stem for this system exchanged for the
// verb's: amav-erat → laudav-erat, amat-us est → laudat-us est.
std::optional<std::string> ByAnalogy(const VerbEntry& verb, const TaskCode& code, QString& problem)
{
    const VerbEntry* model = Model(verb);
    if (model == nullptr) {
        problem = "no model verb";
        return std::nullopt;
    }
    const hand::Paradigm* paradigm = HandWritten(*model, code);
    if (paradigm == nullptr) {
        problem = "no model paradigm";
        return std::nullopt;
    }
    const std::string form = paradigm->forms[ParadigmRow(code)];
    std::string modelStem, stem;
    if (!IsPerfectSystem(code.tense)) {
        modelStem = Less(model->infinitive, 3);
        stem = Less(verb.infinitive, 3);
    } else if (code.voice == Voice::kActive) {
        modelStem = Less(model->perfect, 1);
        stem = Less(verb.perfect, 1);
    } else {
        modelStem = Less(model->participle, 2);
        stem = Less(verb.participle, 2);
    }
    if (!form.starts_with(modelStem)) {
        problem = QString("model form %1 lacks the stem %2").arg(form.c_str(), modelStem.c_str());
        return std::nullopt;
    }
    return stem + form.substr(modelStem.size());
}

} // namespace

Q_DECLARE_METATYPE(VerbEntry)

class TestStarterVerbs : public QObject {
    Q_OBJECT

private slots:
    void everyForm_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < StarterVerbs().size(); ++i)
            QTest::newRow(StarterVerbs()[i].infinitive.c_str()) << int(i);
    }

    // A verb without participle is asked in the active only, and has no
    // passive form to give; every other cell has exactly the grammar's form.
    void everyForm()
    {
        QFETCH(int, index);
        const VerbEntry& verb = StarterVerbs()[index];
        QVERIFY(ClassifyInfinitive(verb.infinitive) != InfinitiveKind::kNone);
        QCOMPARE(HasPassive(verb), !verb.participle.empty());
        QCOMPARE(QString::fromStdString(CheckVerb(verb)), QString());

        int handWritten = 0;
        for (const TaskCode& code : AllTaskCodes()) {
            const QString cell = U(DescribeTask(code));
            const std::optional<std::string> built = ConjugateVerb(verb, code).form;
            if (code.voice == Voice::kPassive && verb.participle.empty()) {
                QVERIFY2(!built, qPrintable(cell));
                continue;
            }
            std::optional<std::string> expected;
            QString problem;
            if (const hand::Paradigm* paradigm = HandWritten(verb, code)) {
                expected = paradigm->forms[ParadigmRow(code)];
                ++handWritten;
            } else {
                expected = ByAnalogy(verb, code, problem);
            }
            QVERIFY2(expected, qPrintable(cell + ": " + problem));
            if (built != expected) {
                QFAIL(qPrintable(QString("%1: built %2, expected %3")
                                     .arg(cell, QString::fromStdString(built.value_or("nothing")),
                                          QString::fromStdString(*expected))));
            }
        }
        // The verbs written out in full are checked against their own forms.
        const std::set<std::string> full = {"amare", "monere", "audire", "regere", "capere",
                                            "esse",  "posse",  "ire",    "ferre",  "velle"};
        if (full.contains(verb.infinitive))
            QCOMPARE(handWritten, verb.participle.empty() ? 36 : 72);
    }

    // A sample of the lexicon's regular verbs (every tenth the trainer
    // accepts) is conjugated by the model of its class in every cell.
    void lexiconSample_data()
    {
        QTest::addColumn<VerbEntry>("verb");
        int accepted = 0;
        for (const LexiconVerb& known : LexiconVerbs()) {
            const VerbEntry verb{std::string(known.infinitive), std::string(known.perfect),
                                 std::string(known.participle), ConjugationCode(known.conjugation)};
            if (!known.base.empty() || ClassOf(verb) == '\0' || !CheckVerb(verb).empty() ||
                ClassifyInfinitive(verb.infinitive) == InfinitiveKind::kIrregular)
                continue;
            if (accepted++ % 10 == 0)
                QTest::addRow("%s %s", verb.infinitive.c_str(), verb.perfect.c_str()) << verb;
        }
        QVERIFY(accepted > 2000);
    }

    void lexiconSample()
    {
        QFETCH(VerbEntry, verb);
        for (const TaskCode& code : AllTaskCodes()) {
            const std::optional<std::string> built = ConjugateVerb(verb, code).form;
            if (code.voice == Voice::kPassive && verb.participle.empty()) {
                QVERIFY(!built);
                continue;
            }
            QString problem;
            const std::optional<std::string> expected = ByAnalogy(verb, code, problem);
            QVERIFY2(expected, qPrintable(problem));
            QVERIFY2(built == expected, qPrintable(U(DescribeTask(code)) + ": " + QString::fromStdString(built.value_or("nothing")) +
                                                 " / " + QString::fromStdString(*expected)));
        }
    }

    // About thirty common verbs of the five classes, the irregular ones, and
    // the intransitive verbs without participle.
    void contents()
    {
        std::set<std::string> infinitives;
        std::set<char> classes;
        int regular = 0;
        for (const VerbEntry& verb : StarterVerbs()) {
            QVERIFY2(infinitives.insert(verb.infinitive).second, verb.infinitive.c_str());
            if (ClassifyInfinitive(verb.infinitive) != InfinitiveKind::kIrregular && ClassOf(verb) != '\0') {
                ++regular;
                classes.insert(ClassOf(verb));
            }
        }
        QVERIFY(regular >= 25 && regular <= 35);
        QCOMPARE(classes, (std::set<char>{'a', 'e', 'i', 'k', 'l'}));
        for (const char* verb : {"esse", "posse", "ire", "ferre", "velle", "facere"})
            QVERIFY2(infinitives.contains(verb), verb);
        for (const VerbEntry& verb : StarterVerbs()) {
            const bool intransitive = std::set<std::string>{"pugnare", "laborare", "manere", "venire", "esse",
                                                            "posse", "ire", "velle"}
                                          .contains(verb.infinitive);
            QVERIFY2(verb.participle.empty() == intransitive, verb.infinitive.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(TestStarterVerbs)
#include "tst_starterverbs.moc"
