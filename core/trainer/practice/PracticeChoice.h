// What the learner chose to practise: which of the six tenses and two voices
// the tasks may ask, and whether weak forms are drilled. At least one tense
// and one voice always stay chosen; the default is everything, without
// drilling, which draws tasks exactly as the trainer always has.
//
// Codes as the tasks use them: tense -3 pluperfect .. 2 future II, voice
// 0 active, 1 passive. The choice is kept in the settings store as a short
// text (ToSettingsText), e.g. "-1 0 / 0 / 1" for imperfect and present,
// active only, weak forms drilled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PracticeChoice {
public:
    static constexpr std::int32_t kFirstTense = -3, kLastTense = 2;
    static constexpr std::int32_t kFirstVoice = 0, kLastVoice = 1;

    // Everything chosen, no drilling.
    PracticeChoice() = default;

    bool HasTense(std::int32_t tense) const;
    bool HasVoice(std::int32_t voice) const;
    bool DrillsWeakForms() const { return m_weakForms; }

    // Chooses or leaves out one tense (voice). Leaving out the last chosen
    // one, or a code out of range, is refused: false, and nothing changes.
    bool SetTense(std::int32_t tense, bool chosen);
    bool SetVoice(std::int32_t voice, bool chosen);
    void SetDrillWeakForms(bool drill) { m_weakForms = drill; }

    // The chosen codes in ascending order.
    std::vector<std::int32_t> Tenses() const;
    std::vector<std::int32_t> Voices() const;

    // All six tenses and both voices chosen.
    bool ChoosesEverything() const { return m_tenses == kAllTenses && m_voices == kAllVoices; }

    std::string ToSettingsText() const;
    // Reads what ToSettingsText wrote. A damaged or empty text, or one that
    // leaves no tense or no voice, gives the default for the part it spoils.
    static PracticeChoice FromSettingsText(std::string_view text);

    friend bool operator==(const PracticeChoice&, const PracticeChoice&) = default;

private:
    static constexpr std::uint8_t kAllTenses = 0x3F, kAllVoices = 0x03;
    std::uint8_t m_tenses = kAllTenses;  // bit tense + 3
    std::uint8_t m_voices = kAllVoices;  // bit voice
    bool m_weakForms = false;
};
