// Pattern: the outer seam allowance and the pattern symbols as plain polylines for print,
// plotter and DXF output.
#include "pattern/Pattern.h"

#include "geometry2d/Line.h"
#include "sewingstyle/ThickLine.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickPoint.h"
#include "sewingstyle/ThickRegion.h"

#include <map>

namespace Tessaline {

namespace {

// The region kinds of a pattern symbol that are drawn as lines.
constexpr ThickRegionType kSymbolStripRegion = THICK_REGION_PROPERTY;
constexpr ThickRegionType kSymbolMarkRegion = THICK_REGION_INSTRUCTION_SYMBOL;

// The outer edge of an allowance line's one region, edge by edge, for a line on one outline
// line (nothing otherwise); shape-local or world positions. withEnds adds the line's start
// and end on the outline where the corner is not joined to the neighbouring allowance.
std::vector<vec2> OuterSeamAllowancePolyline(ThickParametricLine& line, const Shape2D& shape,
                                             bool local, bool withEnds)
{
    std::vector<vec2> points;
    const ElementVector<ThickRegion*>& regions = line.GetThickRegionList();
    if (regions.size() != 1 || !regions[0] || !line.GetStartLine() ||
        line.GetStartLine() != line.GetEndLine())
        return points;
    const mat3 m = local ? mat3() : shape.GetLtoW();
    const ThickRegion& region = *regions[0];
    if (withEnds && !line.GetLinkPrevOuterSeamAllowanceLine())
        points.push_back(m * line.GetStartPosition());
    for (const ThickLine* edge : region.GetThickLineList()) {
        if (!edge)
            continue;
        points.push_back(m * edge->GetStartPosition(region.GetThickPointList()));
        points.push_back(m * edge->GetEndPosition(region.GetThickPointList()));
    }
    if (withEnds && !line.GetLinkNextOuterSeamAllowanceLine())
        points.push_back(m * line.GetEndPosition());
    return points;
}

// The first allowance line of the walk: stepping back from index 0 while the line has a
// joined previous line, stopping at the first without one or back at 0.
unsigned int FirstUnjoinedOuterSeamAllowance(const ThickParametricLineList& lines)
{
    const unsigned int n = unsigned(lines.size());
    unsigned int s = 0;
    while (lines[s] && lines[s]->GetLinkPrevOuterSeamAllowanceLine()) {
        s = (s + n - 1) % n;
        if (s == 0)
            break;
    }
    return s;
}

// The region's contour as polylines: both ends of every edge, a new polyline wherever the
// next edge does not start at the vertex this one ends at; closed when a polyline ends
// exactly where it starts.
void AppendContourPolylines(const ThickRegion& region, const mat3& m,
                            std::vector<std::pair<std::vector<vec2>, bool>>& out)
{
    std::vector<std::vector<vec2>> polylines(1);
    const std::list<ThickLine*>& edges = region.GetThickLineList();
    for (auto it = edges.begin(); it != edges.end(); ++it) {
        const ThickLine* edge = *it;
        if (!edge)
            continue;
        polylines.back().push_back(m * edge->GetStartPosition(region.GetThickPointList()));
        polylines.back().push_back(m * edge->GetEndPosition(region.GetThickPointList()));
        const auto next = std::next(it);
        if (next != edges.end() && *next && (*next)->m_StartIndex != edge->m_EndIndex)
            polylines.emplace_back();
    }
    for (std::vector<vec2>& points : polylines) {
        if (points.empty())
            continue;
        const bool closed =
            points.front().x == points.back().x && points.front().y == points.back().y;
        out.emplace_back(std::move(points), closed);
    }
}

} // namespace

void Pattern::GetOuterSeamLineAllowanceLinesAllPosition(std::vector<std::vector<vec2>>& out,
                                                        bool local)
{
    const ThickParametricLineList& lines = GetOuterSeamAllowanceList();
    if (lines.empty())
        return;
    const unsigned int n = unsigned(lines.size());
    unsigned int s = FirstUnjoinedOuterSeamAllowance(lines);
    for (unsigned int j = 0; j < n; ++j, s = (s + 1) % n)
        out.push_back(lines[s] ? OuterSeamAllowancePolyline(*lines[s], *this, local, true)
                               : std::vector<vec2>());
}

void Pattern::GetOuterSeamLineAllowanceLinesAllPositionForDXF(std::vector<vec2>& all,
                                                              std::vector<vec2>& corners,
                                                              std::vector<vec2>& curve)
{
    const ThickParametricLineList& lines = GetOuterSeamAllowanceList();
    if (lines.empty())
        return;
    LineList& outline = GetLineList();
    outline.UpdateIndex();
    std::map<unsigned long, std::vector<vec2>> allowanceOfLine;
    for (ThickParametricLine* line : lines) {
        if (!line || line->GetThickRegionList().empty() || !line->GetStartLine())
            continue;
        const unsigned long index = GetLineIndex(line->GetStartLine());
        if (index != 0xFFFFFFFFul)
            allowanceOfLine[index] = OuterSeamAllowancePolyline(*line, *this, false, false);
    }
    all.clear();
    corners.clear();
    curve.clear();
    const mat3 m = GetLtoW();
    for (unsigned long i = 0; i < outline.size(); ++i) {
        const auto found = allowanceOfLine.find(i);
        if (found != allowanceOfLine.end()) {
            const std::vector<vec2>& points = found->second;
            for (size_t k = 0; k < points.size(); ++k) {
                all.push_back(points[k]);
                (k == 0 || k + 1 == points.size() ? corners : curve).push_back(points[k]);
            }
            continue;
        }
        const Line* line = outline[i];
        if (!line || !line->GetStartPt() || !line->GetEndPt())
            continue;
        const vec2 start = m * line->GetStartPt()->GetPosition();
        corners.push_back(start);
        all.push_back(start);
        for (const Point* p : line->GetDrawCurvePoints()) {
            if (!p)
                continue;
            curve.push_back(m * p->GetPosition());
            all.push_back(curve.back());
        }
        corners.push_back(m * line->GetEndPt()->GetPosition());
    }
}

void Pattern::GetInstructionLinesAllPosition(std::vector<std::pair<std::vector<vec2>, bool>>& out,
                                             bool local)
{
    ThickParametricLineList symbols;
    GetThickParametricLineList(symbols, ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
    if (symbols.empty())
        return;
    const mat3 m = local ? mat3() : GetLtoW();
    for (ThickParametricLine* symbol : symbols) {
        if (!symbol)
            continue;
        std::vector<ThickRegion*> regions;
        symbol->GetAllThickRegion(regions, false);
        for (const ThickRegion* region : regions)
            if (region->GetThickRegionType() == kSymbolStripRegion ||
                region->GetThickRegionType() == kSymbolMarkRegion)
                AppendContourPolylines(*region, m, out);
    }
}

} // namespace Tessaline
