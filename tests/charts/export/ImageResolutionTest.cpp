// The saved bitmaps carry no resolution: read back from the written bytes themselves.
#include "ImageExport.h"
#include "ImageResolution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

namespace zorvanta {
namespace {

// Assembles width bytes starting at offset at into one number, lowest byte first when littleEndian
// is set: bytes 01 02 with width 2 give 0x0201 (513) little-endian and 0x0102 (258) big-endian.
// Callers keep at + width inside the array, since no bounds check is made here.
std::uint32_t Unsigned(const QByteArray& bytes, qsizetype at, int width, bool littleEndian)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        const int shift = 8 * (littleEndian ? i : width - 1 - i);
        // Going through uint8_t first stops bytes of 0x80 and above from sign-extending through
        // char into the high bits.
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << shift;
    }
    return value;
}

// Walks the chunks after the 8-byte PNG signature. Each chunk is a 4-byte big-endian length, a
// 4-byte type, the data and a 4-byte CRC, hence the step of 12 plus the length. The loop stops
// once fewer than 12 bytes remain.
std::vector<QByteArray> PngChunkTypes(const QByteArray& png)
{
    std::vector<QByteArray> types;
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        types.push_back(png.mid(at + 4, 4));
        at += 12 + static_cast<qsizetype>(Unsigned(png, at, 4, false));
    }
    return types;
}

// Reads only the first TIFF image directory. The byte order comes from the II mark (otherwise
// big-endian) and the directory offset from bytes 4 to 7. A 2-byte entry count then precedes
// 12-byte entries, each starting with its 2-byte tag.
std::vector<std::uint32_t> TiffTags(const QByteArray& tiff)
{
    const bool little = tiff.startsWith("II");
    const qsizetype directory = Unsigned(tiff, 4, 4, little);
    const qsizetype count = Unsigned(tiff, directory, 2, little);
    std::vector<std::uint32_t> tags;
    for (qsizetype i = 0; i < count; ++i)
        tags.push_back(Unsigned(tiff, directory + 2 + 12 * i, 2, little));
    return tags;
}

bool Contains(const std::vector<std::uint32_t>& tags, std::uint32_t tag)
{
    for (const std::uint32_t each : tags)
        if (each == tag)
            return true;
    return false;
}

QImage TestImage()
{
    QImage image(90, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(10, 10, 30, 40, Qt::blue);
    painter.fillRect(50, 20, 30, 30, Qt::red);
    // Some screens and files give an image a resolution; the saved file must not carry it.
    image.setDotsPerMeterX(11811);  // 300 dots per inch
    image.setDotsPerMeterY(5906);
    return image;
}

class SavedResolutionTest : public testing::Test {
protected:
    // The suffix of name picks the format WriteImageFile writes. EXPECT rather than ASSERT lets
    // this helper return a value; a failed open gives empty bytes that the caller's checks then
    // reject.
    QByteArray Saved(const QString& name)
    {
        const QString path = folder_.filePath(name);
        WriteImageFile(TestImage(), path);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(QImageReader(path).read().isNull()) << "still a valid file";
        return bytes;
    }

private:
    QTemporaryDir folder_;
};

TEST_F(SavedResolutionTest, PngHasNoPhysChunk)
{
    // The ico and hdp names are checked as well, so they too are expected to hold PNG data.
    for (const char* name : {"Veicoli.png", "Veicoli.ico", "Veicoli.hdp"}) {
        const std::vector<QByteArray> chunks = PngChunkTypes(Saved(name));
        ASSERT_FALSE(chunks.empty()) << name;
        EXPECT_EQ(chunks.front(), "IHDR") << name;
        EXPECT_EQ(chunks.back(), "IEND") << name;
        for (const QByteArray& type : chunks)
            EXPECT_NE(type, "pHYs") << name;
    }
}

TEST_F(SavedResolutionTest, BmpHasZeroPixelsPerMetre)
{
    const QByteArray bmp = Saved("Veicoli.bmp");
    // The 14-byte file header and the info header put the horizontal and vertical pixels per metre
    // at offsets 38 and 42, 4 little-endian bytes each, so 46 bytes cover both.
    ASSERT_GE(bmp.size(), 46);
    EXPECT_EQ(Unsigned(bmp, 38, 4, true), 0u) << "horizontal";
    EXPECT_EQ(Unsigned(bmp, 42, 4, true), 0u) << "vertical";
}

TEST_F(SavedResolutionTest, JpegGivesDensityUnitsNoneAtOneToOne)
{
    const QByteArray jpeg = Saved("Veicoli.jpg");
    ASSERT_GE(jpeg.size(), 18);
    // After the start-of-image marker, the APP0 marker and its 2-byte length, the JFIF identifier
    // sits at offset 6. Units follow at 13 and the big-endian X and Y densities at 14 and 16;
    // units 0 means the densities give only an aspect ratio.
    ASSERT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(jpeg[13], '\0') << "density units";
    EXPECT_EQ(Unsigned(jpeg, 14, 2, false), 1u) << "X density";
    EXPECT_EQ(Unsigned(jpeg, 16, 2, false), 1u) << "Y density";
}

TEST_F(SavedResolutionTest, TiffHasNoResolutionTagsAndDecodesExactly)
{
    const QByteArray tiff = Saved("Veicoli.tif");
    const std::vector<std::uint32_t> tags = TiffTags(tiff);
    // Tags 256 and 257 are width and length; 282, 283 and 296 are X resolution, Y resolution and
    // resolution unit, which must go without breaking the ascending order entries need.
    EXPECT_TRUE(Contains(tags, 256) && Contains(tags, 257)) << "width and height stay";
    for (const std::uint32_t tag : {282u, 283u, 296u})
        EXPECT_FALSE(Contains(tags, tag)) << tag;
    for (std::size_t i = 1; i < tags.size(); ++i)
        EXPECT_LT(tags[i - 1], tags[i]) << "tags stay in ascending order";
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(tiff, "tiff"));
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), TestImage());
}

// Bytes that are not what the correction expects come back as they were.
TEST(ImageResolutionTest, LeavesUnexpectedBytesAlone)
{
    // The samples are an empty array, a bare BMP mark, a JPEG start with APP1 instead of JFIF, a
    // TIFF header whose directory offset lies far past the end, a PNG signature with a truncated
    // chunk, and plain text.
    const QByteArray samples[] = {QByteArray(), QByteArray("BM"), QByteArray("\xFF\xD8\xFF\xE1", 4),
                                  QByteArray("II*\0\xFF\xFF\xFF\x7F", 8), QByteArray("\x89PNG\r\n\x1a\n\0\0\xFF\xFF", 12),
                                  QByteArray("not an image at all")};
    for (const QByteArray& bytes : samples) {
        EXPECT_EQ(PngWithoutResolution(bytes), bytes) << bytes.toHex().toStdString();
        EXPECT_EQ(BmpWithoutResolution(bytes), bytes) << bytes.toHex().toStdString();
        EXPECT_EQ(JpegWithoutResolution(bytes), bytes) << bytes.toHex().toStdString();
        EXPECT_EQ(TiffWithoutResolution(bytes), bytes) << bytes.toHex().toStdString();
    }
}

}  // namespace
}  // namespace zorvanta
