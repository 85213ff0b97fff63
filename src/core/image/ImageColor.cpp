#include "core/image/ImageColor.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <algorithm>

namespace Tessaline {

namespace {

constexpr int kChannelCount = 3;
constexpr int kTableSize = 256;
constexpr int kCodeDigits = 2 * kChannelCount;

// 0 to 15 for a hexadecimal digit of either case; the code holds nothing else.
int HexDigitValue(QChar digit)
{
    const char c = digit.toLatin1();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

} // namespace

QColor ColorCodeToRGB(QString code)
{
    code.remove(QRegularExpression(QStringLiteral("[^a-fA-F0-9]*")));
    int channels[kChannelCount] = {0, 0, 0};
    const int digits = qMin(kCodeDigits, code.size());
    for (int i = 0; i < digits; ++i) {
        const int value = HexDigitValue(code.at(i));
        channels[i / 2] += i % 2 == 0 ? 16 * value : value;
    }
    return QColor(channels[0], channels[1], channels[2], 255);
}

void ComputeHistogram(QImage& image, int (*tables)[256])
{
    for (int c = 0; c < kChannelCount; ++c)
        std::fill(tables[c], tables[c] + kTableSize, 0);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            ++tables[0][qRed(pixel)];
            ++tables[1][qGreen(pixel)];
            ++tables[2][qBlue(pixel)];
        }
    }
}

void ComputeCumulative(int (*histogram)[256], int (*cumulative)[256])
{
    for (int c = 0; c < kChannelCount; ++c) {
        int sum = 0;
        for (int i = 0; i < kTableSize; ++i) {
            sum += histogram[c][i];
            cumulative[c][i] = sum;
        }
        // An empty image has nothing to spread; its table stays all zeros.
        const float total = float(cumulative[c][kTableSize - 1]);
        if (total == 0.f)
            continue;
        for (int i = 0; i < kTableSize; ++i)
            cumulative[c][i] = int(float(cumulative[c][i]) / total * 255.f);
    }
}

void HistogramEqualize(QImage& source, QImage& target, int (*tables)[256])
{
    for (int x = 0; x < source.width(); ++x) {
        for (int y = 0; y < source.height(); ++y) {
            if (!target.valid(x, y))
                continue;
            const QRgb pixel = source.pixel(x, y);
            target.setPixel(
                x, y,
                qRgb(tables[0][qRed(pixel)], tables[1][qGreen(pixel)], tables[2][qBlue(pixel)]));
        }
    }
}

} // namespace Tessaline
