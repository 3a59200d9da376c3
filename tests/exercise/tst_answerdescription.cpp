#include "tests/support/TextHelpers.h"
#include "core/trainer/exercise/AnswerDescription.h"

#include <QTest>

#include <map>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using Key = std::tuple<Person, Number, Tense, Voice>;

// A builder that knows only a few forms; every other code builds nothing.
FormBuilderFn TableBuilder(std::map<Key, std::string> forms)
{
    return [forms = std::move(forms)](const TaskCode& c) -> std::optional<std::string> {
        const auto it = forms.find({c.person, c.number, c.tense, c.voice});
        return it == forms.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

} // namespace

class TestAnswerDescription : public QObject {
    Q_OBJECT

private slots:
    void allCodesAreDistinctAndInRange()
    {
        std::set<Key> seen;
        for (const TaskCode& c : AllTaskCodes()) {
            QVERIFY(!DescribeTask(c).empty());
            seen.insert({c.person, c.number, c.tense, c.voice});
        }
        QCOMPARE(seen.size(), std::size_t(72));
        QCOMPARE(DescribeTask({static_cast<Person>(0), Number::kSingular, Tense::kPresent, Voice::kActive}), std::string());
    }

    void describe_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one form") << u"monebas"_s << u"„monebas“ ist 2. Person Singular Imperfekt Aktiv"_s;
        // Code order puts the present first; the shorter description leads.
        QTest::newRow("two forms") << u"regeris"_s
                                   << u"„regeris“ ist 2. Person Singular Futur1 Passiv oder 2. Person Singular Präsens Passiv"_s;
        QTest::newRow("three forms") << u"x"_s
                                     << u"„x“ ist 1. Person Plural Perfekt Aktiv, 3. Person Singular Futur1 Aktiv oder 1. Person Singular Plusquamperfekt Passiv"_s;
        QTest::newRow("no form") << u"monebat "_s << QString();
        QTest::newRow("empty answer") << QString() << QString();
    }

    void describe()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        const FormBuilderFn build = TableBuilder({
            {{Person::kSecond, Number::kSingular, Tense::kImperfect, Voice::kActive}, "monebas"},
            {{Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kPassive}, "regeris"},
            {{Person::kSecond, Number::kSingular, Tense::kFuture1, Voice::kPassive}, "regeris"},
            {{Person::kFirst, Number::kSingular, Tense::kPluperfect, Voice::kPassive}, "x"},
            {{Person::kFirst, Number::kPlural, Tense::kPerfect, Voice::kActive}, "x"},
            {{Person::kThird, Number::kSingular, Tense::kFuture1, Voice::kActive}, "x"},
            {{Person::kThird, Number::kPlural, Tense::kFuture2, Voice::kPassive}, ""},  // no builder yields an empty form, but an empty answer must not match one
        });
        QCOMPARE(U(DescribeWrongAnswer(A(answer), build)), expected);
    }
};

QTEST_GUILESS_MAIN(TestAnswerDescription)
#include "tst_answerdescription.moc"
