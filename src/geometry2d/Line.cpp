#include "geometry2d/Line.h"

#include "annotation/Notch.h"
#include "geometry2d/Point.h"
#include "scene/SymmetryPairVector.h"

#include <algorithm>

namespace Tessaline {

Line::Line()
{
    BuildMembers();
    Initialize();
}

Line::Line(Point* start, Point* end, Line* reference, bool selected, const CombinationGID& a)
{
    BuildMembers();
    Create(start, end, reference, selected, LINE_TYPE_STRAIGHT, a, a, a);
}

Line::Line(Point* start, Point* end, Line* reference, bool selected, const CombinationGID& a,
           const CombinationGID& b, const CombinationGID& c)
{
    BuildMembers();
    Create(start, end, reference, selected, LINE_TYPE_STRAIGHT, a, b, c);
}

Line::Line(Point* start, Point* end, Line* reference, const std::vector<vec2>& controls, int kind,
           bool selected, const CombinationGID& a, const CombinationGID& b)
{
    BuildMembers();
    Create(start, end, reference, controls, kind, selected, a, a, b, {});
}

Line::Line(Point* start, Point* end, Line* reference, const std::vector<vec2>& controls, int kind,
           bool selected, const CombinationGID& a, const CombinationGID& b, const CombinationGID& c)
{
    BuildMembers();
    Create(start, end, reference, controls, kind, selected, a, b, c, {});
}

Line::Line(Point* start, Point* end, Line* reference, const std::vector<vec2>& controls,
           const PerSizePositions& perSize, int kind, bool selected, const CombinationGID& a,
           const CombinationGID& b, const CombinationGID& c)
{
    BuildMembers();
    Create(start, end, reference, controls, kind, selected, a, b, c, perSize);
}

Line::Line(const PointList* points, Line* reference, unsigned s, unsigned e, int kind,
           bool selected, const CombinationGID& a, const CombinationGID& b, const CombinationGID& c)
{
    BuildMembers();
    const PointList& list = *points;
    if (kind == LINE_TYPE_STRAIGHT) {
        Create(list[s], list[e], reference, selected, LINE_TYPE_STRAIGHT, a, b, c);
        return;
    }
    // e of 0 (or below s) is the closing line of the outline: it ends at the first point.
    const bool closing = e == 0 || e < s;
    const size_t last = closing ? list.size() : e;
    Point* const end = closing ? list.front() : list[e];
    std::vector<vec2> controls;
    PerSizePositions perSize;
    std::vector<const Point*> sources;
    for (size_t i = size_t(s) + 1; i < last; ++i) {
        controls.push_back(list[i]->GetPosition());
        perSize.push_back(list[i]->GetGradingPositionList());
        sources.push_back(list[i]);
    }
    Create(list[s], end, reference, controls, kind, selected, a, b, c, perSize);
    if (m_LineType != LINE_TYPE_BEZIER)
        return;
    for (size_t i = 0; i < m_ControlPointList.size() && i < sources.size(); ++i)
        m_ControlPointList[i]->setHandleBindedExceptInstance(sources[i]->getHandleBinded());
    if (!m_ControlPointList.empty() && m_ControlPointList[0]->getHandleBinded())
        m_pStartPoint->SetHandleConnection(false);
    if (m_ControlPointList.size() >= 2 && m_ControlPointList[1]->getHandleBinded())
        m_pEndPoint->SetHandleConnection(false);
}

Line::Line(const Transformer2D* shape, Line* source, Point* start, Point* end, const vec2& p,
           const vec2& q, const CombinationGID& a, const CombinationGID& b)
{
    BuildMembers();
    Create(start, end, source, false, source->GetLineType(), a, CombinationGID(), b);
    m_LineGID.SetMirroredLine(true);
    m_LineGID.SetMakeFromQOR3D(true);
    if (m_LineType != LINE_TYPE_STRAIGHT) {
        vec2 axis = p - q;
        axis.normalize();
        const PointList& from = source->m_ControlPointList;
        m_ControlPointList.clear();
        // The mirror runs the other way: the source's control points go in last first.
        if (m_LineType == LINE_TYPE_QUADRATIC) {
            if (!from.empty())
                m_ControlPointList.PushBackSymmetryPoint(shape, from[0], axis, p,
                                                         LINE_TYPE_QUADRATIC, false);
        } else if (m_LineType == LINE_TYPE_BEZIER) {
            for (auto it = from.rbegin(); it != from.rend(); ++it)
                m_ControlPointList.PushBackSymmetryPoint(shape, *it, axis, p, LINE_TYPE_BEZIER,
                                                         false);
            if (from.size() >= 2 && m_ControlPointList.size() >= 2) {
                m_ControlPointList[0]->setHandleBindedExceptInstance(from[1]->getHandleBinded());
                m_ControlPointList[1]->setHandleBindedExceptInstance(from[0]->getHandleBinded());
            }
        } else {
            for (unsigned long i = source->GetControlPointCount(); i-- > 0;)
                m_ControlPointList.PushBackSymmetryPoint(shape, from[i], axis, p, LINE_TYPE_SPLINE,
                                                         false);
        }
    }
    InitOnceCurveLine();
}

Line::Line(const Line& other) : Symmetry(), Instance(), Element()
{
    BuildMembers();
    Initialize();
    *this = other;
    CopyProperties(&other);
}

Line::Line(const Line& other, Point* start, Point* end) : Symmetry(), Instance(), Element()
{
    BuildMembers();
    Initialize();
    *this = other;
    m_pStartPoint = start;
    m_pEndPoint = end;
    CopyProperties(&other);
}

Line& Line::operator=(const Line& other)
{
    if (this == &other)
        return *this;
    Element::operator=(other);
    DeleteDrawCurvePointList();
    m_pStartPoint = other.m_pStartPoint;
    m_pEndPoint = other.m_pEndPoint;
    m_DrawCurvePointAlphaList = other.m_DrawCurvePointAlphaList;
    m_fStartLengthParam = other.m_fStartLengthParam;
    m_fEndLengthParam = other.m_fEndLengthParam;
    m_LineType = other.m_LineType;
    m_Index = other.m_Index;
    m_MeshPointIndexList = other.m_MeshPointIndexList;
    m_MeshEdgeFlagList = other.m_MeshEdgeFlagList;
    m_LineGID = other.m_LineGID;
    m_SecondGID = other.m_SecondGID;

    // The control points and notches this line owned before are released: the lists are
    // replaced by copies of the other line's.
    m_ControlPointList.DeleteAll(false);
    m_ControlPointStorage.DeleteAll(true);
    for (Point* p : other.m_ControlPointList)
        m_ControlPointList.push_back(new Point(*p));
    m_ControlPointStorage.assign(m_ControlPointList.begin(), m_ControlPointList.end());

    for (Point* p : other.m_DrawCurvePointList)
        m_DrawCurvePointList.push_back(new Point(*p));

    for (Notch* n : m_NotchStorage)
        delete n;
    m_NotchStorage.clear();
    m_NotchList.clear();
    for (Notch* n : other.m_NotchList)
        m_NotchList.push_back(new Notch(this, *n));
    m_NotchStorage = m_NotchList;

    CopyProperties(&other);
    return *this;
}

Line::~Line()
{
    Clear();
}

void Line::BuildMembers()
{
    m_pStartPoint = nullptr;
    m_pEndPoint = nullptr;
    m_ControlPointList.SetOwnsElements(false);
    m_ControlPointStorage.SetOwnsElements(true);
    m_DrawCurvePointList.SetOwnsElements(true);
}

void Line::Initialize()
{
    m_pStartPoint = nullptr;
    m_pEndPoint = nullptr;
    m_ControlPointList.DeleteAll(false);
    m_DrawCurvePointAlphaList.clear();
    m_MeshPointIndexList.clear();
    m_SewingEndAlphaList.clear();
    m_VirtualSeamPointPairList.clear();
    m_LineType = LINE_TYPE_STRAIGHT;
    m_bRubberBand = false;
    m_fRubberBandRatio = 0.8f;
    m_fRubberBandK = 10000000.0f;
    m_bSeamTaping = false;
    m_SeamTapingFabric.reset();
    m_fSeamTapingWidth = 10.0f;
    m_bLineSideGeometry = true;
    m_AvatarTapeIndex = -1;
    m_AvatarTapeVertexCount = 0;
    SetCutFlag(false);
    m_SideRadiusPercent = 100;
    m_DoubleSide = 0;
    m_bShowStyleLine = true;
    m_bLeftLineShorterInAddRPMode = false;
    m_bRotateAxis = false;
    DeleteDrawCurvePointList();
}

void Line::CreateHead(Point* start, Point* end, bool selected, int kind, const CombinationGID& a,
                      const CombinationGID& b, const CombinationGID& c)
{
    Initialize();
    m_pStartPoint = start;
    m_pEndPoint = end;
    m_LineType = kind;
    if (selected)
        Element::ForceSelect();
    else
        Element::Unselect();
    m_LineGID = a;
    m_LineGID.SetPatternGID(c.GetPatternGID());
    m_SecondGID = b;
    m_SecondGID.SetPatternGID(c.GetPatternGID());
}

void Line::Create(Point* start, Point* end, Line* reference, bool selected, int kind,
                  const CombinationGID& a, const CombinationGID& b, const CombinationGID& c)
{
    CreateHead(start, end, selected, kind, a, b, c);
    CopyProperties(reference);
}

void Line::Create(Point* start, Point* end, Line* reference, const std::vector<vec2>& controls,
                  int kind, bool selected, const CombinationGID& a, const CombinationGID& b,
                  const CombinationGID& c, const PerSizePositions& perSize)
{
    CreateHead(start, end, selected, kind, a, b, c);
    if (controls.empty()) {
        m_LineType = LINE_TYPE_STRAIGHT;
    } else {
        const bool withSizes = perSize.size() == controls.size();
        for (size_t i = 0; i < controls.size(); ++i) {
            Point* const p = withSizes ? new Point(controls[i], false, m_LineType, perSize[i])
                                       : new Point(controls[i], false, m_LineType);
            m_ControlPointList.push_back(p);
        }
        InitOnceCurveLine();
    }
    CopyProperties(reference);
}

void Line::CopyProperties(const Line* other)
{
    if (!other)
        return;
    m_bRubberBand = other->m_bRubberBand;
    m_fRubberBandRatio = other->m_fRubberBandRatio;
    m_fRubberBandK = other->m_fRubberBandK;
    m_fSeamTapingWidth = other->m_fSeamTapingWidth;
    CopySeamTaping(*other);
    m_bLineSideGeometry = other->m_bLineSideGeometry;
    m_DoubleSide = other->m_DoubleSide;
    m_bShowStyleLine = other->m_bShowStyleLine;
    m_SideRadiusPercent = other->m_SideRadiusPercent;
}

void Line::Clear()
{
    m_ControlPointStorage.DeleteAll(true);
    m_SewingEndAlphaList.clear();
    m_VirtualSeamPointPairList.clear();
    m_ControlPointList.DeleteAll(false);
    DeleteDrawCurvePointList();
    m_NotchList.clear();
    for (Notch* n : m_NotchStorage)
        delete n;
    m_NotchStorage.clear();
}

void Line::DeleteDrawCurvePointList()
{
    m_DrawCurvePointList.DeleteAll(true);
    m_DrawCurvePointAlphaList.clear();
}

void Line::InitializeMeshingData()
{
    m_MeshPointIndexList.clear();
    m_MeshEdgeFlagList.clear();
    m_SpringIndexList.clear();
}

unsigned long Line::GetControlPointCount() const
{
    const unsigned long count = GetPureControlPointCount();
    return m_LineType == LINE_TYPE_BEZIER ? std::min<unsigned long>(count, 2) : count;
}

void Line::SetLinePin(int tapeIndex, unsigned vertexCount)
{
    m_AvatarTapeIndex = tapeIndex;
    m_AvatarTapeVertexCount = vertexCount;
}

void Line::DeleteLinePin()
{
    m_AvatarTapeIndex = -1;
    m_AvatarTapeVertexCount = 0;
}

void Line::SetLengthParam(float start, float end)
{
    m_fStartLengthParam = start;
    m_fEndLengthParam = end;
}

void Line::SetLengthParamForMesh(float start, float end)
{
    m_fStartLengthParamForMesh = start;
    m_fEndLengthParamForMesh = end;
}

namespace {

// Links control point i and notch i of two lines with the given link operation when both
// lines have the same, non-zero number of them.
template <typename Link> void LinkMatchingParts(Line* line, Line* other, Link link)
{
    const unsigned long count = line->GetControlPointCount();
    if (count != 0 && count == other->GetControlPointCount())
        for (unsigned long i = 0; i < count; ++i)
            link(line->GetControlPointList()[i], other->GetControlPointList()[i]);
    const std::vector<Notch*>& notches = line->GetNotchList();
    if (!notches.empty() && notches.size() == other->GetNotchList().size())
        for (size_t i = 0; i < notches.size(); ++i)
            link(notches[i], other->GetNotchList()[i]);
}

} // namespace

void Line::LinkSymmetry(Symmetry* other)
{
    Symmetry::LinkSymmetry(other);
    if (Line* const line = dynamic_cast<Line*>(other))
        LinkMatchingParts(this, line, [](auto* mine, auto* theirs) { mine->LinkSymmetry(theirs); });
}

Symmetry* Line::UnlinkSymmetry(SymmetryPairVector& pairs)
{
    if (!GetSymmetry())
        return nullptr;
    Symmetry* const former = Symmetry::UnlinkSymmetry(pairs);
    for (Point* p : m_ControlPointList)
        p->UnlinkSymmetry(pairs);
    for (Notch* n : m_NotchList)
        n->UnlinkSymmetry(pairs);
    return former;
}

void Line::LinkInstance(Instance* other)
{
    Instance::LinkInstance(other);
    if (Line* const line = dynamic_cast<Line*>(other))
        LinkMatchingParts(this, line, [](auto* mine, auto* theirs) { mine->LinkInstance(theirs); });
}

void Line::UnlinkInstance(bool all)
{
    Instance::UnlinkInstance(all);
    const unsigned long count = GetControlPointCount();
    for (unsigned long i = 0; i < count; ++i)
        m_ControlPointList[i]->UnlinkInstance(all);
    for (Notch* n : m_NotchList)
        n->UnlinkInstance(all);
}

void Line::GetSelectedElementList(std::vector<SelectedElement>&) {}

} // namespace Tessaline
