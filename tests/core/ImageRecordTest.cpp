#include "core/image/ImageRecord.h"

#include "support/FileFixtures.h"

#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <FreeImage.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

using Tessaline::ReadImage;
using Tessaline::WriteImage;

// Every pixel different from its neighbours, alpha varying too, so that a swapped,
// shifted or mirrored copy is seen.
QImage PatternImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 37 + y, y * 53 + x, (x * y) % 256, 40 + (x + y) % 200));
    }
    return image.convertToFormat(format);
}

TEST(ImageFormatConvertTest, OnlyThe32BitFormatsHaveCodes)
{
    EXPECT_EQ(Tessaline::Convert(QImage::Format_RGB32), 5);
    EXPECT_EQ(Tessaline::Convert(QImage::Format_ARGB32), 6);
    for (QImage::Format other : {QImage::Format_Invalid, QImage::Format_ARGB32_Premultiplied,
                                 QImage::Format_RGB888, QImage::Format_Indexed8})
        EXPECT_EQ(Tessaline::Convert(other), -1) << other;

    EXPECT_EQ(Tessaline::Convert(Tessaline::IMAGE_FORMAT_RGB), QImage::Format_RGB32);
    EXPECT_EQ(Tessaline::Convert(Tessaline::IMAGE_FORMAT_RGBA), QImage::Format_ARGB32);
    for (int other : {-1, 0, 4, 7, 1000})
        EXPECT_EQ(Tessaline::Convert(static_cast<Tessaline::ImageFormat>(other)),
                  QImage::Format_Invalid)
            << other;
}

TEST(ImageRecordTest, KeysAreWrittenInOrderWithTheRequestedFormatNumber)
{
    const QImage image = PatternImage(3, 2, QImage::Format_ARGB32);
    for (bool qtFormat : {true, false}) {
        TSVariantMap map;
        WriteImage(map, image, qtFormat);
        std::vector<std::string> keys;
        for (const TSVariantMap::Entry& entry : map)
            keys.push_back(entry.key);
        EXPECT_EQ(keys, (std::vector<std::string>{"baImageBits", "iImageByteCount", "iImageFormat",
                                                  "iImageWidth", "iImageHeight"}));
        int format = 0, count = 0, width = 0, height = 0;
        ASSERT_TRUE(map.toInt("iImageFormat", format));
        ASSERT_TRUE(map.toInt("iImageByteCount", count));
        ASSERT_TRUE(map.toInt("iImageWidth", width));
        ASSERT_TRUE(map.toInt("iImageHeight", height));
        EXPECT_EQ(format, qtFormat ? int(QImage::Format_ARGB32) : 6);
        EXPECT_EQ(count, 3 * 4 * 2);
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
        std::vector<char> bits;
        ASSERT_TRUE(map.toByteArray("baImageBits", bits));
        ASSERT_EQ(bits.size(), 24u);
        EXPECT_TRUE(
            std::equal(bits.begin(), bits.end(), reinterpret_cast<const char*>(image.constBits())));
    }
}

TEST(ImageRecordTest, RoundTripsAreEqualPixelForPixel)
{
    struct Case {
        QImage::Format format;
        bool qtFormat;
        int width;
    };
    // Odd widths make the narrower formats pad their rows.
    const Case cases[] = {
        {QImage::Format_RGB32, false, 5}, {QImage::Format_ARGB32, false, 5},
        {QImage::Format_RGB32, true, 7},  {QImage::Format_ARGB32, true, 1},
        {QImage::Format_RGB888, true, 3}, {QImage::Format_Grayscale8, true, 5},
        {QImage::Format_RGB16, true, 3},  {QImage::Format_Mono, true, 13},
        {QImage::Format_RGBA64, true, 2},
    };
    for (const Case& c : cases) {
        const QImage image = PatternImage(c.width, 4, c.format);
        TSVariantMap map;
        WriteImage(map, image, c.qtFormat);
        QImage read;
        ASSERT_TRUE(ReadImage(map, read, c.qtFormat)) << c.format;
        EXPECT_EQ(read.format(), c.format);
        EXPECT_EQ(read.size(), image.size());
        // Mono pixels compare through the colour table, which the record does not hold.
        if (c.format == QImage::Format_Mono)
            EXPECT_EQ(0, std::memcmp(read.constBits(), image.constBits(), image.sizeInBytes()));
        else
            EXPECT_EQ(read, image) << c.format;
    }
}

TEST(ImageRecordTest, FormatsWithoutACodeAreNotReadBack)
{
    TSVariantMap map;
    WriteImage(map, PatternImage(2, 2, QImage::Format_RGB888), false);
    int format = 0;
    ASSERT_TRUE(map.toInt("iImageFormat", format));
    EXPECT_EQ(format, -1);
    QImage read;
    EXPECT_FALSE(ReadImage(map, read, false));
    EXPECT_FALSE(ReadImage(map, read, true));
}

struct ImageRecordRefusalTest : ::testing::Test {
    void SetUp() override
    {
        WriteImage(map, PatternImage(6, 3, QImage::Format_ARGB32), true);
        before = PatternImage(2, 2, QImage::Format_RGB32);
        image = before;
    }
    // The read gives false and leaves the image alone.
    void ExpectRefused(bool qtFormat = true)
    {
        EXPECT_FALSE(ReadImage(map, image, qtFormat));
        EXPECT_EQ(image, before);
    }
    void SetInt(const char* key, int value) { map.addKeyVal(key, TSVariant(int32_t(value))); }

    TSVariantMap map;
    QImage before;
    QImage image;
};

TEST_F(ImageRecordRefusalTest, AMissingKeyIsRefused)
{
    for (const char* key :
         {"iImageByteCount", "iImageFormat", "iImageWidth", "iImageHeight", "baImageBits"}) {
        SetUp();
        ASSERT_TRUE(map.remove(key));
        ExpectRefused();
    }
}

TEST_F(ImageRecordRefusalTest, NumbersOfZeroOrLessAndUnknownFormatsAreRefused)
{
    struct Case {
        const char* key;
        int value;
    };
    const Case cases[] = {
        {"iImageByteCount", 0},    {"iImageByteCount", -72}, {"iImageWidth", 0},
        {"iImageWidth", -6},       {"iImageHeight", 0},      {"iImageHeight", INT_MIN},
        {"iImageFormat", -1},      {"iImageFormat", 0},      {"iImageFormat", 1000},
        {"iImageFormat", INT_MAX},
    };
    for (const Case& c : cases) {
        SetUp();
        SetInt(c.key, c.value);
        ExpectRefused();
    }
    // A value of another kind counts as missing.
    SetUp();
    map.addKeyVal("iImageWidth", TSVariant(6.0f));
    ExpectRefused();
}

TEST_F(ImageRecordRefusalTest, AByteCountThatDoesNotFitStrideAndHeightIsRefused)
{
    // 6 x 3 ARGB32 pixels are 72 bytes; a count one row short or long, and a count that
    // matches bytes cut or padded to it, are all refused.
    for (int count : {71, 73, 48, 96, 1}) {
        SetUp();
        SetInt("iImageByteCount", count);
        ExpectRefused();
        std::vector<char> bits;
        ASSERT_TRUE(map.toByteArray("baImageBits", bits));
        bits.resize(std::size_t(count), 'x');
        map.addKeyVal("baImageBits", TSVariant(bits));
        ExpectRefused();
    }
    // Sizes that disagree with the bytes, their product unchanged.
    SetUp();
    SetInt("iImageWidth", 3);
    SetInt("iImageHeight", 6);
    EXPECT_TRUE(ReadImage(map, image, true));
    EXPECT_EQ(image.size(), QSize(3, 6));
    SetUp();
    SetInt("iImageWidth", 9);
    SetInt("iImageHeight", 2);
    EXPECT_TRUE(ReadImage(map, image, true));
    SetUp();
    SetInt("iImageWidth", 8);
    ExpectRefused();
}

TEST_F(ImageRecordRefusalTest, StoredBytesOtherThanTheCountAreRefused)
{
    std::vector<char> bits;
    ASSERT_TRUE(map.toByteArray("baImageBits", bits));
    for (std::size_t size : {std::size_t(0), std::size_t(71), std::size_t(73), std::size_t(144)}) {
        std::vector<char> changed = bits;
        changed.resize(size, 'x');
        map.addKeyVal("baImageBits", TSVariant(changed));
        ExpectRefused();
    }
    // Bytes stored as another kind of value.
    map.addKeyVal("baImageBits", TSVariant(std::string(72, 'x')));
    ExpectRefused();
}

TEST_F(ImageRecordRefusalTest, SizesWhoseBytesOverflowAreRefused)
{
    struct Case {
        int width, height, count;
    };
    const Case cases[] = {
        {INT_MAX, INT_MAX, 72},
        {INT_MAX, 1, INT_MAX},
        // A stride of 2^32 + 72 bytes, which wraps to 72 in 32 bits.
        {(1 << 30) + 18, 1, 72},
        {1 << 29, 8, 72},
        {65536, 65536, INT_MAX},
        {1 << 30, 2, 72},
    };
    for (const Case& c : cases) {
        SetUp();
        SetInt("iImageWidth", c.width);
        SetInt("iImageHeight", c.height);
        SetInt("iImageByteCount", c.count);
        ExpectRefused();
    }
}

TEST(ImageFileRecordTest, HoldsTheFileAsItIsAndItsFreeImageType)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(PatternImage(4, 4, QImage::Format_ARGB32).save(&buffer, "PNG"));
    QString path = folder.filePath("picture.png");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, png));

    TSVariantMap map;
    ASSERT_TRUE(Tessaline::SaveImageToMap(path, map));
    std::vector<unsigned char> data;
    ASSERT_TRUE(map.toUCharArray("ucaImagedata", data));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(data.data()), int(data.size())), png);
    int type = -2;
    ASSERT_TRUE(map.toInt("enFIT", type));
    EXPECT_EQ(type, int(FIF_PNG));

    // A file FreeImage does not know is stored with the type -1.
    QString text = folder.filePath("notes.txt");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(text, "plain words"));
    TSVariantMap textMap;
    ASSERT_TRUE(Tessaline::SaveImageToMap(text, textMap));
    ASSERT_TRUE(textMap.toInt("enFIT", type));
    EXPECT_EQ(type, -1);
}

TEST(ImageFileRecordTest, EmptyAndMissingFilesAddNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString empty = folder.filePath("empty.png");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(empty, QByteArray()));
    QString missing = folder.filePath("missing.png");
    for (QString* path : {&empty, &missing}) {
        TSVariantMap map;
        EXPECT_FALSE(Tessaline::SaveImageToMap(*path, map)) << path->toStdString();
        EXPECT_TRUE(map.empty());
    }
}
