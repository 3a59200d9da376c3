// Resource and control numbers of the program.
#pragma once

enum ResourceId : int {
    IDR_MAINFRAME = 128,  // document template string, frame caption, icon, accelerators
    IDD_MORVADO_FORM = 101,

    IDB_SPLASH = 102,       // title picture, 598 x 450
    IDB_CHECK = 133,        // green check, 40 x 30
    IDB_CROSS = 134,        // red cross, 40 x 30
    IDB_BANNER = 135,       // title banner, 1196 x 44
    IDB_EXIT_SPLASH = 136,  // maker's logo picture, 386 x 191

    IDI_INFORMATION = 32516,  // the desktop's information icon
};

enum ControlId : int {
    IDC_INFINITIVE = 1000,
    IDC_ANSWER = 1001,
    IDC_ADD_VERB = 1002,
    IDC_NEW_TASK = 1003,
    IDC_SHOW_SOLUTION = 1004,
    IDC_PERFECT = 1005,
    IDC_PARTICIPLE = 1006,
    IDC_PROMPT = 1007,
    IDC_CONJ_E = 1008,
    IDC_CONJ_K = 1009,
    IDC_CONJ_KI = 1010,
    IDC_SOLUTION = 1011,
    IDC_RESULT = 1012,
    IDC_GRADE = 1013,
    IDC_RANDOM_VERB = 1017,
    IDC_PREVIOUS_VERB = 1018,
    IDC_NEXT_VERB = 1019,
    IDC_DELETE_VERB = 1020,
    IDC_PRACTICE = 1021,           // button "Übung…"; also the command of Ctrl+U
    IDC_SCORE = 1022,              // the run's score, "7 von 9 richtig"

    // The practice window "Übung".
    IDC_PRACTICE_PLUPERFECT = 1023,  // the six tenses in code order, -3 .. 2
    IDC_PRACTICE_PERFECT = 1024,
    IDC_PRACTICE_IMPERFECT = 1025,
    IDC_PRACTICE_PRESENT = 1026,
    IDC_PRACTICE_FUTURE1 = 1027,
    IDC_PRACTICE_FUTURE2 = 1028,
    IDC_PRACTICE_ACTIVE = 1029,
    IDC_PRACTICE_PASSIVE = 1030,
    IDC_PRACTICE_WEAK = 1031,        // "Schwächen üben"
    IDC_PRACTICE_MAP = 1032,         // the progress picture
    IDC_PRACTICE_RUNS = 1033,        // the marks of the last runs
    IDC_EXPLANATION = 1034,          // under the solution: how the form is built, what the answer was
    IDC_PRACTICE_CHANGE_VERB = 1035, // "Verb für jede Aufgabe wechseln"
    IDC_PRACTICE_LENIENT = 1036,     // "Groß-/Kleinschreibung und Leerzeichen nicht werten"
    IDC_PRACTICE_CLOSE = 1037,       // "Schließen"
    IDC_PRACTICE_CELL = 1038,        // the progress picture's current cell in words
    IDC_MEANING = 1040,              // the German meaning of the verb shown, from the lexicon
    IDC_PRACTICE_NAMING = 1041,      // "Form bestimmen" in the window "Übung"

    // The window "Form bestimmen": the form, its four choices, the check.
    IDC_NAMING_FORM = 1042,
    IDC_NAMING_PERSON = 1043,
    IDC_NAMING_NUMBER = 1044,
    IDC_NAMING_TENSE = 1045,
    IDC_NAMING_VOICE = 1046,
    IDC_NAMING_CHECK = 1047,         // "Zeige Lösung"

    // The moods in the window "Übung", in the order of their codes.
    IDC_PRACTICE_INDICATIVE = 1048,
    IDC_PRACTICE_SUBJUNCTIVE = 1049,
    IDC_PRACTICE_IMPERATIVE = 1050,
    IDC_PRACTICE_INFINITIVE = 1051,
    IDC_PRACTICE_PARTICIPLE = 1052,  // the participles, the gerund and the gerundive
    IDC_NAMING_MOOD = 1053,          // "Form bestimmen": the mood, when more than the indicative is asked
    IDC_PRACTICE_MAP_PAGE = 1054,    // the tabs over the progress picture

    // The table of forms: the form's button "Formentabelle" (also Ctrl+T),
    // and in its window the tables and the three buttons.
    IDC_TABLE = 1055,
    IDC_TABLE_FORMS = 1056,
    IDC_TABLE_PRINT = 1057,          // "Drucken…"
    IDC_TABLE_PDF = 1058,            // "Als PDF speichern…"
    IDC_TABLE_CLOSE = 1059,          // "Schließen"

    // The long vowels, in the window "Übung".
    IDC_PRACTICE_SHOW_LENGTHS = 1060,   // "Längen zeigen"
    IDC_PRACTICE_CHECK_LENGTHS = 1061,  // "Längen prüfen"

    IDC_PRACTICE_DUE = 1062,         // "Heute fällig: …" in the window "Übung"
    IDC_PRACTICE_DUE_ONLY = 1063,    // "Nur heute fällige Formen üben"
};

enum StringId : int {
    IDS_APP_TITLE = 57344,           // "Morvado"
    IDS_IDLE_MESSAGE = 57345,        // the status bar's idle prompt
    IDS_FAILED_TO_CREATE_DOC = 61700,
    IDS_FAILED_TO_OPEN_DOC = 61701,
    IDS_VERB_LIST_FILTER = 61710,    // verb lists first, then all files
    IDS_OPEN_VERB_LIST = 61711,      // caption of the Ctrl+O dialog
    IDS_SAVE_VERB_LIST_AS = 61712,   // caption of the Ctrl+S dialog
    ID_INDICATOR_CAPS = 59137,       // "UF"
    ID_INDICATOR_NUM = 59138,        // "NUM"
    ID_INDICATOR_SCRL = 59139,       // "RF"
};

enum CommandId : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
};

constexpr bool IsBitmapResource(int id)
{
    return id == IDB_SPLASH || id == IDB_CHECK || id == IDB_CROSS || id == IDB_BANNER || id == IDB_EXIT_SPLASH;
}
