#include "sewing/SeamLine.h"

#include "core/system/Assertion.h"
#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "shape/Shape2D.h"
#include "shape/Shape2DList.h"

#include <algorithm>
#include <limits>

namespace Tessaline {

namespace {

constexpr const char* kSeamLineFile = "SeamLine.cpp";

// Patterns whose modification mode is above this one are meshed again.
constexpr int kRemeshingModifMode = 5;

// The first and the last boundary-point placement of a segment in seam order.
UBPOnSegment* SeamStartPlacement(Segment* segment, bool direction)
{
    UBPOnSegmentList& list = segment->GetUBPOnSegmentList();
    if (list.empty())
        return nullptr;
    return direction ? list.front() : list.back();
}

UBPOnSegment* SeamEndPlacement(Segment* segment, bool direction)
{
    UBPOnSegmentList& list = segment->GetUBPOnSegmentList();
    if (list.empty())
        return nullptr;
    return direction ? list.back() : list.front();
}

UBP* RealUBPOf(UBPOnSegment* placement)
{
    return placement ? placement->GetRealUBP() : nullptr;
}

} // namespace

SeamLine::SeamLine() : ThickParametricLine(false) {}

SeamLine::~SeamLine()
{
    Clear();
}

void SeamLine::Initialize()
{
    RemoveTopStitchStyleProperty();
    RemovePuckeringProperty();
    ThickParametricLine::Initialize(false);
    m_bWarning = false;
    m_bProximityVirtual = false;
    SetThickLineType(THICK_LINE_SEAM_LINE);
}

void SeamLine::Copy(SeamLine* source, bool dropStyles)
{
    if (!source)
        return;
    ThickParametricLine::Copy(source, dropStyles);
    if (source == this)
        return;
    m_SegmentList = source->m_SegmentList;
    m_MeshPointIndexList = source->m_MeshPointIndexList;
    m_bWarning = source->m_bWarning;
    m_bProximityVirtual = source->m_bProximityVirtual;
}

void SeamLine::Create(Shape2D* shape, const vec3& colour, Line* startLine, Line* endLine,
                      float startRatio, float endRatio, bool direction)
{
    Initialize();
    ThickParametricLine::Create(shape, startLine, endLine, startRatio, endRatio, direction);
    SetColor(colour);
}

bool SeamLine::Create(const PatternList& from, SeamLine* source, const PatternList& to)
{
    Initialize();
    if (!source)
        return false;
    const bool created = ThickParametricLine::Create(from, source, to);
    SetColor(source->GetColor());
    return created;
}

bool SeamLine::Create(const Shape2DList& from, SeamLine* source, Pattern* /*pattern*/,
                      const Shape2DList& to)
{
    Initialize();
    const bool usable = !from.empty() && from.size() == to.size() && source;
    tsAssert(usable, kSeamLineFile, __LINE__);
    if (!usable || !source->GetStartLine() || !source->GetEndLine())
        return false;
    const auto found = std::find(from.begin(), from.end(), source->GetShape2D());
    if (found == from.end() || !to[size_t(found - from.begin())])
        return false;
    Shape2D* shape = to[size_t(found - from.begin())];
    source->GetShape2D()->UpdateIndex();
    const LineList& lines = shape->GetLineList();
    const unsigned startIndex = source->GetStartLine()->GetIndex();
    const unsigned endIndex = source->GetEndLine()->GetIndex();
    tsAssert(startIndex < lines.size() && endIndex < lines.size(), kSeamLineFile, __LINE__);
    if (startIndex >= lines.size() || endIndex >= lines.size())
        return false;
    ThickParametricLine::Create(shape, lines[startIndex], lines[endIndex], source->GetStartRatio(),
                                source->GetEndRatio(), source->GetDirection());
    SetColor(source->GetColor());
    return true;
}

void SeamLine::Clear()
{
    ThickParametricLine::Clear();
}

bool SeamLine::IsOverlapped(Shape2D* shape, Line* line) const
{
    return ParametricLine::IsOverlapped(shape, line);
}

bool SeamLine::IsOverlapped(SeamLine* other, bool useMesh) const
{
    return ParametricLine::IsOverlapped(other, useMesh);
}

bool SeamLine::IsIncluded(SeamLine* other) const
{
    if (!other || other->GetConstShape2D() != GetConstShape2D())
        return false;
    const float start = GetLengthParamStart(false);
    const float end = GetLengthParamEnd(false);
    return other->IsOnside(start, true, false) && other->IsOnside(end, true, false) &&
           other->IsOnside((start + end) * 0.5f, true, false);
}

bool SeamLine::IsSame(SeamLine* other) const
{
    if (!other || other->GetDirection() != GetDirection())
        return false;
    const bool sameOrder = GetConstStartLine() == other->GetConstStartLine() &&
                           GetStartRatio() == other->GetStartRatio() &&
                           GetConstEndLine() == other->GetConstEndLine() &&
                           GetEndRatio() == other->GetEndRatio();
    const bool swapped = GetConstStartLine() == other->GetConstEndLine() &&
                         GetStartRatio() == other->GetEndRatio() &&
                         GetConstEndLine() == other->GetConstStartLine() &&
                         GetEndRatio() == other->GetStartRatio();
    return sameOrder || swapped;
}

bool SeamLine::IsValidSegmentList() const
{
    const Shape2D* shape = GetConstShape2D();
    if (!shape)
        return false;
    const float first = GetOutlineFirstLengthParam(true);
    const SegmentList& segments = shape->GetSegmentList();
    return std::any_of(segments.begin(), segments.end(), [first](const Segment* segment) {
        return segment->GetStartLengthParam(true) == first;
    });
}

bool SeamLine::IsModifiedForRemeshing() const
{
    const Pattern* pattern = GetPattern();
    return pattern && int(pattern->GetModifMode()) > kRemeshingModifMode;
}

Segment* SeamLine::GetPrevSegment(Segment* segment) const
{
    const auto found = std::find(m_SegmentList.begin(), m_SegmentList.end(), segment);
    if (found == m_SegmentList.end() || found == m_SegmentList.begin())
        return nullptr;
    return *(found - 1);
}

UBP* SeamLine::GetStartRealUBP() const
{
    if (m_SegmentList.empty())
        return nullptr;
    return RealUBPOf(SeamStartPlacement(m_SegmentList.front(), GetDirection()));
}

UBP* SeamLine::GetEndRealUBP() const
{
    if (m_SegmentList.empty())
        return nullptr;
    return RealUBPOf(SeamEndPlacement(m_SegmentList.back(), GetDirection()));
}

uint32_t SeamLine::GetSegmentMeshPointIndex(unsigned segment, unsigned k) const
{
    tsAssert(segment < m_SegmentList.size(), kSeamLineFile, __LINE__);
    const Segment* covered = m_SegmentList[segment];
    const unsigned count = covered->GetMeshPointCount();
    tsAssert(k < count, kSeamLineFile, __LINE__);
    return uint32_t(covered->GetMeshPointIndex(GetDirection() ? k : count - 1 - k));
}

bool SeamLine::HasVertexOnMesh(const Pattern* pattern, uint32_t vertex) const
{
    if (!pattern || pattern != GetPattern() || m_MeshPointIndexList.size() < 2)
        return false;
    return std::find(m_MeshPointIndexList.begin(), m_MeshPointIndexList.end(), vertex) !=
           m_MeshPointIndexList.end();
}

bool SeamLine::HasEdgeOnMesh(const Pattern* pattern, uint32_t a, uint32_t b) const
{
    if (!pattern || pattern != GetPattern() || m_MeshPointIndexList.size() < 2)
        return false;
    for (size_t i = 0; i + 1 < m_MeshPointIndexList.size(); ++i) {
        const uint32_t p = m_MeshPointIndexList[i];
        const uint32_t q = m_MeshPointIndexList[i + 1];
        if ((p == a && q == b) || (p == b && q == a))
            return true;
    }
    return false;
}

float SeamLine::GetClosestDistanceAndPoint(const vec3& q, int& edge, float& t) const
{
    edge = -1;
    t = -1.0f;
    float best = std::numeric_limits<float>::max();
    const Pattern* pattern = GetPattern();
    if (!pattern || m_MeshPointIndexList.size() < 2)
        return best;
    const vec3* positions = pattern->GetPosition3DArray();
    const unsigned count = pattern->GetVertexCount3D();
    if (!positions)
        return best;
    for (size_t i = 0; i + 1 < m_MeshPointIndexList.size(); ++i) {
        const uint32_t ia = m_MeshPointIndexList[i];
        const uint32_t ib = m_MeshPointIndexList[i + 1];
        if (ia >= count || ib >= count)
            continue;
        const vec3& a = positions[ia];
        const vec3 along = positions[ib] - a;
        const float lengthSquared = dot(along, along);
        const float s =
            lengthSquared > 0.0f ? std::clamp(dot(q - a, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        const vec3 offset = q - (a + along * s);
        const float distance = std::sqrt(dot(offset, offset));
        if (distance < best) {
            best = distance;
            edge = int(i);
            t = s;
        }
    }
    return best;
}

float SeamLine::GetOutlineFirstLengthParam(bool forMesh) const
{
    return GetDirection() ? GetLengthParamStart(forMesh) : GetLengthParamEnd(forMesh);
}

} // namespace Tessaline
