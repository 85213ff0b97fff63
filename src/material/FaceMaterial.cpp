#include "material/FaceMaterial.h"

#include "material/Texture.h"

namespace Tessaline {

FaceMaterial::FaceMaterial() = default;

FaceMaterial::~FaceMaterial() = default;

void FaceMaterial::LoadTexture(Texture* texture, bool fromFile)
{
    if (!texture)
        return;
    SetTexture(texture);
    if (fromFile)
        texture->SetSignedSize(texture->GetRealSize());
}

} // namespace Tessaline
