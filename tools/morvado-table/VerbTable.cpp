#include "VerbTable.h"

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/TaskWords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The order of a grammar's tables, not of the task codes.
constexpr std::array<std::int32_t, 6> kTenseOrder = {kPresent, kImperfect, kFuture1,
                                                     kPerfect, kPluperfect, kFuture2};

// The radio captions of the form, for the three classes an "ere" verb needs.
constexpr std::string_view kConjugationNames[] = {"e-Konj.", "kons.-Konj.", "kons.-Konj. mit i"};

std::string_view WithoutTrailingBlank(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string Heading(std::int32_t tense, std::int32_t voice)
{
    std::string heading(WithoutTrailingBlank(task_words::Tense(tense)));
    heading += ' ';
    heading += task_words::VoiceName(voice);
    return heading;
}

std::string RowLabel(std::int32_t person, std::int32_t number)
{
    std::string label(task_words::Person(person));
    label += WithoutTrailingBlank(task_words::Number(number));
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
            m_forms[Index(code)] = code.voice == kPassive && !m_hasPassive
                                       ? std::string(kNoPassive)
                                       : ConjugateVerb(verb, code).form.value_or(std::string());
        }
    }

    bool HasPassiveForms() const { return m_hasPassive; }

    const std::string& Form(std::int32_t person, std::int32_t number, std::int32_t tense, std::int32_t voice) const
    {
        return m_forms[Index({person, number, tense, voice})];
    }

private:
    static constexpr std::size_t kRows = 6;  // of a paradigm

    static std::size_t Index(const TaskCode& code)
    {
        const auto tense = static_cast<std::size_t>(code.tense - kTaskCodeRanges.tense.first);
        const auto voice = static_cast<std::size_t>(code.voice - kTaskCodeRanges.voice.first);
        return (tense * kTaskCodeRanges.voice.count + voice) * kRows + ParadigmRow(code);
    }

    bool m_hasPassive;
    std::array<std::string, kTaskCodeRanges.tense.count * kTaskCodeRanges.voice.count * kRows> m_forms;
};

void AppendPadded(std::string& line, std::string_view cell, std::size_t width)
{
    line += cell;
    if (cell.size() < width)
        line.append(width - cell.size(), ' ');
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
    return ConjugateVerb(verb, task).form.value_or(std::string(kNoForm));
}

// The subjunctive's tenses in the order of a grammar.
constexpr std::array<std::int32_t, 4> kSubjunctiveOrder = {kPresent, kImperfect, kPerfect, kPluperfect};

// One row of a non-finite block: its label and its cell.
struct NonFiniteRow {
    std::string_view label;
    Mood mood;
    std::int32_t tense;
    std::int32_t voice;
};
constexpr NonFiniteRow kNonFiniteRows[] = {
    {"Partizip Präsens Aktiv"_ansi, Mood::kParticiple, kPresent, kActive},
    {"Partizip Perfekt Passiv", Mood::kParticiple, kPerfect, kPassive},
    {"Partizip Futur Aktiv", Mood::kParticiple, kFuture1, kActive},
    {"Gerundium", Mood::kGerund, kPresent, kActive},
    {"Gerundivum", Mood::kGerundive, kPresent, kPassive},
};

struct InfinitiveRow {
    std::string_view label;
    std::int32_t tense;
};
constexpr InfinitiveRow kInfinitiveRows[] = {
    {"Infinitiv Präsens"_ansi, kPresent},
    {"Infinitiv Perfekt", kPerfect},
    {"Infinitiv Futur", kFuture1},
};

std::string SubjunctiveHeading(std::int32_t tense, std::int32_t voice)
{
    return "Konjunktiv " + Heading(tense, voice);
}

// The columns wide enough for the blocks after the indicative too, so that
// all blocks of the verb line up. Widths include the gap.
void WidenForOtherMoods(const VerbEntry& verb, std::size_t gap, std::size_t& labelWidth, std::size_t& formWidth)
{
    for (const std::int32_t tense : kSubjunctiveOrder) {
        for (std::int32_t voice = kActive; voice <= kPassive; ++voice) {
            formWidth = std::max(formWidth, SubjunctiveHeading(tense, voice).size() + gap);
            for (std::int32_t number = kSingular; number <= kPlural; ++number)
                for (std::int32_t person = kFirstPerson; person <= kLastPerson; ++person)
                    formWidth = std::max(
                        formWidth, FormOrDash(verb, {person, number, tense, voice, Mood::kSubjunctive}).size() + gap);
        }
    }
    for (const InfinitiveRow& row : kInfinitiveRows) {
        labelWidth = std::max(labelWidth, row.label.size() + gap);
        formWidth = std::max(formWidth, FormOrDash(verb, {1, 1, row.tense, kActive, Mood::kInfinitive}).size() + gap);
    }
    for (const NonFiniteRow& row : kNonFiniteRows)
        labelWidth = std::max(labelWidth, row.label.size() + gap);
}

// The blocks after the indicative (see the header).
std::string FormatOtherMoods(const VerbEntry& verb, std::size_t labelWidth, std::size_t formWidth)
{
    const auto subjunctiveHeading = SubjunctiveHeading;
    std::string out;
    std::string line;
    const auto endLine = [&] {
        out += WithoutTrailingBlank(line);
        out += '\n';
        line.clear();
    };
    for (const std::int32_t tense : kSubjunctiveOrder) {
        out += '\n';
        AppendPadded(line, {}, labelWidth);
        AppendPadded(line, subjunctiveHeading(tense, kActive), formWidth);
        line += subjunctiveHeading(tense, kPassive);
        endLine();
        for (std::int32_t number = kSingular; number <= kPlural; ++number) {
            for (std::int32_t person = kFirstPerson; person <= kLastPerson; ++person) {
                AppendPadded(line, RowLabel(person, number), labelWidth);
                AppendPadded(line, FormOrDash(verb, {person, number, tense, kActive, Mood::kSubjunctive}), formWidth);
                line += FormOrDash(verb, {person, number, tense, kPassive, Mood::kSubjunctive});
                endLine();
            }
        }
    }

    out += '\n';
    AppendPadded(line, {}, labelWidth);
    line += "Imperativ";
    endLine();
    for (std::int32_t number = kSingular; number <= kPlural; ++number) {
        AppendPadded(line, WithoutTrailingBlank(task_words::Number(number)), labelWidth);
        line += FormOrDash(verb, {2, number, kPresent, kActive, Mood::kImperative});
        endLine();
    }

    out += '\n';
    AppendPadded(line, {}, labelWidth);
    AppendPadded(line, task_words::VoiceName(kActive), formWidth);
    line += task_words::VoiceName(kPassive);
    endLine();
    for (const InfinitiveRow& row : kInfinitiveRows) {
        AppendPadded(line, row.label, labelWidth);
        AppendPadded(line, FormOrDash(verb, {1, 1, row.tense, kActive, Mood::kInfinitive}), formWidth);
        line += FormOrDash(verb, {1, 1, row.tense, kPassive, Mood::kInfinitive});
        endLine();
    }

    out += '\n';
    for (const NonFiniteRow& row : kNonFiniteRows) {
        AppendPadded(line, row.label, labelWidth);
        line += FormOrDash(verb, {1, 1, row.tense, row.voice, row.mood});
        endLine();
    }
    return out;
}

// The lines of the other moods, in the order of the table.
std::string OtherMoodsTsv(const VerbEntry& verb, bool hasPassive)
{
    std::string out;
    const auto put = [&](const TaskCode& task) {
        const FormOutcome outcome = ConjugateVerb(verb, task);
        if (!outcome.form && task.voice == kPassive && !hasPassive)
            return;
        out += verb.infinitive;
        for (const std::int32_t code : {task.person, task.number, task.tense, task.voice})
            out += '\t' + std::to_string(code);
        out += '\t' + outcome.form.value_or(std::string(kNoForm));
        out += '\t' + std::string(MoodName(task.mood)) + '\n';
    };
    for (const std::int32_t tense : kSubjunctiveOrder)
        for (std::int32_t voice = kActive; voice <= kPassive; ++voice)
            for (std::int32_t number = kSingular; number <= kPlural; ++number)
                for (std::int32_t person = kFirstPerson; person <= kLastPerson; ++person)
                    put({person, number, tense, voice, Mood::kSubjunctive});
    for (std::int32_t number = kSingular; number <= kPlural; ++number)
        put({2, number, kPresent, kActive, Mood::kImperative});
    for (const InfinitiveRow& row : kInfinitiveRows)
        for (std::int32_t voice = kActive; voice <= kPassive; ++voice)
            put({1, 1, row.tense, voice, Mood::kInfinitive});
    for (const NonFiniteRow& row : kNonFiniteRows)
        put({1, 1, row.tense, row.voice, row.mood});
    return out;
}

} // namespace

std::string FormatVerbTable(const VerbEntry& verb, Extent extent)
{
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
    for (const std::int32_t tense : kTenseOrder) {
        for (std::int32_t voice = kActive; voice <= kPassive; ++voice) {
            formWidth = std::max(formWidth, Heading(tense, voice).size());
            for (std::int32_t number = kSingular; number <= kPlural; ++number) {
                for (std::int32_t person = kFirstPerson; person <= kLastPerson; ++person) {
                    labelWidth = std::max(labelWidth, RowLabel(person, number).size());
                    formWidth = std::max(formWidth, forms.Form(person, number, tense, voice).size());
                }
            }
        }
    }
    labelWidth += kGap;
    formWidth += kGap;
    if (extent == Extent::kWhole)
        WidenForOtherMoods(verb, kGap, labelWidth, formWidth);

    std::string out = title + '\n' + std::string(title.size(), '=') + '\n';
    for (const std::int32_t tense : kTenseOrder) {
        std::string line;
        out += '\n';
        AppendPadded(line, {}, labelWidth);
        AppendPadded(line, Heading(tense, kActive), formWidth);
        line += Heading(tense, kPassive);
        out += line + '\n';
        for (std::int32_t number = kSingular; number <= kPlural; ++number) {
            for (std::int32_t person = kFirstPerson; person <= kLastPerson; ++person) {
                line.clear();
                AppendPadded(line, RowLabel(person, number), labelWidth);
                AppendPadded(line, forms.Form(person, number, tense, kActive), formWidth);
                line += forms.Form(person, number, tense, kPassive);
                out += WithoutTrailingBlank(line);
                out += '\n';
            }
        }
    }
    if (extent == Extent::kWhole)
        out += FormatOtherMoods(verb, labelWidth, formWidth);
    return out;
}

std::string FormatVerbTsv(const VerbEntry& verb, Extent extent)
{
    const VerbForms forms(verb);
    std::string out;
    for (const std::int32_t tense : kTenseOrder) {
        for (std::int32_t voice = kActive; voice <= kPassive; ++voice) {
            if (voice == kPassive && !forms.HasPassiveForms())
                continue;
            for (std::int32_t number = kSingular; number <= kPlural; ++number) {
                for (std::int32_t person = kFirstPerson; person <= kLastPerson; ++person) {
                    out += verb.infinitive;
                    for (const std::int32_t code : {person, number, tense, voice})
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
