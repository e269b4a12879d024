#include "VectorExport.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#if ZORVANTA_HAVE_SVG
#include <QSvgGenerator>
#endif

namespace zorvanta {

namespace {

// Fonts are resolved at the screen's 96 units per inch; at that resolution the SVG's size in
// millimetres is also the chart's size in CSS pixels.
constexpr int kUnitsPerInch = 96;
constexpr int kPointsPerInch = 72;

}  // namespace

QByteArray EncodeSvg(const ChartDrawing& draw, const QSize& size, const QString& title)
{
#if !ZORVANTA_HAVE_SVG
    static_cast<void>(draw);
    static_cast<void>(size);
    static_cast<void>(title);
    return {};
#else
    if (size.isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kUnitsPerInch);
    svg.setTitle(title);
    draw(svg, 1.0);
    return bytes;
#endif
}

QByteArray EncodePdf(const ChartDrawing& draw, const QSize& size, const QString& title)
{
    if (size.isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kUnitsPerInch);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Zorvanta"));
        const QPageLayout page(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0));
        if (!pdf.setPageLayout(page))
            return {};
        // The page is the chart's size in points, 4/3 device units each at 96 units per inch.
        draw(pdf, static_cast<qreal>(kUnitsPerInch) / kPointsPerInch);
    }  // the writer finishes the document when its painter ends, at the latest here
    return bytes;
}

}  // namespace zorvanta
