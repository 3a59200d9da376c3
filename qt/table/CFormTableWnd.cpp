/*
 * Shows one verb's forms in three tables and shades each cell by the learner's counts. A new verb
 * is built into m_table, Fill writes the texts and headings, and Refresh then colours the cells
 * and fits the table sizes, so Fill has to come before Refresh. Blocks, tables and titles belong
 * together by index alone. Printing and the PDF reuse the same m_table, Shade and length setting,
 * so paper and screen agree.
 */
#include "qt/table/CFormTableWnd.h"

#include "core/help/ControlHelp.h"
#include "core/resources/FormTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/text/Windows1252.h"
#include "core/trainer/practice/HeatColour.h"
#include "core/trainer/practice/ProgressKeeper.h"
#include "qt/platform/AfxDialogs.h"
#include "qt/platform/AfxInput.h"
#include "qt/platform/AfxResources.h"
#include "qt/platform/CFormWnd.h"
#include "qt/practice/CPracticeWnd.h"
#include "qt/table/FormTablePage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// "Präsens Aktiv" becomes two heading lines, the tense over the voice.
QString ColumnHeading(const std::string& column)
{
    // Only the last blank becomes the line break, so a tense of two words stays together on its
    // line. A heading that begins with "Aktiv" is left on one line.
    QString heading = AnsiToQString(column);
    const qsizetype blank = heading.lastIndexOf(QLatin1Char(' '));
    if (blank > 0 && !heading.startsWith(QStringLiteral("Aktiv")))
        heading[blank] = QLatin1Char('\n');
    return heading;
}

// A table no taller and wider than its cells, so that the window scrolls as
// a whole and each table reads at a glance.
void FitToContents(QTableWidget& table)
{
    // The sections take their new sizes first, because length() below adds them up. Both scroll
    // bars are off, so a table fixed smaller than this sum would hide cells.
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
    // The headers' hints, not their sizes: a table not yet shown has none.
    const int width = table.verticalHeader()->sizeHint().width() + table.horizontalHeader()->length() +
                      2 * table.frameWidth();
    const int height = table.horizontalHeader()->sizeHint().height() + table.verticalHeader()->length() +
                       2 * table.frameWidth();
    table.setFixedSize(width, height);
}

} // namespace

CFormTableWnd::CFormTableWnd(QWidget* parent, ProgressKeeper& keeper)
    : QDialog(parent), m_keeper(keeper), m_verbLine(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Formentabelle"));
    // Set before the bold font is derived from font() below, so that the headings take the form's
    // typeface and size too.
    if (const DialogTemplate* form = FindDialogTemplate(IDD_MORVADO_FORM))
        setFont(CFormWnd::FormFont(*form));

    QFont bold = font();
    bold.setBold(true);
    m_verbLine->setFont(bold);
    m_verbLine->setTextFormat(Qt::PlainText);
    m_verbLine->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* inner = new QWidget;
    auto* innerLayout = new QVBoxLayout(inner);
    // Three tables, one for each block of the layout; Fill gives them their
    // headings and cells.
    for (int block = 0; block < 3; ++block) {
        auto* title = new QLabel(inner);
        title->setFont(bold);
        auto* table = new QTableWidget(inner);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab leaves the table for the next control instead of walking through its cells; the
        // arrow keys still move inside.
        table->setTabKeyNavigation(false);
        table->setWordWrap(false);
        SetDlgCtrlID(table, IDC_TABLE_FORMS);
        table->installEventFilter(this);
        title->setBuddy(table);
        innerLayout->addWidget(title);
        innerLayout->addWidget(table);
        m_titles.push_back(title);
        m_tables.push_back(table);
    }
    innerLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    const auto addButton = [this](QHBoxLayout* row, int id, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        SetDlgCtrlID(button, id);
        // Push buttons in a QDialog are auto-default by themselves, and Enter pressed in a table
        // would then set one off.
        button->setAutoDefault(false);
        button->installEventFilter(this);
        row->addWidget(button);
        return button;
    };
    auto* buttons = new QHBoxLayout;
    connect(addButton(buttons, IDC_TABLE_PRINT, QStringLiteral("Drucken…")), &QPushButton::clicked, this,
            &CFormTableWnd::OnPrint);
    connect(addButton(buttons, IDC_TABLE_PDF, QStringLiteral("Als PDF speichern…")), &QPushButton::clicked, this,
            &CFormTableWnd::OnSavePdf);
    buttons->addStretch();
    connect(addButton(buttons, IDC_TABLE_CLOSE, QStringLiteral("Schließen")), &QPushButton::clicked, this,
            &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_verbLine);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
}

void CFormTableWnd::ShowVerb(const VerbEntry& verb)
{
    // Before the first call m_verb is empty and equals no verb, so the first verb is filled in
    // whatever it is.
    if (m_verb == verb)
        return;
    m_verb = verb;
    m_table = BuildFormTable(verb);
    Fill();
}

void CFormTableWnd::ShowLengths(bool show)
{
    if (show == m_lengths)
        return;
    m_lengths = show;
    // Without a verb only the flag is kept; the Fill of the first ShowVerb reads it.
    if (m_verb)
        Fill();
}

// The colour for one form, or nothing when it was never answered. The empty result keeps "no
// answers" apart from "all wrong", which does get a colour. Counts are looked up by the shown
// verb's class, so answers given for other verbs of that class count here too.
std::optional<QColor> CFormTableWnd::Shade(const TaskCode& code) const
{
    const CellCounts counts = m_keeper.Get().Cell(m_table.classWord, code);
    if (counts.Total() == 0)
        return std::nullopt;
    const HeatRgb rgb = HeatColour(counts.right, counts.wrong);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void CFormTableWnd::Fill()
{
    m_verbLine->setText(m_verb && !m_verb->infinitive.empty() ? FormTableHeading(m_table)
                                                               : QStringLiteral("Kein Verb gezeigt."));
    for (std::size_t b = 0; b < m_tables.size() && b < m_table.blocks.size(); ++b) {
        const FormTableBlock& block = m_table.blocks[b];
        QTableWidget* table = m_tables[b];
        m_titles[b]->setText(AnsiToQString(block.title));
        table->setAccessibleName(AnsiToQString(block.title));
        // clear() deletes the old items and headings but keeps the row and column counts, so these
        // are set anew before the labels and items go in. The table owns each new item.
        table->clear();
        table->setRowCount(static_cast<int>(block.rows.size()));
        table->setColumnCount(static_cast<int>(block.columns.size()));
        QStringList columns;
        for (const std::string& column : block.columns)
            columns << ColumnHeading(column);
        table->setHorizontalHeaderLabels(columns);
        QStringList rows;
        for (const std::string& row : block.rows)
            rows << AnsiToQString(row);
        table->setVerticalHeaderLabels(rows);
        for (std::size_t r = 0; r < block.rows.size(); ++r)
            for (std::size_t c = 0; c < block.columns.size(); ++c)
                table->setItem(static_cast<int>(r), static_cast<int>(c),
                               new QTableWidgetItem(FormTableCellText(block.At(r, c), m_lengths)));
    }
    Refresh();
}

// Needs an item in every cell, as Fill leaves them, since item() gives null for a cell without
// one. It reads the counts afresh and leaves the texts alone, so it can be called after each
// answer.
void CFormTableWnd::Refresh()
{
    for (std::size_t b = 0; b < m_tables.size() && b < m_table.blocks.size(); ++b) {
        const FormTableBlock& block = m_table.blocks[b];
        QTableWidget* table = m_tables[b];
        for (std::size_t r = 0; r < block.rows.size(); ++r)
            for (std::size_t c = 0; c < block.columns.size(); ++c) {
                QTableWidgetItem* item = table->item(static_cast<int>(r), static_cast<int>(c));
                const FormTableCell& cell = block.At(r, c);
                const std::optional<QColor> colour = cell.code ? Shade(*cell.code) : std::nullopt;
                // An empty brush takes back a colour set earlier and returns the cell to the
                // table's own look; the same goes for the text colour and the tooltip, which is
                // set even when empty.
                item->setBackground(colour ? QBrush(*colour) : QBrush());
                // Dark text on every shade of the scale, whatever the desktop's colours.
                item->setForeground(colour ? QBrush(Qt::black) : QBrush());
                QString tip;
                if (colour) {
                    const CellCounts counts = m_keeper.Get().Cell(m_table.classWord, *cell.code);
                    tip = QStringLiteral("%1 von %2 richtig").arg(counts.right).arg(counts.Total());
                }
                item->setToolTip(tip);
            }
        // Comes after the texts are in place, as Fill ends with this method; new forms or shown
        // lengths can change the column widths.
        FitToContents(*table);
    }
}

void CFormTableWnd::Open()
{
    adjustSize();
    // Wide enough for the indicative without a sideways scroll bar, where
    // the screen allows.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen && !m_tables.empty()) {
        const QRect work = screen->availableGeometry();
        const QScrollArea* scroll = findChild<QScrollArea*>();
        // The height is asked of the widget inside the scroll area, which holds all three tables;
        // the scroll area's own hint need not be that tall.
        const int tables = scroll && scroll->widget() ? scroll->widget()->sizeHint().height() : 0;
        const int wanted = m_tables.front()->width() + 60;
        // With a first table 900 wide, 960 is wanted: a work area 1280 wide allows it (limit
        // 1240), one 960 wide cuts it to 920 and the scroll area takes up the rest.
        resize(std::min(wanted, work.width() - 40), std::min(tables + 3 * m_verbLine->sizeHint().height() + 60,
                                                             work.height() - 80));
    }
    // Only a hidden window is placed, so calling Open again leaves it where the user moved it. No
    // remembered place is passed in.
    if (!isVisible())
        move(CPracticeWnd::PlaceBesideTask(*this, std::nullopt));
    show();
    raise();
    activateWindow();
}

void CFormTableWnd::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Formentabelle"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Formentabelle drucken"));
    // Cancelling ends quietly; the message below is for a print that was started and failed.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintFormTables(printer, {m_table}, [this](const TaskCode& code) { return Shade(code); }, m_lengths))
        AfxMessageBox(this, "Die Formentabelle konnte nicht gedruckt werden."_ansi);
}

void CFormTableWnd::OnSavePdf()
{
    const std::optional<std::string> path =
        AfxGetFileName(this, false, "Formentabelle als PDF speichern", {}, "PDF-Dateien (*.pdf);;Alle Dateien (*)");
    if (!path)
        return;
    QString file = QString::fromLocal8Bit(path->c_str());
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && !file.contains(QLatin1Char('.')))
        file += QStringLiteral(".pdf");
    // Shade is handed over as a function, so the page code needs to know nothing of the keeper.
    if (!WriteFormTablesPdf(file, {m_table}, [this](const TaskCode& code) { return Shade(code); }, m_lengths))
        AfxMessageBox(this, "Die PDF-Datei konnte nicht geschrieben werden."_ansi);
}

// Runs for the tables and buttons that installed it in the constructor, all of them widgets, which
// the cast below relies on. Plain F1 is used up here by returning true; with Shift or another
// modifier it goes on to QDialog like every other key.
bool CFormTableWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            ShowF1Help(HelpInfoFor(static_cast<QWidget*>(watched)));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
