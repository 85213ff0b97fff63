#include "render/Shape.h"

#include "core/system/Assertion.h"
#include "core/ui/ModeTests.h"
#include "mathsim/MatrixFunctions.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "meshing/TrianglePoint.h"
#include "pattern/Pattern.h"
#include "render/MatShape.h"
#include "render/VertexBufferUtility.h"

#include <algorithm>

namespace Tessaline {

namespace {

// Which render vertices one triangle point writes: the front copy at i, the back copy at
// backOffset + i, or both.
struct OverlayVertexLayout {
    unsigned int pointCount = 0;
    bool writesFront = false;
    bool writesBack = false;
    unsigned int backOffset = 0;
    // The back copy of a two-faced overlay keeps the front normal: its triangles are wound
    // the other way, and the normals are recomputed from them afterwards.
    bool backKeepsFrontNormal = false;
};

// Conditions 0 to 2 are the thin display, 3 to 5 the thick one (both, front, back).
OverlayVertexLayout LayoutOfPrintOverlayCondition(int condition, unsigned int vertexCount)
{
    OverlayVertexLayout layout;
    layout.pointCount = vertexCount;
    if (condition == 3) {
        tsAssert(vertexCount % 2 == 0, __FILE__, __LINE__);
        layout.pointCount = vertexCount / 2;
        layout.writesFront = true;
        layout.writesBack = true;
        layout.backOffset = layout.pointCount;
        layout.backKeepsFrontNormal = true;
    } else if (condition == 5) {
        layout.writesBack = true;
    } else {
        layout.writesFront = true;
    }
    return layout;
}

template <typename T> T WeightedSumAtTrianglePoint(const TrianglePoint& point, const T* values)
{
    return values[point.m_VertexIndex[0]] * point.m_Weight[0] +
           values[point.m_VertexIndex[1]] * point.m_Weight[1] +
           values[point.m_VertexIndex[2]] * point.m_Weight[2];
}

} // namespace

void Shape::SetTrianglePoints(const TrianglePoint* points)
{
    delete[] m_TrianglePoints;
    m_TrianglePoints = nullptr;
    if (!points)
        return;
    const unsigned int count = GetVertexCount();
    m_TrianglePoints = new TrianglePoint[count ? count : 1];
    std::copy(points, points + count, m_TrianglePoints);
}

void Shape::UpdateRenderPositionFromPrintTexTriInfo(const PatternList&,
                                                    PrintOverlayRenderType renderType,
                                                    float* offsets, DisplayMode displayMode)
{
    const int condition = GetPrintOverlayRenderingCondition(displayMode, renderType);
    const OverlayVertexLayout layout = LayoutOfPrintOverlayCondition(condition, GetVertexCount());

    Pattern* parent = GetParentPattern();
    const vec3* patternPositions = parent ? parent->GetPosition3DArray() : nullptr;
    const MatShape* patternMatShape = parent ? parent->GetMatShape() : nullptr;
    const Shape* patternShape = patternMatShape ? patternMatShape->GetShape() : nullptr;
    const vec3* patternNormals = patternShape ? patternShape->GetNormal() : nullptr;
    vec3* positions = GetPosition();
    vec3* normals = GetNormal();
    const bool ready = patternPositions && patternNormals && positions && normals &&
                       m_TrianglePoints && GetNormalCount() >= GetVertexCount();
    tsAssert(ready, __FILE__, __LINE__);
    if (!ready)
        return;

    const mat4 worldToLocal = GetWorldToLocalMatrix();
    for (unsigned int i = 0; i < layout.pointCount; ++i) {
        const TrianglePoint& point = m_TrianglePoints[i];
        vec3 patternNormal = WeightedSumAtTrianglePoint(point, patternNormals);
        patternNormal.normalize();
        const vec3 position =
            mult_pos(worldToLocal, WeightedSumAtTrianglePoint(point, patternPositions));
        const vec3 frontNormal = MapNormal(worldToLocal, patternNormal);
        if (layout.writesFront) {
            positions[i] = position;
            normals[i] = frontNormal;
        }
        if (layout.writesBack) {
            const unsigned int back = layout.backOffset + i;
            positions[back] = position;
            normals[back] = layout.backKeepsFrontNormal ? frontNormal : -frontNormal;
        }
    }
    if (offsets)
        PushAlongWorldNormals(normals, offsets);
    VertexBufferUtility::MakeDirtyPosition(this);
    ComputeNormal(true, true);
}

} // namespace Tessaline
