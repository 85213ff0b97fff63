// Line lists over the whole garment (every line, or the selected ones, each with the matrix
// that takes it to world coordinates) and the walk that joins a list of lines into one
// traced outline.

#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "editor/TraceShape.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace Tessaline {

namespace {

constexpr const char* kLineListFile = "editor/PatternEditorLineList.cpp";
// Two traced positions closer than this meet.
constexpr float kTraceMeetDistance = 1.0f;
// An open outline's last end is listed unless a listed point lies this close.
constexpr float kTraceEndListedDistance = 0.01f;

// Calls visit(line, owner's local-to-world matrix) for every line in the all-lines order;
// visit answers false to stop the walk.
void VisitAllLines(PatternList& patterns, const std::function<bool(Line*, const mat3&)>& visit)
{
    const auto visitShape = [&visit](const Shape2D& shape) {
        const mat3 toWorld = shape.GetLtoW();
        for (Line* line : shape.GetLineList())
            if (line && !visit(line, toWorld))
                return false;
        return true;
    };
    for (Pattern* pattern : patterns) {
        if (!pattern || !visitShape(*pattern))
            return;
        for (Transformer* child : pattern->GetChildren()) {
            const auto* shape = dynamic_cast<const Shape2D*>(child);
            if (shape && !visitShape(*shape))
                return;
        }
    }
}

struct TracedLine {
    vec2 start;
    vec2 end;
    LineInfo forward;
    LineInfo backward;
    // Walked already: a line joins the outline once, so the walk never turns back along
    // the line it has just added.
    bool used = false;
};

TracedLine MakeTracedLine(const Line& line, const mat3& toWorld)
{
    TracedLine traced;
    traced.start = toWorld * line.GetStartPt()->GetPosition();
    traced.end = toWorld * line.GetEndPt()->GetPosition();
    traced.forward.lineType = line.GetLineType();
    for (const Point* control : line.GetControlPointList())
        traced.forward.controlPoints.push_back(toWorld * control->GetPosition());
    traced.backward.lineType = traced.forward.lineType;
    traced.backward.controlPoints.assign(traced.forward.controlPoints.rbegin(),
                                         traced.forward.controlPoints.rend());
    return traced;
}

bool TracedPositionsMeet(const vec2& a, const vec2& b)
{
    return (a - b).norm() < kTraceMeetDistance;
}

bool IsListedTracePoint(const std::deque<vec2>& points, const vec2& position, float tolerance)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const vec2& listed) { return (listed - position).norm() < tolerance; });
}

// Grows the outline from current by the unused lines 1 to n-1, in at most n-1 passes over
// them: at the back (atBack) or at the front. A line meeting current adds its point there
// unless that point is listed already, which stops the growth. Returns the last current.
vec2 GrowTrace(std::vector<TracedLine>& traced, std::deque<vec2>& points,
               std::deque<LineInfo>& infos, vec2 current, bool atBack)
{
    const size_t passes = traced.size() - 1;
    for (size_t pass = 0; pass < passes; ++pass) {
        for (size_t i = 1; i < traced.size(); ++i) {
            TracedLine& line = traced[i];
            if (line.used)
                continue;
            const bool startMeets = TracedPositionsMeet(line.start, current);
            if (!startMeets && !TracedPositionsMeet(line.end, current))
                continue;
            const vec2 met = startMeets ? line.start : line.end;
            const vec2 far = startMeets ? line.end : line.start;
            const vec2 added = atBack ? met : far;
            if (IsListedTracePoint(points, added, kTraceMeetDistance))
                return current;
            // The outline runs along the line when it leaves current by the line's start
            // at the back, or reaches current by the line's end at the front.
            const LineInfo& info = startMeets == atBack ? line.forward : line.backward;
            if (atBack) {
                infos.push_back(info);
                points.push_back(added);
            } else {
                infos.push_front(info);
                points.push_front(added);
            }
            current = far;
            line.used = true;
        }
    }
    return current;
}

} // namespace

bool IsPreAppendedPoint(const std::vector<vec2>& positions, const vec2& position, float tolerance)
{
    return std::any_of(positions.begin(), positions.end(),
                       [&](const vec2& listed) { return (listed - position).norm() < tolerance; });
}

void PatternEditor::GetLineListFromAllShape(LineList& lines, std::vector<mat3>& matrices)
{
    VisitAllLines(patternList, [&](Line* line, const mat3& toWorld) {
        lines.push_back(line);
        matrices.push_back(toWorld);
        return true;
    });
}

void PatternEditor::GetSelectedLineList(LineList& lines, std::vector<mat3>& matrices)
{
    VisitAllLines(patternList, [&](Line* line, const mat3& toWorld) {
        if (line->IsSelected()) {
            lines.push_back(line);
            matrices.push_back(toWorld);
        }
        return true;
    });
}

bool PatternEditor::IsSelectedLine()
{
    bool found = false;
    VisitAllLines(patternList, [&found](Line* line, const mat3&) {
        found = line->IsSelected();
        return !found;
    });
    return found;
}

void PatternEditor::MakePointListOfTraceShape(LineList& lines, std::vector<mat3>& matrices,
                                              TraceShape& out)
{
    if (lines.empty())
        return;
    tsAssert(matrices.size() == lines.size(), kLineListFile, __LINE__);

    std::vector<TracedLine> traced;
    traced.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        traced.push_back(MakeTracedLine(*lines[i], matrices[i]));

    traced[0].used = true;
    std::deque<vec2> points{traced[0].start};
    std::deque<LineInfo> infos{traced[0].forward};
    vec2 current = traced[0].end;
    current = GrowTrace(traced, points, infos, current, true);
    if (TracedPositionsMeet(points.front(), current)) {
        out.closed = true;
    } else {
        if (!IsListedTracePoint(points, current, kTraceEndListedDistance)) {
            points.push_back(current);
            infos.emplace_back();
        }
        GrowTrace(traced, points, infos, traced[0].start, false);
    }
    out.points.insert(out.points.end(), points.begin(), points.end());
    out.lineInfos.insert(out.lineInfos.end(), infos.begin(), infos.end());
}

} // namespace Tessaline
