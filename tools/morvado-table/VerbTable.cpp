#include "VerbTable.h"

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/Quantities.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/TaskWords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Whether the forms show their long vowels (--laengen): set once per call of
// the two Format functions.
bool g_lengths = false;

// The form of a cell, with each long vowel after kLongMark where the lengths
// are shown; nothing where the verb has no form.
std::optional<std::string> BuiltForm(const VerbEntry& verb, const TaskCode& task)
{
    if (!g_lengths)
        return ConjugateVerb(verb, task).form;
    const LongForm built = LongFormOf(verb, task);
    if (built.form.empty())
        return std::nullopt;
    return MarkedForm(built);
}

// The columns a text takes on the terminal: a mark takes none.
std::size_t Width(std::string_view text)
{
    return text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), kLongMark));
}

// The order of a grammar's tables, not of the task codes.
constexpr std::array<Tense, 6> kTenseOrder = {Tense::kPresent, Tense::kImperfect,  Tense::kFuture1,
                                              Tense::kPerfect, Tense::kPluperfect, Tense::kFuture2};

// The radio captions of the form, for the three classes an "ere" verb needs.
constexpr std::string_view kConjugationNames[] = {"e-Konj.", "kons.-Konj.", "kons.-Konj. mit i"};

std::string_view WithoutTrailingBlank(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string Heading(Tense tense, Voice voice)
{
    std::string heading(WithoutTrailingBlank(task_words::Words(tense)));
    heading += ' ';
    heading += task_words::VoiceName(voice);
    return heading;
}

std::string RowLabel(Person person, Number number)
{
    std::string label(task_words::Words(person));
    label += WithoutTrailingBlank(task_words::Words(number));
    return label;
}

// The mark of a passive cell for a verb that has no passive.
constexpr std::string_view kNoPassive = "-";

// The 72 forms of one verb, each built once: the column widths and the
// cells read the same strings.
class VerbForms {
public:
    explicit VerbForms(const VerbEntry& verb) : m_hasPassive(HasPassive(verb))
    {
        for (const TaskCode& code : AllTaskCodes()) {
            // Empty where the verb gives no form (no class, a perfect not
            // ending in "i"); a verb alone has no earlier verb whose stem
            // could stand in.
            m_forms[Index(code)] = code.voice == Voice::kPassive && !m_hasPassive
                                       ? std::string(kNoPassive)
                                       : BuiltForm(verb, code).value_or(std::string());
        }
    }

    bool HasPassiveForms() const { return m_hasPassive; }

    const std::string& Form(Person person, Number number, Tense tense, Voice voice) const
    {
        return m_forms[Index({person, number, tense, voice})];
    }

private:
    static constexpr std::size_t kRows = 6;  // of a paradigm

    static std::size_t Index(const TaskCode& code)
    {
        const auto tense = static_cast<std::size_t>(CodeOf(code.tense) - kTenseCodes.first);
        const auto voice = static_cast<std::size_t>(CodeOf(code.voice) - kVoiceCodes.first);
        return (tense * kVoiceCodes.count + voice) * kRows + ParadigmRow(code);
    }

    bool m_hasPassive;
    std::array<std::string, kTenseCodes.count * kVoiceCodes.count * kRows> m_forms;
};

void AppendPadded(std::string& line, std::string_view cell, std::size_t width)
{
    line += cell;
    if (Width(cell) < width)
        line.append(width - Width(cell), ' ');
}

// The mark of a cell of the other moods that has no form.
constexpr std::string_view kNoForm = "-";

std::string_view MoodName(Mood mood)
{
    switch (mood) {
    case Mood::kIndicative: return "Indikativ";
    case Mood::kSubjunctive: return "Konjunktiv";
    case Mood::kImperative: return "Imperativ";
    case Mood::kInfinitive: return "Infinitiv";
    case Mood::kParticiple: return "Partizip";
    case Mood::kGerund: return "Gerundium";
    case Mood::kGerundive: return "Gerundivum";
    }
    return {};
}

std::string FormOrDash(const VerbEntry& verb, const TaskCode& task)
{
    return BuiltForm(verb, task).value_or(std::string(kNoForm));
}

// The subjunctive's tenses in the order of a grammar.
constexpr std::array<Tense, 4> kSubjunctiveOrder = {Tense::kPresent, Tense::kImperfect, Tense::kPerfect,
                                                    Tense::kPluperfect};

// One row of a non-finite block: its label and its cell.
struct NonFiniteRow {
    std::string_view label;
    Mood mood;
    Tense tense;
    Voice voice;
};
constexpr NonFiniteRow kNonFiniteRows[] = {
    {"Partizip Präsens Aktiv"_ansi, Mood::kParticiple, Tense::kPresent, Voice::kActive},
    {"Partizip Perfekt Passiv", Mood::kParticiple, Tense::kPerfect, Voice::kPassive},
    {"Partizip Futur Aktiv", Mood::kParticiple, Tense::kFuture1, Voice::kActive},
    {"Gerundium", Mood::kGerund, Tense::kPresent, Voice::kActive},
    {"Gerundivum", Mood::kGerundive, Tense::kPresent, Voice::kPassive},
};

struct InfinitiveRow {
    std::string_view label;
    Tense tense;
};
constexpr InfinitiveRow kInfinitiveRows[] = {
    {"Infinitiv Präsens"_ansi, Tense::kPresent},
    {"Infinitiv Perfekt", Tense::kPerfect},
    {"Infinitiv Futur", Tense::kFuture1},
};

// The cell of a form without person: the canonical 1st person singular.
TaskCode NonFinite(Mood mood, Tense tense, Voice voice)
{
    return {Person::kFirst, Number::kSingular, tense, voice, mood};
}

TaskCode Imperative(Number number)
{
    return {Person::kSecond, number, Tense::kPresent, Voice::kActive, Mood::kImperative};
}

std::string SubjunctiveHeading(Tense tense, Voice voice)
{
    return "Konjunktiv " + Heading(tense, voice);
}

// The columns wide enough for the blocks after the indicative too, so that
// all blocks of the verb line up. Widths include the gap.
void WidenForOtherMoods(const VerbEntry& verb, std::size_t gap, std::size_t& labelWidth, std::size_t& formWidth)
{
    for (const Tense tense : kSubjunctiveOrder) {
        for (const Voice voice : AllOf<Voice>()) {
            formWidth = std::max(formWidth, SubjunctiveHeading(tense, voice).size() + gap);
            for (const Number number : AllOf<Number>())
                for (const Person person : AllOf<Person>())
                    formWidth = std::max(
                        formWidth, Width(FormOrDash(verb, {person, number, tense, voice, Mood::kSubjunctive})) + gap);
        }
    }
    for (const InfinitiveRow& row : kInfinitiveRows) {
        labelWidth = std::max(labelWidth, row.label.size() + gap);
        formWidth = std::max(formWidth,
                             Width(FormOrDash(verb, NonFinite(Mood::kInfinitive, row.tense, Voice::kActive))) + gap);
    }
    for (const NonFiniteRow& row : kNonFiniteRows)
        labelWidth = std::max(labelWidth, row.label.size() + gap);
}

// The blocks after the indicative (see the header).
std::string FormatOtherMoods(const VerbEntry& verb, std::size_t labelWidth, std::size_t formWidth)
{
    std::string out;
    std::string line;
    const auto endLine = [&] {
        out += WithoutTrailingBlank(line);
        out += '\n';
        line.clear();
    };
    for (const Tense tense : kSubjunctiveOrder) {
        out += '\n';
        AppendPadded(line, {}, labelWidth);
        AppendPadded(line, SubjunctiveHeading(tense, Voice::kActive), formWidth);
        line += SubjunctiveHeading(tense, Voice::kPassive);
        endLine();
        for (const Number number : AllOf<Number>()) {
            for (const Person person : AllOf<Person>()) {
                AppendPadded(line, RowLabel(person, number), labelWidth);
                AppendPadded(line, FormOrDash(verb, {person, number, tense, Voice::kActive, Mood::kSubjunctive}),
                             formWidth);
                line += FormOrDash(verb, {person, number, tense, Voice::kPassive, Mood::kSubjunctive});
                endLine();
            }
        }
    }

    out += '\n';
    AppendPadded(line, {}, labelWidth);
    line += "Imperativ";
    endLine();
    for (const Number number : AllOf<Number>()) {
        AppendPadded(line, WithoutTrailingBlank(task_words::Words(number)), labelWidth);
        line += FormOrDash(verb, Imperative(number));
        endLine();
    }

    out += '\n';
    AppendPadded(line, {}, labelWidth);
    AppendPadded(line, task_words::VoiceName(Voice::kActive), formWidth);
    line += task_words::VoiceName(Voice::kPassive);
    endLine();
    for (const InfinitiveRow& row : kInfinitiveRows) {
        AppendPadded(line, row.label, labelWidth);
        AppendPadded(line, FormOrDash(verb, NonFinite(Mood::kInfinitive, row.tense, Voice::kActive)), formWidth);
        line += FormOrDash(verb, NonFinite(Mood::kInfinitive, row.tense, Voice::kPassive));
        endLine();
    }

    out += '\n';
    for (const NonFiniteRow& row : kNonFiniteRows) {
        AppendPadded(line, row.label, labelWidth);
        line += FormOrDash(verb, NonFinite(row.mood, row.tense, row.voice));
        endLine();
    }
    return out;
}

// The lines of the other moods, in the order of the table.
std::string OtherMoodsTsv(const VerbEntry& verb, bool hasPassive)
{
    std::string out;
    const auto put = [&](const TaskCode& task) {
        const std::optional<std::string> form = BuiltForm(verb, task);
        if (!form && task.voice == Voice::kPassive && !hasPassive)
            return;
        out += verb.infinitive;
        for (const std::int32_t code : {CodeOf(task.person), CodeOf(task.number), CodeOf(task.tense), CodeOf(task.voice)})
            out += '\t' + std::to_string(code);
        out += '\t' + form.value_or(std::string(kNoForm));
        out += '\t' + std::string(MoodName(task.mood)) + '\n';
    };
    for (const Tense tense : kSubjunctiveOrder)
        for (const Voice voice : AllOf<Voice>())
            for (const Number number : AllOf<Number>())
                for (const Person person : AllOf<Person>())
                    put({person, number, tense, voice, Mood::kSubjunctive});
    for (const Number number : AllOf<Number>())
        put(Imperative(number));
    for (const InfinitiveRow& row : kInfinitiveRows)
        for (const Voice voice : AllOf<Voice>())
            put(NonFinite(Mood::kInfinitive, row.tense, voice));
    for (const NonFiniteRow& row : kNonFiniteRows)
        put(NonFinite(row.mood, row.tense, row.voice));
    return out;
}

} // namespace

std::string FormatVerbTable(const VerbEntry& verb, Extent extent, bool lengths)
{
    g_lengths = lengths;
    const VerbForms forms(verb);

    // A verb without participle (intransitive, or without a passive at all)
    // is named by two principal parts.
    std::string title = verb.infinitive + ", " + verb.perfect;
    if (!verb.participle.empty())
        title += ", " + verb.participle;
    if (ClassifyInfinitive(verb.infinitive) == InfinitiveKind::kRegularEre && verb.conjugation >= 0 &&
        verb.conjugation <= 2)
        title += " (" + std::string(kConjugationNames[verb.conjugation]) + ")";

    // One column width for the whole verb, so that the blocks line up.
    constexpr std::size_t kGap = 2;
    std::size_t labelWidth = 0;
    std::size_t formWidth = 0;
    for (const Tense tense : kTenseOrder) {
        for (const Voice voice : AllOf<Voice>()) {
            formWidth = std::max(formWidth, Heading(tense, voice).size());
            for (const Number number : AllOf<Number>()) {
                for (const Person person : AllOf<Person>()) {
                    labelWidth = std::max(labelWidth, RowLabel(person, number).size());
                    formWidth = std::max(formWidth, Width(forms.Form(person, number, tense, voice)));
                }
            }
        }
    }
    labelWidth += kGap;
    formWidth += kGap;
    if (extent == Extent::kWhole)
        WidenForOtherMoods(verb, kGap, labelWidth, formWidth);

    std::string out = title + '\n' + std::string(title.size(), '=') + '\n';
    for (const Tense tense : kTenseOrder) {
        std::string line;
        out += '\n';
        AppendPadded(line, {}, labelWidth);
        AppendPadded(line, Heading(tense, Voice::kActive), formWidth);
        line += Heading(tense, Voice::kPassive);
        out += line + '\n';
        for (const Number number : AllOf<Number>()) {
            for (const Person person : AllOf<Person>()) {
                line.clear();
                AppendPadded(line, RowLabel(person, number), labelWidth);
                AppendPadded(line, forms.Form(person, number, tense, Voice::kActive), formWidth);
                line += forms.Form(person, number, tense, Voice::kPassive);
                out += WithoutTrailingBlank(line);
                out += '\n';
            }
        }
    }
    if (extent == Extent::kWhole)
        out += FormatOtherMoods(verb, labelWidth, formWidth);
    return out;
}

std::string FormatVerbTsv(const VerbEntry& verb, Extent extent, bool lengths)
{
    g_lengths = lengths;
    const VerbForms forms(verb);
    std::string out;
    for (const Tense tense : kTenseOrder) {
        for (const Voice voice : AllOf<Voice>()) {
            if (voice == Voice::kPassive && !forms.HasPassiveForms())
                continue;
            for (const Number number : AllOf<Number>()) {
                for (const Person person : AllOf<Person>()) {
                    out += verb.infinitive;
                    for (const std::int32_t code : {CodeOf(person), CodeOf(number), CodeOf(tense), CodeOf(voice)})
                        out += '\t' + std::to_string(code);
                    out += '\t';
                    out += forms.Form(person, number, tense, voice);
                    if (extent == Extent::kWhole)
                        out += '\t' + std::string(MoodName(Mood::kIndicative));
                    out += '\n';
                }
            }
        }
    }
    if (extent == Extent::kWhole)
        out += OtherMoodsTsv(verb, forms.HasPassiveForms());
    return out;
}

