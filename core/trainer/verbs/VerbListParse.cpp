#include "core/trainer/verbs/VerbListFile.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <charconv>
#include <climits>

namespace {

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// "%d" on a field: -1 when it holds no digits after the optional sign.
std::int32_t ParseNumber(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && IsCSpace(field[i]))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    if (i == field.size() || field[i] < '0' || field[i] > '9')
        return -1;
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;  // saturate, keep scanning digits
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<std::int32_t>(value);
}

} // namespace

void AppendVerbLine(std::string& out, const VerbEntry& entry)
{
    char number[16];
    const auto result = std::to_chars(number, number + sizeof number, entry.conjugation);
    out.append(entry.infinitive).append(1, ',');
    out.append(entry.perfect).append(1, ',');
    out.append(entry.participle).append(1, ',');
    out.append(number, result.ptr).append("\r\n");
}

void ParseVerbList(std::string_view bytes, VerbList& list)
{
    const char* data = bytes.data();
    const std::size_t size = bytes.size();

    // The line being read starts at `start`; `commas` holds where its first
    // four commas stand (later ones do not matter). CR LF is a CR that ends
    // a line followed by an LF that ends an empty one, which gives nothing.
    std::size_t start = 0;
    std::size_t commas[4];
    int count = 0;
    const auto endLine = [&](std::size_t stop) {
        if (stop > start && data[start] != '#') {
            // Field k runs from the comma before it (or the line start) to its
            // own comma (or the line end); the fields after the last comma are "".
            const auto field = [&](int k) -> std::string_view {
                if (k > count)
                    return {};
                const std::size_t from = k == 0 ? start : commas[k - 1] + 1;
                const std::size_t to = k < count ? commas[k] : stop;
                return std::string_view(data + from, to - from);
            };
            list.AppendFields(field(0), field(1), field(2), count >= 3 ? ParseNumber(field(3)) : -1);
        }
        start = stop + 1;
        count = 0;
    };
    const auto separator = [&](std::size_t at) {
        if (data[at] != ',')
            endLine(at);
        else if (count < 4)
            commas[count++] = at;
    };

    // One pass over the bytes, visiting each comma and line end in order;
    // where the processor can, sixteen bytes are compared at once. A loop
    // over single bytes (still the fallback below) took 126 ns a verb at a
    // million verbs against 63 ns for this one, 17 times `wc -l` on the
    // same file where the limit is 10; searching line by line with memchr
    // took 86 to 107 ns.
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i feed = _mm_set1_epi8('\n');
    const __m128i ret = _mm_set1_epi8('\r');
    for (; at + 16 <= size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(chunk, comma), _mm_or_si128(_mm_cmpeq_epi8(chunk, feed), _mm_cmpeq_epi8(chunk, ret)))));
        for (; found != 0; found &= found - 1)
            separator(at + static_cast<std::size_t>(std::countr_zero(found)));
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == ',' || data[at] == '\n' || data[at] == '\r')
            separator(at);
    }
    if (start < size)
        endLine(size);
}

std::size_t VerbLineSize(const VerbEntry& entry)
{
    char number[16];
    const auto result = std::to_chars(number, number + sizeof number, entry.conjugation);
    return entry.infinitive.size() + entry.perfect.size() + entry.participle.size() + 3 +
           static_cast<std::size_t>(result.ptr - number) + 2;
}

std::string FormatVerbList(const VerbList& list)
{
    std::string out;
    for (const VerbEntry& entry : list)
        AppendVerbLine(out, entry);
    return out;
}

