#include "exchange/MtlMaterial.h"

namespace Tessaline {

MtlMaterial::MtlMaterial() = default;

MtlMaterial::MtlMaterial(const MtlMaterial& other) = default;

MtlMaterial& MtlMaterial::operator=(const MtlMaterial& other) = default;

MtlMaterial::~MtlMaterial() = default;

} // namespace Tessaline
