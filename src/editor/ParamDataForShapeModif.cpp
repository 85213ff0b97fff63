#include "editor/ParamDataForShapeModif.h"

#include "geometry2d/Line.h"
#include "scene/LinkedPrimitive.h"
#include "sewingstyle/ParametricLine.h"

namespace Tessaline {

namespace {

bool IsEndLineLinkedTo(Line* endLine, Line* line)
{
    return endLine && line && LinkedPrimitive::IsLinked(endLine, line, true, true);
}

} // namespace

bool ParamDataForShapeModif::AppendEnds(std::vector<ParamDataForShapeModif>& records, int32_t kind,
                                        ParametricLine* parametricLine, SeamLinePairGroup* sewing,
                                        const std::vector<Line*>& lines)
{
    if (!parametricLine)
        return false;
    Line* const startLine = parametricLine->GetStartLine();
    Line* const endLine = parametricLine->GetEndLine();
    bool appended = false;
    for (Line* line : lines) {
        const bool startOn = IsEndLineLinkedTo(startLine, line);
        const bool endOn = IsEndLineLinkedTo(endLine, line);
        if (startOn)
            records.push_back(
                {kind, parametricLine, sewing, startLine, parametricLine->GetStartRatio(), true});
        if (endOn)
            records.push_back(
                {kind, parametricLine, sewing, endLine, parametricLine->GetEndRatio(), false});
        appended = appended || startOn || endOn;
    }
    return appended;
}

} // namespace Tessaline
