#pragma once
// A six-face cube-map texture read from picture files, the environment lighting of the 3D
// window. Faces follow OpenGL's order from GL_TEXTURE_CUBE_MAP_POSITIVE_X (+x, -x, +y, -y,
// +z, -z). It has no Image; its GL texture is its own. Needs the GL context current.

#include "material/Texture.h"

#include <QtCore/QStringList>

#include <vector>

namespace Tessaline {

class CubeMapTexture : public Texture {
  public:
    // One picture per face; the mipmaps are generated.
    explicit CubeMapTexture(const QStringList& faces);
    // Per face the pictures of the levels from level 0 (as many as the first face has).
    explicit CubeMapTexture(const std::vector<QStringList>& levels);
    ~CubeMapTexture() override;

    unsigned GetGLTextureID() const override { return m_CubeMapName; }

  private:
    unsigned m_CubeMapName = 0;
};

// Uploads the picture file as the level of the face of the bound cube map: float pictures
// (PFM and other 96-bit bitmaps) as GL_RGB32F, others as GL_RGB8. A file that cannot be
// read leaves the level empty.
void SetCubeMapTextureImage2D(const QString& path, int face, int level);

} // namespace Tessaline
