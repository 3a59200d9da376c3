#include "VerbTable.h"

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

} // namespace

std::string FormatVerbTable(const VerbEntry& verb)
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
    return out;
}

std::string FormatVerbTsv(const VerbEntry& verb)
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
                    out += '\n';
                }
            }
        }
    }
    return out;
}
