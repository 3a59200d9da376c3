/*
 * Data-driven tests for cutting the present, perfect and participle stems out of a Latin verb's
 * dictionary forms. Each slot ending in _data fills a table, and Qt Test then runs the slot of the
 * same name without the suffix once per row. The last test takes a whole verb through DeriveStems
 * and checks the stems together with the flags that say which of them exist.
 */
#include "core/trainer/conjugation/Stems.h"

#include <QTest>

#include <optional>

class TestStems : public QObject {
    Q_OBJECT

private slots:
    void presentStem_data()
    {
        // Names and types here must match the QFETCH lines in presentStem(), because columns are
        // looked up at run time. Where "applies" is false, the stem and letter are fillers that
        // are not compared.
        QTest::addColumn<QByteArray>("infinitive");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<QByteArray>("stem");
        QTest::addColumn<char>("classLetter");

        // The radio choice counts for "ere" only.
        QTest::newRow("amare -1") << QByteArray("amare") << -1 << true << QByteArray("ama") << 'a';
        QTest::newRow("amare 2") << QByteArray("amare") << 2 << true << QByteArray("ama") << 'a';
        QTest::newRow("audire 1") << QByteArray("audire") << 1 << true << QByteArray("audi") << 'i';
        // The choice decides what becomes of "ere": 0 drops only "re" (mone), 1 drops all three
        // letters (mon), 2 puts an "i" in their place (moni).
        QTest::newRow("monere 0") << QByteArray("monere") << 0 << true << QByteArray("mone") << 'e';
        QTest::newRow("monere 1") << QByteArray("monere") << 1 << true << QByteArray("mon") << 'k';
        QTest::newRow("monere 2") << QByteArray("monere") << 2 << true << QByteArray("moni") << 'l';
        // Without a choice from 0 to 2, "ere" is ambiguous and yields no stem.
        QTest::newRow("monere -1") << QByteArray("monere") << -1 << false << QByteArray() << '\0';
        QTest::newRow("monere 7") << QByteArray("monere") << 7 << false << QByteArray() << '\0';
        // Only the last three characters count, byte for byte.
        QTest::newRow("Amare") << QByteArray("Amare") << -1 << true << QByteArray("Ama") << 'a';
        QTest::newRow("amARE") << QByteArray("amARE") << -1 << false << QByteArray() << '\0';
        QTest::newRow("AMARE") << QByteArray("AMARE") << -1 << false << QByteArray() << '\0';
        QTest::newRow("amare blank") << QByteArray("amare ") << -1 << false << QByteArray() << '\0';
        QTest::newRow("esse") << QByteArray("esse") << -1 << false << QByteArray() << '\0';
        QTest::newRow("empty") << QByteArray() << 0 << false << QByteArray() << '\0';
        // Shorter than the three-letter ending, so it is refused even with a valid choice.
        QTest::newRow("re") << QByteArray("re") << 1 << false << QByteArray() << '\0';
        // The ending alone.
        QTest::newRow("are") << QByteArray("are") << -1 << true << QByteArray("a") << 'a';
        QTest::newRow("ire") << QByteArray("ire") << -1 << true << QByteArray("i") << 'i';
        QTest::newRow("ere 0") << QByteArray("ere") << 0 << true << QByteArray("e") << 'e';
        // Nothing is left before the ending, yet the result exists: an empty stem differs from no
        // stem.
        QTest::newRow("ere 1") << QByteArray("ere") << 1 << true << QByteArray("") << 'k';
        QTest::newRow("ere 2") << QByteArray("ere") << 2 << true << QByteArray("i") << 'l';
    }

    void presentStem()
    {
        QFETCH(QByteArray, infinitive);
        QFETCH(int, conjugation);
        QFETCH(bool, applies);
        QFETCH(QByteArray, stem);
        QFETCH(char, classLetter);

        const auto derived = DerivePresentStem(infinitive.toStdString(), conjugation);
        // QCOMPARE leaves the slot on failure, so the optional is dereferenced below only when it
        // holds a value.
        QCOMPARE(derived.has_value(), applies);
        if (applies) {
            QCOMPARE(derived->stem, stem.toStdString());
            QCOMPARE(std::string(WordOf(derived->verbClass)), std::string(1, classLetter));
        }

    }

    void perfectStem_data()
    {
        QTest::addColumn<QByteArray>("perfect");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<QByteArray>("stem");

        QTest::newRow("amavi") << QByteArray("amavi") << true << QByteArray("amav");
        QTest::newRow("rexi") << QByteArray("rexi") << true << QByteArray("rex");
        // The final "i" is the whole word: the stem is empty but present, unlike the refused rows
        // below.
        QTest::newRow("i") << QByteArray("i") << true << QByteArray("");
        QTest::newRow("amavit") << QByteArray("amavit") << false << QByteArray();
        QTest::newRow("amavI") << QByteArray("amavI") << false << QByteArray();
        QTest::newRow("empty") << QByteArray() << false << QByteArray();
    }

    void perfectStem()
    {
        QFETCH(QByteArray, perfect);
        QFETCH(bool, applies);
        QFETCH(QByteArray, stem);

        const auto derived = DerivePerfectStem(perfect.toStdString());
        QCOMPARE(derived.has_value(), applies);

        if (applies)
            QCOMPARE(*derived, stem.toStdString());
    }

    void participleStem_data()
    {
        QTest::addColumn<QByteArray>("participle");
        // No "applies" column: the participle stem is a plain string, so a word that is too short
        // gives the same empty result as a bare ending.
        QTest::addColumn<QByteArray>("stem");

        QTest::newRow("amatus") << QByteArray("amatus") << QByteArray("amat");
        QTest::newRow("amatum") << QByteArray("amatum") << QByteArray("amat");
        QTest::newRow("us") << QByteArray("us") << QByteArray("");
        QTest::newRow("s") << QByteArray("s") << QByteArray("");
        QTest::newRow("empty") << QByteArray() << QByteArray("");
    }

    void participleStem()
    {
        QFETCH(QByteArray, participle);
        QFETCH(QByteArray, stem);

        QCOMPARE(DeriveParticipleStem(participle.toStdString()), stem.toStdString());

    }

    // Each verb's stems on their own: nothing stands in for a missing one.
    void stemsOfOneVerbAlone()
    {
        // The fields are infinitive, perfect, participle and conjugation choice.
        const VerbStems regere = DeriveStems({"regere", "rexi", "rectus", 1});
        QVERIFY(regere.hasPresentStem && regere.hasPerfectStem);
        QCOMPARE(regere.stems.presentStem, std::string("reg"));
        QCOMPARE(regere.stems.verbClass, VerbClass::kConsonantal);
        QCOMPARE(regere.stems.perfectStem, std::string("rex"));
        QCOMPARE(regere.stems.participleStem, std::string("rect"));

        // Each part fails for its own reason: "ere" without a choice, a perfect not ending in "i",
        // and a participle shorter than its two-letter ending.
        const VerbStems unfitting = DeriveStems({"monere", "monuit", "m", -1});
        QVERIFY(!unfitting.hasPresentStem && !unfitting.hasPerfectStem);
        QCOMPARE(unfitting.stems.presentStem, std::string());
        QCOMPARE(unfitting.stems.verbClass, VerbClass::kNone);
        QCOMPARE(unfitting.stems.perfectStem, std::string());
        QCOMPARE(unfitting.stems.participleStem, std::string());
    }
};

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStems)
#include "tst_stems.moc"
