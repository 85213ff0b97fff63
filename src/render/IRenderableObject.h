#pragma once
// What the scene asks of one drawable part of a material shape: its material and display
// state, the index mesh it draws, the name it is picked under and its centre.

#include "material/Material.h"
#include "mathsim/vec3.h"

namespace Tessaline {

class IndexedMesh;

class IRenderableObject {
  public:
    virtual ~IRenderableObject() = default;

    virtual Material* GetMaterial() const = 0;
    virtual Material::MODE GetMaterialMode() const = 0;
    virtual bool GetIsReinforced() const = 0;
    virtual float GetTransparentAlpha() const = 0;
    virtual IndexedMesh* GetIndexedMesh() const = 0;
    virtual unsigned int GetPickingID() const = 0;
    virtual vec3 GetBoundingBoxCenter() = 0;
};

} // namespace Tessaline
