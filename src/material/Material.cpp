#include "material/Material.h"

namespace Tessaline {

Material::Material() = default;

Material::~Material() = default;

} // namespace Tessaline
