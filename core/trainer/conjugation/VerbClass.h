// The conjugation class of a verb, a type of its own. Five classes choose the
// present-system endings (EndingTables.h): a (amare), e (monere), i (audire),
// consonantal (regere) and consonantal with i (capere). The progress counts
// two more: the verbs of the irregular tables, and verbs that fit no class.
//
// Each class has one letter, the word the progress file stores ("a", "k",
// "irr", "-"), and one German name, the heat map's; kVerbClasses is the one
// table of them.
#pragma once

#include "core/text/Windows1252.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

enum class VerbClass : std::int8_t {
    kA,
    kE,
    kI,
    kConsonantal,       // k
    kConsonantalWithI,  // l
    kIrregular,         // the progress's "irr": esse, ire, ferre ...
    kNone,              // fits no class: no present-system form is built
};

struct VerbClassInfo {
    VerbClass verbClass;
    std::string_view word;  // the progress file's word; for the five, the class letter
    std::string_view name;  // German, Windows-1252
};

inline constexpr VerbClassInfo kVerbClasses[] = {
    {VerbClass::kA, "a", "a-Konjugation"},
    {VerbClass::kE, "e", "e-Konjugation"},
    {VerbClass::kI, "i", "i-Konjugation"},
    {VerbClass::kConsonantal, "k", "konsonantische Konjugation"},
    {VerbClass::kConsonantalWithI, "l", "konsonantische Konjugation mit i"},
    {VerbClass::kIrregular, "irr", "unregelmäßige Verben"_ansi},
    {VerbClass::kNone, "-", "ohne Konjugation"},
};

constexpr const VerbClassInfo& InfoOf(VerbClass verbClass)
{
    return kVerbClasses[static_cast<std::size_t>(verbClass)];
}

consteval bool ClassesInOrder()
{
    for (std::size_t i = 0; i < std::size(kVerbClasses); ++i)
        if (static_cast<std::size_t>(kVerbClasses[i].verbClass) != i)
            return false;
    return true;
}
static_assert(ClassesInOrder());

constexpr std::string_view WordOf(VerbClass verbClass) { return InfoOf(verbClass).word; }
constexpr std::string_view NameOf(VerbClass verbClass) { return InfoOf(verbClass).name; }

// The class a progress file's word names; std::nullopt for any other word
// (a later version's, kept as it stands).
constexpr std::optional<VerbClass> VerbClassFromWord(std::string_view word)
{
    for (const VerbClassInfo& info : kVerbClasses)
        if (info.word == word)
            return info.verbClass;
    return std::nullopt;
}

// The five classes that choose endings, in the order of the ending tables'
// columns (a, e, i, k, l).
inline constexpr std::size_t kEndingClasses = 5;
constexpr bool HasEndings(VerbClass verbClass)
{
    return static_cast<std::size_t>(verbClass) < kEndingClasses;
}
constexpr std::size_t ColumnOf(VerbClass verbClass) { return static_cast<std::size_t>(verbClass); }
