/*
 * Checks how verb forms are put into German words: the description of a form code, the question
 * posed for it, and the sentence telling a learner which other forms a wrong answer would have
 * been. The first two tests walk the complete code lists and check that descriptions, list
 * positions and cell indices agree. The describe test replaces the conjugation engine with a small
 * table of forms, so its results depend on the wording and ordering alone.
 */
#include "tests/support/TextHelpers.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/FormCells.h"

#include <QTest>

#include <map>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using MoodKey = std::tuple<Mood, int, int, int, int>;

// Flattens a code into something a std::map can order. All but the mood become numbers, which lets
// the table in describe() be written as {mood, person, number, tense, voice}.
MoodKey KeyOf(const TaskCode& c)
{
    return {c.mood, CodeOf(c.person), CodeOf(c.number), CodeOf(c.tense), CodeOf(c.voice)};
}

using Key = std::tuple<Person, Number, Tense, Voice>;

// A builder that knows only a few forms; every other code builds nothing.
FormBuilderFn TableBuilder(std::map<MoodKey, std::string> forms)
{
    // The map is moved into the lambda, so the builder owns its forms and stays valid after this
    // function returns.
    return [forms = std::move(forms)](const TaskCode& c) -> std::optional<std::string> {
        const auto it = forms.find(KeyOf(c));
        return it == forms.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

constexpr Mood kInd = Mood::kIndicative;

} // namespace

class TestAnswerDescription : public QObject {
    Q_OBJECT

private slots:
    void allCodesAreDistinctAndInRange()
    {
        // The set swallows duplicates, so its size proves the codes distinct: 3 persons x 2
        // numbers x 6 tenses x 2 voices = 72.
        std::set<Key> seen;
        for (const TaskCode& c : AllTaskCodes()) {
            QVERIFY(!DescribeTask(c).empty());
            seen.insert({c.person, c.number, c.tense, c.voice});
        }
        QCOMPARE(seen.size(), std::size_t(72));
        // A person outside the range is described by an empty string.
        QCOMPARE(DescribeTask({static_cast<Person>(0), Number::kSingular, Tense::kPresent, Voice::kActive}), std::string());
    }

    // Every form of every mood has a description of its own, and the list
    // of them starts with the 72 indicative cells in their old order, so
    // what is kept by cell index keeps its meaning.
    void everyFormIsDescribedOnce()
    {
        const auto all = AllFormCodes();
        QCOMPARE(all.size(), kFormCellCount);
        std::set<std::string> descriptions;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::string text = DescribeTask(all[i]);
            // insert().second is false when the text is already in the set, so this fails on an
            // empty description as well as on one shared by two forms.
            QVERIFY2(!text.empty() && descriptions.insert(text).second, text.c_str());
            // The cell index must be the exact inverse of the list position.
            QCOMPARE(FormCellIndex(all[i]), static_cast<int>(i));
            if (i < AllTaskCodes().size())
                QCOMPARE(all[i], AllTaskCodes()[i]);
        }
        // Combinations a mood does not have are no forms.
        const auto noForm = [](Mood mood, Person p, Number n, Tense t, Voice v) {
            // Both signs of a missing form must agree: no description, and -1 instead of a cell
            // index.
            return DescribeTask(FormCode(mood, p, n, t, v)).empty() && FormCellIndex(FormCode(mood, p, n, t, v)) == -1;
        };
        QVERIFY(noForm(Mood::kSubjunctive, Person::kFirst, Number::kSingular, Tense::kFuture1, Voice::kActive));
        QVERIFY(noForm(Mood::kImperative, Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive));
        QVERIFY(noForm(Mood::kParticiple, Person::kFirst, Number::kSingular, Tense::kPerfect, Voice::kActive));
        // Infinitives have no person or number, so their codes carry first person singular as a
        // fixed filler; any other value is no form.
        QVERIFY(noForm(Mood::kInfinitive, Person::kFirst, Number::kPlural, Tense::kPresent, Voice::kActive));
    }

    // The question names the form as a school book does; the indicative's
    // stays what it always was, and a deponent's leaves out the voice.
    void questions_data()
    {
        QTest::addColumn<int>("mood");
        // The four fields are person, number, tense and voice by code. Tenses run from -3
        // (Plusquamperfekt) over 0 (Präsens) to 2 (Futur2); voice is 0 for Aktiv, 1 for Passiv.
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<bool>("withVoice");
        QTest::addColumn<QString>("question");
        const auto row = [](const char* name, Mood mood, QList<int> fields, bool withVoice, QString question) {
            QTest::newRow(name) << CodeOf(mood) << fields << withVoice << question;
        };
        row("indicative", kInd, {2, 2, 1, 0}, true, u"Wie lautet die 2. Person Plural Futur1 Aktiv ?"_s);
        row("longest indicative", kInd, {1, 1, -3, 1}, true, u"Wie lautet die 1. Person Singular Plusquamperfekt Passiv ?"_s);
        row("subjunctive", Mood::kSubjunctive, {2, 2, -1, 0}, true, u"Wie lautet die 2. Person Plural Konjunktiv Imperfekt Aktiv ?"_s);
        // The imperative's question names only the number, though the code also holds person,
        // tense and voice.
        row("imperative", Mood::kImperative, {2, 2, 0, 0}, true, u"Wie lautet der Imperativ Plural ?"_s);
        row("imperative singular", Mood::kImperative, {2, 1, 0, 0}, true, u"Wie lautet der Imperativ Singular ?"_s);
        row("infinitive", Mood::kInfinitive, {1, 1, -2, 1}, true, u"Wie lautet der Infinitiv Perfekt Passiv ?"_s);
        // Outside the indicative the tense reads "Futur", not "Futur1".
        row("future infinitive", Mood::kInfinitive, {1, 1, 1, 0}, true, u"Wie lautet der Infinitiv Futur Aktiv ?"_s);
        row("participle", Mood::kParticiple, {1, 1, 1, 0}, true, u"Wie lautet das Partizip Futur Aktiv ?"_s);
        row("gerund", Mood::kGerund, {1, 1, 0, 0}, true, u"Wie lautet das Gerundium ?"_s);
        row("gerundive", Mood::kGerundive, {1, 1, 0, 1}, true, u"Wie lautet das Gerundivum ?"_s);
        row("deponent", kInd, {1, 1, 0, 0}, false, u"Wie lautet die 1. Person Singular Präsens ?"_s);
        row("deponent subjunctive", Mood::kSubjunctive, {3, 2, -3, 0}, false, u"Wie lautet die 3. Person Plural Konjunktiv Plusquamperfekt ?"_s);
        row("deponent infinitive", Mood::kInfinitive, {1, 1, 0, 0}, false, u"Wie lautet der Infinitiv Präsens ?"_s);
        // There is no first person imperative, so the question stays empty.
        row("no form", Mood::kImperative, {1, 1, 0, 0}, true, QString());
    }

    void questions()
    {
        QFETCH(int, mood);
        QFETCH(QList<int>, fields);
        QFETCH(bool, withVoice);
        QFETCH(QString, question);
        const TaskCode code = FormCode(static_cast<Mood>(mood), static_cast<Person>(fields[0]),
                                       static_cast<Number>(fields[1]), static_cast<Tense>(fields[2]),
                                       static_cast<Voice>(fields[3]));
        QCOMPARE(U(TaskQuestion(code, withVoice)), question);
    }

    void describe_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one form") << u"monebas"_s << u"„monebas“ ist 2. Person Singular Imperfekt Aktiv"_s;
        // Code order puts the present first; the shorter description leads.
        QTest::newRow("two forms") << u"regeris"_s
                                   << u"„regeris“ ist 2. Person Singular Futur1 Passiv oder 2. Person Singular Präsens Passiv"_s;
        // Sorted by length of description: 30, 31 and 41 characters. Commas separate the forms and
        // "oder" precedes the last one.
        QTest::newRow("three forms") << u"x"_s
                                     << u"„x“ ist 1. Person Plural Perfekt Aktiv, 3. Person Singular Futur1 Aktiv oder 1. Person Singular Plusquamperfekt Passiv"_s;
        // The trailing blank is enough to prevent a match: answers are compared exactly, not
        // trimmed.
        QTest::newRow("no form") << u"monebat "_s << QString();
        QTest::newRow("subjunctive") << u"amarem"_s << u"„amarem“ ist 1. Person Singular Konjunktiv Imperfekt Aktiv"_s;
        QTest::newRow("imperative") << u"amate"_s << u"„amate“ ist Imperativ Plural"_s;
        QTest::newRow("participle and gerundive")
            << u"amatum"_s << u"„amatum“ ist Gerundivum oder Partizip Perfekt Passiv"_s;
        // The same spelling in two moods; "Futur2 Aktiv" is shorter than "Konjunktiv Perfekt
        // Aktiv" and so comes first.
        QTest::newRow("indicative and subjunctive")
            << u"amaveris"_s << u"„amaveris“ ist 2. Person Singular Futur2 Aktiv oder 2. Person Singular Konjunktiv Perfekt Aktiv"_s;
        QTest::newRow("empty answer") << QString() << QString();
    }

    void describe()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        // One spelling may stand under several codes, which is what makes an answer ambiguous: "x"
        // has three entries, "regeris" two.
        const FormBuilderFn build = TableBuilder({
            {{kInd, 2, 1, -1, 0}, "monebas"},
            {{kInd, 2, 1, 0, 1}, "regeris"},
            {{kInd, 2, 1, 1, 1}, "regeris"},
            {{kInd, 1, 1, -3, 1}, "x"},
            {{kInd, 1, 2, -2, 0}, "x"},
            {{kInd, 3, 1, 1, 0}, "x"},
            {{kInd, 3, 2, 2, 1}, ""},  // no builder yields an empty form, but an empty answer must not match one
            {{Mood::kSubjunctive, 1, 1, -1, 0}, "amarem"},
            {{Mood::kImperative, 2, 2, 0, 0}, "amate"},
            {{kInd, 2, 1, 2, 0}, "amaveris"},
            {{Mood::kSubjunctive, 2, 1, -2, 0}, "amaveris"},
            // Not what the engine builds; only two cells of different moods
            // with descriptions of different lengths.
            {{Mood::kParticiple, 1, 1, -2, 1}, "amatum"},
            {{Mood::kGerundive, 1, 1, 0, 1}, "amatum"},
        });
        // A() turns the typed text into the core's single-byte encoding and U() turns the sentence
        // back, so umlauts and quotation marks compare correctly.
        QCOMPARE(U(DescribeWrongAnswer(A(answer), build)), expected);
    }
};

QTEST_GUILESS_MAIN(TestAnswerDescription)
#include "tst_answerdescription.moc"
