#pragma once
// The material of one face (front, back or side) of a colourway of a fabric; compared by
// identity.

#include "material/Material.h"

namespace Tessaline {

class FaceMaterial : public Material {
  public:
    FaceMaterial();
    ~FaceMaterial() override;

    // Puts the texture into the slot of its type; with fromFile the texture is laid out
    // with its picture's real size. Null does nothing.
    void LoadTexture(Texture* texture, bool fromFile);
};

} // namespace Tessaline
