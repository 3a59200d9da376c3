/*
 * Reads from the spelling of a verb's parts whether it is a deponent or semi-deponent, and for a
 * deponent its class and present stem. IsPassiveInfinitive is the gate the other functions ask
 * before they treat an infinitive as a deponent's. DeponentPresentStem cuts letters only once
 * DeponentClass has named a class. Nothing is stored, so the calls need no order.
 */
#include "core/trainer/conjugation/Deponency.h"

#include "core/trainer/conjugation/Endings.h"

namespace {

// fieri is the one infinitive in -i with forms of its own table: fio, fiebam.
constexpr std::string_view kFieri = "fieri";

} // namespace

bool IsPassiveInfinitive(std::string_view infinitive)
{
    // At least one letter of stem before the ending: "ari" or "i" alone is none.
    if (infinitive.size() < 2 || infinitive.back() != 'i' || infinitive == kFieri)
        return false;
    if (EndsIn(infinitive, "ari") || EndsIn(infinitive, "eri") || EndsIn(infinitive, "iri"))
        return infinitive.size() > 3;
    return infinitive.find(' ') == std::string_view::npos;
}

std::optional<std::string_view> PerfectFieldParticiple(std::string_view perfect)
{
    constexpr std::string_view kSum = " sum";
    if (!perfect.ends_with(kSum))
        return std::nullopt;
    const std::string_view participle = perfect.substr(0, perfect.size() - kSum.size());
    // Three letters leave at least one before "us"; a blank left here means more than one word
    // stood before " sum".
    if (participle.size() < 3 || !participle.ends_with("us") || participle.find(' ') != std::string_view::npos)
        return std::nullopt;
    // A view into the caller's perfect field, valid only as long as that text is.
    return participle;
}

Deponency DeponencyOf(const VerbEntry& verb)
{
    if (IsPassiveInfinitive(verb.infinitive))
        return Deponency::kDeponent;
    // fieri is named because IsPassiveInfinitive turns it away and it has no active ending.
    const bool active = verb.infinitive == kFieri || EndsIn(verb.infinitive, "are") ||
                        EndsIn(verb.infinitive, "ere") || EndsIn(verb.infinitive, "ire");
    if (active && PerfectFieldParticiple(verb.perfect))
        return Deponency::kSemiDeponent;
    return Deponency::kNone;
}

bool DeponentClassIsOpen(std::string_view infinitive)
{
    // Has to match the infinitives for which DeponentClass reads the radio value.
    return IsPassiveInfinitive(infinitive) && !EndsIn(infinitive, "ari") && !EndsIn(infinitive, "iri");
}

std::optional<VerbClass> DeponentClass(std::string_view infinitive, std::int32_t conjugation)
{
    if (!IsPassiveInfinitive(infinitive))
        return std::nullopt;
    if (EndsIn(infinitive, "ari"))
        return VerbClass::kA;
    if (EndsIn(infinitive, "iri"))
        return VerbClass::kI;
    switch (conjugation) {
    case 0:
        // Class e loses two letters in DeponentPresentStem, so sequi with 0 would shrink to "seq";
        // it gets no class instead.
        if (EndsIn(infinitive, "eri"))
            return VerbClass::kE;
        return std::nullopt;
    case 1:
        return VerbClass::kConsonantal;
    case 2:
        return VerbClass::kConsonantalWithI;
    default:
        return std::nullopt;
    }
}

std::optional<PresentStem> DeponentPresentStem(std::string_view infinitive, std::int32_t conjugation)
{
    // A class implies at least two letters, four for -ari, -eri and -iri, so no cut below empties
    // the stem.
    const std::optional<VerbClass> verbClass = DeponentClass(infinitive, conjugation);
    if (!verbClass)
        return std::nullopt;
    // -ari, -eri, -iri lose "ri" (horta-, vere-, largi-); the consonantal
    // classes lose the "i" (sequ-, quer-), and with i keep it (pati-).
    switch (*verbClass) {
    case VerbClass::kConsonantal:
        return PresentStem{std::string(infinitive.substr(0, infinitive.size() - 1)), *verbClass};
    case VerbClass::kConsonantalWithI:
        return PresentStem{std::string(infinitive), *verbClass};
    default:
        return PresentStem{std::string(infinitive.substr(0, infinitive.size() - 2)), *verbClass};
    }
}
