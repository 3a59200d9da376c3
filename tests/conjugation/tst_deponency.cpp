/*
 * Checks how an infinitive and a perfect decide whether a verb is deponent, semi-deponent or
 * ordinary, and which present stem and class a deponent's infinitive yields. Qt Test runs each
 * slot that has a partner ending in _data once per row of that partner, passing the values by
 * column name. The rows hold plain integers and bytes, so enum results are cast before they are
 * compared.
 */
#include "core/trainer/conjugation/Deponency.h"

#include <QTest>

class TestDeponency : public QObject {
    Q_OBJECT

private slots:
    void deponencyOf_data()
    {
        QTest::addColumn<QByteArray>("infinitive");
        QTest::addColumn<QByteArray>("perfect");
        QTest::addColumn<int>("deponency");
        const int none = int(Deponency::kNone), deponent = int(Deponency::kDeponent),
                  semi = int(Deponency::kSemiDeponent);
        auto row = [](const char* infinitive, const char* perfect, int kind) {
            // The QByteArray wrapping is needed: a streamed const char* would be stored as a
            // QString and not match the column type.
            QTest::addRow("%s, %s", infinitive, perfect) << QByteArray(infinitive) << QByteArray(perfect) << kind;
        };
        // A passive infinitive is a deponent's, whatever the perfect field holds.
        for (const char* infinitive : {"hortari", "vereri", "largiri", "sequi", "pati", "queri"})
            row(infinitive, "x sum", deponent);
        row("hortari", "", deponent);
        // An active infinitive with "<participle> sum".
        row("audere", "ausus sum", semi);
        row("gaudere", "gavisus sum", semi);
        row("confidere", "confisus sum", semi);
        row("fieri", "factus sum", semi);
        // Everything else is an ordinary verb.
        row("amare", "amavi", none);
        row("audere", "ausi", none);
        row("audere", "sum", none);
        // Only a participle in -us followed by one space and "sum" counts, so the feminine "ausa"
        // and the doubled space in the next row leave audere an ordinary verb.
        row("audere", "ausa sum", none);
        row("audere", "ausus  sum", none);
        row("fieri", "", none);
        row("i", "", none);
        row("ari", "", none);
        row("esse", "fui", none);
    }

    void deponencyOf()
    {
        QFETCH(QByteArray, infinitive);
        QFETCH(QByteArray, perfect);
        QFETCH(int, deponency);
        // The participle is empty and the conjugation -1 in every row, so the result can rest only
        // on infinitive and perfect.
        QCOMPARE(int(DeponencyOf({infinitive.toStdString(), perfect.toStdString(), "", -1})), deponency);
    }

    void presentStem_data()
    {
        QTest::addColumn<QByteArray>("infinitive");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QByteArray>("stem");  // empty: none
        QTest::addColumn<char>("classLetter");
        auto row = [](const char* infinitive, int conjugation, bool open, const char* stem, char letter) {
            QTest::addRow("%s %d", infinitive, conjugation)
                << QByteArray(infinitive) << conjugation << open << QByteArray(stem) << letter;
        };
        // -ari and -iri fix the class; the radio is not read.
        row("hortari", -1, false, "horta", 'a');
        row("hortari", 1, false, "horta", 'a');
        row("largiri", -1, false, "largi", 'i');
        // -eri and the other -i need the radio.
        row("vereri", 0, true, "vere", 'e');
        row("queri", 1, true, "quer", 'k');
        row("sequi", 1, true, "sequ", 'k');
        row("pati", 2, true, "pati", 'l');
        row("vereri", -1, true, "", '\0');
        row("sequi", 0, true, "", '\0');
        row("sequi", 7, true, "", '\0');
        // No deponent's infinitive.
        row("amare", -1, false, "", '\0');
        row("fieri", -1, false, "", '\0');
    }

    void presentStem()
    {
        QFETCH(QByteArray, infinitive);
        QFETCH(int, conjugation);
        QFETCH(bool, open);
        QFETCH(QByteArray, stem);
        QFETCH(char, classLetter);
        QCOMPARE(DeponentClassIsOpen(infinitive.toStdString()), open);
        const auto derived = DeponentPresentStem(infinitive.toStdString(), conjugation);
        // An empty stem in the row stands for no result; the class letter is then left uncompared.
        QCOMPARE(derived.has_value(), !stem.isEmpty());
        if (derived) {
            QCOMPARE(QByteArray::fromStdString(derived->stem), stem);
            QCOMPARE(std::string(WordOf(derived->verbClass)), std::string(1, classLetter));
        }
    }

    void perfectFieldParticiple()
    {
        QCOMPARE(PerfectFieldParticiple("hortatus sum"), std::optional<std::string_view>("hortatus"));
        QCOMPARE(PerfectFieldParticiple("hortatus"), std::nullopt);
        // Nothing stands before -us here, so there is no participle to return.
        QCOMPARE(PerfectFieldParticiple("us sum"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestDeponency)
#include "tst_deponency.moc"
