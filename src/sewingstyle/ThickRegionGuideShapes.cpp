// The strip's contour as closed shapes: the meshing of a pattern takes them as inner shapes so
// that triangle edges run along the strip's borders.

#include "mathsim/mat3.h"
#include "mathsim/vec2.h"
#include "pattern/Pattern.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegion.h"
#include "shape/Shape2D.h"

#include <vector>

namespace Tessaline {

namespace {

// Contour corners nearer than this (mm) are one corner.
constexpr float kGuideContourMergeDistance = 1e-3f;

void AppendContourCorner(std::vector<vec2>& contour, const vec2& corner)
{
    if (contour.empty() || (corner - contour.back()).norm() > kGuideContourMergeDistance)
        contour.push_back(corner);
}

} // namespace

void ThickRegion::ConvertThickRegionToShape2DList(std::vector<Shape2D*>& partners,
                                                  std::vector<Shape2D*>& guides) const
{
    Shape2D* const shape = GetLineShape();
    Pattern* const pattern =
        m_pThickParametricLine ? m_pThickParametricLine->GetPattern() : nullptr;
    if (!shape || !pattern)
        return;
    // Every quad runs from its start corners (0, 1) to its end corners (3, 2); corners 1 and
    // 2 lie on one side of the strip, 0 and 3 on the other. The contour walks the first side
    // forward and the other back.
    std::vector<vec2> contour;
    for (const ThickRectangleRegion& quad : m_ThickRectangleRegionList)
        if (quad.m_Corners.size() == 4) {
            AppendContourCorner(contour, quad.m_Corners[1]);
            AppendContourCorner(contour, quad.m_Corners[2]);
        }
    for (auto it = m_ThickRectangleRegionList.rbegin(); it != m_ThickRectangleRegionList.rend();
         ++it)
        if (it->m_Corners.size() == 4) {
            AppendContourCorner(contour, it->m_Corners[3]);
            AppendContourCorner(contour, it->m_Corners[0]);
        }
    while (contour.size() > 1 &&
           (contour.front() - contour.back()).norm() <= kGuideContourMergeDistance)
        contour.pop_back();
    if (contour.size() < 3)
        return;
    // The corners are in the line's shape coordinates; a hole may sit apart from its pattern.
    if (shape != pattern) {
        const mat3 toPattern = pattern->GetWtoL() * shape->GetLtoW();
        for (vec2& corner : contour)
            corner = toPattern * corner;
    }
    partners.push_back(new Shape2D(contour, nullptr, true, false, false));
    guides.push_back(new Shape2D(contour, nullptr, true, false, false));
}

} // namespace Tessaline
