#include "material/PrintTexture.h"

#include "fabric/Fabric.h"
#include "fabric/Material2D.h"
#include "material/FaceMaterial.h"
#include "material/Texture.h"
#include "material/TextureType.h"

namespace Tessaline {

void PrintTexture::SetAllTextureInitInfo(const MaterialFaceType& face, Texture* texture)
{
    const std::shared_ptr<Fabric> fabric = GetFabric();
    if (!fabric || !texture)
        return;
    SetTextureInitInfo(face, texture);
    for (unsigned int i = 0; i < fabric->GetColorwayInfoListSize(); ++i) {
        Material2D* material = fabric->GetMaterial2D(i);
        FaceMaterial* faceMaterial = material ? material->GetFaceMaterial(face) : nullptr;
        Texture* own = faceMaterial ? faceMaterial->GetTexture(TEXTURE_TYPE_BASE_COLOR) : nullptr;
        if (!own || own == texture)
            continue;
        own->SetSignedSize(texture->GetSignedSize());
        own->SetSignedAngle(texture->GetSignedAngle());
    }
}

} // namespace Tessaline
