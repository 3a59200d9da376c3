// The progress as a picture, in three pages (SetPage): the indicative, one
// row per tense and voice (pluperfect active, pluperfect passive, ... future
// II passive), one column per person and number (1st, 2nd, 3rd singular,
// then plural); the subjunctive the same way, with the imperative below in
// the columns of the 2nd person; the infinitives, participles, gerund and
// gerundive, one column per tense (Perfekt, Präsens, Futur). Each cell is
// filled with the
// colour of its share of right answers over all classes (HeatColour), grey
// where there are none, and carrying its counts as text ("3/5": 3 right of
// 5), so that nothing depends on telling red from green. Hovering a cell
// shows its counts, in all and per class, and the day of the last answer.
//
// The map takes the keyboard focus as one control: the arrow keys, Home and
// End move a current cell, drawn with a focus frame. Screen readers see the
// page as a list of its cells (the indicative's 72), each named by its cell
// and counts
// ("Imperfekt Aktiv, 2. Person Plural: 3 von 5 richtig"), the current one
// focused.
#pragma once

#include "core/trainer/exercise/AnswerDescription.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <string>

class Progress;

// A day of the progress file ("2026-12-15") as a German reader writes it,
// "15.12.2026"; anything else as it stands.
QString GermanDay(const std::string& day);

class CHeatMap : public QWidget {
    Q_OBJECT
public:
    explicit CHeatMap(QWidget* parent = nullptr);

    // Not owned; null shows every cell grey. Call again after a change.
    void SetProgress(const Progress* progress);

    static constexpr int kPageCount = 3;
    static constexpr int kMostCells = 72;  // the indicative's page
    // "Indikativ", "Konjunktiv, Imperativ", "Infinitiv, Partizip".
    static QString PageTitle(int page);
    int Page() const { return m_page; }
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
    int CurrentIndex() const { return m_current; }
    void SetCurrentIndex(int index);
    // Told whenever the current cell changes.
    std::function<void(int)> onCurrentChanged;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The (row, column) of each cell of the page, in reading order.
    std::vector<std::pair<int, int>> Slots() const;
    int RowHeaderWidth() const;
    int CellWidth() const;
    int CellHeight() const;

    // Tells screen readers which cell is current.
    void AnnounceCurrent();

    const Progress* m_progress = nullptr;
    int m_page = 0;
    int m_current = 0;
};
