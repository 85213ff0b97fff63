// The quads of ThickRegion from its finished edge chain, and their texture coordinates before
// meshing.
#include "sewingstyle/ThickRegion.h"

#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "shape/Shape2D.h"

#include <cmath>
#include <iterator>

namespace Tessaline {

namespace {

constexpr const char* kQuadSourceFile = "ThickRegion";
// A cut that leans more than about 10 degrees from the perpendicular becomes square.
constexpr float kQuadMitreSine = 0.9848078f;
// A body quad longer than this many widths is split into pieces of kQuadPieceWidths widths.
constexpr float kQuadSplitWidths = 10.0f;
constexpr float kQuadPieceWidths = 5.0f;
// The texture width of property and symbol strips, and of normal-map strips (mm).
constexpr float kPropertyTextureWidth = 45.0f;
constexpr float kNormalMapTextureWidth = 15.0f;

// The sine of the angle between a unit direction and a unit cut direction.
float CutSine(const vec2& direction, const vec2& cut)
{
    const float c = dot(direction, cut);
    return std::sqrt(std::max(0.0f, 1.0f - c * c));
}

} // namespace

// ---- quads ----

void ThickRegion::ComputeThickRegion()
{
    if (m_ThickLineList.empty())
        return;
    const float w = GetThickness();
    const float h = w / 2.0f;
    const bool loop = IsLoop();
    const bool single = m_ThickLineList.size() == 1;
    const bool curved = IsCurved();
    for (auto it = m_ThickLineList.begin(); it != m_ThickLineList.end(); ++it) {
        const ThickLine* cur = *it;
        const bool first = it == m_ThickLineList.begin();
        const bool last = std::next(it) == m_ThickLineList.end();
        vec2 previousNormal, nextNormal;
        if (!single && (loop || !first))
            previousNormal = (first ? m_ThickLineList.back() : *std::prev(it))->m_Normal;
        if (!single && (loop || !last))
            nextNormal = (last ? m_ThickLineList.front() : *std::next(it))->m_Normal;
        const vec2 a = cur->GetStartPosition(m_ThickPointList);
        const vec2 b = cur->GetEndPosition(m_ThickPointList);
        const vec2 n = cur->m_Normal;
        const vec2 u = GetNormalized(a - b);
        vec2 mS = GetNormalized(previousNormal + n);
        vec2 mE = GetNormalized(n + nextNormal);
        float sS = CutSine(u, mS);
        float sE = CutSine(u, mE);
        if (!curved) {
            if (std::fabs(sS) < kQuadMitreSine) {
                mS = n;
                sS = 1.0f;
            }
            if (std::fabs(sE) < kQuadMitreSine) {
                mE = n;
                sE = 1.0f;
            }
            if (dot(mS, n) < 0.0f)
                mS = -mS;
            if (dot(mE, n) < 0.0f)
                mE = -mE;
        }
        // A cut along the edge itself (a strip folding back on itself) has no width.
        if (sS <= 0.0f || sE <= 0.0f)
            continue;
        // The start and end caps follow extended ends, which this strip does not make.
        ThickRectangleRegion quad;
        switch (m_ThickRegionPositionType) {
        case THICK_REGION_POSITION_NORMAL_SIDE:
            quad.m_Corners = {a, a + mS * (w / sS), b + mE * (w / sE), b};
            break;
        case THICK_REGION_POSITION_OPPOSITE_SIDE:
        case THICK_REGION_POSITION_OPPOSITE_SIDE_FLIPPED:
            quad.m_Corners = {a - mS * (w / sS), a, b, b - mE * (w / sE)};
            break;
        case THICK_REGION_POSITION_SEAM_RIGHT:
            if (GetOffset() == 0.0f) {
                quad.m_Corners = {a + mS * (h / sS), a - mS * (h / sS), b - mE * (h / sE),
                                  b + mE * (h / sE)};
                break;
            }
            [[fallthrough]];
        case THICK_REGION_POSITION_CENTER:
        case THICK_REGION_POSITION_SEAM_LEFT:
        default:
            quad.m_Corners = {a - mS * (h / sS), a + mS * (h / sS), b + mE * (h / sE),
                              b - mE * (h / sE)};
            break;
        }
        quad.m_PieceType = ThickRectangleRegion::PIECE_BODY;
        AddThickRectangleRegionList(quad, false, true);
    }
}

void ThickRegion::AddThickRectangleRegionList(ThickRectangleRegion& quad, bool, bool split)
{
    tsAssert(m_pThickParametricLine != nullptr, kQuadSourceFile, __LINE__);
    Shape2D* shape = GetLineShape();
    if (m_pThickParametricLine && m_pThickParametricLine->GetPattern() && shape &&
        m_bValidateInShape && !quad.IsValidRegion(shape, false))
        return;
    if (!split || quad.m_PieceType != ThickRectangleRegion::PIECE_BODY) {
        m_ThickRectangleRegionList.push_back(quad);
        return;
    }
    tsAssert(quad.m_Corners.size() == 4, kQuadSourceFile, __LINE__);
    if (quad.m_Corners.size() != 4)
        return;
    std::vector<vec2>& c = quad.m_Corners;
    const float w = GetThickness();
    float length = ((c[3] - c[0]).norm() + (c[2] - c[1]).norm()) / 2.0f;
    // A negative width (property regions) never splits.
    while (w > 0.0f && length / w > kQuadSplitWidths) {
        const float f = kQuadPieceWidths * w / length;
        ThickRectangleRegion piece = quad;
        piece.m_Corners = {c[0], c[1], c[1] + f * (c[2] - c[1]), c[0] + f * (c[3] - c[0])};
        m_ThickRectangleRegionList.push_back(piece);
        c[0] = piece.m_Corners[3];
        c[1] = piece.m_Corners[2];
        length = ((c[3] - c[0]).norm() + (c[2] - c[1]).norm()) / 2.0f;
    }
    m_ThickRectangleRegionList.push_back(quad);
}

// ---- texture sizes ----

float ThickRegion::GetTextureWidth() const
{
    switch (m_ThickRegionType) {
    case THICK_REGION_SEAMLINE_NORMAL_MAP:
    case THICK_REGION_STITCH_NORMAL_MAP:
        return kNormalMapTextureWidth;
    case THICK_REGION_PROPERTY:
    case THICK_REGION_TEMP:
    case THICK_REGION_INSTRUCTION_SYMBOL:
        return m_pThickRegionProperty ? kPropertyTextureWidth : 0.0f;
    default:
        // The stitch length and the puckering texture's real size are not on this branch's
        // styles yet.
        return 0.0f;
    }
}

float ThickRegion::GetTextureHeight() const
{
    switch (m_ThickRegionType) {
    case THICK_REGION_STITCH:
    case THICK_REGION_SEAMLINE_NORMAL_MAP:
    case THICK_REGION_STITCH_NORMAL_MAP:
        return 1.0f;
    case THICK_REGION_PUCKERING:
        return m_pPuckeringProperty ? 1.0f : 0.0f;
    case THICK_REGION_PROPERTY:
    case THICK_REGION_TEMP:
        return m_pThickRegionProperty ? 1.0f : 0.0f;
    default:
        return 0.0f;
    }
}

float ThickRegion::GetTextureRangeEnd() const
{
    switch (m_ThickRegionType) {
    case THICK_REGION_STITCH:
    case THICK_REGION_PUCKERING:
    case THICK_REGION_SEAMLINE_NORMAL_MAP:
    case THICK_REGION_STITCH_NORMAL_MAP:
        return 1.0f;
    case THICK_REGION_PROPERTY:
    case THICK_REGION_TEMP:
        return m_pThickRegionProperty ? 1.0f : 0.0f;
    default:
        return 0.0f;
    }
}

// ---- texture coordinates before meshing ----

void ThickRegion::UpdateTextureCoordBeforeMeshing()
{
    if (m_ThickRectangleRegionList.empty())
        return;
    const float width = GetTextureWidth();
    const float height = GetTextureHeight();
    // A symbol strip has no texture height; its quads keep v at 0.
    const float vStart = 0.0f;
    const float vEnd = height != 0.0f ? GetTextureRangeEnd() / height : 0.0f;
    const bool flipped = m_ThickRegionPositionType == THICK_REGION_POSITION_OPPOSITE_SIDE_FLIPPED;
    const size_t count = m_ThickRectangleRegionList.size();
    for (size_t i = 0; i < count; ++i) {
        ThickRectangleRegion& quad = m_ThickRectangleRegionList[i];
        if (quad.m_Corners.size() < 4)
            continue;
        if (m_ThickRegionType == THICK_REGION_STITCH) {
            switch (m_ThickRegionPositionType) {
            case THICK_REGION_POSITION_SEAM_LEFT:
                quad.m_TextureCoords = {{0, 0.5f}, {0, 1}, {1, 1}, {1, 0.5f}};
                break;
            case THICK_REGION_POSITION_SEAM_RIGHT:
                quad.m_TextureCoords = {{0, 0.5f}, {0, 0}, {1, 0}, {1, 0.5f}};
                break;
            default:
                quad.m_TextureCoords = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                break;
            }
            continue;
        }
        const std::vector<vec2>& c = quad.m_Corners;
        const float du = width > 0.0f ? (c[1] - c[2]).norm() / width : 0.0f;
        vec2 uv0, uv1;
        if (i == 0) {
            switch (quad.m_PieceType) {
            case ThickRectangleRegion::PIECE_START_CAP_OBTUSE:
                uv0 = vec2(0, vStart);
                uv1 = vec2(-du, vEnd);
                break;
            case ThickRectangleRegion::PIECE_START_CAP:
                uv0 = vec2(-du, vStart);
                uv1 = vec2(0, vEnd);
                break;
            default:
                uv0 = vec2(0, vStart);
                uv1 = vec2(0, vEnd);
                break;
            }
            if (flipped)
                std::swap(uv0, uv1);
        } else {
            const std::vector<vec2>& previous = m_ThickRectangleRegionList[i - 1].m_TextureCoords;
            uv0 = previous.size() == 4 ? previous[3] : vec2(0, vStart);
            uv1 = previous.size() == 4 ? previous[2] : vec2(0, vEnd);
        }
        vec2 uv2, uv3;
        switch (quad.m_PieceType) {
        case ThickRectangleRegion::PIECE_START_CAP:
        case ThickRectangleRegion::PIECE_START_CAP_OBTUSE:
            uv2 = vec2(uv0.x, vEnd);
            uv3 = vec2(uv0.x, vStart);
            break;
        case ThickRectangleRegion::PIECE_END_CAP:
            uv2 = vec2(uv1.x + du, vEnd);
            uv3 = vec2(uv0.x, vStart);
            break;
        case ThickRectangleRegion::PIECE_END_CAP_OBTUSE:
            uv2 = vec2(uv0.x + du, vEnd);
            uv3 = vec2(uv0.x, vStart);
            break;
        default:
            uv2 = vec2(uv1.x + du, vEnd);
            uv3 = vec2(uv0.x + du, vStart);
            break;
        }
        if (i + 1 == count && m_ThickRegionType != THICK_REGION_PUCKERING) {
            uv2.x = std::trunc(uv2.x + 1.0f);
            uv3.x = std::trunc(uv3.x + 1.0f);
        }
        if (flipped)
            std::swap(uv2, uv3);
        quad.m_TextureCoords = {uv0, uv1, uv2, uv3};
    }
}

} // namespace Tessaline
