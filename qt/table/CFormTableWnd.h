// The window "Formentabelle": every form of the verb the main window shows,
// as a school book lays it out (FormTable.h): the indicative, the
// subjunctive, then the imperative, infinitives and participles, each a
// table with persons down and the tenses across, the active beside the
// passive. A cell the learner has answered for verbs of this class is
// coloured as in the progress picture (red to green), with its counts as
// its tooltip; the others stay white.
//
//   verb line   "amare, amavi, amatus – lieben"
//   Indikativ, Konjunktiv, Imperativ, Infinitive, Partizipien   three tables
//   "Drucken…", "Als PDF speichern…", "Schließen"
//
// The window only shows: the core builds the table, the application hands
// it each verb the form shows (ShowVerb) and tells it when the progress
// changed (Refresh). Screen readers read each table as a table, by its
// headings. Each button carries its id, so that the right button and F1
// show its help like the form's controls. Not modal; Escape or "Schließen"
// closes it.
#pragma once

#include "core/trainer/exercise/FormTable.h"
#include "core/trainer/conjugation/VerbEntry.h"

#include <QDialog>

#include <optional>
#include <vector>

class ProgressKeeper;
class QLabel;
class QTableWidget;

class CFormTableWnd : public QDialog {
    Q_OBJECT
public:
    // The progress is read from `keeper` when the window first colours its cells.
    CFormTableWnd(QWidget* parent, ProgressKeeper& keeper);

    // Shows the window beside its parent window and activates it.
    void Open();
    // The verb to show; the same verb again changes nothing.
    void ShowVerb(const VerbEntry& verb);
    // Whether the forms show their long vowels ("Längen zeigen"); in print too.
    void ShowLengths(bool show);
    // Colours the cells by the keeper's progress again.
    void Refresh();

    // "Drucken…": Qt's print dialog, then the page.
    void OnPrint();
    // "Als PDF speichern…": a file name (AfxGetFileName), then the PDF.
    void OnSavePdf();

    const FormTable& Table() const { return m_table; }
    QLabel* VerbLine() const { return m_verbLine; }
    const std::vector<QTableWidget*>& Tables() const { return m_tables; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    std::optional<QColor> Shade(const TaskCode& code) const;

    ProgressKeeper& m_keeper;
    std::optional<VerbEntry> m_verb;
    bool m_lengths = false;
    FormTable m_table;
    QLabel* const m_verbLine;
    std::vector<QTableWidget*> m_tables;
    std::vector<QLabel*> m_titles;
};
