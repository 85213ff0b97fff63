// SeamLinePair: pressing the seam, the bending angle across it, whether its sides cross,
// turning one side to an angle, and the fold settings handed to the solver.
#include "sewing/SeamLinePair.h"

#include "cloth/ClothController.h"
#include "core/system/Assertion.h"
#include "mathsim/mat3.h"
#include "mathsim/solver/DeforTessal.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Tessaline {

namespace {

constexpr const char* kSeamLinePairFoldFile = "SeamLinePairFold.cpp";
// Half a turn in radians: the bending angle of a flat seam.
constexpr float kHalfTurn = 3.14159265358979f;
// Matched end points of the first seam edges must lie this close (mm) for the crossing test.
constexpr float kCrossingDistance = 3.0f;
// The bending stiffness scale is shown as this many percent steps per unit.
constexpr float kBKScalePercentPerUnit = 5.0f;

float Distance(const vec3& a, const vec3& b)
{
    const vec3 d = a - b;
    return std::sqrt(dot(d, d));
}

const unsigned* CornersOf(const Pattern* pattern, unsigned triangle)
{
    const unsigned* all = pattern->GetTriangleToVertexIndex2D();
    return all ? all + 3 * size_t(triangle) : nullptr;
}

// The seam edge of a triangle in winding order: the edge opposite the corner that is not
// one of the two seam vertices.
bool SeamEdgeInWinding(const Pattern* pattern, unsigned triangle, unsigned a, unsigned b,
                       unsigned& apex, unsigned& from, unsigned& to)
{
    const unsigned* c = CornersOf(pattern, triangle);
    if (!c)
        return false;
    for (int k = 0; k < 3; ++k) {
        if (c[k] != a && c[k] != b) {
            apex = c[k];
            from = c[(k + 1) % 3];
            to = c[(k + 2) % 3];
            return true;
        }
    }
    return false;
}

vec3 UnitTriangleNormal(const Pattern* pattern, unsigned triangle)
{
    const unsigned* c = CornersOf(pattern, triangle);
    const vec3* x = pattern->GetPosition3DArray();
    vec3 n = vec3::triangleCross(x[c[0]], x[c[1]], x[c[2]]);
    n.normalize();
    return n;
}

} // namespace

void SeamLinePair::Press()
{
    const std::vector<uint32_t>& a = m_SeamLine0.GetMeshPointIndexList();
    const std::vector<uint32_t>& b = m_SeamLine1.GetMeshPointIndexList();
    if (a.size() < 2 || b.size() < 2 || !IsBoundaryToBoundary())
        return;
    const Pattern* p0 = m_SeamLine0.GetPattern();
    const Pattern* p1 = m_SeamLine1.GetPattern();
    tsAssert(p0 && p1, kSeamLinePairFoldFile, __LINE__);
    if (!p0 || !p1 || !p0->GetPosition3DArray())
        return;
    const vec3* x = p0->GetPosition3DArray();
    const size_t m = std::min(a.size(), b.size()) - 1;
    int sum = 0;
    for (size_t i = 1; i <= m; ++i) {
        const unsigned t = p0->GetTriangleIndexOnBoundary(a[i - 1], a[i]);
        const unsigned u = p1->GetTriangleIndexOnBoundary(b[i - 1], b[i]);
        tsAssert(t != Pattern::kNoTriangle && u != Pattern::kNoTriangle, kSeamLinePairFoldFile,
                 __LINE__);
        if (t == Pattern::kNoTriangle || u == Pattern::kNoTriangle)
            return;
        const unsigned apex = p0->GetTheOtherVertex2D(t, a[i - 1], a[i]);
        const unsigned f = p0->GetNextVertexIndex2D(t, apex);
        const unsigned g = p0->GetNextVertexIndex2D(t, f);
        const vec3 n = p0->ComputeTriangleNormal(t);
        vec3 mNormal = p1->ComputeTriangleNormal(u);
        const bool r = f != a[i - 1];
        const bool rOther = p1->GetNextVertexIndex2D(u, b[i - 1]) == b[i];
        if (r != rOther)
            mNormal = -mNormal;
        const float cosine = dot(n, mNormal);
        const float h = 1.0f - cosine < 0.0f ? 0.0f : std::sqrt((1.0f - cosine) * 0.5f);
        const float q = dot(cross(n, mNormal), x[f] - x[g]);
        const float signedValue = q < 0.0f ? -h : h;
        sum += signedValue < 0.0f ? -1 : 1;
    }
    SetRestSineAngle(float(sum) / float(m) >= 0.0f ? 1.0f : -1.0f);
}

float SeamLinePair::ComputeBendingAngle(int k) const
{
    const std::vector<uint32_t>& a = m_SeamLine0.GetMeshPointIndexList();
    const std::vector<uint32_t>& b = m_SeamLine1.GetMeshPointIndexList();
    if (k < 0 || size_t(k) + 1 >= a.size() || size_t(k) + 1 >= b.size())
        return kHalfTurn;
    const Pattern* p0 = m_SeamLine0.GetPattern();
    const Pattern* p1 = m_SeamLine1.GetPattern();
    tsAssert(p0 && p1, kSeamLinePairFoldFile, __LINE__);
    if (!p0 || !p1 || !p0->GetPosition3DArray() || !p1->GetPosition3DArray())
        return kHalfTurn;
    const unsigned c = p0->GetTriangleIndexOnBoundary(a[size_t(k)], a[size_t(k) + 1]);
    const unsigned d = p1->GetTriangleIndexOnBoundary(b[size_t(k)], b[size_t(k) + 1]);
    tsAssert(c != Pattern::kNoTriangle && d != Pattern::kNoTriangle, kSeamLinePairFoldFile,
             __LINE__);
    if (c == Pattern::kNoTriangle || d == Pattern::kNoTriangle)
        return kHalfTurn;
    const vec3 n = UnitTriangleNormal(p0, c);
    vec3 mNormal = UnitTriangleNormal(p1, d);
    if (IsCrossed())
        mNormal = -mNormal;
    const float theta = std::acos(std::clamp(dot(n, mNormal), -1.0f, 1.0f));
    unsigned apex = 0;
    unsigned next = 0;
    unsigned unused = 0;
    const bool found = SeamEdgeInWinding(p0, c, a[size_t(k)], a[size_t(k) + 1], apex, next, unused);
    tsAssert(found, kSeamLinePairFoldFile, __LINE__);
    if (!found)
        return kHalfTurn;
    const vec3* x = p0->GetPosition3DArray();
    const float w = dot(x[apex] - x[next], mNormal);
    return w >= 0.0f ? kHalfTurn + theta : kHalfTurn - theta;
}

bool SeamLinePair::IsCrossed() const
{
    const Pattern* p[2] = {m_SeamLine0.GetPattern(), m_SeamLine1.GetPattern()};
    tsAssert(p[0] && p[1], kSeamLinePairFoldFile, __LINE__);
    if (!p[0] || !p[1] || !p[0]->GetPosition3DArray() || !p[1]->GetPosition3DArray())
        return false;
    vec3 s[2];
    vec3 t[2];
    for (unsigned side = 0; side < 2; ++side) {
        const std::vector<uint32_t>& points = GetSeamLine(side).GetMeshPointIndexList();
        const int face = GetFaceIndex(int(side), 0);
        unsigned apex = 0;
        unsigned from = 0;
        unsigned to = 0;
        if (face < 0 ||
            !SeamEdgeInWinding(p[side], unsigned(face), points[0], points[1], apex, from, to))
            return false;
        const vec3* x = p[side]->GetPosition3DArray();
        s[side] = x[from];
        t[side] = x[to];
    }
    const bool sameWay = dot(t[0] - s[0], t[1] - s[1]) > 0.0f;
    const bool close = sameWay ? Distance(s[0], s[1]) <= kCrossingDistance &&
                                     Distance(t[0], t[1]) <= kCrossingDistance
                               : Distance(s[0], t[1]) <= kCrossingDistance &&
                                     Distance(t[0], s[1]) <= kCrossingDistance;
    tsAssert(close, kSeamLinePairFoldFile, __LINE__);
    return close && sameWay;
}

void SeamLinePair::RotateToDesiredBendingAngle(int side, int k, float angle)
{
    const unsigned moving = unsigned(side + 1) % 2u;
    SeamLine& line = GetSeamLine(moving);
    Pattern* pattern = line.GetPattern();
    const std::vector<uint32_t>& points = line.GetMeshPointIndexList();
    const int face = GetFaceIndex(int(moving), k);
    if (!pattern || face < 0 || !pattern->GetPosition3DArray())
        return;
    unsigned d = 0;
    unsigned a = 0;
    unsigned b = 0;
    if (!SeamEdgeInWinding(pattern, unsigned(face), points[size_t(k)], points[size_t(k) + 1], d, a,
                           b))
        return;
    if (std::find(points.begin(), points.end(), d) != points.end())
        return;
    vec3* x = pattern->GetPosition3DArray();
    const vec3 v = x[d] - x[b];
    vec3 axis = x[b] - x[a];
    axis.normalize();
    if (moving == 1 && IsCrossed())
        axis = -axis;
    const float delta = angle - ComputeBendingAngle(k);
    mat3 rotation;
    rotation.set_rot(delta, axis);
    x[d] = rotation * v + x[b];
}

void SeamLinePair::SetRestSineAngle(float sine)
{
    m_fRestSineAngle = sine;
    ClothController* controller =
        Library::HasInstance() ? Library::GetInstance()->GetClothController() : nullptr;
    if (!CanWriteWings(controller))
        return;
    BendingWing* wings = controller->GetDeforTessal()->GetBendingWingArray();
    for (unsigned i = 0; i < m_BWCount; ++i)
        wings[unsigned(m_BWStart) + i].m_fRestAngle = sine;
}

void SeamLinePair::SetRestSineAngleFromDegree(int degree)
{
    SetRestSineAngle(std::sin(float(degree - 180) / 360.0f * kHalfTurn));
}

int SeamLinePair::GetRestSineAngleToDegree() const
{
    const float sine = std::clamp(m_fRestSineAngle, -1.0f, 1.0f);
    return int(std::trunc(std::asin(sine) / kHalfTurn * 360.0f)) + 180;
}

void SeamLinePair::SetBKScale(float scale)
{
    m_fBKScale = scale;
    ReflectBKScaleChange(Library::HasInstance() ? Library::GetInstance()->GetClothController()
                                                : nullptr);
}

void SeamLinePair::SetBKScaleToPercent(int percent)
{
    SetBKScale(float(percent) / kBKScalePercentPerUnit);
}

int SeamLinePair::GetBKScaleToPercent() const
{
    return int(std::trunc(m_fBKScale * kBKScalePercentPerUnit));
}

void SeamLinePair::ReflectBKScaleChange(ClothController* controller)
{
    if (!CanWriteWings(controller))
        return;
    BendingWing* wings = controller->GetDeforTessal()->GetBendingWingArray();
    for (unsigned i = 0; i < m_BWCount; ++i)
        wings[unsigned(m_BWStart) + i].m_fStiffnessScale = m_fBKScale;
}

bool SeamLinePair::CanWriteWings(ClothController* controller) const
{
    if (!controller || !controller->IsDeforTessalCreated() || !controller->GetDeforTessal() ||
        IsOffsetSeam() || !IsValidBW())
        return false;
    const bool inTable =
        size_t(m_BWStart) + m_BWCount <= controller->GetDeforTessal()->GetBendingWingCount();
    tsAssert(inTable, kSeamLinePairFoldFile, __LINE__);
    return inTable;
}

void SeamLinePair::CorrectSeamLineMeshPointIndex(ClothController* controller)
{
    DeforTessal* solver = controller ? controller->GetDeforTessal() : nullptr;
    if (!solver || solver->GetSpringCount() == 0)
        return;
    if (dynamic_cast<Pattern*>(m_SeamLine0.GetShape2D()) ||
        !dynamic_cast<Pattern*>(m_SeamLine1.GetShape2D()))
        return;
    const Pattern* p0 = m_SeamLine0.GetPattern();
    const Pattern* p1 = m_SeamLine1.GetPattern();
    if (!p0 || !p1)
        return;
    const std::vector<uint32_t>& toSim0 = p0->GetToSimVertexIndexList();
    const std::vector<uint32_t>& toSim1 = p1->GetToSimVertexIndexList();
    std::map<uint32_t, uint32_t> fromSim0;
    const unsigned count0 = std::min<unsigned>(p0->GetVertexCount3D(), unsigned(toSim0.size()));
    for (unsigned v = 0; v < count0; ++v)
        fromSim0[toSim0[v]] = v;
    const DeforTessalSpring* springs = solver->GetSpringArray();
    const unsigned springCount = solver->GetSpringCount();
    std::vector<uint32_t>& side0 = m_SeamLine0.GetMeshPointIndexList();
    const std::vector<uint32_t>& side1 = m_SeamLine1.GetMeshPointIndexList();
    size_t k = 0;
    for (size_t j = 0; j < side1.size() && j < side0.size(); ++j) {
        if (side1[j] >= toSim1.size())
            continue;
        const uint32_t wanted = toSim1[side1[j]];
        size_t cursor = k;
        while (cursor < m_SpringIndexList.size() &&
               !(m_SpringIndexList[cursor] < springCount &&
                 springs[m_SpringIndexList[cursor]].m_uiVertex[1] == wanted))
            ++cursor;
        if (cursor == m_SpringIndexList.size())
            continue;
        k = cursor;
        const auto mapped = fromSim0.find(springs[m_SpringIndexList[k]].m_uiVertex[0]);
        if (mapped != fromSim0.end())
            side0[j] = mapped->second;
    }
}

} // namespace Tessaline
