#include "render/quickhull/QuickHull.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <vector>

using quickhull::ConvexHull;
using quickhull::HalfEdgeMesh;
using quickhull::QuickHull;
using quickhull::Vector3;

namespace {

using Triple = std::array<std::size_t, 3>;

template <typename T>
Vector3<T> Normal(const Vector3<T>& a, const Vector3<T>& b, const Vector3<T>& c)
{
    return (b - a).crossProduct(c - a);
}

template <typename T> Vector3<T> Centroid(const std::vector<Vector3<T>>& points)
{
    Vector3<T> sum;
    for (const auto& p : points)
        sum = sum + p;
    return sum * (T(1) / T(points.size()));
}

template <typename T> std::vector<T> Flatten(const std::vector<Vector3<T>>& points)
{
    std::vector<T> flat;
    for (const auto& p : points) {
        flat.push_back(p.x);
        flat.push_back(p.y);
        flat.push_back(p.z);
    }
    return flat;
}

Triple Sorted(Triple t)
{
    std::sort(t.begin(), t.end());
    return t;
}

// The triangles of a hull over the input indices, each sorted.
template <typename T> std::set<Triple> FacesOf(const ConvexHull<T>& hull)
{
    std::set<Triple> faces;
    const auto& indices = hull.getIndexBuffer();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        faces.insert(Sorted({indices[i], indices[i + 1], indices[i + 2]}));
    return faces;
}

// Brute force: the triples whose plane has every other point strictly on one side.
template <typename T> std::set<Triple> BruteForceFacets(const std::vector<Vector3<T>>& points)
{
    std::set<Triple> facets;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            for (std::size_t k = j + 1; k < n; ++k) {
                const Vector3<T> normal = Normal(points[i], points[j], points[k]);
                int above = 0;
                int below = 0;
                for (std::size_t m = 0; m < n; ++m) {
                    if (m == i || m == j || m == k)
                        continue;
                    const T side = normal.dotProduct(points[m] - points[i]);
                    (side > 0 ? above : below) += 1;
                }
                if (above == 0 || below == 0)
                    facets.insert({i, j, k});
            }
        }
    }
    return facets;
}

template <typename T> std::vector<Vector3<T>> RandomCloud(std::mt19937& random, int count, int kind)
{
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::normal_distribution<double> gauss(0.0, 1.0);
    std::vector<Vector3<T>> points;
    while (int(points.size()) < count) {
        Vector3<double> p(unit(random), unit(random), unit(random));
        if (kind == 1) { // on a sphere, most points are hull vertices
            Vector3<double> g(gauss(random), gauss(random), gauss(random));
            p = g * (1.0 / std::sqrt(g.getLengthSquared()));
        } else if (kind == 2) { // far from the origin, with a flat spread
            p = Vector3<double>(1000.0 + 50.0 * p.x, -500.0 + 50.0 * p.y, 2.0 * p.z);
        }
        points.emplace_back(T(p.x), T(p.y), T(p.z));
    }
    return points;
}

// Every input point inside or on every face plane (within the scaled tolerance), and the
// faces turning outwards.
template <typename T>
void ExpectEveryPointInside(const std::vector<Vector3<T>>& points, const ConvexHull<T>& hull,
                            T tolerance, const char* what)
{
    const auto& indices = hull.getIndexBuffer();
    const Vector3<T> centre = Centroid(points);
    for (std::size_t f = 0; f + 2 < indices.size(); f += 3) {
        const Vector3<T>& a = points[indices[f]];
        const Vector3<T> normal = Normal(a, points[indices[f + 1]], points[indices[f + 2]]);
        const T length = std::sqrt(normal.getLengthSquared());
        ASSERT_GT(length, T(0)) << what;
        EXPECT_LT(normal.dotProduct(centre - a) / length, T(0)) << what << " face " << f / 3;
        for (std::size_t m = 0; m < points.size(); ++m)
            EXPECT_LE(normal.dotProduct(points[m] - a) / length, tolerance)
                << what << " point " << m << " outside face " << f / 3;
    }
}

// Half-edges pair up, faces are closed loops of three, and V - E + F = 2.
template <typename T>
void ExpectClosedMesh(const HalfEdgeMesh<T, std::size_t>& mesh, const char* what)
{
    const auto& halfEdges = mesh.m_halfEdges;
    ASSERT_EQ(halfEdges.size(), 3 * mesh.m_faces.size()) << what;
    for (std::size_t h = 0; h < halfEdges.size(); ++h) {
        const auto& edge = halfEdges[h];
        ASSERT_LT(edge.m_opp, halfEdges.size()) << what;
        EXPECT_EQ(halfEdges[edge.m_opp].m_opp, h) << what;
        EXPECT_NE(halfEdges[edge.m_opp].m_endVertex, edge.m_endVertex) << what;
        EXPECT_EQ(halfEdges[halfEdges[halfEdges[edge.m_next].m_next].m_next].m_endVertex,
                  edge.m_endVertex)
            << what;
        EXPECT_EQ(halfEdges[edge.m_next].m_face, edge.m_face) << what;
    }
    const long long v = static_cast<long long>(mesh.m_vertices.size());
    const long long e = static_cast<long long>(halfEdges.size() / 2);
    const long long f = static_cast<long long>(mesh.m_faces.size());
    EXPECT_EQ(v - e + f, 2) << what;
}

template <typename T> void CheckRandomClouds(unsigned int seed)
{
    std::mt19937 random(seed);
    const char* kinds[] = {"cube", "sphere", "far and flat"};
    for (int kind = 0; kind < 3; ++kind) {
        for (int count : {5, 12, 30, 200}) {
            const std::vector<Vector3<T>> points = RandomCloud<T>(random, count, kind);
            QuickHull<T> qh;
            const ConvexHull<T> hull = qh.getConvexHull(points, false, true);
            EXPECT_EQ(qh.getDiagnostics().m_failedHorizonEdges, 0u) << kinds[kind];
            const T scale = kind == 2 ? T(1050) : T(1);
            ExpectEveryPointInside(points, hull, T(4) * QuickHull<T>::Epsilon * scale, kinds[kind]);
            // The far cloud's tolerance (1e-4 of its distance from the origin) is too coarse
            // for an exact comparison.
            if (count <= 30 && kind != 2) {
                EXPECT_EQ(FacesOf(hull), BruteForceFacets(points))
                    << kinds[kind] << " of " << count << " points";
            }

            const std::vector<T> flat = Flatten(points);
            const auto mesh = QuickHull<T>().getConvexHullAsMesh(flat.data(), points.size(), true);
            ExpectClosedMesh(mesh, kinds[kind]);
            for (const auto& vertex : mesh.m_vertices) {
                EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const Vector3<T>& p) {
                    return !(p != vertex);
                })) << "only input points are hull vertices";
            }
        }
    }
}

TEST(QuickHullTest, RandomCloudsMatchABruteForceHull)
{
    CheckRandomClouds<float>(7);
    CheckRandomClouds<double>(11);
}

TEST(QuickHullTest, CubeCornersWithTheCentre)
{
    std::vector<Vector3<float>> points;
    for (int i = 0; i < 8; ++i)
        points.emplace_back(float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1));
    points.emplace_back(0.5f, 0.5f, 0.5f);
    const std::vector<float> flat = Flatten(points);
    const auto mesh = QuickHull<float>().getConvexHullAsMesh(flat.data(), points.size(), true);
    EXPECT_EQ(mesh.m_vertices.size(), 8u);
    EXPECT_EQ(mesh.m_faces.size(), 12u);
    for (const auto& vertex : mesh.m_vertices)
        EXPECT_FALSE(vertex.x == 0.5f && vertex.y == 0.5f && vertex.z == 0.5f);
    ExpectClosedMesh(mesh, "cube");

    // Following next from a face's half-edge runs counter-clockwise seen from outside.
    for (const auto& face : mesh.m_faces) {
        const auto& h0 = mesh.m_halfEdges[face.m_halfEdgeIndex];
        const auto& h1 = mesh.m_halfEdges[h0.m_next];
        const auto& h2 = mesh.m_halfEdges[h1.m_next];
        const auto& a = mesh.m_vertices[h0.m_endVertex];
        const auto& b = mesh.m_vertices[h1.m_endVertex];
        const auto& c = mesh.m_vertices[h2.m_endVertex];
        EXPECT_GT(Normal(a, b, c).dotProduct(a - Vector3<float>(0.5f, 0.5f, 0.5f)), 0.0f);
    }

    // The index form: outward triangles, reversed by the winding flag.
    const ConvexHull<float> hull = QuickHull<float>().getConvexHull(points, false, false);
    EXPECT_EQ(hull.getVertexBuffer().size(), 8u);
    EXPECT_EQ(hull.getIndexBuffer().size(), 36u);
    const ConvexHull<float> clockwise = QuickHull<float>().getConvexHull(points, true, false);
    const auto& ccw = hull.getIndexBuffer();
    const auto& cw = clockwise.getIndexBuffer();
    ASSERT_EQ(cw.size(), ccw.size());
    for (std::size_t i = 0; i < ccw.size(); i += 3) {
        EXPECT_EQ(cw[i], ccw[i]);
        EXPECT_EQ(cw[i + 1], ccw[i + 2]);
        EXPECT_EQ(cw[i + 2], ccw[i + 1]);
    }
}

TEST(QuickHullTest, LatticeWithManyCoplanarPointsKeepsOnlyItsCorners)
{
    // A 6 x 6 x 6 lattice: most boundary points lie exactly in a face plane.
    std::vector<Vector3<float>> points;
    for (int i = 0; i < 216; ++i)
        points.emplace_back(float(i % 6), float((i / 6) % 6), float(i / 36));
    QuickHull<float> qh;
    const ConvexHull<float> hull = qh.getConvexHull(points, false, false);
    EXPECT_EQ(qh.getDiagnostics().m_failedHorizonEdges, 0u);
    EXPECT_EQ(hull.getVertexBuffer().size(), 8u);
    EXPECT_EQ(hull.getIndexBuffer().size(), 36u);
    const ConvexHull<float> byInput = QuickHull<float>().getConvexHull(points, false, true);
    ExpectEveryPointInside(points, byInput, 1e-5f, "lattice");
}

TEST(QuickHullTest, ASecondRequestStartsAfresh)
{
    // A flat cloud first leaves its extra point and planar state behind, then a cube.
    std::vector<Vector3<float>> grid;
    for (int i = 0; i < 9; ++i)
        grid.emplace_back(float(i % 3), float(i / 3), 0.0f);
    std::vector<Vector3<float>> cube;
    for (int i = 0; i < 8; ++i)
        cube.emplace_back(float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1));
    QuickHull<float> qh;
    qh.getConvexHull(grid, false, true);
    const ConvexHull<float> again = qh.getConvexHull(cube, false, true);
    const ConvexHull<float> fresh = QuickHull<float>().getConvexHull(cube, false, true);
    EXPECT_EQ(again.getIndexBuffer(), fresh.getIndexBuffer());
    EXPECT_EQ(again.getIndexBuffer().size(), 36u);
    ExpectEveryPointInside(cube, again, 1e-6f, "cube after a flat cloud");
}

TEST(QuickHullTest, EmptyCloudGivesAnEmptyHull)
{
    const auto mesh = QuickHull<float>().getConvexHullAsMesh(nullptr, 0, true);
    EXPECT_TRUE(mesh.m_vertices.empty());
    EXPECT_TRUE(mesh.m_faces.empty());
    EXPECT_TRUE(mesh.m_halfEdges.empty());
    const std::vector<Vector3<float>> none;
    EXPECT_TRUE(QuickHull<float>().getConvexHull(none, false, false).getIndexBuffer().empty());
}

template <typename T> std::set<std::size_t> UsedIndices(const ConvexHull<T>& hull)
{
    const auto& indices = hull.getIndexBuffer();
    return std::set<std::size_t>(indices.begin(), indices.end());
}

TEST(QuickHullTest, DegenerateCloudsGiveTetrahedraOfValidIndices)
{
    using Points = std::vector<Vector3<double>>;
    struct Case {
        const char* what;
        Points points;
        std::set<std::size_t> corners;
    } const cases[] = {
        {"one point", {{1, 2, 3}}, {0}},
        {"two points", {{1, 2, 3}, {4, 5, 6}}, {0, 1}},
        {"three points", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}},
        {"five copies of a point", Points(5, Vector3<double>(2, 2, 2)), {0, 1, 2, 3}},
        {"five times the origin (scale 0)", Points(5, Vector3<double>(0, 0, 0)), {0, 1, 2, 3}},
        // The x extremes are points 5 and 0; the next differing points 1 and 2.
        {"points on a line",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
         {5, 0, 1, 2}},
        // Only two distinct points: the third and fourth fall back on the first chosen.
        {"a line of two distinct points",
         {{0, 0, 0}, {0, 0, 0}, {9, 0, 0}, {0, 0, 0}, {9, 0, 0}},
         {2, 0}},
    };
    for (const Case& c : cases) {
        QuickHull<double> qh;
        const ConvexHull<double> hull = qh.getConvexHull(c.points, false, true);
        EXPECT_EQ(hull.getIndexBuffer().size(), 12u) << c.what;
        EXPECT_EQ(UsedIndices(hull), c.corners) << c.what;
        for (std::size_t index : hull.getIndexBuffer())
            EXPECT_LT(index, c.points.size()) << c.what;
    }
}

TEST(QuickHullTest, FourPointsSwapTheBaseWhenTheFourthIsAbove)
{
    // Face 0 is (A, B, C) and lists its corners from the end of its first half-edge: B, C, A.
    struct Case {
        const char* what;
        double fourthZ;
        Triple firstTriangle;
    } const cases[] = {
        {"fourth point above the first three", 1.0, {0, 2, 1}},
        {"fourth point below", -1.0, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<Vector3<double>> points = {
            {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, c.fourthZ}};
        const ConvexHull<double> hull = QuickHull<double>().getConvexHull(points, false, true);
        const auto& indices = hull.getIndexBuffer();
        ASSERT_EQ(indices.size(), 12u) << c.what;
        EXPECT_EQ((Triple{indices[0], indices[1], indices[2]}), c.firstTriangle) << c.what;
        ExpectEveryPointInside(points, hull, 1e-12, c.what);
    }
}

TEST(QuickHullTest, FlatGridGivesAClosedHullOfZeroVolume)
{
    // Point 0 is a corner of the 4 x 4 grid's outline.
    std::vector<Vector3<float>> points;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            points.emplace_back(float(x), float(y), 0.0f);
    }
    QuickHull<float> qh;
    const ConvexHull<float> hull = qh.getConvexHull(points, false, true);
    const auto& indices = hull.getIndexBuffer();
    ASSERT_FALSE(indices.empty());
    bool repeatsAVertex = false;
    for (std::size_t f = 0; f < indices.size(); f += 3) {
        for (int k = 0; k < 3; ++k)
            EXPECT_LT(indices[f + k], points.size()) << "the extra point leaves the result";
        repeatsAVertex = repeatsAVertex || indices[f] == indices[f + 1] ||
                         indices[f + 1] == indices[f + 2] || indices[f] == indices[f + 2];
    }
    EXPECT_TRUE(repeatsAVertex);
    // Only outline points (the four corners) span the hull.
    for (std::size_t index : UsedIndices(hull))
        EXPECT_TRUE(index == 0 || index == 3 || index == 12 || index == 15) << index;

    const std::vector<float> flat = Flatten(points);
    const auto mesh = QuickHull<float>().getConvexHullAsMesh(flat.data(), points.size(), true);
    for (const auto& vertex : mesh.m_vertices)
        EXPECT_EQ(vertex.z, 0.0f);
}

TEST(QuickHullTest, PointsWithinTheScaledToleranceOfAFaceStayOut)
{
    // A corner tetrahedron of size 10 (scale 10) with a point just outside its slanted face.
    const double unitNormal = 1.0 / std::sqrt(3.0);
    struct Case {
        const char* what;
        double offset; // in units of the scaled tolerance 10 x 1e-7
        bool isHullVertex;
    } const cases[] = {
        {"half the tolerance outside", 0.5, false},
        {"twice the tolerance outside", 2.0, true},
    };
    for (const Case& c : cases) {
        const double out = c.offset * 10.0 * QuickHull<double>::Epsilon * unitNormal;
        const std::vector<Vector3<double>> points = {
            {0, 0, 0},  {10, 0, 0}, {0, 10, 0},
            {0, 0, 10}, {1, 1, 1},  {10.0 / 3 + out, 10.0 / 3 + out, 10.0 / 3 + out}};
        const ConvexHull<double> hull = QuickHull<double>().getConvexHull(points, false, true);
        EXPECT_EQ(UsedIndices(hull).count(5) == 1, c.isHullVertex) << c.what;
        EXPECT_EQ(UsedIndices(hull).count(4), 0u) << c.what;
    }
}

} // namespace
