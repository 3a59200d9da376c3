#include "qt/practice/CHeatMap.h"

#include "qt/platform/AfxResources.h"
#include "core/trainer/conjugation/VerbClass.h"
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

// Rows: the tenses in the order of their codes (pluperfect first), each
// active then passive. Columns: the persons singular, then plural.
constexpr auto kTenses = AllOf<Tense>();
constexpr auto kVoices = AllOf<Voice>();
constexpr auto kPersons = AllOf<Person>();
constexpr auto kNumbers = AllOf<Number>();
constexpr int kRows = static_cast<int>(kTenses.size() * kVoices.size());
constexpr int kColumns = static_cast<int>(kNumbers.size() * kPersons.size());
static_assert(kColumns == 6);

// The position of a value among all of its type.
template <typename E> int IndexOf(E value)
{
    return CodeOf(value) - GrammarCodes<E>::range.first;
}

const char* const kColumnTitles[kColumns] = {"1. Sg.", "2. Sg.", "3. Sg.", "1. Pl.", "2. Pl.", "3. Pl."};

TaskCode CellOf(int row, int column)
{
    const auto at = [](const auto& values, int index) { return values[static_cast<std::size_t>(index)]; };
    const int persons = static_cast<int>(kPersons.size()), voices = static_cast<int>(kVoices.size());
    return {at(kPersons, column % persons), at(kNumbers, column / persons), at(kTenses, row / voices),
            at(kVoices, row % voices)};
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
    const TaskCode code = CellOf(row, 0);
    return AnsiToQString(task_words::Words(code.tense)) + AnsiToQString(task_words::VoiceName(code.voice));
}

// The name of the class a progress word stands for; a word of no class (a
// later version's) as it stands.
QString ClassName(const std::string& word)
{
    if (const std::optional<VerbClass> verbClass = VerbClassFromWord(word))
        return AnsiToQString(NameOf(*verbClass));
    return AnsiToQString(word);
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
        const std::optional<TaskCode> code = Map()->CellAt(Map()->mapFromGlobal(QPoint(x, y)));
        if (!code)
            return nullptr;
        const int index = Progress::CellIndex(*code);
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
    return CellOf(index / kColumns, index % kColumns);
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
    const QString cell = AnsiToQString(task_words::Words(code.tense)) + AnsiToQString(task_words::VoiceName(code.voice)) +
                         QStringLiteral(", ") + AnsiToQString(task_words::Words(code.person)) +
                         AnsiToQString(task_words::Words(code.number)).trimmed();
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
    const std::optional<TaskCode> code = CellAt(event->position().toPoint());
    for (int i = 0; code && i < kCellCount; ++i)
        if (CellOfIndex(i) == *code)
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
    const int row = IndexOf(code.tense) * static_cast<int>(kVoices.size()) + IndexOf(code.voice);
    const int column = IndexOf(code.number) * static_cast<int>(kPersons.size()) + IndexOf(code.person);
    return CellBox(row, column, RowHeaderWidth(), CellWidth(), CellHeight());
}

std::optional<TaskCode> CHeatMap::CellAt(QPoint point) const
{
    const int x = point.x() - RowHeaderWidth();
    const int y = point.y() - CellHeight();
    if (x < 0 || y < 0)
        return std::nullopt;
    const int column = x / CellWidth();
    const int row = y / CellHeight();
    if (column >= kColumns || row >= kRows)
        return std::nullopt;
    return CellOf(row, column);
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
        const std::optional<TaskCode> code = CellAt(help->pos());
        if (!code) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), CellToolTip(*code), this, CellRect(*code));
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
            const TaskCode code = CellOf(row, column);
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
