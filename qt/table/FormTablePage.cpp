/*
 * Draws verb tables on pages, for a printer and for a PDF alike. WriteFormTablesPdf prepares a PDF
 * writer and passes it to PrintFormTables, which sets the paper and gives each table a page of its
 * own. PaintFormTablePage looks for a font size that fits, then draws heading, block titles and
 * blocks from top to bottom. Measuring and painting are separate functions that use the same
 * factors, so a change to a distance in one has to be made in the other.
 */
#include "qt/table/FormTablePage.h"

#include "core/text/Windows1252.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>

#include <algorithm>

namespace {

QString FromAnsi(const std::string& text)
{
    return QString::fromStdString(ansi::ToUtf8(text));
}

// The sizes of one layout of the page, all in the device's pixels.
struct Metrics {
    QFont heading;
    QFont blockTitle;
    QFont cell;
    double line = 0;     // the height of one row of cells
    double labelWidth = 0;
    double gap = 0;      // between blocks
};

// "fi" stays two letters: with a ligature, "Infinitiv" would be copied out
// of the PDF with a sign no search finds. Latin and German need no shaping.
void WithoutLigatures(QFont& font)
{
    font.setStyleStrategy(QFont::PreferNoShaping);
}

// All measures come from the cell font on this very device, because a point is more pixels on a
// 300 dpi page than on a screen. With a cell font 40 pixels high, a row is 58 and the gap between
// blocks 36. The label column takes the longest row label of all blocks, so that their data
// columns start at the same x.
Metrics MetricsAt(double cellPoints, QPaintDevice* device, const FormTable& table)
{
    Metrics m;
    m.heading.setPointSizeF(cellPoints * 1.6);
    m.heading.setBold(true);
    m.blockTitle.setPointSizeF(cellPoints * 1.15);
    m.blockTitle.setBold(true);
    m.cell.setPointSizeF(cellPoints);
    for (QFont* font : {&m.heading, &m.blockTitle, &m.cell})
        WithoutLigatures(*font);
    const QFontMetricsF cellMetrics(m.cell, device);
    m.line = cellMetrics.height() * 1.45;
    m.gap = cellMetrics.height() * 0.9;
    for (const FormTableBlock& block : table.blocks)
        for (const std::string& row : block.rows)
            m.labelWidth = std::max(m.labelWidth, cellMetrics.horizontalAdvance(FromAnsi(row)));
    m.labelWidth += cellMetrics.averageCharWidth() * 2;
    return m;
}

// The heights of the blocks' heading rows: the tenses over their two
// columns, then the voices.
int HeadingRows(const FormTableBlock& block)
{
    return block.tenses.empty() ? 1 : 2;
}

// Adds up the same steps that PaintFormTablePage takes downwards: 1.6 heading heights, then for
// each block 1.3 title heights, its rows and a gap. A block with tenses and six rows counts 2 + 6
// = 8 lines.
double PageHeight(const Metrics& m, const FormTable& table, QPaintDevice* device)
{
    double height = QFontMetricsF(m.heading, device).height() * 1.6;
    for (const FormTableBlock& block : table.blocks)
        height += QFontMetricsF(m.blockTitle, device).height() * 1.3 +
                  m.line * static_cast<double>(HeadingRows(block) + static_cast<int>(block.rows.size())) + m.gap;
    return height;
}

// The widest text of a data column, so that no form is cut.
double WidestCell(const Metrics& m, const FormTable& table, QPaintDevice* device, bool lengths)
{
    const QFontMetricsF metrics(m.cell, device);
    double widest = 0;
    for (const FormTableBlock& block : table.blocks) {
        for (const FormTableCell& cell : block.cells)
            widest = std::max(widest, metrics.horizontalAdvance(FormTableCellText(cell, lengths)));
        // Only the last word is measured, as only that is painted: "Präsens Aktiv" gives "Aktiv".
        // Without a blank, rfind gives npos, and npos + 1 wraps to 0, which takes the whole
        // heading.
        for (const std::string& column : block.columns)
            widest = std::max(widest, metrics.horizontalAdvance(FromAnsi(column.substr(column.rfind(' ') + 1))));
    }
    // The 1.5 characters added leave room for the padding of 0.6 on either side that PaintBlock
    // takes off each cell.
    return widest + metrics.averageCharWidth() * 1.5;
}

std::size_t WidestBlock(const FormTable& table)
{
    // Starts at 1, because the page width is later divided by this number.
    std::size_t columns = 1;
    for (const FormTableBlock& block : table.blocks)
        columns = std::max(columns, block.columns.size());
    return columns;
}

void PaintBlock(QPainter& painter, const Metrics& m, const FormTableBlock& block, double left, double top,
                double columnWidth, const CellShade& shade, bool lengths)
{
    const double width = m.labelWidth + columnWidth * static_cast<double>(block.columns.size());
    const int headingRows = HeadingRows(block);
    const double tableTop = top;
    // Rows count from the top of the block with the heading rows included, so the first data row
    // is row headingRows, not 0.
    const auto cellRect = [&](int row, std::size_t column) {
        return QRectF(left + m.labelWidth + columnWidth * static_cast<double>(column), top + m.line * row, columnWidth,
                      m.line);
    };
    painter.setFont(m.cell);
    const double pad = QFontMetricsF(m.cell, painter.device()).averageCharWidth() * 0.6;

    // Headings: the tense over its two columns, the voice under it.
    if (!block.tenses.empty())
        for (std::size_t t = 0; t < block.tenses.size(); ++t) {
            // Tense t spans the columns 2t and 2t + 1, the third tense (t = 2) columns 4 and 5. A
            // block with tenses must therefore hold its columns in pairs.
            const QRectF over = cellRect(0, 2 * t).united(cellRect(0, 2 * t + 1));
            painter.drawText(over, Qt::AlignCenter, FromAnsi(block.tenses[t]));
        }
    for (std::size_t c = 0; c < block.columns.size(); ++c) {
        const std::string& column = block.columns[c];
        painter.drawText(cellRect(headingRows - 1, c).adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         FromAnsi(column.substr(column.rfind(' ') + 1)));
    }
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
        const int row = headingRows + static_cast<int>(r);
        painter.drawText(QRectF(left + pad, top + m.line * row, m.labelWidth - pad, m.line),
                         Qt::AlignLeft | Qt::AlignVCenter, FromAnsi(block.rows[r]));
        for (std::size_t c = 0; c < block.columns.size(); ++c) {
            const FormTableCell& cell = block.At(r, c);
            const QRectF rect = cellRect(row, c);
            // The shade is filled before the text is drawn, or it would cover the form. The rules
            // follow after all cells for the same reason.
            if (shade && cell.code)
                if (const std::optional<QColor> colour = shade(*cell.code))
                    painter.fillRect(rect, *colour);
            painter.drawText(rect.adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignVCenter, FormTableCellText(cell, lengths));
        }
    }

    // The rules: under the headings and between the rows, a line before each
    // tense, a frame round the whole.
    const double bottom = top + m.line * (headingRows + static_cast<double>(block.rows.size()));
    QPen thin(Qt::gray);
    // Width 0 is Qt's cosmetic pen: one device pixel, whatever the scale.
    thin.setWidthF(0);
    painter.setPen(thin);
    // Starts one row late, since the line right under the headings is drawn with the firm pen
    // further down.
    for (int row = headingRows + 1; row < headingRows + static_cast<int>(block.rows.size()); ++row)
        painter.drawLine(QPointF(left, top + m.line * row), QPointF(left + width, top + m.line * row));
    // With tenses, the odd columns get the thin line between the two voices of one tense. It
    // begins at the voice row, so that it does not cut through the tense centred above.
    for (std::size_t c = 1; c < block.columns.size(); ++c)
        if (block.tenses.empty() || c % 2 == 1)
            painter.drawLine(QPointF(left + m.labelWidth + columnWidth * static_cast<double>(c), top + m.line * (headingRows - 1)),
                             QPointF(left + m.labelWidth + columnWidth * static_cast<double>(c), bottom));
    QPen firm(Qt::black);
    // A hundredth of an inch, so 3 pixels at 300 dpi.
    firm.setWidthF(painter.device()->logicalDpiX() / 100.0);
    painter.setPen(firm);
    // With tenses the step is 2, and six columns get firm lines before 0, 2 and 4. Without them
    // the step is the whole width, which leaves the one line after the row labels.
    for (std::size_t c = 0; c < block.columns.size(); c += block.tenses.empty() ? block.columns.size() : 2)
        painter.drawLine(QPointF(left + m.labelWidth + columnWidth * static_cast<double>(c), tableTop),
                         QPointF(left + m.labelWidth + columnWidth * static_cast<double>(c), bottom));
    painter.drawLine(QPointF(left, top + m.line * headingRows), QPointF(left + width, top + m.line * headingRows));
    painter.drawRect(QRectF(left, tableTop, width, bottom - tableTop));
    // The caller draws the next block's title with this pen, so it must not stay at the firm
    // width's painter state by chance but is set plainly to black.
    painter.setPen(Qt::black);
}

} // namespace

// Gives the window and the printed page the same text, and WidestCell measures with it too. The
// form with macrons is already UTF-8, while the plain one has to be converted from the ANSI code
// page, which has no letters with macrons.
QString FormTableCellText(const FormTableCell& cell, bool lengths)
{
    if (cell.form.empty())
        return QStringLiteral("–");
    return lengths ? QString::fromStdString(cell.macrons) : FromAnsi(cell.form);
}

QString FormTableHeading(const FormTable& table)
{
    QString heading = FromAnsi(table.title);
    if (!table.meaning.empty())
        heading += QStringLiteral(" – ") + FromAnsi(table.meaning);
    return heading;
}

void PaintFormTablePage(QPainter& painter, const QRectF& area, const FormTable& table, const CellShade& shade,
                        bool lengths)
{
    QPaintDevice* device = painter.device();
    // The largest font at which the whole verb fits, both ways.
    double points = 10;
    Metrics m = MetricsAt(points, device, table);
    const double columns = static_cast<double>(WidestBlock(table));
    // Goes down from 10 points in half steps and measures everything again each time, as row
    // height and label width depend on the font. The search ends at 4 points at the latest.
    while (points > 4 && (PageHeight(m, table, device) > area.height() ||
                          m.labelWidth + WidestCell(m, table, device, lengths) * columns > area.width())) {
        points -= 0.5;
        m = MetricsAt(points, device, table);
    }
    // Spare width is shared among the columns. With an area of 3000, labels of 300 and 12 columns,
    // each gets 2700 / 12 * 0.98 = 220.5, unless the widest cell needs more.
    const double columnWidth = std::max(WidestCell(m, table, device, lengths), (area.width() - m.labelWidth) / columns * 0.98);

    painter.save();
    painter.setPen(Qt::black);
    double top = area.top();
    painter.setFont(m.heading);
    const double headingHeight = QFontMetricsF(m.heading, device).height();
    painter.drawText(QRectF(area.left(), top, area.width(), headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     FormTableHeading(table));
    top += headingHeight * 1.6;
    const double titleHeight = QFontMetricsF(m.blockTitle, device).height();
    for (const FormTableBlock& block : table.blocks) {
        painter.setFont(m.blockTitle);
        painter.drawText(QRectF(area.left(), top, area.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         FromAnsi(block.title));
        top += titleHeight * 1.3;
        // The last block keeps the columns of the others, only fewer of them.
        PaintBlock(painter, m, block, area.left(), top, columnWidth, shade, lengths);
        top += m.line * (HeadingRows(block) + static_cast<double>(block.rows.size())) + m.gap;
    }
    painter.restore();
}

bool PrintFormTables(QPagedPaintDevice& device, const std::vector<FormTable>& tables, const CellShade& shade,
                     bool lengths)
{
    // Set before the painter begins, so that it holds for the first page already. For a printer it
    // comes after the print dialog and replaces the page layout chosen there.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    for (const FormTable& table : tables) {
        // begin() has opened the first page, so newPage comes only between tables: three tables,
        // two calls. On failure the painter's destructor ends the painting.
        if (!first && !device.newPage())
            return false;
        first = false;
        // The painter's origin is the corner inside the margins, so the area starts at (0, 0) and
        // takes only its size from the paint rectangle.
        const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
        PaintFormTablePage(painter, QRectF(0, 0, page.width(), page.height()), table, shade, lengths);
    }
    return painter.end();
}

bool WriteFormTablesPdf(const QString& path, const std::vector<FormTable>& tables, const CellShade& shade,
                        bool lengths)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("Morvado"));
    QStringList verbs;
    for (const FormTable& table : tables)
        verbs << FromAnsi(table.title.substr(0, table.title.find(',')));
    writer.setTitle(QStringLiteral("Formentabelle: ") + verbs.join(QStringLiteral(", ")));
    return PrintFormTables(writer, tables, shade, lengths);
}
