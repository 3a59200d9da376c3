/*
 * Paints an etched box from two rectangles one pixel apart, then clears a gap in the top line and
 * writes the title there.
 */
#include "qt/platform/CGroupFrame.h"

#include <QPainter>

CGroupFrame::CGroupFrame(const QString& title, QWidget* parent) : QWidget(parent), m_title(title)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CGroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The frame's top line runs through the middle of the title.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    // The inset of 2 leaves room for this shifted copy: in a widget 100 wide the first outline
    // covers columns 0 to 98, this one 1 to 99.
    painter.drawRect(frame.translated(1, 1));
    if (m_title.isEmpty())
        return;
    const int gap = metrics.averageCharWidth() / 2;
    const QRect title(metrics.averageCharWidth() + gap, 0, metrics.horizontalAdvance(m_title) + 2 * gap, metrics.height());
    painter.fillRect(title, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignCenter | Qt::TextSingleLine, m_title);
}
