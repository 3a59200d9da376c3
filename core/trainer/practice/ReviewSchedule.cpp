#include "core/trainer/practice/ReviewSchedule.h"

#include "core/files/FileParts.h"
#include "core/trainer/practice/Draw.h"
#include "core/trainer/practice/Progress.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The first word of `line` and the rest after one blank.
std::string_view TakeWord(std::string_view& line)
{
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    line = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    return word;
}

bool ParseNumber(std::string_view text, double& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// The shortest text that reads back as the same number ("0.02", "20437.25").
template <typename Number> std::string FormatNumber(Number value)
{
    char buffer[48];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// "1.5 20440.412 3 1": stability, last answer, answers, mistakes.
std::string FormatMemory(const Memory& memory)
{
    return FormatNumber(memory.stability) + ' ' + FormatNumber(memory.last) + ' ' +
           std::to_string(memory.reps) + ' ' + std::to_string(memory.lapses);
}

bool ParseMemory(std::string_view& line, Memory& memory)
{
    double stability = 0;
    if (!ParseNumber(TakeWord(line), stability) || !ParseNumber(TakeWord(line), memory.last) ||
        !ParseWhole(TakeWord(line), memory.reps) || !ParseWhole(TakeWord(line), memory.lapses))
        return false;
    memory.stability = static_cast<float>(stability);
    return memory.reps > 0 && stability > 0;
}

// "konj 2 1 -1 0" or "2 1 -1 0" at the start of `line`, taken off it.
std::optional<TaskCode> TakeCode(std::string_view& line)
{
    const std::optional<Mood> mood = MoodOfFileWord(line.substr(0, line.find(' ')));
    if (mood)
        TakeWord(line);
    const std::string_view person = TakeWord(line), number = TakeWord(line), tense = TakeWord(line),
                           voice = TakeWord(line);
    std::optional<TaskCode> code = ParseTaskCode(person, number, tense, voice);
    if (code)
        code->mood = mood.value_or(Mood::kIndicative);
    if (!code || !IsFormCode(*code))
        return std::nullopt;
    return code;
}

std::string FormatCode(const TaskCode& code)
{
    std::string out;
    if (code.mood != Mood::kIndicative)
        out.append(MoodFileWord(code.mood)).append(" ");
    return out + FormatTaskCode(code);
}

// A form's own recall, lowered by at most this share where its rules are
// weak (a form answered right yesterday whose tense sign was just missed in
// another person comes forward).
constexpr double kRuleShare = 0.4;      // how much weak rules lower a known form
constexpr double kNewFormCeiling = 0.8;  // a form never answered, known by its rules alone
constexpr double kRecent = 10.0 / 1440;  // days: ten minutes

} // namespace

std::array<std::string, 3> ReviewSchedule::RuleNames(std::string_view verb, std::string_view verbClass,
                                                     const TaskCode& code)
{
    const bool perfect = IsPerfectSystem(code.tense);
    const bool passive = code.voice == Voice::kPassive;
    // The stem: present, perfect, or the participle (perfect passive, and
    // the participles' and infinitives' forms built on it).
    const char* stem = !perfect ? "praes" : passive ? "ppp" : "perf";
    // The endings: the perfect's own in the perfect active indicative, forms
    // of esse after the participle in the perfect passive, else the active
    // or passive ones, per mood.
    const char* endings = perfect && passive ? "esse"
                          : perfect && code.tense == Tense::kPerfect && code.mood == Mood::kIndicative ? "perf"
                          : passive                                                                    ? "pass"
                                                                                                       : "akt";
    const std::string mood = std::to_string(static_cast<int>(code.mood));
    return {std::string("stem ") + stem + ' ' + std::string(verb),
            "sign " + std::string(verbClass.empty() ? "-" : verbClass) + ' ' + mood + ' ' +
                std::to_string(CodeOf(code.tense)) + ' ' + std::to_string(CodeOf(code.voice)),
            "end " + mood + ' ' + endings};
}

Memory ReviewSchedule::Form(std::string_view verb, const TaskCode& code) const
{
    const int index = FormCellIndex(code);
    const auto it = m_forms.find(verb);
    if (index < 0 || it == m_forms.end())
        return {};
    return it->second[static_cast<std::size_t>(index)];
}

Memory ReviewSchedule::Rule(std::string_view name) const
{
    const auto it = m_rules.find(name);
    return it == m_rules.end() ? Memory{} : it->second;
}

void ReviewSchedule::Record(std::string_view verb, std::string_view verbClass, const TaskCode& code, bool right,
                            double now)
{
    const int index = FormCellIndex(code);
    if (index < 0 || verb.empty())
        return;
    auto it = m_forms.find(verb);
    if (it == m_forms.end())
        it = m_forms.emplace(std::string(verb), Forms{}).first;
    Memory& form = it->second[static_cast<std::size_t>(index)];
    const bool lapse = !right && form.Seen();
    Remember(form, right, now);
    // A right answer strengthens every rule of the form. A form answered
    // wrong the first time says little about its rules (it was never
    // learnt), and a stem or an ending set shared by dozens of forms should
    // not bring them all forward at each slip; a lapse of a form known
    // before lowers its tense sign, and so the other persons of that tense
    // and voice come forward.
    const std::array<std::string, 3> rules = RuleNames(verb, verbClass, code);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        Memory& rule = m_rules[rules[i]];
        if (right || !rule.Seen())
            RememberRule(rule, right, now);
        else if (lapse && i == 1)
            RememberRule(rule, false, now);
    }

    // The short-term queue: out once right after its gap, back in (or in for
    // the first time) when wrong.
    const auto same = [&](const Queued& queued) { return queued.verb == verb && queued.code == code; };
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), same), m_queue.end());
    if (!right)
        m_queue.push_back({std::string(verb), code, m_clock + kQueueGap});
}

std::optional<ReviewSchedule::Queued> ReviewSchedule::DueQueued(std::string_view verb,
                                                                std::span<const TaskCode> candidates) const
{
    const Queued* first = nullptr;
    for (const Queued& queued : m_queue) {
        if (queued.due > m_clock || (!verb.empty() && queued.verb != verb))
            continue;
        if (std::find(candidates.begin(), candidates.end(), queued.code) == candidates.end())
            continue;
        if (!first || queued.due < first->due)
            first = &queued;
    }
    return first ? std::optional<Queued>(*first) : std::nullopt;
}

double ReviewSchedule::Predicted(std::string_view verb, std::string_view verbClass, const TaskCode& code,
                                 double now) const
{
    double rules = 1.0;
    for (const std::string& name : RuleNames(verb, verbClass, code))
        rules *= Recall(Rule(name), now);
    const Memory form = Form(verb, code);
    if (!form.Seen())
        return kNewFormCeiling * rules;
    return Recall(form, now) * (1.0 - kRuleShare + kRuleShare * rules);
}

TaskCode ReviewSchedule::Draw(CRandom& random, std::span<const TaskCode> candidates, std::string_view verb,
                              std::string_view verbClass, double now) const
{
    if (const std::optional<Queued> queued = DueQueued(verb, candidates))
        return queued->code;
    // Reviews: forms answered before whose predicted recall is below the
    // target, the one that fell below it last first (the highest predicted
    // recall): it is the one most likely still there, so a review now keeps
    // it at the least cost, while forms far below wait. A form answered in
    // the last minutes is no review (a mistake comes back through the queue).
    // New forms: the one whose rules are known least first (a new tense
    // before a new person of a known one), so that every rule is met early;
    // one task in two while reviews wait, every task when none does.
    std::vector<double> predicted;
    std::vector<bool> fresh;
    predicted.reserve(candidates.size());
    for (const TaskCode& code : candidates) {
        const Memory form = Form(verb, code);
        const bool recent = form.Seen() && now - form.last < kRecent;
        predicted.push_back(recent ? 2.0 : Predicted(verb, verbClass, code, now));
        fresh.push_back(!form.Seen());
    }
    double review = -1, newest = 2.0, lowest = 2.0;
    for (std::size_t i = 0; i < predicted.size(); ++i) {
        lowest = std::min(lowest, predicted[i]);
        if (fresh[i])
            newest = std::min(newest, predicted[i]);
        else if (predicted[i] < kTarget)
            review = std::max(review, predicted[i]);
    }
    const bool takeNew = newest <= 1.0 && (review < 0 || m_clock % 2 == 0);
    const double pick = takeNew ? newest : review >= 0 ? review : lowest;
    std::vector<std::size_t> equals;
    for (std::size_t i = 0; i < predicted.size(); ++i)
        if (std::abs(predicted[i] - pick) <= 1e-3 && (fresh[i] == takeNew || (!takeNew && review < 0)))
            equals.push_back(i);
    if (equals.size() == 1)
        return candidates[equals.front()];
    return candidates[equals[ScaleDraw(random.Next(), static_cast<std::uint32_t>(equals.size()))]];
}

std::size_t ReviewSchedule::DueCount(double now) const
{
    std::size_t due = 0;
    for (const auto& [verb, forms] : m_forms)
        for (const Memory& memory : forms)
            if (memory.Seen() && Recall(memory, now) < kTarget)
                ++due;
    return due;
}

std::vector<TaskCode> ReviewSchedule::DueForms(std::string_view verb, std::span<const TaskCode> candidates,
                                               double now) const
{
    std::vector<TaskCode> due;
    for (const TaskCode& code : candidates) {
        const Memory form = Form(verb, code);
        const bool queued = std::any_of(m_queue.begin(), m_queue.end(),
                                        [&](const Queued& q) { return q.verb == verb && q.code == code; });
        if (queued || (form.Seen() && Recall(form, now) < kTarget))
            due.push_back(code);
    }
    return due;
}

void ReviewSchedule::Merge(const ReviewSchedule& older)
{
    m_clock = std::max(m_clock, older.m_clock);
    for (const auto& [verb, forms] : older.m_forms) {
        auto it = m_forms.find(verb);
        if (it == m_forms.end()) {
            m_forms.emplace(verb, forms);
            continue;
        }
        for (std::size_t i = 0; i < forms.size(); ++i)
            if (forms[i].Seen() && (!it->second[i].Seen() || it->second[i].last < forms[i].last))
                it->second[i] = forms[i];
    }
    for (const auto& [name, memory] : older.m_rules) {
        Memory& mine = m_rules[name];
        if (!mine.Seen() || mine.last < memory.last)
            mine = memory;
    }
    for (const Queued& queued : older.m_queue) {
        const auto same = [&](const Queued& q) { return q.verb == queued.verb && q.code == queued.code; };
        if (std::none_of(m_queue.begin(), m_queue.end(), same))
            m_queue.push_back(queued);
    }
}

std::string ReviewSchedule::FormatLines() const
{
    if (Empty())
        return {};
    std::string out = "tasks " + std::to_string(m_clock) + "\r\n";
    for (const auto& [verb, forms] : m_forms) {
        for (const TaskCode& code : AllFormCodes()) {
            const Memory& memory = forms[static_cast<std::size_t>(FormCellIndex(code))];
            if (memory.Seen())
                out += "mem " + FormatCode(code) + ' ' + FormatMemory(memory) + ' ' + verb + "\r\n";
        }
    }
    for (const auto& [name, memory] : m_rules)
        if (memory.Seen())
            out += "rule " + FormatMemory(memory) + ' ' + name + "\r\n";
    for (const Queued& queued : m_queue)
        out += "queue " + FormatCode(queued.code) + ' ' + std::to_string(queued.due) + ' ' + queued.verb + "\r\n";
    return out;
}

bool ReviewSchedule::IsLine(std::string_view line)
{
    const std::string_view kind = TakeWord(line);
    return kind == "tasks" || kind == "mem" || kind == "rule" || kind == "queue";
}

bool ReviewSchedule::ParseLine(std::string_view line)
{
    const std::string_view kind = TakeWord(line);
    if (kind == "tasks") {
        std::uint32_t clock = 0;
        if (!ParseWhole(line, clock))
            return false;
        m_clock = std::max(m_clock, clock);
        return true;
    }
    if (kind == "rule") {
        Memory memory;
        if (!ParseMemory(line, memory) || line.empty())
            return false;
        m_rules[std::string(line)] = memory;
        return true;
    }
    const std::optional<TaskCode> code = TakeCode(line);
    if (!code)
        return false;
    if (kind == "mem") {
        Memory memory;
        if (!ParseMemory(line, memory) || line.empty())
            return false;
        auto it = m_forms.find(line);
        if (it == m_forms.end())
            it = m_forms.emplace(std::string(line), Forms{}).first;
        it->second[static_cast<std::size_t>(FormCellIndex(*code))] = memory;
        return true;
    }
    if (kind == "queue") {
        std::uint32_t due = 0;
        if (!ParseWhole(TakeWord(line), due) || line.empty())
            return false;
        m_queue.push_back({std::string(line), *code, due});
        return true;
    }
    return false;
}

// The file's person, number, tense and voice fields ("2 1 0 1"), the one
// place their integer codes become values; std::nullopt for a field that is
// not a whole number or out of its range.
std::optional<TaskCode> ParseTaskCode(std::string_view person, std::string_view number, std::string_view tense,
                                      std::string_view voice)
{
    std::int32_t codes[4] = {};
    if (!ParseWhole(person, codes[0]) || !ParseWhole(number, codes[1]) || !ParseWhole(tense, codes[2]) ||
        !ParseWhole(voice, codes[3]))
        return std::nullopt;
    const auto p = FromCode<Person>(codes[0]);
    const auto n = FromCode<Number>(codes[1]);
    const auto t = FromCode<Tense>(codes[2]);
    const auto v = FromCode<Voice>(codes[3]);
    if (!p || !n || !t || !v)
        return std::nullopt;
    return TaskCode{*p, *n, *t, *v};
}

// ... and back: "2 1 0 1".
std::string FormatTaskCode(const TaskCode& code)
{
    return std::to_string(CodeOf(code.person)) + ' ' + std::to_string(CodeOf(code.number)) + ' ' +
           std::to_string(CodeOf(code.tense)) + ' ' + std::to_string(CodeOf(code.voice));
}
