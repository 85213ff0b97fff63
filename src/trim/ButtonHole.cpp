#include "trim/ButtonHole.h"

#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "mathsim/GeometryClosestPoints.h"
#include "theme/ColorAndStyle.h"
#include "trim/ButtonHoleStyle.h"

#include <algorithm>
#include <limits>

namespace Tessaline {

ButtonHole::ButtonHole() : ButtonBase(false)
{
    // The buttonhole kind wears its style's fabric rather than a print fabric of its own.
    Create(true, false, false, true);
}

ButtonHole::~ButtonHole() = default;

ButtonHoleStyle* ButtonHole::GetStyle() const
{
    return dynamic_cast<ButtonHoleStyle*>(ButtonBase::GetStyle());
}

void ButtonHole::ForceSelect()
{
    if (!GetButtonSewingAreaList().empty())
        SelectBSA(0);
}

void ButtonHole::Unselect()
{
    PrintTexture::Unselect();
    ClearBSASelection();
}

float ButtonHole::GetPicking2DDistance(const vec2& position, int area)
{
    const mat3 toWorld = GetLtoW();
    if (area != 0) {
        const ButtonSewingArea& sewingArea = GetButtonSewingAreaList()[static_cast<size_t>(area)];
        const vec2 c = GetWtoL() * sewingArea.GetCenter().GetPosition2D();
        const float length =
            static_cast<float>(ColorAndStyle::GetInstance()->ButtonHoleSubsequentLineLength);
        return GetClosestDistanceOnLine(toWorld * (c - vec2(length, 0.0f)),
                                        toWorld * (c + vec2(length, 0.0f)), position);
    }
    const PointList& points = GetPointList();
    if (points.size() != 4)
        return std::numeric_limits<float>::max();
    vec2 w[4];
    for (int i = 0; i < 4; ++i)
        w[i] = toWorld * points[static_cast<size_t>(i)]->GetPosition();
    const vec2 m03 = (w[0] + w[3]) * 0.5f;
    const vec2 m12 = (w[1] + w[2]) * 0.5f;
    return std::min({GetClosestDistanceOnLine(m03, m12, position),
                     GetClosestDistanceOnLine(w[0], w[3], position),
                     GetClosestDistanceOnLine(w[1], w[2], position)});
}

} // namespace Tessaline
