// Map of the program, one line a layer. Under core/ nothing includes Qt:
//
//   core/text/             Windows-1252 and its conversions
//   core/trainer/random/   the random generator
//   core/trainer/conjugation/  a verb's entry, task codes, stems, the endings,
//                          the ending tables and the one mechanism that reads
//                          them (regular and irregular verbs)
//   core/trainer/verbs/    the verb list, its file, the store that locks it,
//                          the one verb check
//   core/trainer/exercise/ questions, naming an answer, build-up, grade
//   core/trainer/practice/ the practice choice, what to ask next, the
//                          learner's progress and its schedule
//   core/lexicon/          the built-in verb lexicon: data and lookup only
//   core/trainer/Trainer   this class: the trainer's state and rules
//   core/trainer/CMorvadoView  the form's adapter: reads the fields, calls
//                          Trainer once, writes the result back (on a site)
//   core/form/, core/help/, core/resources/  the form's window-free side, help
//                          texts and balloon geometry, templates and tables
//   qt/platform/           the window layer on Qt Widgets, behind CFormSite
//   qt/balloon/, qt/practice/, qt/app/  the help window, the window "Übung",
//                          the application with its frame and pictures
//
// Trainer holds the learner's verb list with its cursor, the stems and class
// of the verb being practised, the current task, the two counters and the
// random generator. Its operations take what the learner typed and return
// what the form must show; it never touches a window or a file. The
// application hands it the list read at start and saves Verbs() at the close
// (and after each change), so a failed save can be told while the window
// still stands. In the same way a verdict says what the progress must count
// (Verdict::checked), and the application records it.
//
//     Trainer trainer(CRandom(7));
//     trainer.LoadVerbs([](VerbList& l) { ParseVerbList(bytes, l); });
//     TaskOutcome task = trainer.NewTask(shown);    // shown: the form's verb fields
//     Verdict verdict = trainer.ShowSolution(shown, "amas");
//
// Texts are Windows-1252 bytes.
#pragma once

#include "core/trainer/random/CRandom.h"
#include "core/trainer/conjugation/StemSet.h"
#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/practice/PracticeChoice.h"
#include "core/trainer/practice/PracticeMemory.h"
#include "core/trainer/practice/ReviewSchedule.h"
#include "core/trainer/verbs/EntryCompletion.h"
#include "core/trainer/verbs/ListKeeper.h"
#include "core/trainer/verbs/VerbImport.h"
#include "core/trainer/verbs/VerbList.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TaskOutcome {
    bool posed = false;
    std::string prompt;  // the question; empty when no task was posed
    std::string status;  // for the status bar; empty for the idle prompt
    // The verb the task moved to ("Verb für jede Aufgabe wechseln"), to be
    // shown; nothing when the task is about the verb shown.
    std::optional<VerbEntry> verb;
    // A task of the kind "Form bestimmen": the form to be named; empty for
    // a task whose form is to be typed.
    std::string form;
};

struct Verdict {
    bool built = false;    // the verb shown gives a form for the task
    bool right = false;
    std::string solution;  // the form, when built
    std::string status;    // names a wrong answer, says why there is no form, or empty
    std::string buildUp;   // how the form is built (BuildUp.h), when built
    // The first check of a task's answer, for the learner's progress; nothing
    // for a check that does not count (the task answered already, no form).
    std::optional<CheckedAnswer> checked;
};

struct AddOutcome {
    bool added = false;
    std::string refusal;       // the message box text when not added
    std::string confirmation;  // for the status bar when added: what was added
};

class Trainer {
public:
    explicit Trainer(CRandom random = CRandom::FromTime());
    Trainer(const Trainer&) = delete;
    Trainer& operator=(const Trainer&) = delete;

    // The list as read at start: `read` appends its verbs to the emptied
    // list, and the cursor goes to the first of them.
    void LoadVerbs(const std::function<void(VerbList&)>& read);
    const VerbList& Verbs() const { return m_verbs; }
    // What the check of the list read at start found, for one message: "-ere"
    // verbs without class that got the lexicon's (used in memory; they reach
    // the file with the learner's next change of the list), and the numbers of the verbs the trainer will not ask
    // (CheckVerb), which stay in the list as they are. Empty when all is well.
    std::string LoadCheckText() const;
    // The list differs from what was last saved.
    bool ListChanged() const { return m_listChanged; }
    void ListSaved() { m_listChanged = false; }
    // Saves the list through `keeper`; once it is saved, it no longer counts
    // as changed. The caller tells the learner what did not go well.
    KeepOutcome SaveList(ListKeeper& keeper);

    // The verb at the cursor; an empty entry when the list is empty.
    VerbEntry CurrentVerb() const;
    bool HasCurrent() const { return m_verbs.IsEntry(m_current); }

    // "hinzufügen": the verb as the fields show it. Added at the end and made
    // current when it passes the checks and is not in the list yet (the same
    // infinitive and perfect, capitals not counted: Amare is amare).
    AddOutcome AddVerb(const VerbEntry& typed);
    // Leaving "Grundform" with a changed infinitive: what the entry fills
    // in from the lexicon (EntryCompletion.h).
    EntryCompletion CompleteEntry(const EntryFields& fields) const { return ::CompleteEntry(fields); }
    // "Verbliste öffnen": the verbs of another list that pass the same checks
    // and are not in the list yet, added at the end. The cursor stays; a
    // list that had no verb gets the first one as current.
    ImportCounts AddVerbs(const VerbList& from);

    // "<", ">", "Zufall": the verb now at the cursor, or nothing when the
    // cursor did not move (empty list, first or last verb).
    std::optional<VerbEntry> PreviousVerb();
    std::optional<VerbEntry> NextVerb();
    std::optional<VerbEntry> RandomVerb();
    // "löschen": removes the verb at the cursor and returns what to show next
    // (an empty entry when none is left); nothing when the list is empty.
    std::optional<VerbEntry> DeleteVerb();

    // "neue Aufgabe" for the verb the fields show; with the choice to change
    // the verb for every task, first a random verb of the list (one value of
    // the generator, as "Zufall"), then the task's draws.
    TaskOutcome NewTask(const VerbEntry& shown);
    // "Zeige Lösung": the task's form of the verb the fields show, checked
    // against the answer. A right answer counts once per task. The answer
    // may carry long vowels (kLongMark, Quantities.h): with or without them
    // it is right; with other lengths than the form's the status names the
    // form with its own ("richtig, aber: laudābāmus"), and with "Längen
    // prüfen" such an answer, or one without lengths, is wrong. With "Längen
    // zeigen" the solution carries its lengths the same way.
    Verdict ShowSolution(const VerbEntry& shown, std::string_view answer);
    // "Zeige Lösung" for a task of the kind "Form bestimmen": `named` is the
    // cell the learner chose, right when the form shown stands in it (any of
    // its cells: CellsOfForm). The verb is the one the form was built of.
    // Counted, recorded and kept among the mistakes as ShowSolution does,
    // with the drawn cell; the solution names every cell of the form. Empty
    // verdict for a task of the other kind (and ShowSolution gives one for
    // a task of this kind).
    Verdict NameForm(const TaskCode& named);
    // The task on screen is one of the kind "Form bestimmen".
    bool IsNamingTask() const { return !m_namingForm.empty(); }
    // "Bewertung": the two counters and the mark, the tasks left without an
    // answer named; the same counts as ScoreText.
    std::string GradeText() const;
    // "Bewertung" as the form shows it: GradeText, then the forms answered
    // wrong in this run with their right forms.
    std::string Grade() const;

    // What to practise (the window "Übung"); the next task draws with it.
    // The default, everything and no drilling, draws as the trainer always has.
    void SetPracticeChoice(const PracticeChoice& choice) { m_choice = choice; }
    const PracticeChoice& Choice() const { return m_choice; }
    // The schedule of "Schwächen üben" (ReviewSchedule.h): every task posed
    // ticks it, its draw picks the task while weak forms are drilled, and
    // every checked answer moves it, all in memory. What an earlier run kept
    // comes in through LoadSchedule (the application reads it after the
    // first paint) and is merged with what this run answered meanwhile; the
    // application keeps Schedule() with the progress.
    void LoadSchedule(const ReviewSchedule& kept) { m_schedule.Merge(kept); }
    const ReviewSchedule& Schedule() const { return m_schedule; }
    // The time in days since 1970 that the schedule's memory counts in;
    // the wall clock unless a test sets another.
    void SetClock(std::function<double()> days) { m_days = std::move(days); }
    double Now() const { return m_days(); }
    // "Heute fällig": the forms answered before, of every verb, that will
    // have fallen below 90 % expected recall by the end of today (local
    // time). With the option to practise only those, the draw takes them
    // (and the waiting mistakes) while the verb shown has any.
    std::size_t DueToday() const;
    double EndOfToday() const;
    // Answers checked in this run: the first "Zeige Lösung" of each task that
    // has a form.
    std::int32_t CheckedCount() const { return m_checkedCount; }
    // The run's score for the form, "7 von 9 richtig": right answers of all
    // tasks posed, the count that "Bewertung" grades.
    std::string ScoreText() const;
    // Tasks posed that got no answer: moved on from, or still open.
    std::int32_t SkippedCount() const { return m_taskCount - m_answeredCount; }

    // A wrong answer of this run, for the summary after "Bewertung".
    struct Mistake {
        std::string infinitive;
        TaskCode task;
        std::string answer;
        std::string solution;
        std::string form;  // the form to be named ("Form bestimmen"); empty otherwise
        bool withVoice = true;  // false for a deponent, whose questions name no voice
    };
    const std::vector<Mistake>& Mistakes() const { return m_mistakes; }

    // For the form's summary, the tools and the tests.
    std::int32_t TaskCount() const { return m_taskCount; }
    std::int32_t CorrectCount() const { return m_correctCount; }
    // The task last posed; HasTask is false before the first.
    TaskCode Task() const { return m_task; }
    bool HasTask() const { return m_hasTask; }
    StemSet Stems() const { return m_stems; }
    VerbList::Position Cursor() const { return m_current; }
    CRandom& Random() { return m_random; }

private:
    // The stems of the verb being practised (DeriveStems): where a rule does
    // not apply, the stem is empty and there is no class, so nothing of an
    // earlier verb is kept.
    void UpdateStems(const VerbEntry& verb);
    // "Schwächen üben" with a new verb for every task: the verb of a queued
    // mistake that is due, made current; nothing when none is due.
    std::optional<VerbEntry> VerbOfDueMistake();
    // The class word the progress and the schedule count `verb` under.
    std::string ClassWord(const VerbEntry& verb) const;
    // "neue Aufgabe" for `shown`, once the verb is settled.
    TaskOutcome PoseTask(const VerbEntry& shown);
    // "Verb für jede Aufgabe wechseln": a random verb of the list, as
    // "Zufall", but none the check refuses; nothing when no verb is asked.
    std::optional<VerbEntry> RandomAskableVerb();

    struct LoadCheck {
        std::uint32_t classesFromLexicon = 0;
        std::vector<std::uint32_t> refused;  // list positions, counted from 1
        std::string firstRefusal;
    };
    LoadCheck CheckListVerbs();
    LoadCheck m_loadCheck;

    VerbList m_verbs;
    VerbList::Position m_current;
    bool m_listChanged = false;

    StemSet m_stems;

    TaskCode m_task = {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive};
    bool m_hasTask = false;  // false before the first task is posed
    // A task was posed and its answer not yet checked.
    bool m_taskPending = false;
    // "Form bestimmen": the form shown and the verb it was built of.
    std::string m_namingForm;
    VerbEntry m_namingVerb;

    std::int32_t m_taskCount = 0;
    std::int32_t m_correctCount = 0;
    std::int32_t m_checkedCount = 0;
    // Tasks whose answer was looked at, whether a form could be built or not.
    std::int32_t m_answeredCount = 0;
    std::vector<Mistake> m_mistakes;
    CRandom m_random;

    PracticeChoice m_choice;
    ReviewSchedule m_schedule;
    std::function<double()> m_days;
};
