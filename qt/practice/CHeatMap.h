// The progress as a picture: one row per tense and voice (pluperfect active,
// pluperfect passive, ... future II passive), one column per person and
// number (1st, 2nd, 3rd singular, then plural), each cell filled with the
// colour of its share of right answers over all classes (HeatColour), grey
// where there are none. Hovering a cell shows its counts, in all and per
// class, and the day of the last answer.
#pragma once

#include "core/trainer/exercise/AnswerDescription.h"

#include <QWidget>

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
    TaskCode CellAt(QPoint point) const;
    QString CellToolTip(const TaskCode& code) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int RowHeaderWidth() const;
    int CellWidth() const;
    int CellHeight() const;

    const Progress* m_progress = nullptr;
};
