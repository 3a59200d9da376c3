// The progress as a picture, in three pages (SetPage): the indicative, one
// row per tense and voice (pluperfect active, pluperfect passive, ... future
// II passive), one column per person and number (1st, 2nd, 3rd singular,
// then plural); the subjunctive the same way, with the imperative below in
// the columns of the 2nd person; the infinitives, participles, gerund and
// gerundive, one column per tense (Perfekt, Präsens, Futur). Each cell is
// filled with the colour of its share of right answers over all classes
// (HeatColour), grey where there are none, and carrying its counts as text
// ("3/5": 3 right of 5), so that nothing depends on telling red from green.
// Hovering a cell shows its counts, in all and per class, and the day of the
// last answer.
//
// A table view over a small model of the page shown: Qt gives the keyboard
// focus, the tooltips and the screen readers' table (rows and columns named
// by their titles, each cell by its place and counts: "Imperfekt Aktiv,
// 2. Person Plural: 3 von 5 richtig"). The view only lays the cells out at a
// fixed size, whatever the page, and walks them by keys as one reads them:
// the arrow keys, Home and End (with Ctrl: the first and last cell) move the
// current cell, drawn with a focus frame, and a step up or down leads to the
// nearest cell of the next row that has one (from "Partizip Futur" down to
// "Gerundium"). Places without a form are blank and never current.
#pragma once

#include "core/trainer/exercise/AnswerDescription.h"

#include <QTableView>

#include <functional>
#include <optional>
#include <string>

class HeatMapModel;
class Progress;

// A day of the progress file ("2026-12-15") as a German reader writes it,
// "15.12.2026"; anything else as it stands.
QString GermanDay(const std::string& day);

class CHeatMap : public QTableView {
    Q_OBJECT
public:
    explicit CHeatMap(QWidget* parent = nullptr);

    // Not owned; null shows every cell grey. Call again after a change.
    void SetProgress(const Progress* progress);

    static constexpr int kPageCount = 3;
    static constexpr int kMostCells = 72;  // the indicative's page
    // "Indikativ", "Konjunktiv, Imperativ", "Infinitiv, Partizip".
    static QString PageTitle(int page);
    int Page() const;
    // Shows another page, its first cell current.
    void SetPage(int page);

    // Where a cell is drawn (empty when it is not on the page shown), and
    // the code of the cell under a point (nothing where there is none).
    QRect CellRect(const TaskCode& code) const;
    std::optional<TaskCode> CellAt(QPoint point) const;
    QString CellToolTip(const TaskCode& code) const;
    // What a screen reader calls the cell, its counts included.
    QString CellName(const TaskCode& code) const;

    // The cells of the page in reading order (row by row), as the keyboard
    // walks them; IndexOfCell is -1 for a cell not on the page.
    int CellCount() const;
    TaskCode CellOfIndex(int index) const;
    int IndexOfCell(const TaskCode& code) const;
    int CurrentIndex() const;
    void SetCurrentIndex(int index);
    // Told whenever the current cell changes.
    std::function<void(int)> onCurrentChanged;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Typing does not jump to a cell whose counts start with the letter.
    void keyboardSearch(const QString&) override {}
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // Sizes the headers and cells after the font.
    void Measure();
    int RowHeaderWidth() const;
    int CellWidth() const;
    int CellHeight() const;

    HeatMapModel* const m_model;
};
