#include "tests/exercise/TaskDraws.h"
#include "trainer/Trainer.h"
#include "trainer/conjugation/FormBuilder.h"
#include "trainer/conjugation/Stems.h"

#include <QTest>

#include <array>
#include <optional>

namespace {

struct Paradigm {
    const char* name;
    std::int32_t tense;
    std::int32_t voice;
    std::array<const char*, 6> forms;  // 1st, 2nd, 3rd sg, 1st, 2nd, 3rd pl
};

struct WorkedVerb {
    VerbEntry verb;
    std::array<Paradigm, 12> paradigms;
};

// clang-format off
const WorkedVerb kWorkedVerbs[] = {
    {{"amare", "amavi", "amatus", -1}, {{
        {"praes act",  0, 0, {"amo", "amas", "amat", "amamus", "amatis", "amant"}},
        {"praes pass", 0, 1, {"amor", "amaris", "amatur", "amamur", "amamini", "amantur"}},
        {"impf act",  -1, 0, {"amabam", "amabas", "amabat", "amabamus", "amabatis", "amabant"}},
        {"impf pass", -1, 1, {"amabar", "amabaris", "amabatur", "amabamur", "amabamini", "amabantur"}},
        {"fut1 act",   1, 0, {"amabo", "amabis", "amabit", "amabimus", "amabitis", "amabunt"}},
        {"fut1 pass",  1, 1, {"amabor", "amaberis", "amabitur", "amabimur", "amabimini", "amabuntur"}},
        {"perf act",  -2, 0, {"amavi", "amavisti", "amavit", "amavimus", "amavistis", "amaverunt"}},
        {"perf pass", -2, 1, {"amatus sum", "amatus es", "amatus est", "amati sumus", "amati estis", "amati sunt"}},
        {"plqpf act", -3, 0, {"amaveram", "amaveras", "amaverat", "amaveramus", "amaveratis", "amaverant"}},
        {"plqpf pass",-3, 1, {"amatus eram", "amatus eras", "amatus erat", "amati eramus", "amati eratis", "amati erant"}},
        {"fut2 act",   2, 0, {"amavero", "amaveris", "amaverit", "amaverimus", "amaveritis", "amaverint"}},
        {"fut2 pass",  2, 1, {"amatus ero", "amatus eris", "amatus erit", "amati erimus", "amati eritis", "amati erunt"}},
    }}},
    {{"monere", "monui", "monitus", 0}, {{
        {"praes act",  0, 0, {"moneo", "mones", "monet", "monemus", "monetis", "monent"}},
        {"praes pass", 0, 1, {"moneor", "moneris", "monetur", "monemur", "monemini", "monentur"}},
        {"impf act",  -1, 0, {"monebam", "monebas", "monebat", "monebamus", "monebatis", "monebant"}},
        {"impf pass", -1, 1, {"monebar", "monebaris", "monebatur", "monebamur", "monebamini", "monebantur"}},
        {"fut1 act",   1, 0, {"monebo", "monebis", "monebit", "monebimus", "monebitis", "monebunt"}},
        {"fut1 pass",  1, 1, {"monebor", "moneberis", "monebitur", "monebimur", "monebimini", "monebuntur"}},
        {"perf act",  -2, 0, {"monui", "monuisti", "monuit", "monuimus", "monuistis", "monuerunt"}},
        {"perf pass", -2, 1, {"monitus sum", "monitus es", "monitus est", "moniti sumus", "moniti estis", "moniti sunt"}},
        {"plqpf act", -3, 0, {"monueram", "monueras", "monuerat", "monueramus", "monueratis", "monuerant"}},
        {"plqpf pass",-3, 1, {"monitus eram", "monitus eras", "monitus erat", "moniti eramus", "moniti eratis", "moniti erant"}},
        {"fut2 act",   2, 0, {"monuero", "monueris", "monuerit", "monuerimus", "monueritis", "monuerint"}},
        {"fut2 pass",  2, 1, {"monitus ero", "monitus eris", "monitus erit", "moniti erimus", "moniti eritis", "moniti erunt"}},
    }}},
    {{"audire", "audivi", "auditus", -1}, {{
        {"praes act",  0, 0, {"audio", "audis", "audit", "audimus", "auditis", "audiunt"}},
        {"praes pass", 0, 1, {"audior", "audiris", "auditur", "audimur", "audimini", "audiuntur"}},
        {"impf act",  -1, 0, {"audiebam", "audiebas", "audiebat", "audiebamus", "audiebatis", "audiebant"}},
        {"impf pass", -1, 1, {"audiebar", "audiebaris", "audiebatur", "audiebamur", "audiebamini", "audiebantur"}},
        {"fut1 act",   1, 0, {"audiam", "audies", "audiet", "audiemus", "audietis", "audient"}},
        {"fut1 pass",  1, 1, {"audiar", "audieris", "audietur", "audiemur", "audiemini", "audientur"}},
        {"perf act",  -2, 0, {"audivi", "audivisti", "audivit", "audivimus", "audivistis", "audiverunt"}},
        {"perf pass", -2, 1, {"auditus sum", "auditus es", "auditus est", "auditi sumus", "auditi estis", "auditi sunt"}},
        {"plqpf act", -3, 0, {"audiveram", "audiveras", "audiverat", "audiveramus", "audiveratis", "audiverant"}},
        {"plqpf pass",-3, 1, {"auditus eram", "auditus eras", "auditus erat", "auditi eramus", "auditi eratis", "auditi erant"}},
        {"fut2 act",   2, 0, {"audivero", "audiveris", "audiverit", "audiverimus", "audiveritis", "audiverint"}},
        {"fut2 pass",  2, 1, {"auditus ero", "auditus eris", "auditus erit", "auditi erimus", "auditi eritis", "auditi erunt"}},
    }}},
    {{"regere", "rexi", "rectus", 1}, {{
        {"praes act",  0, 0, {"rego", "regis", "regit", "regimus", "regitis", "regunt"}},
        {"praes pass", 0, 1, {"regor", "regeris", "regitur", "regimur", "regimini", "reguntur"}},
        {"impf act",  -1, 0, {"regebam", "regebas", "regebat", "regebamus", "regebatis", "regebant"}},
        {"impf pass", -1, 1, {"regebar", "regebaris", "regebatur", "regebamur", "regebamini", "regebantur"}},
        {"fut1 act",   1, 0, {"regam", "reges", "reget", "regemus", "regetis", "regent"}},
        {"fut1 pass",  1, 1, {"regar", "regeris", "regetur", "regemur", "regemini", "regentur"}},
        {"perf act",  -2, 0, {"rexi", "rexisti", "rexit", "reximus", "rexistis", "rexerunt"}},
        {"perf pass", -2, 1, {"rectus sum", "rectus es", "rectus est", "recti sumus", "recti estis", "recti sunt"}},
        {"plqpf act", -3, 0, {"rexeram", "rexeras", "rexerat", "rexeramus", "rexeratis", "rexerant"}},
        {"plqpf pass",-3, 1, {"rectus eram", "rectus eras", "rectus erat", "recti eramus", "recti eratis", "recti erant"}},
        {"fut2 act",   2, 0, {"rexero", "rexeris", "rexerit", "rexerimus", "rexeritis", "rexerint"}},
        {"fut2 pass",  2, 1, {"rectus ero", "rectus eris", "rectus erit", "recti erimus", "recti eritis", "recti erunt"}},
    }}},
    // Present passive 2nd sg: caperis, the "i" of the stem dropped before "eris".
    {{"capere", "cepi", "captus", 2}, {{
        {"praes act",  0, 0, {"capio", "capis", "capit", "capimus", "capitis", "capiunt"}},
        {"praes pass", 0, 1, {"capior", "caperis", "capitur", "capimur", "capimini", "capiuntur"}},
        {"impf act",  -1, 0, {"capiebam", "capiebas", "capiebat", "capiebamus", "capiebatis", "capiebant"}},
        {"impf pass", -1, 1, {"capiebar", "capiebaris", "capiebatur", "capiebamur", "capiebamini", "capiebantur"}},
        {"fut1 act",   1, 0, {"capiam", "capies", "capiet", "capiemus", "capietis", "capient"}},
        {"fut1 pass",  1, 1, {"capiar", "capieris", "capietur", "capiemur", "capiemini", "capientur"}},
        {"perf act",  -2, 0, {"cepi", "cepisti", "cepit", "cepimus", "cepistis", "ceperunt"}},
        {"perf pass", -2, 1, {"captus sum", "captus es", "captus est", "capti sumus", "capti estis", "capti sunt"}},
        {"plqpf act", -3, 0, {"ceperam", "ceperas", "ceperat", "ceperamus", "ceperatis", "ceperant"}},
        {"plqpf pass",-3, 1, {"captus eram", "captus eras", "captus erat", "capti eramus", "capti eratis", "capti erant"}},
        {"fut2 act",   2, 0, {"cepero", "ceperis", "ceperit", "ceperimus", "ceperitis", "ceperint"}},
        {"fut2 pass",  2, 1, {"captus ero", "captus eris", "captus erit", "capti erimus", "capti eritis", "capti erunt"}},
    }}},
};
// clang-format on

constexpr const char* kPersonNumber[] = {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};

// The solution as "Zeige Lösung" builds it for `verb` on the task fed.
std::string TrainerSolution(const VerbEntry& verb, int person, int number, int tense, int voice)
{
    Trainer trainer(CRandom(1));
    FeedTask(trainer.Random(), person, number, tense, voice);
    trainer.NewTask(verb);
    return trainer.ShowSolution(verb, "").solution;
}

} // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void workedTables_data()
    {
        QTest::addColumn<int>("verb");
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("voice");
        QTest::addColumn<QByteArray>("expected");

        for (int v = 0; v < int(std::size(kWorkedVerbs)); ++v) {
            for (const Paradigm& paradigm : kWorkedVerbs[v].paradigms) {
                for (int i = 0; i < 6; ++i) {
                    QTest::addRow("%s %s %s", kWorkedVerbs[v].verb.infinitive.c_str(), paradigm.name,
                                  kPersonNumber[i])
                        << v << i % 3 + 1 << i / 3 + 1 << int(paradigm.tense) << int(paradigm.voice)
                        << QByteArray(paradigm.forms[i]);
                }
            }
        }
    }

    // Through the trainer, as "Zeige Lösung" builds it, and through BuildForm on
    // the stems of the verb alone.
    void workedTables()
    {
        QFETCH(int, verb);
        QFETCH(int, person);
        QFETCH(int, number);
        QFETCH(int, tense);
        QFETCH(int, voice);
        QFETCH(QByteArray, expected);

        QCOMPARE(TrainerSolution(kWorkedVerbs[verb].verb, person, number, tense, voice), expected.toStdString());

        const StemSet stems = DeriveStems(kWorkedVerbs[verb].verb).stems;
        QCOMPARE(BuildForm(stems, person, number, tense, voice).value_or("none"), expected.toStdString());
    }

    void outOfRangeCodesLeaveTheSolution_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("voice");

        const int codes[][4] = {{0, 1, 0, 0},  {4, 1, 0, 0},  {1, 0, 0, 0},  {1, 3, 0, 0},
                                {1, 1, 3, 0},  {1, 1, -4, 0}, {1, 1, 0, 2},  {1, 1, 0, -1},
                                {1, 1, -2, 2}, {3, 2, 2, -1}, {-99, -99, -99, -99}};
        for (const auto& c : codes)
            QTest::addRow("%d %d %d %d", c[0], c[1], c[2], c[3]) << c[0] << c[1] << c[2] << c[3];
    }

    void outOfRangeCodesLeaveTheSolution()
    {
        QFETCH(int, person);
        QFETCH(int, number);
        QFETCH(int, tense);
        QFETCH(int, voice);

        QVERIFY(!BuildForm(DeriveStems(kWorkedVerbs[0].verb).stems, person, number, tense, voice));
    }

    // Without one of the five class letters only the perfect system is built.
    void withoutClassOnlyThePerfectSystemIsBuilt_data()
    {
        QTest::addColumn<char>("classLetter");
        QTest::newRow("no class") << kNoClassLetter;
        QTest::newRow("upper-case A") << 'A';
        QTest::newRow("other letter") << 'o';
    }

    void withoutClassOnlyThePerfectSystemIsBuilt()
    {
        QFETCH(char, classLetter);
        const StemSet stems{"ama", classLetter, "amav", "amat"};
        for (std::int32_t tense = kPluperfect; tense <= kFuture2; ++tense) {
            const bool perfectSystem = tense == kPerfect || tense == kPluperfect || tense == kFuture2;
            for (std::int32_t voice = kActive; voice <= kPassive; ++voice) {
                for (std::int32_t number = kSingular; number <= kPlural; ++number) {
                    for (std::int32_t person = kFirstPerson; person <= kLastPerson; ++person) {
                        const auto form = BuildForm(stems, person, number, tense, voice);
                        QVERIFY2(form.has_value() == perfectSystem,
                                 qPrintable(QString("%1 %2 %3 %4").arg(person).arg(number).arg(tense).arg(voice)));
                    }
                }
            }
        }
    }

    // Stems are used as they stand: empty, one letter, capitalised.
    void stemsAsTheyStand_data()
    {
        QTest::addColumn<QByteArray>("infinitive");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("voice");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("are praes act 1sg") << QByteArray("are") << -1 << 1 << 1 << 0 << 0 << QByteArray("o");
        QTest::newRow("are praes pass 1sg") << QByteArray("are") << -1 << 1 << 1 << 0 << 1 << QByteArray("or");
        QTest::newRow("are praes act 2sg") << QByteArray("are") << -1 << 2 << 1 << 0 << 0 << QByteArray("as");
        QTest::newRow("ere k praes act 1sg") << QByteArray("ere") << 1 << 1 << 1 << 0 << 0 << QByteArray("o");
        QTest::newRow("ere k praes act 2sg") << QByteArray("ere") << 1 << 2 << 1 << 0 << 0 << QByteArray("is");
        QTest::newRow("ere k praes act 3pl") << QByteArray("ere") << 1 << 3 << 2 << 0 << 0 << QByteArray("unt");
        QTest::newRow("ere k praes pass 2pl") << QByteArray("ere") << 1 << 2 << 2 << 0 << 1 << QByteArray("imini");
        QTest::newRow("ere l praes pass 2sg") << QByteArray("ere") << 2 << 2 << 1 << 0 << 1 << QByteArray("eris");
        QTest::newRow("Amare praes act 1sg") << QByteArray("Amare") << -1 << 1 << 1 << 0 << 0 << QByteArray("Amo");
        QTest::newRow("Amare praes act 2sg") << QByteArray("Amare") << -1 << 2 << 1 << 0 << 0 << QByteArray("Amas");
        QTest::newRow("Amare impf act 1sg") << QByteArray("Amare") << -1 << 1 << 1 << -1 << 0 << QByteArray("Amabam");
    }

    void stemsAsTheyStand()
    {
        QFETCH(QByteArray, infinitive);
        QFETCH(int, conjugation);
        QFETCH(int, person);
        QFETCH(int, number);
        QFETCH(int, tense);
        QFETCH(int, voice);
        QFETCH(QByteArray, expected);

        const StemSet stems = DeriveStems({infinitive.toStdString(), "", "", conjugation}).stems;
        QCOMPARE(BuildForm(stems, person, number, tense, voice).value_or(""), expected.toStdString());
    }

    // Empty perfect and participle stems give the bare pieces.
    void emptyPerfectSystemStems()
    {
        const StemSet stems{"", 'a', "", ""};
        QCOMPARE(BuildForm(stems, 1, 1, kPerfect, kActive).value(), std::string("i"));
        QCOMPARE(BuildForm(stems, 2, 1, kPerfect, kActive).value(), std::string("isti"));
        QCOMPARE(BuildForm(stems, 1, 1, kPerfect, kPassive).value(), std::string("us sum"));
        QCOMPARE(BuildForm(stems, 1, 2, kPerfect, kPassive).value(), std::string("i sumus"));
        QCOMPARE(BuildForm(stems, 1, 1, kFuture2, kPassive).value(), std::string("us ero"));
    }
};

QTEST_GUILESS_MAIN(TestForms)
#include "tst_forms.moc"
