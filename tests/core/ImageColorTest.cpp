#include "core/image/ImageColor.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <algorithm>

TEST(ColorCodeToRGBTest, DigitPairsMakeTheChannelsWhateverSurroundsThem)
{
    struct Case {
        const char* code;
        int red, green, blue;
    };
    const Case cases[] = {
        {"#FF8000", 255, 128, 0},
        {"ff8000", 255, 128, 0},
        {"12", 18, 0, 0},
        // The third digit is the high half of green.
        {"fff", 255, 240, 0},
        {"", 0, 0, 0},
        {"(1a, 2B, 3c)", 26, 43, 60},
        // Letters beyond f are dropped, a to f are digits wherever they stand.
        {"rgb(1a, 2B)", 177, 162, 176},
        // Digits after the sixth are ignored.
        {"0102030405", 1, 2, 3},
        {"#zz", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QColor color = Tessaline::ColorCodeToRGB(QString::fromLatin1(c.code));
        EXPECT_EQ(color, QColor(c.red, c.green, c.blue, 255)) << c.code;
    }
}

// An image of four columns whose red value is 10, 20, 30, 40, green a constant 7 and
// blue by row 0 or 200.
QImage ColumnPatternImage()
{
    QImage image(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y)
            image.setPixel(x, y, qRgb(10 * (x + 1), 7, y == 0 ? 0 : 200));
    }
    return image;
}

TEST(HistogramTest, CountsEveryChannelOfEveryPixel)
{
    QImage image = ColumnPatternImage();
    int tables[3][256];
    for (auto& table : tables)
        std::fill(table, table + 256, 99);
    Tessaline::ComputeHistogram(image, tables);
    for (int value : {10, 20, 30, 40})
        EXPECT_EQ(tables[0][value], 2) << value;
    EXPECT_EQ(tables[0][0], 0);
    EXPECT_EQ(tables[1][7], 8);
    EXPECT_EQ(tables[2][0], 4);
    EXPECT_EQ(tables[2][200], 4);
    int total[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 256; ++i)
            total[c] += tables[c][i];
        EXPECT_EQ(total[c], 8) << c;
    }
}

TEST(HistogramTest, CumulativeTablesEndAt255AndAnEmptyTableStaysZero)
{
    int histogram[3][256] = {};
    histogram[0][0] = 1;
    histogram[0][128] = 2;
    histogram[0][255] = 1;
    histogram[1][5] = 3;
    int cumulative[3][256];
    Tessaline::ComputeCumulative(histogram, cumulative);
    EXPECT_EQ(cumulative[0][0], 63); // 1/4 of 255, truncated
    EXPECT_EQ(cumulative[0][127], 63);
    EXPECT_EQ(cumulative[0][128], 191); // 3/4
    EXPECT_EQ(cumulative[0][255], 255);
    EXPECT_EQ(cumulative[1][4], 0);
    EXPECT_EQ(cumulative[1][5], 255);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(cumulative[2][i], 0) << i;
}

TEST(HistogramTest, EqualizingSpreadsTheChannelsOverTheFullRange)
{
    QImage source = ColumnPatternImage();
    int histogram[3][256];
    int cumulative[3][256];
    Tessaline::ComputeHistogram(source, histogram);
    Tessaline::ComputeCumulative(histogram, cumulative);
    // The target is larger than the source: the rest of it stays as it was.
    QImage target(5, 3, QImage::Format_ARGB32);
    target.fill(qRgba(1, 2, 3, 4));
    Tessaline::HistogramEqualize(source, target, cumulative);

    const int reds[] = {63, 127, 191, 255};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(target.pixel(x, 0), qRgb(reds[x], 255, 127)) << x;
        EXPECT_EQ(target.pixel(x, 1), qRgb(reds[x], 255, 255)) << x;
    }
    EXPECT_EQ(target.pixel(4, 0), qRgba(1, 2, 3, 4));
    EXPECT_EQ(target.pixel(0, 2), qRgba(1, 2, 3, 4));

    // A smaller target takes what fits.
    QImage small(2, 1, QImage::Format_RGB32);
    small.fill(Qt::black);
    Tessaline::HistogramEqualize(source, small, cumulative);
    EXPECT_EQ(small.pixel(1, 0), qRgb(127, 255, 127));
}
