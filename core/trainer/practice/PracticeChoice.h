// What the learner chose to practise: which moods, which of the six tenses
// and two voices the tasks may ask, and whether weak forms are drilled. At
// least one mood, one tense and one voice always stay chosen; the default is
// the indicative with every tense and voice, without drilling, which draws
// tasks exactly as the trainer always has.
//
// The moods are chosen as the window shows them: Indikativ, Konjunktiv,
// Imperativ, Infinitiv, Partizip, where Partizip stands for the participles,
// the gerund and the gerundive together.
//
// Four more options, all off by default: a new verb of the list for every
// task, answers that differ from the form only in capitals or blanks counted
// as right, and tasks of the other direction ("Form bestimmen": a form is
// shown and named by its person, number, tense and voice), and with drilling
// only the forms due today.
//
// The choice is kept in the settings store as a short text (ToSettingsText)
// of the tenses' and voices' codes (Grammar.h), e.g. "-1 0 / 0 / 1" for imperfect and
// present, active only, weak forms drilled; the options, when any is on,
// follow as a fourth part of their numbers (Option), "-1 0 / 0 / 1 / 1 2 3".
// Moods other than the indicative alone follow as a fifth part of their
// codes (Grammar.h), "-1 0 / 0 / 1 /  / 0 1" for Indikativ and Konjunktiv;
// a reader that knows four parts only ignores it.
#pragma once

#include "core/trainer/conjugation/Grammar.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PracticeChoice {
public:
    // Everything chosen, no drilling.
    PracticeChoice() = default;

    // kGerund and kGerundive are chosen with kParticiple.
    bool HasMood(Mood mood) const;
    bool HasTense(Tense tense) const;
    bool HasVoice(Voice voice) const;
    bool DrillsWeakForms() const { return m_weakForms; }

    // Chooses or leaves out one mood (kParticiple, kGerund and kGerundive
    // the three together), tense or voice. Leaving out the last chosen
    // one, or a value out of range, is refused: false, and nothing changes.
    bool SetMood(Mood mood, bool chosen);
    bool SetTense(Tense tense, bool chosen);
    bool SetVoice(Voice voice, bool chosen);
    void SetDrillWeakForms(bool drill) { m_weakForms = drill; }

    enum class Option : std::uint8_t {
        kChangeVerb = 1,           // "Verb für jede Aufgabe wechseln"
        kIgnoreCaseAndBlanks = 2,  // "Groß-/Kleinschreibung und Leerzeichen nicht werten"
        kNameForm = 3,             // "Form bestimmen"
        kShowLengths = 4,          // "Längen zeigen": solutions and tables with their long vowels
        kCheckLengths = 5,         // "Längen prüfen": an answer without the right macrons is wrong
        kDueOnly = 6,              // "Nur heute fällige Formen üben" (with "Schwächen üben")
    };
    bool Has(Option option) const { return m_options >> static_cast<int>(option) & 1u; }
    void Set(Option option, bool on);

    // The chosen moods as the window shows them, kIndicative .. kParticiple.
    std::vector<Mood> Moods() const;
    // The chosen values in the order of their codes.
    std::vector<Tense> Tenses() const;
    std::vector<Voice> Voices() const;

    // All six tenses and both voices chosen.
    bool ChoosesEverything() const { return m_tenses == kAllTenses && m_voices == kAllVoices; }

    std::string ToSettingsText() const;
    // Reads what ToSettingsText wrote. A damaged or empty text, or one that
    // leaves no tense or no voice, gives the default for the part it spoils.
    static PracticeChoice FromSettingsText(std::string_view text);

    friend bool operator==(const PracticeChoice&, const PracticeChoice&) = default;

private:
    // One bit a code of its range, the first code's the lowest.
    static_assert(kTenseCodes.count <= 8 && kVoiceCodes.count <= 8);
    static constexpr std::uint8_t kAllTenses = (1u << kTenseCodes.count) - 1;
    static constexpr std::uint8_t kAllVoices = (1u << kVoiceCodes.count) - 1;
    std::uint8_t m_tenses = kAllTenses;
    std::uint8_t m_voices = kAllVoices;
    static constexpr std::uint8_t kIndicativeOnly = 1;
    static constexpr CodeRange kMoodChoiceCodes{0, 5};  // kIndicative .. kParticiple
    std::uint8_t m_moods = kIndicativeOnly;
    bool m_weakForms = false;
    std::uint8_t m_options = 0;  // bit n: Option n
};
