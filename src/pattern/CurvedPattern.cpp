// CurvedPattern: construction, selection, the render-mesh getters, connected vertices, the
// rest positions of sewn triangles and the record.

#include "pattern/CurvedPattern.h"

#include "registry/Library.h"
#include "render/MatShape.h"
#include "render/Shape.h"

#include "mathsim/GeometryTriangles.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QtGlobal>

#include <memory>

namespace Tessaline {

namespace {

constexpr const char* kCurvedVertexCount3DKey = "uiVertexCount3D";
constexpr const char* kCurvedTriangleIndicesKey = "arrTri2Ver";
constexpr const char* kCurvedKeepRestAngleKey = "bKeepRestAngle";
constexpr const char* kCurvedRestAnglesKey = "arrBWRestAngle";

} // namespace

CurvedPattern::CurvedPattern()
{
    Initialize();
}

CurvedPattern::CurvedPattern(const std::vector<vec2>& points, const std::vector<int>& kinds)
    : Pattern(points, kinds)
{
    Initialize();
}

CurvedPattern::~CurvedPattern()
{
    ReleaseMatShape();
}

void CurvedPattern::Initialize()
{
    m_pMatShape = nullptr;
}

void CurvedPattern::ReleaseMatShape()
{
    if (!m_pMatShape)
        return;
    MatShape* shape = m_pMatShape;
    m_pMatShape = nullptr;
    if (GetMatShape() == shape)
        SetMatShape(nullptr);
    shape->MinusRefer();
    if (shape->GetReferCount() == 0 && Library::HasInstance())
        Library::GetInstance()->DeleteMatShape(shape);
}

void CurvedPattern::SetCurvedMatShape(MatShape* shape)
{
    if (shape == m_pMatShape)
        return;
    if (shape)
        shape->PlusRefer();
    ReleaseMatShape();
    m_pMatShape = shape;
    SetMatShape(shape);
}

bool CurvedPattern::IsSelected()
{
    return Element::IsSelected() || IsPickedVertexExist();
}

void CurvedPattern::Select()
{
    Element::Select();
}

void CurvedPattern::ForceSelect()
{
    Select();
}

void CurvedPattern::Unselect()
{
    // The element's own flag; the element's Unselect would come back here.
    Element::UnselectThisElementOnly();
    ClearPickedVertexIndex();
}

void CurvedPattern::UnselectThisElementOnly()
{
    Unselect();
}

bool CurvedPattern::IsSelectedAllPointLine(bool)
{
    return IsSelected();
}

const vec3* CurvedPattern::GetPosition() const
{
    return m_pMatShape ? GetPosition3DArray() : nullptr;
}

unsigned int CurvedPattern::GetVertexCount() const
{
    return m_pMatShape ? GetVertexCount3D() : 0;
}

const Shape* CurvedPattern::RenderGeometry() const
{
    return m_pMatShape ? m_pMatShape->GetShape() : nullptr;
}

const vec3* CurvedPattern::GetNormal() const
{
    const Shape* shape = RenderGeometry();
    return shape ? shape->GetNormal() : nullptr;
}

unsigned int CurvedPattern::GetNormalCount() const
{
    const Shape* shape = RenderGeometry();
    return shape ? shape->GetNormalCount() : 0;
}

const vec2* CurvedPattern::GetTexCoord(unsigned int set) const
{
    const Shape* shape = RenderGeometry();
    return shape ? shape->GetTexCoord(set) : nullptr;
}

unsigned int CurvedPattern::GetTexCoordCount(unsigned int set) const
{
    const Shape* shape = RenderGeometry();
    return shape ? shape->GetTexCoordCount(set) : 0;
}

void CurvedPattern::SetConnectedVertexMap(Pattern* other,
                                          const std::vector<std::uint32_t>& vertices)
{
    m_ConnectedVertexMap[other] = vertices;
}

std::vector<std::uint32_t>& CurvedPattern::GetConnectedVertexList(Pattern* other)
{
    return m_ConnectedVertexMap[other];
}

void CurvedPattern::UpdateRestPositionForSeamedVertex()
{
    const unsigned int triangles = GetTriangleCount3D();
    const unsigned int* corners = GetTriangleToVertexIndex3D();
    const vec3* positions = GetPosition3DArray();
    vec2* flat = GetPosition2DArray();
    if (GetVertexCount2D() != 3 * triangles || !corners || !positions || !flat)
        return;
    const auto& sewn = GetSeamedVertexSets();
    const auto isSewn = [&](unsigned int vertex) {
        return vertex < sewn.size() && !sewn[vertex].empty();
    };
    const unsigned int vertices = GetVertexCount3D();
    for (unsigned int t = 0; t < triangles; ++t) {
        const unsigned int a = corners[3 * t];
        const unsigned int b = corners[3 * t + 1];
        const unsigned int c = corners[3 * t + 2];
        if (a >= vertices || b >= vertices || c >= vertices)
            continue;
        if (isSewn(a) || isSewn(b) || isSewn(c))
            ComputeFlattenPosition(positions[a], positions[b], positions[c], flat[3 * t],
                                   flat[3 * t + 1], flat[3 * t + 2]);
    }
}

void CurvedPattern::SavePac(TSVariantMap& map, bool forSimulationPackage)
{
    map.addKeyVal(kCurvedVertexCount3DKey, uint32_t(GetVertexCount3D()));
    const unsigned int* triangles = GetTriangleToVertexIndex3D();
    const std::size_t count = triangles ? 3 * std::size_t(GetTriangleCount3D()) : 0;
    map.addKeyVal(kCurvedTriangleIndicesKey, TSVariantArray(triangles, count));
    map.addKeyVal(kCurvedKeepRestAngleKey, DoesKeepRestAngle());
    const std::vector<float>& angles = GetBendingWingRestAngles();
    map.addKeyVal(kCurvedRestAnglesKey, TSVariantArray(angles.data(), angles.size()));
    Pattern::SavePac(map, forSimulationPackage);
}

bool CurvedPattern::LoadTriangles(const TSVariantMap& map)
{
    TSVariantArray stored;
    if (!map.toArray(kCurvedTriangleIndicesKey, stored))
        return true;
    const std::size_t triangles = stored.size() / 3;
    auto indices = std::make_unique<unsigned int[]>(3 * triangles);
    for (std::size_t i = 0; i < 3 * triangles; ++i) {
        uint32_t index = 0;
        if (!stored.toUInt(i, index) || index >= Mesh3D::GetVertexCount3D()) {
            qWarning("Curved pattern record: 3D triangle %zu names vertex %u of %u; the "
                     "triangles are not read",
                     i / 3, index, Mesh3D::GetVertexCount3D());
            return false;
        }
        indices[i] = index;
    }
    SetTriangleToVertexIndex3D(triangles == 0 ? nullptr : indices.release());
    SetTriangleCount3D(unsigned(triangles));
    return true;
}

bool CurvedPattern::LoadPac(const TSVariantMap& map, const PatternFileLoadOption& option,
                            unsigned int version, unsigned int count1, unsigned int count2,
                            FabricLibrary& library, unsigned int passThrough1,
                            unsigned int passThrough2, unsigned int passThrough3,
                            TS_MessageType messageType, bool savedInHDGarmentMode)
{
    uint32_t vertices = 0;
    if (map.toUInt(kCurvedVertexCount3DKey, vertices))
        SetVertexCount3D(vertices);
    LoadTriangles(map);
    bool keep = DoesKeepRestAngle();
    if (map.toBool(kCurvedKeepRestAngleKey, keep))
        SetKeepRestAngle(keep);
    TSVariantArray angles;
    if (map.toArray(kCurvedRestAnglesKey, angles)) {
        std::vector<float> values;
        angles.toVector(values);
        GetBendingWingRestAngles() = values;
    }
    return Pattern::LoadPac(map, option, version, count1, count2, library, passThrough1,
                            passThrough2, passThrough3, messageType, savedInHDGarmentMode);
}

} // namespace Tessaline
