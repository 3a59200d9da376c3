/*
 * Runs the exercise apart from any form: it keeps the verb list with a current position, the
 * stems, the posed task and the two counts behind the grade. Calls that load, browse or change the
 * list set the position first and then derive the stems from the verb found there. NewTask draws
 * and remembers a task; ShowSolution builds its form from the verb it is handed and judges the
 * answer. Only the first ShowSolution after a NewTask can raise the count of right answers. A
 * refused call leaves list and position as they were.
 */
#include "trainer/Trainer.h"

#include "trainer/Endings.h"
#include "trainer/Windows1252.h"
#include "trainer/conjugation/FormBuilder.h"
#include "trainer/conjugation/Stems.h"
#include "trainer/exercise/Draw.h"
#include "trainer/exercise/Grade.h"
#include "trainer/exercise/TaskWords.h"

#include <span>

namespace {

// The conjugation is not looked at, so a verb with only that chosen still counts as empty.
bool IsEmptyVerb(const VerbEntry& verb)
{
    return verb.infinitive.empty() && verb.perfect.empty() && verb.participle.empty();
}

bool HasPassiveForms(const VerbEntry& verb)
{
    return !verb.participle.empty();
}

// Holds either a form or, when none can be built, the reason to show the learner.
struct FormOutcome {
    std::optional<std::string> form;
    std::string reason;
};

// The form a task names, from the verb's own principal parts. No form is
// built from an empty stem: that would show bare endings ("us sum", "isti").
FormOutcome FormOf(const VerbEntry& verb, const TaskCode& task)
{
    // The stems are derived afresh instead of taken from the trainer's members, so ShowSolution
    // can have other forms of the verb built without changing any state.
    const VerbStems derived = DeriveStems(verb);
    // This relies on the order of the tense codes: those from kImperfect to kFuture1 use the
    // present stem, the others the perfect stem or, in the passive, the participle.
    const bool presentSystem = task.tense >= kImperfect && task.tense <= kFuture1;
    if (presentSystem && !derived.hasPresentStem) {
        if (EndsIn(verb.infinitive, "ere"))
            return {std::nullopt, std::string("Für ein Verb auf -ere muss die Konjugation gewählt sein"_ansi)};
        return {std::nullopt, std::string("Der Infinitiv muss auf -are, -ere oder -ire enden"_ansi)};
    }
    if (!presentSystem && task.voice == kActive && (!derived.hasPerfectStem || derived.stems.perfectStem.empty()))
        return {std::nullopt, std::string("Die 1. Sg. Perfekt muss auf -i enden"_ansi)};
    // Applies to every tense, also to those built from the present stem. It precedes the next
    // check so that a missing participle is not reported as one that is too short.
    if (task.voice == kPassive && !HasPassiveForms(verb))
        return {std::nullopt, std::string("Ein Verb ohne Partizip hat kein Passiv"_ansi)};
    if (!presentSystem && task.voice == kPassive && derived.stems.participleStem.empty())
        return {std::nullopt, std::string("Das Partizip ist zu kurz"_ansi)};
    if (presentSystem && derived.stems.presentStem.empty())
        return {std::nullopt, std::string("Der Infinitiv hat keinen Stamm"_ansi)};
    return {BuildForm(derived.stems, task.person, task.number, task.tense, task.voice), {}};
}

// Forms built with the participle (perfect, pluperfect, future II passive)
// are right in any gender: "facta erat" and "factum erat" as "factus erat".
bool Accepts(const VerbEntry& verb, const TaskCode& task, const std::string& solution, std::string_view answer)
{
    // The exact form is enough in every tense; the rest deals only with the other genders.
    if (answer == solution)
        return true;
    if (task.voice != kPassive || (task.tense != kPerfect && task.tense != kPluperfect && task.tense != kFuture2))
        return false;
    const std::string stem = DeriveParticipleStem(verb.participle);
    if (stem.empty() || solution.compare(0, stem.size(), stem) != 0)
        return false;
    // With the stem "fact" and the solution "factus erat" the blank is at 6, so the auxiliary is "
    // erat", its blank included.
    const std::size_t blank = solution.find(' ', stem.size());
    if (blank == std::string::npos)
        return false;
    const std::string_view auxiliary = std::string_view(solution).substr(blank);
    const bool plural = task.number == kPlural;
    const std::string_view singular[] = {"us", "a", "um"};
    const std::string_view pluralEndings[] = {"i", "ae", "a"};
    for (const std::string_view ending : plural ? std::span(pluralEndings) : std::span(singular)) {
        // The length is compared first. It keeps substr within the answer and makes stem, ending
        // and auxiliary cover it exactly: "facta erat" has 4 + 1 + 5 = 10 characters.
        if (answer.size() == stem.size() + ending.size() + auxiliary.size() && answer.starts_with(stem) &&
            answer.substr(stem.size(), ending.size()) == ending && answer.ends_with(auxiliary))
            return true;
    }
    return false;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // Only A to Z are changed; other bytes, such as umlauts in Windows-1252, stay as they are.
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

// Blanks at either end dropped, runs of blanks inside made one.
std::string Squeezed(std::string_view text)
{
    std::string squeezed;
    for (const char c : text) {
        if (c == ' ') {
            // A blank is added only after a non-blank, which drops leading blanks and shortens
            // runs; at most one is left at the end for the last step to remove.
            if (!squeezed.empty() && squeezed.back() != ' ')
                squeezed += ' ';
        } else {
            squeezed += c;
        }
    }
    if (!squeezed.empty() && squeezed.back() == ' ')
        squeezed.pop_back();
    return squeezed;
}

// A wrong answer that only the capitals or the blanks keep from being right.
std::string DescribeNearMiss(std::string_view answer, std::string_view solution)
{
    // Expects an answer already judged wrong; an exact match would be reported as a difference in
    // blanks.
    const bool blanksOnly = Squeezed(answer) == solution;
    const bool capitalsOnly = Lowered(answer) == Lowered(solution);
    if (blanksOnly)
        return "Fast richtig: nur die Leerzeichen weichen ab";
    if (capitalsOnly)
        return std::string("Fast richtig: nur die Groß- und Kleinschreibung weicht ab"_ansi);
    // Reached when both differ: for the solution "amo", the answer " Amo" fails each single test
    // but matches here.
    if (Lowered(Squeezed(answer)) == Lowered(solution))
        return std::string("Fast richtig: nur Groß- und Kleinschreibung und Leerzeichen weichen ab"_ansi);
    // An empty text means that the mistake is of another kind.
    return {};
}

// The list file has no quoting: a comma would split a principal part into two
// fields, a line break would split the verb into two lines.
std::string_view UnstorableCharacter(const VerbEntry& verb)
{
    // An empty result means the verb can be stored. All parts are searched for commas before line
    // breaks, so a verb with both gets the comma message.
    const std::string_view parts[] = {verb.infinitive, verb.perfect, verb.participle};
    for (const std::string_view part : parts)
        if (part.find(',') != std::string_view::npos)
            return "Die Stammformen dürfen kein Komma enthalten"_ansi;
    for (const std::string_view part : parts)
        if (part.find_first_of("\r\n") != std::string_view::npos)
            return "Die Stammformen dürfen keinen Zeilenumbruch enthalten"_ansi;
    return {};
}

} // namespace

Trainer::Trainer(CRandom random) : m_random(std::move(random)) {}

void Trainer::LoadVerbs(const std::function<void(VerbList&)>& read)
{
    // The old entries go first, so the list holds just what the reader adds.
    m_verbs.Clear();
    read(m_verbs);
    // The old position belonged to the cleared list and must be replaced before CurrentVerb uses
    // it.
    m_current = m_verbs.IsEmpty() ? VerbList::Position() : m_verbs.First();
    // Entries that were just read are no change that needs saving.
    m_listChanged = false;
    UpdateStems(CurrentVerb());
}

VerbEntry Trainer::CurrentVerb() const
{
    // Without a current verb this gives an empty entry, from which UpdateStems can still be
    // called.
    return HasCurrent() ? m_verbs.At(m_current) : VerbEntry{};
}

void Trainer::UpdatePresentStem(const VerbEntry& verb)
{
    // Stem and class letter are set together, so an infinitive that cannot be classified leaves no
    // letter from the verb before.
    const auto present = DerivePresentStem(verb.infinitive, verb.conjugation);
    m_presentStem = present ? present->stem : std::string();
    m_classLetter = present ? present->classLetter : kNoClassLetter;
}

void Trainer::UpdatePerfectStem(const VerbEntry& verb)
{
    m_perfectStem = DerivePerfectStem(verb.perfect).value_or(std::string());
}

void Trainer::UpdateParticipleStem(const VerbEntry& verb)
{
    m_participleStem = DeriveParticipleStem(verb.participle);
}

// Takes the verb as an argument because the one shown to the learner need not be the current list
// entry.
void Trainer::UpdateStems(const VerbEntry& verb)
{
    UpdatePerfectStem(verb);
    UpdatePresentStem(verb);
    UpdateParticipleStem(verb);
}

AddOutcome Trainer::AddVerb(const VerbEntry& typed)
{
    // All checks come before the list is touched, so a refused verb changes neither the list, the
    // position nor the stems.
    if (!EndsIn(typed.infinitive, "are") && !EndsIn(typed.infinitive, "ire") && !EndsIn(typed.infinitive, "ere"))
        return {false, "Infinitiv muss mit 'are', 'ere' oder 'ire' enden"};
    if (typed.perfect.empty() || typed.perfect.back() != 'i')
        return {false, "1. Sg. Perfekt muss mit ' i ' enden"};
    if (const std::string_view refusal = UnstorableCharacter(typed); !refusal.empty())
        return {false, std::string(refusal)};

    // The new verb becomes the current one, and browsing goes on from there.
    m_current = m_verbs.Append(typed);
    m_listChanged = true;
    UpdateStems(typed);
    return {true, {}};
}

std::optional<VerbEntry> Trainer::PreviousVerb()
{
    // At the first entry there is no step back and no wrap to the end; nullopt tells the caller to
    // keep what it shows.
    if (m_verbs.IsEmpty() || m_current == m_verbs.First())
        return std::nullopt;
    m_current = m_verbs.Previous(m_current);
    UpdateStems(CurrentVerb());
    return CurrentVerb();
}

std::optional<VerbEntry> Trainer::NextVerb()
{
    // Like PreviousVerb, this stops at the end of the list instead of starting over.
    if (m_verbs.IsEmpty() || m_current == m_verbs.Last())
        return std::nullopt;
    m_current = m_verbs.Next(m_current);
    UpdateStems(CurrentVerb());
    return CurrentVerb();
}

std::optional<VerbEntry> Trainer::RandomVerb()
{
    if (m_verbs.IsEmpty())
        return std::nullopt;
    // The list is walked from its start, so the scaled draw must be below Count(). With three
    // verbs, a draw of 2 takes two steps and ends on the last one.
    m_current = m_verbs.First();
    for (std::uint32_t steps = ScaleDraw(m_random.Next(), m_verbs.Count()); steps > 0; --steps)
        m_current = m_verbs.Next(m_current);
    UpdateStems(CurrentVerb());
    return CurrentVerb();
}

std::optional<VerbEntry> Trainer::DeleteVerb()
{
    if (m_verbs.IsEmpty())
        return std::nullopt;
    // Remove hands back the position to go on from. Deleting B from A, B, C makes C current;
    // deleting C gives End(), and the step back makes B current.
    m_current = m_verbs.Remove(m_current);
    m_listChanged = true;
    if (m_current == m_verbs.End())
        m_current = m_verbs.Previous(m_current);  // the new last entry, or End() when none is left
    // No stems outlive their verb.
    UpdateStems(CurrentVerb());
    return CurrentVerb();
}

TaskOutcome Trainer::NewTask(const VerbEntry& shown)
{
    if (IsEmptyVerb(shown)) {
        // With no verb to ask about, nothing is drawn or counted, and an earlier task can no
        // longer score.
        m_taskPending = false;
        return {false, {}, std::string("Zuerst ein Verb eingeben oder hinzufügen"_ansi)};
    }

    // Counts when the task is posed, so a task that is never answered still weighs on the grade.
    ++m_taskCount;
    // The order of the four draws is part of the behaviour: a generator fed
    // with known values must give the same task every time.
    m_person = DrawInRange(m_random, 1, 3);
    m_number = DrawInRange(m_random, 1, 2);
    m_tense = DrawInRange(m_random, -3, 6);
    m_voice = DrawInRange(m_random, 0, 2);
    // A verb entered without participle has no passive; the fourth draw still
    // happens, so the generator's sequence stays the same.
    if (!HasPassiveForms(shown))
        m_voice = kActive;
    m_taskPending = true;
    UpdateStems(shown);

    TaskOutcome outcome;
    outcome.posed = true;
    outcome.prompt = std::string(task_words::kQuestionStart);
    // The words come from the stored values, after the voice was corrected, so the question and
    // the later solution name the same form.
    outcome.prompt += task_words::Person(m_person);
    outcome.prompt += task_words::Number(m_number);
    outcome.prompt += task_words::Tense(m_tense);
    outcome.prompt += task_words::Voice(m_voice);
    return outcome;
}

Verdict Trainer::ShowSolution(const VerbEntry& shown, std::string_view answer)
{
    Verdict verdict;
    // The flag is read and cleared before any return, so a task whose form cannot be built is used
    // up too, and a second look at the solution cannot score.
    const bool pending = m_taskPending;
    m_taskPending = false;
    // No task has been posed yet, so the verdict stays empty, without solution or status.
    if (m_person == kNoTask)
        return verdict;

    // The verb the form shows now, whatever was shown when the task was posed.
    UpdateStems(shown);
    const TaskCode task = Task();
    FormOutcome outcome = FormOf(shown, task);
    if (!outcome.form) {
        // Here built stays unset, and the status tells why there is no form.
        verdict.status = std::move(outcome.reason);
        return verdict;
    }
    verdict.built = true;
    verdict.solution = std::move(*outcome.form);
    verdict.right = Accepts(shown, task, verdict.solution, answer);
    if (verdict.right) {
        // A repeated right answer is still judged right, but it is not counted again.
        if (pending)
            ++m_correctCount;
        return verdict;
    }
    // The callback builds the shown verb's form for other task codes, so the answer can be
    // compared with them. The hint about capitals and blanks is tried only if this finds nothing
    // to say.
    verdict.status = DescribeWrongAnswer(answer, [&shown](const TaskCode& code) { return FormOf(shown, code).form; });
    if (verdict.status.empty())
        verdict.status = DescribeNearMiss(answer, verdict.solution);
    return verdict;
}

std::string Trainer::GradeText() const
{
    // The leading :: is needed: inside the class the plain name would find this method, which
    // takes no arguments.
    return ::GradeText(m_correctCount, m_taskCount);
}
