// A shape's share of its pattern's triangulator input: the boundary segments between the
// unified boundary points with their markers, a position inside a hole, and the check that
// refuses an outline the triangulator cannot mesh.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "mathsim/triangulate.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "pattern/Pattern.h"

#include <cmath>
#include <cstdlib>

namespace Tessaline {

namespace {

constexpr const char* kTriangulatorInputFile = "Shape2DTriangulatorInput";
// Consecutive outline positions closer than this count as one repeated point, and an
// outline enclosing less than this area (mm^2) as flat.
constexpr float kDegenerateDistance = 1e-4f;
constexpr double kDegenerateArea = 1e-6;

bool AreSamePosition(const vec2& a, const vec2& b)
{
    return (a - b).norm() < kDegenerateDistance;
}

// Fewer than three distinct positions, two consecutive positions at one place (cyclically)
// or no enclosed area.
bool IsDegeneratePolygon(const std::vector<vec2>& ring)
{
    std::vector<vec2> distinct;
    for (const vec2& p : ring) {
        bool known = false;
        for (const vec2& q : distinct)
            known = known || AreSamePosition(p, q);
        if (!known)
            distinct.push_back(p);
    }
    if (distinct.size() < 3)
        return true;
    double twiceArea = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const vec2& a = ring[i];
        const vec2& b = ring[(i + 1) % ring.size()];
        if (AreSamePosition(a, b))
            return true;
        twiceArea += double(a.x) * double(b.y) - double(b.x) * double(a.y);
    }
    return std::fabs(twiceArea) * 0.5 < kDegenerateArea;
}

// The ends of the segments entries, in order, without the closing repeat of the first.
std::vector<vec2> SegmentRing(const SegmentList& segments)
{
    std::vector<vec2> ring;
    for (const Segment* s : segments) {
        if (s->IsOutSide())
            continue;
        const UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
        for (size_t j = ring.empty() ? 0 : 1; j < entries.size(); ++j)
            ring.push_back(entries[j]->GetUBPPosition());
    }
    if (ring.size() > 1 && AreSamePosition(ring.front(), ring.back()))
        ring.pop_back();
    return ring;
}

} // namespace

void Shape2D::GetSegmentCountFromAllUBPOnSegmentList(unsigned& n) const
{
    for (const Segment* s : m_SegmentList) {
        if (s->IsOutSide())
            continue;
        const UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
        for (size_t j = 1; j < entries.size(); ++j)
            tsAssert(entries[j - 1]->GetRealUBP() != entries[j]->GetRealUBP(),
                     kTriangulatorInputFile, __LINE__);
        if (!entries.empty())
            n += unsigned(entries.size()) - 1;
    }
}

void Shape2D::FillSegmentFromUBPOnSegmentList(unsigned& next, double* /*points*/, int* segments,
                                              int* markers, int& marker, bool storeMeshPoints)
{
    for (Segment* s : m_SegmentList) {
        if (s->IsOutSide())
            continue;
        const UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
        const bool cut = s->GetLine() && s->GetLine()->IsCut();
        for (size_t j = 1; j < entries.size(); ++j) {
            segments[2 * next] = int(entries[j - 1]->GetUBPIndex());
            segments[2 * next + 1] = int(entries[j]->GetUBPIndex());
            markers[next] = cut ? 0 : (m_bHole ? -marker : marker);
            ++next;
        }
    }
    if (storeMeshPoints) {
        for (Segment* s : m_SegmentList) {
            std::vector<int>& mesh = s->GetMeshPointIndexList();
            mesh.clear();
            if (s->IsOutSide())
                continue;
            for (const UBPOnSegment* entry : s->GetUBPOnSegmentList())
                mesh.push_back(int(entry->GetUBPIndex()));
        }
    }
    ++marker;
}

Pattern* Shape2D::GetMeshingPattern()
{
    if (GetElementType() == ElementType::Pattern)
        return static_cast<Pattern*>(this);
    return GetParentPattern();
}

vec2 Shape2D::GetHolePositionFromSegment(bool /*unused*/)
{
    Pattern* const pattern = GetMeshingPattern();
    if (!pattern || IsDegenerateOutline(true))
        return vec2(0.0f, 0.0f);
    // The valid points in list order are the triangulator's points 0, 1, ...
    std::vector<const UBP*> valid;
    for (UBP* ubp : pattern->GetUBPList()) {
        if (!ubp || !ubp->IsValid())
            continue;
        ubp->SetIndex(uint32_t(valid.size()));
        valid.push_back(ubp);
    }
    unsigned segmentCount = 0;
    GetSegmentCountFromAllUBPOnSegmentList(segmentCount);

    triangulateio in;
    triangulateio out;
    InitializeMesh(in);
    InitializeMesh(out);
    in.pointlist = static_cast<double*>(std::malloc(sizeof(double) * 2 * (valid.size() + 1)));
    in.segmentlist = static_cast<int*>(std::malloc(sizeof(int) * 2 * (segmentCount + 1)));
    std::vector<int> markers(segmentCount + 1);
    for (size_t i = 0; i < valid.size(); ++i) {
        in.pointlist[2 * i] = double(valid[i]->GetRealPosition().x);
        in.pointlist[2 * i + 1] = double(valid[i]->GetRealPosition().y);
    }
    unsigned written = 0;
    int marker = 1;
    FillSegmentFromUBPOnSegmentList(written, in.pointlist, in.segmentlist, markers.data(), marker,
                                    false);
    tsAssert(written == segmentCount, kTriangulatorInputFile, __LINE__);
    in.numberofpoints = int(valid.size());
    in.numberofsegments = int(written);
    return GetHolePosition(in, out);
}

vec2 Shape2D::GetHolePosition(triangulateio& in, triangulateio& out)
{
    in.numberofholes = 0;
    in.numberofregions = 0;
    char switches[] = "pzYP";
    triangulate(switches, &in, &out, nullptr);
    tsAssert(out.numberoftriangles > 0, kTriangulatorInputFile, __LINE__);
    vec2 result(0.0f, 0.0f);
    for (int t = 0; t < out.numberoftriangles; ++t) {
        vec2 corner[3];
        for (int k = 0; k < 3; ++k) {
            const int index = out.trianglelist[3 * t + k];
            corner[k] = vec2(float(out.pointlist[2 * index]), float(out.pointlist[2 * index + 1]));
        }
        const vec2 ab = corner[1] - corner[0];
        const vec2 ac = corner[2] - corner[0];
        if (ab.x * ac.y - ab.y * ac.x != 0.0f)
            result = (corner[0] + corner[1] + corner[2]) * 0.33333334f;
    }
    // The output's hole and region lists are the input's.
    out.holelist = nullptr;
    out.regionlist = nullptr;
    ClearMesh(out);
    ClearMesh(in);
    return result;
}

void Shape2D::GetPointAndSegmentCount(unsigned& points, unsigned& segments) const
{
    segments = unsigned(m_SegmentList.size());
    for (const Segment* s : m_SegmentList)
        segments += s->GetBoundaryPointCount();
    points = segments;
    if (!m_LineList.empty() && !m_LineList.IsClosed())
        points += 1;
    for (const Shape2D* inner : GetInnerShapesOfPattern()) {
        unsigned innerPoints = 0;
        unsigned innerSegments = 0;
        inner->GetPointAndSegmentCount(innerPoints, innerSegments);
        points += innerPoints;
        segments += innerSegments;
    }
}

bool Shape2D::IsDegenerateOutline(bool fromSegments) const
{
    if (fromSegments)
        return IsDegeneratePolygon(SegmentRing(m_SegmentList));
    if (m_LineList.empty() || !m_LineList.IsClosed())
        return true;
    const mat3 toWorld = GetLtoW();
    std::vector<vec2> ring;
    ForEachDrawnOutlineStart(
        [&](const vec2& local, unsigned long, int) { ring.push_back(toWorld * local); });
    return IsDegeneratePolygon(ring);
}

} // namespace Tessaline
