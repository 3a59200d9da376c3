// A titled frame around a group of controls: an etched rectangle whose top
// line is interrupted by the title. It takes no input and no focus.
//
// Drawn by hand rather than by the widget style: the desktop style draws its
// group frames from a picture file, and loading that picture at the first
// paint makes Qt load every image plugin of the system, which costs each start
// several milliseconds.
#pragma once

#include <QString>
#include <QWidget>

class CGroupFrame : public QWidget {
public:
    CGroupFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};
