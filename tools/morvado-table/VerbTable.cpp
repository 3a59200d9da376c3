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
                                       : ConjugateVerb(verb, code).form.value_or(std::string());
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
    for (const Tense tense : kTenseOrder) {
        for (const Voice voice : AllOf<Voice>()) {
            formWidth = std::max(formWidth, Heading(tense, voice).size());
            for (const Number number : AllOf<Number>()) {
                for (const Person person : AllOf<Person>()) {
                    labelWidth = std::max(labelWidth, RowLabel(person, number).size());
                    formWidth = std::max(formWidth, forms.Form(person, number, tense, voice).size());
                }
            }
        }
    }
    labelWidth += kGap;
    formWidth += kGap;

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
    return out;
}

std::string FormatVerbTsv(const VerbEntry& verb)
{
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
                    out += '\n';
                }
            }
        }
    }
    return out;
}
