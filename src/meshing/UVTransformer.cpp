#include "meshing/UVTransformer.h"

#include "mathsim/TSVariantMap.h"

namespace Tessaline {

namespace {

constexpr const char* kLtoUVKey = "m3LtoUV";

} // namespace

void UVTransformer::SetLtoUV(const mat3& matrix)
{
    m_LtoUV = matrix;
    m_bLtoUVComputed = true;
}

void UVTransformer::Save(TSVariantMap& map) const
{
    map.addKeyVal(kLtoUVKey, TSVariant(m_LtoUV));
}

void UVTransformer::Load(const TSVariantMap& map)
{
    m_bLtoUVComputed = map.toMat3(kLtoUVKey, m_LtoUV);
}

} // namespace Tessaline
