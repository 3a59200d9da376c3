// The window "Übung": what to practise, and the progress so far.
//
//   Formen        five check boxes: Indikativ, Konjunktiv, Imperativ, Infinitiv,
//                 Partizip (with the gerund and the gerundive)
//   Zeiten        six check boxes, captioned as the questions name the tenses
//   Aktiv/Passiv  two check boxes
//   "Schwächen üben", "Verb für jede Aufgabe wechseln",
//   "Groß-/Kleinschreibung und Leerzeichen nicht werten", "Form bestimmen",
//   "Nur heute fällige Formen üben", and the forms due today ("Heute fällig")
//   Lernstand     the progress picture (CHeatMap) under tabs for its pages
//                 (Indikativ; Konjunktiv, Imperativ; Infinitiv, Partizip),
//                 its current cell in words
//   Letzte Bewertungen   the marks of the last runs with their days, newest first
//   "Schließen"
//
// A box that would leave no mood (tense, voice) chosen stays checked. Every
// change goes to the owner at once (and from there into the settings store);
// the next "neue Aufgabe" draws with it. The window is not modal: it can stay
// open beside the form and shows each counted answer as it comes. A dialog
// to screen readers and the keyboard, it closes by "Schließen" or Escape, opens where it was last (kept in the settings
// store), but never over the main window's question, answer and solution.
//
// Each control carries its id, so that the right button shows its help like
// the form's controls; F1 on a focused box does the same.
#pragma once

#include "core/trainer/practice/PracticeChoice.h"

#include <QDialog>

#include <functional>
#include <map>
#include <optional>

class CHeatMap;
class ProgressKeeper;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QTabBar;

class CPracticeWnd : public QDialog {
    Q_OBJECT
public:
    using ChoiceListener = std::function<void(const PracticeChoice&)>;

    // The progress is read from `keeper` when the window is made.
    CPracticeWnd(QWidget* parent, ProgressKeeper& keeper, const PracticeChoice& choice, ChoiceListener onChange);

    // Shows the window beside its parent window, at its last place when
    // that leaves the parent's task free, and activates it.
    void Open();
    // Shows the keeper's progress again.
    void Refresh();
    // Where the count of forms due today comes from ("Heute fällig: 12
    // Formen", under the options); without one the line is not shown.
    void SetDueCounter(std::function<std::size_t()> dueToday)
    {
        m_dueToday = std::move(dueToday);
        Refresh();
    }
    QLabel* DueLine() const { return m_due; }
    // "Heute fällig: 12 Formen", "… 1 Form", "… keine Form".
    static QString DueText(std::size_t due);
    const PracticeChoice& Choice() const { return m_choice; }

    QCheckBox* Box(int id) const;
    CHeatMap* Map() const { return m_map; }
    QTabBar* MapPages() const { return m_pages; }
    QLabel* Runs() const { return m_runs; }
    QLabel* CellLine() const { return m_cellLine; }

    // The parts of the main form that a window beside it must leave free:
    // from the question down to the explanation under the solution, in
    // global pixels; empty without a form.
    static QRect TaskArea(const QWidget* mainWindow);
    // Where `window` (a child of the main window) goes: at `wanted` unless
    // that covers the task, else beside the main window; a shown window
    // keeps its place.
    static QPoint PlaceBesideTask(const QWidget& window, std::optional<QPoint> wanted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnBoxClicked(int id, bool checked);

    ProgressKeeper& m_keeper;
    PracticeChoice m_choice;
    ChoiceListener m_onChange;
    std::map<int, QCheckBox*> m_boxes;
    CHeatMap* m_map = nullptr;
    QTabBar* m_pages = nullptr;
    QLabel* m_runs = nullptr;
    QLabel* m_cellLine = nullptr;
    QLabel* m_note = nullptr;  // a progress file that could not be read or saved
    QLabel* m_due = nullptr;
    std::function<std::size_t()> m_dueToday;
};
