#include "render/ShapeConvexHull.h"

#include "core/system/Assertion.h"
#include "mathsim/Mesh.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "render/Shape.h"
#include "render/quickhull/QuickHull.h"

namespace Tessaline {

namespace {

using HullOfFloats = quickhull::QuickHull<float>;

std::vector<float> GatherPlacedPositions(const std::vector<Shape*>& shapes,
                                         const std::vector<mat4>& matrices)
{
    std::vector<float> coordinates;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const Shape* shape = shapes[s];
        const vec3* positions = shape ? shape->GetPosition() : nullptr;
        if (!positions)
            continue;
        const mat4 placement = s < matrices.size() ? matrices[s] : mat4();
        for (unsigned int i = 0; i < shape->GetVertexCount(); ++i) {
            const vec3 p = placement * positions[i];
            coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
        }
    }
    return coordinates;
}

// The end vertices of a face's half-edges, walked along the next links.
template <typename HalfEdgeMeshType>
std::vector<unsigned> WalkFaceCorners(const HalfEdgeMeshType& mesh, std::size_t face)
{
    std::vector<unsigned> corners;
    const auto first = mesh.m_faces[face].m_halfEdgeIndex;
    auto edge = first;
    do {
        corners.push_back(static_cast<unsigned>(mesh.m_halfEdges[edge].m_endVertex));
        edge = mesh.m_halfEdges[edge].m_next;
    } while (edge != first && corners.size() <= mesh.m_halfEdges.size());
    return corners;
}

} // namespace

void GetConvexHull(const std::vector<Shape*>& shapes, const std::vector<mat4>& matrices, Mesh& hull)
{
    const std::vector<float> coordinates = GatherPlacedPositions(shapes, matrices);
    HullOfFloats builder;
    const auto mesh = builder.getConvexHullAsMesh(coordinates.data(), coordinates.size() / 3, true,
                                                  HullOfFloats::Epsilon);
    std::vector<vec3> vertices;
    vertices.reserve(mesh.m_vertices.size());
    for (const auto& v : mesh.m_vertices)
        vertices.emplace_back(v.x, v.y, v.z);
    std::vector<unsigned> triangles;
    for (std::size_t f = 0; f < mesh.m_faces.size(); ++f) {
        const std::vector<unsigned> u = WalkFaceCorners(mesh, f);
        tsAssert(u.size() >= 3, __FILE__, __LINE__);
        for (std::size_t k = 0; k + 2 < u.size(); ++k) {
            const unsigned a = u[0], b = u[k + 1], c = u[k + 2];
            if (a != b && b != c && a != c)
                triangles.insert(triangles.end(), {a, b, c});
        }
    }
    hull.Create(vertices, triangles);
}

} // namespace Tessaline
