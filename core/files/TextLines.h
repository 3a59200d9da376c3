// A text file as lines that are written back exactly as they were read: a
// line nobody changed keeps its bytes, its line end and its place, in the
// file's own encoding. What a program that keeps a file of lines needs
// besides: the file's encoding recognised, new lines encoded in it, and the
// lines of two versions of a file matched by their text, so that one
// program's change can be applied to what another program made of the file.
//
//     auto lines = TextLines::FromFile(bytes);   // nothing for NUL bytes, UTF-32
//     lines->Remove(3);
//     lines->Append(ansi::ToUtf8("amare,amavi,amatus,-1"));
//     WriteFileAtomically(path, lines->ToFile());
//
// Encodings: a byte-order mark of UTF-8 or UTF-16 (either order) decides;
// otherwise a file that is valid UTF-8 and not plain ASCII is UTF-8, and any
// other file Windows-1252. The mark is kept where there was one and never
// added. A line ends at LF, at CR or at CR LF; the last line may have no end.
// UTF-16 is held as UTF-8 inside (a half surrogate pair as its own three
// bytes), so that every line reads the same in every encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TextEncoding { kWindows1252, kUtf8, kUtf8Mark, kUtf16Le, kUtf16Be };

class TextLines {
public:
    // An empty file in `encoding`, whose lines end in `lineEnd`.
    explicit TextLines(TextEncoding encoding = TextEncoding::kWindows1252, std::string lineEnd = "\r\n");

    // The lines of a file's bytes; nothing for a file with NUL bytes (UTF-16
    // without its mark, UTF-32, a binary file), which this class would not
    // write back as it was.
    static std::optional<TextLines> FromFile(std::string_view bytes);
    // The file's bytes: ToFile(FromFile(b)) == b for every b FromFile takes.
    std::string ToFile() const;

    TextEncoding Encoding() const { return m_encoding; }
    bool IsUnicode() const { return m_encoding != TextEncoding::kWindows1252; }
    std::size_t Count() const { return m_starts.size(); }
    // Line `i` without its line end, in the held encoding (UTF-8 for all but
    // Windows-1252).
    std::string_view Text(std::size_t i) const;
    // Its line end: "\r\n", "\n", "\r", or "" for a last line without one.
    std::string_view End(std::size_t i) const;
    // Its text as UTF-8, whatever the encoding: what two versions of a file
    // are compared by.
    std::string Unicode(std::size_t i) const;

    // The line end new lines get: the last one the file uses, else the one
    // it was made with (CR LF unless told otherwise).
    std::string NewLineEnd() const;

    // Appends a line of held-encoding text ending in `end`, NewLineEnd() by
    // default. A last line without a line end gets NewLineEnd() first, so a
    // file's unended last line stays unended only while it stays last.
    void Append(std::string_view text, std::string_view end);
    void Append(std::string_view text) { Append(text, NewLineEnd()); }
    // Appends line `i` of `other`, bytes and line end as they are.
    void AppendLine(const TextLines& other, std::size_t i) { Append(other.Text(i), other.End(i)); }
    // Text in Windows-1252 in the held encoding.
    std::string FromWindows1252(std::string_view text) const;
    // An empty file of the same encoding and line end.
    TextLines Empty() const;

private:
    TextEncoding m_encoding;
    std::string m_newLineEnd;
    // All lines one after the other, line ends included; line i runs from
    // m_starts[i] to the next start (or the end), its end m_ends[i] bytes long.
    std::string m_bytes;
    std::vector<std::uint32_t> m_starts;
    std::vector<std::uint8_t> m_ends;
};

// Lines of `before` and `after` with the same text (TextLines::Unicode), in
// order: after[match[i]] is before[i] unchanged, or -1 where before[i] was
// changed or removed. Common beginnings and ends are matched first; what
// lies between them is matched by its longest common run of lines where that
// is small enough to find quickly, else greedily in order.
std::vector<std::int64_t> MatchLines(const TextLines& before, const TextLines& after);
