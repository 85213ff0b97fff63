// The drawn outline of a shape as triangulator input: the outline check of a pattern and
// the position inside a hole.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "mathsim/triangulate.h"
#include "shape/CheckOutShapeInfo.h"

#include <cstdlib>

namespace Tessaline {

namespace {

constexpr const char* kOutlineInputFile = "Shape2DOutlineInput";

} // namespace

void Shape2D::GetBPCount(unsigned& points, unsigned& segments, bool holesOnly) const
{
    for (const Line* line : m_LineList) {
        const unsigned pieces = line->GetLineType() == LINE_TYPE_STRAIGHT
                                    ? 1u
                                    : unsigned(line->GetDrawCurvePoints().size()) - 1u;
        if (line->GetLineType() != LINE_TYPE_STRAIGHT && line->GetDrawCurvePoints().empty())
            continue;
        points += pieces;
        segments += pieces;
    }
    if (!m_LineList.empty() && !m_LineList.IsClosed())
        points += 1;
    for (const Shape2D* inner : GetInnerShapesOfPattern())
        if (!holesOnly || inner->IsHole())
            inner->GetBPCount(points, segments, holesOnly);
}

void Shape2D::FillPointAndSegmentFromBP(unsigned& nextPoint, unsigned& nextSegment, double* points,
                                        int* segments, std::vector<CheckOutShapeInfo>& infos,
                                        int& shapeNumber, bool holesOnly) const
{
    const mat3 toWorld = GetLtoW();
    const unsigned first = nextPoint;
    const auto addPoint = [&](const vec2& local) {
        const vec2 world = toWorld * local;
        points[2 * nextPoint] = double(world.x);
        points[2 * nextPoint + 1] = double(world.y);
    };
    const auto addSegment = [&](unsigned long line, int curvePoint, bool straight) {
        segments[2 * nextSegment] = int(nextPoint);
        segments[2 * nextSegment + 1] = int(nextPoint + 1);
        ++nextPoint;
        ++nextSegment;
        CheckOutShapeInfo info;
        info.SetInfo(shapeNumber, line, curvePoint, int(nextPoint), straight);
        infos.push_back(info);
    };
    ForEachDrawnOutlineStart([&](const vec2& local, unsigned long line, int curvePoint) {
        addPoint(local);
        addSegment(line, curvePoint, curvePoint < 0);
    });
    if (!m_LineList.empty()) {
        if (m_LineList.IsClosed()) {
            if (nextSegment > 0 && !infos.empty()) {
                segments[2 * (nextSegment - 1) + 1] = int(first);
                infos.back().pointIndex = int(first);
            }
        } else {
            addPoint(m_LineList.back()->GetEndPt()->GetPosition());
            ++nextPoint;
            CheckOutShapeInfo info;
            info.SetInfo(shapeNumber, m_LineList.size() - 1, -1, int(nextPoint), true);
            infos.push_back(info);
        }
    }
    ++shapeNumber;
    for (const Shape2D* inner : GetInnerShapesOfPattern())
        if (!holesOnly || inner->IsHole())
            inner->FillPointAndSegmentFromBP(nextPoint, nextSegment, points, segments, infos,
                                             shapeNumber, holesOnly);
}

vec2 Shape2D::GetHolePositionFromPointList() const
{
    if (IsDegenerateOutline(false))
        return vec2(0.0f, 0.0f);
    unsigned pointCount = 0;
    unsigned segmentCount = 0;
    GetBPCount(pointCount, segmentCount, false);
    triangulateio in;
    InitializeMesh(in);
    in.pointlist = static_cast<double*>(std::malloc(sizeof(double) * 2 * (pointCount + 1)));
    in.segmentlist = static_cast<int*>(std::malloc(sizeof(int) * 2 * (segmentCount + 1)));
    unsigned points = 0;
    unsigned segments = 0;
    int shapeNumber = -1;
    std::vector<CheckOutShapeInfo> infos;
    FillPointAndSegmentFromBP(points, segments, in.pointlist, in.segmentlist, infos, shapeNumber,
                              false);
    tsAssert(points == pointCount && segments == segmentCount, kOutlineInputFile, 2);
    in.numberofpoints = int(points);
    in.numberofsegments = int(segments);
    triangulateio out;
    InitializeMesh(out);
    return GetHolePosition(in, out);
}

void Shape2D::ForEachDrawnOutlineStart(
    const std::function<void(const vec2&, unsigned long, int)>& visit) const
{
    for (unsigned long l = 0; l < m_LineList.size(); ++l) {
        const Line* line = m_LineList[l];
        if (line->GetLineType() == LINE_TYPE_STRAIGHT) {
            visit(line->GetStartPt()->GetPosition(), l, -1);
            continue;
        }
        const PointList& drawn = line->GetDrawCurvePoints();
        for (size_t c = 0; c + 1 < drawn.size(); ++c)
            visit(drawn[c]->GetPosition(), l, int(c));
    }
}

} // namespace Tessaline
