#include "core/text/Windows1252.h"

namespace ansi {
namespace {

constexpr char32_t kHigh[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

} // namespace

char32_t ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHigh[byte - 0x80];
    return byte;
}

char FromUnicode(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

std::string ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text)
        utf8::Append(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string FromUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = utf8::Decode(text.data() + i, text.size() - i, cp);
        out += length == 0 ? '?' : FromUnicode(cp);
        i += length == 0 ? 1 : length;
    }
    return out;
}

char PlainVowel(char32_t cp)
{
    // Latin Extended-A pairs capital and small letter: even code points are
    // capitals. Ā ā Ă ă at U+0100, Ē ē at U+0112, Ĕ ĕ at U+0114, Ī ī Ĭ ĭ at
    // U+012A, Ō ō Ŏ ŏ at U+014C, Ū ū Ŭ ŭ at U+016A; Ȳ ȳ at U+0232.
    struct Range {
        char32_t first;
        char32_t last;
        char capital;
    };
    constexpr Range kMarked[] = {
        {0x0100, 0x0103, 'A'}, {0x0112, 0x0115, 'E'}, {0x012A, 0x012D, 'I'},
        {0x014C, 0x014F, 'O'}, {0x016A, 0x016D, 'U'}, {0x0232, 0x0233, 'Y'},
    };
    for (const Range& range : kMarked)
        if (cp >= range.first && cp <= range.last)
            return (cp & 1) ? static_cast<char>(range.capital + ('a' - 'A')) : range.capital;
    return 0;
}

LatinText FromUnicodeLatin(std::u32string_view text)
{
    LatinText out;
    out.text.reserve(text.size());
    for (const char32_t cp : text) {
        if (const char plain = PlainVowel(cp)) {
            out.text += plain;
            continue;
        }
        if (IsVowelMark(cp) && !out.text.empty() && IsPlainVowel(out.text.back()))
            continue;
        const char byte = FromUnicode(cp);
        if (byte == '?' && cp != U'?') {
            if (out.refused++ == 0)
                out.firstRefused = cp;
            continue;
        }
        out.text += byte;
    }
    return out;
}

} // namespace ansi
