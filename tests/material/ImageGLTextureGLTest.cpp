// The OpenGL textures of pictures on a real context (Xvfb).

#include "support/GLFramebufferFixture.h"

#include "material/Image.h"
#include "render/Texture2DDescription.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <FreeImage.h>

namespace {

using Tessaline::Image;

class ImageGLTextureGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    // A 5 x 3 picture (rows of 15 bytes, padded to 16 in memory) whose pixel (x, y), y
    // counted from the top, is red x * 50, green y * 100, blue 9.
    QString SaveOddWidthPicture()
    {
        FIBITMAP* bitmap = FreeImage_Allocate(5, 3, 24);
        for (int top = 0; top < 3; ++top) {
            BYTE* row = FreeImage_GetScanLine(bitmap, 2 - top);
            for (int x = 0; x < 5; ++x) {
                row[x * 3 + FI_RGBA_RED] = BYTE(x * 50);
                row[x * 3 + FI_RGBA_GREEN] = BYTE(top * 100);
                row[x * 3 + FI_RGBA_BLUE] = 9;
            }
        }
        const QString path = m_Folder.filePath(QStringLiteral("odd.png"));
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(bitmap);
        return path;
    }
    static void ExpectOddWidthPixels(const QImage& image)
    {
        ASSERT_EQ(image.size(), QSize(5, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(image.pixel(x, y), qRgb(x * 50, y * 100, 9)) << x << "," << y;
    }

    QTemporaryDir m_Folder;
};

TEST_F(ImageGLTextureGLTest, APictureUploadsOnceWithItsRowStrideAndReadsBackTheSame)
{
    Image image(SaveOddWidthPicture());
    ASSERT_TRUE(image.IsValid());
    ASSERT_EQ(image.GetPixels().size(), 48u);
    image.CreateGLTextureIfNotCreated();
    EXPECT_FALSE(image.IsDirty());
    const unsigned name = image.GetGLTextureID();
    ASSERT_NE(name, 0u);
    EXPECT_TRUE(image.GetPixels().empty()); // the CPU copy goes with the upload
    image.CreateGLTextureIfNotCreated();
    EXPECT_EQ(image.GetGLTextureID(), name);
    QImage read;
    ASSERT_TRUE(image.CopyToQImage(read));
    ExpectOddWidthPixels(read);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ImageGLTextureGLTest, ADisposedTextureComesBackFromTheFile)
{
    Image image(SaveOddWidthPicture());
    image.CreateGLTextureIfNotCreated();
    image.Dispose();
    EXPECT_TRUE(image.IsDirty());
    EXPECT_EQ(image.GetGLTextureID(), 0u);
    image.Bind(); // binds nothing
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    image.CreateGLTextureIfNotCreated();
    ASSERT_NE(image.GetGLTextureID(), 0u);
    QImage read;
    ASSERT_TRUE(image.CopyToQImage(read));
    ExpectOddWidthPixels(read);
}

TEST_F(ImageGLTextureGLTest, TheRecolouredKindUploadsItsPendingBitmapAndReleasesIt)
{
    Image image;
    image.SetBitmapFilePath(SaveOddWidthPicture());
    image.SetTextureColor(255, 255, 255, 0, 0, 0);
    ASSERT_NE(image.GetPendingBitmap(), nullptr);
    image.CreateGLTextureIfNotCreated();
    EXPECT_EQ(image.GetPendingBitmap(), nullptr);
    QImage read;
    ASSERT_TRUE(image.CopyToQImage(read));
    // Desaturated: every pixel grey.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const QRgb pixel = read.pixel(x, y);
            EXPECT_EQ(qRed(pixel), qGreen(pixel));
            EXPECT_EQ(qGreen(pixel), qBlue(pixel));
        }
}

TEST_F(ImageGLTextureGLTest, EmptyTexturesTakeTheirFormatAndSampler)
{
    struct Case {
        int sampler;
        GLint filter, wrap;
    };
    const Case cases[] = {{0, GL_NEAREST, GL_CLAMP_TO_EDGE},
                          {2, GL_LINEAR, GL_CLAMP_TO_EDGE},
                          {3, GL_NEAREST, GL_REPEAT},
                          {4, GL_LINEAR, GL_REPEAT}};
    for (const Case& c : cases) {
        Image image(Tessaline::Texture2DDescription(8, 4, Tessaline::TEXTURE_FORMAT_RGBA8),
                    GL_TEXTURE_2D, c.sampler);
        image.CreateGLTextureIfNotCreated();
        ASSERT_NE(image.GetGLTextureID(), 0u);
        glBindTexture(GL_TEXTURE_2D, image.GetGLTextureID());
        GLint filter = 0, wrap = 0, width = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glBindTexture(GL_TEXTURE_2D, 0);
        EXPECT_EQ(filter, c.filter) << c.sampler;
        EXPECT_EQ(wrap, c.wrap) << c.sampler;
        EXPECT_EQ(width, 8);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
