#include "material/Material.h"

namespace Tessaline {

Material::Material()
{
    SetElementType(static_cast<ElementType>(38));
}

Material::~Material() = default;

} // namespace Tessaline
