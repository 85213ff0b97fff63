#include "shape/BoundingRectangle.h"

#include "mathsim/EpsilonCompare.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {
constexpr float kMinimumDiagonal = 1e-5f;
constexpr float kMinimumExtent = 1e-5f;
} // namespace

void GetPivotOfBR_Fixed(TransformType type, const vec2& min, const vec2& max, vec2& pivot)
{
    switch (static_cast<int>(type)) {
    case 1:
    case 11:
        pivot = (min + max) * 0.5f;
        return;
    case 3:
    case 7:
        pivot = max;
        return;
    case 4:
    case 8:
    case 9:
        pivot = vec2(min.x, max.y);
        return;
    case 5:
        pivot = vec2(max.x, min.y);
        return;
    case 6:
    case 10:
        pivot = min;
        return;
    default:
        pivot = vec2(0.0f, 0.0f);
        return;
    }
}

void BoundingRectangle::Initialize()
{
    TSAABB<vec2>::Initialize();
    m_SelectedNode = -1;
    m_RenderingPivot = vec2(0.0f, 0.0f);
    m_EffectivePivot = vec2(0.0f, 0.0f);
    m_SparePosition = vec2(0.0f, 0.0f);
}

bool BoundingRectangle::IsValid() const
{
    return TSAABB<vec2>::IsValid() && (max - min).norm() > kMinimumDiagonal;
}

float BoundingRectangle::GetWidth() const
{
    return std::fabs(max.x - min.x);
}

float BoundingRectangle::GetHeight() const
{
    return std::fabs(max.y - min.y);
}

float BoundingRectangle::GetArea() const
{
    return std::fabs(GetWidth() * GetHeight());
}

bool BoundingRectangle::IsOverlapping(const BoundingRectangle& other, float eps) const
{
    const float tolerance = -eps;
    if (IsEpsilonLess(max.x, other.min.x, tolerance) ||
        IsEpsilonMore(min.x, other.max.x, tolerance))
        return false;
    if (IsEpsilonLess(max.y, other.min.y, tolerance) ||
        IsEpsilonMore(min.y, other.max.y, tolerance))
        return false;
    return true;
}

vec2 BoundingRectangle::GetScaleValue(TransformType type, const vec2& d) const
{
    const vec2 e = max - min;
    const int t = static_cast<int>(type);
    const bool checksX = t != 9 && t != 10;
    const bool checksY = t != 7 && t != 8;
    if ((checksX && e.x <= kMinimumExtent) || (checksY && e.y <= kMinimumExtent))
        return vec2(1.0f, 1.0f);
    const float left = (e.x - d.x) / e.x;
    const float right = (e.x + d.x) / e.x;
    const float lower = (e.y - d.y) / e.y;
    const float upper = (e.y + d.y) / e.y;
    const auto uniform = [](float s) { return vec2(s, s); };
    switch (t) {
    case 3:
        return uniform(std::min(left, lower));
    case 4:
        return uniform(std::min(right, lower));
    case 5:
        return uniform(std::min(left, upper));
    case 6:
        return uniform(std::min(right, upper));
    case 8:
        return vec2(right, 1.0f);
    case 9:
        return vec2(1.0f, lower);
    case 10:
        return vec2(1.0f, upper);
    default:
        return vec2(left, 1.0f);
    }
}

} // namespace Tessaline
