/*
 * Holds the learner's choice as one small bit mask each for moods, tenses, voices and options, and
 * turns it into the settings text and back. The setters for moods, tenses and voices run through
 * SetCode and SetBit, which refuse a code out of range or a change that would empty the mask.
 * Reading the text ends in ParseCodes, whose 0 means "nothing usable here", so FromSettingsText
 * keeps the default for that mask and a set can't become empty that way either.
 */
#include "core/trainer/practice/PracticeChoice.h"

#include <algorithm>
#include <charconv>

namespace {

// Works out the new mask in a copy, so a refusal leaves `bits` as it was: clearing bit 0 of 0b001
// gives 0 and is refused, clearing it in 0b101 leaves 0b100.
bool SetBit(std::uint8_t& bits, int bit, bool on)
{
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    const auto next = static_cast<std::uint8_t>(on ? bits | mask : bits & ~mask);
    if (next == 0)
        return false;
    bits = next;
    return true;
}

bool HasCode(std::uint8_t bits, const CodeRange& range, std::int32_t code)
{
    // The range test must come first, since a code below range.first would make the shift count
    // negative, which is undefined.
    return range.Contains(code) && (bits >> (code - range.first) & 1u);
}

bool SetCode(std::uint8_t& bits, const CodeRange& range, std::int32_t code, bool on)
{
    return range.Contains(code) && SetBit(bits, code - range.first, on);
}

std::vector<std::int32_t> Codes(std::uint8_t bits, const CodeRange& range)
{
    std::vector<std::int32_t> codes;
    for (std::int32_t code = range.first; code <= range.Last(); ++code)
        if (HasCode(bits, range, code))
            codes.push_back(code);
    return codes;
}

template <typename E> std::vector<E> Values(std::uint8_t bits)
{
    std::vector<E> values;
    for (const E value : AllOf<E>())
        if (HasCode(bits, GrammarCodes<E>::range, CodeOf(value)))
            values.push_back(value);
    return values;
}

template <typename E> std::vector<std::int32_t> CodesOf(const std::vector<E>& values)
{
    std::vector<std::int32_t> codes;
    for (const E value : values)
        codes.push_back(CodeOf(value));
    return codes;
}

// The codes of one part of the settings text, as bits; 0 when the part is
// damaged or names no code in range.
std::uint8_t ParseCodes(std::string_view part, const CodeRange& range)
{
    std::uint8_t bits = 0;
    std::size_t at = 0;
    while (at < part.size()) {
        if (part[at] == ' ') {
            ++at;
            continue;
        }
        std::int32_t code = 0;
        const auto [end, error] = std::from_chars(part.data() + at, part.data() + part.size(), code);
        // A number must end at a blank or at the end of the part, so "1x" spoils the whole part
        // instead of counting as 1.
        if (error != std::errc() || !range.Contains(code) || (end != part.data() + part.size() && *end != ' '))
            return 0;
        // A repeated code sets the same bit again and does no harm. For the options, "1 3" gives
        // 0b101.
        bits = static_cast<std::uint8_t>(bits | 1u << (code - range.first));
        at = static_cast<std::size_t>(end - part.data());
    }
    return bits;
}

// The option numbers 1 .. 6; bit n of the options is Option n, so the bits
// of this range are the options shifted down by one.
constexpr CodeRange kOptionCodes{1, 6};

} // namespace

namespace {

// The check box a mood is chosen by: the gerund and gerundive go with the
// participles.
std::int32_t ChoiceCode(Mood mood)
{
    // The gerund and gerundive have codes above the participle's, so the smaller of the two folds
    // them onto its bit.
    return std::min(CodeOf(mood), CodeOf(Mood::kParticiple));
}

} // namespace

bool PracticeChoice::HasMood(Mood mood) const
{
    return HasCode(m_moods, kMoodChoiceCodes, ChoiceCode(mood));
}

bool PracticeChoice::SetMood(Mood mood, bool chosen)
{
    // The mood itself is checked before ChoiceCode, which would otherwise fold a code that is too
    // large onto the participle and let it pass.
    return kMoodCodes.Contains(CodeOf(mood)) && SetCode(m_moods, kMoodChoiceCodes, ChoiceCode(mood), chosen);
}

std::vector<Mood> PracticeChoice::Moods() const
{
    std::vector<Mood> moods;
    for (const std::int32_t code : Codes(m_moods, kMoodChoiceCodes))
        moods.push_back(static_cast<Mood>(code));
    return moods;
}

bool PracticeChoice::HasTense(Tense tense) const
{
    return HasCode(m_tenses, kTenseCodes, CodeOf(tense));
}

bool PracticeChoice::HasVoice(Voice voice) const
{
    return HasCode(m_voices, kVoiceCodes, CodeOf(voice));
}

bool PracticeChoice::SetTense(Tense tense, bool chosen)
{
    return SetCode(m_tenses, kTenseCodes, CodeOf(tense), chosen);
}

bool PracticeChoice::SetVoice(Voice voice, bool chosen)
{
    return SetCode(m_voices, kVoiceCodes, CodeOf(voice), chosen);
}

void PracticeChoice::Set(Option option, bool on)
{
    // Options may all be off, so this doesn't go through SetBit, which refuses an empty mask.
    const auto mask = static_cast<std::uint8_t>(1u << static_cast<int>(option));
    m_options = static_cast<std::uint8_t>(on ? m_options | mask : m_options & ~mask);
}

std::vector<Tense> PracticeChoice::Tenses() const
{
    return Values<Tense>(m_tenses);
}

std::vector<Voice> PracticeChoice::Voices() const
{
    return Values<Voice>(m_voices);
}

std::string PracticeChoice::ToSettingsText() const
{
    const auto join = [](const std::vector<std::int32_t>& codes) {
        std::string text;
        for (const std::int32_t code : codes) {
            if (!text.empty())
                text += ' ';
            text += std::to_string(code);
        }
        return text;
    };
    // The first three parts are written in every case. When only the moods differ from the
    // default, the options part is still written, though empty, because the parts are known by
    // their position alone.
    std::string text = join(CodesOf(Tenses())) + " / " + join(CodesOf(Voices())) + " / " + (m_weakForms ? "1" : "0");
    // Without options the text stays as it always was.
    if (m_options != 0 || m_moods != kIndicativeOnly)
        text += " / " + join(Codes(static_cast<std::uint8_t>(m_options >> 1), kOptionCodes));
    // Nor does it with the indicative alone.
    if (m_moods != kIndicativeOnly)
        text += " / " + join(Codes(m_moods, kMoodChoiceCodes));
    return text;
}

PracticeChoice PracticeChoice::FromSettingsText(std::string_view text)
{
    // Parts that the text lacks become empty views, which ParseCodes reads as 0.
    std::string_view parts[5];
    for (std::string_view& part : parts) {
        const std::size_t slash = text.find('/');
        part = text.substr(0, slash);
        // Without the test for npos, slash + 1 would wrap to 0 and the same text would be read
        // again as the next part.
        text = slash == std::string_view::npos ? std::string_view{} : text.substr(slash + 1);
    }
    PracticeChoice choice;
    if (const std::uint8_t tenses = ParseCodes(parts[0], kTenseCodes))
        choice.m_tenses = tenses;
    if (const std::uint8_t voices = ParseCodes(parts[1], kVoiceCodes))
        choice.m_voices = voices;
    // The range {0, 2} covers the codes 0 and 1: "0" gives 0x1, "1" gives 0x2, and both together
    // give 0x3, which doesn't switch drilling on.
    choice.m_weakForms = ParseCodes(parts[2], {0, 2}) == 0x2;  // "1"
    // Moves the bits back up by one, undoing the shift in ToSettingsText. A result of 0 is valid
    // here and means no option is on.
    choice.m_options = static_cast<std::uint8_t>(ParseCodes(parts[3], kOptionCodes) << 1);
    if (const std::uint8_t moods = ParseCodes(parts[4], kMoodChoiceCodes))
        choice.m_moods = moods;
    return choice;
}
