// The grammar of one verb form: its mood (or, for the forms without person,
// the kind of non-finite form), person, number, tense and voice, each a type
// of its own. The values of person, number, tense and voice are the codes the
// trainer has always used, so a code read from a file or a table becomes a
// value by one checked conversion (FromCode) and nothing else spells them.
//
// Which combinations are forms is said once, in kMoodCells: a mood lists the
// tenses and voices it has and whether it has persons. A field a mood does
// not use holds its canonical value (1st person, or 2nd for the imperative;
// singular), so every form has exactly one code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

enum class Person : std::int8_t { kFirst = 1, kSecond = 2, kThird = 3 };
enum class Number : std::int8_t { kSingular = 1, kPlural = 2 };
enum class Tense : std::int8_t {
    kPluperfect = -3,
    kPerfect = -2,
    kImperfect = -1,
    kPresent = 0,
    kFuture1 = 1,  // the infinitive's and participle's future too
    kFuture2 = 2,
};
enum class Voice : std::int8_t { kActive = 0, kPassive = 1 };

enum class Mood : std::int8_t {
    kIndicative,   // the 72 finite forms the trainer has always asked
    kSubjunctive,  // Konjunktiv: present, imperfect, perfect, pluperfect; both voices; six persons
    kImperative,   // Imperativ I: 2nd person singular and plural, present active
    kInfinitive,   // present, perfect, future; both voices; no person
    kParticiple,   // nominative singular masculine: present active (amans), perfect passive (amatus),
                   // future active (amaturus)
    kGerund,       // the gerund's genitive: amandi
    kGerundive,    // nominative singular masculine: amandus
};

// The values of one code in order: first, first + 1, ..., first + count - 1.
struct CodeRange {
    std::int32_t first;
    std::uint32_t count;

    constexpr std::int32_t Last() const { return first + static_cast<std::int32_t>(count) - 1; }
    constexpr bool Contains(std::int32_t value) const { return value >= first && value <= Last(); }
};

inline constexpr CodeRange kPersonCodes{1, 3};
inline constexpr CodeRange kNumberCodes{1, 2};
inline constexpr CodeRange kTenseCodes{-3, 6};
inline constexpr CodeRange kVoiceCodes{0, 2};
inline constexpr CodeRange kMoodCodes{0, 7};

template <typename E> struct GrammarCodes;
template <> struct GrammarCodes<Person> { static constexpr CodeRange range = kPersonCodes; };
template <> struct GrammarCodes<Number> { static constexpr CodeRange range = kNumberCodes; };
template <> struct GrammarCodes<Tense> { static constexpr CodeRange range = kTenseCodes; };
template <> struct GrammarCodes<Voice> { static constexpr CodeRange range = kVoiceCodes; };
template <> struct GrammarCodes<Mood> { static constexpr CodeRange range = kMoodCodes; };

// The one conversion from a bare code (a file's field, a table's index) to a
// value; std::nullopt outside the range.
template <typename E> constexpr std::optional<E> FromCode(std::int32_t code)
{
    if (!GrammarCodes<E>::range.Contains(code))
        return std::nullopt;
    return static_cast<E>(code);
}

// ... and back, where a file or table needs the code.
template <typename E> constexpr std::int32_t CodeOf(E value) { return static_cast<std::int32_t>(value); }

// Every value of a type, in the order of its codes.
template <typename E> constexpr auto AllOf()
{
    constexpr CodeRange range = GrammarCodes<E>::range;
    std::array<E, range.count> all{};
    for (std::uint32_t i = 0; i < range.count; ++i)
        all[i] = static_cast<E>(range.first + static_cast<std::int32_t>(i));
    return all;
}

// What a mood has: the tenses and voices it is built in, and whether it has
// persons (then all three, or only the 2nd for the imperative) and numbers.
struct MoodCells {
    Mood mood;
    std::span<const Tense> tenses;
    std::span<const Voice> voices;
    std::span<const Person> persons;  // empty: no person, the canonical 1st stands
    bool hasNumber;
};

namespace grammar_detail {
inline constexpr Tense kAllTenses[] = {Tense::kPluperfect, Tense::kPerfect, Tense::kImperfect,
                                       Tense::kPresent,    Tense::kFuture1, Tense::kFuture2};
inline constexpr Tense kSubjunctiveTenses[] = {Tense::kPluperfect, Tense::kPerfect, Tense::kImperfect,
                                               Tense::kPresent};
inline constexpr Tense kPresentOnly[] = {Tense::kPresent};
inline constexpr Tense kInfinitiveTenses[] = {Tense::kPerfect, Tense::kPresent, Tense::kFuture1};
inline constexpr Voice kBothVoices[] = {Voice::kActive, Voice::kPassive};
inline constexpr Voice kActiveOnly[] = {Voice::kActive};
inline constexpr Voice kPassiveOnly[] = {Voice::kPassive};
inline constexpr Person kAllPersons[] = {Person::kFirst, Person::kSecond, Person::kThird};
inline constexpr Person kSecondOnly[] = {Person::kSecond};
} // namespace grammar_detail

// The participle's three cells are not a product of tense and voice: present
// active, perfect passive, future active. IsForm says which.
inline constexpr MoodCells kMoodCells[] = {
    {Mood::kIndicative, grammar_detail::kAllTenses, grammar_detail::kBothVoices, grammar_detail::kAllPersons, true},
    {Mood::kSubjunctive, grammar_detail::kSubjunctiveTenses, grammar_detail::kBothVoices,
     grammar_detail::kAllPersons, true},
    {Mood::kImperative, grammar_detail::kPresentOnly, grammar_detail::kActiveOnly, grammar_detail::kSecondOnly,
     true},
    {Mood::kInfinitive, grammar_detail::kInfinitiveTenses, grammar_detail::kBothVoices, {}, false},
    {Mood::kParticiple, grammar_detail::kInfinitiveTenses, grammar_detail::kBothVoices, {}, false},
    {Mood::kGerund, grammar_detail::kPresentOnly, grammar_detail::kActiveOnly, {}, false},
    {Mood::kGerundive, grammar_detail::kPresentOnly, grammar_detail::kPassiveOnly, {}, false},
};
static_assert(std::size(kMoodCells) == kMoodCodes.count);

constexpr const MoodCells& CellsOf(Mood mood) { return kMoodCells[static_cast<std::size_t>(mood)]; }

// Whether the five values name a form of kMoodCells, with the unused fields
// at their canonical values.
constexpr bool IsForm(Mood mood, Person person, Number number, Tense tense, Voice voice)
{
    if (!kMoodCodes.Contains(CodeOf(mood)))
        return false;
    const MoodCells& cells = CellsOf(mood);
    auto has = [](auto span, auto value) {
        for (auto v : span)
            if (v == value)
                return true;
        return false;
    };
    if (!has(cells.tenses, tense) || !has(cells.voices, voice))
        return false;
    if (cells.persons.empty() ? person != Person::kFirst : !has(cells.persons, person))
        return false;
    if (!cells.hasNumber && number != Number::kSingular)
        return false;
    if (!kNumberCodes.Contains(CodeOf(number)))
        return false;
    if (mood == Mood::kParticiple)  // amans, amatus, amaturus
        return (tense == Tense::kPresent && voice == Voice::kActive) ||
               (tense == Tense::kPerfect && voice == Voice::kPassive) ||
               (tense == Tense::kFuture1 && voice == Voice::kActive);
    return true;
}
