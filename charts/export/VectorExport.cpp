#include "VectorExport.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <functional>
#if ZORVANTA_HAVE_SVG
#include <QSvgGenerator>
#endif

namespace zorvanta {

namespace {

// Fonts are resolved at the screen's 96 units per inch; at that resolution the SVG's size in
// millimetres is also the chart's size in CSS pixels.
constexpr int kUnitsPerInch = 96;
constexpr int kPointsPerInch = 72;

// A document of a drawing of `size`, encoded in memory by `write` onto the device it is given;
// empty for an empty size or when `write` fails.
QByteArray EncodeInMemory(const QSize& size, const std::function<bool(QIODevice& device)>& write)
{
    if (size.isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !write(buffer))
        return {};
    return bytes;
}

}  // namespace

QByteArray EncodeSvg(const ChartDrawing& draw, const QSize& size, const QString& title)
{
#if !ZORVANTA_HAVE_SVG
    static_cast<void>(draw);
    static_cast<void>(size);
    static_cast<void>(title);
    return {};
#else
    return EncodeInMemory(size, [&](QIODevice& device) {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(kUnitsPerInch);
        svg.setTitle(title);
        draw(svg, 1.0);
        return true;
    });
#endif
}

QByteArray EncodePdf(const ChartDrawing& draw, const QSize& size, const QString& title)
{
    return EncodeInMemory(size, [&](QIODevice& device) {
        // The writer finishes the document when it goes, at the end of this function.
        QPdfWriter pdf(&device);
        pdf.setResolution(kUnitsPerInch);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Zorvanta"));
        const QPageLayout page(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0));
        if (!pdf.setPageLayout(page))
            return false;
        // The page is the chart's size in points, 4/3 device units each at 96 units per inch.
        draw(pdf, static_cast<qreal>(kUnitsPerInch) / kPointsPerInch);
        return true;
    });
}

}  // namespace zorvanta
