// Pattern: 3D placement from the arrangement point (flat by the offset matrix, or on the
// arrangement pan) and the rest positions of the objects that lie on the mesh.
#include "pattern/Pattern.h"

#include "avatar/Arrangement.h"
#include "avatar/Pan.h"
#include "cloth/ClothController.h"
#include "mathsim/MatrixFunctions.h"
#include "mathsim/mat3.h"
#include "registry/Library.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegion.h"

#include <algorithm>
#include <limits>

namespace Tessaline {

namespace {

// Single precision, as the arrangement angle has always been turned.
constexpr float kPlacementPi = 3.1415927f;
constexpr float kPlacementHalfTurnDegrees = 180.0f;
// The wrap of a wrap kind below this starts from the piece's leftmost point.
constexpr unsigned int kFirstWrapFromRight = 2;
// The thick-line kinds that lie on the mesh by barycentric position.
constexpr int kDecorStitchLineKind = ThickParametricLine::THICK_LINE_STITCH;
constexpr int kOutlinePuckeringLineKind = ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING;

const Pan* FindArrangementPan(const QString& name)
{
    return Library::HasInstance() ? Library::GetInstance()->FindPan(name) : nullptr;
}

// The rotation about z by -angle degrees that turns the flat layout before placement.
mat3 ArrangementLayoutRotation(float angleDegrees)
{
    mat3 rotation;
    rotation.set_rot(-(angleDegrees / kPlacementHalfTurnDegrees * kPlacementPi), vec3(0, 0, 1));
    return rotation;
}

// Every region of the shape's lines of the kind takes its rest position on the mesh.
void SetRestPositionOfThickLines(const Shape2D& shape, int kind, std::vector<Triangle2D>& triangles,
                                 Voxel& grid)
{
    ThickParametricLineList lines;
    shape.GetThickParametricLineList(lines, kind);
    for (ThickParametricLine* line : lines)
        if (line)
            for (ThickRegion* region : line->GetThickRegionList())
                if (region)
                    region->SetRestPosition(triangles, grid);
}

bool HasThickLines(const Shape2D& shape, int kind)
{
    ThickParametricLineList lines;
    shape.GetThickParametricLineList(lines, kind);
    return !lines.empty();
}

} // namespace

std::unique_ptr<Pan> Pattern::WidenedArrangementPan(const Pan& pan, float offset)
{
    auto widened = std::make_unique<Pan>();
    static_cast<Transformer3D&>(*widened) = pan;
    widened->SetHeight(pan.GetHeight());
    widened->SetMirrored(pan.IsMirrored());
    widened->SetRadiusX(pan.GetRadiusX() + offset);
    widened->SetRadiusZ(pan.GetRadiusZ() + offset);
    return widened;
}

void Pattern::UpdatePosition3D(const Arrangement& arrangement, vec3* positions3D, bool flat)
{
    if (IsCurvedPattern() || !positions3D)
        return;
    const vec2* positions2D = GetPosition2DArray();
    const unsigned int count = positions2D ? std::min(GetVertexCount3D(), GetVertexCount2D()) : 0u;
    const vec2 centre = GetThisShape2DCenterOnly();
    const Pan* pan = FindArrangementPan(arrangement.GetPanName());

    if (!pan || flat) {
        for (unsigned int i = 0; i < count; ++i) {
            const vec2 d = positions2D[i] - centre;
            positions3D[i] = m_OffsetMatrix * vec3(d.x, d.y, 0.0f);
        }
        return;
    }

    const std::unique_ptr<Pan> widened = WidenedArrangementPan(*pan, arrangement.GetOffset());
    const vec2 length = widened->GetLengthCoordFromNormalized(
        vec2(arrangement.GetNormalizedArcLength(), arrangement.GetNormalizedHeight()));
    const mat4 surface = widened->GetSurfaceMatrix(length);
    const mat3 rotation = ArrangementLayoutRotation(arrangement.GetAngle());
    const bool wrap = arrangement.GetType() == Arrangement::CURVED;
    const mat4 placement = wrap ? surface * invert_rot_trans(surface) : surface;
    const bool upDown = arrangement.IsUpDownReverse();
    const bool leftRight = arrangement.IsLeftRightReverse();

    float smallestX = std::numeric_limits<float>::max();
    float largestX = std::numeric_limits<float>::lowest();
    for (unsigned int i = 0; i < count; ++i) {
        vec2 d = positions2D[i] - centre;
        if (leftRight)
            d.x = -d.x;
        const float x = (length + rotation * d).x;
        smallestX = std::min(smallestX, x);
        largestX = std::max(largestX, x);
    }
    const unsigned int wrapKind = arrangement.GetSpiralType();
    const float wrapStart = wrapKind < kFirstWrapFromRight ? smallestX : largestX;

    for (unsigned int i = 0; i < count; ++i) {
        vec2 d = positions2D[i] - centre;
        if (upDown)
            d.y = -d.y;
        if (leftRight)
            d.x = -d.x;
        const vec2 q = rotation * d;
        positions3D[i] = wrap ? placement * widened->GetPosition3D(length + q, wrapKind, wrapStart)
                              : placement * vec3(q.x, q.y, 0.0f);
    }
}

void Pattern::UpdatePosition3DFromInitPlacement(bool flat)
{
    UpdatePosition3D(*m_pArrangement, GetPosition3DArray(), flat);
    if (!m_pClothController)
        return;
    const int index = m_pClothController->GetPatternIndex(this);
    if (index >= 0)
        m_pClothController->UpdateSimulationPositionFromPattern(unsigned(index), true, true, true);
}

void Pattern::SetRestPositionToPrintOverlayAndStitch(bool, bool decorStitches, bool puckerings,
                                                     bool)
{
    // Print overlays and the seam lines of sewings are not held by the piece yet; the decor
    // stitches and outline puckerings of the piece and of its inner shapes are.
    std::vector<const Shape2D*> shapes{this};
    for (const Shape2D* shape : m_InnerShapeList)
        if (shape)
            shapes.push_back(shape);
    const bool anyLines = std::any_of(shapes.begin(), shapes.end(), [](const Shape2D* shape) {
        return HasThickLines(*shape, kDecorStitchLineKind) ||
               HasThickLines(*shape, kOutlinePuckeringLineKind);
    });
    if (!anyLines)
        return;
    for (const Shape2D* shape : shapes) {
        if (decorStitches)
            SetRestPositionOfThickLines(*shape, kDecorStitchLineKind, m_Triangles, m_Grid);
        if (puckerings)
            SetRestPositionOfThickLines(*shape, kOutlinePuckeringLineKind, m_Triangles, m_Grid);
    }
}

} // namespace Tessaline
