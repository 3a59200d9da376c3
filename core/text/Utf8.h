// The product's one UTF-8 decoder, with one rule for what is valid: shortest
// forms only, no surrogates (U+D800 to U+DFFF), nothing beyond U+10FFFF.
// The list file's reader, the conversions at the screen and the terminal,
// and the German texts written into the source code all decode with it.
//
//     char32_t cp;
//     Utf8Length("\xC3\xBC", 2, cp) == 2 && cp == U'ü'
//     Utf8Length("\xC0\xBC", 2, cp) == 0          // an overlong '<'
//
// constexpr, so that texts in the source code are decoded while compiling.
#pragma once

#include <cstddef>

namespace utf8 {

// The length of a sequence that starts with `lead` (1 to 4), or 0 for a byte
// that cannot start one.
constexpr std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The range the byte after `lead` must lie in; the bytes after that one lie
// in 0x80 to 0xBF. Together with SequenceLength this is the whole rule.
constexpr void SecondByteRange(unsigned char lead, unsigned char& low, unsigned char& high)
{
    low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
}

// Decodes the sequence at `data` (of `size` bytes at most): its length, and
// its code point in `cp`, or 0 when the bytes there are no valid sequence.
template <typename Byte>
constexpr std::size_t Decode(const Byte* data, std::size_t size, char32_t& cp)
{
    if (size == 0)
        return 0;
    const auto lead = static_cast<unsigned char>(data[0]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || length > size)
        return 0;
    if (length == 1) {
        cp = lead;
        return 1;
    }
    unsigned char low = 0;
    unsigned char high = 0;
    SecondByteRange(lead, low, high);
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(data[k]);
        if (next < low || next > high)
            return 0;
        low = 0x80;
        high = 0xBF;
        value = (value << 6) | (next & 0x3F);
    }
    cp = value;
    return length;
}

// Checks UTF-8 that arrives in pieces, by the same rule as Decode: a
// sequence may be cut between two pieces.
class Validator {
public:
    // False at the first byte that cannot continue valid UTF-8.
    constexpr bool Feed(const unsigned char* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned char b = data[i];
            if (m_need == 0) {
                const std::size_t length = SequenceLength(b);
                if (length == 0)
                    return false;
                m_need = length - 1;
                SecondByteRange(b, m_low, m_high);
                continue;
            }
            if (b < m_low || b > m_high)
                return false;
            m_low = 0x80;
            m_high = 0xBF;
            --m_need;
        }
        return true;
    }
    // True when no sequence is left unfinished.
    constexpr bool Complete() const { return m_need == 0; }

private:
    std::size_t m_need = 0;
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xBF;
};

// Appends the UTF-8 bytes of `cp` (up to U+10FFFF) to `out`, which offers
// push_back(char).
template <typename Out>
void Append(Out& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace utf8
