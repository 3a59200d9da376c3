/*
 * Lays out the forms of one verb as text, ready to be shown. BuildFormTable sets the title,
 * meaning and class word, then FinitePage fills the two pages with persons and PlainPage the one
 * without; both get their forms through CellOf. Headings and cells are pushed in the same order,
 * because FormTableBlock::At finds a cell by its position alone.
 */
#include "core/trainer/exercise/FormTable.h"

#include "core/lexicon/Lexicon.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/Quantities.h"
#include "core/trainer/conjugation/Stems.h"
#include "core/trainer/exercise/TaskWords.h"

#include <array>
#include <span>
#include <string_view>

namespace {

// The order of a grammar's tables, not of the task codes.
constexpr std::array<Tense, 6> kIndicativeTenses = {Tense::kPresent, Tense::kImperfect,  Tense::kFuture1,
                                                    Tense::kPerfect, Tense::kPluperfect, Tense::kFuture2};
constexpr std::array<Tense, 4> kSubjunctiveTenses = {Tense::kPresent, Tense::kImperfect, Tense::kPerfect,
                                                     Tense::kPluperfect};

// The task words end in a blank so that a question can be strung together from them; a heading
// must not carry it.
std::string_view WithoutTrailingBlank(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The class the trainer counts this verb's answers under (as a checked
// answer does): the irregular tables, else the class of its stems, else none.
std::string ClassWord(const VerbEntry& verb)
{
    // This test comes first, as an irregular infinitive settles the word whatever its stems would
    // say.
    if (ClassifyInfinitive(verb.infinitive) == InfinitiveKind::kIrregular)
        return std::string(WordOf(VerbClass::kIrregular));
    const VerbClass stems = DeriveStems(verb).stems.verbClass;
    return std::string(WordOf(HasEndings(stems) ? stems : VerbClass::kNone));
}

FormTableCell CellOf(const VerbEntry& verb, const TaskCode& code)
{
    LongForm built = LongFormOf(verb, code);
    // The code is kept even when the form is empty. That tells a form the verb lacks from a place
    // the layout leaves open, which has no code.
    return {code, std::move(built.form), std::move(built.macrons)};
}

// Persons down, the tenses across with the active beside the passive.
FormTableBlock FinitePage(const VerbEntry& verb, Mood mood, std::string title, std::span<const Tense> tenses)
{
    FormTableBlock block;
    block.title = std::move(title);
    for (const Tense tense : tenses) {
        const std::string_view name = WithoutTrailingBlank(task_words::Words(tense));
        // One upper heading spans the two voice columns pushed below it, so six tenses give twelve
        // columns.
        block.tenses.emplace_back(name);
        for (const Voice voice : AllOf<Voice>())
            block.columns.push_back(std::string(name) + ' ' + std::string(task_words::VoiceName(voice)));
    }
    for (const Number number : AllOf<Number>()) {
        for (const Person person : AllOf<Person>()) {
            // Only the number loses its blank; the one after the person separates the two words.
            block.rows.push_back(std::string(task_words::Words(person)) +
                                 std::string(WithoutTrailingBlank(task_words::Words(number))));
            // Tense outside, voice inside, as in the columns above. The 2nd person plural is row 4
            // and Futur1 Passiv column 5, so with twelve columns that form is cell 4 * 12 + 5 =
            // 53.
            for (const Tense tense : tenses)
                for (const Voice voice : AllOf<Voice>())
                    block.cells.push_back(CellOf(verb, {person, number, tense, voice, mood}));
        }
    }
    return block;
}

// One row of the forms without person: its label and, per voice, the form
// it has there (none: an empty cell of the layout).
struct PlainRow {
    std::string_view label;
    std::optional<TaskCode> active;
    std::optional<TaskCode> passive;
};

// First person singular is also what AllFormCodes holds for moods without person and number, so
// these codes compare equal to the ones there. The imperative has a person and number of its own
// and is written out in PlainPage.
TaskCode Plain(Mood mood, Tense tense, Voice voice)
{
    return {Person::kFirst, Number::kSingular, tense, voice, mood};
}

FormTableBlock PlainPage(const VerbEntry& verb)
{
    const TaskCode singular{Person::kSecond, Number::kSingular, Tense::kPresent, Voice::kActive, Mood::kImperative};
    const TaskCode plural{Person::kSecond, Number::kPlural, Tense::kPresent, Voice::kActive, Mood::kImperative};
    const PlainRow rows[] = {
        {"Imperativ Singular", singular, std::nullopt},
        {"Imperativ Plural", plural, std::nullopt},
        {"Infinitiv Präsens"_ansi, Plain(Mood::kInfinitive, Tense::kPresent, Voice::kActive),
         Plain(Mood::kInfinitive, Tense::kPresent, Voice::kPassive)},
        {"Infinitiv Perfekt", Plain(Mood::kInfinitive, Tense::kPerfect, Voice::kActive),
         Plain(Mood::kInfinitive, Tense::kPerfect, Voice::kPassive)},
        {"Infinitiv Futur", Plain(Mood::kInfinitive, Tense::kFuture1, Voice::kActive),
         Plain(Mood::kInfinitive, Tense::kFuture1, Voice::kPassive)},
        {"Partizip Präsens"_ansi, Plain(Mood::kParticiple, Tense::kPresent, Voice::kActive), std::nullopt},
        {"Partizip Perfekt", std::nullopt, Plain(Mood::kParticiple, Tense::kPerfect, Voice::kPassive)},
        {"Partizip Futur", Plain(Mood::kParticiple, Tense::kFuture1, Voice::kActive), std::nullopt},
        {"Gerundium", Plain(Mood::kGerund, Tense::kPresent, Voice::kActive), std::nullopt},
        {"Gerundivum", std::nullopt, Plain(Mood::kGerundive, Tense::kPresent, Voice::kPassive)},
    };
    FormTableBlock block;
    block.title = "Imperativ, Infinitive, Partizipien";
    for (const Voice voice : AllOf<Voice>())
        block.columns.emplace_back(task_words::VoiceName(voice));
    for (const PlainRow& row : rows) {
        block.rows.emplace_back(row.label);
        // Active before passive, as in the column headings. A missing code still pushes an empty
        // cell; leaving it out would shift every later cell of the block.
        for (const std::optional<TaskCode>& code : {row.active, row.passive})
            block.cells.push_back(code ? CellOf(verb, *code) : FormTableCell{});
    }
    return block;
}

} // namespace

FormTable BuildFormTable(const VerbEntry& verb)
{
    // The table holds its own copies of the texts, so it does not depend on the verb or the
    // lexicon entry afterwards.
    FormTable table;
    table.title = verb.infinitive + ", " + verb.perfect;
    if (!verb.participle.empty())
        table.title += ", " + verb.participle;
    if (const LexiconVerb* known = FindLexiconVerb(verb.infinitive, verb.perfect))
        table.meaning = known->meaning;
    table.classWord = ClassWord(verb);
    table.blocks.push_back(FinitePage(verb, Mood::kIndicative, "Indikativ", kIndicativeTenses));
    table.blocks.push_back(FinitePage(verb, Mood::kSubjunctive, "Konjunktiv", kSubjunctiveTenses));
    table.blocks.push_back(PlainPage(verb));
    return table;
}
