/*
 * Writes the logo to a file, choosing by the path's extension between a scalable SVG drawing and a
 * raster picture of a given side. Every failure goes through Fail, which throws std::runtime_error
 * naming the path and the reason.
 */
#include "IconFiles.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#if ZORVANTA_HAVE_SVG
#include <QSvgGenerator>
#endif

#include <stdexcept>

#include "LogoArtwork.h"

namespace zorvanta {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("Cannot write the icon %1: %2").arg(path, reason).toStdString());
}

void WriteSvg(const QString& path)
{
#if !ZORVANTA_HAVE_SVG
    // Builds without Qt Svg cannot write SVG, so this path always throws there.
    Fail(path, QStringLiteral("this build has no Qt Svg to write a scalable icon"));
#else
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setTitle(QStringLiteral("Zorvanta"));
    svg.setDescription(QStringLiteral("The Zorvanta logo"));
    // Size and view box both match the logo canvas, so the drawing keeps its proportions at any
    // display size.
    svg.setSize(QSize(kLogoCanvasSide, kLogoCanvasSide));
    svg.setViewBox(QRect(0, 0, kLogoCanvasSide, kLogoCanvasSide));
    QPainter painter;
    if (!painter.begin(&svg))
        Fail(path, QStringLiteral("the file cannot be opened"));
    PaintLogo(painter, QRectF(0.0, 0.0, kLogoCanvasSide, kLogoCanvasSide));
    painter.end();
#endif
}

void WriteRaster(const QString& path, int side)
{
    // Up to 1024: the largest icon any desktop asks for (a macOS bundle's).
    if (side < 1 || side > 1024)
        Fail(path, QStringLiteral("the side %1 is not between 1 and 1024 pixels").arg(side));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        PaintLogo(painter, QRectF(0.0, 0.0, side, side));
    }
    QImageWriter writer(path);
    // Converted to non-premultiplied ARGB32 before writing; QImageWriter picks the format from the
    // path's extension.
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        Fail(path, writer.errorString());
}

}  // namespace

void WriteIconFile(const QString& path, int side)
{
    // The extension is compared without regard to case, so "ICON.SVG" is also written as SVG, and
    // the side is then unused.
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        WriteSvg(path);
    else
        WriteRaster(path, side);
}

}  // namespace zorvanta
