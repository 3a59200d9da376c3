// CMorvadoView holds the whole state of the trainer and runs every button of
// the form. Map of its parts:
//
//   trainer/CMorvadoView.cpp      construction, destruction, data exchange,
//                                 initial update, message map, radio rule
//   trainer/verbs/                list file, adding, browsing, deleting
//   trainer/conjugation/          stems and BuildSolution with its 72 builders
//   trainer/exercise/             new task, solution and scoring, grading
//   balloon/ControlHelp.cpp       F1 help (OnHelpInfo)
//
// It is plain data behind a form: without a window (no site attached) it can
// be constructed, driven and destroyed; its window calls then do nothing.
// Texts are Windows-1252 bytes.
#pragma once

#include "platform/CFormView.h"
#include "resources/ResourceIds.h"
#include "trainer/CRandom.h"
#include "trainer/verbs/VerbList.h"
#include "trainer/verbs/VerbListFile.h"
#include "trainer/verbs/VerbListStore.h"

#include <cstdint>
#include <memory>
#include <string>

class CMorvadoView : public CFormView {
public:
    enum { IDD = IDD_MORVADO_FORM };

    // The task members hold this before the first task: outside every range,
    // so that BuildSolution builds nothing for it.
    static constexpr std::int32_t kNoTask = -99;
    // The class letter before any verb was classified: none of a, e, i, k, l.
    static constexpr char kNoClass = '\0';

    // Seeds the generator with the current time and reads "Morvado.txt".
    CMorvadoView();
    // Writes the list back when it changed.
    ~CMorvadoView() override;

    // Trainer state and verb list
    void LoadCurrentVerb();
    void LoadVerbList();
    SaveResult SaveVerbList();
    // The application's list store, or one of the view's own (no lock) when
    // the view runs without the application.
    VerbListStore& ListStore();

    // Trainer form
    void DoDataExchange(CDataExchange* dx) override;
    void OnInitialUpdate() override;
    bool OnCommand(int code, int id) override;
    void UpdateConjugationRadios();
    void OnInfinitiveKillFocus();
    // Enables or disables the three radio buttons 1008, 1009 and 1010.
    void EnableConjugationRadios(bool enable);

    // Verb entry, browsing and deleting
    void OnAddVerb();
    void OnPreviousVerb();
    void OnNextVerb();
    void OnRandomVerb();
    void OnDeleteVerb();
    // Saves the list right after a change; a failure is told to the learner at
    // once, and the changes stay in memory for the next save.
    void SaveChangedList();

    // Conjugation engine
    void UpdatePresentStem();
    void UpdatePerfectStem();
    void UpdateParticipleStem();
    void BuildSolution(std::int32_t person, std::int32_t number, std::int32_t tense, std::int32_t voice);

    // Exercise
    void OnNewTask();
    void OnShowSolution();
    void OnGrade();

    // Control help
    bool OnHelpInfo(const HELPINFO& info) override;

    CRandom& Random() { return m_random; }

    // The state, public so that the window layer, tools and tests can read it.
    CStatic m_resultPicture;
    std::string m_infinitive;
    std::string m_perfect;
    std::int32_t m_conjugation = -1;
    std::string m_participle;
    std::string m_prompt;
    std::string m_answer;
    std::string m_solution;
    std::string m_presentStem;
    std::string m_perfectStem;
    char m_classLetter = kNoClass;
    std::int32_t m_person = kNoTask;
    std::int32_t m_number = kNoTask;
    std::int32_t m_tense = kNoTask;
    std::int32_t m_voice = kNoTask;
    std::string m_participleStem;
    CBitmap m_crossBitmap;
    CBitmap m_checkBitmap;
    VerbList m_verbs;
    VerbList::Position m_current;
    bool m_listChanged = false;
    std::int32_t m_taskCount = 0;
    std::int32_t m_correctCount = 0;

    // A task was posed and its answer has not been scored yet: only the first
    // "Zeige Lösung" after "neue Aufgabe" may count a right answer.
    bool m_taskPending = false;
    // The last save of the list failed; the list is saved again at the end.
    bool m_saveFailed = false;

private:
    CRandom m_random;
    std::unique_ptr<VerbListStore> m_ownStore;
};
