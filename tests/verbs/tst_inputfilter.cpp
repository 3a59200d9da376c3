// The one filter every text passes on its way in: what it refuses, which
// character it names, and what it lets through (as the list keeps it).
#include "core/text/InputFilter.h"
#include "core/text/Windows1252.h"

#include <QtTest>

// Sends short texts through CheckUnicode, CheckUtf8 and CheckAnsi and compares the fault they
// report; for the first two also the character named and the text kept. The rows come from the
// _data slots. The wording shown to the learner, from DescribeRefused and ShownSafely, is checked
// on a few fixed byte strings at the end. The declaration here lets a QVariant carry input::Fault,
// which addColumn and QFETCH need.
Q_DECLARE_METATYPE(input::Fault)

class TestInputFilter : public QObject {
    Q_OBJECT

private slots:
    // A row that passes has character 0 and the kept bytes; a refused row names the character at
    // fault and keeps nothing, not even the good letters before it.
    void unicode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<input::Fault>("fault");
        QTest::addColumn<uint>("character");
        QTest::addColumn<QByteArray>("kept");  // Windows-1252
        using input::Fault;
        // Passes, the marks of Latin vowels dropped.
        QTest::newRow("plain") << "amare" << Fault::kNone << 0u << QByteArray("amare");
        QTest::newRow("macron and breve") << u"am\u0101re \u0103mo"_qs << Fault::kNone << 0u << QByteArray("amare amo");
        // The euro sign is byte 0x80 in Windows-1252. That is the number of a C1 control in
        // Unicode, so the check has to look at the character and not at the byte it becomes.
        QTest::newRow("umlaut, euro, blank") << u"\u00FC \u20AC"_qs << Fault::kNone << 0u << QByteArray("\xFC \x80");
        // Empty text is no fault here; whether a field may be empty is not the filter's question.
        QTest::newRow("empty") << "" << Fault::kNone << 0u << QByteArray();
        // Control characters.
        QTest::newRow("SOH") << u"am\u0001are"_qs << Fault::kControl << 0x01u << QByteArray();
        // A tab is refused even at the end, where trimming would have hidden it.
        QTest::newRow("TAB") << u"amare\t"_qs << Fault::kControl << 0x09u << QByteArray();
        QTest::newRow("ESC") << u"\u001B[31mamare"_qs << Fault::kControl << 0x1Bu << QByteArray();
        // DEL lies above the printable ASCII characters, so a check for codes below 0x20 would
        // miss it.
        QTest::newRow("DEL") << u"amare\u007F"_qs << Fault::kControl << 0x7Fu << QByteArray();
        // U+009B does in one character what ESC and "[" do in two.
        QTest::newRow("C1 CSI") << u"amare\u009B"_qs << Fault::kControl << 0x9Bu << QByteArray();
        // Invisible characters.
        QTest::newRow("right-to-left mark") << u"am\u200Fare"_qs << Fault::kInvisible << 0x200Fu << QByteArray();
        QTest::newRow("right-to-left override") << u"\u202Eerama"_qs << Fault::kInvisible << 0x202Eu << QByteArray();
        QTest::newRow("isolate") << u"ama\u2067re"_qs << Fault::kInvisible << 0x2067u << QByteArray();
        QTest::newRow("zero-width space") << u"ama\u200Bre"_qs << Fault::kInvisible << 0x200Bu << QByteArray();
        // Windows-1252 has a soft hyphen at 0xAD, so this is refused for being invisible and not
        // for want of a place in the list.
        QTest::newRow("soft hyphen") << u"ama\u00ADre"_qs << Fault::kInvisible << 0xADu << QByteArray();
        // Refused even at the very start, where a reader of files might skip it.
        QTest::newRow("byte-order mark") << u"\uFEFFamare"_qs << Fault::kInvisible << 0xFEFFu << QByteArray();
        // Not in the list's code page: refused, never "?".
        QTest::newRow("omega") << u"am\u03C9re"_qs << Fault::kNotInList << 0x3C9u << QByteArray();
        QTest::newRow("CJK") << u"\u6771"_qs << Fault::kNotInList << 0x6771u << QByteArray();
        // The "n" is fine; the macron is named, as no vowel carries it.
        QTest::newRow("combining mark after a consonant") << u"n\u0304"_qs << Fault::kNotInList << 0x304u << QByteArray();
        // The dangerous one is named before the one that merely cannot be kept.
        QTest::newRow("omega, then a mark") << u"\u03C9\u200E"_qs << Fault::kInvisible << 0x200Eu << QByteArray();
        // A real question mark passes, so "?" cannot serve as the sign of a failed conversion.
        QTest::newRow("question mark itself") << "am?re" << Fault::kNone << 0u << QByteArray("am?re");
    }

    // Each row goes through both entrances, as code points and as UTF-8, and has to give the same
    // result.
    void unicode()
    {
        QFETCH(QString, text);
        QFETCH(input::Fault, fault);
        QFETCH(uint, character);
        QFETCH(QByteArray, kept);
        // UTF-32 holds whole code points, where a QString would give a character beyond U+FFFF as
        // two halves.
        const std::u32string points = text.toStdU32String();
        for (const input::Checked& checked : {input::CheckUnicode(points), input::CheckUtf8(text.toStdString())}) {
            QCOMPARE(checked.fault, fault);
            QCOMPARE(uint(checked.character), character);
            QCOMPARE(QByteArray::fromStdString(checked.text), kept);
            // The description is empty exactly when nothing was refused.
            QCOMPARE(input::DescribeRefused(checked).empty(), fault == input::Fault::kNone);
        }
    }

    // A list's bytes: the five undefined bytes stand for C1 controls.
    void windows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<input::Fault>("fault");
        QTest::newRow("umlaut") << QByteArray("h\xF6ren") << input::Fault::kNone;
        // The literal is split so that the "a" of "are" is not read as a further digit of \x81.
        QTest::newRow("undefined 0x81") << QByteArray("am\x81" "are") << input::Fault::kControl;
        // The length 6 is needed: without it the QByteArray would end at the NUL and hold just
        // "am".
        QTest::newRow("NUL") << QByteArray("am\0are", 6) << input::Fault::kControl;
        QTest::newRow("soft hyphen 0xAD") << QByteArray("ama\xADre") << input::Fault::kInvisible;
    }

    void windows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(input::Fault, fault);
        QCOMPARE(input::CheckAnsi(bytes.toStdString()).fault, fault);
    }

    void badUtf8AndMessages()
    {
        // 0xC3 opens a two-byte sequence, but "(" is no continuation byte.
        const input::Checked bad = input::CheckUtf8("am\xC3(are");
        QCOMPARE(bad.fault, input::Fault::kBadUtf8);
        // A phrase without verb or full stop, so that a message can put it after words such as "Im
        // Infinitiv steht".
        QCOMPARE(input::DescribeRefused(input::CheckUtf8("am\x1B" "are")), std::string("ein Steuerzeichen (U+001B)"));
        QCOMPARE(input::DescribeRefused(input::CheckUtf8("am\xE2\x80\x8F" "are")),
                 std::string("ein unsichtbares Zeichen (U+200F)"));
        QCOMPARE(input::ShownSafely(std::string_view("am\x1B]0;x\x07\xE2\x80\x8F\xFF" "\xCF\x89")),
                 std::string("am?]0;x???\xCF\x89"));
    }
};

QTEST_GUILESS_MAIN(TestInputFilter)
#include "tst_inputfilter.moc"
