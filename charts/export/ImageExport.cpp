/*
 * Picks the format from the file name's extension, encodes the whole file into memory, and only
 * then passes the bytes to WriteFileBytes. Bitmaps go through Qt's writer or WriteGif and then
 * lose their stored resolution. SVG and PDF go through EncodeSvg or EncodePdf, and a bitmap saved
 * in either is drawn in as a picture. Every encoding failure becomes the same std::runtime_error
 * the file writer uses, so the user sees one wording.
 */
#include "ImageExport.h"

#include <stdexcept>

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include "FileWriting.h"
#include "GifWriter.h"
#include "ImageResolution.h"

namespace zorvanta {

namespace {

constexpr char kSaveFailed[] = "Saving bitmap failed.";
constexpr int kJpegQuality = 90;
constexpr int kTiffLzwCompression = 1;

const char* QtFormatName(ImageFileFormat format)
{
    switch (format) {
    case ImageFileFormat::Png: return "png";
    case ImageFileFormat::Jpeg: return "jpeg";
    case ImageFileFormat::Bmp: return "bmp";
    case ImageFileFormat::Gif: return "gif";
    case ImageFileFormat::Tiff: return "tiff";
    case ImageFileFormat::Svg: return "svg";
    case ImageFileFormat::Pdf: return "pdf";
    }
    // Reached only for a value outside the enum.
    return "";
}

bool Encode(const QImage& image, ImageFileFormat format, QIODevice& device)
{
    // Qt has no GIF writer.
    if (format == ImageFileFormat::Gif)
        return WriteGif(image, device);
    // An explicit format: the ".ico" and ".hdp" names must still receive PNG data.
    QImageWriter writer(&device, QtFormatName(format));
    // The quality and compression settings apply only to their own format; the other writers keep
    // Qt's defaults.
    if (format == ImageFileFormat::Jpeg)
        writer.setQuality(kJpegQuality);
    if (format == ImageFileFormat::Tiff)
        writer.setCompression(kTiffLzwCompression);
    // Fails too when the TIFF plug-in is missing at run time.
    return writer.write(image);
}

QByteArray WithoutResolution(QByteArray bytes, ImageFileFormat format)
{
    // GIF, SVG and PDF fall through and are returned unchanged.
    switch (format) {
    case ImageFileFormat::Png: return PngWithoutResolution(std::move(bytes));
    case ImageFileFormat::Jpeg: return JpegWithoutResolution(std::move(bytes));
    case ImageFileFormat::Bmp: return BmpWithoutResolution(std::move(bytes));
    case ImageFileFormat::Tiff: return TiffWithoutResolution(std::move(bytes));
    case ImageFileFormat::Gif:  // stores no resolution
    case ImageFileFormat::Svg:
    case ImageFileFormat::Pdf:
        break;
    }
    return bytes;
}

QByteArray EncodeVector(const ChartDrawing& draw, const QSize& size, ImageFileFormat format, const QString& title)
{
    // Any format other than SVG is encoded as PDF here, so callers must pass only the two vector
    // formats.
    QByteArray bytes = format == ImageFileFormat::Svg ? EncodeSvg(draw, size, title) : EncodePdf(draw, size, title);
    // Empty bytes mean an empty size, a build without Qt Svg, or a writer that failed; all three
    // reach the user as the same message.
    if (bytes.isEmpty())
        throw std::runtime_error(kSaveFailed);
    return bytes;
}

ImageFileFormat RequiredFormat(const QString& fileName)
{
    const std::optional<ImageFileFormat> format = ImageFormatForFileName(fileName);
    if (!format)
        throw std::runtime_error(kSaveFailed);
    return *format;
}

}  // namespace

QString FileNameExtension(const QString& fileName)
{
    // Walks back from the end and gives up at the first separator. For example, "out.d/chart.PNG"
    // gives ".PNG", but "out.d/chart" gives an empty string rather than ".d/chart".
    for (qsizetype i = fileName.size(); i-- > 0;) {
        const QChar character = fileName.at(i);
        if (character == u'.')
            return fileName.mid(i);
        if (character == u'\\' || character == u'/' || character == u':')
            break;
    }
    return {};
}

bool IsVectorFormat(ImageFileFormat format)
{
    return format == ImageFileFormat::Svg || format == ImageFileFormat::Pdf;
}

std::optional<ImageFileFormat> ImageFormatForFileName(const QString& fileName)
{
    struct Entry {
        const char16_t* Extension;
        ImageFileFormat Format;
    };
    static constexpr Entry kTable[] = {
        {u".png", ImageFileFormat::Png},   {u".jpg", ImageFileFormat::Jpeg},
        {u".jpeg", ImageFileFormat::Jpeg}, {u".bmp", ImageFileFormat::Bmp},
        {u".gif", ImageFileFormat::Gif},   {u".tif", ImageFileFormat::Tiff},
        {u".tiff", ImageFileFormat::Tiff}, {u".ico", ImageFileFormat::Png},
        {u".hdp", ImageFileFormat::Png},   {u".pdf", ImageFileFormat::Pdf},
#if ZORVANTA_HAVE_SVG
        {u".svg", ImageFileFormat::Svg},
#endif
    };
    const QString extension = FileNameExtension(fileName);
    // The comparison ignores case, so ".JPG" matches. "chart.png.bak" yields ".bak", which is
    // unknown.
    for (const Entry& entry : kTable)
        if (extension.compare(QString::fromUtf16(entry.Extension), Qt::CaseInsensitive) == 0)
            return entry.Format;
    return std::nullopt;
}

QByteArray EncodeBitmap(const QImage& image, ImageFileFormat format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A vector format is refused before any encoding, since this buffer would receive only pixels.
    if (IsVectorFormat(format) || !buffer.open(QIODevice::WriteOnly) || !Encode(image, format, buffer))
        throw std::runtime_error(kSaveFailed);
    return WithoutResolution(std::move(bytes), format);
}

QImage RenderDrawing(const ChartDrawing& draw, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // An empty size gives a null image, which is returned without drawing.
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    // A scale of 1.0 means one logical unit per pixel.
    draw(image, 1.0);
    return image;
}

void WriteImageFile(const QImage& image, const QString& fileName, const QString& title)
{
    const ImageFileFormat format = RequiredFormat(fileName);
    if (!IsVectorFormat(format)) {
        WriteFileBytes(EncodeBitmap(image, format), fileName);
        return;
    }
    // The explicit rectangles map one image pixel to one logical unit whatever the image's device
    // pixel ratio. The scale then stretches the image to the device, for example 4/3 units per
    // pixel in a PDF.
    const auto drawImage = [&image](QPaintDevice& device, qreal scale) {
        QPainter painter(&device);
        painter.scale(scale, scale);
        painter.drawImage(QRect(QPoint(0, 0), image.size()), image, image.rect());
    };
    WriteFileBytes(EncodeVector(drawImage, image.size(), format, title), fileName);
}

void WriteDrawingFile(const ChartDrawing& draw, const QSize& size, const QString& fileName, const QString& title)
{
    const ImageFileFormat format = RequiredFormat(fileName);
    const QByteArray bytes = IsVectorFormat(format) ? EncodeVector(draw, size, format, title)
                                                    : EncodeBitmap(RenderDrawing(draw, size), format);
    WriteFileBytes(bytes, fileName);
}

}  // namespace zorvanta
