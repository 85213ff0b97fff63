#pragma once
// One part of a material shape drawn with one material (ElementType::MatMesh, "MAT_MESH").
//
// Only the element is here: geometry, materials and drawing belong to the rendering
// subsystem and are not here yet.

#include "scene/SceneObject.h"

namespace Tessaline {

class MatMesh : public SceneObject {
  public:
    MatMesh();
    ~MatMesh() override;

    // ElementType::MatMesh.
    void Initialize();
};

} // namespace Tessaline
