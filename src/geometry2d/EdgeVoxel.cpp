#include "geometry2d/EdgeVoxel.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

EdgeVoxel::EdgeVoxel()
{
    Voxel::Initialize();
}

EdgeVoxel::EdgeVoxel(unsigned bucketCount, unsigned chunk) : Voxel(bucketCount, chunk) {}

EdgeVoxel::~EdgeVoxel()
{
    Voxel::Clear();
}

vec2 EdgeVoxel::SmallestCorner(unsigned count, const std::vector<vec2>& mins)
{
    vec2 corner(FLT_MAX, FLT_MAX);
    for (unsigned i = 0; i < count && i < mins.size(); ++i)
        corner = vec2(std::min(corner.x, mins[i].x), std::min(corner.y, mins[i].y));
    return corner;
}

void EdgeVoxel::RegisterEdge(const std::vector<vec2>& polyline, const std::vector<vec2>& mins,
                             const std::vector<vec2>& maxs)
{
    const unsigned count = polyline.empty() ? 0u : unsigned(polyline.size() - 1);
    RegisterBoxes(count, mins, maxs, SmallestCorner(count, mins));
}

void EdgeVoxel::RegisterEdge(unsigned count, const std::vector<vec2>& mins,
                             const std::vector<vec2>& maxs, float originX, float originY)
{
    RegisterBoxes(count, mins, maxs, vec2(originX, originY));
}

void EdgeVoxel::RegisterBoxes(unsigned count, const std::vector<vec2>& mins,
                              const std::vector<vec2>& maxs, const vec2& corner)
{
    m_Mode = 1;
    if (m_Buckets.empty())
        return;
    m_Corner = corner;
    ResetBucketCounts();
    // Boxes beyond the given corner lists are not there to register.
    count = std::min<unsigned>(count, unsigned(std::min(mins.size(), maxs.size())));
    for (unsigned i = 0; i < count; ++i) {
        // A box that is not finite covers no cell that could be walked.
        if (!std::isfinite(mins[i].x) || !std::isfinite(mins[i].y) || !std::isfinite(maxs[i].x) ||
            !std::isfinite(maxs[i].y))
            continue;
        const int x0 = CellOf(mins[i].x, m_Corner.x);
        const int x1 = CellOf(maxs[i].x, m_Corner.x);
        const int y0 = CellOf(mins[i].y, m_Corner.y);
        const int y1 = CellOf(maxs[i].y, m_Corner.y);
        if (x1 < x0)
            continue;
        for (int cx = x0; cx <= x1; ++cx)
            for (int cy = y0; cy <= y1; ++cy)
                AppendToBucket(GetBucketIndex(cx, cy), i);
    }
}

} // namespace Tessaline
