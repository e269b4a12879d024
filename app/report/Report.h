#pragma once

#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

#include "ResultsClipboard.h"

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace zorvanta {

/// A table of the report: a heading and its rows of label and value.
struct ReportTable {
    QString Heading;
    QList<ResultRow> Rows;
};

/// A table of several value columns: a heading, the columns' names and rows of a label
/// followed by one value per column. It spans the page's width.
struct ReportGrid {
    QString Heading;
    QStringList Columns;
    QList<QStringList> Rows;
};

/// A chart is laid out on the page as on a 96-dpi screen, so its texts keep their screen size
/// in points: logical units per point (ChartView::PaintInto).
inline constexpr qreal kReportChartUnitsPerPoint = 96.0 / 72.0;

/// A chart of the report: its heading, its shape (width over height) and how it draws itself
/// into a rectangle of the page [points] (ChartView::PaintInto).
struct ReportChart {
    QString Heading;
    QSizeF Shape;
    std::function<void(QPainter& painter, const QRectF& target)> Paint;
};

/// Everything one report page shows.
struct ReportContents {
    QString Title;     ///< the program's name and version
    QString Subtitle;  ///< when the report was made
    QList<ReportTable> Tables;
    QList<ReportGrid> Grids;  ///< below the tables, above the charts
    QList<ReportChart> Charts;
    /// The charts fill the rest of the page whatever their shapes: the first across the page's
    /// width, the others in pairs side by side below it, the rows sharing the height left. Each
    /// chart is laid out for the rectangle it gets, its ticks and legend fitted to it.
    bool ChartsFillPage = false;
};

/// A4, or US Letter where the locale measures in the US system.
QPageSize ReportPageSize(const QLocale& locale);

/// Lays the report out on one page of `pageSize` [points]: the title, the tables in two
/// columns, then the charts scaled to the room left, as large as their shape allows, or filling
/// it (ChartsFillPage). Every text is at least 7 points: tables keep their size, and the charts
/// give way.
void PaintReport(QPainter& painter, const QSizeF& pageSize, const ReportContents& contents);

/// The report as a one-page PDF of that page size, its texts real text with embedded fonts,
/// its charts shapes. Empty when the PDF writer fails.
QByteArray EncodeReportPdf(const ReportContents& contents, const QPageSize& pageSize);

/// Prints the report on one page of the printer's page size, as the PDF shows it.
void PrintReport(const ReportContents& contents, QPrinter& printer);

/// Asks for a printer in the print dialog, over `parent`, on the locale's page size, and prints
/// the report there; nothing on Cancel.
void PrintReportWithDialog(const ReportContents& contents, QWidget* parent);

}  // namespace zorvanta
