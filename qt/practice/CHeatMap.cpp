#include "qt/practice/CHeatMap.h"

#include "qt/platform/AfxResources.h"
#include "core/trainer/conjugation/VerbClass.h"
#include "core/trainer/exercise/FormCells.h"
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

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int kColumns = 6;  // on the pages with persons: 1st .. 3rd singular, then plural

// One row of a page: its title and, per column, the cell it shows there
// (its index in AllFormCodes), -1 where it shows none.
struct MapRow {
    QString title;
    std::array<int, kColumns> cells;
};

struct MapPage {
    std::array<const char*, kColumns> columnTitles;  // UTF-8
    std::vector<MapRow> rows;
};

int Cell(Mood mood, Person person, Number number, Tense tense, Voice voice)
{
    return FormCellIndex(FormCode(mood, person, number, tense, voice));
}

QString Words(Tense tense, Voice voice)
{
    return AnsiToQString(task_words::Words(tense)) + AnsiToQString(task_words::VoiceName(voice));
}

// The column of the persons' pages: 1st .. 3rd singular, then plural.
Person PersonOf(int column)
{
    return AllOf<Person>()[static_cast<std::size_t>(column % 3)];
}

Number NumberOf(int column)
{
    return AllOf<Number>()[static_cast<std::size_t>(column / 3)];
}

// The rows of a mood with persons: one per tense and voice, the tenses in
// the order of their codes (pluperfect first), each active then passive.
void AddPersonRows(MapPage& page, Mood mood)
{
    const MoodCells& cells = CellsOf(mood);
    for (const Tense tense : cells.tenses)
        for (const Voice voice : cells.voices) {
            MapRow row{Words(tense, voice), {}};
            for (int column = 0; column < kColumns; ++column)
                row.cells[static_cast<std::size_t>(column)] = Cell(mood, PersonOf(column), NumberOf(column), tense, voice);
            page.rows.push_back(row);
        }
}

// Three pages, so that the picture keeps the size it had with the
// indicative alone: the indicative; the subjunctive with the imperative
// (in the columns of the 2nd person); the forms without person, by tense.
const std::array<MapPage, 3>& Pages()
{
    static const std::array<MapPage, 3> pages = [] {
        constexpr std::array<const char*, kColumns> persons{"1. Sg.", "2. Sg.", "3. Sg.", "1. Pl.", "2. Pl.", "3. Pl."};
        std::array<MapPage, 3> made{};
        made[0].columnTitles = persons;
        AddPersonRows(made[0], Mood::kIndicative);
        made[1].columnTitles = persons;
        AddPersonRows(made[1], Mood::kSubjunctive);
        const auto imperative = [](Number number) {
            return Cell(Mood::kImperative, Person::kSecond, number, Tense::kPresent, Voice::kActive);
        };
        made[1].rows.push_back({QStringLiteral("Imperativ"),
                                {-1, imperative(Number::kSingular), -1, -1, imperative(Number::kPlural), -1}});
        made[2].columnTitles = {"Perfekt", "Präsens", "Futur", "", "", ""};
        // Forms without person stand at the 1st singular.
        const auto one = [](Mood mood, Tense tense, Voice voice) {
            return Cell(mood, Person::kFirst, Number::kSingular, tense, voice);
        };
        const auto byTense = [&one](Mood mood, Voice presentVoice, Voice otherVoice) {
            return std::array<int, kColumns>{one(mood, Tense::kPerfect, otherVoice), one(mood, Tense::kPresent, presentVoice),
                                             one(mood, Tense::kFuture1, presentVoice), -1, -1, -1};
        };
        made[2].rows.push_back({QStringLiteral("Infinitiv Aktiv"), byTense(Mood::kInfinitive, Voice::kActive, Voice::kActive)});
        made[2].rows.push_back({QStringLiteral("Infinitiv Passiv"), byTense(Mood::kInfinitive, Voice::kPassive, Voice::kPassive)});
        // amatus, amans, amaturus: the perfect participle is the passive one.
        made[2].rows.push_back({QStringLiteral("Partizip"), byTense(Mood::kParticiple, Voice::kActive, Voice::kPassive)});
        made[2].rows.push_back({QStringLiteral("Gerundium"), {-1, one(Mood::kGerund, Tense::kPresent, Voice::kActive), -1, -1, -1, -1}});
        made[2].rows.push_back({QStringLiteral("Gerundivum"), {-1, one(Mood::kGerundive, Tense::kPresent, Voice::kPassive), -1, -1, -1, -1}});
        return made;
    }();
    return pages;
}

// The most rows of any page: the picture keeps its height on every page.
int RowCount()
{
    std::size_t rows = 0;
    for (const MapPage& page : Pages())
        rows = std::max(rows, page.rows.size());
    return static_cast<int>(rows);
}

// The cell of `row` and `column` on a map whose row titles take `header`
// pixels and whose cells measure `width` by `height`; the column titles take
// the first row.
QRect CellBox(int row, int column, int header, int width, int height)
{
    return {header + column * width, (row + 1) * height, width, height};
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
        return m_index < m_map->CellCount() ? m_map->CellName(m_map->CellOfIndex(m_index)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_map)
            return {};
        if (m_index >= m_map->CellCount())
            return {};
        const QRect cell = m_map->CellRect(m_map->CellOfIndex(m_index));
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
        // As many as the largest page has; a page shows the first of them.
        for (int i = 0; i < CHeatMap::kMostCells; ++i)
            m_cells[static_cast<std::size_t>(i)] = QAccessible::registerAccessibleInterface(new HeatCellAccessible(map, i));
    }
    ~HeatMapAccessible() override
    {
        for (const QAccessible::Id id : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Map()->CellCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= Map()->CellCount())
            return nullptr;
        return QAccessible::accessibleInterface(m_cells[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < Map()->CellCount(); ++i)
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
        return code ? child(Map()->IndexOfCell(*code)) : nullptr;
    }

private:
    CHeatMap* Map() const { return static_cast<CHeatMap*>(widget()); }

    std::array<QAccessible::Id, CHeatMap::kMostCells> m_cells{};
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

QString CHeatMap::PageTitle(int page)
{
    static const char* const titles[kPageCount] = {"Indikativ", "Konjunktiv, Imperativ", "Infinitiv, Partizip"};
    return page >= 0 && page < kPageCount ? QString::fromUtf8(titles[page]) : QString();
}

void CHeatMap::SetPage(int page)
{
    page = std::clamp(page, 0, kPageCount - 1);
    if (page == m_page)
        return;
    m_page = page;
    m_current = -1;
    SetCurrentIndex(0);
}

std::vector<std::pair<int, int>> CHeatMap::Slots() const
{
    std::vector<std::pair<int, int>> places;
    const MapPage& page = Pages()[static_cast<std::size_t>(m_page)];
    for (std::size_t row = 0; row < page.rows.size(); ++row)
        for (int column = 0; column < kColumns; ++column)
            if (page.rows[row].cells[static_cast<std::size_t>(column)] >= 0)
                places.emplace_back(static_cast<int>(row), column);
    return places;
}

int CHeatMap::CellCount() const
{
    return static_cast<int>(Slots().size());
}

TaskCode CHeatMap::CellOfIndex(int index) const
{
    const std::vector<std::pair<int, int>> places = Slots();
    const auto [row, column] = places[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(places.size()) - 1))];
    const int cell = Pages()[static_cast<std::size_t>(m_page)].rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
    return AllFormCodes()[static_cast<std::size_t>(cell)];
}

int CHeatMap::IndexOfCell(const TaskCode& code) const
{
    for (int i = 0; i < CellCount(); ++i)
        if (CellOfIndex(i) == code)
            return i;
    return -1;
}

void CHeatMap::SetCurrentIndex(int index)
{
    index = std::clamp(index, 0, CellCount() - 1);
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
    // "Imperfekt Aktiv, 2. Person Plural" as the rows and columns say it;
    // the forms without a column of persons as the questions name them.
    QString cell;
    if (code.mood == Mood::kIndicative || code.mood == Mood::kSubjunctive)
        cell = (code.mood == Mood::kSubjunctive ? QStringLiteral("Konjunktiv ") : QString()) +
               Words(code.tense, code.voice) + QStringLiteral(", ") + AnsiToQString(task_words::Words(code.person)) +
               AnsiToQString(task_words::Words(code.number)).trimmed();
    else
        cell = AnsiToQString(DescribeTask(code));
    const CellCounts counts = m_progress ? m_progress->Cell(code) : CellCounts{};
    if (counts.Total() == 0)
        return cell + QStringLiteral(": noch nie gefragt");
    return cell + QStringLiteral(": %1 von %2 richtig").arg(counts.right).arg(counts.Total());
}

void CHeatMap::keyPressEvent(QKeyEvent* event)
{
    const std::vector<std::pair<int, int>> places = Slots();
    const auto [row, column] = places[static_cast<std::size_t>(m_current)];
    // The cell of `r` nearest to the current column; -1 for a row without one.
    const auto nearestIn = [&places](int r, int c) {
        int best = -1;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i].first == r &&
                (best < 0 || std::abs(places[i].second - c) < std::abs(places[static_cast<std::size_t>(best)].second - c)))
                best = static_cast<int>(i);
        return best;
    };
    const auto firstOf = [&](int r) { return nearestIn(r, 0); };
    const auto lastOf = [&](int r) { return nearestIn(r, kColumns - 1); };
    const int rows = static_cast<int>(Pages()[static_cast<std::size_t>(m_page)].rows.size());
    // The next row up or down that has a cell, at the cell nearest the column.
    const auto vertical = [&](int step) {
        for (int r = row + step; r >= 0 && r < rows; r += step)
            if (const int at = nearestIn(r, column); at >= 0)
                return at;
        return m_current;
    };
    switch (event->key()) {
    case Qt::Key_Left:
        SetCurrentIndex(m_current > 0 && places[static_cast<std::size_t>(m_current) - 1].first == row ? m_current - 1 : m_current);
        break;
    case Qt::Key_Right:
        SetCurrentIndex(m_current + 1 < static_cast<int>(places.size()) && places[static_cast<std::size_t>(m_current) + 1].first == row
                            ? m_current + 1
                            : m_current);
        break;
    case Qt::Key_Up:
        SetCurrentIndex(vertical(-1));
        break;
    case Qt::Key_Down:
        SetCurrentIndex(vertical(1));
        break;
    case Qt::Key_Home:
        SetCurrentIndex(event->modifiers() & Qt::ControlModifier ? 0 : firstOf(row));
        break;
    case Qt::Key_End:
        SetCurrentIndex(event->modifiers() & Qt::ControlModifier ? static_cast<int>(places.size()) - 1 : lastOf(row));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CHeatMap::mousePressEvent(QMouseEvent* event)
{
    if (const std::optional<TaskCode> code = CellAt(event->position().toPoint()))
        SetCurrentIndex(IndexOfCell(*code));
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
    for (const MapPage& page : Pages())
        for (const MapRow& row : page.rows)
            width = std::max(width, fontMetrics().horizontalAdvance(row.title));
    return width + 8;
}

int CHeatMap::CellWidth() const
{
    // The persons' titles, or counts up to "99/99", whichever is wider; the
    // tenses' titles of the last page may reach into the blank beside them.
    return std::max(fontMetrics().horizontalAdvance(QStringLiteral("3. Sg.")),
                    fontMetrics().horizontalAdvance(QStringLiteral("99/99"))) + 12;
}

int CHeatMap::CellHeight() const
{
    return fontMetrics().height() + 4;
}

QSize CHeatMap::sizeHint() const
{
    return {RowHeaderWidth() + kColumns * CellWidth() + 1, (RowCount() + 1) * CellHeight() + 1};
}

QRect CHeatMap::CellRect(const TaskCode& code) const
{
    const int index = FormCellIndex(code);
    const MapPage& page = Pages()[static_cast<std::size_t>(m_page)];
    for (std::size_t row = 0; index >= 0 && row < page.rows.size(); ++row)
        for (int column = 0; column < kColumns; ++column)
            if (page.rows[row].cells[static_cast<std::size_t>(column)] == index)
                return CellBox(static_cast<int>(row), column, RowHeaderWidth(), CellWidth(), CellHeight());
    return {};
}

std::optional<TaskCode> CHeatMap::CellAt(QPoint point) const
{
    const int x = point.x() - RowHeaderWidth();
    const int y = point.y() - CellHeight();
    if (x < 0 || y < 0)
        return std::nullopt;
    const std::size_t column = static_cast<std::size_t>(x / CellWidth());
    const std::size_t row = static_cast<std::size_t>(y / CellHeight());
    const MapPage& page = Pages()[static_cast<std::size_t>(m_page)];
    if (column >= kColumns || row >= page.rows.size() || page.rows[row].cells[column] < 0)
        return std::nullopt;
    return AllFormCodes()[static_cast<std::size_t>(page.rows[row].cells[column])];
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
        if (const std::optional<TaskCode> code = CellAt(help->pos())) {
            QToolTip::showText(help->globalPos(), CellToolTip(*code), this, CellRect(*code));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void CHeatMap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Measured once for the whole map: the row titles alone are many texts.
    const int header = RowHeaderWidth();
    const int cellWidth = CellWidth();
    const int cellHeight = CellHeight();
    const MapPage& page = Pages()[static_cast<std::size_t>(m_page)];
    painter.setPen(palette().color(QPalette::WindowText));
    for (int column = 0; column < kColumns; ++column)
        painter.drawText(CellBox(-1, column, header, cellWidth, cellHeight), Qt::AlignCenter,
                         QString::fromUtf8(page.columnTitles[static_cast<std::size_t>(column)]));
    for (std::size_t row = 0; row < page.rows.size(); ++row) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, static_cast<int>(row + 1) * cellHeight, header - 6, cellHeight),
                         Qt::AlignVCenter | Qt::AlignRight, page.rows[row].title);
        for (int column = 0; column < kColumns; ++column) {
            const int index = page.rows[row].cells[static_cast<std::size_t>(column)];
            if (index < 0)
                continue;
            const TaskCode& code = AllFormCodes()[static_cast<std::size_t>(index)];
            const CellCounts counts = m_progress ? m_progress->Cell(code) : CellCounts{};
            const HeatRgb colour = HeatColour(counts.right, counts.wrong);
            const QRect cell = CellBox(static_cast<int>(row), column, header, cellWidth, cellHeight);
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
    if (hasFocus() && m_current >= 0 && m_current < CellCount()) {
        const QRect cell = CellRect(CellOfIndex(m_current));
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::DotLine));
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}
