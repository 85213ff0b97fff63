#include "fabric/FabricShape2D.h"

#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

namespace Tessaline {

namespace {

// The shape record's fabric key, which Save rewrites with the fabric's place in the save list.
constexpr const char* kFabricIndex = "iFabricIndex";

} // namespace

FabricShape2D::FabricShape2D() = default;

FabricShape2D::~FabricShape2D() = default;

unsigned int FabricShape2D::GetVertexCount3D() const
{
    return IsOBJBasedShape() ? Mesh3D::GetVertexCount3D() : GetVertexCount2D();
}

const unsigned int* FabricShape2D::GetTriangleToVertexIndex3D() const
{
    return IsOBJBasedShape() ? Mesh3D::GetTriangleToVertexIndex3D() : GetTriangleToVertexIndex2D();
}

unsigned int FabricShape2D::GetTriangleCount3D() const
{
    return IsOBJBasedShape() ? Mesh3D::GetTriangleCount3D() : GetTriangleCount2D();
}

vec2 FabricShape2D::GetPosition2D(unsigned int triangle, const vec3& abc) const
{
    if (!IsValidTriangle2D(static_cast<int>(triangle)))
        return vec2(0.0f, 0.0f);
    const unsigned int* corners = GetTriangleToVertexIndex2D() + 3 * triangle;
    const vec2* positions = GetPosition2DArray();
    return positions[corners[0]] * abc.x + positions[corners[1]] * abc.y +
           positions[corners[2]] * abc.z;
}

bool FabricShape2D::IsValidTriangle3D(unsigned int triangle) const
{
    const unsigned int* indices = GetTriangleToVertexIndex3D();
    const vec3* positions = GetPosition3DArray();
    if (!indices || !positions || triangle >= GetTriangleCount3D())
        return false;
    // The positions array holds the 3D vertex count's entries.
    const unsigned int vertexCount = GetVertexCount3D();
    const unsigned int* corners = indices + 3 * triangle;
    return corners[0] < vertexCount && corners[1] < vertexCount && corners[2] < vertexCount;
}

vec3 FabricShape2D::GetPosition3D(unsigned int triangle, const vec3& abc) const
{
    if (!IsValidTriangle3D(triangle))
        return vec3(0.0f, 0.0f, 0.0f);
    const unsigned int* corners = GetTriangleToVertexIndex3D() + 3 * triangle;
    const vec3* positions = GetPosition3DArray();
    return positions[corners[0]] * abc.x + positions[corners[1]] * abc.y +
           positions[corners[2]] * abc.z;
}

unsigned int FabricShape2D::GetFabricIndex() const
{
    return Library::GetInstance()->GetFabricIndex(m_pFabric);
}

Material* FabricShape2D::GetMaterial(const MaterialFaceType& face)
{
    return m_pFabric ? m_pFabric->GetMaterial(face) : nullptr;
}

void FabricShape2D::Save(TSVariantMap& map)
{
    Shape2D::Save(map);
    const FabricLibrary& saved = Library::GetInstance()->GetSaveFabricList();
    map.addKeyVal(kFabricIndex, static_cast<int32_t>(saved.GetIndex(m_pFabric)));
}

} // namespace Tessaline
