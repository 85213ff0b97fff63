// The ways a pattern piece comes into being from positions and point kinds, the strip of a
// trim piece and the OBJ piece, and the copies of grading and mesh data that construction
// and merging share.
#include "pattern/Pattern.h"

#include "geometry2d/Line.h"
#include "material/MaterialFaceType.h"

#include <cmath>

namespace Tessaline {

namespace {

// Every outline a constructor builds is a closed outline, not a hole, placed at its points.
constexpr bool kClosedOutline = true;
constexpr bool kNotAHole = false;
constexpr bool kPlaceFrame = true;

// The strip's corners before its turn, in outline order, as multiples of (width, length).
constexpr float kStripCornerSigns[4][2] = {
    {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};

vec2 StripCorner(const vec2& centre, float width, float length, float angle, int corner)
{
    const float x = kStripCornerSigns[corner][0] * width;
    const float y = kStripCornerSigns[corner][1] * length;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return vec2(x * c - y * s + centre.x, x * s + y * c + centre.y);
}

// Appends the triangle indices of mesh, each raised by offset.
void AppendTriangleIndices(const Mesh2D& mesh, unsigned offset, std::vector<unsigned>& out)
{
    const unsigned* indices = mesh.GetTriangleToVertexIndex2D();
    for (unsigned i = 0; indices && i < 3 * mesh.GetTriangleCount2D(); ++i)
        out.push_back(indices[i] + offset);
}

void AppendPositions2D(const Mesh2D& mesh, const mat3& m, std::vector<vec2>& out)
{
    const vec2* positions = mesh.GetPosition2DArray();
    for (unsigned i = 0; positions && i < mesh.GetVertexCount2D(); ++i)
        out.push_back(m * positions[i]);
}

// Whether the piece holds one 3D position per 2D vertex.
bool HasPositions3DPerVertex(const Pattern& piece)
{
    return piece.GetPosition3DArray() &&
           piece.Mesh3D::GetVertexCount3D() == piece.GetVertexCount2D();
}

void AppendPositions3D(const Pattern& piece, std::vector<vec3>& out)
{
    const vec3* positions = piece.GetPosition3DArray();
    out.insert(out.end(), positions, positions + piece.GetVertexCount2D());
}

} // namespace

Pattern::Pattern(const std::vector<vec2>& points) : Pattern()
{
    Create(points);
}

Pattern::Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds) : Pattern()
{
    Shape2D::Create(points, kinds, nullptr, kClosedOutline, kNotAHole, kPlaceFrame);
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
}

Pattern::Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
                 const std::vector<int>& unconnectedVertices, const std::vector<int>& boundHandles)
    : Pattern()
{
    Shape2D::Create(points, kinds, boundHandles, unconnectedVertices, nullptr, kClosedOutline,
                    kNotAHole, kPlaceFrame);
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
}

Pattern::Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
                 const std::vector<bool>& handleConnected,
                 std::vector<std::vector<vec2>>& gradingPositions, int gradingSize)
    : Pattern()
{
    SetDefaultGradingSize(unsigned(gradingSize));
    Shape2D::Create(points, kinds, handleConnected, nullptr, kClosedOutline, kNotAHole, kPlaceFrame,
                    gradingPositions);
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
}

Pattern::Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
                 std::vector<std::vector<vec2>>& gradingPositions, int gradingSize)
    : Pattern()
{
    SetDefaultGradingSize(unsigned(gradingSize));
    Shape2D::Create(points, kinds, nullptr, kClosedOutline, kNotAHole, kPlaceFrame,
                    gradingPositions);
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
}

Pattern::Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
                 const std::vector<CombinationGID>& lineGIDs,
                 const std::vector<CombinationGID>& pointGIDs, bool /*keepIdentity*/)
    : Pattern()
{
    // A new piece has nothing to empty; building on it directly keeps its element type
    // (the shape's own rebuild would make it a plain shape). The name is the one the
    // piece was given at its creation either way.
    Shape2D::Create(points, kinds, nullptr, kClosedOutline, kNotAHole, kPlaceFrame, lineGIDs,
                    pointGIDs);
}

Pattern::Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
                 const std::vector<CombinationGID>& lineGIDs,
                 const std::vector<std::vector<int>>& boundaryVertexLists,
                 std::vector<vec3>& positions3D, std::vector<vec2>& positions2D,
                 const std::vector<vec2>& /*extraPositions2D*/,
                 std::vector<unsigned int>& triangleIndices)
    : Pattern()
{
    Create(points, kinds, lineGIDs);
    MakeMesh(positions3D, positions2D, triangleIndices);
    LineList& lines = GetLineList();
    if (boundaryVertexLists.empty() || boundaryVertexLists.size() != lines.size())
        return;
    // An index that names no vertex of the mesh (a damaged model) is left out, so that no
    // reader of the line's mesh points steps outside the mesh.
    const int vertexCount = int(GetVertexCount2D());
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const int vertex : boundaryVertexLists[i]) {
            if (vertex < 0 || vertex >= vertexCount)
                continue;
            lines[i]->GetMeshPointIndexList().push_back(unsigned(vertex));
            lines[i]->GetMeshEdgeFlagList().push_back(true);
        }
    }
}

Pattern::Pattern(const vec2& centre, float width, float length, float angle, const int& endType)
    : Pattern()
{
    if (endType != 0)
        return;
    std::vector<vec2> corners;
    for (int corner = 0; corner < 4; ++corner)
        corners.push_back(StripCorner(centre, width, length, angle, corner));
    Shape2D::Create(corners, std::vector<int>(corners.size(), 0), nullptr, kClosedOutline,
                    kNotAHole, false);
}

void Pattern::Create(const std::vector<vec2>& points)
{
    Shape2D::Create(points, nullptr, kClosedOutline, kNotAHole, kPlaceFrame);
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
}

void Pattern::Create(const std::vector<vec2>& points, const std::vector<int>& kinds,
                     const std::vector<CombinationGID>& lineGIDs)
{
    Shape2D::Create(points, kinds, nullptr, kClosedOutline, kNotAHole, kPlaceFrame, lineGIDs,
                    std::vector<CombinationGID>());
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
}

void Pattern::CopyGradingInfo(Pattern* p)
{
    m_DefaultGradingSize = p->m_DefaultGradingSize;
    m_GradeRuleName = p->m_GradeRuleName;
}

void Pattern::CopyMeshInfoFromBasePatternsOnMerge(Pattern* a, Pattern* b, const mat3& m)
{
    const unsigned countA = a->GetVertexCount2D();
    if (countA == 0 || b->GetVertexCount2D() == 0)
        return;
    std::vector<unsigned> triangles;
    AppendTriangleIndices(*a, 0, triangles);
    AppendTriangleIndices(*b, countA, triangles);
    std::vector<vec2> positions2D;
    AppendPositions2D(*a, mat3::Identity(), positions2D);
    AppendPositions2D(*b, m, positions2D);
    std::vector<vec3> positions3D;
    if (HasPositions3DPerVertex(*a) && HasPositions3DPerVertex(*b)) {
        AppendPositions3D(*a, positions3D);
        AppendPositions3D(*b, positions3D);
    }
    MakeMesh(positions3D, positions2D, triangles);
}

} // namespace Tessaline
