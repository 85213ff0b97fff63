#pragma once
// The element vector of scene objects (meshes, material shapes, cameras, patterns, ...):
// an ElementVector that adds nothing of its own. TransformerVector builds on it.

#include "scene/ElementVector.h"

namespace Tessaline {

template <typename T> class SceneObjectVector; // defined for pointer element types only

template <typename T> class SceneObjectVector<T*> : public ElementVector<T*> {
  public:
    explicit SceneObjectVector(bool ownsElements) : ElementVector<T*>(ownsElements) {}
};

} // namespace Tessaline
