// The check that a pattern's outline and holes do not cross, made by triangulating them
// as drawn without adding points on their segments, and the check for lines whose two ends
// (nearly) coincide.

#include "pattern/Pattern.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "mathsim/triangulate.h"
#include "shape/CheckOutShapeInfo.h"

#include <QtCore/QObject>

#include <cstddef>
#include <cstdlib>

namespace Tessaline {

bool Pattern::IsValidToBP(bool showMessage)
{
    unsigned pointCount = 0;
    unsigned segmentCount = 0;
    GetBPCount(pointCount, segmentCount, true);
    std::vector<Shape2D*> holes;
    for (Shape2D* inner : GetInnerShapesOfPattern())
        if (inner->IsHole())
            holes.push_back(inner);

    // A flat or collapsed outline is refused before it reaches the triangulator.
    bool degenerate = IsDegenerateOutline(false);
    for (const Shape2D* hole : holes)
        degenerate = degenerate || hole->IsDegenerateOutline(false);
    if (degenerate) {
        if (showMessage)
            ShowMessageBox(QObject::tr("Some patterns have invalid shape. Please check whether "
                                       "there is an extremely flat pattern or inner shape"),
                           QSize(-1, -1));
        return false;
    }

    triangulateio in;
    triangulateio out;
    InitializeMesh(in);
    InitializeMesh(out);
    in.pointlist = static_cast<double*>(std::malloc(sizeof(double) * 2 * (pointCount + 1)));
    in.segmentlist = static_cast<int*>(std::malloc(sizeof(int) * 2 * (segmentCount + 1)));
    unsigned points = 0;
    unsigned segments = 0;
    int shapeNumber = 0;
    std::vector<CheckOutShapeInfo> infos;
    FillPointAndSegmentFromBP(points, segments, in.pointlist, in.segmentlist, infos, shapeNumber,
                              true);
    tsAssert(points == pointCount && segments == segmentCount, "PatternOutlineCheck", 1);
    in.numberofpoints = int(points);
    in.numberofsegments = int(segments);
    if (!holes.empty()) {
        in.holelist = static_cast<double*>(std::malloc(sizeof(double) * 2 * holes.size()));
        for (size_t i = 0; i < holes.size(); ++i) {
            const vec2 inside = holes[i]->GetHolePositionFromPointList();
            in.holelist[2 * i] = double(inside.x);
            in.holelist[2 * i + 1] = double(inside.y);
        }
        in.numberofholes = int(holes.size());
    }

    char switches[] = "pzYY";
    const bool triangulated = triangulate(switches, &in, &out, nullptr);
    // Outlines that meet anywhere but at their own points need a point added there, or are
    // refused by the triangulator outright.
    const bool valid = triangulated && out.numberofpoints == in.numberofpoints;
    out.holelist = nullptr;
    out.regionlist = nullptr;
    ClearMesh(out);
    ClearMesh(in);
    if (!valid && showMessage)
        ShowMessageBox(QObject::tr("Pattern outlines and/or holes are intersecting."),
                       QSize(-1, -1));
    return valid;
}

bool Pattern::HasVeryShortLine(bool showMessage)
{
    std::vector<Shape2D*> shapes{this};
    for (Shape2D* inner : GetInnerShapesOfPattern())
        if (inner)
            shapes.push_back(inner);
    for (Shape2D* shape : shapes) {
        size_t index = 0;
        if (!shape->GetLineList().HasVeryShortLine(index))
            continue;
        if (showMessage) {
            const Line* line = shape->GetLineList()[index];
            ShowHasVeryShortLineMessage(GetIndex(), unsigned(line->GetStartPt()->GetIndex()),
                                        unsigned(line->GetEndPt()->GetIndex()));
        }
        return true;
    }
    return false;
}

QString HasVeryShortLineMessage(unsigned patternIndex, unsigned startPointIndex,
                                unsigned endPointIndex)
{
    return QObject::tr("Two continuous points are crossed. Please remove a point.") +
           QStringLiteral("(%1 %2, %3 %4 and %5)")
               .arg(QObject::tr("Pattern:"))
               .arg(patternIndex)
               .arg(QObject::tr("Points:"))
               .arg(startPointIndex)
               .arg(endPointIndex);
}

void ShowHasVeryShortLineMessage(unsigned patternIndex, unsigned startPointIndex,
                                 unsigned endPointIndex)
{
    ShowMessageBox(HasVeryShortLineMessage(patternIndex, startPointIndex, endPointIndex),
                   QSize(-1, -1));
}

} // namespace Tessaline
