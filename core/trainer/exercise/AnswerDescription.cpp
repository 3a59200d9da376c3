/*
 * Turns task codes into German text and finds the tasks a typed answer would fit. DescribeTask
 * assembles the words, TaskQuestion wraps them in a question, and DescribeWrongAnswerBy tests the
 * codes of AllFormCodes and joins the descriptions of those that match. DescribeWrongAnswer is the
 * same search with byte equality as the test.
 */
#include "core/trainer/exercise/AnswerDescription.h"

#include "core/text/Windows1252.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/exercise/TaskWords.h"

#include <algorithm>
#include <vector>

const std::array<TaskCode, 72>& AllTaskCodes()
{
    static const std::array<TaskCode, 72> codes = [] {
        std::array<TaskCode, 72> all{};
        // The loops below write through i without a bounds check, so the product of the code
        // counts must equal the array's size. Their initialiser omits the mood, which stays
        // kIndicative.
        static_assert(kPersonCodes.count * kNumberCodes.count * kTenseCodes.count * kVoiceCodes.count == 72);
        std::size_t i = 0;
        for (const Person person : AllOf<Person>())
            for (const Number number : AllOf<Number>())
                for (const Tense tense : AllOf<Tense>())
                    for (const Voice voice : AllOf<Voice>())
                        all[i++] = {person, number, tense, voice};
        return all;
    }();
    return codes;
}

std::string DescribeTask(const TaskCode& code, bool withVoice)
{
    // TaskQuestion relies on this empty text to give no question either.
    if (!IsFormCode(code))
        return {};
    const task_words::MoodWords& words = task_words::WordsOf(code.mood);
    std::string text;
    if (words.personAndNumber)
        text.append(task_words::Words(code.person)).append(task_words::Words(code.number));
    text += words.name;
    if (words.numberAfterName)
        text += task_words::Words(code.number);
    if (words.tense)
        text += words.plainFuture && code.tense == Tense::kFuture1 ? std::string_view("Futur ")
                                                                   : task_words::Words(code.tense);
    if (words.voice && withVoice)
        text += task_words::VoiceName(code.voice);
    // The voice ends the text without a blank; so does every other last piece.
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string TaskQuestion(const TaskCode& code, bool withVoice)
{
    const std::string described = DescribeTask(code, withVoice);
    if (described.empty())
        return {};
    return std::string("Wie lautet ") + std::string(task_words::WordsOf(code.mood).article) + described +
           std::string(task_words::kQuestionEnd);
}

std::string DescribeWrongAnswer(std::string_view answer, const FormBuilderFn& build)
{
    // The lambda refers to both parameters, which outlive the search. A builder that gives nothing
    // counts as no match.
    return DescribeWrongAnswerBy(answer, [&answer, &build](const TaskCode& code) {
        const std::optional<std::string> form = build(code);
        return form && *form == answer;
    });
}

std::string DescribeWrongAnswerBy(std::string_view answer, const AnswerMatchFn& isRightFor, bool withVoice)
{
    if (answer.empty())
        return {};
    std::vector<std::string> matches;
    for (const TaskCode& code : AllFormCodes()) {
        if (isRightFor(code))
            matches.push_back(DescribeTask(code, withVoice));
    }
    if (matches.empty())
        return {};
    // Windows-1252 has one byte per character, so size() compares lengths in characters. An
    // unstable sort could put equally long descriptions out of code order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });

    constexpr std::string_view open = "„"_ansi;
    constexpr std::string_view close = "“ ist "_ansi;
    std::string text;
    text.append(open).append(answer).append(close);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        // With three matches, i = 1 puts ", " before the second and i = 2, the last, puts " oder "
        // before the third.
        if (i > 0)
            text += i + 1 == matches.size() ? " oder " : ", ";
        text += matches[i];
    }
    return text;
}
