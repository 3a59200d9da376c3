/*
 * Turns the compiled-in lexicon text into a vector of verbs once and answers lookups by binary
 * search over it. The first lookup runs the parse inside a function-local static, and later calls
 * share that one table. Most fields are views straight into the compiled-in text; meanings with
 * non-ASCII bytes point into a string held beside the vector. The searches depend on the data
 * being sorted by infinitive, because nothing here sorts it.
 */
#include "core/lexicon/Lexicon.h"

#include "core/lexicon/LexiconData.h"
#include "core/text/Windows1252.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <string>
#include <vector>

namespace {

// Converted meanings in verbs point into this object's own string, so a copy would still refer to
// the original's buffer.
struct Table {
    std::vector<LexiconVerb> verbs;
    // The meanings in Windows-1252: the data file is UTF-8 throughout, and
    // the trainer's texts are not.
    std::string meanings;
};

// One line of the data file, fields in the order LexiconData.h names.
constexpr std::size_t kFields = 11;

// A line with too few bars leaves the remaining fields empty, and anything after an eleventh bar
// is dropped.
std::array<std::string_view, kFields> Split(std::string_view line)
{
    std::array<std::string_view, kFields> fields;
    for (std::string_view& field : fields) {
        const std::size_t bar = line.find('|');
        field = line.substr(0, bar);
        line = bar == std::string_view::npos ? std::string_view() : line.substr(bar + 1);
    }
    return fields;
}

Table Parse(std::string_view text)
{
    Table table;
    table.verbs.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    struct Converted {
        std::size_t verb, offset, size;  // where in table.meanings
    };
    std::vector<Converted> converted;
    while (!text.empty()) {
        // Without a final newline find gives npos, so both this and the prefix removal are capped
        // at the text's size.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#')
            continue;

        const std::array<std::string_view, kFields> fields = Split(line);
        LexiconVerb verb;
        verb.infinitive = fields[0];
        verb.perfect = fields[1];
        verb.participle = fields[2];
        // from_chars leaves this untouched when the field is empty or no number, which then maps
        // to kNone; "2" gives kConsonantalWithI.
        std::int32_t code = -1;
        std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), code);
        verb.conjugation = EreClassFromCode(code);
        verb.deponent = fields[4].find('d') != std::string_view::npos;
        verb.semiDeponent = fields[4].find('s') != std::string_view::npos;
        verb.noPerfect = fields[4].find('n') != std::string_view::npos;
        verb.base = fields[5];
        // Most meanings are ASCII and stay views into the data; only those
        // with an umlaut are converted, into one string kept beside the table.
        if (std::all_of(fields[6].begin(), fields[6].end(), [](char c) { return (c & 0x80) == 0; })) {
            verb.meaning = fields[6];
        } else {
            const std::string meaning = ansi::FromUtf8(fields[6]);
            // Positions are noted instead of views because appending can move the buffer. If the
            // first converted meaning has 5 bytes, it gets offset 0 and the next one offset 5.
            converted.push_back({table.verbs.size(), table.meanings.size(), meaning.size()});
            table.meanings += meaning;
        }
        verb.futureParticiple = fields[7];
        verb.longInfinitive = fields[8];
        verb.longPerfect = fields[9];
        verb.longParticiple = fields[10];
        table.verbs.push_back(verb);
    }
    // Views into the meanings only once that string no longer grows.
    for (const Converted& c : converted)
        table.verbs[c.verb].meaning = std::string_view(table.meanings).substr(c.offset, c.size);
    return table;
}

// Kept apart from the table so that asking whether it was read does not itself start the parse.
std::atomic<bool> s_read{false};

const std::vector<LexiconVerb>& Verbs()
{
    static const Table table = [] {
        Table parsed = Parse(std::string_view(kLexiconText, kLexiconTextSize));
        s_read = true;
        return parsed;
    }();
    return table.verbs;
}

} // namespace

bool IsLexiconRead()
{
    return s_read;
}

std::span<const LexiconVerb> LexiconVerbs()
{
    return Verbs();
}

std::span<const LexiconVerb> FindLexiconVerbs(std::string_view infinitive)
{
    const std::vector<LexiconVerb>& verbs = Verbs();
    // equal_range compares in both directions, verb with text and text with verb, hence the branch
    // on the type of a. An unknown infinitive yields an empty range.
    const auto [first, last] = std::equal_range(
        verbs.begin(), verbs.end(), infinitive, [](const auto& a, const auto& b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, LexiconVerb>)
                return a.infinitive < b;
            else
                return a < b.infinitive;
        });
    return {first, last};
}

const LexiconVerb* FindLexiconVerb(std::string_view infinitive)
{
    const std::span<const LexiconVerb> found = FindLexiconVerbs(infinitive);
    return found.empty() ? nullptr : &found.front();
}

// For parere, "peperi" walks past parui to the second entry, while an unmatched perfect falls back
// to the first.
const LexiconVerb* FindLexiconVerb(std::string_view infinitive, std::string_view perfect)
{
    const std::span<const LexiconVerb> found = FindLexiconVerbs(infinitive);
    for (const LexiconVerb& verb : found) {
        if (verb.perfect == perfect)
            return &verb;
    }
    return found.empty() ? nullptr : &found.front();
}
