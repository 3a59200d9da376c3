#include "core/trainer/conjugation/Compounds.h"


#include <algorithm>
#include <array>
#include <span>

namespace {

// The prefixes that make a compound of ire: P + "ire" with P one of these is
// never a verb of the i-conjugation (ambire is one, and venire, so "amb" and
// "ven" are not listed). They are all the lexicon's compounds of ire; a test
// keeps the two together.
constexpr std::array<std::string_view, 23> kIrePrefixes = {
    "ab", "ad", "ante", "antid", "circu", "circum", "co", "deper", "disper", "ex", "in",
    "inter", "intro", "nequ", "ob", "per", "prae", "praeter", "prod", "qu", "red", "sub", "trans",
};

// The same for esse; prod- and pot-/pos- have their own entries (prodesse,
// posse).
constexpr std::array<std::string_view, 9> kEssePrefixes = {
    "ab", "ad", "de", "in", "inter", "ob", "prae", "sub", "super",
};

bool Listed(std::span<const std::string_view> prefixes, std::string_view prefix)
{
    return std::find(prefixes.begin(), prefixes.end(), prefix) != prefixes.end();
}

// The prefix before the simple verb `simple`, when the infinitive ends in it
// and something stands before it.
std::optional<std::string_view> PrefixBefore(std::string_view infinitive, std::string_view simple)
{
    if (infinitive.size() <= simple.size() || !infinitive.ends_with(simple))
        return std::nullopt;
    return infinitive.substr(0, infinitive.size() - simple.size());
}

} // namespace

std::optional<endings::TableVerb> FindConjugationTable(std::string_view infinitive)
{
    using endings::TableVerb;
    using endings::Voices;
    if (const TableVerb* listed = endings::FindTableVerb(infinitive))
        return *listed;
    // Every "-ferre" is ferre with a prefix (circumferre, sufferre).
    if (auto prefix = PrefixBefore(infinitive, "ferre"))
        return TableVerb(infinitive, endings::kFerreTable, *prefix, Voices::kBoth);
    // calefacere, patefacere: the passive of fieri on the prefix.
    if (auto prefix = PrefixBefore(infinitive, "facere"))
        return TableVerb(infinitive, endings::kFacereTable, *prefix, Voices::kBoth);
    if (auto prefix = PrefixBefore(infinitive, "esse"); prefix && Listed(kEssePrefixes, *prefix))
        return TableVerb(infinitive, endings::kEsseTable, *prefix, Voices::kActiveOnly);
    if (auto prefix = PrefixBefore(infinitive, "ire"); prefix && Listed(kIrePrefixes, *prefix))
        return TableVerb(infinitive, endings::kIreTable, *prefix, Voices::kBoth);
    return std::nullopt;
}
