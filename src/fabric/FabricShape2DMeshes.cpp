// The meshes of a fabric shape: builders, copies, mirroring, normals, positions from
// barycentric weights and the walk along the boundary mesh vertices.
#include "fabric/FabricShape2D.h"

#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "geometry2d/Line.h"
#include "material/MaterialFaceType.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kFabricShapeMeshesFile = "fabric/FabricShape2DMeshes.cpp";

// The mirror image across the vertical line x = center.x.
mat3 MirrorAcrossVertical(float centerX)
{
    mat3 m;
    m(0, 0) = -1.0f;
    m(0, 2) = 2.0f * centerX;
    return m;
}

} // namespace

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

void FabricShape2D::MakeMesh(std::vector<vec3>& positions, std::vector<vec2>& uvs,
                             std::vector<unsigned int>& indices)
{
    const unsigned int triangles = unsigned(indices.size() / 3);
    auto* flat = uvs.empty() ? nullptr : new vec2[uvs.size()];
    std::copy(uvs.begin(), uvs.end(), flat);
    auto* index = triangles == 0 ? nullptr : new unsigned int[3 * triangles];
    std::copy(indices.begin(), indices.begin() + 3 * triangles, index);
    Mesh2D::operator=(Mesh2D(unsigned(uvs.size()), flat, triangles, index));
    Mesh3D::Clear();
    Mesh3D::Initialize();
    Mesh3D::Create(positions, indices);
}

void FabricShape2D::Create(FabricShape2D* source, bool mirror, const vec3& offset,
                           const vec2& mirrorCenter2D, const vec3& mirrorCenter3D, bool copyMesh,
                           bool offsetAlongNormal, float normalOffset)
{
    if (!source)
        return;
    if (std::shared_ptr<Fabric> fabric = source->GetFabric())
        SetFabric(fabric);
    GrainLineInfoList::operator=(*source);
    if (!copyMesh) {
        UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
        return;
    }
    Mesh2D::Create(source, vec2(offset.x, offset.y), mirrorCenter2D, mirror);
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);

    Mesh3D::Clear();
    Mesh3D::Initialize();
    const unsigned int count = GetVertexCount3D();
    const vec3* from = source->GetPosition3DArray();
    if (count == 0 || !from || source->GetVertexCount3D() < count)
        return;
    std::vector<vec3> moved(from, from + count);
    if (offsetAlongNormal) {
        std::vector<vec3> normals;
        source->ComputeNormal(normals);
        for (unsigned int i = 0; i < count && i < normals.size(); ++i)
            moved[i] = from[i] + normals[i] * normalOffset;
        ReplacePosition(count, moved.data());
    } else if (mirror) {
        ReplacePosition(count, moved.data());
        Mesh3D::SetMeshToMirror(source, count, vec2(mirrorCenter3D.x, mirrorCenter3D.y), offset);
    } else {
        for (vec3& p : moved)
            p = p + offset;
        ReplacePosition(count, moved.data());
    }
}

void FabricShape2D::ComputeNormal(std::vector<vec3>& normals) const
{
    const unsigned int count = GetVertexCount3D();
    normals.assign(count, vec3(0.0f, 0.0f, 0.0f));
    const vec3* positions = GetPosition3DArray();
    const unsigned int* corners = GetTriangleToVertexIndex3D();
    if (!positions || !corners)
        return;
    for (unsigned int t = 0; t < GetTriangleCount2D(); ++t) {
        const unsigned int a = corners[3 * t], b = corners[3 * t + 1], c = corners[3 * t + 2];
        if (a >= count || b >= count || c >= count)
            continue;
        // Not normalised: larger triangles weigh more.
        const vec3 n = vec3::triangleCross(positions[a], positions[b], positions[c]);
        normals[a] = normals[a] + n;
        normals[b] = normals[b] + n;
        normals[c] = normals[c] + n;
    }
    for (vec3& n : normals)
        n.normalize();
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

void FabricShape2D::MirrorMesh(const vec2& center, const vec2& offset)
{
    Mesh2D::SetMeshToMirror(this, center, offset);
    Mesh3D::SetMeshToMirror(this, GetVertexCount3D(), center, vec3(offset.x, offset.y, 0.0f));
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
}

void FabricShape2D::SetMirrorShapeMesh(const vec2& center, const vec2& offset)
{
    // The outline's points are local: mirror them in the world and bring them back.
    TransformPoints(GetWtoL() * MirrorAcrossVertical(center.x) * GetLtoW());
    ReflectShapeModification(true, false);
    MirrorMesh(center, offset);
}

void FabricShape2D::FindBoundaryVertex(int meshIndex, Line*& line, int& localIndex) const
{
    line = nullptr;
    localIndex = -1;
    for (Line* candidate : GetLineList()) {
        const std::vector<unsigned>& points = candidate->GetMeshPointIndexList();
        tsAssert(points.size() == candidate->GetMeshPointMeshAlphaList().size(),
                 kFabricShapeMeshesFile, __LINE__);
        const auto found = std::find(points.begin(), points.end(), unsigned(meshIndex));
        if (meshIndex < 0 || found == points.end())
            continue;
        line = candidate;
        localIndex = int(found - points.begin());
        return;
    }
}

void FabricShape2D::GetLineAndLocalIndex(const int& meshIndex, Line*& line, int& localIndex) const
{
    FindBoundaryVertex(meshIndex, line, localIndex);
}

void FabricShape2D::GetLineAndAlpha(const int& meshIndex, Line*& line, float& alpha) const
{
    int localIndex = -1;
    FindBoundaryVertex(meshIndex, line, localIndex);
    if (line)
        alpha = line->GetMeshPointMeshAlphaList()[size_t(localIndex)];
}

unsigned int FabricShape2D::GetPrevMeshIndex(const int& meshIndex) const
{
    Line* line = nullptr;
    int local = -1;
    FindBoundaryVertex(meshIndex, line, local);
    if (!line)
        return unsigned(-1);
    if (local > 0)
        return line->GetMeshPointIndexList()[size_t(local - 1)];
    // The first vertex of a line is the last of the line before it.
    const Line* previous = GetLineList().size() == 1 ? line : GetLineList().GetPrev(line);
    const std::vector<unsigned>& points =
        previous ? previous->GetMeshPointIndexList() : std::vector<unsigned>();
    tsAssert(points.size() >= 2, kFabricShapeMeshesFile, __LINE__);
    return points.size() >= 2 ? points[points.size() - 2] : unsigned(-1);
}

unsigned int FabricShape2D::GetNextMeshIndex(const int& meshIndex) const
{
    Line* line = nullptr;
    int local = -1;
    FindBoundaryVertex(meshIndex, line, local);
    if (!line)
        return unsigned(-1);
    const std::vector<unsigned>& own = line->GetMeshPointIndexList();
    if (size_t(local) + 1 < own.size())
        return own[size_t(local) + 1];
    const Line* next = GetLineList().size() == 1 ? line : GetLineList().GetNext(line);
    const std::vector<unsigned>& points =
        next ? next->GetMeshPointIndexList() : std::vector<unsigned>();
    tsAssert(points.size() >= 2, kFabricShapeMeshesFile, __LINE__);
    return points.size() >= 2 ? points[1] : unsigned(-1);
}

} // namespace Tessaline
