// Texts inside the trainer are Windows-1252 byte strings, as the verb list file
// stores them. This unit converts them where they meet the outside world (a
// terminal, the screen) and lets source code spell German texts in UTF-8:
//
//     constexpr std::string_view add = "hinzufügen"_ansi;   // 10 bytes, 0xFC for ü
//
// The literal is converted at compile time; a character that Windows-1252
// cannot hold stops the build.
#pragma once

#include "core/text/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ansi {

// The Unicode code point of one Windows-1252 byte. The five bytes that code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// of the same value, so every byte survives a round trip.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the code page has none.
char FromUnicode(char32_t codePoint);

std::string ToUtf8(std::string_view ansiText);

// Invalid UTF-8 sequences (each byte of one) and characters outside the
// code page become '?'.
std::string FromUtf8(std::string_view utf8Text);

// Latin texts mark long and short vowels (amāre, ămo); the trainer stores
// and compares plain vowels. The plain vowel of a vowel with a length mark
// (macron) or a short mark (breve), ā ē ī ō ū ȳ and ă ĕ ĭ ŏ ŭ in either
// case, or 0 for any other code point.
char PlainVowel(char32_t codePoint);

// The combining macron (U+0304) and breve (U+0306), which some keyboards and
// editors put after a plain vowel instead of using the precomposed letter.
constexpr bool IsVowelMark(char32_t codePoint)
{
    return codePoint == 0x0304 || codePoint == 0x0306;
}

constexpr bool IsPlainVowel(char c)
{
    switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
    case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y':
        return true;
    default:
        return false;
    }
}

// Unicode text as the trainer takes it in: vowel marks dropped (both the
// precomposed letters and a combining mark right after a vowel), everything
// else as its Windows-1252 byte. A code point the code page cannot hold is
// not turned into anything: `refused` counts them and `firstRefused` is the
// first, and `text` is then of no use.
struct LatinText {
    std::string text;
    std::size_t refused = 0;
    char32_t firstRefused = 0;
};
LatinText FromUnicodeLatin(std::u32string_view text);

namespace detail {

consteval char FromUnicodeConst(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    constexpr char32_t high[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
        0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        if (high[i] == cp)
            return static_cast<char>(0x80 + i);
    throw "character not in Windows-1252";
}

template <std::size_t N>
struct Literal {
    char text[N]{};
    std::size_t size = 0;

    consteval Literal(const char (&source)[N])
    {
        for (std::size_t i = 0; i + 1 < N;) {
            char32_t cp = 0;
            const std::size_t length = utf8::Decode(source + i, N - 1 - i, cp);
            if (length == 0)
                throw "no valid UTF-8";
            text[size++] = FromUnicodeConst(cp);
            i += length;
        }
    }
};

template <Literal L>
struct Storage {
    static constexpr auto value = L;
};

} // namespace detail
} // namespace ansi

template <ansi::detail::Literal L>
constexpr std::string_view operator""_ansi()
{
    return {ansi::detail::Storage<L>::value.text, ansi::detail::Storage<L>::value.size};
}
