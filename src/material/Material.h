#pragma once
// The surface of a rendered mesh: colours, shininess, transparency and the textures in
// their slots. The registry keeps a default one (Library::CreateDefaultItem).
//
// This holds the element with its default construction; colours and textures come with
// the materials subsystem.

#include "scene/Element.h"

namespace Tessaline {

class Material : public Element {
  public:
    // Element type 38; default colours and shininess, no texture.
    Material();
    ~Material() override;
};

} // namespace Tessaline
