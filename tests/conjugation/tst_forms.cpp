/*
 * Checks the conjugated forms against paradigm tables written out by hand, and then the edges of
 * the form builder. The worked tables go through three routes that must agree: the trainer's own
 * solution, BuildForm on derived stems, and ConjugateVerb on the principal parts. The other slots
 * call BuildForm directly with codes out of range, stems without a usable class and empty stems,
 * where it must return either no form or exactly the bare pieces. Person, number, tense and voice
 * travel through the data rows as integer codes and become enums only in Build or CodeFromInts.
 */
#include "tests/conjugation/HandParadigms.h"
#include "tests/support/TaskCodes.h"
#include "tests/support/TaskDraws.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/FormBuilder.h"
#include "core/trainer/conjugation/Stems.h"

#include <QTest>

#include <array>
#include <optional>

namespace {

using hand::kPersonNumber;
using hand::Paradigm;
using hand::kWorkedVerbs;

// BuildForm on the integer codes of a data row.
std::optional<std::string> Build(const StemSet& stems, int person, int number, int tense, int voice)
{
    // The integers may lie outside the enums; the out-of-range rows rely on BuildForm answering
    // such codes with an empty optional.
    const TaskCode code = CodeFromInts(person, number, tense, voice);
    return BuildForm(stems, code.person, code.number, code.tense, code.voice);
}

// The solution as "Zeige Lösung" builds it for `verb` on the task fed.
std::string TrainerSolution(const VerbEntry& verb, int person, int number, int tense, int voice)
{
    Trainer trainer(CRandom(1));
    // The draws have to be fed before NewTask, which takes its task from this generator;
    // afterwards the solution would belong to another cell than the row names.
    FeedTask(trainer.Random(), person, number, tense, voice);
    trainer.NewTask(verb);
    return trainer.ShowSolution(verb, "").solution;
}

} // namespace

// Registers VerbClass with Qt's meta-type system so that it can be the type of a data column. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(VerbClass)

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
                    // The six forms run through the singular, then the plural. Index 4 gives
                    // person 4 % 3 + 1 = 2 and number 4 / 3 + 1 = 2, the second person plural.
                    QTest::addRow("%s %s %s", kWorkedVerbs[v].verb.infinitive.c_str(), paradigm.name,
                                  kPersonNumber[i])
                        << v << i % 3 + 1 << i / 3 + 1 << int(paradigm.tense) << int(paradigm.voice)
                        << QByteArray(paradigm.forms[i]);
                }
            }
        }
    }

    // Through the trainer, as "Zeige Lösung" builds it, through BuildForm on
    // the stems of the verb alone, and through ConjugateVerb on its principal
    // parts.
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
        // A missing form becomes "none", so the comparison fails with a readable value instead of
        // throwing on an empty optional.
        QCOMPARE(Build(stems, person, number, tense, voice).value_or("none"), expected.toStdString());
        QCOMPARE(ConjugateVerb(kWorkedVerbs[verb].verb, CodeFromInts(person, number, tense, voice)).form.value_or("none"),
                 expected.toStdString());
    }

    void outOfRangeCodesLeaveTheSolution_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("voice");

        // The first eight rows each break one code, just below or above its range. Two more pair a
        // bad voice with perfect-system tenses, which are built from other stems, and the last
        // breaks all four.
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

        // The verb is one of the worked verbs, whose forms do get built, so an empty result can
        // only come from the codes.
        QVERIFY(!Build(DeriveStems(kWorkedVerbs[0].verb).stems, person, number, tense, voice));
    }

    // Without one of the five classes that choose endings only the perfect
    // system is built.
    void withoutClassOnlyThePerfectSystemIsBuilt_data()
    {
        QTest::addColumn<VerbClass>("verbClass");
        QTest::newRow("no class") << VerbClass::kNone;
        QTest::newRow("irregular") << VerbClass::kIrregular;
    }

    void withoutClassOnlyThePerfectSystemIsBuilt()
    {
        QFETCH(VerbClass, verbClass);
        // All three stems are filled, so a form that is not built is missing because of the class
        // and not for want of a stem.
        const StemSet stems{"ama", verbClass, "amav", "amat"};
        for (const Tense tense : AllOf<Tense>()) {
            // These three tenses need no class: they are built from the perfect stem "amav" in the
            // active, and from the participle stem "amat" with a form of esse in the passive.
            const bool perfectSystem = tense == Tense::kPerfect || tense == Tense::kPluperfect || tense == Tense::kFuture2;
            for (const Voice voice : AllOf<Voice>()) {
                for (const Number number : AllOf<Number>()) {
                    for (const Person person : AllOf<Person>()) {
                        const auto form = BuildForm(stems, person, number, tense, voice);
                        QVERIFY2(form.has_value() == perfectSystem,
                                 qPrintable(QString("%1 %2 %3 %4")
                                                .arg(CodeOf(person))
                                                .arg(CodeOf(number))
                                                .arg(CodeOf(tense))
                                                .arg(CodeOf(voice))));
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

        // Taking the ending off "are" leaves an empty stem, so the expected form is the bare
        // ending "o".
        QTest::newRow("are praes act 1sg") << QByteArray("are") << -1 << 1 << 1 << 0 << 0 << QByteArray("o");
        QTest::newRow("are praes pass 1sg") << QByteArray("are") << -1 << 1 << 1 << 0 << 1 << QByteArray("or");
        QTest::newRow("are praes act 2sg") << QByteArray("are") << -1 << 2 << 1 << 0 << 0 << QByteArray("as");
        QTest::newRow("ere k praes act 1sg") << QByteArray("ere") << 1 << 1 << 1 << 0 << 0 << QByteArray("o");
        QTest::newRow("ere k praes act 2sg") << QByteArray("ere") << 1 << 2 << 1 << 0 << 0 << QByteArray("is");
        QTest::newRow("ere k praes act 3pl") << QByteArray("ere") << 1 << 3 << 2 << 0 << 0 << QByteArray("unt");
        QTest::newRow("ere k praes pass 2pl") << QByteArray("ere") << 1 << 2 << 2 << 0 << 1 << QByteArray("imini");
        QTest::newRow("ere l praes pass 2sg") << QByteArray("ere") << 2 << 2 << 1 << 0 << 1 << QByteArray("eris");
        // The capital is carried into the form. The a of the stem "Ama" gives way before the
        // ending -o, but stays in "Amas" and "Amabam".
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
        // An empty string can stand for a missing form because no row expects an empty one.
        QCOMPARE(Build(stems, person, number, tense, voice).value_or(""), expected.toStdString());
    }

    // Empty perfect and participle stems give the bare pieces.
    void emptyPerfectSystemStems()
    {
        const StemSet stems{"", VerbClass::kA, "", ""};
        QCOMPARE(Build(stems, 1, 1, -2, 0).value(), std::string("i"));
        QCOMPARE(Build(stems, 2, 1, -2, 0).value(), std::string("isti"));
        // The participle's ending follows the number: -us with "sum" in the singular, -i with
        // "sumus" in the plural. The tense changes only the form of esse, as "us ero" shows for
        // tense 2.
        QCOMPARE(Build(stems, 1, 1, -2, 1).value(), std::string("us sum"));
        QCOMPARE(Build(stems, 1, 2, -2, 1).value(), std::string("i sumus"));
        QCOMPARE(Build(stems, 1, 1, 2, 1).value(), std::string("us ero"));
    }
};

QTEST_GUILESS_MAIN(TestForms)
#include "tst_forms.moc"
