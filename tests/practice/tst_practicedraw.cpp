/*
 * Checks how practice tasks are drawn: which moods, tenses, voices and weak cells can come up, and
 * how many random values one task uses up. A PracticeChoice is built by setters or parsed from
 * settings text, then handed to DrawTask with a CRandom that is either seeded or fed exact values.
 * The resulting task codes are turned into lists of ints and compared with expected rows, with a
 * reference draw or with stored hashes. The weights and colours derived from right and wrong
 * counts are checked as plain functions. The slots share no state, so they need no order among
 * themselves.
 */
#include "tests/support/TaskCodes.h"
#include "tests/support/TaskDraws.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/verbs/VerbListFile.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/practice/Draw.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/practice/TaskDraw.h"
#include "core/trainer/practice/HeatColour.h"
#include "core/trainer/practice/PracticeChoice.h"
#include "core/trainer/practice/Progress.h"

#include <QTest>

#include <array>
#include <map>
#include <set>

namespace {

// Gives person, number, tense and voice in that order and leaves the mood out, so two tasks that
// differ only in mood compare as equal here. MoodFields is there for draws where the mood can
// vary.
QList<int> Fields(const TaskCode& code)
{
    return IntsOf(code);
}

// A tense or voice by its code, also one out of range.
Tense TenseCode(int code) { return static_cast<Tense>(code); }
Voice VoiceCode(int code) { return static_cast<Voice>(code); }

// Keeps the order of the input, so a comparison also checks the order in which a choice lists its
// codes, not just which ones it holds.
template <typename E> QList<int> Codes(const std::vector<E>& values)
{
    QList<int> codes;
    for (const E value : values)
        codes.push_back(CodeOf(value));
    return codes;
}

// The fields with the mood first, for draws of several moods.
QList<int> MoodFields(const TaskCode& code)
{
    return QList<int>{CodeOf(code.mood)} + Fields(code);
}

// FNV-1a over the texts, each ended by a line feed.
std::uint64_t Fingerprint(std::uint64_t hash, std::string_view text)
{
    for (const char c : text) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be
        // sign-extended and flip the upper 56 bits of the hash as well. The multiplication is
        // meant to wrap modulo 2^64, which unsigned arithmetic guarantees.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // The separator keeps text boundaries in the hash: without it "ab" then "c" would give the
    // same value as "a" then "bc".
    hash ^= static_cast<unsigned char>('\n');
    return hash * 1099511628211ull;
}
// The standard 64-bit FNV offset basis. A run starts from it and passes each result in as the hash
// of the next call, so the final value depends on all texts and their order.
constexpr std::uint64_t kFingerprintStart = 14695981039346656037ull;

// Starts from the default choice, which has the indicative alone. With an empty list the
// indicative stays on, since a choice never gives up its last mood.
PracticeChoice WithMoods(std::initializer_list<Mood> moods)
{
    PracticeChoice choice;
    for (const Mood mood : moods)
        choice.SetMood(mood, true);
    // The indicative may go only after the wanted moods are on. Done first, it would be the last
    // mood left, the call would be refused, and the indicative would stay in the choice unnoticed.
    if (std::find(moods.begin(), moods.end(), Mood::kIndicative) == moods.end())
        choice.SetMood(Mood::kIndicative, false);
    return choice;
}

// The classic draw: person, number, tense, voice over their full ranges.
TaskCode ClassicDraw(CRandom& random)
{
    // The third argument of DrawInRange is a count, not an upper bound: -3 with 6 covers -3 to 2.
    // Each draw is a statement of its own because the order fixes which random value goes to which
    // field, and C++ leaves the evaluation order of function arguments open.
    const int person = DrawInRange(random, 1, 3);
    const int number = DrawInRange(random, 1, 2);
    const int tense = DrawInRange(random, -3, 6);
    const int voice = DrawInRange(random, 0, 2);
    return CodeFromInts(person, number, tense, voice);
}

// Starts from everything and switches off what is not listed, so the order within the lists does
// not matter. The results of the setters are ignored: with an empty tense list, tense 2 would
// remain, because it is tried last and the last one is refused.
PracticeChoice Only(std::initializer_list<int> tenses, std::initializer_list<int> voices, bool weak = false)
{
    PracticeChoice choice;
    for (int tense = -3; tense <= 2; ++tense)
        if (std::find(tenses.begin(), tenses.end(), tense) == tenses.end())
            choice.SetTense(TenseCode(tense), false);
    for (int voice = 0; voice <= 1; ++voice)
        if (std::find(voices.begin(), voices.end(), voice) == voices.end())
            choice.SetVoice(VoiceCode(voice), false);
    choice.SetDrillWeakForms(weak);
    return choice;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them. A slot whose name ends in
// _data fills the table for the slot of the same name without that ending, which then runs once
// per row; the column names must match the QFETCH names. A failed QVERIFY or QCOMPARE returns from
// the slot at once, so later checks of that row do not run.
class TestPracticeDraw : public QObject {
    Q_OBJECT

private slots:
    // The last tense and the last voice cannot be left out; the settings text
    // keeps a choice, and a damaged one falls back to everything.
    void choiceKeepsOneTenseAndOneVoice()
    {
        PracticeChoice choice;
        QVERIFY(choice.ChoosesEverything());
        // Removes five of the six tenses, each of which must be accepted. Only the sixth, code 2,
        // meets the refusal.
        for (int tense = -3; tense <= 1; ++tense)
            QVERIFY(choice.SetTense(TenseCode(tense), false));
        QVERIFY(!choice.SetTense(TenseCode(2), false));
        QVERIFY(choice.HasTense(Tense::kFuture2));
        QVERIFY(choice.SetVoice(VoiceCode(0), false));
        QVERIFY(!choice.SetVoice(VoiceCode(1), false));
        // Code 3 lies just past the last tense. It is refused even when switching on, and the
        // comparisons below show that none of the refused calls changed the choice.
        QVERIFY(!choice.SetTense(TenseCode(3), true));
        QCOMPARE(Codes(choice.Tenses()), QList<int>{2});
        QCOMPARE(Codes(choice.Voices()), QList<int>{1});
    }

    void settingsTextKeepsTheChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("tenses");
        QTest::addColumn<QList<int>>("voices");
        QTest::addColumn<bool>("weak");
        QTest::newRow("everything") << "-3 -2 -1 0 1 2 / 0 1 / 0" << QList<int>{-3, -2, -1, 0, 1, 2} << QList<int>{0, 1} << false;
        QTest::newRow("first year") << "-1 0 / 0 / 1" << QList<int>{-1, 0} << QList<int>{0} << true;
        QTest::newRow("empty text") << "" << QList<int>{-3, -2, -1, 0, 1, 2} << QList<int>{0, 1} << false;
        // One bad code spoils its whole part: the valid -1 is dropped along with the 7 and all six
        // tenses come back. The parts fall back separately, so voice 1 is still taken as written.
        QTest::newRow("tense out of range") << "-1 7 / 1 / 0" << QList<int>{-3, -2, -1, 0, 1, 2} << QList<int>{1} << false;
        // An empty part counts as damaged, not as a choice of nothing, so both voices come back
        // while tense 2 and the weak flag are kept.
        QTest::newRow("no voice") << "2 / / 1" << QList<int>{2} << QList<int>{0, 1} << true;
        QTest::newRow("garbage") << "x/y/z" << QList<int>{-3, -2, -1, 0, 1, 2} << QList<int>{0, 1} << false;
    }

    void settingsTextKeepsTheChoice()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, tenses);
        QFETCH(QList<int>, voices);
        QFETCH(bool, weak);
        const PracticeChoice choice = PracticeChoice::FromSettingsText(text.toStdString());
        QCOMPARE(Codes(choice.Tenses()), tenses);
        QCOMPARE(Codes(choice.Voices()), voices);
        QCOMPARE(choice.DrillsWeakForms(), weak);
        // The second reading is compared with the first choice, not with the source text, so
        // damaged rows must also produce text that reads back to the same repaired choice.
        QCOMPARE(PracticeChoice::FromSettingsText(choice.ToSettingsText()), choice);
    }

    // The options follow as a fourth part only when one is on, so a choice
    // without them keeps the text it always had; a damaged part means none.
    void settingsTextKeepsTheOptions()
    {
        using Option = PracticeChoice::Option;
        PracticeChoice choice = PracticeChoice::FromSettingsText("-1 0 / 0 / 1");
        QCOMPARE(choice.ToSettingsText(), std::string("-1 0 / 0 / 1"));
        choice.Set(Option::kChangeVerb, true);
        choice.Set(Option::kIgnoreCaseAndBlanks, true);
        // The fourth part lists the numbers of the options that are on, in ascending order. These
        // numbers end up in stored settings, so renumbering an option would change what existing
        // texts mean.
        QCOMPARE(choice.ToSettingsText(), std::string("-1 0 / 0 / 1 / 1 2"));
        const PracticeChoice back = PracticeChoice::FromSettingsText(choice.ToSettingsText());
        QCOMPARE(back, choice);
        QVERIFY(back.Has(Option::kChangeVerb) && back.Has(Option::kIgnoreCaseAndBlanks));
        QVERIFY(!back.Has(Option::kNameForm));
        choice.Set(Option::kNameForm, true);
        QCOMPARE(choice.ToSettingsText(), std::string("-1 0 / 0 / 1 / 1 2 3"));
        QVERIFY(PracticeChoice::FromSettingsText(choice.ToSettingsText()).Has(Option::kNameForm));
        // Each group of options is switched off again before the next is tried, so the expected
        // text shows just the numbers under test next to 1 and 2.
        choice.Set(Option::kNameForm, false);
        choice.Set(Option::kShowLengths, true);
        choice.Set(Option::kCheckLengths, true);
        QCOMPARE(choice.ToSettingsText(), std::string("-1 0 / 0 / 1 / 1 2 4 5"));
        QCOMPARE(PracticeChoice::FromSettingsText(choice.ToSettingsText()), choice);
        choice.Set(Option::kShowLengths, false);
        choice.Set(Option::kCheckLengths, false);
        choice.Set(Option::kDueOnly, true);
        QCOMPARE(choice.ToSettingsText(), std::string("-1 0 / 0 / 1 / 1 2 6"));
        QVERIFY(PracticeChoice::FromSettingsText(choice.ToSettingsText()).Has(Option::kDueOnly));
        choice.Set(Option::kDueOnly, false);
        QVERIFY(!PracticeChoice().Has(Option::kChangeVerb));
        // The unknown 9 also discards the valid 1 beside it, but the damage stays inside the
        // options part: the tenses are still read.
        const PracticeChoice damaged = PracticeChoice::FromSettingsText("-1 0 / 0 / 1 / 1 9");
        QVERIFY(!damaged.Has(Option::kChangeVerb));
        // The extra parentheses around the list are needed because the preprocessor splits macro
        // arguments at commas inside braces, though not inside parentheses.
        QCOMPARE(Codes(damaged.Tenses()), (QList<int>{-1, 0}));
        choice.Set(Option::kChangeVerb, false);
        choice.Set(Option::kIgnoreCaseAndBlanks, false);
        QCOMPARE(choice.ToSettingsText(), std::string("-1 0 / 0 / 1"));
    }

    // With everything chosen the draw is the classic one, value for value,
    // whatever the progress, as long as weak forms are not drilled.
    void everythingChosenDrawsAsAlways()
    {
        Progress progress;
        progress.Record("a", {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, false, "2026-12-01");
        for (const std::uint32_t seed : {1u, 42u, 1765000000u}) {
            // Two generators with the same seed run side by side for 2000 tasks. If DrawTask took
            // one value more or less than the classic four, the pair would fall out of step and
            // the following tasks would differ.
            CRandom classic(seed), drawn(seed);
            // Alternates between passing the progress and passing null, so that neither its
            // presence nor its contents may influence the draw.
            for (int i = 0; i < 2000; ++i)
                QCOMPARE(Fields(DrawTask(drawn, PracticeChoice(), i % 2 ? &progress : nullptr)), Fields(ClassicDraw(classic)));
        }
        CRandom random;
        // Twelve values make three tasks of four. In the last task 10923 picks the second of three
        // persons, 16384 the second of two numbers, 21845 the fifth of six tenses, which is code
        // 1, and 0 the first voice.
        random.Feed({0, 0, 16384, 0, 32767, 32767, 32767, 32767, 10923, 16384, 21845, 0});
        QCOMPARE(Fields(DrawTask(random, PracticeChoice(), nullptr)), (QList<int>{1, 1, 0, 0}));
        QCOMPARE(Fields(DrawTask(random, PracticeChoice(), nullptr)), (QList<int>{3, 2, 2, 1}));
        QCOMPARE(Fields(DrawTask(random, PracticeChoice(), nullptr)), (QList<int>{2, 2, 1, 0}));
    }

    // The default choice draws what the trainer drew before it knew other
    // moods, value for value: 6,000 tasks of three seeds, for a verb with
    // and one without passive. The fingerprints were taken from the trainer
    // of then (its questions, and its draws' four fields "p n t v").
    void defaultChoiceDrawsAsBeforeMoods_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<quint64>("questions");
        QTest::addColumn<quint64>("draws");
        // The draws value is the same for both verbs of a seed, because the draw loop never looks
        // at the verb list; only the questions value depends on the verb.
        QTest::newRow("seed 1, amare") << 1u << QByteArray("amare,amavi,amatus,-1\r\n") << Q_UINT64_C(0xee3b6a7aadc8b5f6) << Q_UINT64_C(0x9a33fd37bf8a7598);
        QTest::newRow("seed 1, venire") << 1u << QByteArray("venire,veni,,-1\r\n") << Q_UINT64_C(0xa4bcad87b55d42ca) << Q_UINT64_C(0x9a33fd37bf8a7598);
        QTest::newRow("seed 42, amare") << 42u << QByteArray("amare,amavi,amatus,-1\r\n") << Q_UINT64_C(0x93c2efdf47539705) << Q_UINT64_C(0x5325bfe4366fd1e4);
        QTest::newRow("seed 42, venire") << 42u << QByteArray("venire,veni,,-1\r\n") << Q_UINT64_C(0xd6fd0b7588170295) << Q_UINT64_C(0x5325bfe4366fd1e4);
        QTest::newRow("seed 1765000000, amare") << 1765000000u << QByteArray("amare,amavi,amatus,-1\r\n") << Q_UINT64_C(0x57d023bed59769d8) << Q_UINT64_C(0x7ac301ef7912c1f5);
        QTest::newRow("seed 1765000000, venire") << 1765000000u << QByteArray("venire,veni,,-1\r\n") << Q_UINT64_C(0x8c09d961b97054ca) << Q_UINT64_C(0x7ac301ef7912c1f5);
    }

    void defaultChoiceDrawsAsBeforeMoods()
    {
        QFETCH(uint, seed);
        QFETCH(QByteArray, list);
        QFETCH(quint64, questions);
        QFETCH(quint64, draws);
        // The trainer gets a generator of its own. The second half starts a fresh one from the
        // same seed, so the raw draws are hashed independently of whatever the trainer consumed.
        Trainer trainer{CRandom(seed)};
        trainer.LoadVerbs([&list](VerbList& verbs) { ParseVerbList(list.toStdString(), verbs); });
        std::uint64_t asked = kFingerprintStart;
        // Only the final hash is compared, so a mismatch says that at least one of the 6000
        // prompts or their order changed, but not which.
        for (int i = 0; i < 6000; ++i)
            asked = Fingerprint(asked, trainer.NewTask(trainer.CurrentVerb()).prompt);
        QCOMPARE(asked, questions);

        CRandom random(seed);
        std::uint64_t drawn = kFingerprintStart;
        for (int i = 0; i < 6000; ++i) {
            const TaskCode code = DrawTask(random, PracticeChoice(), nullptr);
            // Checked separately because the hashed text carries just the four classic fields and
            // would not reveal another mood.
            QCOMPARE(code.mood, Mood::kIndicative);
            // The stored hashes cover exactly this text, with single spaces and the fields in this
            // order. A change to the format breaks the comparison even if the draws stay the same.
            drawn = Fingerprint(drawn, std::to_string(CodeOf(code.person)) + ' ' + std::to_string(CodeOf(code.number)) +
                                           ' ' + std::to_string(CodeOf(code.tense)) + ' ' +
                                           std::to_string(CodeOf(code.voice)));
        }
        QCOMPARE(drawn, draws);
    }

    // The last mood cannot be left out; Partizip brings the gerund and the
    // gerundive; the settings text keeps the moods in a fifth part that
    // older readers do not look at, and writes none for the indicative alone.
    void choiceKeepsOneMood()
    {
        PracticeChoice choice;
        QCOMPARE(choice.Moods(), std::vector<Mood>{Mood::kIndicative});
        QVERIFY(!choice.HasMood(Mood::kSubjunctive));
        QVERIFY(!choice.SetMood(Mood::kIndicative, false));
        // Switching on any one of the three switches on the group. Moods() then reports the group
        // once, as kParticiple, which is why the list at the end has a single entry.
        QVERIFY(choice.SetMood(Mood::kGerund, true));
        QVERIFY(choice.HasMood(Mood::kParticiple) && choice.HasMood(Mood::kGerundive));
        QVERIFY(choice.SetMood(Mood::kIndicative, false));
        QVERIFY(!choice.SetMood(Mood::kParticiple, false));
        QCOMPARE(choice.Moods(), std::vector<Mood>{Mood::kParticiple});
    }

    void settingsTextKeepsTheMoods_data()
    {
        QTest::addColumn<QList<int>>("moods");
        QTest::addColumn<bool>("changeVerb");
        QTest::addColumn<QString>("text");
        QTest::newRow("indicative alone") << QList<int>{0} << false << "-3 -2 -1 0 1 2 / 0 1 / 0";
        // With no option on, the fourth part is written empty, which leaves two blanks between the
        // slashes. It has to be there so that the moods still come fifth.
        QTest::newRow("indicative and subjunctive") << QList<int>{0, 1} << false << "-3 -2 -1 0 1 2 / 0 1 / 0 /  / 0 1";
        QTest::newRow("all five, an option") << QList<int>{0, 1, 2, 3, 4} << true << "-3 -2 -1 0 1 2 / 0 1 / 0 / 1 / 0 1 2 3 4";
        QTest::newRow("participles alone") << QList<int>{4} << false << "-3 -2 -1 0 1 2 / 0 1 / 0 /  / 4";
    }

    void settingsTextKeepsTheMoods()
    {
        QFETCH(QList<int>, moods);
        QFETCH(bool, changeVerb);
        QFETCH(QString, text);
        PracticeChoice choice;
        for (const int mood : moods)
            choice.SetMood(static_cast<Mood>(mood), true);
        if (!moods.contains(0))
            choice.SetMood(Mood::kIndicative, false);
        choice.Set(PracticeChoice::Option::kChangeVerb, changeVerb);
        QCOMPARE(QString::fromStdString(choice.ToSettingsText()), text);
        const PracticeChoice back = PracticeChoice::FromSettingsText(text.toStdString());
        QCOMPARE(back, choice);
        // A reader of four parts takes the options as they are; a damaged
        // fifth part means the indicative alone.
        QCOMPARE(PracticeChoice::FromSettingsText((text + " 9").toStdString()).Moods(), std::vector<Mood>{Mood::kIndicative});
    }

    // More moods: one value picks the mood, then a mood with persons draws
    // its four fields over what it has of the chosen tenses and voices, and
    // a mood without persons takes one value over its chosen cells.
    void severalMoodsDrawAMoodFirst_data()
    {
        QTest::addColumn<QList<int>>("moods");
        QTest::addColumn<QList<int>>("tenses");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("task");  // mood, person, number, tense, voice
        const QList<int> allTenses{-3, -2, -1, 0, 1, 2};
        // With more than one mood the first value picks the mood and four more follow. A single
        // mood needs no pick, so the rows for the subjunctive alone feed just four values.
        QTest::newRow("indicative of two") << QList<int>{0, 1} << allTenses << QList<int>{0, 0, 0, 16384, 0} << QList<int>{0, 1, 1, 0, 0};
        // 16384 picks the second of two moods. The highest tense value then gives 0, not 2,
        // because the subjunctive's tenses end at the present.
        QTest::newRow("subjunctive of two") << QList<int>{0, 1} << allTenses << QList<int>{16384, 32767, 32767, 32767, 32767} << QList<int>{1, 3, 2, 0, 1};
        QTest::newRow("subjunctive, its first tense") << QList<int>{1} << allTenses << QList<int>{0, 0, 0, 0} << QList<int>{1, 1, 1, -3, 0};
        // Only the futures chosen: the subjunctive has none, so all its tenses.
        QTest::newRow("subjunctive, no future") << QList<int>{1} << QList<int>{1, 2} << QList<int>{0, 0, 32767, 0} << QList<int>{1, 1, 1, 0, 0};
        // Of the chosen tenses -3, -2 and 2 the subjunctive has only the first two, so the top
        // value lands on -2. Tense 2 is skipped, not replaced.
        QTest::newRow("subjunctive, the perfect tenses") << QList<int>{1, 3} << QList<int>{-3, -2, 2} << QList<int>{0, 0, 0, 32767, 0} << QList<int>{1, 1, 1, -2, 0};
        QTest::newRow("imperative plural") << QList<int>{2} << allTenses << QList<int>{0, 16384, 0, 0} << QList<int>{2, 2, 2, 0, 0};
        // Moods without persons report person 1 and number 1 as fixed fillers. One value covers
        // tense and voice together, from the perfect active as first cell to the future passive as
        // last.
        QTest::newRow("infinitive, first cell") << QList<int>{3} << allTenses << QList<int>{0} << QList<int>{3, 1, 1, -2, 0};
        QTest::newRow("infinitive, last cell") << QList<int>{3} << allTenses << QList<int>{32767} << QList<int>{3, 1, 1, 1, 1};
        QTest::newRow("infinitive of three, present only") << QList<int>{0, 2, 3} << QList<int>{0} << QList<int>{32767, 32767} << QList<int>{3, 1, 1, 0, 1};
        // Partizip: the three participles, the gerund and the gerundive.
        QTest::newRow("participle, perfect") << QList<int>{4} << allTenses << QList<int>{0} << QList<int>{4, 1, 1, -2, 1};
        // The group has five cells, so LowestDrawFor(3, 5) is the smallest value that reaches the
        // fourth, counted from 0. The task then carries mood 5, although the choice was made with
        // mood 4.
        QTest::newRow("gerund") << QList<int>{4} << allTenses << QList<int>{LowestDrawFor(3, 5)} << QList<int>{5, 1, 1, 0, 0};
        QTest::newRow("gerundive") << QList<int>{4} << allTenses << QList<int>{32767} << QList<int>{6, 1, 1, 0, 1};
        // Only one cell is left, yet a value is still taken for it; the check after the draw
        // relies on that.
        QTest::newRow("future participle alone") << QList<int>{4} << QList<int>{1} << QList<int>{0} << QList<int>{4, 1, 1, 1, 0};
    }

    void severalMoodsDrawAMoodFirst()
    {
        QFETCH(QList<int>, moods);
        QFETCH(QList<int>, tenses);
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, task);
        PracticeChoice choice;
        for (int tense = -3; tense <= 2; ++tense)
            if (!tenses.contains(tense))
                choice.SetTense(TenseCode(tense), false);
        for (const int mood : moods)
            choice.SetMood(static_cast<Mood>(mood), true);
        if (!moods.contains(0))
            choice.SetMood(Mood::kIndicative, false);
        CRandom random;
        for (const int draw : draws)
            random.Feed({draw});
        // A marker behind the fed values. If the draw took too many, the marker would be gone; if
        // it took too few, Next would return a leftover draw instead.
        random.Feed({12345});
        const TaskCode code = DrawTask(random, choice, nullptr);
        QCOMPARE(MoodFields(code), task);
        QVERIFY(IsFormCode(code));
        QCOMPARE(random.Next(), 12345);  // exactly the values fed
    }

    // Over many seeded draws of every mood: only forms, each chosen mood
    // about as often as the others, every cell of each; without passive, no
    // cell that has no active beside it.
    void everyMoodComesUp()
    {
        const PracticeChoice choice = WithMoods({Mood::kIndicative, Mood::kSubjunctive, Mood::kImperative,
                                                 Mood::kInfinitive, Mood::kParticiple});
        for (const bool activeOnly : {false, true}) {
            // The fixed seed makes the counts repeatable, so the limits below cannot fail by
            // chance from one run to the next.
            CRandom random(99);
            std::map<Mood, int> perChoice;
            std::set<int> cells;
            for (int i = 0; i < 20000; ++i) {
                const TaskCode code = DrawTask(random, choice, nullptr, activeOnly);
                QVERIFY(IsFormCode(code));
                // Gerund and gerundive have higher codes than the participle, so the minimum folds
                // all three into one count, matching the single choice that brings them.
                ++perChoice[std::min(code.mood, Mood::kParticiple)];
                cells.insert(FormCellIndex(code));
                if (activeOnly)
                    QVERIFY(code.mood != Mood::kGerundive && !(code.mood == Mood::kParticiple && code.tense == Tense::kPerfect));
            }
            QCOMPARE(perChoice.size(), std::size_t(5));
            // 20000 draws over five choices average 4000 each; the limits allow ten percent either
            // way.
            for (const auto& [mood, count] : perChoice)
                QVERIFY2(count > 3600 && count < 4400, qPrintable(QString::number(count)));
            // The person moods still draw the passive, which the trainer
            // asks in the active; only the two cells without active are gone.
            QCOMPARE(cells.size(), kFormCellCount - (activeOnly ? 2 : 0));
        }
    }

    // Fewer codes: the same formula with n = the number chosen, over the
    // chosen codes in ascending order; still four values per task.
    void narrowChoiceDrawsOverTheChosenCodes_data()
    {
        QTest::addColumn<QList<int>>("tenses");
        QTest::addColumn<QList<int>>("voices");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("task");
        // This row and the next sit on either side of the border between two equal halves: 16383
        // still gives the first tense, 16384 the second.
        QTest::newRow("two tenses, low") << QList<int>{-1, 0} << QList<int>{0, 1} << QList<int>{0, 0, 16383, 0} << QList<int>{1, 1, -1, 0};
        QTest::newRow("two tenses, high") << QList<int>{-1, 0} << QList<int>{0, 1} << QList<int>{0, 0, 16384, 16384} << QList<int>{1, 1, 0, 1};
        // 10923 picks index 1 in the list -3, 1, 2 and so gives tense 1. Adding the index to the
        // lowest tense would give -2, which is not chosen.
        QTest::newRow("three tenses, middle") << QList<int>{-3, 1, 2} << QList<int>{0, 1} << QList<int>{32767, 0, 10923, 0} << QList<int>{3, 1, 1, 0};
        QTest::newRow("three tenses, top") << QList<int>{-3, 1, 2} << QList<int>{0, 1} << QList<int>{0, 32767, 32767, 0} << QList<int>{1, 2, 2, 0};
        QTest::newRow("passive only") << QList<int>{-3, -2, -1, 0, 1, 2} << QList<int>{1} << QList<int>{0, 0, 5462, 0} << QList<int>{1, 1, -2, 1};
        // 21845 must give the third person. Three times 21845 is 65535, one short of twice 32768,
        // so a plain division by 32768 would give the second. With a single tense and voice their
        // two values are still used up.
        QTest::newRow("one cell column") << QList<int>{2} << QList<int>{0} << QList<int>{21845, 16384, 0, 32767} << QList<int>{3, 2, 2, 0};
    }

    void narrowChoiceDrawsOverTheChosenCodes()
    {
        QFETCH(QList<int>, tenses);
        QFETCH(QList<int>, voices);
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, task);
        PracticeChoice choice;
        for (int tense = -3; tense <= 2; ++tense)
            if (!tenses.contains(tense))
                QVERIFY(choice.SetTense(TenseCode(tense), false));
        for (int voice = 0; voice <= 1; ++voice)
            if (!voices.contains(voice))
                QVERIFY(choice.SetVoice(VoiceCode(voice), false));
        CRandom random;
        random.Feed({draws[0], draws[1], draws[2], draws[3], 32767});
        QCOMPARE(Fields(DrawTask(random, choice, nullptr)), task);
        QCOMPARE(random.Next(), 32767);  // exactly four values taken

        // Over many seeded draws: only chosen codes, and each of them.
        std::set<int> seenTenses, seenVoices;
        // The fed values are used up by now, so these tasks come from the generator's own
        // sequence.
        for (int i = 0; i < 3000; ++i) {
            const TaskCode code = DrawTask(random, choice, nullptr);
            QVERIFY2(tenses.contains(CodeOf(code.tense)) && voices.contains(CodeOf(code.voice)),
                     qPrintable(QString::number(i)));
            seenTenses.insert(CodeOf(code.tense));
            seenVoices.insert(CodeOf(code.voice));
        }
        // Since the loop admits chosen codes only, equal sizes prove that each chosen code came
        // up. The casts are there because QCOMPARE wants both sides of one type and std::set
        // counts unsigned.
        QCOMPARE(static_cast<qsizetype>(seenTenses.size()), tenses.size());
        QCOMPARE(static_cast<qsizetype>(seenVoices.size()), voices.size());
    }

    void cellWeights_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("weight");
        // The rows with answers fit 1 + 9 * wrong / (right + wrong), rounded to the nearest whole
        // number: 5 and 5 give 5.5, so 6; 9 and 1 give 1.9, so 2; 99 and 1 give 1.09, so 1. No
        // answers at all would divide by zero and count as the full 10.
        QTest::newRow("never asked") << 0 << 0 << 10;
        QTest::newRow("never right") << 0 << 4 << 10;
        QTest::newRow("always right") << 25 << 0 << 1;
        QTest::newRow("half") << 5 << 5 << 6;
        QTest::newRow("one of three") << 1 << 2 << 7;
        QTest::newRow("nine of ten") << 9 << 1 << 2;
        QTest::newRow("99 of 100") << 99 << 1 << 1;
    }

    void cellWeights()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, weight);
        QCOMPARE(CellWeight(static_cast<std::uint64_t>(right), static_cast<std::uint64_t>(wrong)), static_cast<std::uint32_t>(weight));
    }

    // Drilling present active: six cells with the weights 1 (always right),
    // 6 (half right) and 10 (never asked), 47 together. One value picks the
    // cell whose stretch of the 47 it falls into, and over all 32768 values
    // each cell comes up in proportion to its weight.
    void weakFormsDrawByWeight()
    {
        Progress progress;
        progress.AddCounts("a", {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}, 10, 0, "2026-12-01");
        // The counts for "e" and "k" belong to the same cell and are summed across keys and days:
        // 3 + 2 right and 2 + 3 wrong make the half that weighs 6.
        progress.AddCounts("e", {Person::kFirst, Number::kPlural, Tense::kPresent, Voice::kActive}, 3, 2, "2026-12-01");
        progress.AddCounts("k", {Person::kFirst, Number::kPlural, Tense::kPresent, Voice::kActive}, 2, 3, "2026-12-02");
        progress.AddCounts("a", {Person::kFirst, Number::kSingular, Tense::kFuture1, Voice::kActive}, 0, 50, "2026-12-02");  // not chosen
        const PracticeChoice choice = Only({0}, {0}, true);
        // The order matters: the stretches of the 47 follow it, by person and then number. Cell 0
        // covers 0, cell 1 covers 1 to 6, cell 2 covers 7 to 16, and the last covers 37 to 46. The
        // weights below use the same indices.
        const std::array<QList<int>, 6> cells{{{1, 1, 0, 0}, {1, 2, 0, 0}, {2, 1, 0, 0}, {2, 2, 0, 0}, {3, 1, 0, 0}, {3, 2, 0, 0}}};
        const std::array<int, 6> weights{1, 6, 10, 10, 10, 10};

        CRandom random;
        // Probes the borders: the first and the last value of cell 1's stretch, then the first of
        // cell 2's. The 5 at the end is a marker that no draw may consume.
        random.Feed({0, LowestDrawFor(1, 47), LowestDrawFor(7, 47) - 1, LowestDrawFor(7, 47), 32767, 5});
        QCOMPARE(Fields(DrawTask(random, choice, &progress)), cells[0]);
        QCOMPARE(Fields(DrawTask(random, choice, &progress)), cells[1]);
        QCOMPARE(Fields(DrawTask(random, choice, &progress)), cells[1]);
        QCOMPARE(Fields(DrawTask(random, choice, &progress)), cells[2]);
        QCOMPARE(Fields(DrawTask(random, choice, &progress)), cells[5]);
        QCOMPARE(random.Next(), 5);  // one value per task

        std::array<int, 6> counts{};
        // Feeds each possible value exactly once, so the counts are exact and not a sample.
        for (int r = 0; r <= CRandom::Max; ++r) {
            random.Feed({r});
            const QList<int> drawn = Fields(DrawTask(random, choice, &progress));
            const auto at = std::find(cells.begin(), cells.end(), drawn);
            QVERIFY(at != cells.end());
            ++counts[static_cast<std::size_t>(at - cells.begin())];
        }
        for (std::size_t i = 0; i < 6; ++i) {
            // Weight 1 expects about 697 of the 32768 values, weight 6 about 4183 and weight 10
            // about 6972. The tolerance of 2 covers stretch borders that fall between whole
            // values.
            const double expected = weights[i] * (CRandom::Max + 1) / 47.0;
            QVERIFY2(std::abs(counts[i] - expected) <= 2, qPrintable(QString("cell %1: %2 of %3").arg(i).arg(counts[i]).arg(expected)));
        }

        // Without progress at hand, drilling falls back to the plain draws.
        CRandom plain(7), classic(7);
        QCOMPARE(Fields(DrawTask(plain, Only({0, 1, 2, -1, -2, -3}, {0, 1}, true), nullptr)), Fields(ClassicDraw(classic)));
    }

    void heatColours_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QList<int>>("rgb");
        QTest::newRow("none") << 0 << 0 << QList<int>{192, 192, 192};
        QTest::newRow("all wrong") << 0 << 7 << QList<int>{215, 48, 39};
        QTest::newRow("all right") << 3 << 0 << QList<int>{26, 152, 80};
        QTest::newRow("half") << 4 << 4 << QList<int>{250, 210, 60};
        // The colour runs in straight lines from the all-wrong colour to the half colour and on to
        // the all-right one. A quarter lies midway on the first line: 215 and 250 give 232.5, so
        // 233; 48 and 210 give 129; 39 and 60 give 49.5, so 50.
        QTest::newRow("a quarter") << 1 << 3 << QList<int>{233, 129, 50};
        QTest::newRow("three quarters") << 3 << 1 << QList<int>{138, 181, 70};
        // Each count fits a 32-bit int, but their sum of 4000000000 does not. The result must
        // still be the colour for half.
        QTest::newRow("huge counts") << 2000000000 << 2000000000 << QList<int>{250, 210, 60};
    }

    void heatColours()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QList<int>, rgb);
        const HeatRgb colour = HeatColour(static_cast<std::uint64_t>(right), static_cast<std::uint64_t>(wrong));
        QCOMPARE((QList<int>{colour.red, colour.green, colour.blue}), rgb);
    }
};

// Supplies a main that creates no application object. The include after it is needed because the
// Q_OBJECT class is defined in a source file, so its generated meta-object code has to be compiled
// in here.
QTEST_APPLESS_MAIN(TestPracticeDraw)
#include "tst_practicedraw.moc"
