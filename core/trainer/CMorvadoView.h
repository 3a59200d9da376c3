// CMorvadoView adapts the trainer to its form: each handler reads the form
// into the members the form exchanges, makes one call of the Trainer, and
// writes what it returns back. The trainer's state and rules live in Trainer
// (core/trainer/Trainer.h, which maps the layers); the view holds only what the
// form shows.
//
// Without a window (no site attached) the view can be constructed, driven and
// destroyed; its window calls then do nothing. Texts are Windows-1252 bytes.
#pragma once

#include "core/form/CFormView.h"
#include "core/trainer/verbs/VerbCheck.h"
#include "core/resources/ResourceIds.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/verbs/ListKeeper.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CMorvadoView : public CFormView {
public:
    enum { IDD = IDD_MORVADO_FORM };

    // The trainer holds the list the application read at start; the keeper
    // saves it after each change. Both outlive the view.
    CMorvadoView(Trainer& trainer, ListKeeper& keeper);

    void DoDataExchange(CDataExchange* dx) override;
    void OnInitialUpdate() override;
    bool OnCommand(int code, int id) override;
    bool OnHelpInfo(const HELPINFO& info) override;

    // The trainer this form shows.
    Trainer& GetTrainer() const { return m_trainer; }
    // Puts `verb` into the members of the three fields and the radio
    // buttons, and its meaning unless `withMeaning` is false (which leaves
    // the lexicon unread); the window shows it at the next
    // UpdateData(false). The fields count as not typed into from here on.
    void ShowVerb(const VerbEntry& verb, bool withMeaning = true);

    void OnAddVerb();
    void OnPreviousVerb();
    void OnNextVerb();
    void OnRandomVerb();
    void OnDeleteVerb();
    void OnNewTask();
    void OnShowSolution();
    void OnGrade();
    void OnInfinitiveKillFocus();

    // "Form bestimmen": the window side that shows the choosing controls.
    // Called with the form when such a task is posed, and with an empty text
    // when the controls are no longer wanted (the task answered, or a task
    // of the other kind posed). Without it, "Zeige Lösung" on the form
    // checks the cell last set.
    std::function<void(std::string_view form)> onNamingTask;
    // The learner's progress, kept by the application: an answer checked
    // for the first time (what it counts), and "Bewertung" (the run's mark is
    // kept at once, and brought up to date at the end of the run). Called
    // once the form shows the result. Without them nothing is kept.
    std::function<void(const CheckedAnswer& answer)> onAnswerChecked;
    std::function<void()> onGraded;
    // The verb the form shows, each time the members were written to the
    // fields (a step through the list, a verb filled from the lexicon, a
    // task); the window "Formentabelle" follows it.
    std::function<void(const VerbEntry& verb)> onVerbShown;
    // The verb the three fields and the radio buttons show, as last read.
    VerbEntry ShownVerb() const;
    // The cell the learner chose for a task "Form bestimmen", as the
    // choosing controls show it; "Zeige Lösung" checks it.
    void SetNamedCell(const TaskCode& cell) { m_named = cell; }

    // The members the form exchanges (DoDataExchange).
    CStatic m_resultPicture;
    std::string m_infinitive;
    std::string m_perfect;
    std::int32_t m_conjugation = -1;
    std::string m_participle;
    std::string m_prompt;
    std::string m_answer;
    std::string m_solution;
    std::string m_score;  // the run's score, "7 von 9 richtig"
    std::string m_explanation;  // the last solution's explanation, whole
    std::string m_meaning;  // "Bedeutung: ziehen", from the lexicon; empty when unknown

private:
    // After "<", ">" or "Zufall": the verb now at the cursor into the form.
    void ShowMovedVerb(const std::optional<VerbEntry>& verb);
    // Enables the radio buttons 1008, 1009 and 1010 the choice names and
    // disables the others; kUnknown leaves them as they are.
    void EnableConjugationRadios(ClassChoice choice);
    // By the infinitive (ClassChoiceOf): on where a conjugation must be
    // chosen ("ere", a deponent in "eri"; the consonantal two for one in "i"
    // such as sequi), off where it follows from the infinitive ("are",
    // "ire", "ari", "iri", the irregular verbs), unchanged otherwise.
    void UpdateConjugationRadios();
    void SaveChangedList();
    // The meaning of the verb the fields show (MeaningOf).
    void ShowMeaning();

    // What the form last put into the perfect and participle fields: a field
    // that holds something else was typed into, and is the learner's.
    std::string m_shownPerfect;
    std::string m_shownParticiple;

    TaskCode m_named = {Person::kFirst, Number::kSingular, Tense::kPresent, Voice::kActive};

    Trainer& m_trainer;
    ListKeeper& m_keeper;
    CBitmap m_crossBitmap;
    CBitmap m_checkBitmap;
    // The first initial update clears the result picture; a later one
    // (Ctrl+N, Ctrl+O) leaves the check or cross of the last answer.
    bool m_initialUpdateDone = false;
};
