#include "core/resources/FormTemplate.h"

#include "core/resources/ResourceIds.h"
#include "core/text/Windows1252.h"

namespace {

using K = ControlKind;
constexpr bool G = true, T = true, D = true, _ = false;

constexpr DialogItem kTrainerForm[] = {
    // kind             id                 caption                               bitmap      x    y    w    h  group tab disabled  labels / name
    {K::Edit,           IDC_INFINITIVE,    "",                                   0,          99,  51, 114, 12, _, T, _},
    {K::Edit,           IDC_PERFECT,       "",                                   0,          99,  71, 114, 12, _, T, _},
    {K::Edit,           IDC_PARTICIPLE,    "",                                   0,          99,  93, 114, 12, _, T, _},
    {K::RadioButton,    IDC_CONJ_E,        "e-Konj.",                            0,         225,  63,  70,  9, G, T, D},
    {K::RadioButton,    IDC_CONJ_K,        "kons.-Konj.",                        0,         225,  74,  70,  9, _, _, D},
    {K::RadioButton,    IDC_CONJ_KI,       "kons.-Konj. mit i",                  0,         225,  85,  70,  9, _, _, D},
    {K::PushButton,     IDC_ADD_VERB,      "hinzufügen"_ansi,                    0,         240, 114,  51, 15, G, T, _},
    {K::PushButton,     IDC_NEW_TASK,      "neue Aufgabe",                       0,          24, 158,  51, 15, _, T, _},
    {K::Edit,           IDC_ANSWER,        "",                                   0,          92, 182,  94, 12, _, T, _},
    {K::PushButton,     IDC_SHOW_SOLUTION, "Zeige Lösung"_ansi,                  0,          24, 205,  51, 15, _, T, _},
    // Two lines high, so that the longest question (the subjunctive's, 69
    // characters) wraps instead of being cut.
    {K::TextLeft,       IDC_PROMPT,        "Gib ... ein!",                       0,          93, 161, 195, 16, G, _, _},
    {K::GroupFrame,     kNoControlId,      "Verb",                               0,          12,  36, 294, 99, _, _, _},
    {K::GroupFrame,     kNoControlId,      "Aufgabe",                            0,          12, 144, 294, 120, _, _, _},
    {K::TextRight,      kNoControlId,      "Grundform",                          0,          60,  53,  36,  9, G, _, _, IDC_INFINITIVE},
    {K::TextRight,      kNoControlId,      "1. Sg. Perfekt",                     0,          51,  73,  45,  9, G, _, _, IDC_PERFECT},
    {K::TextRight,      kNoControlId,      "Partizip Perfekt Passiv",            0,          21,  95,  75,  9, G, _, _, IDC_PARTICIPLE},
    {K::ReadOnlyEdit,   IDC_SOLUTION,      "",                                   0,          92, 206,  94, 12, _, T, _, 0, "richtige Lösung"_ansi},
    {K::TextLeft,       kNoControlId,      "meine Lösung"_ansi,                  0,          24, 184,  51,  9, G, _, _, IDC_ANSWER},
    {K::SunkenPicture,  IDC_RESULT,        "",                                   IDB_CHECK, 234, 177,  28, 20, _, _, _},
    {K::Picture,        kNoControlId,      "",                                   IDB_BANNER,  0,   0, 797, 27, _, _, _},
    {K::PushButton,     IDC_GRADE,         "Bewertung",                          0,         213, 204,  51, 15, _, T, _},
    // Beside "Bewertung" and after it in the tab order: the practice
    // window's button; below them the run's score, which takes no focus.
    {K::PushButton,     IDC_PRACTICE,      "Übung…"_ansi,                        0,         268, 204,  34, 15, _, T, _},
    {K::TextLeft,       IDC_SCORE,         "",                                   0,         213, 221,  90,  9, G, _, _},
    // Under the solution, three lines wide enough for the longest
    // explanation (two forms named, then the build-up); wraps at blanks. A
    // screen reader reads it by its text, as it reads the question.
    {K::TextLeft,       IDC_EXPLANATION,   "",                                   0,          24, 233, 278, 27, G, _, _},
    {K::PushButton,     IDC_RANDOM_VERB,   "Zufall",                             0,          24, 114,  51, 15, _, T, _},
    {K::PushButton,     IDC_PREVIOUS_VERB, "<",                                  0,          78, 114,  51, 15, _, T, _},
    {K::PushButton,     IDC_NEXT_VERB,     ">",                                  0,         132, 114,  51, 15, _, T, _},
    {K::PushButton,     IDC_DELETE_VERB,   "löschen"_ansi,                       0,         186, 114,  51, 15, _, T, _},
    // Top right in "Verb", above the radio buttons: every form of the verb shown.
    {K::PushButton,     IDC_TABLE,         "Formentabelle",                      0,         225,  46,  70, 14, _, T, _},
    // Under the participle, above the buttons: what the verb means.
    {K::TextLeft,       IDC_MEANING,       "",                                   0,          99, 105, 204,  9, G, _, _},
};

constexpr DialogTemplate kTemplates[] = {
    {IDD_MORVADO_FORM, 317, 275, 8, kTrainerForm},
};

} // namespace

const DialogTemplate* FindDialogTemplate(int id)
{
    for (const DialogTemplate& dialog : kTemplates)
        if (dialog.id == id)
            return &dialog;
    return nullptr;
}
