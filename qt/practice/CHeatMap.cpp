#include "qt/practice/CHeatMap.h"

#include "qt/platform/AfxInput.h"
#include "qt/platform/AfxResources.h"
#include "core/trainer/conjugation/VerbClass.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/exercise/TaskWords.h"
#include "core/trainer/practice/HeatColour.h"
#include "core/trainer/practice/Progress.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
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
    int columns = kColumns;  // the last page has three, one per tense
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
        made[2].columns = 3;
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


// Paints a cell as its roles say (the heat colour, the counts), framed in
// white like a tile, and the current cell's focus frame in every style (some
// styles draw it only after a Tab). A place without a form stays blank.
class HeatCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!(index.flags() & Qt::ItemIsEnabled))
            return;
        QStyleOptionViewItem plain = option;
        plain.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Selected);
        QStyledItemDelegate::paint(painter, plain, index);
        painter->save();
        painter->setPen(QColor(255, 255, 255));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(option.palette.color(QPalette::WindowText), 2, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        painter->restore();
    }
};

} // namespace

// One page of the map as a table: its rows and columns as the page lays
// them out, a cell per form (none where the page has a blank), coloured and
// named from the progress.
class HeatMapModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int Page() const { return m_page; }
    void SetPage(int page)
    {
        beginResetModel();
        m_page = page;
        endResetModel();
    }
    const Progress* GetProgress() const { return m_progress; }
    void SetProgress(const Progress* progress)
    {
        m_progress = progress;
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    // The form of a place of the page; nothing for a blank or no place.
    std::optional<TaskCode> Code(int row, int column) const
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return std::nullopt;
        const int cell = Shown().rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
        if (cell < 0)
            return std::nullopt;
        return AllFormCodes()[static_cast<std::size_t>(cell)];
    }
    std::optional<TaskCode> Code(const QModelIndex& index) const
    {
        return index.isValid() ? Code(index.row(), index.column()) : std::nullopt;
    }

    // The places of the page's cells in reading order, row by row.
    std::vector<QModelIndex> Cells() const
    {
        std::vector<QModelIndex> cells;
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (Code(row, column))
                    cells.push_back(index(row, column));
        return cells;
    }

    // The cell of `row` nearest to `column` (the leftmost of two as near);
    // invalid for a row without cells.
    QModelIndex Nearest(int row, int column) const
    {
        QModelIndex best;
        for (int at = 0; at < columnCount(); ++at)
            if (Code(row, at) && (!best.isValid() || std::abs(at - column) < std::abs(best.column() - column)))
                best = index(row, at);
        return best;
    }

    QString CellName(const TaskCode& code) const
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

    QString CellToolTip(const TaskCode& code) const
    {
        QString text = AnsiToQString(DescribeTask(code));
        const CellCounts all = m_progress ? m_progress->Cell(code) : CellCounts{};
        if (all.Total() == 0)
            return text + QStringLiteral("\nnoch nie gefragt");
        text += QLatin1Char('\n') + Counts(all);
        int asked = 0;
        QString perClass;
        for (const std::string& verbClass : m_progress->Classes()) {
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

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(Shown().rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Shown().columns; }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return Code(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const std::optional<TaskCode> code = Code(index);
        if (!code)
            return {};
        const CellCounts counts = m_progress ? m_progress->Cell(*code) : CellCounts{};
        const HeatRgb colour = HeatColour(counts.right, counts.wrong);
        const QColor fill(colour.red, colour.green, colour.blue);
        switch (role) {
        case Qt::DisplayRole:
            return counts.Total() > 0 ? QStringLiteral("%1/%2").arg(counts.right).arg(counts.Total()) : QString();
        case Qt::BackgroundRole:
            return fill;
        case Qt::ForegroundRole:
            // Dark text on the light middle of the scale, light on the dark ends.
            return fill.lightness() > 140 ? QColor(0, 0, 0) : QColor(255, 255, 255);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case Qt::ToolTipRole:
            return CellToolTip(*code);
        case Qt::AccessibleTextRole:
            return CellName(*code);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
            if (role == Qt::DisplayRole)
                return QString::fromUtf8(Shown().columnTitles[static_cast<std::size_t>(section)]);
            if (role == Qt::TextAlignmentRole)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        }
        if (orientation == Qt::Vertical && section >= 0 && section < rowCount()) {
            if (role == Qt::DisplayRole)
                return Shown().rows[static_cast<std::size_t>(section)].title;
            if (role == Qt::TextAlignmentRole)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        return {};
    }

private:
    const MapPage& Shown() const { return Pages()[static_cast<std::size_t>(m_page)]; }

    const Progress* m_progress = nullptr;
    int m_page = 0;
};

QString GermanDay(const std::string& day)
{
    if (day.size() != 10)
        return AnsiToQString(day);
    return AnsiToQString(day.substr(8, 2) + '.' + day.substr(5, 2) + '.' + day.substr(0, 4));
}

CHeatMap::CHeatMap(QWidget* parent) : QTableView(parent), m_model(new HeatMapModel(this))
{
    setModel(m_model);
    setItemDelegate(new HeatCellDelegate(this));
    // A picture to look at and walk, not a list to pick from or edit.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the map for the next control, as from any other one.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Blank places show the window's ground, as around the map.
    viewport()->setBackgroundRole(QPalette::Window);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    // The titles as plain text on the window's ground, not as buttons: they
    // name the rows and columns and do nothing when clicked.
    setStyleSheet(QStringLiteral("QHeaderView, QHeaderView::section, QTableCornerButton::section"
                                 " { background: transparent; border: none; }"
                                 "QHeaderView::section:vertical { padding-right: 6px; }"));
    Measure();
    SetCurrentIndex(0);
}

void CHeatMap::Measure()
{
    // The row titles of every page, so that the cells keep their place when
    // the page changes.
    verticalHeader()->setFixedWidth(RowHeaderWidth());
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(CellHeight());
    horizontalHeader()->setFixedHeight(CellHeight());
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(CellWidth());
    updateGeometries();
}

bool CHeatMap::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DynamicPropertyChange:
        // A click lands on the view's inner parts: they carry the map's id,
        // so that the right button shows the map's help there.
        for (QWidget* part : {viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()})
            SetDlgCtrlID(part, GetDlgCtrlID(this));
        break;
    case QEvent::FontChange:
        Measure();
        break;
    default:
        break;
    }
    return QTableView::event(event);
}

QString CHeatMap::PageTitle(int page)
{
    static const char* const titles[kPageCount] = {"Indikativ", "Konjunktiv, Imperativ", "Infinitiv, Partizip"};
    return page >= 0 && page < kPageCount ? QString::fromUtf8(titles[page]) : QString();
}

int CHeatMap::Page() const
{
    return m_model->Page();
}

void CHeatMap::SetPage(int page)
{
    page = std::clamp(page, 0, kPageCount - 1);
    if (page == m_model->Page())
        return;
    m_model->SetPage(page);
    SetCurrentIndex(0);
}

void CHeatMap::SetProgress(const Progress* progress)
{
    m_model->SetProgress(progress);
}

int CHeatMap::CellCount() const
{
    return static_cast<int>(m_model->Cells().size());
}

TaskCode CHeatMap::CellOfIndex(int index) const
{
    const std::vector<QModelIndex> cells = m_model->Cells();
    return *m_model->Code(cells[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(cells.size()) - 1))]);
}

int CHeatMap::IndexOfCell(const TaskCode& code) const
{
    const std::vector<QModelIndex> cells = m_model->Cells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (m_model->Code(cells[i]) == code)
            return static_cast<int>(i);
    return -1;
}

int CHeatMap::CurrentIndex() const
{
    const std::optional<TaskCode> code = m_model->Code(currentIndex());
    return code ? IndexOfCell(*code) : 0;
}

void CHeatMap::SetCurrentIndex(int index)
{
    const std::vector<QModelIndex> cells = m_model->Cells();
    setCurrentIndex(cells[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(cells.size()) - 1))]);
}

void CHeatMap::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid() && onCurrentChanged)
        onCurrentChanged(CurrentIndex());
}

QModelIndex CHeatMap::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const int row = current.row();
    const int column = current.column();
    // The next cell of the row towards `step`, skipping blanks.
    const auto beside = [&](int step) {
        for (int at = column + step; at >= 0 && at < m_model->columnCount(); at += step)
            if (m_model->Code(row, at))
                return m_model->index(row, at);
        return current;
    };
    // The next row up or down that has a cell, at the cell nearest the column.
    const auto vertical = [&](int step) {
        for (int at = row + step; at >= 0 && at < m_model->rowCount(); at += step)
            if (const QModelIndex cell = m_model->Nearest(at, column); cell.isValid())
                return cell;
        return current;
    };
    const bool wholeMap = modifiers & Qt::ControlModifier;
    switch (action) {
    case MoveLeft: return beside(-1);
    case MoveRight: return beside(1);
    case MoveUp: return vertical(-1);
    case MoveDown: return vertical(1);
    case MoveHome: return wholeMap ? m_model->Cells().front() : m_model->Nearest(row, 0);
    case MoveEnd: return wholeMap ? m_model->Cells().back() : m_model->Nearest(row, m_model->columnCount() - 1);
    default: return current;
    }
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
    // The persons' titles, or counts up to "99/99", whichever is wider.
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
    const int index = IndexOfCell(code);
    if (index < 0)
        return {};
    return visualRect(m_model->Cells()[static_cast<std::size_t>(index)]).translated(viewport()->pos());
}

std::optional<TaskCode> CHeatMap::CellAt(QPoint point) const
{
    const QPoint inside = point - viewport()->pos();
    if (!viewport()->rect().contains(inside))
        return std::nullopt;
    return m_model->Code(indexAt(inside));
}

QString CHeatMap::CellToolTip(const TaskCode& code) const
{
    return m_model->CellToolTip(code);
}

QString CHeatMap::CellName(const TaskCode& code) const
{
    return m_model->CellName(code);
}
