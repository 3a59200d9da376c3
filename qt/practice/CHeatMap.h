// The progress as a picture: one row per tense and voice (pluperfect active,
// pluperfect passive, ... future II passive), one column per person and
// number (1st, 2nd, 3rd singular, then plural), each cell filled with the
// colour of its share of right answers over all classes (HeatColour), grey
// where there are none, and carrying its counts as text ("3/5": 3 right of
// 5), so that nothing depends on telling red from green. Hovering a cell
// shows its counts, in all and per class, and the day of the last answer.
//
// The map takes the keyboard focus as one control: the arrow keys, Home and
// End move a current cell, drawn with a focus frame. Screen readers see the
// map as a list of 72 items, each named by its cell and counts
// ("Imperfekt Aktiv, 2. Person Plural: 3 von 5 richtig"), the current one
// focused.
#pragma once

#include "core/trainer/exercise/AnswerDescription.h"

#include <QWidget>

#include <functional>
#include <optional>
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

    // Where a cell is drawn, and the code of the cell under a point (person 0
    // when there is none).
    QRect CellRect(const TaskCode& code) const;
    // The cell under `point`; std::nullopt outside the cells.
    std::optional<TaskCode> CellAt(QPoint point) const;
    QString CellToolTip(const TaskCode& code) const;
    // What a screen reader calls the cell, its counts included.
    QString CellName(const TaskCode& code) const;

    // The cells in reading order (row by row), as the keyboard walks them.
    static constexpr int kCellCount = 72;
    static TaskCode CellOfIndex(int index);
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
    int RowHeaderWidth() const;
    int CellWidth() const;
    int CellHeight() const;

    // Tells screen readers which cell is current.
    void AnnounceCurrent();

    const Progress* m_progress = nullptr;
    int m_current = 0;
};
