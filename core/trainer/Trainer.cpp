#include "core/trainer/Trainer.h"

#include "core/trainer/verbs/VerbCheck.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/Deponency.h"
#include "core/trainer/conjugation/Stems.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/BuildUp.h"
#include "core/trainer/practice/Draw.h"
#include "core/trainer/exercise/Grade.h"
#include "core/trainer/exercise/NamingTask.h"
#include "core/trainer/practice/TaskDraw.h"
#include "core/trainer/exercise/TaskWords.h"
#include "core/trainer/conjugation/Quantities.h"

#include <algorithm>
#include <cmath>
#include <ctime>


namespace {

// The class a checked answer is counted under in the progress: the class of
// its stems, kIrregular for a verb of the irregular tables, kNone for a verb
// with neither.
VerbClass ProgressClass(const VerbEntry& verb, VerbClass stemClass)
{
    if (ClassifyInfinitive(verb.infinitive) == InfinitiveKind::kIrregular)
        return VerbClass::kIrregular;
    return HasEndings(stemClass) ? stemClass : VerbClass::kNone;
}

// A deponent or semi-deponent (hortari, "hortatus sum"): its forms mean the
// active, so its questions name no voice ("Wie lautet die 1. Person Singular
// Präsens ?").
bool AsksWithoutVoice(const VerbEntry& verb)
{
    return DeponencyOf(verb) != Deponency::kNone;
}

bool IsEmptyVerb(const VerbEntry& verb)
{
    return verb.infinitive.empty() && verb.perfect.empty() && verb.participle.empty();
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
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
    const bool blanksOnly = Squeezed(answer) == solution;
    const bool capitalsOnly = Lowered(answer) == Lowered(solution);
    if (blanksOnly)
        return "Fast richtig: nur die Leerzeichen weichen ab";
    if (capitalsOnly)
        return std::string("Fast richtig: nur die Groß- und Kleinschreibung weicht ab"_ansi);
    if (Lowered(Squeezed(answer)) == Lowered(solution))
        return std::string("Fast richtig: nur Groß- und Kleinschreibung und Leerzeichen weichen ab"_ansi);
    return {};
}

} // namespace

Trainer::Trainer(CRandom random)
    : m_random(std::move(random)), m_days([] { return static_cast<double>(std::time(nullptr)) / 86400.0; })
{
}

void Trainer::LoadVerbs(const std::function<void(VerbList&)>& read)
{
    m_verbs.Clear();
    read(m_verbs);
    m_current = m_verbs.IsEmpty() ? VerbList::Position() : m_verbs.First();
    m_listChanged = false;
    m_loadCheck = CheckListVerbs();
    UpdateStems(CurrentVerb());
}

Trainer::LoadCheck Trainer::CheckListVerbs()
{
    LoadCheck check;
    // An "-ere" verb saved without class gets the lexicon's. Entries are
    // never edited, so a list that needs one is rebuilt in its order.
    bool needsClass = false;
    for (const VerbEntry& verb : m_verbs)
        needsClass = needsClass || LexiconClass(verb).has_value();
    if (needsClass) {
        VerbList fixed;
        for (const VerbEntry& verb : m_verbs) {
            VerbEntry entry = verb;
            if (const std::optional<std::int32_t> klass = LexiconClass(entry)) {
                entry.conjugation = *klass;
                ++check.classesFromLexicon;
            }
            fixed.Append(std::move(entry));
        }
        m_verbs.Clear();
        for (const VerbEntry& verb : fixed)
            m_verbs.Append(verb);
        // Used and shown, but not written: the file changes only with the
        // learner's next own change of the list.
        m_current = m_verbs.First();
    }
    std::uint32_t number = 0;
    for (const VerbEntry& verb : m_verbs) {
        ++number;
        if (std::string refusal = CheckVerb(verb); !refusal.empty()) {
            if (check.refused.empty())
                check.firstRefusal = std::move(refusal);
            check.refused.push_back(number);
        }
    }
    return check;
}

std::string Trainer::LoadCheckText() const
{
    std::string text;
    if (m_loadCheck.classesFromLexicon > 0) {
        const std::uint32_t n = m_loadCheck.classesFromLexicon;
        text += std::to_string(n);
        text += (n == 1 ? " Verb ohne Konjugation hat sie aus dem Lexikon erhalten. In die Datei kommt sie erst "
                          "mit Ihrer nächsten Änderung der Liste."_ansi
                        : " Verben ohne Konjugation haben sie aus dem Lexikon erhalten. In die Datei kommen sie "
                          "erst mit Ihrer nächsten Änderung der Liste."_ansi);
    }
    if (!m_loadCheck.refused.empty()) {
        if (!text.empty())
            text += '\n';
        text += m_loadCheck.refused.size() == 1 ? "Das Verb Nr. " : "Die Verben Nr. ";
        for (std::size_t i = 0; i < m_loadCheck.refused.size(); ++i) {
            if (i > 0)
                text += i + 1 == m_loadCheck.refused.size() ? " und " : ", ";
            text += std::to_string(m_loadCheck.refused[i]);
        }
        text += std::string(m_loadCheck.refused.size() == 1
                                ? " der Liste kann Morvado nicht richtig konjugieren; es bleibt in der Liste, wird aber nicht abgefragt."_ansi
                                : " der Liste kann Morvado nicht richtig konjugieren; sie bleiben in der Liste, werden aber nicht abgefragt."_ansi);
        text += m_loadCheck.refused.size() == 1 ? "\nGrund: " : "\nZum Beispiel: ";
        text += m_loadCheck.firstRefusal;
    }
    return text;
}

VerbEntry Trainer::CurrentVerb() const
{
    return HasCurrent() ? m_verbs.At(m_current) : VerbEntry{};
}

void Trainer::UpdateStems(const VerbEntry& verb)
{
    m_stems = DeriveStems(verb).stems;
}

KeepOutcome Trainer::SaveList(ListKeeper& keeper)
{
    const VerbEntry shown = CurrentVerb();
    KeepOutcome outcome = keeper.SaveMerging(m_verbs);
    if (outcome.listReplaced) {
        // Another program's verbs came in: the same verb again, or the first.
        m_current = m_verbs.First();
        for (auto p = m_verbs.First(); p != m_verbs.End(); p = m_verbs.Next(p))
            if (m_verbs.At(p) == shown) {
                m_current = p;
                break;
            }
        if (m_verbs.IsEmpty())
            m_current = VerbList::Position();
        UpdateStems(CurrentVerb());
    }
    if (outcome.kind == KeepOutcome::Saved)
        ListSaved();
    return outcome;
}

AddOutcome Trainer::AddVerb(const VerbEntry& typed)
{
    if (std::string refusal = CheckVerb(typed); !refusal.empty())
        return {false, std::move(refusal), {}};

    const VerbEntry entry = StoredEntry(typed);
    // A list the reader could not read back is never made.
    if (const std::uint64_t size = VerbListFileSize(m_verbs) + VerbLineSize(entry); size > kVerbListMaxBytes)
        return {false, DescribeListTooBig(size), {}};
    // parere, parui and parere, peperi are two verbs; the same infinitive
    // and perfect twice is one.
    for (const VerbEntry& listed : m_verbs) {
        if (Lowered(listed.infinitive) == Lowered(entry.infinitive) && Lowered(listed.perfect) == Lowered(entry.perfect))
            return {false,
                    std::string("„"_ansi) + listed.infinitive + ", " + listed.perfect +
                        std::string("“ steht schon in der Liste"_ansi),
                    {}};
    }
    m_current = m_verbs.Append(entry);
    m_listChanged = true;
    UpdateStems(entry);
    std::string confirmation = std::string("Hinzugefügt: „"_ansi) + entry.infinitive + ", " + entry.perfect;
    if (!entry.participle.empty())
        confirmation += ", " + entry.participle;
    confirmation += std::string("“ – Verb "_ansi) + std::to_string(m_verbs.Count()) + " der Liste";
    return {true, {}, std::move(confirmation)};
}

ImportCounts Trainer::AddVerbs(const VerbList& from)
{
    const bool hadCurrent = HasCurrent();
    const ImportCounts counts = MergeVerbs(m_verbs, from);
    if (counts.added > 0) {
        m_listChanged = true;
        if (!hadCurrent) {
            m_current = m_verbs.First();
            UpdateStems(CurrentVerb());
        }
    }
    return counts;
}

std::optional<VerbEntry> Trainer::PreviousVerb()
{
    if (m_verbs.IsEmpty() || m_current == m_verbs.First())
        return std::nullopt;
    m_current = m_verbs.Previous(m_current);
    UpdateStems(CurrentVerb());
    return CurrentVerb();
}

std::optional<VerbEntry> Trainer::NextVerb()
{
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
    m_current = m_verbs.Remove(m_current);
    m_listChanged = true;
    if (m_current == m_verbs.End())
        m_current = m_verbs.Previous(m_current);  // the new last entry, or End() when none is left
    // No stems outlive their verb.
    UpdateStems(CurrentVerb());
    return CurrentVerb();
}

std::optional<VerbEntry> Trainer::RandomAskableVerb()
{
    if (m_verbs.IsEmpty())
        return std::nullopt;
    // One value of the generator, as "Zufall"; a verb the check refuses
    // passes its turn to the next one that is asked.
    auto drawn = m_verbs.First();
    for (std::uint32_t steps = ScaleDraw(m_random.Next(), m_verbs.Count()); steps > 0; --steps)
        drawn = m_verbs.Next(drawn);
    auto p = drawn;
    do {
        if (CheckVerb(m_verbs.At(p)).empty()) {
            m_current = p;
            UpdateStems(CurrentVerb());
            return CurrentVerb();
        }
        p = m_verbs.Next(p);
        if (p == m_verbs.End())
            p = m_verbs.First();
    } while (p != drawn);
    return std::nullopt;
}

TaskOutcome Trainer::NewTask(const VerbEntry& typed)
{
    std::optional<VerbEntry> moved;
    if (m_choice.Has(PracticeChoice::Option::kChangeVerb)) {
        // A mistake due again takes the place of the random verb, so that
        // it comes back across verbs as it does for one verb.
        if (m_choice.DrillsWeakForms())
            moved = VerbOfDueMistake();
        if (!moved)
            moved = RandomAskableVerb();
    }
    const VerbEntry& shown = moved ? *moved : typed;
    TaskOutcome outcome = PoseTask(shown);
    outcome.verb = std::move(moved);
    return outcome;
}

std::optional<VerbEntry> Trainer::VerbOfDueMistake()
{
    // The schedule ticks when the task is posed, so what is due then is due
    // at the next clock.
    ReviewSchedule next = m_schedule;
    next.Tick();
    const std::vector<TaskCode> cells = ChosenCells(m_choice);
    const std::optional<ReviewSchedule::Queued> due = next.DueQueued({}, cells);
    if (!due)
        return std::nullopt;
    for (auto p = m_verbs.First(); p != m_verbs.End(); p = m_verbs.Next(p)) {
        if (m_verbs.At(p).infinitive == due->verb) {
            m_current = p;
            UpdateStems(CurrentVerb());
            return CurrentVerb();
        }
    }
    return std::nullopt;
}

double Trainer::EndOfToday() const
{
    // Local midnight after Now(): the day's part past local midnight comes
    // from the time zone's offset at this moment.
    const double now = Now();
    const auto seconds = static_cast<std::time_t>(now * 86400.0);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double offset = static_cast<double>(local.tm_gmtoff) / 86400.0;
    return std::floor(now + offset) + 1.0 - offset;
}

std::size_t Trainer::DueToday() const
{
    return m_schedule.DueCount(EndOfToday());
}

std::string Trainer::ClassWord(const VerbEntry& verb) const
{
    return std::string(WordOf(ProgressClass(verb, DeriveStems(verb).stems.verbClass)));
}

TaskOutcome Trainer::PoseTask(const VerbEntry& shown)
{
    // A refused task leaves the one on screen as it was: still to be
    // answered, and counted when it is.
    if (IsEmptyVerb(shown)) {
        return {false, {}, std::string("Zuerst ein Verb eingeben oder hinzufügen"_ansi), std::nullopt, {}};
    }

    // A verb the trainer does not conjugate right is never asked: a
    // participle it would take for a perfect passive one (staturus, ventum,
    // ornata), a deponent without its perfect in "us sum", an "-ere" verb
    // without its class (zorere). The check's sentence says why.
    if (std::string refusal = CheckVerb(shown); !refusal.empty())
        return {false, {}, std::move(refusal), std::nullopt, {}};

    const bool hasPassive = HasPassive(shown);
    // Only the passive chosen, and a verb without one: no task can be posed.
    if (!m_choice.HasVoice(Voice::kActive) && !hasPassive) {
        return {false, {}, std::string("Dieses Verb hat kein Passiv, und in „Übung“ ist nur Passiv gewählt"_ansi), std::nullopt, {}};
    }

    // Only the cells the verb has a form in are drawn (posse has no
    // imperative, fieri no present participle). A verb without passive is
    // asked in the active (below), so its passive cells count as their
    // active ones.
    const CellFilter exists = [&shown, hasPassive](const TaskCode& cell) {
        TaskCode asked = cell;
        if (!hasPassive && IsForm(asked.mood, asked.person, asked.number, asked.tense, Voice::kActive))
            asked.voice = Voice::kActive;
        return ConjugateVerb(shown, asked).form.has_value();
    };
    if (ChosenCells(m_choice, !hasPassive, exists).empty())
        return {false, {}, std::string("Dieses Verb hat keine der Formen, die in „Übung“ gewählt sind"_ansi),
                std::nullopt, {}};

    const bool naming = m_choice.Has(PracticeChoice::Option::kNameForm);
    const TaskCode previousTask = m_task;
    const bool previousHasTask = m_hasTask;
    const bool previousPending = m_taskPending;

    ++m_taskCount;
    // The order of the draws is part of the behaviour: a generator fed with
    // known values must give the same task every time (TaskDraw.h).
    // Every task posed moves the schedule's clock, drilled or not, so that
    // its gaps count the tasks the learner saw.
    m_schedule.Tick();
    if (m_choice.DrillsWeakForms()) {
        std::vector<TaskCode> cells = ChosenCells(m_choice, !hasPassive, exists);
        if (m_choice.Has(PracticeChoice::Option::kDueOnly)) {
            if (std::vector<TaskCode> due = m_schedule.DueForms(shown.infinitive, cells, EndOfToday()); !due.empty())
                cells = std::move(due);
        }
        m_task = m_schedule.Draw(m_random, cells, shown.infinitive, ClassWord(shown), Now());
    } else {
        m_task = DrawTask(m_random, m_choice, nullptr, !hasPassive, exists);
    }
    m_hasTask = true;
    // A verb without passive (entered without participle, or esse, velle ...)
    // is asked in the active; the fourth draw still happens, so the
    // generator's sequence stays the same. The draws left out the passive
    // cells without an active (the perfect participle, the gerundive).
    if (!hasPassive)
        m_task.voice = Voice::kActive;
    std::string namingForm;
    if (naming) {
        FormOutcome built = ConjugateVerb(shown, m_task);
        if (!built.form) {
            // Not posed after all: the task on screen stays as it was.
            --m_taskCount;
            m_task = previousTask;
            m_hasTask = previousHasTask;
            m_taskPending = previousPending;
            return {false, {}, std::move(built.reason), std::nullopt, {}};
        }
        namingForm = std::move(*built.form);
    }
    m_taskPending = true;
    m_namingForm = namingForm;
    m_namingVerb = naming ? shown : VerbEntry{};
    UpdateStems(shown);

    TaskOutcome outcome;
    outcome.posed = true;
    if (naming) {
        outcome.prompt = NamingPrompt(namingForm);
        outcome.form = std::move(namingForm);
        return outcome;
    }
    outcome.prompt = TaskQuestion(m_task, !AsksWithoutVoice(shown));
    return outcome;
}

Verdict Trainer::ShowSolution(const VerbEntry& shown, std::string_view markedAnswer)
{
    // Typed with macrons, the answer carries its long vowels marked
    // (Quantities.h); its letters are judged as always, its lengths apart.
    const std::string plainAnswer = WithoutLongMarks(markedAnswer);
    const std::string_view answer = plainAnswer;
    Verdict verdict;
    if (IsNamingTask() || !m_hasTask)
        return verdict;
    // A verb the trainer does not conjugate right gets no solution: the
    // check's sentence says why, and the task stays open, to be answered
    // for a verb that is asked.
    if (std::string refusal = CheckVerb(shown); !refusal.empty()) {
        verdict.status = std::move(refusal);
        return verdict;
    }
    const bool pending = m_taskPending;
    m_taskPending = false;
    if (pending)
        ++m_answeredCount;

    // The verb the form shows now, whatever was shown when the task was posed.
    UpdateStems(shown);
    const TaskCode& task = m_task;
    FormOutcome outcome = ConjugateVerb(shown, task);
    if (!outcome.form) {
        verdict.status = std::move(outcome.reason);
        return verdict;
    }
    verdict.built = true;
    verdict.solution = std::move(*outcome.form);
    verdict.right = IsAcceptedAnswer(shown, task, verdict.solution, answer);
    // Capitals and blanks not counted: such a near miss is right, and the
    // status bar still says what differed.
    std::string nearMiss;
    if (!verdict.right && m_choice.Has(PracticeChoice::Option::kIgnoreCaseAndBlanks)) {
        nearMiss = DescribeNearMiss(answer, verdict.solution);
        if (!nearMiss.empty()) {
            verdict.right = true;
            nearMiss = "Als richtig gewertet: " + nearMiss.substr(nearMiss.find(':') + 2);
        }
    }
    // The lengths: named where the answer's macrons are not the form's,
    // counted only where they are checked. A variant or another gender is
    // judged by its letters alone.
    const bool showLengths = m_choice.Has(PracticeChoice::Option::kShowLengths);
    const bool checkLengths = m_choice.Has(PracticeChoice::Option::kCheckLengths);
    std::string lengthNote;
    std::string markedSolution;
    std::optional<LongForm> longForm;
    if (showLengths || checkLengths) {
        longForm = LongFormOf(shown, task);
        markedSolution = MarkedForm(*longForm);
        if (verdict.right && answer == verdict.solution) {
            switch (MatchQuantities(MarkedToUtf8(markedSolution), MarkedToUtf8(markedAnswer))) {
            case QuantityMatch::kExact:
                break;
            case QuantityMatch::kMisplaced:
                lengthNote = "richtig, aber: " + markedSolution;
                verdict.right = !checkLengths;
                break;
            case QuantityMatch::kPlain:
                if (checkLengths) {
                    lengthNote = std::string("ohne Längen; richtig ist: "_ansi) + markedSolution;
                    verdict.right = false;
                }
                break;
            }
        }
    }
    verdict.buildUp = DescribeBuildUp(showLengths ? MarkedPieces(outcome.pieces, *longForm) : outcome.pieces, task);
    if (pending) {
        ++m_checkedCount;
        verdict.checked = {shown.infinitive, std::string(WordOf(ProgressClass(shown, m_stems.verbClass))), task,
                           verdict.right};
        m_schedule.Record(shown.infinitive, verdict.checked->verbClass, task, verdict.right, Now());
    }
    if (verdict.right) {
        if (pending)
            ++m_correctCount;
        if (IsVariantForm(shown, task, verdict.solution, answer))
            verdict.status = std::string("auch richtig; die Schulform ist „"_ansi) + verdict.solution + std::string("“"_ansi);
        else
            verdict.status = lengthNote.empty() ? std::move(nearMiss) : std::move(lengthNote);
        if (showLengths)
            verdict.solution = std::move(markedSolution);
        return verdict;
    }
    if (pending)
        m_mistakes.push_back({shown.infinitive, task, std::string(answer), verdict.solution, {}, !AsksWithoutVoice(shown)});
    if (!lengthNote.empty()) {
        // The letters were right, the lengths counted and wrong.
        verdict.status = std::move(lengthNote);
        if (showLengths)
            verdict.solution = std::move(markedSolution);
        return verdict;
    }
    // The feminine and neuter (amata est) and the variants are named too.
    verdict.status = DescribeWrongAnswerBy(
        answer, [&shown, answer](const TaskCode& code) { return IsAcceptedAnswer(shown, code, answer); },
        !AsksWithoutVoice(shown));
    if (verdict.status.empty())
        verdict.status = DescribeNearMiss(answer, verdict.solution);
    if (showLengths)
        verdict.solution = std::move(markedSolution);
    return verdict;
}

Verdict Trainer::NameForm(const TaskCode& named)
{
    Verdict verdict;
    if (!IsNamingTask())
        return verdict;
    const bool pending = m_taskPending;
    m_taskPending = false;
    if (pending)
        ++m_answeredCount;

    const VerbEntry& verb = m_namingVerb;
    UpdateStems(verb);
    const std::vector<TaskCode> cells = CellsOfForm(verb, m_namingForm);
    verdict.built = true;
    verdict.right = std::find(cells.begin(), cells.end(), named) != cells.end();
    verdict.solution = DescribeCells(cells);
    verdict.buildUp = DescribeBuildUp(verb, m_task);
    // What the form is, and for a wrong choice what the chosen cell would be.
    verdict.status = std::string("„"_ansi) + m_namingForm + std::string("“ ist "_ansi) + verdict.solution;
    if (!verdict.right) {
        const FormOutcome chosen = ConjugateVerb(verb, named);
        if (chosen.form)
            verdict.status += std::string("; Ihre Wahl wäre „"_ansi) + *chosen.form + std::string("“"_ansi);
        else if (!chosen.reason.empty())
            verdict.status += std::string("; Ihre Wahl: "_ansi) + chosen.reason;
    }
    if (pending) {
        ++m_checkedCount;
        verdict.checked = {verb.infinitive, std::string(WordOf(ProgressClass(verb, m_stems.verbClass))), m_task,
                           verdict.right};
        m_schedule.Record(verb.infinitive, verdict.checked->verbClass, m_task, verdict.right, Now());
        if (verdict.right)
            ++m_correctCount;
        else
            m_mistakes.push_back({verb.infinitive, m_task, DescribeTask(named), verdict.solution, m_namingForm, true});
    }
    return verdict;
}

std::string Trainer::ScoreText() const
{
    return std::to_string(m_correctCount) + " von " + std::to_string(m_taskCount) + " richtig";
}

std::string Trainer::GradeText() const
{
    return ::GradeText(m_correctCount, m_taskCount, SkippedCount());
}

std::string Trainer::Grade() const
{
    std::string text = GradeText();
    if (m_mistakes.empty())
        return text;
    // The newest last, as they came; a long run shows its latest mistakes.
    constexpr std::size_t kShown = 12;
    text += "\n\nFalsch beantwortet:";
    const std::size_t first = m_mistakes.size() > kShown ? m_mistakes.size() - kShown : 0;
    if (first > 0)
        text += " (die letzten " + std::to_string(kShown) + " von " + std::to_string(m_mistakes.size()) + ")";
    for (std::size_t i = first; i < m_mistakes.size(); ++i) {
        const Mistake& mistake = m_mistakes[i];
        const std::string asked = mistake.form.empty()
                                      ? DescribeTask(mistake.task, mistake.withVoice)
                                      : std::string("„"_ansi) + mistake.form + std::string("“ bestimmt"_ansi);
        text += "\n" + mistake.infinitive + ", " + asked + ": " +
                (mistake.answer.empty() ? std::string("(leer)") : mistake.answer) + std::string(" – richtig: "_ansi) +
                mistake.solution;
    }
    return text;
}
