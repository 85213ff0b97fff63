#include "mathsim/TriangulateMesher.h"

#include "mathsim/TriangulateSwitches.h"
#include "mathsim/triangulate.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/Bbox_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <new>
#include <numeric>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The triangulation is CGAL's constrained Delaunay triangulation with exact predicates. Segments
// that cross are split at a constructed crossing point; a point lying on a segment splits it as
// the generator does. CGAL's own mesher splits constrained edges freely, so refinement is done
// here: Delaunay refinement with circumcentres for triangles that are too large and off-centres
// for triangles that are too thin. A candidate that would land across a segment or inside a
// segment's diametral circle splits that segment when the Y switches allow it. Otherwise a
// triangle away from the whole segments still takes its candidate if it keeps clear of them (see
// InsertNearby); a triangle that is too large takes a point inside it; and a triangle that is
// only too thin and touches a whole segment is left as it is.
//
// With a fixed area bound the inside is first seeded with an equilateral lattice whose triangles
// are a little smaller than the bound, kept clear of the segments and points. Delaunay of that
// lattice is the most regular mesh of that density (every angle 60 degrees), the bulk insertion
// of spatially ordered points is much faster than refining one triangle at a time, and the
// refinement that follows only has to repair the band along the segments.

namespace TriangulateMesherDetail {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_2;

struct VertexInfo {
    int index = -1; // output point index
};

struct FaceInfo {
    bool inDomain = false;
    bool givenUp = false; // too thin, but no point can be added without splitting a segment
    int region = -1;
    int outIndex = -1;
};

using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, Kernel>;
using FaceInfoBase = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceInfoBase>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Segments that cross are split at their crossing, which becomes a new point.
using IntersectionTag = CGAL::Exact_predicates_tag;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<Kernel, DataStructure, IntersectionTag>;
using Vertex = CDT::Vertex_handle;
using Face = CDT::Face_handle;

// Lattice side as a fraction of the side of the equilateral triangle of the area bound, so that
// lattice triangles stay below the bound.
constexpr double kLatticeScale = 0.93;
// Lattice points closer than this many lattice sides to a segment or a point are left out.
constexpr double kLatticeClearance = 0.55;
// Largest move of a lattice point, in lattice sides (see LatticePoint).
constexpr double kLatticeJitter = 1e-4;
// Distance of the off-centre from the shortest edge, as in Ungor's off-centres (the factor
// below one keeps the new triangle just inside the angle bound).
constexpr double kOffCentreFactor = 0.475;
// Fractions of the way to a refused candidate tried for a point inside the triangle.
constexpr double kInsideFractions[] = {0.5, 0.25};
constexpr double kPi = 3.14159265358979323846;
// Examine: every segment's diametral circle refuses a point.
constexpr double kStrict = -1.0;
// How near, in shortest edges of the bad triangle, a point for a triangle away from the whole
// segments may come to one of them (see InsertNearby).
constexpr double kFixedClearance = 0.5;
// ... and no nearer than this share of the whole segment's length.
constexpr double kSegmentClearance = 0.25;
constexpr int kFrameIndex = -2; // the frame's points (see InsertFrame)
constexpr int kUnnumbered = -1; // a vertex not yet given its output index

struct Probe {
    enum Kind { Free, Encroaching, Unusable } kind = Unusable;
    Face face; // Free: where the point lies
    CDT::Locate_type type = CDT::FACE;
    int li = 0;
    Face segmentFace; // Encroaching: the segment, as (face, index)
    int segmentIndex = -1;
};

std::uint64_t EdgeKey(Vertex u, Vertex v)
{
    const std::uint32_t a = std::uint32_t(u->info().index);
    const std::uint32_t b = std::uint32_t(v->info().index);
    return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
}

// Segments and points bucketed on a square grid, for the distance test of lattice points.
class ClearanceGrid {
  public:
    ClearanceGrid(double x0, double y0, double cell, int columns, int rows)
        : x0_(x0), y0_(y0), cell_(cell), columns_(columns), rows_(rows),
          cells_(std::size_t(columns) * std::size_t(rows))
    {
    }

    void Add(const Point& a, const Point& b)
    {
        const int id = int(pieces_.size());
        pieces_.emplace_back(a, b);
        const double length = std::sqrt(CGAL::squared_distance(a, b));
        const int samples = int(std::ceil(2.0 * length / cell_)) + 1;
        std::size_t last = cells_.size();
        for (int k = 0; k <= samples; ++k) {
            const double t = double(k) / double(samples);
            const std::size_t at = CellOf(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()));
            if (at != last)
                cells_[at].push_back(id);
            last = at;
        }
    }

    // Whether a piece lies within distance of p; distance must not exceed 3/4 of a cell.
    bool IsNear(const Point& p, double distance) const
    {
        const int cx = Clamp(int(std::floor((p.x() - x0_) / cell_)), columns_);
        const int cy = Clamp(int(std::floor((p.y() - y0_) / cell_)), rows_);
        const double limit = distance * distance;
        for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, rows_ - 1); ++y)
            for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, columns_ - 1); ++x)
                for (int id : cells_[std::size_t(y) * columns_ + x])
                    if (SquaredDistance(p, pieces_[id]) < limit)
                        return true;
        return false;
    }

  private:
    static int Clamp(int value, int count) { return std::min(std::max(value, 0), count - 1); }

    std::size_t CellOf(double x, double y) const
    {
        const int cx = Clamp(int(std::floor((x - x0_) / cell_)), columns_);
        const int cy = Clamp(int(std::floor((y - y0_) / cell_)), rows_);
        return std::size_t(cy) * columns_ + cx;
    }

    static double SquaredDistance(const Point& p, const std::pair<Point, Point>& piece)
    {
        const double dx = piece.second.x() - piece.first.x();
        const double dy = piece.second.y() - piece.first.y();
        const double length2 = dx * dx + dy * dy;
        double t = 0.0;
        if (length2 > 0.0)
            t = std::clamp(((p.x() - piece.first.x()) * dx + (p.y() - piece.first.y()) * dy) /
                               length2,
                           0.0, 1.0);
        const double ex = piece.first.x() + t * dx - p.x();
        const double ey = piece.first.y() + t * dy - p.y();
        return ex * ex + ey * ey;
    }

    double x0_, y0_, cell_;
    int columns_, rows_;
    std::vector<std::vector<int>> cells_;
    std::vector<std::pair<Point, Point>> pieces_;
};

class Mesher {
  public:
    Mesher(const TriangulateSwitches& switches, const TriangulateMesherInput& input)
        : switches_(switches), input_(input)
    {
        const double sine = std::sin(switches.minAngle * kPi / 180.0);
        sineBound2_ = sine * sine;
        offCentre_ = kOffCentreFactor / std::tan(switches.minAngle * kPi / 360.0);
    }

    bool Run(TriangulateMesherOutput& output, std::string& error)
    {
        InsertPoints();
        if (cdt_.dimension() < 2) {
            error = "the points lie on one line";
            return false;
        }
        if (switches_.planarGraph)
            InsertFrame();
        if (switches_.planarGraph)
            InsertSegments();
        Classify();
        if (!PrepareLimit(error))
            return false;
        SeedLattice();
        return Refine(error) && Write(output, error);
    }

  private:
    void InsertPoints()
    {
        const int count = input_.pointCount;
        points_.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            points_.emplace_back(input_.points[2 * i], input_.points[2 * i + 1]);
        markers_.assign(std::size_t(count), 0);
        if (input_.pointMarkers)
            markers_.assign(input_.pointMarkers, input_.pointMarkers + count);
        std::vector<std::size_t> order(static_cast<std::size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        using Map = CGAL::Pointer_property_map<Point>::type;
        CGAL::spatial_sort(
            order.begin(), order.end(),
            CGAL::Spatial_sort_traits_adapter_2<Kernel, Map>(CGAL::make_property_map(points_)));
        vertexOf_.assign(std::size_t(count), Vertex());
        Face hint;
        for (std::size_t i : order) {
            const Vertex v = cdt_.insert(points_[i], hint);
            // A repeated point keeps the vertex of its first occurrence.
            if (v->info().index < 0 || int(i) < v->info().index)
                v->info().index = int(i);
            vertexOf_[i] = v;
            hint = v->face();
        }
        box_ = CGAL::bbox_2(points_.begin(), points_.end());
        const double extent = std::hypot(box_.xmax() - box_.xmin(), box_.ymax() - box_.ymin());
        minSplitLength2_ = (1e-9 * extent) * (1e-9 * extent);
    }

    // Four points far around the input, never output (everything outside the segments is
    // removed): no segment then lies on the convex hull, where a split point that rounding puts
    // off the line would bend the hull inwards.
    void InsertFrame()
    {
        const double xmin = box_.xmin(), xmax = box_.xmax(), ymin = box_.ymin(), ymax = box_.ymax();
        const double margin = std::max(xmax - xmin, ymax - ymin);
        const Point corners[] = {{xmin - margin, ymin - margin},
                                 {xmax + margin, ymin - margin},
                                 {xmax + margin, ymax + margin},
                                 {xmin - margin, ymax + margin}};
        for (const Point& corner : corners)
            if (!std::isfinite(corner.x()) || !std::isfinite(corner.y()))
                return; // coordinates near the limits of double: go without
        for (const Point& corner : corners)
            cdt_.insert(corner)->info().index = kFrameIndex;
    }

    // Inserts every segment; a crossing with an earlier segment adds a point there (numbered in
    // the order the segments meet them). Markers are recorded once all segments are in, since a
    // later segment may split the edges of an earlier one.
    //
    // Each segment is first cut at the input points that lie exactly on it, and each piece is
    // inserted once: a piece given again (a repeated segment, or collinear segments that overlap)
    // would otherwise be inserted along a chain of edges that rounded crossings have already bent
    // off its line, and would cross that chain at ill-conditioned places, adding points that lie
    // on one segment only.
    void InsertSegments()
    {
        std::vector<std::vector<Vertex>> pieces(std::size_t(input_.segmentCount));
        for (int k = 0; k < input_.segmentCount; ++k) {
            const Vertex a = vertexOf_[std::size_t(input_.segments[2 * k])];
            const Vertex b = vertexOf_[std::size_t(input_.segments[2 * k + 1])];
            if (a != b) // a segment of one point (or of two equal points) has no length
                pieces[std::size_t(k)] = ChainOf(a, b);
        }
        std::unordered_set<std::uint64_t> inserted;
        for (int k = 0; k < input_.segmentCount; ++k) {
            const std::vector<Vertex>& chain = pieces[std::size_t(k)];
            if (chain.empty())
                continue;
            for (std::size_t j = 0; j + 1 < chain.size(); ++j)
                if (inserted.insert(EdgeKey(chain[j], chain[j + 1])).second)
                    cdt_.insert_constraint(chain[j], chain[j + 1]);
            WalkSegment(chain.front(), chain.back(), [this](Vertex, Vertex next) {
                if (next->info().index == kUnnumbered)
                    AddVertex(next, 0);
            });
        }
        // A crossing that the walks missed (rounding may bend a segment's chain of edges away
        // from its line) is numbered too.
        for (const Vertex v : cdt_.finite_vertex_handles())
            if (v->info().index == kUnnumbered)
                AddVertex(v, 0);
        for (int k = 0; k < input_.segmentCount; ++k) {
            const Vertex a = vertexOf_[std::size_t(input_.segments[2 * k])];
            const Vertex b = vertexOf_[std::size_t(input_.segments[2 * k + 1])];
            const int marker = input_.segmentMarkers ? input_.segmentMarkers[k] : 0;
            if (a != b)
                WalkSegment(a, b, [this, marker](Vertex at, Vertex next) {
                    segmentMarkers_[EdgeKey(at, next)] = marker;
                });
        }
    }

    // a, the input points exactly inside the segment a-b in order from a, and b. Found by
    // walking the faces along the line before any segment is in (only input points are there).
    std::vector<Vertex> ChainOf(Vertex a, Vertex b) const
    {
        const Point& pa = a->point();
        const Point& pb = b->point();
        std::vector<Vertex> inside;
        CDT::Line_face_circulator face = cdt_.line_walk(pa, pb, a->face()), done = face;
        if (face != nullptr) {
            bool reached = false;
            do {
                for (int j = 0; j < 3; ++j) {
                    const Vertex v = face->vertex(j);
                    reached = reached || v == b;
                    if (v != a && v != b && !cdt_.is_infinite(v) &&
                        CGAL::orientation(pa, pb, v->point()) == CGAL::COLLINEAR &&
                        CGAL::collinear_are_strictly_ordered_along_line(pa, v->point(), pb) &&
                        std::find(inside.begin(), inside.end(), v) == inside.end())
                        inside.push_back(v);
                }
            } while (!reached && ++face != done);
        }
        std::sort(inside.begin(), inside.end(), [&pa](Vertex u, Vertex w) {
            return CGAL::compare_distance_to_point(pa, u->point(), w->point()) == CGAL::SMALLER;
        });
        inside.insert(inside.begin(), a);
        inside.push_back(b);
        return inside;
    }

    // Calls visit(at, next) for each constrained edge of the segment a-b, from a. A segment
    // through other points or crossings is several constrained edges.
    template <class Visit> void WalkSegment(Vertex a, Vertex b, Visit visit)
    {
        Vertex at = a;
        for (std::size_t guard = cdt_.number_of_vertices(); at != b && guard > 0; --guard) {
            const Vertex next = NextOnSegment(at, a, b);
            if (next == Vertex())
                return;
            visit(at, next);
            at = next;
        }
    }

    // The next vertex along a-b from `at`: of the constrained edges at `at` that lead towards b,
    // the one nearest the line (a crossing point lies on it only as nearly as rounding allows).
    Vertex NextOnSegment(Vertex at, Vertex a, Vertex b) const
    {
        const double dx = b->point().x() - a->point().x(), dy = b->point().y() - a->point().y();
        const double length2 = dx * dx + dy * dy;
        const auto along = [&](const Point& p) {
            return ((p.x() - a->point().x()) * dx + (p.y() - a->point().y()) * dy) / length2;
        };
        const auto off = [&](const Point& p) {
            return std::fabs((p.x() - a->point().x()) * dy - (p.y() - a->point().y()) * dx);
        };
        const double from = at == a ? 0.0 : along(at->point());
        Vertex best;
        double bestOff = 0.0;
        CDT::Edge_circulator edge = cdt_.incident_edges(at), done = edge;
        do {
            const Face f = edge->first;
            const int i = edge->second;
            if (!f->is_constrained(i))
                continue;
            const Vertex u = f->vertex(CDT::cw(i));
            const Vertex w = u == at ? f->vertex(CDT::ccw(i)) : u;
            if (w == b)
                return w;
            if (cdt_.is_infinite(w) || along(w->point()) <= from || along(w->point()) > 1.0)
                continue;
            const double distance = off(w->point());
            if (best == Vertex() || distance < bestOff) {
                best = w;
                bestOff = distance;
            }
        } while (++edge != done);
        return best;
    }

    Face LocateFinite(const Point& p) const
    {
        CDT::Locate_type type;
        int li = 0;
        const Face f = cdt_.locate(p, type, li);
        if (type == CDT::OUTSIDE_CONVEX_HULL || type == CDT::OUTSIDE_AFFINE_HULL ||
            cdt_.is_infinite(f))
            return Face();
        return f;
    }

    // Faces reachable from the seeds without crossing a segment, among those that pass `accept`.
    template <class Accept, class Apply>
    void Spread(std::vector<Face> stack, Accept accept, Apply apply)
    {
        while (!stack.empty()) {
            const Face f = stack.back();
            stack.pop_back();
            for (int i = 0; i < 3; ++i) {
                const Face g = f->neighbor(i);
                if (f->is_constrained(i) || cdt_.is_infinite(g) || !accept(g))
                    continue;
                apply(g);
                stack.push_back(g);
            }
        }
    }

    // Marks the faces of the meshed domain: outside the outer boundary, holes and regions are
    // found by spreading across edges that are not segments.
    void Classify()
    {
        for (const Face f : cdt_.all_face_handles())
            f->info() = FaceInfo{!cdt_.is_infinite(f), false, -1, -1};
        if (!switches_.planarGraph)
            return;
        const auto inside = [](Face g) { return g->info().inDomain; };
        const auto remove = [](Face g) { g->info().inDomain = false; };
        std::vector<Face> seeds;
        for (const Face f : cdt_.all_face_handles())
            if (cdt_.is_infinite(f))
                seeds.push_back(f);
        Spread(seeds, inside, remove);
        for (int h = 0; h < input_.holeCount; ++h) {
            const Face f = LocateFinite(Point(input_.holes[2 * h], input_.holes[2 * h + 1]));
            if (f == Face() || !f->info().inDomain)
                continue;
            f->info().inDomain = false;
            Spread({f}, inside, remove);
        }
        for (int r = 0; r < input_.regionCount; ++r) {
            const Face f = LocateFinite(Point(input_.regions[4 * r], input_.regions[4 * r + 1]));
            if (f == Face() || !f->info().inDomain)
                continue;
            f->info().region = r;
            Spread(
                {f}, [r](Face g) { return g->info().inDomain && g->info().region != r; },
                [r](Face g) { g->info().region = r; });
        }
    }

    double RegionArea(int region) const
    {
        if (!switches_.regionAreas || region < 0)
            return -1.0;
        const double area = input_.regions[4 * region + 3];
        return std::isfinite(area) && area > 0.0 ? area : -1.0;
    }

    double AreaLimit(Face f) const
    {
        double limit = switches_.fixedArea ? switches_.maxArea : -1.0;
        const double region = RegionArea(f->info().region);
        if (region > 0.0)
            limit = limit > 0.0 ? std::min(limit, region) : region;
        return limit;
    }

    static double Area(Face f)
    {
        return CGAL::area(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point());
    }

    // Refuses area bounds that ask for more triangles than an output may hold, and sets the
    // limit of added points at which refinement fails: the caller's (S), else a generous one
    // that also keeps the output within its limit.
    bool PrepareLimit(std::string& error)
    {
        double domainArea = 0.0;
        double smallestLimit = -1.0;
        for (const Face f : cdt_.finite_face_handles()) {
            if (!f->info().inDomain)
                continue;
            domainArea += Area(f);
            const double limit = AreaLimit(f);
            if (limit > 0.0 && (smallestLimit < 0.0 || limit < smallestLimit))
                smallestLimit = limit;
        }
        const double base = 10.0 * (double(input_.pointCount) + input_.segmentCount) + 1000.0;
        double limit = base;
        if (smallestLimit > 0.0) {
            const double triangles = domainArea / smallestLimit;
            if (triangles > double(kTriangulateMaxTriangles)) {
                error = "the area bound asks for more than " +
                        std::to_string(kTriangulateMaxTriangles) + " triangles";
                return false;
            }
            limit += 4.0 * triangles;
        }
        if (switches_.quality)
            limit += 100.0 * base;
        // Each added point makes about two triangles.
        limit = std::min(limit, 0.5 * double(kTriangulateMaxTriangles));
        addedBase_ = added_; // points at crossings of segments are not refinement's
        callerLimit_ = switches_.maxAddedPoints >= 0;
        addedLimit_ = callerLimit_ ? std::size_t(switches_.maxAddedPoints) : std::size_t(limit);
        return true;
    }

    std::size_t Refined() const { return added_ - addedBase_; }

    // Whether refinement has added all the points it may; noted, since a point was needed.
    bool AtLimit()
    {
        limitReached_ = limitReached_ || Refined() >= addedLimit_;
        return limitReached_;
    }

    Vertex AddVertex(Vertex v, int marker)
    {
        v->info().index = int(points_.size());
        points_.push_back(v->point());
        markers_.push_back(marker);
        ++added_;
        return v;
    }

    // A lattice point, moved by a tiny fixed amount that differs from point to point: the six
    // neighbours of an exact lattice point lie on one circle, and the in-circle tests of such
    // points fall back to exact arithmetic, which is many times slower.
    static Point LatticePoint(double x, double y, int row, int column, double side)
    {
        std::uint32_t h = std::uint32_t(row) * 0x9E3779B1u ^ std::uint32_t(column) * 0x85EBCA77u;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        const double u = double(h & 0xFFFFu) / 65535.0 - 0.5;
        const double v = double(h >> 16) / 65535.0 - 0.5;
        return Point(x + kLatticeJitter * side * u, y + kLatticeJitter * side * v);
    }

    // Per lattice row (at ymin + (r + 1/2) rowStep), the sorted places where the row crosses the
    // boundary of the domain: the domain lies between the first and second, the third and
    // fourth, and so on. Lattice points outside are then never looked at.
    std::vector<std::vector<double>> DomainCrossings(double ymin, double rowStep,
                                                     int rowCount) const
    {
        std::vector<std::vector<double>> rows(static_cast<std::size_t>(rowCount));
        for (const CDT::Edge& e : cdt_.finite_edges()) {
            if (InDomain(e.first) == InDomain(e.first->neighbor(e.second)))
                continue;
            const Point& p = e.first->vertex(CDT::ccw(e.second))->point();
            const Point& q = e.first->vertex(CDT::cw(e.second))->point();
            const double low = std::min(p.y(), q.y()), high = std::max(p.y(), q.y());
            const int first = std::max(0, int(std::ceil((low - ymin) / rowStep - 0.5)) - 1);
            const int last = std::min(rowCount - 1, int(std::floor((high - ymin) / rowStep)));
            for (int r = first; r <= last; ++r) {
                const double y = ymin + (r + 0.5) * rowStep;
                if (y < low || y >= high) // half open: a corner on the row counts once
                    continue;
                rows[std::size_t(r)].push_back(p.x() +
                                               (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
            }
        }
        for (std::vector<double>& row : rows)
            std::sort(row.begin(), row.end());
        return rows;
    }

    void SeedLattice()
    {
        if (!switches_.fixedArea)
            return;
        bool any = false;
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        for (const Face f : cdt_.finite_face_handles()) {
            if (!f->info().inDomain)
                continue;
            for (int j = 0; j < 3; ++j) {
                const Point& p = f->vertex(j)->point();
                if (!any) {
                    xmin = xmax = p.x();
                    ymin = ymax = p.y();
                    any = true;
                }
                xmin = std::min(xmin, p.x());
                xmax = std::max(xmax, p.x());
                ymin = std::min(ymin, p.y());
                ymax = std::max(ymax, p.y());
            }
        }
        const double side = kLatticeScale * std::sqrt(4.0 * switches_.maxArea / std::sqrt(3.0));
        const double rowStep = side * std::sqrt(3.0) / 2.0;
        const double columns = std::floor((xmax - xmin) / side) + 1.0;
        const double rows = std::floor((ymax - ymin) / rowStep) + 1.0;
        if (!any || columns * rows > double(addedLimit_ - Refined()))
            return;
        const int columnCount = int(columns), rowCount = int(rows);

        ClearanceGrid grid(xmin, ymin, side, columnCount, rowCount);
        for (const Point& p : points_)
            grid.Add(p, p);
        for (const CDT::Edge& e : cdt_.finite_edges())
            if (e.first->is_constrained(e.second))
                grid.Add(e.first->vertex(CDT::ccw(e.second))->point(),
                         e.first->vertex(CDT::cw(e.second))->point());

        std::vector<Point> candidates;
        const double clearance = kLatticeClearance * side;
        const std::vector<std::vector<double>> crossings = DomainCrossings(ymin, rowStep, rowCount);
        for (int r = 0; r < rowCount; ++r) {
            const double y = ymin + (r + 0.5) * rowStep;
            const double shift = (r % 2 == 0) ? 0.25 : 0.75;
            const std::vector<double>& row = crossings[std::size_t(r)];
            for (std::size_t k = 0; k + 1 < row.size(); k += 2) {
                const int first = std::max(0, int(std::ceil((row[k] - xmin) / side - shift)));
                const int last =
                    std::min(columnCount - 1, int(std::floor((row[k + 1] - xmin) / side - shift)));
                for (int c = first; c <= last; ++c) {
                    const Point p = LatticePoint(xmin + (c + shift) * side, y, r, c, side);
                    if (!grid.IsNear(p, clearance))
                        candidates.push_back(p);
                }
            }
        }
        // Rows one after another would open a cavity across the whole piece at every point;
        // in spatial order (random rounds, each along a Hilbert curve) cavities stay small.
        // Each point is found from the one before it; those inside the domain go in, and the
        // faces around them belong where the point was found (no segment lies in between).
        CGAL::spatial_sort(candidates.begin(), candidates.end(), Kernel());
        points_.reserve(points_.size() + candidates.size());
        markers_.reserve(markers_.size() + candidates.size());
        Face hint;
        for (const Point& p : candidates) {
            CDT::Locate_type type;
            int li = 0;
            const Face f = cdt_.locate(p, type, li, hint);
            hint = f;
            if (type != CDT::FACE || !f->info().inDomain)
                continue;
            Probe probe;
            probe.face = f;
            probe.type = type;
            probe.li = li;
            hint = InsertInside(probe, p, false)->face();
        }
    }

    // Refinement; false when a triangle still needed a point after the limit of added points
    // (the queue is still worked through, adding nothing, so that only a real need counts).
    bool Refine(std::string& error)
    {
        if (!switches_.fixedArea && !switches_.regionAreas && !switches_.quality)
            return true;
        for (const Face f : cdt_.finite_face_handles())
            PushIfBad(f);
        while (!queue_.empty()) {
            const Pending pending = queue_.front();
            queue_.pop_front();
            Face f;
            if (!cdt_.is_face(pending.a, pending.b, pending.c, f))
                continue;
            bool areaBad = false, angleBad = false;
            if (!f->info().inDomain || f->info().givenUp || !IsBad(f, areaBad, angleBad))
                continue;
            SplitTriangle(f, areaBad, angleBad);
        }
        if (limitReached_)
            error = callerLimit_
                        ? "refinement reached its limit of " + std::to_string(addedLimit_) +
                              " added points (S) before the bounds were met"
                        : "refinement stopped after " + std::to_string(Refined()) +
                              " added points before the bounds were met";
        return !limitReached_;
    }

    bool IsBad(Face f, bool& areaBad, bool& angleBad) const
    {
        const Point& a = f->vertex(0)->point();
        const Point& b = f->vertex(1)->point();
        const Point& c = f->vertex(2)->point();
        const double cross = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
        const double limit = AreaLimit(f);
        areaBad = limit > 0.0 && 0.5 * cross > limit;
        angleBad = false;
        if (switches_.quality) {
            // The smallest angle lies between the two longer edges: sin = cross / (|e1| |e2|).
            double l[3] = {CGAL::squared_distance(a, b), CGAL::squared_distance(b, c),
                           CGAL::squared_distance(c, a)};
            std::sort(l, l + 3);
            angleBad = cross * cross < sineBound2_ * l[1] * l[2];
        }
        return areaBad || angleBad;
    }

    void PushIfBad(Face f)
    {
        bool areaBad = false, angleBad = false;
        if (cdt_.is_infinite(f) || !f->info().inDomain || f->info().givenUp ||
            !IsBad(f, areaBad, angleBad))
            return;
        queue_.push_back(Pending{f->vertex(0), f->vertex(1), f->vertex(2)});
    }

    double ShortestEdge2(Face f) const
    {
        const int i = ShortestEdge(f);
        return CGAL::squared_distance(f->vertex(CDT::ccw(i))->point(),
                                      f->vertex(CDT::cw(i))->point());
    }

    // Whether p is nearer to the whole segment u-w than the clearance or than a fixed share of
    // the segment's length (a long whole segment is a needle's edge, and points near it would
    // only make smaller needles).
    static bool IsTooNear(const Point& p, const Point& u, const Point& w, double clearance2)
    {
        const double share2 = kSegmentClearance * kSegmentClearance * CGAL::squared_distance(u, w);
        return SquaredDistanceToSegment(p, u, w) < std::max(clearance2, share2);
    }

    static double SquaredDistanceToSegment(const Point& p, const Point& u, const Point& w)
    {
        const double dx = w.x() - u.x(), dy = w.y() - u.y();
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 > 0.0
                ? std::clamp(((p.x() - u.x()) * dx + (p.y() - u.y()) * dy) / length2, 0.0, 1.0)
                : 0.0;
        const double ex = u.x() + t * dx - p.x(), ey = u.y() + t * dy - p.y();
        return ex * ex + ey * ey;
    }

    int ShortestEdge(Face f) const
    {
        int shortest = 0;
        double best = -1.0;
        for (int i = 0; i < 3; ++i) {
            const double l = CGAL::squared_distance(f->vertex(CDT::ccw(i))->point(),
                                                    f->vertex(CDT::cw(i))->point());
            if (best < 0.0 || l < best) {
                best = l;
                shortest = i;
            }
        }
        return shortest;
    }

    // The input segment that a point added on a segment splits, as input point indices.
    bool OriginOf(Vertex v, std::pair<int, int>& origin) const
    {
        const auto found = splitOrigin_.find(v->info().index);
        if (found == splitOrigin_.end())
            return false;
        origin = found->second;
        return true;
    }

    // A thin triangle that refinement cannot mend: its smallest angle lies between two segments,
    // or its shortest edge joins two points that concentric splitting put at the same distance
    // from the common end of two segments. Such angles come from the input; splitting them
    // again would only make the next, smaller, copy of the same triangle.
    bool FacesSmallInputAngle(Face f) const
    {
        const int apex = ShortestEdge(f);
        if (f->is_constrained(CDT::ccw(apex)) && f->is_constrained(CDT::cw(apex)))
            return true;
        const Vertex p = f->vertex(CDT::ccw(apex)), q = f->vertex(CDT::cw(apex));
        std::pair<int, int> op, oq;
        if (!OriginOf(p, op) || !OriginOf(q, oq))
            return false;
        for (int common : {op.first, op.second}) {
            if (common != oq.first && common != oq.second)
                continue;
            const Point& x = points_[std::size_t(common)];
            const double dp = std::sqrt(CGAL::squared_distance(x, p->point()));
            const double dq = std::sqrt(CGAL::squared_distance(x, q->point()));
            if (std::fabs(dp - dq) <= 1e-3 * std::max(dp, dq))
                return true;
        }
        return false;
    }

    // Whether v ends the input segment `origin` and another segment meets it there.
    bool IsSharedEnd(Vertex v, const std::pair<int, int>& origin) const
    {
        const int index = v->info().index;
        if (index != origin.first && index != origin.second)
            return false;
        int constrained = 0;
        CDT::Edge_circulator edge = cdt_.incident_edges(v), done = edge;
        do {
            constrained += edge->first->is_constrained(edge->second) ? 1 : 0;
        } while (++edge != done);
        return constrained >= 2;
    }

    // Where a segment a-b is split: its midpoint, or, next to an end shared with another
    // segment, at a power-of-two distance from that end (concentric shells, so that the splits
    // of two segments meeting at a small angle stop encroaching upon each other).
    Point SplitPoint(Vertex a, Vertex b, const std::pair<int, int>& origin) const
    {
        const bool fromA = IsSharedEnd(a, origin);
        const bool fromB = !fromA && IsSharedEnd(b, origin);
        if (!fromA && !fromB)
            return CGAL::midpoint(a->point(), b->point());
        const double length = std::sqrt(CGAL::squared_distance(a->point(), b->point()));
        double power = 1.0;
        while (length > 3.0 * power)
            power *= 2.0;
        while (length < 1.5 * power)
            power *= 0.5;
        const double t = fromA ? power / length : 1.0 - power / length;
        return Point(a->point().x() + t * (b->point().x() - a->point().x()),
                     a->point().y() + t * (b->point().y() - a->point().y()));
    }

    // The circumcentre, computed relative to the first corner; for a triangle so flat that the
    // rounded determinant vanishes (or the centre is not finite) its centroid instead.
    static Point Circumcentre(Face f)
    {
        const Point& a = f->vertex(0)->point();
        const Point& b = f->vertex(1)->point();
        const Point& c = f->vertex(2)->point();
        const double bx = b.x() - a.x(), by = b.y() - a.y();
        const double cx = c.x() - a.x(), cy = c.y() - a.y();
        const double den = 2.0 * (bx * cy - by * cx);
        const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
        const double x = (cy * b2 - by * c2) / den, y = (bx * c2 - cx * b2) / den;
        if (den == 0.0 || !std::isfinite(x) || !std::isfinite(y))
            return CGAL::centroid(a, b, c);
        return Point(a.x() + x, a.y() + y);
    }

    // The off-centre of the shortest edge: on its bisector towards the circumcentre, no farther
    // than a triangle on that edge with the smallest allowed angle would reach.
    Point OffCentre(Face f) const
    {
        const int shortest = ShortestEdge(f);
        const Point& p = f->vertex(CDT::ccw(shortest))->point();
        const Point& q = f->vertex(CDT::cw(shortest))->point();
        const Point centre = Circumcentre(f);
        const Point middle = CGAL::midpoint(p, q);
        const double reach = offCentre_ * std::sqrt(CGAL::squared_distance(p, q));
        const double distance = std::sqrt(CGAL::squared_distance(middle, centre));
        if (distance <= reach || distance == 0.0)
            return centre;
        const double t = reach / distance;
        return Point(middle.x() + t * (centre.x() - middle.x()),
                     middle.y() + t * (centre.y() - middle.y()));
    }

    void SplitTriangle(Face f, bool areaBad, bool angleBad)
    {
        if (!areaBad && FacesSmallInputAngle(f)) {
            f->info().givenUp = true;
            return;
        }
        const Point& a = f->vertex(0)->point();
        const Point& b = f->vertex(1)->point();
        const Point& c = f->vertex(2)->point();
        const Point centroid = CGAL::centroid(a, b, c);
        const Point target = angleBad ? OffCentre(f) : Circumcentre(f);
        const Probe probe = Examine(f, centroid, target, kStrict);
        if (probe.kind == Probe::Free) {
            InsertInside(probe, target);
            return;
        }
        if (probe.kind == Probe::Encroaching && CanSplit(probe.segmentFace, probe.segmentIndex)) {
            const Pending retry{f->vertex(0), f->vertex(1), f->vertex(2)};
            if (SplitSegment(probe.segmentFace, probe.segmentIndex)) {
                queue_.push_back(retry);
                return;
            }
        }
        // The segment must stay whole. A triangle that touches such a segment and is only too
        // thin stays as it is: points inside it would make thinner ones next to the segment,
        // without end. Any other triangle still needs its point.
        const bool touches = TouchesFixedSegment(f);
        if (!areaBad && touches) {
            f->info().givenUp = true;
            return;
        }
        if (!InsertNearby(f, centroid, target, touches, areaBad))
            f->info().givenUp = true;
    }

    // A point for a triangle whose own one encroaches upon a segment that may not be split.
    // For a triangle away from such segments (not strict) the target may lie in their diametral
    // circles, though not nearer to them than half the triangle's shortest edge: points that
    // close would make thin triangles of their own, and those more points, without end. For a
    // triangle that is too large, failing the target, points part of the way from the centroid
    // to it, and last the centroid even though it encroaches.
    bool InsertNearby(Face f, const Point& centroid, const Point& target, bool strict, bool areaBad)
    {
        double clearance2 = kStrict;
        if (!strict) {
            clearance2 = kFixedClearance * kFixedClearance * ShortestEdge2(f);
            const Probe lenient = Examine(f, centroid, target, clearance2);
            if (lenient.kind == Probe::Free) {
                InsertInside(lenient, target);
                return true;
            }
        }
        if (!areaBad)
            return false; // points inside a thin triangle would only make thinner ones
        const double reach = ExitFraction(f, centroid, target);
        for (double fraction : kInsideFractions) {
            const double t = fraction * reach;
            const Point inside(centroid.x() + t * (target.x() - centroid.x()),
                               centroid.y() + t * (target.y() - centroid.y()));
            const Probe near = Examine(f, centroid, inside, clearance2);
            if (near.kind == Probe::Free) {
                InsertInside(near, inside);
                return true;
            }
        }
        CDT::Locate_type type;
        int li = 0;
        const Face at = cdt_.locate(centroid, type, li, f);
        if (type == CDT::FACE || (type == CDT::EDGE && !at->is_constrained(li))) {
            Probe forced;
            forced.kind = Probe::Free;
            forced.face = at;
            forced.type = type;
            forced.li = li;
            InsertInside(forced, centroid);
            return true;
        }
        return false;
    }

    // Whether the segment (f, i) must stay whole under the Y switches.
    bool IsFixed(Face f, int i) const
    {
        return switches_.noSteinerOnSegments >= 2 ||
               (switches_.noSteinerOnSegments == 1 && !(InDomain(f) && InDomain(f->neighbor(i))));
    }

    // Whether a corner of f ends a segment that must stay whole.
    bool TouchesFixedSegment(Face f) const
    {
        for (int j = 0; j < 3; ++j) {
            CDT::Edge_circulator edge = cdt_.incident_edges(f->vertex(j)), done = edge;
            do {
                if (edge->first->is_constrained(edge->second) && IsFixed(edge->first, edge->second))
                    return true;
            } while (++edge != done);
        }
        return false;
    }

    // The fraction of the way from `from` (inside f) to `to` at which the path leaves f.
    static double ExitFraction(Face f, const Point& from, const Point& to)
    {
        double reach = 1.0;
        for (int i = 0; i < 3; ++i) {
            const Point& p = f->vertex(CDT::ccw(i))->point();
            const Point& q = f->vertex(CDT::cw(i))->point();
            const double ex = q.x() - p.x(), ey = q.y() - p.y();
            const double sideFrom = ex * (from.y() - p.y()) - ey * (from.x() - p.x());
            const double sideTo = ex * (to.y() - p.y()) - ey * (to.x() - p.x());
            if (sideTo < 0.0 && sideFrom > 0.0)
                reach = std::min(reach, sideFrom / (sideFrom - sideTo));
        }
        return reach;
    }

    // Walks straight from `from` in f to p without crossing a segment, then tells whether p
    // may be inserted: not on a vertex, not on or across a segment, and inside no segment's
    // diametral circle among those that bound the cavity p would open. With a clearance (not
    // kStrict), a segment that must stay whole counts only when p is also nearer to it than
    // that (squared) distance.
    Probe Examine(Face f, const Point& from, const Point& p, double clearance2)
    {
        Probe probe;
        Face at = f;
        for (std::size_t steps = 0;; ++steps) {
            if (steps > cdt_.number_of_faces())
                return probe;
            int exit = -1;
            for (int i = 0; i < 3 && exit < 0; ++i) {
                const Point& u = at->vertex(CDT::ccw(i))->point();
                const Point& w = at->vertex(CDT::cw(i))->point();
                if (CGAL::orientation(u, w, p) != CGAL::RIGHT_TURN)
                    continue;
                const CGAL::Orientation su = CGAL::orientation(from, p, u);
                const CGAL::Orientation sw = CGAL::orientation(from, p, w);
                if (su == sw && su != CGAL::COLLINEAR)
                    continue;
                exit = i;
            }
            if (exit < 0)
                break;
            if (at->is_constrained(exit)) {
                probe.kind = Probe::Encroaching;
                probe.segmentFace = at;
                probe.segmentIndex = exit;
                return probe;
            }
            at = at->neighbor(exit);
            if (cdt_.is_infinite(at))
                return probe;
        }
        CDT::Locate_type type;
        int li = 0;
        const Face located = cdt_.locate(p, type, li, at);
        if (type == CDT::VERTEX || type == CDT::OUTSIDE_CONVEX_HULL ||
            type == CDT::OUTSIDE_AFFINE_HULL || cdt_.is_infinite(located))
            return probe;
        if (type == CDT::EDGE && located->is_constrained(li)) {
            probe.kind = Probe::Encroaching;
            probe.segmentFace = located;
            probe.segmentIndex = li;
            return probe;
        }
        boundary_.clear();
        cdt_.get_boundary_of_conflicts(p, std::back_inserter(boundary_), located);
        for (const CDT::Edge& e : boundary_) {
            if (!e.first->is_constrained(e.second))
                continue;
            const Point& u = e.first->vertex(CDT::ccw(e.second))->point();
            const Point& w = e.first->vertex(CDT::cw(e.second))->point();
            const double dot =
                (u.x() - p.x()) * (w.x() - p.x()) + (u.y() - p.y()) * (w.y() - p.y());
            const bool lenient = clearance2 >= 0.0 && IsFixed(e.first, e.second);
            if (dot < 0.0 && (!lenient || IsTooNear(p, u, w, clearance2))) {
                probe.kind = Probe::Encroaching;
                probe.segmentFace = e.first;
                probe.segmentIndex = e.second;
                return probe;
            }
        }
        probe.kind = Probe::Free;
        probe.face = located;
        probe.type = type;
        probe.li = li;
        return probe;
    }

    bool InDomain(Face f) const { return !cdt_.is_infinite(f) && f->info().inDomain; }

    bool CanSplit(Face f, int i) const
    {
        if (IsFixed(f, i))
            return false;
        return CGAL::squared_distance(f->vertex(CDT::ccw(i))->point(),
                                      f->vertex(CDT::cw(i))->point()) > minSplitLength2_;
    }

    // Inserts p where the probe found it; the faces around it take the info of that face.
    // Refinement at its limit inserts nothing; the run then fails.
    Vertex InsertInside(const Probe& probe, const Point& p, bool refining = true)
    {
        if (refining && AtLimit())
            return Vertex();
        FaceInfo info = probe.face->info();
        info.givenUp = false;
        info.outIndex = -1;
        const Vertex v = AddVertex(cdt_.insert(p, probe.type, probe.face, probe.li), 0);
        CDT::Face_circulator face = cdt_.incident_faces(v), done = face;
        do {
            face->info() = info;
        } while (++face != done);
        if (refining)
            PushAround(v);
        return v;
    }

    void PushAround(Vertex v)
    {
        CDT::Face_circulator face = cdt_.incident_faces(v), done = face;
        do {
            PushIfBad(face);
        } while (++face != done);
    }

    // Splits the segment (see SplitPoint); false when rounding would put the new point where the
    // triangles around it would turn over.
    bool SplitSegment(Face f, int i)
    {
        if (AtLimit())
            return false;
        const Vertex a = f->vertex(CDT::ccw(i));
        const Vertex b = f->vertex(CDT::cw(i));
        const Face n = f->neighbor(i);
        std::pair<int, int> origin(a->info().index, b->info().index);
        if (!OriginOf(a, origin))
            OriginOf(b, origin);
        const Point m = SplitPoint(a, b, origin);
        const auto left = [](const Point& p, const Point& q, const Point& r) {
            return CGAL::orientation(p, q, r) == CGAL::LEFT_TURN;
        };
        const Vertex o1 = f->vertex(i);
        if (cdt_.is_infinite(o1)
                ? CGAL::orientation(b->point(), a->point(), m) != CGAL::COLLINEAR
                : !(left(o1->point(), a->point(), m) && left(o1->point(), m, b->point())))
            return false;
        const Vertex o2 = n->vertex(n->index(f));
        if (cdt_.is_infinite(o2)
                ? CGAL::orientation(a->point(), b->point(), m) != CGAL::COLLINEAR
                : !(left(o2->point(), b->point(), m) && left(o2->point(), m, a->point())))
            return false;
        FaceInfo leftInfo = cdt_.is_infinite(f) ? FaceInfo() : f->info();
        FaceInfo rightInfo = cdt_.is_infinite(n) ? FaceInfo() : n->info();
        leftInfo.givenUp = rightInfo.givenUp = false;
        leftInfo.outIndex = rightInfo.outIndex = -1;
        const auto found = segmentMarkers_.find(EdgeKey(a, b));
        const int marker = found == segmentMarkers_.end() ? 0 : found->second;
        if (found != segmentMarkers_.end())
            segmentMarkers_.erase(found);
        const Vertex v = AddVertex(cdt_.insert(m, CDT::EDGE, f, i), marker);
        splitOrigin_[v->info().index] = origin;
        segmentMarkers_[EdgeKey(a, v)] = marker;
        segmentMarkers_[EdgeKey(v, b)] = marker;
        AssignSides(v, a, b, leftInfo, rightInfo);
        PushAround(v);
        return true;
    }

    // After v split the segment a-b: the faces around v from edge v-b counter-clockwise to edge
    // v-a lie left of a-b, the others right. Counted around v, not by the side of a point, since
    // v itself sits only as near to the line as rounding allows.
    void AssignSides(Vertex v, Vertex a, Vertex b, const FaceInfo& left, const FaceInfo& right)
    {
        CDT::Face_circulator face = cdt_.incident_faces(v);
        for (std::size_t guard = cdt_.number_of_faces() + 2;
             face->vertex(CDT::ccw(face->index(v))) != b && guard > 0; --guard)
            ++face;
        const CDT::Face_circulator start = face;
        bool onLeft = true;
        do {
            face->info() = cdt_.is_infinite(face) ? FaceInfo() : (onLeft ? left : right);
            if (face->vertex(CDT::cw(face->index(v))) == a)
                onLeft = false;
        } while (++face != start);
    }

    int SegmentMarker(Vertex u, Vertex v) const
    {
        const auto found = segmentMarkers_.find(EdgeKey(u, v));
        return found == segmentMarkers_.end() ? 0 : found->second;
    }

    // false when the output would pass its limit (kTriangulateMaxTriangles).
    bool Write(TriangulateMesherOutput& output, std::string& error)
    {
        int count = 0;
        for (const Face f : cdt_.finite_face_handles())
            f->info().outIndex =
                f->info().inDomain && count <= kTriangulateMaxTriangles ? count++ : -1;
        if (count > kTriangulateMaxTriangles ||
            points_.size() > std::size_t(kTriangulateMaxTriangles)) {
            error = "the output would have more than " + std::to_string(kTriangulateMaxTriangles) +
                    " triangles";
            return false;
        }
        const std::size_t inputCount = std::size_t(input_.pointCount);
        output.addedPoints.clear();
        output.addedPoints.reserve(2 * (points_.size() - inputCount));
        for (std::size_t i = inputCount; i < points_.size(); ++i) {
            output.addedPoints.push_back(points_[i].x());
            output.addedPoints.push_back(points_[i].y());
        }
        output.triangles.resize(3 * std::size_t(count));
        if (switches_.neighbours)
            output.neighbours.resize(3 * std::size_t(count));
        for (const Face f : cdt_.finite_face_handles()) {
            if (!f->info().inDomain)
                continue;
            int* corners = &output.triangles[3 * std::size_t(f->info().outIndex)];
            for (int j = 0; j < 3; ++j)
                corners[j] = f->vertex(j)->info().index;
            if (!switches_.neighbours)
                continue;
            int* across = &output.neighbours[3 * std::size_t(f->info().outIndex)];
            for (int j = 0; j < 3; ++j)
                across[j] = InDomain(f->neighbor(j)) ? f->neighbor(j)->info().outIndex : -1;
        }
        WriteEdges(output, std::size_t(count));
        return true;
    }

    void WriteEdges(TriangulateMesherOutput& output, std::size_t triangles)
    {
        const bool markers = !switches_.noMarkers;
        const bool segments = switches_.planarGraph && !switches_.noOutputSegments;
        if (switches_.edges) {
            // Each triangle has three edges, and each inner edge two triangles.
            const std::size_t edges = 2 * triangles + std::size_t(input_.pointCount) + 2;
            output.edges.reserve(2 * edges);
            if (markers)
                output.edgeMarkers.reserve(edges);
        }
        std::vector<int> boundary; // points on the mesh boundary
        for (const CDT::Edge& e : cdt_.finite_edges()) {
            const Face f = e.first;
            const int i = e.second;
            const bool here = InDomain(f), there = InDomain(f->neighbor(i));
            if (!here && !there)
                continue;
            const Vertex u = f->vertex(CDT::ccw(i)), v = f->vertex(CDT::cw(i));
            const bool constrained = f->is_constrained(i);
            const int own = constrained ? SegmentMarker(u, v) : 0;
            const int marker = here != there && own == 0 ? 1 : own;
            const int ui = u->info().index, vi = v->info().index;
            if (switches_.edges) {
                output.edges.push_back(ui);
                output.edges.push_back(vi);
                if (markers)
                    output.edgeMarkers.push_back(marker);
            }
            if (constrained && segments) {
                output.segments.push_back(ui);
                output.segments.push_back(vi);
                if (markers)
                    output.segmentMarkers.push_back(marker);
            }
            if (!markers)
                continue;
            // Segment markers go to their end points first; the boundary's 1 only where
            // nothing else marked a point.
            for (int point : {ui, vi}) {
                if (own != 0 && markers_[std::size_t(point)] == 0)
                    markers_[std::size_t(point)] = own;
                if (here != there)
                    boundary.push_back(point);
            }
        }
        for (int point : boundary)
            if (markers_[std::size_t(point)] == 0)
                markers_[std::size_t(point)] = 1;
        if (markers)
            output.pointMarkers = std::move(markers_);
    }

    struct Pending {
        Vertex a, b, c;
    };

    const TriangulateSwitches& switches_;
    const TriangulateMesherInput& input_;
    CDT cdt_;
    std::vector<Point> points_; // every output point, by index
    CGAL::Bbox_2 box_;          // of the input points
    std::vector<int> markers_;
    std::vector<Vertex> vertexOf_;                             // per input point
    std::unordered_map<std::uint64_t, int> segmentMarkers_;    // per constrained edge
    std::unordered_map<int, std::pair<int, int>> splitOrigin_; // per point added on a segment
    std::deque<Pending> queue_;
    std::vector<CDT::Edge> boundary_;
    double sineBound2_ = 0.0;
    double offCentre_ = 0.0;
    double minSplitLength2_ = 0.0;
    std::size_t added_ = 0;
    std::size_t addedBase_ = 0; // added_ before refinement
    std::size_t addedLimit_ = 0;
    bool callerLimit_ = false;  // addedLimit_ is the S switch's
    bool limitReached_ = false; // a point was needed past addedLimit_
};

} // namespace TriangulateMesherDetail

bool TriangulateMesher::Run(const TriangulateSwitches& switches,
                            const TriangulateMesherInput& input, TriangulateMesherOutput& output,
                            std::string& error)
{
    try {
        TriangulateMesherDetail::Mesher mesher(switches, input);
        return mesher.Run(output, error);
    } catch (const CGAL::Failure_exception& failure) {
        error = std::string("the triangulation failed (") + failure.what() + ")";
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    }
    return false;
}
