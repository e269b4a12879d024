#include "Report.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace zorvanta {

namespace {

constexpr qreal kMargin = 36.0;        // half an inch
constexpr qreal kGutter = 18.0;        // between the two table columns
constexpr qreal kGap = 10.0;           // between blocks
constexpr qreal kTitlePoints = 16.0;
constexpr qreal kHeadingPoints = 10.0;
constexpr qreal kTextPoints = 8.5;     // never below 7 points
constexpr qreal kLabelShare = 0.5;     // of a table column, at most, for the labels
constexpr qreal kGridLabelShare = 0.3; // of the page's width, at most, for a grid's labels

// A font `points` tall on the page. The page is laid out in points, which the painter may
// scale to a finer device (a printer): the device resolves point sizes at its own resolution
// before that scale, so the size asked for is taken back by the same ratio.
QFont Font(const QPainter& painter, qreal points, bool bold)
{
    QFont font = painter.font();
    const int dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 72;
    font.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 72));
    font.setBold(bold);
    return font;
}

// Draws a text wrapped within `width` (at words, or anywhere with Qt::TextWrapAnywhere), from
// `top`; returns its height.
qreal DrawWrapped(QPainter& painter, const QFont& font, qreal left, qreal top, qreal width, const QString& text,
                  int wrap = Qt::TextWordWrap)
{
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.boundingRect(QRectF(left, top, width, 1e6), wrap, text);
    painter.setFont(font);
    painter.drawText(QRectF(left, top, width, box.height()), wrap, text);
    return std::max(box.height(), metrics.lineSpacing());
}

// Draws a rule under a row that ends at `bottom`.
void RuleUnder(QPainter& painter, qreal left, qreal width, qreal bottom)
{
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(QPointF(left, bottom + 1.0), QPointF(left + width, bottom + 1.0));
    painter.setPen(Qt::black);
}

// Draws a table at (left, top) in `width`; returns its height.
qreal DrawTable(QPainter& painter, const ReportTable& table, qreal left, qreal top, qreal width)
{
    const QFont heading = Font(painter, kHeadingPoints, true);
    const QFont text = Font(painter, kTextPoints, false);
    const QFontMetricsF metrics(text);
    qreal labelWidth = 0.0;
    for (const ResultRow& row : table.Rows)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(row.Label));
    labelWidth = std::min(labelWidth + 6.0, width * kLabelShare);

    qreal y = top;
    y += DrawWrapped(painter, heading, left, y, width, table.Heading) + 2.0;
    for (const ResultRow& row : table.Rows) {
        const qreal labelHeight = DrawWrapped(painter, text, left, y, labelWidth - 6.0, row.Label);
        const qreal valueHeight = DrawWrapped(painter, text, left + labelWidth, y, width - labelWidth, row.Value);
        const qreal height = std::max(labelHeight, valueHeight);
        RuleUnder(painter, left, width, y + height);
        y += height + 2.0;
    }
    return y - top;
}

// Draws a grid across `width` from (left, top): the labels' column, then the value columns
// sharing the rest; a value too long for its column wraps anywhere. Returns its height.
qreal DrawGrid(QPainter& painter, const ReportGrid& grid, qreal left, qreal top, qreal width)
{
    const QFont heading = Font(painter, kHeadingPoints, true);
    const QFont bold = Font(painter, kTextPoints, true);
    const QFont text = Font(painter, kTextPoints, false);
    const QFontMetricsF metrics(text);
    qreal labelWidth = 0.0;
    for (const QStringList& row : grid.Rows)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(row.value(0)));
    labelWidth = std::min(labelWidth + 6.0, width * kGridLabelShare);
    const qreal columnWidth = grid.Columns.isEmpty() ? 0.0 : (width - labelWidth) / grid.Columns.size();

    // Each row: its cells side by side, as high as the highest.
    const auto drawRow = [&](const QStringList& cells, const QFont& valueFont, qreal y) {
        qreal height = DrawWrapped(painter, text, left, y, labelWidth - 6.0, cells.value(0));
        for (qsizetype column = 1; column < cells.size(); ++column)
            height = std::max(height, DrawWrapped(painter, valueFont, left + labelWidth + (column - 1) * columnWidth, y,
                                                  columnWidth - 4.0, cells[column], Qt::TextWrapAnywhere));
        RuleUnder(painter, left, width, y + height);
        return height + 2.0;
    };
    qreal y = top;
    y += DrawWrapped(painter, heading, left, y, width, grid.Heading) + 2.0;
    y += drawRow(QStringList{QString()} + grid.Columns, bold, y);
    for (const QStringList& row : grid.Rows)
        y += drawRow(row, text, y);
    return y - top;
}

}  // namespace

QPageSize ReportPageSize(const QLocale& locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

void PaintReport(QPainter& painter, const QSizeF& pageSize, const ReportContents& contents)
{
    painter.save();
    painter.setPen(Qt::black);
    const qreal width = pageSize.width() - 2.0 * kMargin;
    qreal y = kMargin;

    y += DrawWrapped(painter, Font(painter, kTitlePoints, true), kMargin, y, width, contents.Title);
    y += DrawWrapped(painter, Font(painter, kTextPoints, false), kMargin, y, width, contents.Subtitle) + kGap;

    // Tables in two columns, each going to the shorter one, in their order.
    const qreal columnWidth = (width - kGutter) / 2.0;
    qreal columnBottom[2] = {y, y};
    for (const ReportTable& table : contents.Tables) {
        const int column = columnBottom[1] < columnBottom[0] ? 1 : 0;
        const qreal left = kMargin + column * (columnWidth + kGutter);
        columnBottom[column] += DrawTable(painter, table, left, columnBottom[column], columnWidth) + kGap;
    }
    y = std::max(columnBottom[0], columnBottom[1]);
    for (const ReportGrid& grid : contents.Grids)
        y += DrawGrid(painter, grid, kMargin, y, width) + kGap;

    const QFont heading = Font(painter, kHeadingPoints, true);
    const qreal headingHeight = QFontMetricsF(heading).lineSpacing() + 2.0;
    const qreal bottom = pageSize.height() - kMargin;
    // A chart under its heading in a slot of the page, framed.
    const auto drawChart = [&](const ReportChart& chart, const QRectF& slot, qreal chartWidth, qreal chartHeight) {
        const qreal headingBottom = slot.top() + DrawWrapped(painter, heading, slot.left(), slot.top(), slot.width(), chart.Heading) + 2.0;
        const QRectF target(slot.left() + (slot.width() - chartWidth) / 2.0, headingBottom, chartWidth, chartHeight);
        chart.Paint(painter, target);
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(target);
        painter.setPen(Qt::black);
        return headingBottom + chartHeight;
    };
    if (contents.ChartsFillPage && !contents.Charts.isEmpty()) {
        // The first chart alone across the width, then the others two by two.
        const qsizetype rows = 1 + contents.Charts.size() / 2;
        const qreal rowHeight = std::max(0.0, (bottom - y) / static_cast<qreal>(rows) - headingHeight - kGap);
        const qreal halfWidth = (width - kGutter) / 2.0;
        for (qsizetype i = 0; i < contents.Charts.size(); ++i) {
            const bool alone = i == 0 || (i % 2 == 1 && i + 1 == contents.Charts.size());
            const qreal slotWidth = alone ? width : halfWidth;
            const qreal left = kMargin + (i > 0 && i % 2 == 0 ? halfWidth + kGutter : 0.0);
            const qreal bottomOfChart = drawChart(contents.Charts[i], QRectF(left, y, slotWidth, rowHeight), slotWidth, rowHeight);
            if (alone || i % 2 == 0)
                y = bottomOfChart + kGap;
        }
        painter.restore();
        return;
    }

    // The charts share what is left of the page, as large as their shapes allow: one under the
    // other, or side by side when that draws them larger.
    const auto heightOverWidth = [](const ReportChart& chart) { return chart.Shape.height() / chart.Shape.width(); };
    qreal stackedHeight = 0.0;  // at the full width
    qreal tallest = 0.0;
    for (const ReportChart& chart : contents.Charts) {
        stackedHeight += width * heightOverWidth(chart);
        tallest = std::max(tallest, heightOverWidth(chart));
    }
    const qreal count = static_cast<qreal>(contents.Charts.size());
    const qreal stackedRoom = std::max(0.0, bottom - y - count * (headingHeight + kGap));
    const qreal stackedWidth = stackedHeight > 0.0 ? width * std::min(1.0, stackedRoom / stackedHeight) : width;
    const qreal sideWidth = count > 0 ? (width - (count - 1) * kGutter) / count : width;
    const qreal sideRoom = std::max(0.0, bottom - y - headingHeight - kGap);
    const qreal besideWidth = tallest > 0.0 ? std::min(sideWidth, sideRoom / tallest) : sideWidth;
    const bool beside = count > 1 && besideWidth > stackedWidth;

    qreal left = kMargin;
    for (const ReportChart& chart : contents.Charts) {
        const qreal slot = beside ? sideWidth : width;
        const qreal chartWidth = beside ? besideWidth : stackedWidth;
        const qreal bottomOfChart =
            drawChart(chart, QRectF(left, y, slot, 0.0), chartWidth, chartWidth * heightOverWidth(chart));
        if (beside)
            left += sideWidth + kGutter;
        else
            y = bottomOfChart + kGap;
    }
    painter.restore();
}

QByteArray EncodeReportPdf(const ReportContents& contents, const QPageSize& pageSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);  // one unit, one point
        pdf.setTitle(contents.Title);
        pdf.setCreator(QStringLiteral("Zorvanta"));
        if (!pdf.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))))
            return {};
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        PaintReport(painter, pageSize.size(QPageSize::Point), contents);
    }
    return bytes;
}

void PrintReport(const ReportContents& contents, QPrinter& printer)
{
    // Laid out from the paper's corner, the printer's margins left to the page's own.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Printing failed.");
    // The page is laid out in points whatever the printer's resolution.
    const qreal scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    PaintReport(painter, printer.pageLayout().fullRect(QPageLayout::Point).size(), contents);
}

void PrintReportWithDialog(const ReportContents& contents, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(ReportPageSize(QLocale::system()));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        PrintReport(contents, printer);
}

}  // namespace zorvanta
