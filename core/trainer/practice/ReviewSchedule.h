// What "Schwächen üben" asks next, in three parts:
//
//   - a short-term queue of forms answered wrong, (verb, form) across verbs:
//     a mistake at task n is due again at task n + 2 and is served before
//     anything else, until it has been answered right once after such a gap
//     (a wrong answer queues it again). So with the queue's forms due at
//     different tasks, a mistake comes back as the second task after it.
//   - memory over days (Recall.h): every form of every verb, and every rule
//     behind it, carries a forgetting curve. The rules are the stem the
//     form is built on (of this verb), the tense or mood sign of its tense
//     and voice (per conjugation class: -ba- and -eba- are two signs) and
//     its set of endings. A form's predicted recall is its own, lowered
//     where its rules are weak; a form never answered counts by its rules
//     alone, and never above 0.8.
//   - the choice: reviews are the forms answered before whose predicted
//     recall has fallen below 90 %, the one that fell below it last first
//     (it is the likeliest still to be there, so a review now keeps it at
//     the least cost; in the learner benchmark, taking the lowest first
//     spent the tasks on forms that were lost anyway). New forms come one
//     task in two while reviews wait, every task when none does, those
//     whose rules are known least first, so that every rule is met early.
//     A lapse of a form known before lowers its tense sign, which brings
//     forward the other persons of that tense and voice.
//
// The clock counts tasks posed (for the queue); `now` is in days (for the
// memory), handed in by the caller, so a test can set it.
//
// Kept in the progress file in lines of their own, which older trainers keep
// as lines they do not understand:
//
//     tasks 153                               tasks posed so far
//     mem 2 2 -1 0 1.5 20440.41 3 1 amare     a form of a verb: person, number,
//                                             tense, voice, stability (days),
//                                             last answer (days since 1970),
//                                             answers, mistakes, the verb (the
//                                             rest of the line)
//     mem konj 2 2 -1 0 ...                   a form of another mood: its word first
//     rule 3.2 20440.41 9 2 sign a 0 -1 0     a rule: the same four numbers,
//                                             then its name (the rest)
//     queue 2 2 -1 0 155 amare                a form waiting in the short-term
//                                             queue: codes, due at task, verb
#pragma once

#include "core/trainer/random/CRandom.h"
#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/practice/Recall.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ReviewSchedule {
public:
    // A form is taken as known while its predicted recall is at least this.
    static constexpr double kTarget = 0.9;
    // Tasks from a mistake to its return.
    static constexpr std::uint32_t kQueueGap = 2;

    struct Queued {
        std::string verb;
        TaskCode code;
        std::uint32_t due = 0;
        friend bool operator==(const Queued&, const Queued&) = default;
    };

    // One more task posed.
    void Tick() { ++m_clock; }
    std::uint32_t Clock() const { return m_clock; }

    // An answer to `code` of `verb` (counted under `verbClass`, its class
    // word) at day `now`. An empty verb or a code that names no form is not kept.
    void Record(std::string_view verb, std::string_view verbClass, const TaskCode& code, bool right, double now);

    // The queued form due first at this clock among `candidates` of `verb`;
    // of any verb when `verb` is empty. Nothing when none is due.
    std::optional<Queued> DueQueued(std::string_view verb, std::span<const TaskCode> candidates) const;

    // The next task for `verb` among `candidates` (not empty): a due queued
    // form, else a review or a new form as above; among equals the
    // generator picks (one value, drawn only then).
    TaskCode Draw(CRandom& random, std::span<const TaskCode> candidates, std::string_view verb,
                  std::string_view verbClass, double now) const;

    // The form's predicted recall at `now`, its rules included.
    double Predicted(std::string_view verb, std::string_view verbClass, const TaskCode& code, double now) const;
    // Forms answered before whose own recall has fallen below kTarget by
    // `now`, over every verb kept.
    std::size_t DueCount(double now) const;
    // The same among `candidates` of `verb`, with the forms waiting in the
    // queue, in the order of `candidates`.
    std::vector<TaskCode> DueForms(std::string_view verb, std::span<const TaskCode> candidates, double now) const;

    Memory Form(std::string_view verb, const TaskCode& code) const;
    Memory Rule(std::string_view name) const;
    // The names of the three rules of a form: its stem, its sign, its endings.
    static std::array<std::string, 3> RuleNames(std::string_view verb, std::string_view verbClass,
                                                const TaskCode& code);
    const std::deque<Queued>& Queue() const { return m_queue; }

    bool Empty() const { return m_clock == 0 && m_forms.empty() && m_rules.empty() && m_queue.empty(); }

    // Takes what `older` holds and this one does not know yet, or knows from
    // an earlier answer: what the file held, loaded after this run answered.
    void Merge(const ReviewSchedule& older);

    // The lines of the progress file, each ending in CR LF.
    std::string FormatLines() const;
    // One line without its line end: true when it is one of this schedule's
    // kinds and was understood.
    static bool IsLine(std::string_view line);
    bool ParseLine(std::string_view line);

    friend bool operator==(const ReviewSchedule&, const ReviewSchedule&) = default;

private:
    using Forms = std::array<Memory, kFormCellCount>;
    std::uint32_t m_clock = 0;
    std::map<std::string, Forms, std::less<>> m_forms;
    std::map<std::string, Memory, std::less<>> m_rules;
    std::deque<Queued> m_queue;
};

// The four code fields of a cell in the progress file's lines ("2 1 -1 0":
// person, number, tense, voice), the one place where the file's integers
// become values and back; std::nullopt for a field that is not a whole number
// in its range.
std::optional<TaskCode> ParseTaskCode(std::string_view person, std::string_view number, std::string_view tense,
                                      std::string_view voice);
std::string FormatTaskCode(const TaskCode& code);
