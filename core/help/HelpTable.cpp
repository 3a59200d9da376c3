/*
 * Holds the help texts as one compile-time table, sorted by control id, and finds the row of an id
 * by binary search. The search depends on that order, so it is checked while compiling and a
 * misplaced row stops the build. Where several controls need the same explanation, their rows name
 * one shared title and text. ShowRightButtonHelp and ShowF1Help come in through FindControlHelp,
 * while ControlHelpTable hands out the whole list. The table is constant, so it needs no set-up
 * call before the first lookup.
 */
#include "core/help/HelpTable.h"

#include "core/resources/ResourceIds.h"
#include "core/text/Windows1252.h"

#include <algorithm>
#include <array>

namespace {

// The three radio buttons share one text.
constexpr std::string_view kConjugationTitle = "Konjugation - Hilfe"_ansi;
// The view is constexpr, so the characters it points at have static storage and the rows that copy
// the view stay valid for the whole run. Keep the _ansi suffix when rewording: a plain literal
// would compile too, but its umlauts would be stored in the compiler's literal encoding, which
// need not be the Windows-1252 that HelpTable.h promises.
constexpr std::string_view kConjugationText =
    "Diese Radiobuttons brauchen sie, wenn der Infinitiv \n auf ere endet, um angebenzukönnen, zu \n welcher Konjugation das Verb gehört. \n Ebenso bei einem Deponens auf eri oder i: vereri \n e-Konj., sequi kons.-Konj., pati kons.-Konj. mit i."_ansi;

// The practice window's tense boxes share one text, and so do its voice boxes.
constexpr std::string_view kTenseTitle = "Zeiten - Hilfe"_ansi;
// Six rows use this text, so a rewording reaches all the tense boxes at once. Nothing here
// enforces the last sentence, that one tense stays ticked; it describes how the boxes behave and
// has to change with them.
constexpr std::string_view kTenseText =
    "Nur die angekreuzten Zeiten kommen in \n den neuen Aufgaben vor. Eine Zeit \n bleibt immer angekreuzt."_ansi;
// The balloon's header measures its title as one line, so this holds no line feed, unlike the text
// below it.
constexpr std::string_view kVoiceTitle = "Aktiv und Passiv - Hilfe"_ansi;
// Two boxes have four possible states. The text offers three of them, either box alone or both,
// and its last sentence rules out the fourth, neither.
constexpr std::string_view kVoiceText =
    "Nur Aktiv, nur Passiv oder beides: was angekreuzt ist, \n kommt in den neuen Aufgaben vor. Eines \n bleibt immer angekreuzt."_ansi;

// The mood boxes share one text.
constexpr std::string_view kMoodTitle = "Formen - Hilfe"_ansi;
// The kinds are named in the order of their five rows in the table. Gerund and gerundive stand in
// brackets behind the participle because they have no row of their own, so this text is where the
// learner finds out which box covers them.
constexpr std::string_view kMoodText =
    "Nur die angekreuzten Formen kommen in den \n neuen Aufgaben vor: Indikativ, Konjunktiv, \n Imperativ, Infinitiv, Partizip (mit Gerundium \n und Gerundivum). Eine bleibt immer angekreuzt."_ansi;

// Rows follow the numeric value of their ids, not their names or their place on screen, which is
// why the practice rows do not all stand together. A new row goes where its value falls. The
// array's element type and length are deduced from the rows, so each one spells out
// ControlHelpEntry and no count needs updating. Title and text have the same type: swapping them
// in a row would still compile. Titles may repeat, as the two Formentabelle rows do, since only
// the id identifies a row.
constexpr std::array kTable{
    ControlHelpEntry{IDC_INFINITIVE, "Infinitiv - Hilfe"_ansi,
                     "In diesem Feld erscheint der Infinitiv. \n Bei einem Deponens ist es der Infinitiv \n auf ri oder i (hortari, vereri, sequi)."_ansi},
    ControlHelpEntry{IDC_ANSWER, "Ihre Lösung - Hilfe"_ansi,
                     "In dieses Feld schreiben sie die Lösung der obenstehenden Aufgabe."_ansi},
    ControlHelpEntry{IDC_ADD_VERB, "Hinzufügen - Hilfe"_ansi,
                     "Wenn sie das eingegebene Verb in der Liste \n des Computers einfügen möchten, drücken sie \n auf diesen Knopf."_ansi},
    ControlHelpEntry{IDC_NEW_TASK, "neue Aufgabe - Hilfe"_ansi,
                     "Wenn sie eine neue Aufgabe lösen möchten, \n drücken sie auf diesen Knopf."_ansi},
    ControlHelpEntry{IDC_SHOW_SOLUTION, "zeige Lösung - Hilfe"_ansi,
                     "Wenn sie die Aufgabe gelöst haben \n und die richtige Lösung wissen \n möchten, drücken sie auf diesen Knopf."_ansi},
    ControlHelpEntry{IDC_PERFECT, "1.Sg. Perfekt - Hilfe"_ansi,
                     "In diesem Feld erscheint die 1. Person Singular Perfekt Aktiv. \n Bei einem Deponens oder Semideponens steht hier \n das Perfekt mit sum (hortatus sum, ausus sum)."_ansi},
    ControlHelpEntry{IDC_PARTICIPLE, "PPP - Hilfe"_ansi,
                     "In diesem Feld erscheint das Partizip Perfekt Passiv. \n Bei einem Deponens oder Semideponens bleibt es \n leer: sein Partizip steht schon im Perfekt."_ansi},
    ControlHelpEntry{IDC_CONJ_E, kConjugationTitle, kConjugationText},
    ControlHelpEntry{IDC_CONJ_K, kConjugationTitle, kConjugationText},
    ControlHelpEntry{IDC_CONJ_KI, kConjugationTitle, kConjugationText},
    ControlHelpEntry{IDC_SOLUTION, "Richtige Lösung - Hilfe"_ansi,
                     "In dieses Feld schreibt ihr Computer die Lösung \n der obenstehenden Aufgabe, wenn sie auf den \n ZEIGE LÖSUNG Knopf drücken."_ansi},
    ControlHelpEntry{IDC_GRADE, "Bewertung - Hilfe"_ansi,
                     "Wenn sie eine Bewertung haben möchten, \n drücken sie auf diesen Knopf."_ansi},
    ControlHelpEntry{IDC_RANDOM_VERB, "Zufall - Hilfe"_ansi,
                     "Wenn sie mit einem zufälligen Verb üben möchten \n sollten sie auf diesen Knopf drücken \n (oder Alt+Z)."_ansi},
    ControlHelpEntry{IDC_PREVIOUS_VERB, "< - Hilfe"_ansi,
                     "Wenn sie zum vorherigen Verb in der Liste \n des Computers springen möchten, drücken sie \n auf diesen Knopf (oder Alt+Pfeil links)."_ansi},
    ControlHelpEntry{IDC_NEXT_VERB, "> - Hilfe"_ansi,
                     "Wenn sie zum nächsten Verb in der Liste \n des Computers springen möchten, drücken sie \n auf diesen Knopf (oder Alt+Pfeil rechts)."_ansi},
    ControlHelpEntry{IDC_DELETE_VERB, "Löschen - Hilfe"_ansi,
                     "Wenn sie ein Verb aus der Liste des Computers \n löschen möchten, drücken sie \n auf diesen Knopf."_ansi},
    ControlHelpEntry{IDC_PRACTICE, "Übung - Hilfe"_ansi,
                     "Wenn Sie wählen möchten, welche Zeiten geübt \n werden, oder sehen möchten, welche Formen \n Ihnen noch schwerfallen, drücken Sie auf diesen Knopf."_ansi},
    ControlHelpEntry{IDC_SCORE, "Ergebnis - Hilfe"_ansi,
                     "Hier steht, wie viele Ihrer Lösungen \n seit dem Start richtig waren."_ansi},
    ControlHelpEntry{IDC_PRACTICE_PLUPERFECT, kTenseTitle, kTenseText},
    ControlHelpEntry{IDC_PRACTICE_PERFECT, kTenseTitle, kTenseText},
    ControlHelpEntry{IDC_PRACTICE_IMPERFECT, kTenseTitle, kTenseText},
    ControlHelpEntry{IDC_PRACTICE_PRESENT, kTenseTitle, kTenseText},
    ControlHelpEntry{IDC_PRACTICE_FUTURE1, kTenseTitle, kTenseText},
    ControlHelpEntry{IDC_PRACTICE_FUTURE2, kTenseTitle, kTenseText},
    ControlHelpEntry{IDC_PRACTICE_ACTIVE, kVoiceTitle, kVoiceText},
    ControlHelpEntry{IDC_PRACTICE_PASSIVE, kVoiceTitle, kVoiceText},
    ControlHelpEntry{IDC_PRACTICE_WEAK, "Schwächen üben - Hilfe"_ansi,
                     "Wenn dieses Kästchen angekreuzt ist, kommen die \n Formen öfter dran, die Sie oft falsch oder \n noch nie gelöst haben."_ansi},
    ControlHelpEntry{IDC_PRACTICE_MAP, "Lernstand - Hilfe"_ansi,
                     "Jedes Feld ist eine Form: grün, wenn Sie sie meist \n richtig lösen, rot, wenn meist falsch, grau, wenn \n sie noch nie dran war. Zeigen Sie mit der Maus \n auf ein Feld, um die Zahlen zu sehen."_ansi},
    ControlHelpEntry{IDC_PRACTICE_RUNS, "Letzte Bewertungen - Hilfe"_ansi,
                     "Hier stehen die Noten Ihrer letzten \n Übungen mit ihrem Tag."_ansi},
    ControlHelpEntry{IDC_EXPLANATION, "Erklärung - Hilfe"_ansi,
                     "Hier steht nach ZEIGE LÖSUNG, wie die richtige \n Form gebildet wird, und bei einer falschen Antwort, \n welche Form Sie geschrieben haben."_ansi},
    ControlHelpEntry{IDC_PRACTICE_CHANGE_VERB, "Verb wechseln - Hilfe"_ansi,
                     "Wenn dieses Kästchen angekreuzt ist, nimmt \n NEUE AUFGABE jedes Mal ein zufälliges Verb \n aus der Liste, wie ZUFALL."_ansi},
    ControlHelpEntry{IDC_PRACTICE_LENIENT, "Groß-/Kleinschreibung - Hilfe"_ansi,
                     "Wenn dieses Kästchen angekreuzt ist, zählt eine \n Antwort, die sich nur in Groß- und Kleinschreibung \n oder Leerzeichen unterscheidet, als richtig."_ansi},
    ControlHelpEntry{IDC_PRACTICE_CLOSE, "Schließen - Hilfe"_ansi,
                     "Schließt dieses Fenster (auch mit Esc). \n Ihre Wahl bleibt erhalten."_ansi},
    ControlHelpEntry{IDC_PRACTICE_CELL, "Gewähltes Feld - Hilfe"_ansi,
                     "Hier steht, was das gewählte Feld des Lernstands \n zeigt. Mit den Pfeiltasten wählen Sie ein anderes."_ansi},
    ControlHelpEntry{IDC_MEANING, "Bedeutung - Hilfe"_ansi,
                     "Hier steht, was das Verb auf Deutsch bedeutet, \n wenn Morvado es in seinem Lexikon findet."_ansi},
    ControlHelpEntry{IDC_PRACTICE_NAMING, "Form bestimmen - Hilfe"_ansi,
                     "Wenn dieses Kästchen angekreuzt ist, zeigt \n NEUE AUFGABE eine Form des Verbs, und Sie \n bestimmen Person, Numerus, Zeit und Aktiv/Passiv."_ansi},
    ControlHelpEntry{IDC_NAMING_FORM, "Form - Hilfe"_ansi,
                     "Diese Form des Verbs sollen Sie bestimmen."_ansi},
    ControlHelpEntry{IDC_NAMING_PERSON, "Person - Hilfe"_ansi,
                     "Wählen Sie die Person der Form \n (mit den Pfeiltasten oder der Maus)."_ansi},
    ControlHelpEntry{IDC_NAMING_NUMBER, "Numerus - Hilfe"_ansi,
                     "Wählen Sie, ob die Form im Singular \n oder im Plural steht."_ansi},
    ControlHelpEntry{IDC_NAMING_TENSE, "Zeit - Hilfe"_ansi,
                     "Wählen Sie die Zeit der Form."_ansi},
    ControlHelpEntry{IDC_NAMING_VOICE, "Aktiv/Passiv - Hilfe"_ansi,
                     "Wählen Sie, ob die Form im Aktiv \n oder im Passiv steht."_ansi},
    ControlHelpEntry{IDC_NAMING_CHECK, "zeige Lösung - Hilfe"_ansi,
                     "Wenn Sie die Form bestimmt haben, drücken Sie \n auf diesen Knopf (oder Enter). Steht die Form \n für mehrere Personen oder Zeiten, zählt jede."_ansi},
    ControlHelpEntry{IDC_PRACTICE_INDICATIVE, kMoodTitle, kMoodText},
    ControlHelpEntry{IDC_PRACTICE_SUBJUNCTIVE, kMoodTitle, kMoodText},
    ControlHelpEntry{IDC_PRACTICE_IMPERATIVE, kMoodTitle, kMoodText},
    ControlHelpEntry{IDC_PRACTICE_INFINITIVE, kMoodTitle, kMoodText},
    ControlHelpEntry{IDC_PRACTICE_PARTICIPLE, kMoodTitle, kMoodText},
    ControlHelpEntry{IDC_NAMING_MOOD, "Modus - Hilfe"_ansi,
                     "Wählen Sie, ob die Form ein Indikativ, ein Konjunktiv, \n ein Imperativ, ein Infinitiv, ein Partizip, \n das Gerundium oder das Gerundivum ist."_ansi},
    ControlHelpEntry{IDC_PRACTICE_MAP_PAGE, "Seiten des Lernstands - Hilfe"_ansi,
                     "Hier wählen Sie, welche Formen der Lernstand \n zeigt: den Indikativ, den Konjunktiv mit dem \n Imperativ, oder Infinitive und Partizipien."_ansi},
    ControlHelpEntry{IDC_TABLE, "Formentabelle - Hilfe"_ansi,
                     "Wenn Sie alle Formen des gezeigten Verbs \n in einer Tabelle sehen oder drucken möchten, \n drücken Sie auf diesen Knopf (oder Strg+T)."_ansi},
    ControlHelpEntry{IDC_TABLE_FORMS, "Formentabelle - Hilfe"_ansi,
                     "Hier stehen alle Formen des Verbs: Personen nach unten, \n Zeiten nach rechts, Aktiv neben Passiv. Farbig sind \n die Formen, die Sie schon geübt haben (rot: oft \n falsch, grün: oft richtig)."_ansi},
    ControlHelpEntry{IDC_TABLE_PRINT, "Drucken - Hilfe"_ansi,
                     "Wenn Sie die Tabelle auf Papier haben möchten, \n drücken Sie auf diesen Knopf."_ansi},
    ControlHelpEntry{IDC_TABLE_PDF, "PDF - Hilfe"_ansi,
                     "Wenn Sie die Tabelle als PDF-Datei speichern \n möchten, drücken Sie auf diesen Knopf."_ansi},
    ControlHelpEntry{IDC_TABLE_CLOSE, "Schließen - Hilfe"_ansi,
                     "Wenn Sie die Formentabelle schließen möchten, \n drücken Sie auf diesen Knopf (oder Escape)."_ansi},
    ControlHelpEntry{IDC_PRACTICE_SHOW_LENGTHS, "Längen zeigen - Hilfe"_ansi,
                     "Wenn dieses Kästchen angekreuzt ist, stehen die \n Lösung und die Formentabelle mit ihren langen \n Vokalen da (laudabamus mit Längenstrichen). Einen \n langen Vokal tippen Sie als Vokal mit Doppelpunkt \n (a: für ein a mit Längenstrich)."_ansi},
    ControlHelpEntry{IDC_PRACTICE_CHECK_LENGTHS, "Längen prüfen - Hilfe"_ansi,
                     "Wenn dieses Kästchen angekreuzt ist, zählt eine \n Antwort nur mit den richtigen langen Vokalen \n als richtig. Einen langen Vokal tippen Sie als \n Vokal mit Doppelpunkt (a: für ein a mit Längenstrich)."_ansi},
    ControlHelpEntry{IDC_PRACTICE_DUE, "Heute fällig - Hilfe"_ansi,
                     "Hier steht, wie viele Formen, die Sie schon \n geübt haben, Sie bis heute Abend \n wahrscheinlich vergessen haben."_ansi},
    ControlHelpEntry{IDC_PRACTICE_DUE_ONLY, "Nur fällige üben - Hilfe"_ansi,
                     "Wenn dieses Kästchen und SCHWÄCHEN ÜBEN \n angekreuzt sind, fragt NEUE AUFGABE nur die \n heute fälligen Formen des Verbs ab."_ansi},
};

// Fails the build when a row's id is smaller than the one before it: 5, 9, 7 is refused because 7
// < 9. Equal neighbours pass, since neither is less than the other; the lookup would then return
// the first of them. The comparison must stay the same order that FindControlHelp searches by.
static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const auto& a, const auto& b) { return a.id < b.id; }));

} // namespace

// The span refers to the static table itself, so nothing is copied and a caller may keep it, or
// pointers to its rows, for as long as the program runs.
std::span<const ControlHelpEntry> ControlHelpTable()
{
    return kTable;
}

// The result points into the static table: the caller does not own it and must not free it. Null
// is an ordinary answer, which both help paths test for before they use the row.
const ControlHelpEntry* FindControlHelp(std::int32_t id)
{
    // Finds the first row whose id is not less than the key, halving the range at each step. With
    // ids 5, 7 and 9, key 7 lands on 7, key 8 on 9, and key 10 on the end. The comparison takes a
    // row first and a bare id second, the argument order lower_bound uses, so no dummy row has to
    // be built for the search.
    const auto it = std::lower_bound(kTable.begin(), kTable.end(), id,
                                     [](const ControlHelpEntry& e, std::int32_t key) { return e.id < key; });
    // Landing on a row does not mean a match: key 8 above stops at row 9, and the id test turns
    // that into null. The end test has to come first, because the end iterator must not be
    // dereferenced. &*it makes a plain pointer of the iterator, whose type need not be one.
    return it != kTable.end() && it->id == id ? &*it : nullptr;
}
