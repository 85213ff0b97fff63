// Positions of a parametric line on the simulation mesh, and its rebuilding after a cut.
#include "sewingstyle/ParametricLine.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <QtCore/QPointF>

#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kParametricLineMeshFile = "sewingstyle/ParametricLineMesh.cpp";
constexpr float kMeshAlphaTolerance = 1e-5f;
constexpr float kSubRatioSnap = 0.001f;
// Probe steps and acceptance of a rebuilt piece, millimetres.
constexpr float kCutProbeStep = 0.5f;
constexpr int kCutAttempts = 9;
constexpr float kCutMinimumLength = 0.5f;
constexpr float kCutLengthRatioTolerance = 0.1f;
constexpr float kCutLengthTolerance = 5.0f;

const std::vector<float>& MeshAlphas(Line* line, bool use2D)
{
    return use2D ? line->GetMeshPointMeshAlphaList() : line->GetMeshPointAlphaList();
}

// The 3D position at a ratio of a line among its mesh points; false without two of them.
bool MeshPositionAt(Line* line, float ratio, bool use2D, const vec3* positions, vec3& out)
{
    const std::vector<unsigned>& points = line->GetMeshPointIndexList();
    if (points.size() < 2 || !positions)
        return false;
    const unsigned i = ParametricLine::GetMeshPointIndexToAlpha(ratio, line, use2D);
    if (i + 1 >= points.size())
        return false;
    const float t = ParametricLine::GetAlphaToMeshPointIndex(i, line, ratio, use2D);
    out = positions[points[i]] * (1.0f - t) + positions[points[i + 1]] * t;
    return true;
}

// Whether the outline runs counter-clockwise (positive area of its drawn polyline).
bool IsCounterClockwise(const LineList& lines)
{
    std::vector<QPointF> polyline(lines.GetDrawPointCount());
    if (polyline.size() < 3)
        return false;
    lines.GetDrawPointList(polyline.data());
    double area = 0.0;
    for (size_t i = 0; i < polyline.size(); ++i) {
        const QPointF& a = polyline[i];
        const QPointF& b = polyline[(i + 1) % polyline.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area > 0.0;
}

} // namespace

unsigned ParametricLine::GetMeshPointIndexToAlpha(float ratio, Line* line, bool use2D)
{
    const std::vector<float>& alphas = MeshAlphas(line, use2D);
    const std::vector<float>& other = MeshAlphas(line, !use2D);
    if (alphas.empty() || other.empty() || ratio < alphas.front())
        return 0;
    const size_t n = alphas.size();
    if (n < 2)
        return 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (std::fabs(alphas[i] - ratio) < kMeshAlphaTolerance ||
            (alphas[i] < ratio && ratio < alphas[i + 1]))
            return unsigned(i);
    }
    return unsigned(n - 2);
}

float ParametricLine::GetAlphaToMeshPointIndex(unsigned segment, Line* line, float ratio,
                                               bool use2D)
{
    const std::vector<float>& alphas = MeshAlphas(line, use2D);
    const std::vector<float>& other = MeshAlphas(line, !use2D);
    if (alphas.empty() || other.empty() || segment + 1 >= alphas.size())
        return 0.0f;
    const float span = alphas[segment + 1] - alphas[segment];
    if (span < kSubRatioSnap)
        return 0.0f;
    const float t = (ratio - alphas[segment]) / span;
    if (t < 0.0f || std::fabs(t) < kSubRatioSnap)
        return 0.0f;
    if (t > 1.0f || std::fabs(t - 1.0f) < kSubRatioSnap)
        return 1.0f;
    return t;
}

void ParametricLine::GetBothEndPts(vec3& start, vec3& end, bool use2D) const
{
    const Pattern* const pattern = GetPattern();
    if (!pattern || !m_pStartLine || !m_pEndLine)
        return;
    const vec3* positions = pattern->GetPosition3DArray();
    vec3 a, b;
    if (!MeshPositionAt(m_pStartLine, m_fStartRatio, use2D, positions, a) ||
        !MeshPositionAt(m_pEndLine, m_fEndRatio, use2D, positions, b))
        return;
    start = a;
    end = b;
}

bool ParametricLine::Get3DPositionAndMeshIndexFromLengthParam(float lengthParam, vec3& position,
                                                              int& meshPoint0, int& meshPoint1,
                                                              bool use2D) const
{
    const Pattern* const pattern = GetPattern();
    tsAssert(pattern != nullptr, kParametricLineMeshFile, __LINE__);
    if (!pattern || !m_pShape)
        return false;
    const vec3 found = m_pShape->GetLineList().Get3DPositionAndIndex(
        lengthParam, meshPoint0, meshPoint1, pattern->GetPosition3DArray(), use2D);
    if (meshPoint0 < 0 && meshPoint1 < 0)
        return false;
    position = found;
    return true;
}

void ParametricLine::Get3DPositionWithGivenNumber(std::vector<vec3>& out, unsigned count) const
{
    const Pattern* const pattern = GetPattern();
    if (count == 0 || !pattern || !m_pShape)
        return;
    float s = 0.0f, e = 0.0f;
    GetEnds(false, s, e);
    if (m_bDirection && e < s)
        e += 1.0f;
    else if (!m_bDirection && s < e)
        e -= 1.0f;
    const vec3* positions = pattern->GetPosition3DArray();
    for (unsigned i = 0; i < count; ++i) {
        const float fraction = count == 1 ? 0.0f : float(i) / float(count - 1);
        const float p = WrapLengthParam(s + (e - s) * fraction);
        int i0 = -1, i1 = -1;
        const vec3 position =
            m_pShape->GetLineList().Get3DPositionAndIndex(p, i0, i1, positions, true);
        out.push_back(i0 < 0 || i1 < 0 ? vec3(0.0f, 0.0f, 0.0f) : position);
    }
}

bool ParametricLine::GetDirectionAfterCutting(bool keep, bool notPattern, bool check) const
{
    tsAssert(m_pShape != nullptr, kParametricLineMeshFile, __LINE__);
    if (!m_pShape || notPattern || !check)
        return m_bDirection;
    if (m_pShape->IsHole())
        return IsCounterClockwise(m_pShape->GetLineList()) ? !m_bDirection : m_bDirection;
    return keep ? m_bDirection : !m_bDirection;
}

bool ParametricLine::CreateAfterCutting(Shape2D* newShape, ParametricLine* old, float from,
                                        float to, bool keep, bool check)
{
    if (!newShape || !old || !old->m_pShape)
        return false;
    const mat3 toNew = newShape->GetWtoL() * old->m_pShape->GetLtoW();
    const float oldLength = old->GetLength(false);
    if (!(oldLength > 0.0f))
        return false;
    const float target = (to - from) * oldLength;
    const float step = kCutProbeStep / oldLength;
    const LineList& lines = newShape->GetLineList();
    const bool direction =
        old->GetDirectionAfterCutting(keep, dynamic_cast<Pattern*>(newShape) == nullptr, check);
    for (int k = 1; k <= kCutAttempts; ++k) {
        const float eps = float(k) * step;
        if (from + eps >= to - eps)
            return false;
        vec2 closest;
        float unused = 0.0f;
        Line* const startLine =
            lines.GetClosestLine(toNew * old->GetLocalPosition(from + eps), closest, unused);
        Line* const endLine =
            lines.GetClosestLine(toNew * old->GetLocalPosition(to - eps), closest, unused);
        if (!startLine || !endLine)
            return false;
        float startRatio = 0.0f, endRatio = 0.0f;
        startLine->GetClosestPositionAndAlpha(toNew * old->GetLocalPosition(from), closest,
                                              startRatio);
        endLine->GetClosestPositionAndAlpha(toNew * old->GetLocalPosition(to), closest, endRatio);
        Create(newShape, startLine, endLine, startRatio, endRatio, direction);
        const float length = GetLength(false);
        const bool close =
            (target > 0.0f && std::fabs(length / target - 1.0f) <= kCutLengthRatioTolerance) ||
            std::fabs(length - target) <= kCutLengthTolerance;
        if (length >= kCutMinimumLength && close)
            return true;
    }
    return false;
}

} // namespace Tessaline
