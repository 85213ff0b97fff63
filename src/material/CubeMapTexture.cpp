#include "material/CubeMapTexture.h"

#include "core/system/Assertion.h"
#include "render/GLSLSupport.h"

#include <FreeImage.h>
#include <GL/glew.h>

namespace Tessaline {

namespace {

constexpr int kCubeMapFaceCount = 6;

unsigned NewBoundCubeMap()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_CUBE_MAP, name);
    return name;
}

void SetCubeMapSampling()
{
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

CubeMapTexture::CubeMapTexture(const QStringList& faces)
{
    tsAssert(faces.size() == kCubeMapFaceCount, __FILE__, __LINE__);
    m_CubeMapName = NewBoundCubeMap();
    for (int face = 0; face < kCubeMapFaceCount && face < faces.size(); ++face)
        SetCubeMapTextureImage2D(faces[face], face, 0);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    SetCubeMapSampling();
    zaz::CheckGLError(__FILE__, __LINE__);
}

CubeMapTexture::CubeMapTexture(const std::vector<QStringList>& levels)
{
    tsAssert(levels.size() == kCubeMapFaceCount, __FILE__, __LINE__);
    m_CubeMapName = NewBoundCubeMap();
    const int count = levels.empty() ? 0 : levels.front().size();
    for (int face = 0; face < kCubeMapFaceCount && face < static_cast<int>(levels.size()); ++face)
        for (int level = 0; level < count && level < levels[face].size(); ++level)
            SetCubeMapTextureImage2D(levels[face][level], face, level);
    SetCubeMapSampling();
    zaz::CheckGLError(__FILE__, __LINE__);
}

CubeMapTexture::~CubeMapTexture()
{
    if (m_CubeMapName != 0)
        glDeleteTextures(1, &m_CubeMapName);
}

void SetCubeMapTextureImage2D(const QString& path, int face, int level)
{
    const QByteArray file = path.toLocal8Bit();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.constData(), 0);
    FIBITMAP* bitmap = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, file.constData());
    if (!bitmap)
        return;
    const GLenum target = static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face);
    const auto width = static_cast<GLsizei>(FreeImage_GetWidth(bitmap));
    const auto height = static_cast<GLsizei>(FreeImage_GetHeight(bitmap));
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (FreeImage_GetBPP(bitmap) == 96) {
        // A PFM file is turned top to bottom and sent as red-green-blue, other float
        // bitmaps as blue-green-red.
        if (format == FIF_PFM)
            FreeImage_FlipVertical(bitmap);
        const GLenum pixelFormat = format == FIF_PFM ? GL_RGB : GL_BGR;
        glTexImage2D(target, level, GL_RGB32F, width, height, 0, pixelFormat, GL_FLOAT,
                     FreeImage_GetBits(bitmap));
    } else {
        FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bitmap);
        if (rgb) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glTexImage2D(target, level, GL_RGB8, width, height, 0, GL_BGR, GL_UNSIGNED_BYTE,
                         FreeImage_GetBits(rgb));
            FreeImage_Unload(rgb);
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    FreeImage_Unload(bitmap);
}

} // namespace Tessaline
