#include "core/trainer/practice/PracticeChoice.h"

#include <charconv>

namespace {

bool SetBit(std::uint8_t& bits, int bit, bool on)
{
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    const auto next = static_cast<std::uint8_t>(on ? bits | mask : bits & ~mask);
    if (next == 0)
        return false;
    bits = next;
    return true;
}

// The codes of one part of the settings text, as bits; 0 when the part is
// damaged or names no code in range.
std::uint8_t ParseCodes(std::string_view part, std::int32_t first, std::int32_t last)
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
        if (error != std::errc() || code < first || code > last || (end != part.data() + part.size() && *end != ' '))
            return 0;
        bits = static_cast<std::uint8_t>(bits | 1u << (code - first));
        at = static_cast<std::size_t>(end - part.data());
    }
    return bits;
}

} // namespace

bool PracticeChoice::HasTense(std::int32_t tense) const
{
    return tense >= kFirstTense && tense <= kLastTense && (m_tenses >> (tense - kFirstTense) & 1u);
}

bool PracticeChoice::HasVoice(std::int32_t voice) const
{
    return voice >= kFirstVoice && voice <= kLastVoice && (m_voices >> (voice - kFirstVoice) & 1u);
}

bool PracticeChoice::SetTense(std::int32_t tense, bool chosen)
{
    if (tense < kFirstTense || tense > kLastTense)
        return false;
    return SetBit(m_tenses, tense - kFirstTense, chosen);
}

bool PracticeChoice::SetVoice(std::int32_t voice, bool chosen)
{
    if (voice < kFirstVoice || voice > kLastVoice)
        return false;
    return SetBit(m_voices, voice - kFirstVoice, chosen);
}

std::vector<std::int32_t> PracticeChoice::Tenses() const
{
    std::vector<std::int32_t> codes;
    for (std::int32_t tense = kFirstTense; tense <= kLastTense; ++tense)
        if (HasTense(tense))
            codes.push_back(tense);
    return codes;
}

std::vector<std::int32_t> PracticeChoice::Voices() const
{
    std::vector<std::int32_t> codes;
    for (std::int32_t voice = kFirstVoice; voice <= kLastVoice; ++voice)
        if (HasVoice(voice))
            codes.push_back(voice);
    return codes;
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
    return join(Tenses()) + " / " + join(Voices()) + " / " + (m_weakForms ? "1" : "0");
}

PracticeChoice PracticeChoice::FromSettingsText(std::string_view text)
{
    std::string_view parts[3];
    for (std::string_view& part : parts) {
        const std::size_t slash = text.find('/');
        part = text.substr(0, slash);
        text = slash == std::string_view::npos ? std::string_view{} : text.substr(slash + 1);
    }
    PracticeChoice choice;
    if (const std::uint8_t tenses = ParseCodes(parts[0], kFirstTense, kLastTense))
        choice.m_tenses = tenses;
    if (const std::uint8_t voices = ParseCodes(parts[1], kFirstVoice, kLastVoice))
        choice.m_voices = voices;
    choice.m_weakForms = ParseCodes(parts[2], 0, 1) == 0x2;  // "1"
    return choice;
}
