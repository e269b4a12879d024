/*
 * Tests of image export. ImageFormatForFileName and FileNameExtension map a name's last extension
 * to an ImageFileFormat. EncodeBitmap encodes an image in memory, WriteImageFile writes it to a
 * file and throws std::runtime_error on failure, and ChartView::SaveToBitmapFile saves a chart.
 * Each written file is decoded by sniffing its content and compared with the source: exactly for
 * lossless formats, and only at the white corners for JPEG. The failure tests check the message
 * thrown, that no new or temporary file remains, and that an existing file keeps its bytes. Each
 * ImageExportTest owns a temporary folder whose entries are listed after a save.
 */
#include "ImageExport.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "ChartBuilders.h"
#include "ExportTestSupport.h"
#include "ChartView.h"
#include "QueueCases.h"

namespace zorvanta {
namespace {

using exporttest::ErrorOf;
using exporttest::ReadBytes;

// Colours written as 0xAARRGGBB, all fully opaque. The pixel checks below compare against them
// exactly.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlueColour = 0xFF0000FF;
constexpr QRgb kRedColour = 0xFFFF0000;
constexpr QRgb kGreenColour = 0xFF008000;
constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kGrey = 0xFF808080;

// White with bars and a line in the charts' colours, leaving the corners white.
QImage ChartLikeImage()
{
    // RGB32, so the source compares equal to decoded images, which Decode also converts to RGB32.
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.fillRect(10, 20, 20, 50, QColor::fromRgba(kBlueColour));
    painter.fillRect(30, 10, 20, 60, QColor::fromRgba(kRedColour));
    painter.fillRect(60, 40, 40, 3, QColor::fromRgba(kGreenColour));
    painter.fillRect(60, 50, 40, 1, QColor::fromRgba(kSilver));
    painter.fillRect(60, 60, 40, 1, QColor::fromRgba(kGrey));
    // A black line along y = 75. All four corners, (0,0), (119,0), (0,79) and (119,79), stay white
    // for the JPEG check.
    painter.fillRect(5, 75, 110, 1, Qt::black);
    return image;
}

// The chart-like image with a strip of many distinct shades, as anti-aliasing produces.
QImage ManyColoursImage()
{
    QImage image = ChartLikeImage();
    // The strip covers x 5..114 and y 2..7, which is 660 pixels. Each differs from the others
    // because red follows x and green follows y, giving more colours than a 256-entry GIF palette
    // can hold.
    for (int x = 5; x < 115; ++x)
        for (int y = 2; y < 8; ++y)
            image.setPixel(x, y, qRgb(x * 2, y * 30, 255 - x));
    return image;
}

struct DecodedFile {
    QByteArray Format;  // what the content says, whatever the name
    QImage Image;
};

// Returns an empty DecodedFile, with a null format and a null image, when the file cannot be
// opened.
DecodedFile Decode(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A reader on the bare device sniffs the content: the suffix cannot mislead it.
    QImageReader reader(&file);
    DecodedFile decoded;
    decoded.Format = reader.format();
    // Converted so that equality with the RGB32 sources does not depend on the decoder's pixel
    // format.
    decoded.Image = reader.read().convertToFormat(QImage::Format_RGB32);
    return decoded;
}

class ImageExportTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Hidden and system entries are included, so a temporary dot-file left behind by a save makes
    // the lists differ.
    QStringList Entries() const
    {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // An ASSERT failing in this void helper ends only the helper; the calling test carries on.
    static void WriteBytes(const QString& fileName, const QByteArray& bytes)
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

private:
    // Each test gets its own empty folder, which is deleted with its contents when the fixture is
    // destroyed.
    QTemporaryDir folder_;
};

// --- Which format a file name asks for -------------------------------------------------

struct ExtensionCase {
    const char* Name;
    const char* FileName;
    // nullopt means the name selects no format.
    std::optional<ImageFileFormat> Expected;
};

class ImageFormatForFileNameTest : public testing::TestWithParam<ExtensionCase> {};

// The rows show that matching ignores case, that only the text after the last dot counts, that
// .ico and .hdp select PNG, and that folder names and drive colons do not make an extension.
TEST_P(ImageFormatForFileNameTest, FollowsTheLastExtension)
{
    const ExtensionCase& row = GetParam();
    EXPECT_EQ(ImageFormatForFileName(QString::fromUtf8(row.FileName)), row.Expected)
        << row.FileName;
}

// Without Qt Svg a drawing cannot be written as SVG: the name is like any unknown one.
#if ZORVANTA_HAVE_SVG
const std::optional<ImageFileFormat> kSvgFormat = ImageFileFormat::Svg;
#else
// With no SVG support the SVG rows expect no format, just like an unknown extension.
const std::optional<ImageFileFormat> kSvgFormat = std::nullopt;
#endif

INSTANTIATE_TEST_SUITE_P(
    Names, ImageFormatForFileNameTest,
    testing::Values(
        ExtensionCase{"Png", "Veicoli.png", ImageFileFormat::Png},
        ExtensionCase{"PngUpperCase", "VEICOLI.PNG", ImageFileFormat::Png},
        ExtensionCase{"Jpg", "chart.jpg", ImageFileFormat::Jpeg},
        ExtensionCase{"JpgUpperCase", "chart.JPG", ImageFileFormat::Jpeg},
        ExtensionCase{"JpegMixedCase", "chart.JpEg", ImageFileFormat::Jpeg},
        ExtensionCase{"Bmp", "chart.bmp", ImageFileFormat::Bmp},
        ExtensionCase{"Gif", "chart.Gif", ImageFileFormat::Gif},
        ExtensionCase{"Tif", "chart.tif", ImageFileFormat::Tiff},
        ExtensionCase{"Tiff", "chart.TIFF", ImageFileFormat::Tiff},
        ExtensionCase{"IcoHoldsPng", "chart.ico", ImageFileFormat::Png},
        ExtensionCase{"HdpHoldsPng", "chart.HDP", ImageFileFormat::Png},
        ExtensionCase{"OnlyTheLastDotCounts", "chart.txt.png", ImageFileFormat::Png},
        ExtensionCase{"LastDotNamesUnknown", "chart.png.txt", std::nullopt},
        ExtensionCase{"NameIsOnlyAnExtension", ".png", ImageFileFormat::Png},
        ExtensionCase{"WindowsPath", "C:\\Users\\me\\Veicoli entranti.png", ImageFileFormat::Png},
        ExtensionCase{"DottedFolderThenExtension", "/home/me/charts.gif/Veicoli.bmp",
                      ImageFileFormat::Bmp},
        ExtensionCase{"DriveColonBeforeDot", "C:.png", ImageFileFormat::Png},
        ExtensionCase{"Svg", "Veicoli.svg", kSvgFormat},
        ExtensionCase{"SvgUpperCase", "Veicoli.SVG", kSvgFormat},
        ExtensionCase{"Pdf", "Veicoli.pdf", ImageFileFormat::Pdf},
        ExtensionCase{"PdfMixedCase", "Veicoli.PdF", ImageFileFormat::Pdf},
        ExtensionCase{"CompressedSvgUnknown", "Veicoli.svgz", std::nullopt},
        ExtensionCase{"NoExtension", "Veicoli", std::nullopt},
        ExtensionCase{"TrailingDot", "Veicoli.", std::nullopt},
        ExtensionCase{"Unknown", "Veicoli.txt", std::nullopt},
        ExtensionCase{"PrefixOfKnown", "Veicoli.pn", std::nullopt},
        ExtensionCase{"KnownPlusMore", "Veicoli.pngx", std::nullopt},
        ExtensionCase{"BlankInsideExtension", "Veicoli. png", std::nullopt},
        ExtensionCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<ExtensionCase>& info) { return info.param.Name; });

// --- Where the extension starts ----------------------------------------------------------

// No table entry holds a separator, so a name whose last dot comes before a separator has
// no known format either way; the extension itself shows whether the separator ends it.
struct ExtensionTextCase {
    const char* Name;
    const char* FileName;
    const char* Extension;
};

class FileNameExtensionTest : public testing::TestWithParam<ExtensionTextCase> {};

// The colon counts as a separator here. "chart.png:stream" has no extension because a colon
// follows the dot, while in "C:.png" the colon comes before the dot and the extension survives.
TEST_P(FileNameExtensionTest, StartsAtTheLastDotBeforeNoSeparator)
{
    const ExtensionTextCase& row = GetParam();
    EXPECT_EQ(FileNameExtension(QString::fromUtf8(row.FileName)), QString::fromUtf8(row.Extension))
        << row.FileName;
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameExtensionTest,
    testing::Values(ExtensionTextCase{"Plain", "Veicoli.png", ".png"},
                    ExtensionTextCase{"LastDot", "chart.png.txt", ".txt"},
                    ExtensionTextCase{"TrailingDot", "Veicoli.", "."},
                    ExtensionTextCase{"NoDot", "Veicoli", ""},
                    ExtensionTextCase{"DottedFolderBackslash", "C:\\charts.png\\Veicoli", ""},
                    ExtensionTextCase{"DottedFolderSlash", "/home/me/charts.png/Veicoli", ""},
                    ExtensionTextCase{"DriveColonAfterDot", "chart.png:stream", ""},
                    ExtensionTextCase{"SeparatorRightAfterDot", "charts.\\x", ""},
                    ExtensionTextCase{"DriveColonBeforeDot", "C:.png", ".png"}),
    [](const testing::TestParamInfo<ExtensionTextCase>& info) { return info.param.Name; });

// --- Every format writes a file that decodes back ---------------------------------------

struct FormatCase {
    const char* Name;
    const char* FileName;
    const char* DecodedFormat;
    // Lossless rows must decode pixel for pixel equal to the source. The JPEG rows are checked
    // only at the white corners.
    bool Lossless;
};

// Combines the fixture's folder and Entries with a FormatCase parameter.
class WrittenFormatTest : public ImageExportTest,
                          public testing::WithParamInterface<FormatCase> {};

TEST_P(WrittenFormatTest, DecodesBackInThatFormat)
{
    const FormatCase& row = GetParam();
    const QImage image = ChartLikeImage();
    // WriteImageFile throws on failure; an uncaught exception fails the test.
    WriteImageFile(image, Path(row.FileName));

    EXPECT_EQ(Entries(), QStringList{row.FileName}) << "no temporary file may stay behind";
    const DecodedFile decoded = Decode(Path(row.FileName));
    // The format comes from the content, so the .ico and .Hdp rows prove that PNG data was written
    // under those names.
    EXPECT_EQ(decoded.Format, row.DecodedFormat);
    ASSERT_EQ(decoded.Image.size(), image.size());
    if (row.Lossless) {
        EXPECT_EQ(decoded.Image, image);
        return;
    }
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                                QPoint(right, bottom)}) {
        const QColor colour = decoded.Image.pixelColor(corner);
        // Each channel at 245 or more leaves room for JPEG's error near pure white.
        EXPECT_GE(colour.red(), 245) << corner.x() << "," << corner.y();
        EXPECT_GE(colour.green(), 245) << corner.x() << "," << corner.y();
        EXPECT_GE(colour.blue(), 245) << corner.x() << "," << corner.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, WrittenFormatTest,
    testing::Values(FormatCase{"Png", "Veicoli.png", "png", true},
                    FormatCase{"PngUpperCase", "Veicoli.PNG", "png", true},
                    FormatCase{"Jpg", "Veicoli.jpg", "jpeg", false},
                    FormatCase{"JpgUpperCase", "Veicoli.JPG", "jpeg", false},
                    FormatCase{"Jpeg", "Veicoli.jpeg", "jpeg", false},
                    FormatCase{"Bmp", "Veicoli.bmp", "bmp", true},
                    FormatCase{"Gif", "Veicoli.gif", "gif", true},
                    FormatCase{"GifUpperCase", "Veicoli.GIF", "gif", true},
                    FormatCase{"Tif", "Veicoli.tif", "tiff", true},
                    FormatCase{"Tiff", "Veicoli.tiff", "tiff", true},
                    FormatCase{"Ico", "Veicoli.ico", "png", true},
                    FormatCase{"Hdp", "Veicoli.Hdp", "png", true}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.Name; });

// --- JPEG quality ------------------------------------------------------------------------

/// The quantisation tables (DQT segments) of a JPEG file, which its quality setting decides.
QByteArray QuantisationTables(const QByteArray& jpeg)
{
    // Walks the JPEG segments from byte 2, just after the start-of-image marker. Each segment is
    // 0xFF, a marker byte and a big-endian length that counts its own two bytes. The payload of a
    // DQT segment (0xDB) is collected. For example, FF DB 00 43 at offset 2 gives length 67; its
    // 65 payload bytes start at offset 6 and the next segment starts at 2 + 2 + 67 = 71.
    QByteArray tables;
    // The condition keeps the four header bytes in range. The walk also stops at the first byte
    // that is not 0xFF, which ends the parsing.
    for (qsizetype at = 2; at + 4 <= jpeg.size();) {
        if (static_cast<unsigned char>(jpeg[at]) != 0xFF)
            break;
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        const qsizetype length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
        if (marker == 0xDB)
            tables += jpeg.mid(at + 4, length - 2);
        if (marker == 0xDA)  // the image data follows: no table after it
            break;
        at += 2 + length;
    }
    return tables;
}

TEST(JpegQuality, FilesAreEncodedAtQualityNinety)
{
    const QImage image = ChartLikeImage();
    QByteArray reference;
    QBuffer buffer(&reference);
    buffer.open(QIODevice::WriteOnly);
    // The reference image is encoded by Qt's own JPEG writer at quality 90. Matching tables show
    // that EncodeBitmap uses the same quality, without comparing the compressed pixel data.
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    ASSERT_TRUE(writer.write(image));

    const QByteArray expected = QuantisationTables(reference);
    // Guards the parser: an empty result would make the comparison below prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(QuantisationTables(EncodeBitmap(image, ImageFileFormat::Jpeg)).toHex(), expected.toHex());
}

// --- GIF palette -------------------------------------------------------------------------

TEST_F(ImageExportTest, GifKeepsEveryColourOfAChartAmongManyShades)
{
    const QImage image = ManyColoursImage();
    WriteImageFile(image, Path("many.gif"));
    const QImage decoded = Decode(Path("many.gif")).Image;
    ASSERT_EQ(decoded.size(), image.size());

    int chartColourPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb original = image.pixel(x, y);
            // 0xFF000000 is the black line. Every pixel in one of the chart's colours must come
            // back exactly, whatever became of the shaded strip.
            const bool chartColour = original == kWhite || original == kBlueColour
                || original == kRedColour || original == kGreenColour || original == kSilver
                || original == kGrey || original == 0xFF000000;
            if (!chartColour)
                continue;
            ++chartColourPixels;
            // ASSERT stops at the first mismatch instead of reporting thousands of them.
            ASSERT_EQ(decoded.pixel(x, y), original) << "at " << x << "," << y;
        }
    // Premise: most of the pixels carry chart colours, so the exact check covers most of the
    // image.
    EXPECT_GT(chartColourPixels, image.width() * image.height() / 2);
}

TEST_F(ImageExportTest, GifKeepsAllColoursOfAFullPalette)
{
    // 256 distinct colours is the most a GIF palette holds: each must come back exactly.
    QImage image(16, 16, QImage::Format_RGB32);
    // Red follows x and green follows y, so all 16 × 16 = 256 pixels have different colours, a
    // palette filled exactly.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgb(x * 17, y * 17, 255 - x * y));
    WriteImageFile(image, Path("full.gif"));
    EXPECT_EQ(Decode(Path("full.gif")).Image, image);
}

TEST_F(ImageExportTest, GifShowsTransparentPixelsAsWhite)
{
    // The background is fully transparent and a single pixel is opaque blue. The background must
    // decode as white and the blue pixel must keep its colour.
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(20, 15, kBlueColour);
    WriteImageFile(image, Path("clear.gif"));

    const QImage decoded = Decode(Path("clear.gif")).Image;
    ASSERT_EQ(decoded.size(), image.size());
    EXPECT_EQ(decoded.pixel(0, 0), kWhite);
    EXPECT_EQ(decoded.pixel(20, 15), kBlueColour);
}

TEST_F(ImageExportTest, GifColourHalfwayBetweenTwoEntriesTakesTheEarlierOne)
{
    // The fixed palette's grey ramp runs 4, 12, 20, ...: each of these greys is as far from
    // the entry below as from the entry above, and nothing else in the palette is nearer.
    struct TieCase {
        int Grey;
        int Expected;
    };
    const TieCase cases[] = {{8, 4}, {16, 12}, {24, 20}};
    QImage image = ManyColoursImage();
    // The three greys go on row 78, below the black line at y = 75, beside the many shades that
    // keep the palette from holding every colour exactly.
    for (int i = 0; i < 3; ++i)
        image.setPixel(2 + i, 78, qRgb(cases[i].Grey, cases[i].Grey, cases[i].Grey));
    WriteImageFile(image, Path("tie.gif"));
    const QImage decoded = Decode(Path("tie.gif")).Image;
    ASSERT_EQ(decoded.size(), image.size());
    for (int i = 0; i < 3; ++i) {
        const int expected = cases[i].Expected;
        EXPECT_EQ(decoded.pixel(2 + i, 78), qRgb(expected, expected, expected)) << "grey " << cases[i].Grey;
    }
}

TEST_F(ImageExportTest, GifOfTheWidestSizeItsFormatHoldsSaves)
{
    // 65535 is the widest size a 16-bit field holds. The red pixel in the last column checks that
    // the final column survives.
    QImage wide(65535, 2, QImage::Format_RGB32);
    wide.fill(kWhite);
    wide.setPixel(65534, 1, kRedColour);
    WriteImageFile(wide, Path("wide.gif"));
    EXPECT_EQ(Decode(Path("wide.gif")).Image, wide);
}

TEST_F(ImageExportTest, GifOfASingleColourDecodes)
{
    QImage image(7, 3, QImage::Format_RGB32);
    image.fill(kWhite);
    WriteImageFile(image, Path("blank.gif"));
    EXPECT_EQ(Decode(Path("blank.gif")).Image, image);
}

// --- Failures ----------------------------------------------------------------------------

TEST_F(ImageExportTest, UnknownExtensionFailsAndCreatesNothing)
{
    // Each name ends in an extension that is unknown, empty or missing. Each must fail with the
    // same message, and the folder is checked after each one, so no attempt leaves a file.
    for (const char* name : {"Veicoli.txt", "Veicoli", "Veicoli.", "Veicoli.png.bak", "Veicoli.svgz",
                             "Veicoli.ps", "Veicoli.pdf.txt"}) {
        EXPECT_EQ(ErrorOf(ChartLikeImage(), Path(name)), "Saving bitmap failed.") << name;
        EXPECT_TRUE(Entries().isEmpty()) << name;
    }
}

TEST_F(ImageExportTest, MissingFolderCannotBeCreated)
{
    const QString fileName = Path("missing/Veicoli.png");
    const std::string expected = "Cannot create file \""
        + QDir::toNativeSeparators(fileName).toStdString() + "\". ";
    // Followed by the system's own words for a missing folder, which differ between systems.
    const std::string error = ErrorOf(ChartLikeImage(), fileName);
    // The prefix is compared exactly; the reason that follows it is checked separately.
    EXPECT_EQ(error.substr(0, expected.size()), expected);
#if !defined(Q_OS_WIN)
    // Outside Windows the reason is the standard text for no such file or directory.
    EXPECT_EQ(error.substr(expected.size()), std::make_error_code(std::errc::no_such_file_or_directory).message());
#else
    EXPECT_GT(error.size(), expected.size() + 1);
#endif
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(ImageExportTest, FileAsFolderCannotBeCreated)
{
    // Tests may run as root, whom permissions do not stop; a file in place of a folder does.
    WriteBytes(Path("plain"), "not a folder");
    const QString fileName = Path("plain/Veicoli.png");
    const std::string message = ErrorOf(ChartLikeImage(), fileName);
    const std::string prefix =
        "Cannot create file \"" + QDir::toNativeSeparators(fileName).toStdString() + "\". ";
    ASSERT_EQ(message.substr(0, prefix.size()), prefix);
    EXPECT_GT(message.size(), prefix.size()) << "the operating system's reason follows";
    // The plain file standing in for the folder keeps its content.
    EXPECT_EQ(ReadBytes(Path("plain")), "not a folder");
}

TEST_F(ImageExportTest, FolderInPlaceOfTheFileGivesTheSystemReason)
{
    // A folder takes the target's name. The error ends with the standard is-a-directory text, and
    // the folder itself stays.
    ASSERT_TRUE(QDir(Path(".")).mkdir("Veicoli.png"));
    const QString fileName = Path("Veicoli.png");
    const std::string expected = "Cannot create file \""
        + QDir::toNativeSeparators(fileName).toStdString() + "\". "
        + std::make_error_code(std::errc::is_a_directory).message();
    EXPECT_EQ(ErrorOf(ChartLikeImage(), fileName), expected);
    EXPECT_EQ(Entries(), QStringList{"Veicoli.png"});
}

class FailedEncodingTest : public ImageExportTest,
                           public testing::WithParamInterface<const char*> {};

TEST_P(FailedEncodingTest, LeavesNoFileBehind)
{
    // A null image fails in every encoder, so each format must fail the same way without leaving a
    // file.
    EXPECT_EQ(ErrorOf(QImage(), Path(GetParam())), "Saving bitmap failed.");
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(", ").toStdString();
}

TEST_P(FailedEncodingTest, KeepsTheExistingFileUnchanged)
{
    const QString fileName = Path(GetParam());
    WriteBytes(fileName, "the user's earlier file");
    EXPECT_EQ(ErrorOf(QImage(), fileName), "Saving bitmap failed.");
    EXPECT_EQ(ReadBytes(fileName), "the user's earlier file");
    EXPECT_EQ(Entries(), QStringList{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(EveryEncoder, FailedEncodingTest,
                         testing::Values("Veicoli.png", "Veicoli.jpg", "Veicoli.bmp",
                                         "Veicoli.gif", "Veicoli.tif", "Veicoli.ico"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Drops the eight characters of "Veicoli.", so each test is named
                             // after its extension.
                             return std::string(info.param).substr(8);
                         });

TEST_F(ImageExportTest, GifTooWideForItsFormatKeepsTheExistingFile)
{
    // GIF stores sizes in 16 bits; a wider image must fail, not wrap around.
    const QString fileName = Path("wide.gif");
    WriteBytes(fileName, "earlier");
    // One column wider than 16 bits can hold.
    QImage wide(65536, 1, QImage::Format_RGB32);
    wide.fill(kWhite);
    EXPECT_EQ(ErrorOf(wide, fileName), "Saving bitmap failed.");
    EXPECT_EQ(ReadBytes(fileName), "earlier");
}

TEST_F(ImageExportTest, SuccessfulSaveReplacesTheExistingFile)
{
    const QString fileName = Path("Veicoli.png");
    WriteBytes(fileName, "the user's earlier file");
    WriteImageFile(ChartLikeImage(), fileName);
    // The new PNG decodes to the chart image; nothing of the earlier bytes remains.
    EXPECT_EQ(Decode(fileName).Image, ChartLikeImage());
    EXPECT_EQ(Entries(), QStringList{"Veicoli.png"});
}

// --- Saving a chart ----------------------------------------------------------------------


// A chart of the main window's default size, saved the way the Save commands save it.
class ChartSaveTest : public ImageExportTest {
protected:
    // Every save test starts from this size, which the tests below rely on.
    void SetUp() override { view.resize(586, 261); }

    QImage SaveAndDecode(const QString& name)
    {
        // Saves through the view's own command, then reads back what landed on disk.
        view.SaveToBitmapFile(Path(name));
        return Decode(Path(name)).Image;
    }

    // What the screen shows, drawn by the widget's own paint event.
    QImage ScreenImage() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    ChartView view;
};

TEST_F(ChartSaveTest, ChartBeforeAnyProcessSavesWhiteWithItsTitle)
{
    struct InitialCase {
        const char* Name;
        ChartContents Contents;
        // The title is expected to be drawn exactly in this colour: blue for the cumulative chart,
        // black for the entering chart.
        QRgb TitleColour;
    };
    const InitialCase cases[] = {
        {"cumulative", InitialCumulativeChartContents(), kBlueColour},
        {"entering", InitialEnteringChartContents(), 0xFF000000},
    };
    for (const InitialCase& row : cases) {
        view.SetContents(row.Contents);
        const QImage saved = SaveAndDecode(QStringLiteral("TChart.png"));
        ASSERT_EQ(saved.size(), QSize(586, 261)) << row.Name;
        // The saved file must match what the widget's paint event draws.
        EXPECT_EQ(saved, ScreenImage()) << row.Name;
        const QRect plot = view.PlotArea();
        int titlePixels = 0;
        // The rows above the plot area count as the title band.
        for (int y = 0; y < plot.top(); ++y)
            for (int x = 0; x < saved.width(); ++x)
                titlePixels += saved.pixel(x, y) == row.TitleColour ? 1 : 0;
        int seriesPixels = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x) {
                const QRgb pixel = saved.pixel(x, y);
                seriesPixels += (pixel == kBlueColour || pixel == kRedColour || pixel == kGreenColour) ? 1 : 0;
            }
        // No pixel inside the plot area may carry a series colour.
        EXPECT_EQ(seriesPixels, 0) << row.Name << ": no curves nor bars yet";
        EXPECT_GT(titlePixels, 0) << row.Name;
        EXPECT_EQ(saved.pixel(0, 0), kWhite) << row.Name;
        EXPECT_EQ(saved.pixel(585, 260), kWhite) << row.Name;
    }
}

TEST_F(ChartSaveTest, SavedFileHasTheChartsCurrentSize)
{
    view.SetContents(EnteringChartContents(cases::kDefaults, ComputeQueue(cases::kDefaults)));
    // The view is resized before each save, and the file takes the current size each time.
    for (const QSize size : {QSize(586, 261), QSize(586, 400), QSize(333, 120)}) {
        view.resize(size);
        EXPECT_EQ(SaveAndDecode(QStringLiteral("Veicoli entranti.png")).size(), size);
    }
}

TEST_F(ChartSaveTest, ZoomedChartSavesZoomed)
{
    // The view is shown and exposed before the drag below is sent to it.
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.SetContents(EnteringChartContents(cases::kDefaults, ComputeQueue(cases::kDefaults)));
    const QImage unzoomed = SaveAndDecode(QStringLiteral("Veicoli entranti.gif"));

    const QRect plot = view.PlotArea();
    // A drag from a tenth of the way into the plot to its centre, with one move halfway between.
    const QPoint from = plot.topLeft() + QPoint(plot.width() / 10, plot.height() / 10);
    const QPoint to = plot.center();
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, (from + to) / 2);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    // Premise: the drag zoomed, so the chart no longer ranges itself automatically.
    ASSERT_FALSE(view.IsAutoRange());

    const QImage zoomed = SaveAndDecode(QStringLiteral("Veicoli entranti.gif"));
    // The zoomed save differs from the unzoomed one yet still equals what the screen shows.
    EXPECT_NE(zoomed, unzoomed);
    EXPECT_EQ(zoomed, ScreenImage()) << "the file shows what the screen shows";
}

}  // namespace
}  // namespace zorvanta
