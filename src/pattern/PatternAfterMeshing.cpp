// Pattern: what is renewed after every meshing and after every change of shape (pins
// bound to mesh vertices, the meshed strips of the lines, measures, picking, steam data),
// and the reset of the pattern's placement.
#include "pattern/Pattern.h"

#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "geometry2d/Line.h"
#include "registry/Library.h"
#include "sewingstyle/ThickParametricLine.h"

#include <limits>

namespace Tessaline {

namespace {

constexpr unsigned int kNoPickedTriangle = 0xFFFFFFFFu;
// A pattern newly placed in front of the avatar stands this far (mm) before its centre.
constexpr float kInitialDistanceInFront = 200.0f;

// The centre of the first avatar's body; the origin without an avatar.
vec3 FirstAvatarCentre()
{
    const Avatar* avatar = Library::HasInstance() ? Library::GetInstance()->GetAvatar() : nullptr;
    const AvatarRoot* root = avatar ? avatar->GetAvatarRoot(0u) : nullptr;
    return root ? root->GetCenter() : vec3(0, 0, 0);
}

// The mesh vertex whose position is nearest to p; strictly nearer replaces, so the lowest
// index wins a tie. False without vertices.
bool FindNearestMeshVertex(const vec2* positions, unsigned int count, const vec2& p,
                           unsigned int& nearest)
{
    if (!positions || count == 0)
        return false;
    float best = std::numeric_limits<float>::max();
    for (unsigned int i = 0; i < count; ++i) {
        const float distance = (positions[i] - p).norm();
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return true;
}

// Renews the meshed strips of the shape's lines of the kind.
void RenewThickLinesOfKind(const Shape2D& shape, int kind)
{
    ThickParametricLineList lines;
    shape.GetThickParametricLineList(lines, kind);
    for (ThickParametricLine* line : lines)
        if (line)
            line->UpdateLineListAndRegion(false);
}

// The same for the pattern's own shape and then each inner shape.
void RenewThickLinesOfPatternShapes(const Shape2D& pattern, const Shape2DList& innerShapes,
                                    int kind)
{
    RenewThickLinesOfKind(pattern, kind);
    for (const Shape2D* shape : innerShapes)
        if (shape)
            RenewThickLinesOfKind(*shape, kind);
}

} // namespace

void Pattern::ProcessAfterMeshing(const mat3& localToWorld)
{
    ProcessAfterShapeModification();
    UpdatePinLocalPointIndex(localToWorld);
    UpdateAlphaFromMeshPointToMeshPoint();
    InitializeConstraintRelatedVariables(true);
    SetAdjacentTriangleInfo();
    ClearPicking();
}

void Pattern::ProcessAfterShapeModification()
{
    UpdateStitchRelated();
    UpdatePuckeringRelated();
    UpdateOuterSeamLineRelated();
    Update2DMeasure();
    SetRestPositionToPrintOverlayAndStitch(true, false, false, false);
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
}

void Pattern::UpdatePinLocalPointIndex(const mat3& localToWorld)
{
    const vec2* positions = GetPosition2DArray();
    const unsigned int count = GetVertexCount2D();
    for (Pin* pin : *m_pPinList) {
        unsigned int nearest = 0;
        if (pin && FindNearestMeshVertex(positions, count,
                                         localToWorld * pin->GetPositionInPattern(), nearest))
            pin->SetLocalPointIndex(nearest);
    }
}

void Pattern::UpdatePinPosition(const mat3& m)
{
    const vec2* positions = GetPosition2DArray();
    const unsigned int count = positions ? GetVertexCount2D() : 0u;
    for (Pin* pin : *m_pPinList)
        if (pin && pin->GetLocalPointIndex() < count)
            pin->SetPositionInPattern(m * positions[pin->GetLocalPointIndex()]);
}

void Pattern::UpdateStitchRelated()
{
    RenewThickLinesOfPatternShapes(*this, m_InnerShapeList, ThickParametricLine::THICK_LINE_STITCH);
    SetRestPositionToPrintOverlayAndStitch(false, true, false, false);
}

void Pattern::UpdatePuckeringRelated()
{
    RenewThickLinesOfPatternShapes(*this, m_InnerShapeList,
                                   ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING);
    SetRestPositionToPrintOverlayAndStitch(false, false, true, false);
}

void Pattern::UpdateOuterSeamLineRelated()
{
    RenewThickLinesOfKind(*this, ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
}

void Pattern::UpdateAlphaFromMeshPointToMeshPoint()
{
    const vec3* positions3D = GetPosition3DArray();
    const vec2* positions2D = GetPosition2DArray();
    // A triangulation that left no mesh has no points for the lines to measure.
    if (!positions3D || !positions2D || GetVertexCount2D() == 0)
        return;
    const auto updateLines = [&](const Shape2D& shape) {
        const mat3 localToWorld = shape.GetLtoW();
        for (Line* line : shape.GetLineList())
            if (line)
                line->UpdateAlphaFromMeshPointToMeshPoint(positions3D, positions2D, localToWorld);
    };
    updateLines(*this);
    for (const Shape2D* shape : m_InnerShapeList)
        if (shape)
            updateLines(*shape);
}

void Pattern::InitializeConstraintRelatedVariables(bool all)
{
    const unsigned int count = GetVertexCount3D();
    if (count == 0)
        return;
    if (all)
        m_UserPinchedVertexFlags.reset(new unsigned char[count]());
    m_FreezeConstraintVertexFlags.reset(new unsigned char[count]());
    UpdatePinConstraintRelatedVariables();
}

void Pattern::UpdatePinConstraintRelatedVariables()
{
    const unsigned int count = GetVertexCount3D();
    m_PinnedVertexFlags.reset(new unsigned char[count]());
    for (const Pin* pin : *m_pPinList)
        if (pin && pin->GetLocalPointIndex() < count)
            m_PinnedVertexFlags[pin->GetLocalPointIndex()] = 1;
}

void Pattern::ClearPicking()
{
    ClearPickedVertexIndex();
    for (Pin* pin : *m_pPinList)
        if (pin)
            pin->Unselect();
    m_PickedTriangleIndex = -1;
}

unsigned int Pattern::GetPickedTriangleIndex() const
{
    return m_PickedTriangleIndex < 0 ? kNoPickedTriangle : unsigned(m_PickedTriangleIndex);
}

void Pattern::RenewSteamTriangleList()
{
    m_SteamTriangleList.assign(GetTriangleCount2D(), SteamTriangle(GetLu(), GetLv()));
}

void Pattern::InitializeOffsetMatrix()
{
    const vec3 c = FirstAvatarCentre();
    const vec2 s = GetThisShape2DCenterOnly();
    m_OffsetMatrix = mat4();
    m_OffsetMatrix.set_translation(vec3(c.x + s.x, s.y, c.z + kInitialDistanceInFront));
}

void Pattern::InitializeArrangement()
{
    InitializeOffsetMatrix();
    m_pArrangement->Initialize();
}

} // namespace Tessaline
