// Shape2D: the outline of a placed pattern block replaced from a stored outline record.

#include "shape/Shape2D.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

namespace {

constexpr const char* kBlockReplaceTransformerKey = "mapTransformer2D";
constexpr const char* kBlockReplacePointsKey = "listPoint";

} // namespace

void Shape2D::ReplacePB(const TSVariantMap& map)
{
    TSVariantMap transformer;
    if (map.toMap(kBlockReplaceTransformerKey, transformer))
        Transformer2D::ReplacePB(transformer);
    TSVariantList points;
    if (map.toList(kBlockReplacePointsKey, points))
        m_PointList.ReplacePB(points);
}

} // namespace Tessaline
