#pragma once
// Writes a frame read back by GLFramebufferTest as a PNG picture, top row first, beside the
// test program in the build tree, so that drawing tests leave a picture to look at.

#include "support/GLFramebufferFixture.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace QorTestSupport {

inline void WriteFramePicture(const std::vector<Rgba8>& pixels, int size, const char* fileName)
{
    QImage image(size, size, QImage::Format_RGBA8888);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgba8& p = pixels[size_t((size - 1 - y) * size + x)];
            image.setPixelColor(x, y, QColor(p.r, p.g, p.b, 255));
        }
    }
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    ASSERT_TRUE(image.save(QString::fromStdString((folder / fileName).string())));
}

} // namespace QorTestSupport
