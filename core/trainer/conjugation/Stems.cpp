/*
 * Cuts a verb's principal parts down to the stems its forms are built from. DeriveStems runs the
 * three derivations independently and gathers their results in a fresh VerbStems, so a part that
 * yields nothing leaves the other stems untouched.
 */
#include "core/trainer/conjugation/Stems.h"

#include "core/trainer/conjugation/Endings.h"

namespace {

// Needs count to be at most text.size(): the subtraction is unsigned and would wrap, and substr
// would then return the whole text uncut. The callers check the ending or the length first.
std::string WithoutLast(std::string_view text, std::size_t count)
{
    return std::string(text.substr(0, text.size() - count));
}

} // namespace

std::optional<PresentStem> DerivePresentStem(std::string_view infinitive, std::int32_t conjugation)
{
    // The endings exclude one another, so at most one of these applies.
    if (EndsIn(infinitive, "are"))
        return PresentStem{WithoutLast(infinitive, 2), VerbClass::kA};
    if (EndsIn(infinitive, "ire"))
        return PresentStem{WithoutLast(infinitive, 2), VerbClass::kI};
    if (EndsIn(infinitive, "ere")) {
        switch (conjugation) {
        case 0:
            return PresentStem{WithoutLast(infinitive, 2), VerbClass::kE};
        case 1:
            return PresentStem{WithoutLast(infinitive, 3), VerbClass::kConsonantal};
        case 2:
            return PresentStem{WithoutLast(infinitive, 3) + 'i', VerbClass::kConsonantalWithI};
        default:
            break;
        }
    }
    return std::nullopt;
}

std::optional<std::string> DerivePerfectStem(std::string_view perfect)
{
    if (perfect.empty() || perfect.back() != 'i')
        return std::nullopt;
    return WithoutLast(perfect, 1);
}

std::string DeriveParticipleStem(std::string_view participle)
{
    return participle.size() < 2 ? std::string() : WithoutLast(participle, 2);
}

VerbStems DeriveStems(const VerbEntry& verb)
{
    VerbStems result;
    if (auto present = DerivePresentStem(verb.infinitive, verb.conjugation)) {
        result.stems.presentStem = std::move(present->stem);
        result.stems.verbClass = present->verbClass;
        result.hasPresentStem = true;
    }
    // The flag is kept apart from the text because a derived stem can itself be empty: the perfect
    // "i" gives "" with hasPerfectStem true.
    if (auto perfect = DerivePerfectStem(verb.perfect)) {
        result.stems.perfectStem = std::move(*perfect);
        result.hasPerfectStem = true;
    }
    result.stems.participleStem = DeriveParticipleStem(verb.participle);
    return result;
}
