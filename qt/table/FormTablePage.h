// A verb's table of forms (FormTable.h) drawn on pages: one verb a page,
// landscape, a header naming the verb and its meaning, then its blocks as
// ruled tables, the font made smaller until the whole verb fits. The window
// "Formentabelle" prints through it, morvado-table --pdf writes its PDF
// through it; it needs Qt's GUI library only, no widgets.
#pragma once

#include "core/trainer/exercise/FormTable.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

// The background of a cell, or none (white): the window shades the cells
// the learner has answered as its progress picture does.
using CellShade = std::function<std::optional<QColor>(const TaskCode&)>;

// What a cell shows: the form, with its macrons where the lengths are
// shown, "–" where the verb has none.
QString FormTableCellText(const FormTableCell& cell, bool lengths = false);

// The verb's line at the top of its page: "amare, amavi, amatus – lieben".
QString FormTableHeading(const FormTable& table);

// Draws one table into `area` of the painter's device.
void PaintFormTablePage(QPainter& painter, const QRectF& area, const FormTable& table, const CellShade& shade = {},
                        bool lengths = false);

// One table a page on `device` (a printer or a PDF writer), set to
// landscape A4 here; false when the device could not be painted on.
bool PrintFormTables(QPagedPaintDevice& device, const std::vector<FormTable>& tables, const CellShade& shade = {},
                     bool lengths = false);

// Writes the tables as a PDF to `path` (titled "Formentabelle" and the
// verbs). False when the file could not be written.
bool WriteFormTablesPdf(const QString& path, const std::vector<FormTable>& tables, const CellShade& shade = {},
                        bool lengths = false);
