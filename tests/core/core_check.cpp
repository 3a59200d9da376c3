// The core on its own, built and run where Qt is absent: a whole task as the
// trainer runs it, the list file's round trip, the grade's bounds and every
// form of the starter list. The QtTest suites test each unit in depth; this
// shows that the core stands without any Qt library.
#include "core/resources/StarterVerbs.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/Grade.h"
#include "core/trainer/verbs/VerbListFile.h"
#include "tests/support/TaskDraws.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

int failures = 0;

void Check(bool ok, std::string_view what)
{
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL: %.*s\n", static_cast<int>(what.size()), what.data());
    }
}

void Equal(const std::string& actual, std::string_view expected, std::string_view what)
{
    if (actual != expected) {
        ++failures;
        std::fprintf(stderr, "FAIL: %.*s: \"%s\", expected \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
                     actual.c_str(), static_cast<int>(expected.size()), expected.data());
    }
}

void WholeTask()
{
    Trainer trainer(CRandom(1));
    trainer.LoadVerbs([](VerbList& verbs) { ParseVerbList("amare,amavi,amatus,-1\r\nferre,tuli,latus,-1\r\n", verbs); });
    Check(trainer.NextVerb().has_value(), "> moves to ferre");
    // 3rd person singular present passive.
    FeedTask(trainer.Random(), 3, 1, 0, 1);
    const TaskOutcome task = trainer.NewTask(trainer.CurrentVerb());
    Equal(task.prompt, "Wie lautet die 3. Person Singular Pr\xe4sens Passiv ?", "question");
    const Verdict verdict = trainer.ShowSolution(trainer.CurrentVerb(), "fertur");
    Check(verdict.right, "fertur is right");
    Equal(trainer.GradeText(), "1 von 1 Aufgaben richtig\nNote: sehr gut", "grade");
}

void ListRoundTrip()
{
    const std::string file = "amare,amavi,amatus,-1\r\ncapere,cepi,,2\r\nesse,fui,,-1\r\n";
    VerbList list;
    ParseVerbList(file, list);
    Check(list.Count() == 3, "three verbs read");
    Equal(FormatVerbList(list), file, "written back byte for byte");
}

void GradeBounds()
{
    Equal(GradeText(1, 6), "1 von 6 Aufgaben richtig\nNote: mangelhaft", "1 of 6");
    Equal(GradeText(1, 7), "1 von 7 Aufgaben richtig\nNote: ungen\xfcgend", "1 of 7");
}

// Every form of every starter verb is built or refused with a reason, a
// passive only where the verb has one; a few irregular forms exactly.
void StarterForms()
{
    for (const VerbEntry& verb : StarterVerbs()) {
        for (const TaskCode& code : AllTaskCodes()) {
            const FormOutcome outcome = ConjugateVerb(verb, code);
            const std::string what = verb.infinitive + " " + std::to_string(CodeOf(code.person)) + std::to_string(CodeOf(code.number)) +
                                     " " + std::to_string(CodeOf(code.tense)) + " " + std::to_string(CodeOf(code.voice));
            Check(outcome.form.has_value() != !outcome.reason.empty(), what + ": a form or a reason");
            Check(!outcome.form || (!outcome.form->empty() && outcome.form->front() != ' '), what + ": a whole form");
            Check(!outcome.form || code.voice == Voice::kActive || HasPassive(verb), what + ": passive of a verb without one");
        }
    }
    const auto form = [](const VerbEntry& verb, TaskCode code) { return ConjugateVerb(verb, code).form.value_or("-"); };
    Equal(form({"esse", "fui", "", -1}, {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive}), "sum", "esse 1sg");
    Equal(form({"ire", "ii", "", -1}, {Person::kThird, Number::kPlural, Tense::kPresent, Voice::kActive}), "eunt", "ire 3pl");
    Equal(form({"velle", "volui", "", -1}, {Person::kThird, Number::kSingular, Tense::kPresent, Voice::kActive}), "vult", "velle 3sg");
    Equal(form({"facere", "feci", "factus", 2}, {Person::kThird, Number::kSingular, Tense::kPresent, Voice::kPassive}), "fit", "facere 3sg passive");
}

} // namespace

int main()
{
    WholeTask();
    ListRoundTrip();
    GradeBounds();
    StarterForms();
    if (failures == 0)
        std::printf("core check passed\n");
    return failures == 0 ? 0 : 1;
}
