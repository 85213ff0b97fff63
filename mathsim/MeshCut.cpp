// Mesh::Cut and Mesh::GetValidMesh: cutting a mesh into pieces along cut lines, and cleaning.
#include "mathsim/Mesh.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/MeshBoundary.h"
#include "mathsim/PointOnTriangle.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <utility>

namespace {

using Triangle = std::array<unsigned, 3>;
using EdgeKey = std::pair<unsigned, unsigned>;

// A place counts as a corner or an edge of a triangle within this share of its longest edge.
constexpr double kSnapShare = 1e-5;
// Angular tolerance of the walk (sine of the angle between two directions).
constexpr double kWalkSine = 1e-9;

EdgeKey Key(unsigned a, unsigned b)
{
    return a < b ? EdgeKey(a, b) : EdgeKey(b, a);
}

struct Vec2d {
    double u = 0.0;
    double v = 0.0;
};

Vec2d operator-(const Vec2d& a, const Vec2d& b)
{
    return {a.u - b.u, a.v - b.v};
}
double Cross(const Vec2d& a, const Vec2d& b)
{
    return a.u * b.v - a.v * b.u;
}
double Dot(const Vec2d& a, const Vec2d& b)
{
    return a.u * b.u + a.v * b.v;
}
double Length(const Vec2d& a)
{
    return std::sqrt(Dot(a, a));
}

class UnionFind {
  public:
    explicit UnionFind(std::size_t count) : m_Parent(count)
    {
        std::iota(m_Parent.begin(), m_Parent.end(), std::size_t(0));
    }
    std::size_t Find(std::size_t i)
    {
        while (m_Parent[i] != i)
            i = m_Parent[i] = m_Parent[m_Parent[i]];
        return i;
    }
    void Unite(std::size_t a, std::size_t b)
    {
        a = Find(a);
        b = Find(b);
        if (a != b)
            m_Parent[std::max(a, b)] = std::min(a, b);
    }

  private:
    std::vector<std::size_t> m_Parent;
};

// The mesh refined by the cut. Every triangle remembers the original triangle it lies in;
// splits keep the mesh conforming (an edge split splits every triangle on the edge) and keep
// each triangle's winding. Vertex numbers never change, new vertices are appended.
class WorkMesh {
  public:
    WorkMesh(const std::vector<vec3>& positions, const std::vector<unsigned>& indices)
        : m_Positions(positions), m_VertexTriangles(positions.size())
    {
        const unsigned count = unsigned(indices.size() / 3);
        m_OriginalCorners.reserve(count);
        m_OriginTriangles.resize(count);
        for (unsigned t = 0; t < count; ++t) {
            const Triangle tri = {indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]};
            m_OriginalCorners.push_back(tri);
            AddTriangle(tri, t);
        }
    }

    const std::vector<vec3>& Positions() const { return m_Positions; }
    const std::vector<Triangle>& Triangles() const { return m_Triangles; }
    unsigned OriginalCount() const { return unsigned(m_OriginalCorners.size()); }

    unsigned InsertPoint(unsigned original, vec3 abc);
    void CutSegment(unsigned from, unsigned to, int line, std::map<EdgeKey, int>& cuts);

  private:
    unsigned AddVertex(const vec3& p)
    {
        m_Positions.push_back(p);
        m_VertexTriangles.emplace_back();
        return unsigned(m_Positions.size() - 1);
    }
    unsigned AddTriangle(const Triangle& tri, unsigned original)
    {
        const unsigned t = unsigned(m_Triangles.size());
        m_Triangles.push_back(tri);
        m_Origin.push_back(original);
        m_OriginTriangles[original].push_back(t);
        for (unsigned v : tri)
            m_VertexTriangles[v].push_back(t);
        return t;
    }
    void SetTriangle(unsigned t, const Triangle& tri)
    {
        for (unsigned v : m_Triangles[t]) {
            std::vector<unsigned>& list = m_VertexTriangles[v];
            list.erase(std::remove(list.begin(), list.end(), t), list.end());
        }
        m_Triangles[t] = tri;
        for (unsigned v : tri)
            m_VertexTriangles[v].push_back(t);
    }
    std::vector<unsigned> EdgeTriangles(unsigned a, unsigned b) const
    {
        std::vector<unsigned> result;
        for (unsigned t : m_VertexTriangles[a]) {
            const Triangle& tri = m_Triangles[t];
            if (tri[0] == b || tri[1] == b || tri[2] == b)
                result.push_back(t);
        }
        return result;
    }
    bool Touches(unsigned vertex, unsigned original) const
    {
        for (unsigned t : m_VertexTriangles[vertex]) {
            if (m_Origin[t] == original)
                return true;
        }
        return false;
    }
    unsigned SplitEdge(unsigned a, unsigned b, const vec3& p);
    unsigned SplitTriangle(unsigned t, const vec3& p);
    Vec2d Coord(unsigned original, const vec3& p) const;
    Vec2d Coord(unsigned original, unsigned vertex) const
    {
        return Coord(original, m_Positions[vertex]);
    }
    double SnapTolerance(unsigned original) const;
    bool WalkInTriangle(unsigned from, unsigned to, unsigned original, int line,
                        std::map<EdgeKey, int>& cuts);
    void CutAlongShortestPath(unsigned from, unsigned to, int line, std::map<EdgeKey, int>& cuts);

    std::vector<vec3> m_Positions;
    std::vector<Triangle> m_Triangles;
    std::vector<unsigned> m_Origin;
    std::vector<std::vector<unsigned>> m_VertexTriangles;
    std::vector<Triangle> m_OriginalCorners;
    std::vector<std::vector<unsigned>> m_OriginTriangles;
};

unsigned WorkMesh::SplitEdge(unsigned a, unsigned b, const vec3& p)
{
    const unsigned m = AddVertex(p);
    for (unsigned t : EdgeTriangles(a, b)) {
        Triangle tri = m_Triangles[t];
        // Rotate so that the edge is corners 0 -> 1 (in either direction).
        while (!((tri[0] == a || tri[0] == b) && (tri[1] == a || tri[1] == b)))
            std::rotate(tri.begin(), tri.begin() + 1, tri.end());
        SetTriangle(t, {tri[0], m, tri[2]});
        AddTriangle({m, tri[1], tri[2]}, m_Origin[t]);
    }
    return m;
}

unsigned WorkMesh::SplitTriangle(unsigned t, const vec3& p)
{
    const unsigned m = AddVertex(p);
    const Triangle tri = m_Triangles[t];
    SetTriangle(t, {tri[0], tri[1], m});
    AddTriangle({tri[1], tri[2], m}, m_Origin[t]);
    AddTriangle({tri[2], tri[0], m}, m_Origin[t]);
    return m;
}

Vec2d WorkMesh::Coord(unsigned original, const vec3& p) const
{
    const Triangle& o = m_OriginalCorners[original];
    const vec3 e1 = m_Positions[o[1]] - m_Positions[o[0]];
    const vec3 e2 = m_Positions[o[2]] - m_Positions[o[0]];
    const vec3 d = p - m_Positions[o[0]];
    const double a11 = dot(e1, e1), a12 = dot(e1, e2), a22 = dot(e2, e2);
    const double b1 = dot(e1, d), b2 = dot(e2, d);
    const double det = a11 * a22 - a12 * a12;
    if (!(std::fabs(det) > 0.0))
        return {};
    return {(a22 * b1 - a12 * b2) / det, (a11 * b2 - a12 * b1) / det};
}

double WorkMesh::SnapTolerance(unsigned original) const
{
    const Triangle& o = m_OriginalCorners[original];
    double longest = 0.0;
    for (int k = 0; k < 3; ++k)
        longest =
            std::max(longest, double((m_Positions[o[(k + 1) % 3]] - m_Positions[o[k]]).norm()));
    return kSnapShare * longest;
}

unsigned WorkMesh::InsertPoint(unsigned original, vec3 abc)
{
    abc.MakeValidInsideBarycentricCoord();
    const Triangle& o = m_OriginalCorners[original];
    for (int k = 0; k < 3; ++k) {
        if (abc[k] >= 1.0f - 1e-6f)
            return o[k];
    }
    const vec3 p =
        m_Positions[o[0]] * abc.x + m_Positions[o[1]] * abc.y + m_Positions[o[2]] * abc.z;
    const double tolerance = SnapTolerance(original);
    const Vec2d q = {abc.y, abc.z};
    // The piece of the original triangle that holds the point (largest smallest weight).
    int best = -1;
    double bestWeight = -DBL_MAX;
    for (unsigned t : m_OriginTriangles[original]) {
        const Triangle& tri = m_Triangles[t];
        const Vec2d c0 = Coord(original, tri[0]), c1 = Coord(original, tri[1]),
                    c2 = Coord(original, tri[2]);
        const double area = Cross(c1 - c0, c2 - c0);
        if (!(std::fabs(area) > 0.0))
            continue;
        const double w0 = Cross(c1 - q, c2 - q) / area;
        const double w1 = Cross(c2 - q, c0 - q) / area;
        const double w2 = 1.0 - w0 - w1;
        const double smallest = std::min({w0, w1, w2});
        if (smallest > bestWeight) {
            bestWeight = smallest;
            best = int(t);
        }
    }
    if (best < 0)
        return o[0];
    const Triangle tri = m_Triangles[unsigned(best)];
    for (unsigned v : tri) {
        if ((m_Positions[v] - p).norm() <= tolerance)
            return v;
    }
    for (int k = 0; k < 3; ++k) {
        float r = 0.0f;
        const vec3 onEdge =
            GetClosestPointOnSegment(m_Positions[tri[k]], m_Positions[tri[(k + 1) % 3]], p, r);
        if ((onEdge - p).norm() <= tolerance)
            return SplitEdge(tri[k], tri[(k + 1) % 3], onEdge);
    }
    return SplitTriangle(unsigned(best), p);
}

bool WorkMesh::WalkInTriangle(unsigned from, unsigned to, unsigned original, int line,
                              std::map<EdgeKey, int>& cuts)
{
    unsigned current = from;
    const std::size_t guard = 4 * m_Triangles.size() + 64;
    for (std::size_t step = 0; step < guard; ++step) {
        if (current == to)
            return true;
        if (!EdgeTriangles(current, to).empty()) {
            cuts.emplace(Key(current, to), line);
            return true;
        }
        const Vec2d c = Coord(original, current);
        const Vec2d d = Coord(original, to) - c;
        const double dLength = Length(d);
        int next = -1;
        const std::vector<unsigned> around = m_VertexTriangles[current];
        for (unsigned t : around) {
            if (m_Origin[t] != original)
                continue;
            Triangle tri = m_Triangles[t];
            while (tri[0] != current)
                std::rotate(tri.begin(), tri.begin() + 1, tri.end());
            const unsigned a = tri[1], b = tri[2];
            const Vec2d ea = Coord(original, a) - c;
            const Vec2d eb = Coord(original, b) - c;
            const double sa = Cross(ea, d) / (Length(ea) * dLength);
            const double sb = Cross(d, eb) / (Length(eb) * dLength);
            if (!(sa >= -kWalkSine && sb >= -kWalkSine))
                continue;
            if (std::fabs(sa) <= kWalkSine && Dot(ea, d) > 0.0) {
                next = int(a);
            } else if (std::fabs(sb) <= kWalkSine && Dot(eb, d) > 0.0) {
                next = int(b);
            } else {
                const Vec2d ca = c - Coord(original, a);
                const Vec2d ab = Coord(original, b) - Coord(original, a);
                const double denominator = Cross(d, ab);
                if (!(std::fabs(denominator) > 0.0))
                    continue;
                const double s = Cross(d, ca) / denominator;
                if (s <= kWalkSine)
                    next = int(a);
                else if (s >= 1.0 - kWalkSine)
                    next = int(b);
                else
                    next = int(SplitEdge(
                        a, b, vec3::interpolate(m_Positions[a], m_Positions[b], float(s))));
            }
            break;
        }
        if (next < 0)
            return false;
        cuts.emplace(Key(current, unsigned(next)), line);
        current = unsigned(next);
    }
    return false;
}

void WorkMesh::CutAlongShortestPath(unsigned from, unsigned to, int line,
                                    std::map<EdgeKey, int>& cuts)
{
    std::vector<double> distance(m_Positions.size(), DBL_MAX);
    std::vector<int> previous(m_Positions.size(), -1);
    using Entry = std::pair<double, unsigned>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    distance[from] = 0.0;
    queue.push({0.0, from});
    while (!queue.empty()) {
        const Entry top = queue.top();
        queue.pop();
        const unsigned v = top.second;
        if (top.first > distance[v])
            continue;
        if (v == to)
            break;
        for (unsigned t : m_VertexTriangles[v]) {
            for (unsigned w : m_Triangles[t]) {
                const double d = top.first + (m_Positions[w] - m_Positions[v]).norm();
                if (w == v || !(d < distance[w]))
                    continue;
                distance[w] = d;
                previous[w] = int(v);
                queue.push({d, w});
            }
        }
    }
    for (unsigned v = to; previous[v] >= 0; v = unsigned(previous[v]))
        cuts.emplace(Key(v, unsigned(previous[v])), line);
}

void WorkMesh::CutSegment(unsigned from, unsigned to, int line, std::map<EdgeKey, int>& cuts)
{
    if (from == to)
        return;
    for (unsigned t : std::vector<unsigned>(m_VertexTriangles[from])) {
        const unsigned original = m_Origin[t];
        if (!Touches(to, original))
            continue;
        if (WalkInTriangle(from, to, original, line, cuts))
            return;
        break;
    }
    CutAlongShortestPath(from, to, line, cuts);
}

// One boundary loop of a piece in piece vertex numbers, with per vertex the cut line of the
// edge that leaves it.
struct Loop {
    std::vector<unsigned> vertices;
    std::vector<int> cutLines;
    double length = 0.0;
};

// Starts a loop at its segment point of smallest shared number, else at its vertex of
// smallest shared number.
void RotateLoop(Loop& loop, const std::vector<unsigned>& shared, const std::set<unsigned>& corners)
{
    std::size_t start = 0;
    bool startIsCorner = false;
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
        const unsigned s = shared[loop.vertices[i]];
        const bool corner = corners.count(s) > 0;
        const unsigned best = shared[loop.vertices[start]];
        if ((corner && !startIsCorner) || (corner == startIsCorner && s < best)) {
            start = i;
            startIsCorner = corner;
        }
    }
    std::rotate(loop.vertices.begin(), loop.vertices.begin() + long(start), loop.vertices.end());
    std::rotate(loop.cutLines.begin(), loop.cutLines.begin() + long(start), loop.cutLines.end());
}

// The refined mesh split along its cut edges: regions are triangles joined across uncut
// edges, and a piece vertex is a set of triangle corners joined across uncut edges, so that
// the two sides of a cut (a slit too) get vertices of their own.
class CutTopology {
  public:
    CutTopology(const WorkMesh& work, const std::map<EdgeKey, int>& cuts)
        : m_Work(work), m_Cuts(cuts), m_Regions(work.Triangles().size()),
          m_CornerSets(3 * work.Triangles().size())
    {
        const std::vector<Triangle>& triangles = work.Triangles();
        for (unsigned t = 0; t < triangles.size(); ++t)
            for (int k = 0; k < 3; ++k)
                m_EdgeTriangles[Key(triangles[t][k], triangles[t][(k + 1) % 3])].push_back(t);
        for (const auto& entry : m_EdgeTriangles) {
            if (cuts.count(entry.first) || entry.second.size() < 2)
                continue;
            for (std::size_t i = 1; i < entry.second.size(); ++i)
                Join(entry.second[0], entry.second[i], entry.first);
        }
    }

    // Triangles of each region, regions ordered by their first triangle.
    std::vector<std::vector<unsigned>> Pieces()
    {
        std::map<std::size_t, unsigned> pieceOfRegion;
        std::vector<std::vector<unsigned>> pieces;
        for (unsigned t = 0; t < m_Work.Triangles().size(); ++t) {
            const auto inserted = pieceOfRegion.emplace(m_Regions.Find(t), unsigned(pieces.size()));
            if (inserted.second)
                pieces.emplace_back();
            pieces[inserted.first->second].push_back(t);
        }
        return pieces;
    }
    std::size_t CornerSet(unsigned triangle, int corner)
    {
        return m_CornerSets.Find(3 * std::size_t(triangle) + std::size_t(corner));
    }
    // Whether an edge bounds the triangles on it: it is cut, or only one triangle has it.
    bool IsBoundary(unsigned a, unsigned b, int& cutLine) const
    {
        const EdgeKey key = Key(a, b);
        const auto cut = m_Cuts.find(key);
        cutLine = cut == m_Cuts.end() ? -1 : cut->second;
        return cut != m_Cuts.end() || m_EdgeTriangles.at(key).size() == 1;
    }

  private:
    std::size_t Slot(unsigned t, unsigned v) const
    {
        const Triangle& tri = m_Work.Triangles()[t];
        return 3 * std::size_t(t) + std::size_t(std::find(tri.begin(), tri.end(), v) - tri.begin());
    }
    void Join(unsigned first, unsigned other, const EdgeKey& edge)
    {
        m_Regions.Unite(first, other);
        for (unsigned v : {edge.first, edge.second})
            m_CornerSets.Unite(Slot(first, v), Slot(other, v));
    }

    const WorkMesh& m_Work;
    const std::map<EdgeKey, int>& m_Cuts;
    std::map<EdgeKey, std::vector<unsigned>> m_EdgeTriangles;
    UnionFind m_Regions;
    UnionFind m_CornerSets;
};

// One piece: its vertices with their shared numbers and positions, and its triangles.
struct Piece {
    std::vector<unsigned> shared;
    std::vector<vec3> positions;
    std::vector<unsigned> indices;
};

Piece MakePiece(const WorkMesh& work, CutTopology& topology, const std::vector<unsigned>& triangles)
{
    Piece piece;
    std::map<std::size_t, unsigned> localOfCorner;
    for (unsigned t : triangles) {
        for (int k = 0; k < 3; ++k) {
            const auto inserted =
                localOfCorner.emplace(topology.CornerSet(t, k), unsigned(piece.shared.size()));
            if (inserted.second) {
                piece.shared.push_back(work.Triangles()[t][k]);
                piece.positions.push_back(work.Positions()[work.Triangles()[t][k]]);
            }
            piece.indices.push_back(inserted.first->second);
        }
    }
    return piece;
}

// The boundary half-edges of a piece (in its triangles' winding) chained into loops.
std::vector<Loop> TraceLoops(const WorkMesh& work, const CutTopology& topology,
                             const std::vector<unsigned>& triangles, const Piece& piece)
{
    struct HalfEdge {
        unsigned from, to;
        int cutLine;
    };
    std::vector<HalfEdge> halfEdges;
    std::map<unsigned, std::vector<std::size_t>> outgoing;
    for (std::size_t n = 0; n < triangles.size(); ++n) {
        const Triangle& tri = work.Triangles()[triangles[n]];
        for (int k = 0; k < 3; ++k) {
            int cutLine = -1;
            if (!topology.IsBoundary(tri[k], tri[(k + 1) % 3], cutLine))
                continue;
            outgoing[piece.indices[3 * n + k]].push_back(halfEdges.size());
            halfEdges.push_back(
                {piece.indices[3 * n + k], piece.indices[3 * n + (k + 1) % 3], cutLine});
        }
    }
    std::vector<bool> used(halfEdges.size(), false);
    std::vector<Loop> loops;
    for (std::size_t h = 0; h < halfEdges.size(); ++h) {
        if (used[h])
            continue;
        Loop loop;
        for (std::size_t current = h;;) {
            used[current] = true;
            const HalfEdge& edge = halfEdges[current];
            loop.vertices.push_back(edge.from);
            loop.cutLines.push_back(edge.cutLine);
            loop.length += (piece.positions[edge.to] - piece.positions[edge.from]).norm();
            if (edge.to == halfEdges[h].from)
                break;
            const std::vector<std::size_t>& next = outgoing[edge.to];
            const auto free =
                std::find_if(next.begin(), next.end(), [&](std::size_t e) { return !used[e]; });
            if (free == next.end())
                break;
            current = *free;
        }
        loops.push_back(loop);
    }
    return loops;
}

// The longest loop is the outer boundary, the others its holes in the order found.
MeshBoundary MakeBoundary(std::vector<Loop>& loops, const Piece& piece,
                          const std::set<unsigned>& corners)
{
    MeshBoundary boundary;
    if (loops.empty())
        return boundary;
    auto toBoundary = [&](Loop& loop) {
        RotateLoop(loop, piece.shared, corners);
        std::vector<bool> flags;
        for (unsigned v : loop.vertices)
            flags.push_back(corners.count(piece.shared[v]) > 0);
        MeshBoundary b;
        b.Set(loop.vertices, flags, loop.cutLines);
        return b;
    };
    std::size_t outer = 0;
    for (std::size_t i = 1; i < loops.size(); ++i) {
        if (loops[i].length > loops[outer].length)
            outer = i;
    }
    boundary = toBoundary(loops[outer]);
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (i != outer)
            boundary.GetChildList().push_back(toBoundary(loops[i]));
    }
    return boundary;
}

// Inserts the points and cuts along the lines; returns the vertices of the corner points.
std::set<unsigned> CutAlongLines(WorkMesh& work, const std::vector<PointOnTriangle>& points,
                                 const std::vector<bool>& cornerFlags,
                                 const std::vector<std::vector<unsigned>>& lines,
                                 std::vector<int>& pointVertices, std::map<EdgeKey, int>& cuts)
{
    std::set<unsigned> corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].GetTriIndex() >= work.OriginalCount())
            continue;
        const unsigned v = work.InsertPoint(points[i].GetTriIndex(), points[i].GetABC());
        pointVertices[i] = int(v);
        if (i < cornerFlags.size() && cornerFlags[i])
            corners.insert(v);
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
        int previous = -1;
        for (unsigned index : lines[line]) {
            const int v = index < pointVertices.size() ? pointVertices[index] : -1;
            if (v < 0)
                continue;
            if (previous >= 0)
                work.CutSegment(unsigned(previous), unsigned(v), int(line), cuts);
            previous = v;
        }
    }
    return corners;
}

} // namespace

bool Mesh::Cut(const std::vector<PointOnTriangle>& points, const std::vector<bool>& cornerFlags,
               const std::vector<std::vector<unsigned>>& lines, std::vector<Mesh*>& pieces,
               std::vector<MeshBoundary>& boundaries, std::map<PLIndex, int>& indexMap) const
{
    std::vector<int> pointVertices;
    int unused = 0;
    return Cut(points, cornerFlags, lines, pieces, boundaries, indexMap, pointVertices, unused);
}

bool Mesh::Cut(const std::vector<PointOnTriangle>& points, const std::vector<bool>& cornerFlags,
               const std::vector<std::vector<unsigned>>& lines, std::vector<Mesh*>& pieces,
               std::vector<MeshBoundary>& boundaries, std::map<PLIndex, int>& indexMap,
               std::vector<int>& pointVertices, int& unused) const
{
    pieces.clear();
    boundaries.clear();
    indexMap.clear();
    unused = 0;
    pointVertices.assign(points.size(), -1);
    if (GetTriangleCount() == 0)
        return false;

    WorkMesh work(m_Positions, m_Indices);
    std::map<EdgeKey, int> cuts;
    const std::set<unsigned> corners =
        CutAlongLines(work, points, cornerFlags, lines, pointVertices, cuts);
    CutTopology topology(work, cuts);
    const std::vector<std::vector<unsigned>> pieceTriangles = topology.Pieces();
    for (unsigned p = 0; p < pieceTriangles.size(); ++p) {
        const Piece piece = MakePiece(work, topology, pieceTriangles[p]);
        for (unsigned local = 0; local < piece.shared.size(); ++local)
            indexMap[PLIndex(int(p), int(local))] = int(piece.shared[local]);
        std::vector<Loop> loops = TraceLoops(work, topology, pieceTriangles[p], piece);
        boundaries.push_back(MakeBoundary(loops, piece, corners));
        Mesh* mesh = new Mesh;
        mesh->Create(piece.positions, piece.indices);
        pieces.push_back(mesh);
    }
    return true;
}

Mesh* Mesh::GetValidMesh(const std::vector<std::vector<unsigned>>& loops,
                         const std::vector<std::vector<bool>>& /*straightFlags*/,
                         std::vector<std::vector<int>>& newIndices,
                         std::vector<int>& oldToNew) const
{
    std::vector<unsigned> kept;
    std::vector<bool> usedVertex(m_Positions.size(), false);
    for (unsigned t = 0; t < GetTriangleCount(); ++t) {
        const unsigned* c = &m_Indices[3 * std::size_t(t)];
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0])
            continue;
        const vec3 n = vec3::triangleCross(m_Positions[c[0]], m_Positions[c[1]], m_Positions[c[2]]);
        if (!(n.sq_norm() > 0.0f))
            continue;
        kept.insert(kept.end(), c, c + 3);
        for (int k = 0; k < 3; ++k)
            usedVertex[c[k]] = true;
    }
    oldToNew.assign(m_Positions.size(), -1);
    std::vector<vec3> positions;
    for (std::size_t v = 0; v < m_Positions.size(); ++v) {
        if (!usedVertex[v])
            continue;
        oldToNew[v] = int(positions.size());
        positions.push_back(m_Positions[v]);
    }
    for (unsigned& index : kept)
        index = unsigned(oldToNew[index]);
    newIndices.assign(loops.size(), std::vector<int>());
    for (std::size_t l = 0; l < loops.size(); ++l) {
        for (unsigned v : loops[l])
            newIndices[l].push_back(v < oldToNew.size() ? oldToNew[v] : -1);
    }
    Mesh* mesh = new Mesh;
    mesh->SetCollidable(m_Collidable);
    mesh->Create(positions, kept);
    return mesh;
}
