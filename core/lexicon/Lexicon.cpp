#include "core/lexicon/Lexicon.h"

#include "core/lexicon/LexiconData.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <vector>

namespace {

std::vector<LexiconVerb> Parse(std::string_view text)
{
    std::vector<LexiconVerb> verbs;
    verbs.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));

        std::array<std::string_view, 8> fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::size_t bar = line.find('|');
            fields[i] = line.substr(0, bar);
            line = bar == std::string_view::npos ? std::string_view() : line.substr(bar + 1);
        }
        LexiconVerb verb;
        verb.infinitive = fields[0];
        verb.perfect = fields[1];
        verb.participle = fields[2];
        std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), verb.conjugation);
        verb.deponent = fields[4].find('d') != std::string_view::npos;
        verb.semiDeponent = fields[4].find('s') != std::string_view::npos;
        verb.base = fields[5];
        verb.meaning = fields[6];
        verb.futureParticiple = fields[7];
        if (!verb.infinitive.empty())
            verbs.push_back(verb);
    }
    return verbs;
}

std::atomic<bool> s_read{false};

const std::vector<LexiconVerb>& Table()
{
    static const std::vector<LexiconVerb> table = [] {
        std::vector<LexiconVerb> parsed = Parse(std::string_view(kLexiconText, kLexiconTextSize));
        s_read = true;
        return parsed;
    }();
    return table;
}

} // namespace

bool IsLexiconRead()
{
    return s_read;
}

std::span<const LexiconVerb> LexiconVerbs()
{
    return Table();
}

std::span<const LexiconVerb> FindLexiconVerbs(std::string_view infinitive)
{
    const std::vector<LexiconVerb>& table = Table();
    const auto [first, last] = std::equal_range(
        table.begin(), table.end(), infinitive, [](const auto& a, const auto& b) {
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

const LexiconVerb* FindLexiconVerb(std::string_view infinitive, std::string_view perfect)
{
    const std::span<const LexiconVerb> found = FindLexiconVerbs(infinitive);
    for (const LexiconVerb& verb : found) {
        if (verb.perfect == perfect)
            return &verb;
    }
    return found.empty() ? nullptr : &found.front();
}
