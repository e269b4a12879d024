// Charts saved as SVG and PDF drawings: real documents of the chart's size, their texts kept
// as text, showing what the bitmap shows.
#include "ImageExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#if ZORVANTA_HAVE_SVG
#include <QSvgRenderer>
#endif
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest/QTest>

#include "ChartBuilders.h"
#include "ExternalProgram.h"
#include "ChartView.h"
#include "QueueCases.h"

namespace zorvanta {
namespace {


#if ZORVANTA_HAVE_SVG
// Filled by ReadSvg. Parsed stays false when the first element is not svg or the XML has an error,
// and each text is collapsed to single spaces.
struct SvgSummary {
    bool Parsed = false;
    QString Width;
    QString Height;
    QString ViewBox;
    QStringList Texts;
    int Shapes = 0;  // paths, rectangles, lines and polylines
};

// Streams the XML and looks only at start elements. The first must be svg, whose width, height and
// viewBox are kept; after it, text elements are collected and path, rect, polyline and line
// elements counted.
SvgSummary ReadSvg(const QByteArray& bytes)
{
    SvgSummary summary;
    QXmlStreamReader xml(bytes);
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (root) {
            root = false;
            if (name != u"svg")
                return summary;
            summary.Width = xml.attributes().value("width").toString();
            summary.Height = xml.attributes().value("height").toString();
            summary.ViewBox = xml.attributes().value("viewBox").toString();
        } else if (name == u"text") {
            // With IncludeChildElements, readElementText consumes everything up to the closing
            // tag, so child elements add to the text and never reach the shape branch.
            summary.Texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (name == u"path" || name == u"rect" || name == u"polyline" || name == u"line") {
            ++summary.Shapes;
        }
    }
    summary.Parsed = !xml.hasError();
    return summary;
}
#endif

using test::Poppler;
using test::RunProgram;

class VectorExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // 586 by 261 is the size later expected as the SVG viewBox and as the PDF page size in
        // points.
        view.resize(586, 261);
        view.SetContents(EnteringChartContents(cases::kDefaults, ComputeQueue(cases::kDefaults)));
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    // The file name's suffix picks the format. A file that cannot be opened gives empty bytes, so
    // the caller's checks fail instead of reading a missing file.
    QByteArray Save(const QString& name)
    {
        view.SaveToBitmapFile(Path(name));
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Drags from an eighth of the way into the plot area to its centre; for a plot 400 by 200 at
    // (50, 20) that is from (100, 45) to (250, 120). The window must be exposed first so the mouse
    // events reach it, and the drag must leave the view out of its automatic range.
    void ZoomWithTheMouse()
    {
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const QRect plot = view.PlotArea();
        const QPoint from = plot.topLeft() + QPoint(plot.width() / 8, plot.height() / 8);
        const QPoint to = plot.center();
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
        ASSERT_FALSE(view.IsAutoRange());
    }

    ChartView view;

private:
    QTemporaryDir folder_;
};

#if ZORVANTA_HAVE_SVG
TEST_F(VectorExportTest, SvgIsADrawingOfTheChartsSizeWithItsTextsAsText)
{
    // The upper-case name checks that the suffix is matched regardless of case.
    for (const char* name : {"Veicoli entranti.svg", "VEICOLI.SVG"}) {
        const SvgSummary svg = ReadSvg(Save(name));
        ASSERT_TRUE(svg.Parsed) << name;
        EXPECT_EQ(svg.ViewBox, "0 0 586 261") << name;
        EXPECT_TRUE(svg.Width.endsWith("mm") && svg.Height.endsWith("mm")) << name;
        // 586 CSS pixels are 155.04 mm.
        EXPECT_NEAR(svg.Width.chopped(2).toDouble(), 586 * 25.4 / 96, 0.01) << name;
        for (const char* text : {"Tempo", "Veicoli", "Veicoli in ingresso"})
            EXPECT_TRUE(svg.Texts.contains(QString::fromUtf8(text))) << name << ": " << text << " in "
                                                                     << svg.Texts.join('|').toStdString();
        EXPECT_GT(svg.Shapes, 5) << name << ": bars and lines as shapes";
    }
}

#endif

#if ZORVANTA_HAVE_SVG
TEST_F(VectorExportTest, SvgShowsWhatTheBitmapShowsAlsoZoomed)
{
    ZoomWithTheMouse();
    const QByteArray bytes = Save("zoomed.svg");
    QSvgRenderer renderer(bytes);
    ASSERT_TRUE(renderer.isValid());
    const QImage bitmap = view.RenderImage();
    QImage drawn(bitmap.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);  // the document must bring its own white background
    {
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(bitmap.size())));
    }
    // Anti-aliased text and line ends may differ; bars, axes and background must not.
    int alike = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QColor a = bitmap.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            alike += (std::abs(a.red() - b.red()) < 48 && std::abs(a.green() - b.green()) < 48
                      && std::abs(a.blue() - b.blue()) < 48) ? 1 : 0;
        }
    // A pixel is alike when every channel differs by less than 48. More than 97 percent must be
    // alike; for a 586 by 261 bitmap that is at least 148,358 of its 152,946 pixels.
    EXPECT_GT(alike, bitmap.width() * bitmap.height() * 97 / 100);
}

#endif

TEST_F(VectorExportTest, PdfIsOnePageOfTheChartsSizeWithSearchableText)
{
    for (const char* name : {"Veicoli entranti.pdf", "VEICOLI.PDF"}) {
        const QByteArray bytes = Save(name);
        ASSERT_TRUE(bytes.startsWith("%PDF-")) << name;
        EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")) << name;
        // Poppler gives no value when the tool cannot be run, and the test is then skipped rather
        // than failed.
        const std::optional<QString> info = Poppler("pdfinfo", {Path(name)});
        const std::optional<QString> text = Poppler("pdftotext", {Path(name), "-"});
        if (!info || !text)
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) are not installed";
        EXPECT_TRUE(info->contains(QRegularExpression("Pages:\\s+1\\n"))) << info->toStdString();
        // At one point per pixel, the 586 by 261 chart makes a 586 by 261 pt page.
        EXPECT_TRUE(info->contains(QRegularExpression("Page size:\\s+586 x 261 pts"))) << info->toStdString();
        for (const char* word : {"Tempo", "Veicoli", "Veicoli in ingresso"})
            EXPECT_TRUE(text->contains(QString::fromUtf8(word))) << name << ": " << word << " in "
                                                                << text->toStdString();
    }
}

#if ZORVANTA_HAVE_SVG
// Pixels clearly red (peak bars) or clearly green (the capacity line, which other renderers
// smooth over two rows): a channel well above the other two.
int CountColour(const QImage& image, bool red)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // For example, (200, 40, 60) counts as red since 200 - 60 = 140 >= 100, and (30, 90,
            // 30) counts as green since 90 >= 80 and 90 - 30 = 60 >= 50.
            count += red ? (c.red() - std::max(c.green(), c.blue()) >= 100)
                         : (c.green() >= 80 && c.green() - std::max(c.red(), c.blue()) >= 50);
        }
    return count;
}

// Share of pixels alike between two images of one size: text edges may differ, nothing else.
double AlikeShare(const QImage& a, const QImage& b)
{
    int alike = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            alike += (std::abs(p.red() - q.red()) < 48 && std::abs(p.green() - q.green()) < 48
                      && std::abs(p.blue() - q.blue()) < 48) ? 1 : 0;
        }
    // Both images must have the size of a, which the caller asserts before calling. The result
    // lies between 0 and 1.
    return static_cast<double>(alike) / (a.width() * a.height());
}
#endif

#if ZORVANTA_HAVE_SVG
TEST_F(VectorExportTest, OtherProgramsRenderTheFilesAsTheBitmapShowsTheChart)
{
    const QImage bitmap = view.RenderImage();
    Save("chart.svg");
    Save("chart.pdf");
    const std::optional<QByteArray> fromSvg = RunProgram("rsvg-convert", {"--width", "586", "--height", "261", Path("chart.svg")});
    // pdftoppm at 72 dpi turns each point of the page into one pixel, so both renderings can be
    // compared pixel for pixel with the bitmap.
    const std::optional<QByteArray> fromPdf = RunProgram("pdftoppm", {"-r", "72", "-png", "-singlefile", Path("chart.pdf")});
    if (!fromSvg || !fromPdf)
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) or pdftoppm (poppler-utils) is not installed";
    for (const auto& [name, bytes] : {std::pair{"svg", *fromSvg}, std::pair{"pdf", *fromPdf}}) {
        SCOPED_TRACE(name);
        QImage drawn = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), bitmap.size());
        // Nothing drawn that the chart does not show (the hidden legend's red and green items,
        // say), nothing missing; dotted grid lines and text edges may be rasterised otherwise.
        EXPECT_NEAR(CountColour(drawn, true), CountColour(bitmap, true), CountColour(bitmap, true) / 50 + 4);
        EXPECT_GE(CountColour(drawn, false), CountColour(bitmap, false));
        // Green may grow because the line is smoothed over two rows, but not beyond twice the
        // bitmap's count plus 8.
        EXPECT_LE(CountColour(drawn, false), 2 * CountColour(bitmap, false) + 8);
        EXPECT_GT(AlikeShare(drawn, bitmap), 0.95);
    }
}

#endif

TEST_F(VectorExportTest, PdfTextsHaveTheScreensSizeAndTheFilesCarryTheChartsName)
{
    view.SetDocumentTitle("Veicoli entranti");
    Save("sized.pdf");
    const std::optional<QByteArray> boxes = RunProgram("pdftotext", {"-bbox", Path("sized.pdf"), "-"});
    const std::optional<QByteArray> info = RunProgram("pdfinfo", {Path("sized.pdf")});
    if (!boxes || !info)
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) are not installed";
    // The axis title's word box is as tall as the font's line on screen, one point per pixel.
    const QRegularExpression tempo(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">Tempo<)re");
    const QRegularExpressionMatch match = tempo.match(QString::fromUtf8(*boxes));
    ASSERT_TRUE(match.hasMatch()) << boxes->toStdString();
    const double height = match.captured(2).toDouble() - match.captured(1).toDouble();
    const double screenHeight = QFontMetricsF(view.font()).height();
    EXPECT_NEAR(height, screenHeight, screenHeight * 0.12) << "a text box of " << height << " pt";
    // The document title set above must appear as the PDF's Title entry.
    EXPECT_TRUE(QString::fromUtf8(*info).contains(QRegularExpression("Title:\\s+Veicoli entranti\\n")))
        << info->toStdString();

#if ZORVANTA_HAVE_SVG
    const QByteArray svg = Save("named.svg");
    // The same title becomes the SVG's title element.
    EXPECT_TRUE(svg.contains("<title>Veicoli entranti</title>")) << svg.left(400).toStdString();
#endif
}

TEST_F(VectorExportTest, ZeroSizedChartFailsAndCreatesNothing)
{
    view.resize(0, 0);
    for (const char* name : {"empty.svg", "empty.pdf"}) {
        // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the
        // runtime_error; any other exception type fails the expectation.
        EXPECT_THROW(
            {
                try {
                    view.SaveToBitmapFile(Path(name));
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "Saving bitmap failed.");
                    throw;
                }
            },
            std::runtime_error)
            << name;
    }
    // Path(".") is the temporary folder itself, which must hold no file at all, not even a partly
    // written one.
    EXPECT_TRUE(QDir(Path(".")).entryList(QDir::Files).isEmpty());
}

#if ZORVANTA_HAVE_SVG
TEST_F(VectorExportTest, ImageSavedUnderAVectorNameIsPlacedInTheDrawing)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // A bitmap saved under an svg name becomes a drawing whose viewBox is the image's 40 by 30
    // pixels. Rendered onto white, it must show the blue at its centre.
    WriteImageFile(image, Path("picture.svg"));
    QSvgRenderer renderer(Path("picture.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 40, 30));
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    EXPECT_EQ(drawn.pixel(20, 15), qRgb(0, 0, 255));
}

#endif

}  // namespace
}  // namespace zorvanta
