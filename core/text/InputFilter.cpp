/*
 * Decides whether a text may enter the trainer and words the refusal when it may not. FaultOf
 * judges single code points, and the checks for the three input encodings build on it: UTF-8 is
 * decoded and handed to CheckUnicode, while Windows-1252 bytes are mapped to code points one by
 * one. A check stops at the fault it reports and returns no text with it. DescribeRefused and
 * ShownSafely then turn refused input into something that can be printed.
 */
#include "core/text/InputFilter.h"

#include "core/text/Utf8.h"
#include "core/text/Windows1252.h"

#include <cstdio>

namespace input {

namespace {

std::string CodePointName(char32_t codePoint)
{
    // "U+", at most eight hex digits and the terminator take 11 bytes, so nothing is cut off.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

Checked Refused(Fault fault, char32_t character)
{
    Checked checked;
    checked.fault = fault;
    checked.character = character;
    return checked;
}

} // namespace

Fault FaultOf(char32_t cp)
{
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
        return Fault::kControl;
    if (cp == 0x00AD || cp == 0x034F || cp == 0x061C || cp == 0x115F || cp == 0x1160 || cp == 0x17B4 ||
        cp == 0x17B5 || cp == 0x180E || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
        (cp >= 0x2060 && cp <= 0x206F) || cp == 0x3164 || cp == 0xFEFF || (cp >= 0xFFF0 && cp <= 0xFFFB) ||
        (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0000 && cp <= 0xE0FFF))
        return Fault::kInvisible;
    // Must come before the code page test: ā has no Windows-1252 byte and would be refused there,
    // though it comes in as a.
    if (ansi::PlainVowel(cp) || ansi::IsVowelMark(cp))
        return Fault::kNone;
    // FromUnicode answers '?' for "no such byte", so a real question mark has to be excepted.
    if (cp != U'?' && ansi::FromUnicode(cp) == '?')
        return Fault::kNotInList;
    return Fault::kNone;
}

Checked CheckUnicode(std::u32string_view text)
{
    // Control and invisible characters are named first: they are what a
    // message must not hide behind a character that merely cannot be kept.
    for (const char32_t cp : text)
        if (const Fault fault = FaultOf(cp); fault == Fault::kControl || fault == Fault::kInvisible)
            return Refused(fault, cp);
    // Stricter than FaultOf for combining marks: U+0304 is dropped after a, but after q it has no
    // vowel to belong to and is refused here.
    ansi::LatinText latin = ansi::FromUnicodeLatin(text);
    if (latin.refused > 0)
        return Refused(Fault::kNotInList, latin.firstRefused);
    Checked checked;
    checked.text = std::move(latin.text);
    return checked;
}

Checked CheckUtf8(std::string_view utf8)
{
    std::u32string decoded;
    decoded.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t cp = 0;
        const std::size_t length = utf8::Decode(utf8.data() + at, utf8.size() - at, cp);
        // The cast keeps a byte such as 0xE2 from being sign-extended into a huge code point where
        // char is signed.
        if (length == 0)
            return Refused(Fault::kBadUtf8, static_cast<unsigned char>(utf8[at]));
        decoded += cp;
        at += length;
    }
    return CheckUnicode(decoded);
}

Checked CheckAnsi(std::string_view windows1252)
{
    // An undefined byte such as 0x81 maps to U+0081 and is refused as a control; 0xAD is the soft
    // hyphen and is refused as invisible.
    for (const char byte : windows1252) {
        const char32_t cp = ansi::ToUnicode(static_cast<unsigned char>(byte));
        if (const Fault fault = FaultOf(cp); fault != Fault::kNone)
            return Refused(fault, cp);
    }
    Checked checked;
    checked.text = std::string(windows1252);
    return checked;
}

std::string DescribeRefused(const Checked& checked)
{
    switch (checked.fault) {
    case Fault::kNone:
        return {};
    case Fault::kControl:
        return "ein Steuerzeichen (" + CodePointName(checked.character) + ")";
    case Fault::kInvisible:
        return "ein unsichtbares Zeichen (" + CodePointName(checked.character) + ")";
    case Fault::kNotInList:
        return "das Zeichen " + CodePointName(checked.character) +
               std::string(", das die Verbliste (Windows-1252) nicht speichern kann"_ansi);
    case Fault::kBadUtf8:
        return "Bytes, die kein UTF-8 sind";
    }
    return {};
}

std::string ShownSafely(std::u32string_view text)
{
    std::string utf8;
    for (const char32_t cp : text) {
        const Fault fault = FaultOf(cp);
        // Characters that merely do not fit the list, such as ω, stay as they are, since the
        // output is UTF-8.
        utf8::Append(utf8, fault == Fault::kControl || fault == Fault::kInvisible ? U'?' : cp);
    }
    return utf8;
}

std::string ShownSafely(std::string_view utf8Text)
{
    std::u32string decoded;
    for (std::size_t at = 0; at < utf8Text.size();) {
        char32_t cp = U'?';
        const std::size_t length = utf8::Decode(utf8Text.data() + at, utf8Text.size() - at, cp);
        decoded += length == 0 ? U'?' : cp;
        at += length == 0 ? 1 : length;
    }
    return ShownSafely(decoded);
}

} // namespace input
