#include "qt/practice/CHeatMap.h"

#include "qt/platform/AfxResources.h"
#include "core/trainer/exercise/TaskWords.h"
#include "core/trainer/practice/HeatColour.h"
#include "core/trainer/practice/Progress.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <array>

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

// One cell of the map for screen readers: no object of its own, named and
// placed by the map.
class HeatCellAccessible : public QAccessibleInterface {
public:
    HeatCellAccessible(CHeatMap* map, int index) : m_map(map), m_index(index) {}

    bool isValid() const override { return m_map; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_map ? m_map->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_map.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_map || t != QAccessible::Name)
            return {};
        return m_map->CellName(CHeatMap::CellOfIndex(m_index));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_map)
            return {};
        const QRect cell = m_map->CellRect(CHeatMap::CellOfIndex(m_index));
        return QRect(m_map->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        const bool current = m_map && m_map->CurrentIndex() == m_index;
        state.selected = current;
        state.focused = current && m_map->hasFocus();
        state.invisible = !m_map || !m_map->isVisible();
        return state;
    }

private:
    QPointer<CHeatMap> m_map;
    int m_index;
};

// The map for screen readers: a list of its 72 cells. The cells' interfaces
// are kept in Qt's accessibility cache and removed with the map's.
class HeatMapAccessible : public QAccessibleWidget {
public:
    explicit HeatMapAccessible(CHeatMap* map) : QAccessibleWidget(map, QAccessible::List)
    {
        for (int i = 0; i < CHeatMap::kCellCount; ++i)
            m_cells[static_cast<std::size_t>(i)] = QAccessible::registerAccessibleInterface(new HeatCellAccessible(map, i));
    }
    ~HeatMapAccessible() override
    {
        for (const QAccessible::Id id : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return CHeatMap::kCellCount; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= CHeatMap::kCellCount)
            return nullptr;
        return QAccessible::accessibleInterface(m_cells[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < CHeatMap::kCellCount; ++i)
            if (QAccessible::accessibleInterface(m_cells[static_cast<std::size_t>(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return Map()->hasFocus() ? child(Map()->CurrentIndex()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const TaskCode code = Map()->CellAt(Map()->mapFromGlobal(QPoint(x, y)));
        const int index = Progress::CellIndex(code);
        if (index < 0)
            return nullptr;
        for (int i = 0; i < CHeatMap::kCellCount; ++i)
            if (Progress::CellIndex(CHeatMap::CellOfIndex(i)) == index)
                return child(i);
        return nullptr;
    }

private:
    CHeatMap* Map() const { return static_cast<CHeatMap*>(widget()); }

    std::array<QAccessible::Id, CHeatMap::kCellCount> m_cells{};
};

QAccessibleInterface* HeatMapAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CHeatMap") && object && object->isWidgetType())
        return new HeatMapAccessible(static_cast<CHeatMap*>(object));
    return nullptr;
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
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(HeatMapAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
}

TaskCode CHeatMap::CellOfIndex(int index)
{
    return CodeOf(index / kColumns, index % kColumns);
}

void CHeatMap::SetCurrentIndex(int index)
{
    index = std::clamp(index, 0, kCellCount - 1);
    if (index == m_current)
        return;
    m_current = index;
    update();
    AnnounceCurrent();
    if (onCurrentChanged)
        onCurrentChanged(m_current);
}

void CHeatMap::AnnounceCurrent()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_current);
    QAccessible::updateAccessibility(&focus);
}

QString CHeatMap::CellName(const TaskCode& code) const
{
    const QString cell = AnsiToQString(task_words::Tense(code.tense)) + AnsiToQString(task_words::VoiceName(code.voice)) +
                         QStringLiteral(", ") + AnsiToQString(task_words::Person(code.person)) +
                         AnsiToQString(task_words::Number(code.number)).trimmed();
    const CellCounts counts = m_progress ? m_progress->Cell(code) : CellCounts{};
    if (counts.Total() == 0)
        return cell + QStringLiteral(": noch nie gefragt");
    return cell + QStringLiteral(": %1 von %2 richtig").arg(counts.right).arg(counts.Total());
}

void CHeatMap::keyPressEvent(QKeyEvent* event)
{
    const int row = m_current / kColumns;
    const int column = m_current % kColumns;
    switch (event->key()) {
    case Qt::Key_Left:
        SetCurrentIndex(row * kColumns + std::max(column - 1, 0));
        break;
    case Qt::Key_Right:
        SetCurrentIndex(row * kColumns + std::min(column + 1, kColumns - 1));
        break;
    case Qt::Key_Up:
        SetCurrentIndex(std::max(row - 1, 0) * kColumns + column);
        break;
    case Qt::Key_Down:
        SetCurrentIndex(std::min(row + 1, kRows - 1) * kColumns + column);
        break;
    case Qt::Key_Home:
        SetCurrentIndex(event->modifiers() & Qt::ControlModifier ? 0 : row * kColumns);
        break;
    case Qt::Key_End:
        SetCurrentIndex(event->modifiers() & Qt::ControlModifier ? kCellCount - 1 : row * kColumns + kColumns - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CHeatMap::mousePressEvent(QMouseEvent* event)
{
    const TaskCode code = CellAt(event->position().toPoint());
    for (int i = 0; code.person != 0 && i < kCellCount; ++i)
        if (CellOfIndex(i) == code)
            SetCurrentIndex(i);
    QWidget::mousePressEvent(event);
}

void CHeatMap::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    AnnounceCurrent();
}

void CHeatMap::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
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
    // The titles, or counts up to "99/99", whichever is wider.
    return std::max(fontMetrics().horizontalAdvance(QStringLiteral("3. Sg.")),
                    fontMetrics().horizontalAdvance(QStringLiteral("99/99"))) + 12;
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
            const QColor fill(colour.red, colour.green, colour.blue);
            painter.fillRect(cell, fill);
            if (counts.Total() > 0) {
                // Dark text on the light middle of the scale, light on the dark ends.
                painter.setPen(fill.lightness() > 140 ? QColor(0, 0, 0) : QColor(255, 255, 255));
                painter.drawText(cell, Qt::AlignCenter,
                                 QStringLiteral("%1/%2").arg(counts.right).arg(counts.Total()));
            }
            painter.setPen(QColor(255, 255, 255));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    if (hasFocus()) {
        const QRect cell = CellBox(m_current / kColumns, m_current % kColumns, header, cellWidth, cellHeight);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::DotLine));
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}
