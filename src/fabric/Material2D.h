#pragma once
// The face materials of one colourway of an item: front, and back and side when they have
// materials of their own. Owns them.

#include "material/MaterialFaceType.h"

#include <memory>

namespace Tessaline {

class FaceMaterial;

class Material2D {
  public:
    // A front material; no back or side of their own.
    Material2D();
    ~Material2D();
    Material2D(const Material2D&) = delete;
    Material2D& operator=(const Material2D&) = delete;

    // New face materials with the values and textures of source's (the faces source has).
    void Copy(const Material2D* source, bool);
    // The names of source's face materials.
    void CopyMaterialName(const Material2D* source);
    // The material stored for the face; null for a back or side without one.
    FaceMaterial* GetFaceMaterial(const MaterialFaceType& face) const;
    // Gives the face a material of its own (a copy of the front's) when it has none.
    FaceMaterial* CreateFaceMaterial(const MaterialFaceType& face);

  private:
    static constexpr int kFaceCount = 3;
    std::unique_ptr<FaceMaterial> m_Faces[kFaceCount];
};

} // namespace Tessaline
