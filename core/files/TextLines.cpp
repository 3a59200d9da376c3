/*
 * Takes a file's bytes apart into lines and puts them together again unchanged, and pairs the
 * lines of two versions. FromFile settles the encoding, turns UTF-16 into UTF-8 and records for
 * each line where it starts and how long its line end is; the bytes themselves stay in one buffer,
 * which ToFile writes out after restoring mark and encoding. Text, End and Append rely on the two
 * tables and the buffer agreeing. MatchLines works on the lines' UTF-8 text, so two versions in
 * different encodings can still be paired.
 */
#include "core/files/TextLines.h"

#include "core/text/Utf8.h"
#include "core/text/Windows1252.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool StartsWith(std::string_view bytes, std::string_view prefix)
{
    return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

bool IsUtf8(std::string_view bytes)
{
    utf8::Validator check;
    return check.Feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) && check.Complete();
}

// UTF-16 as UTF-8; a half surrogate pair becomes the three bytes its code
// unit would have, which EncodeUtf16 turns back into the same unit. False
// for an odd byte at the end, which would not come back.
bool DecodeUtf16(std::string_view bytes, bool littleEndian, std::string& out)
{
    if (bytes.size() % 2 != 0)
        return false;
    const auto unit = [&](std::size_t at) {
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(littleEndian ? a | b << 8 : a << 8 | b);
    };
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t cp = unit(at);
        // A pair is joined only when the whole second unit is there, hence at + 3. Units D83D DE00
        // give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a high half without its low half falls
        // through and is appended alone.
        if (cp >= 0xD800 && cp <= 0xDBFF && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        utf8::Append(out, cp);
    }
    return true;
}

// `unit` must fit 16 bits; EncodeUtf16 splits larger code points before calling.
void AppendUnit(std::string& out, char32_t unit, bool littleEndian)
{
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out.push_back(littleEndian ? low : high);
    out.push_back(littleEndian ? high : low);
}

void EncodeUtf16(std::string_view text, bool littleEndian, std::string& out)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = utf8::SequenceLength(lead);
        if (length == 0 || i + length > text.size())
            length = 1;  // not from DecodeUtf16; kept as what it is
        // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. Nothing is validated here, which is what lets a half surrogate's three
        // bytes become its unit again.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (cp >= 0x10000) {
            // The reverse of DecodeUtf16: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
            // give D83D and whose lower ten bits 0x200 give DE00.
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10), littleEndian);
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), littleEndian);
        } else {
            AppendUnit(out, cp, littleEndian);
        }
    }
}

} // namespace

TextLines::TextLines(TextEncoding encoding, std::string lineEnd)
    : m_encoding(encoding), m_newLineEnd(std::move(lineEnd))
{
}

TextLines TextLines::Empty() const
{
    return TextLines(m_encoding, m_newLineEnd);
}

std::optional<TextLines> TextLines::FromFile(std::string_view bytes)
{
    TextLines lines;
    std::string held;
    std::string_view text = bytes;
    // The UTF-32 marks come first because the little-endian one begins with FF FE and would
    // otherwise pass for UTF-16. The explicit length 4 keeps the NULs, at which a plain literal
    // would end.
    if (StartsWith(bytes, std::string_view("\xFF\xFE\0\0", 4)) || StartsWith(bytes, std::string_view("\0\0\xFE\xFF", 4)))
        return std::nullopt;
    if (StartsWith(bytes, kUtf8Mark)) {
        lines.m_encoding = TextEncoding::kUtf8Mark;
        text.remove_prefix(kUtf8Mark.size());
    } else if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        const bool little = bytes[0] == '\xFF';
        lines.m_encoding = little ? TextEncoding::kUtf16Le : TextEncoding::kUtf16Be;
        if (!DecodeUtf16(bytes.substr(2), little, held))
            return std::nullopt;
        // The view points into `held`, which therefore has to live until the bytes are copied into
        // m_bytes below.
        text = held;
    } else if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
               IsUtf8(bytes)) {
        lines.m_encoding = TextEncoding::kUtf8;
    }
    // Checked after decoding, so the zero bytes that ordinary UTF-16 letters contain do not count;
    // a real NUL character does.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;

    lines.m_bytes.assign(text);
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size;) {
        std::size_t end = at;
        while (end < size && text[end] != '\n' && text[end] != '\r')
            ++end;
        std::size_t next = end;
        // CR LF counts as one end of two bytes. For "a\r\nb" the starts become 0 and 3 and the end
        // lengths 2 and 0. A file that closes with a line end gets no extra empty line, and an
        // empty file has no lines.
        if (next < size)
            next += text[next] == '\r' && next + 1 < size && text[next + 1] == '\n' ? 2 : 1;
        lines.m_starts.push_back(static_cast<std::uint32_t>(at));
        lines.m_ends.push_back(static_cast<std::uint8_t>(next - end));
        at = next;
    }
    return lines;
}

std::string TextLines::ToFile() const
{
    switch (m_encoding) {
    case TextEncoding::kWindows1252:
    case TextEncoding::kUtf8:
        return m_bytes;
    case TextEncoding::kUtf8Mark:
        return std::string(kUtf8Mark) + m_bytes;
    case TextEncoding::kUtf16Le:
    case TextEncoding::kUtf16Be: {
        const bool little = m_encoding == TextEncoding::kUtf16Le;
        // FromFile took the mark off the text, so it is put back here in the same byte order.
        std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
        out.reserve(2 + m_bytes.size() * 2);
        EncodeUtf16(m_bytes, little, out);
        return out;
    }
    }
    return m_bytes;
}

std::string_view TextLines::Text(std::size_t i) const
{
    // No bounds check: `i` must be below Count(). The line reaches to the next start, or to the
    // end of the buffer for the last line, less its own line end.
    const std::size_t start = m_starts[i];
    const std::size_t next = i + 1 < m_starts.size() ? m_starts[i + 1] : m_bytes.size();
    return std::string_view(m_bytes).substr(start, next - start - m_ends[i]);
}

std::string_view TextLines::End(std::size_t i) const
{
    const std::size_t next = i + 1 < m_starts.size() ? m_starts[i + 1] : m_bytes.size();
    return std::string_view(m_bytes).substr(next - m_ends[i], m_ends[i]);
}

std::string TextLines::Unicode(std::size_t i) const
{
    return IsUnicode() ? std::string(Text(i)) : ansi::ToUtf8(Text(i));
}

std::string TextLines::FromWindows1252(std::string_view text) const
{
    return IsUnicode() ? ansi::ToUtf8(text) : std::string(text);
}

std::string TextLines::NewLineEnd() const
{
    // Searched from the back, passing over a last line that has no end. In a file of mixed line
    // ends the one nearest the end of the file decides.
    for (std::size_t i = m_ends.size(); i-- > 0;)
        if (m_ends[i] != 0)
            return std::string(End(i));
    return m_newLineEnd;
}

void TextLines::Append(std::string_view text, std::string_view end)
{
    // Without this the new text would run on into the unended line. Appending "c" to "a\nb" first
    // makes it "a\nb\n", so the new line starts at 4, and the buffer ends as "a\nb\nc\n".
    if (!m_ends.empty() && m_ends.back() == 0) {
        const std::string ending = NewLineEnd();
        m_bytes += ending;
        m_ends.back() = static_cast<std::uint8_t>(ending.size());
    }
    m_starts.push_back(static_cast<std::uint32_t>(m_bytes.size()));
    m_bytes.append(text).append(end);
    m_ends.push_back(static_cast<std::uint8_t>(end.size()));
}

// Lines are compared as whole strings, and matched positions in `after` rise with those in
// `before`, so no line of `after` is used twice.
std::vector<std::int64_t> MatchLines(const TextLines& before, const TextLines& after)
{
    const std::size_t n = before.Count();
    const std::size_t m = after.Count();
    std::vector<std::int64_t> match(n, -1);
    std::vector<std::string> a(n), b(m);
    for (std::size_t i = 0; i < n; ++i)
        a[i] = before.Unicode(i);
    for (std::size_t j = 0; j < m; ++j)
        b[j] = after.Unicode(j);

    std::size_t head = 0;
    while (head < n && head < m && a[head] == b[head]) {
        match[head] = static_cast<std::int64_t>(head);
        ++head;
    }
    // The tail stops short of the head, or a repeated line could be matched from both sides: with
    // one line x before and two after, the head takes it and the tail stays 0.
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head && a[n - 1 - tail] == b[m - 1 - tail]) {
        match[n - 1 - tail] = static_cast<std::int64_t>(m - 1 - tail);
        ++tail;
    }
    const std::size_t rows = n - head - tail;
    const std::size_t columns = m - head - tail;
    if (rows == 0 || columns == 0)
        return match;

    // An editor's change is usually a few lines: their longest common run is
    // found exactly. 4 million cells is a few milliseconds.
    if (rows * columns <= (std::size_t(1) << 22)) {
        // Cell (i, j) holds how many lines can still be matched from row i and column j onwards.
        // The extra row and column of zeros stand for a side that has run out, and filling from
        // the back has the cells needed ready.
        std::vector<std::uint32_t> length((rows + 1) * (columns + 1), 0);
        const auto at = [columns](std::size_t i, std::size_t j) { return i * (columns + 1) + j; };
        for (std::size_t i = rows; i-- > 0;)
            for (std::size_t j = columns; j-- > 0;)
                length[at(i, j)] = a[head + i] == b[head + j]
                                       ? length[at(i + 1, j + 1)] + 1
                                       : std::max(length[at(i + 1, j)], length[at(i, j + 1)]);
        // Walks forward along a best path. For A, B before and B, A after, the first lines differ
        // and both ways on promise 1, so the tie skips A; B is then matched to the first line
        // after, and A stays -1.
        for (std::size_t i = 0, j = 0; i < rows && j < columns;) {
            if (a[head + i] == b[head + j]) {
                match[head + i] = static_cast<std::int64_t>(head + j);
                ++i;
                ++j;
            } else if (length[at(i + 1, j)] >= length[at(i, j + 1)]) {
                ++i;
            } else {
                ++j;
            }
        }
        return match;
    }

    // A large rewrite: each line to the next line of the same text after the
    // last one matched.
    std::unordered_map<std::string_view, std::vector<std::size_t>> places;
    // Filled from the back, so each list ends with its earliest position and taking that one is a
    // cheap pop_back. The keys are views into `b`, which must not change while the map is used.
    for (std::size_t j = columns; j-- > 0;)
        places[b[head + j]].push_back(head + j);
    std::size_t next = head;
    for (std::size_t i = head; i < n - tail; ++i) {
        auto found = places.find(a[i]);
        if (found == places.end())
            continue;
        auto& list = found->second;  // nearest last
        // Positions before `next` can be dropped for good, because `next` never goes back; this is
        // what keeps the matches in order.
        while (!list.empty() && list.back() < next)
            list.pop_back();
        if (list.empty())
            continue;
        match[i] = static_cast<std::int64_t>(list.back());
        next = list.back() + 1;
        list.pop_back();
    }
    return match;
}
