// The one filter every text passes on its way into the trainer: typed or
// pasted into a field, set there through the accessibility interface (a
// screen reader, an input tool), read from a list at start or by "Verbliste
// öffnen", given to morvado-table. What it refuses never reaches the list,
// the progress or a terminal:
//
//   - control characters (C0 and C1, DEL; TAB and ESC included): in the
//     list file they would break a line or steer the terminal that prints
//     it, and no Latin word has one;
//   - invisible characters that change how text is shown or compared
//     without being seen: direction marks and embeddings (U+200E, U+202E,
//     U+2066 ...), zero-width characters, the soft hyphen, a byte-order mark
//     inside a text. "am\u200Fare" looks like "amare" and is not;
//   - characters the list (Windows-1252) cannot hold (ω, 東): refused, never
//     replaced by "?".
//
// Long and short marks of Latin vowels are no fault: amāre comes in as
// amare (FromUnicodeLatin). A refused text is refused whole, and the first
// refused character is named, so that the message can say which one and
// where (the caller names the field or the line):
//
//     const input::Checked checked = input::CheckUtf8("am\xE2\x80\x8F" "are");
//     // !checked, checked.fault == kInvisible, checked.character == U+200F
//     "Im Feld „Grundform“ steht " + input::DescribeRefused(checked) + "."
//     // "... steht ein unsichtbares Zeichen (U+200F)."
//
// Window-free; texts out are Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace input {

enum class Fault {
    kNone,
    kControl,     // C0, DEL, C1
    kInvisible,   // direction marks, zero-width characters, soft hyphen, BOM
    kNotInList,   // no Windows-1252 character
    kBadUtf8,     // bytes that are no UTF-8 (only CheckUtf8)
};

struct Checked {
    std::string text;      // Windows-1252, vowel marks dropped; empty when refused
    Fault fault = Fault::kNone;
    char32_t character = 0;  // the first refused character (kBadUtf8: the byte)
    explicit operator bool() const { return fault == Fault::kNone; }
};

// The fault of one code point, kNone for one that may come in (the vowel
// marks included: they are dropped, not refused).
Fault FaultOf(char32_t codePoint);

// Unicode text, as a window or a terminal gives it.
Checked CheckUnicode(std::u32string_view text);
Checked CheckUtf8(std::string_view utf8);
// Windows-1252 bytes, as a list file gives them (the five bytes the code
// page leaves undefined stand for C1 controls).
Checked CheckAnsi(std::string_view windows1252);

// What was refused, as a German phrase for a message (Windows-1252):
// "ein Steuerzeichen (U+001B)", "ein unsichtbares Zeichen (U+200F)",
// "das Zeichen U+03C9, das die Verbliste nicht speichern kann",
// "Bytes, die kein UTF-8 sind". Empty for a text that passed.
std::string DescribeRefused(const Checked& checked);

// `text` as a terminal may show it: every control and invisible character
// as "?" (for naming what was refused, never for keeping it).
std::string ShownSafely(std::u32string_view text);  // UTF-8 out
// The same for UTF-8 bytes; bytes that are no UTF-8 show as "?" too.
std::string ShownSafely(std::string_view utf8Text);

} // namespace input
