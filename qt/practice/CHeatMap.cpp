#include "qt/practice/CHeatMap.h"

#include "qt/platform/AfxResources.h"
#include "core/trainer/exercise/TaskWords.h"
#include "core/trainer/practice/HeatColour.h"
#include "core/trainer/practice/Progress.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kRows = 12;     // tenses -3 .. 2, each active then passive
constexpr int kColumns = 6;   // persons 1 .. 3 singular, then plural

const char* const kColumnTitles[kColumns] = {"1. Sg.", "2. Sg.", "3. Sg.", "1. Pl.", "2. Pl.", "3. Pl."};

TaskCode CodeOf(int row, int column)
{
    return {column % 3 + 1, column / 3 + 1, row / 2 - 3, row % 2};
}

// The cell of `row` and `column` on a map whose row titles take `header`
// pixels and whose cells measure `width` by `height`; the column titles take
// the first row.
QRect CellBox(int row, int column, int header, int width, int height)
{
    return {header + column * width, (row + 1) * height, width, height};
}

QString RowTitle(int row)
{
    const TaskCode code = CodeOf(row, 0);
    return AnsiToQString(task_words::Tense(code.tense)) + AnsiToQString(task_words::VoiceName(code.voice));
}

QString ClassName(const std::string& verbClass)
{
    if (verbClass == "a")
        return QStringLiteral("a-Konjugation");
    if (verbClass == "e")
        return QStringLiteral("e-Konjugation");
    if (verbClass == "i")
        return QStringLiteral("i-Konjugation");
    if (verbClass == "k")
        return QStringLiteral("konsonantische Konjugation");
    if (verbClass == "l")
        return QStringLiteral("konsonantische Konjugation mit i");
    if (verbClass == "irr")
        return QStringLiteral("unregelmäßige Verben");
    if (verbClass == "-")
        return QStringLiteral("ohne Konjugation");
    return AnsiToQString(verbClass);
}

QString Counts(const CellCounts& counts)
{
    return QStringLiteral("%1 richtig, %2 falsch").arg(counts.right).arg(counts.wrong);
}

} // namespace

QString GermanDay(const std::string& day)
{
    if (day.size() != 10)
        return AnsiToQString(day);
    return AnsiToQString(day.substr(8, 2) + '.' + day.substr(5, 2) + '.' + day.substr(0, 4));
}

CHeatMap::CHeatMap(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
}

void CHeatMap::SetProgress(const Progress* progress)
{
    m_progress = progress;
    update();
}

int CHeatMap::RowHeaderWidth() const
{
    int width = 0;
    for (int row = 0; row < kRows; ++row)
        width = std::max(width, fontMetrics().horizontalAdvance(RowTitle(row)));
    return width + 8;
}

int CHeatMap::CellWidth() const
{
    return fontMetrics().horizontalAdvance(QStringLiteral("3. Sg.")) + 12;
}

int CHeatMap::CellHeight() const
{
    return fontMetrics().height() + 4;
}

QSize CHeatMap::sizeHint() const
{
    return {RowHeaderWidth() + kColumns * CellWidth() + 1, (kRows + 1) * CellHeight() + 1};
}

QRect CHeatMap::CellRect(const TaskCode& code) const
{
    const int index = Progress::CellIndex(code);
    if (index < 0)
        return {};
    const int row = (code.tense + 3) * 2 + code.voice;
    const int column = (code.number - 1) * 3 + (code.person - 1);
    return CellBox(row, column, RowHeaderWidth(), CellWidth(), CellHeight());
}

TaskCode CHeatMap::CellAt(QPoint point) const
{
    const int x = point.x() - RowHeaderWidth();
    const int y = point.y() - CellHeight();
    if (x < 0 || y < 0)
        return {};
    const int column = x / CellWidth();
    const int row = y / CellHeight();
    if (column >= kColumns || row >= kRows)
        return {};
    return CodeOf(row, column);
}

QString CHeatMap::CellToolTip(const TaskCode& code) const
{
    QString text = AnsiToQString(DescribeTask(code));
    const CellCounts all = m_progress ? m_progress->Cell(code) : CellCounts{};
    if (all.Total() == 0)
        return text + QStringLiteral("\nnoch nie gefragt");
    text += QLatin1Char('\n') + Counts(all);
    const std::vector<std::string> classes = m_progress->Classes();
    int asked = 0;
    QString perClass;
    for (const std::string& verbClass : classes) {
        const CellCounts counts = m_progress->Cell(verbClass, code);
        if (counts.Total() == 0)
            continue;
        ++asked;
        perClass += QLatin1Char('\n') + ClassName(verbClass) + QStringLiteral(": ") + Counts(counts);
    }
    if (asked > 1)
        text += perClass;
    else if (asked == 1)
        text += QStringLiteral(" (") + perClass.mid(1).section(QLatin1Char(':'), 0, 0) + QLatin1Char(')');
    return text + QStringLiteral("\nzuletzt am ") + GermanDay(all.lastDay);
}

bool CHeatMap::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const TaskCode code = CellAt(help->pos());
        if (code.person == 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), CellToolTip(code), this, CellRect(code));
        }
        return true;
    }
    return QWidget::event(event);
}

void CHeatMap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Measured once for the whole map: the row titles alone are twelve texts.
    const int header = RowHeaderWidth();
    const int cellWidth = CellWidth();
    const int cellHeight = CellHeight();
    painter.setPen(palette().color(QPalette::WindowText));
    for (int column = 0; column < kColumns; ++column)
        painter.drawText(CellBox(-1, column, header, cellWidth, cellHeight), Qt::AlignCenter,
                         QString::fromLatin1(kColumnTitles[column]));
    for (int row = 0; row < kRows; ++row) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, (row + 1) * cellHeight, header - 6, cellHeight), Qt::AlignVCenter | Qt::AlignRight,
                         RowTitle(row));
        for (int column = 0; column < kColumns; ++column) {
            const TaskCode code = CodeOf(row, column);
            const CellCounts counts = m_progress ? m_progress->Cell(code) : CellCounts{};
            const HeatRgb colour = HeatColour(counts.right, counts.wrong);
            const QRect cell = CellBox(row, column, header, cellWidth, cellHeight);
            painter.fillRect(cell, QColor(colour.red, colour.green, colour.blue));
            painter.setPen(QColor(255, 255, 255));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}
