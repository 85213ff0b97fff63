#include "shape/BoundingRectangle.h"

#include "core/system/Assertion.h"
#include "mathsim/EpsilonCompare.h"
#include "scenegraph/Camera.h"
#include "shape/Shape2D.h"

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

namespace Tessaline {

namespace {
// Handle geometry in screen pixels.
constexpr unsigned kHandleGrowPixels = 20;
constexpr unsigned kRotationLiftPixels = 30;
constexpr unsigned kInsideGrowPixels = 26;
constexpr unsigned kPivotPickPixels = 7;
constexpr unsigned kHandlePickPixels = 6;
constexpr unsigned kCentrePixels = 4;
constexpr float kCentreMinimum = 2.0f;
constexpr float kThinExtent = 0.1f;

bool WithinSquare(const vec2& p, const vec2& centre, float half)
{
    return std::fabs(p.x - centre.x) < half && std::fabs(p.y - centre.y) < half;
}
} // namespace

void BoundingRectangle::GetHandlePositions(float grow, float lift, vec2 out[9]) const
{
    const float x0 = min.x - grow;
    const float x1 = max.x + grow;
    const float y0 = min.y - grow;
    const float y1 = max.y + grow;
    const float mx = (x0 + x1) * 0.5f;
    const float my = (y0 + y1) * 0.5f;
    out[0] = vec2(x0, y0);
    out[1] = vec2(mx, y0);
    out[2] = vec2(x1, y0);
    out[3] = vec2(x1, my);
    out[4] = vec2(x1, y1);
    out[5] = vec2(mx, y1);
    out[6] = vec2(x0, y1);
    out[7] = vec2(x0, my);
    out[8] = vec2(mx, y1 + lift);
}

bool BoundingRectangle::IsIn(const vec2& p, Camera* camera) const
{
    const float grow = camera ? camera->PixelToReal(kInsideGrowPixels) : 0.0f;
    const float lift = camera ? camera->PixelToReal(kRotationLiftPixels) : 0.0f;
    return p.x >= min.x - grow && p.x <= max.x + grow && p.y >= min.y - grow &&
           p.y <= max.y + grow + lift;
}

int BoundingRectangle::Pick(const vec2& p, Camera* camera)
{
    if (!IsValid())
        return -1;
    const auto pixels = [camera](unsigned count) {
        return camera ? camera->PixelToReal(count) : 0.0f;
    };
    vec2 handles[9];
    GetHandlePositions(pixels(kHandleGrowPixels), pixels(kRotationLiftPixels), handles);
    const float w = std::fabs(min.x - max.x);
    const float h = std::fabs(min.y - max.y);
    bool enabled[8] = {true, true, true, true, true, true, true, true};
    if (w < kThinExtent || h < kThinExtent) {
        std::fill(std::begin(enabled), std::end(enabled), false);
        enabled[1] = enabled[5] = w < kThinExtent;
        enabled[3] = enabled[7] = h < kThinExtent;
    }
    int node = -1;
    if (WithinSquare(p, m_RenderingPivot, pixels(kPivotPickPixels)))
        node = 9;
    for (int i = 0; node < 0 && i < 8; ++i)
        if (enabled[i] && WithinSquare(p, handles[i], pixels(kHandlePickPixels)))
            node = i;
    if (node < 0 && WithinSquare(p, handles[8], pixels(kHandlePickPixels)))
        node = 8;
    m_PickedNode = node;
    return node;
}

bool BoundingRectangle::IsNearCenter(Camera* camera, const vec2& p) const
{
    tsAssert(camera != nullptr, __FILE__, __LINE__);
    const float reach =
        std::max(camera ? camera->PixelToReal(kCentrePixels) : 0.0f, kCentreMinimum);
    return (p - GetCenter()).norm() <= reach;
}

void BoundingRectangle::Merge(const BoundingRectangle& other)
{
    if (!other.TSAABB<vec2>::IsValid())
        return;
    UpdateMin(other.min);
    UpdateMax(other.max);
}

void BoundingRectangle::Update(const std::vector<Shape2D*>& shapes)
{
    TSAABB<vec2>::Initialize();
    for (const Shape2D* shape : shapes)
        if (shape)
            Merge(shape->GetBoundingRectangle());
}

void BoundingRectangle::Update(const std::vector<Shape2D*>& shapes, bool selectedOnly)
{
    if (!selectedOnly) {
        Update(shapes);
        return;
    }
    TSAABB<vec2>::Initialize();
    for (Shape2D* shape : shapes) {
        if (!shape)
            continue;
        BoundingRectangle selected;
        shape->GetSelectedBR(selected);
        Merge(selected);
    }
}

void BoundingRectangle::UpdateLocal(const std::vector<Shape2D*>& shapes)
{
    TSAABB<vec2>::Initialize();
    for (const Shape2D* shape : shapes)
        if (shape)
            Merge(shape->GetTightBoundingRectangle());
}

void BoundingRectangle::UpdateTight(const std::vector<Shape2D*>& shapes)
{
    UpdateLocal(shapes);
}

void BoundingRectangle::UpdateSelfTightBR(Shape2D* shape)
{
    TSAABB<vec2>::Initialize();
    if (shape)
        Merge(shape->GetTightBoundingRectangle());
}

} // namespace Tessaline
