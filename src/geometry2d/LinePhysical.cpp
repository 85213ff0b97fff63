// Physical attributes of a line: the rubber band handed to the solver's springs, the seam
// taping with its fabric and the cross-section profile of the side geometry.
#include "geometry2d/Line.h"

#include "core/geometry/SliderUtility.h"
#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "mathsim/solver/DeforTessalSpring.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kLinePhysicalFile = "geometry2d/LinePhysical.cpp";
constexpr float kProfileSnap = 1e-5f;
constexpr float kProfileSquareFloor = 0.001f;

// The corner radius of a band of the given thickness.
float ProfileRadius(float thickness, const LineArgument& arg)
{
    const float percent = float(arg.m_RadiusPercent) / 100.0f;
    return arg.m_DoubleSide != 0 ? percent * thickness / 4.0f : percent * thickness / 2.0f;
}

float ProfileDoubleSided(int j, int count, float thickness, float r)
{
    const float e = thickness / 2.0f;
    const int o = count / 6;
    const float p = float(M_PI / 2.0) / float(o);
    const float f = float(j);
    if (j < o)
        return r - r * std::cos(f * p);
    if (j < 2 * o)
        return r + (float(j - o) / float(o)) * (e - 2.0f * r);
    if (j < 3 * o)
        return e - r + r * std::sin(float(j - 2 * o) * p);
    if (j < 4 * o)
        return e + r - r * std::cos(float(j - 3 * o) * p);
    if (j < 5 * o)
        return e + r + (float(j - 4 * o) / float(o)) * (e - 2.0f * r);
    return 2.0f * e - r + r * std::sin(float(j - 5 * o) * p);
}

float ProfileSingleSided(int j, int count, float thickness, float r, int percent)
{
    if (percent == 100)
        return r - r * std::cos(float(j) * float(M_PI) / float(count));
    const int o = count / 3;
    const float p = float(M_PI / 2.0) / float(o);
    if (j < o)
        return r - r * std::cos(float(j) * p);
    if (j < 2 * o)
        return r + float(j - o) * (thickness - 2.0f * r) / float(o);
    return thickness - r + r * std::sin(float(j - 2 * o) * p);
}

// x within 1e-5 of one of the marks snaps onto it.
float ProfileSnapTo(float x, std::initializer_list<float> marks)
{
    for (float mark : marks)
        if (std::fabs(x - mark) <= kProfileSnap)
            return mark;
    return x;
}

} // namespace

float Line::GetElasticityLength(const mat3& m) const
{
    return Get2DLength(m) * m_fRubberBandRatio;
}

void Line::SetElasticityLength(float length, const mat3& m)
{
    m_fRubberBandRatio = length / std::max(1e-5f, Get2DLength(m));
}

void Line::InitializeRubberBandSpring(DeforTessalSpring* springs)
{
    if (!springs || !m_bRubberBand)
        return;
    for (unsigned index : m_SpringIndexList) {
        springs[index].m_fRubberBandK = 0.0f;
        springs[index].m_fRubberBandLength = FLT_MAX;
    }
}

void Line::UpdateUseRubberBand(DeforTessalSpring* springs)
{
    if (!springs || m_SpringIndexList.empty() || !m_bRubberBand)
        return;
    for (unsigned index : m_SpringIndexList)
        springs[index].m_bRubberBand = true;
}

void Line::UpdateRubberBandRatio(const vec2* meshPositions, DeforTessalSpring* springs)
{
    if (!springs || !m_bRubberBand || m_SpringIndexList.empty())
        return;
    for (unsigned k = 0; k < m_SpringIndexList.size(); ++k)
        SetRubberBandRatioToSpring(meshPositions, k, m_fRubberBandRatio, springs);
}

void Line::SetRubberBandRatioToSpring(const vec2* meshPositions, unsigned k, float ratio,
                                      DeforTessalSpring* springs)
{
    if (!springs || !meshPositions || k >= m_SpringIndexList.size() ||
        size_t(k) + 1 >= m_MeshPointIndexList.size())
        return;
    const vec2 a = meshPositions[m_MeshPointIndexList[k]];
    const vec2 b = meshPositions[m_MeshPointIndexList[k + 1]];
    const float length = ratio * (b - a).norm();
    DeforTessalSpring& spring = springs[m_SpringIndexList[k]];
    // The limit only ever shortens.
    if (spring.m_fRubberBandLength >= length)
        spring.m_fRubberBandLength = length;
}

void Line::UpdateRubberBandK(const vec2*, DeforTessalSpring* springs)
{
    if (!springs || !m_bRubberBand || m_SpringIndexList.empty())
        return;
    for (unsigned index : m_SpringIndexList)
        springs[index].m_fRubberBandK += m_fRubberBandK;
}

float Line::GetDeltaFromArg(float thickness, int j, int count, const LineArgument& arg)
{
    const float r = ProfileRadius(thickness, arg);
    if (count == 2 || r == 0.0f)
        return float(j) / float(count) * thickness;
    const bool valid = r > 0.0f && count > 0 && count % 6 == 0 && j >= 0 && j <= count;
    tsAssert(valid, kLinePhysicalFile, __LINE__);
    if (!valid)
        return 0.0f;
    if (arg.m_DoubleSide != 0)
        return ProfileDoubleSided(j, count, thickness, r);
    return ProfileSingleSided(j, count, thickness, r, arg.m_RadiusPercent);
}

float Line::GetSideLengthOfDeltaFromArg(float x, float w, const LineArgument& arg)
{
    const float band = 2.0f * w;
    const float r = ProfileRadius(band, arg);
    if (r == 0.0f)
        return std::fabs(w - x);
    const bool doubleSided = arg.m_DoubleSide != 0;
    x = doubleSided ? ProfileSnapTo(x, {0.0f, r, w - r, w, w + r, band})
                    : ProfileSnapTo(x, {0.0f, r, band - r, band});
    const float base = (x - w) * (x - w) + r * r;
    float square;
    bool valid = true;
    if (x >= 0.0f && x < r)
        square = base - (r - x) * (r - x);
    else if (!doubleSided && x >= r && x < band - r)
        square = base;
    else if (doubleSided && x >= r && x < w - r)
        square = base;
    else if (doubleSided && x >= w - r && x < w)
        square = base - (r + x - w) * (r + x - w);
    else if (doubleSided && x >= w && x < w + r)
        square = base - (w + r - x) * (w + r - x);
    else if (doubleSided && x >= w + r && x < band - r)
        square = base;
    else if (x >= band - r && x <= band)
        square = base - (r - band + x) * (r - band + x);
    else
        valid = false;
    tsAssert(valid, kLinePhysicalFile, __LINE__);
    if (!valid)
        return 0.0f;
    if (std::fabs(square) < kProfileSquareFloor)
        square = 0.0f;
    tsAssert(square >= 0.0f, kLinePhysicalFile, __LINE__);
    return std::sqrt(std::max(0.0f, square));
}

float Line::GetSideRadOfDeltaFromArg(float x, float w, float length, const LineArgument& arg)
{
    if (length == 0.0f)
        return 0.0f;
    if (ProfileRadius(2.0f * w, arg) == 0.0f)
        return x < w ? 0.0f : -float(M_PI);
    if (x >= 0.0f && x < w)
        return std::acos(std::clamp((w - x) / length, -1.0f, 1.0f));
    if (x >= w && x <= 2.0f * w)
        return std::asin(std::clamp((x - w) / length, -1.0f, 1.0f)) + float(M_PI / 2.0);
    tsAssert(false, kLinePhysicalFile, __LINE__);
    return 0.0f;
}

// ---- seam taping ----

bool Line::IsLineSeamTaping() const
{
    if (!m_bSeamTaping)
        return false;
    tsAssert(m_SeamTapingFabric != nullptr, kLinePhysicalFile, __LINE__);
    return m_SeamTapingFabric != nullptr;
}

void Line::SetLineToSeamTaping(bool on)
{
    m_bSeamTaping = on;
    m_SeamTapingFabric.reset();
    if (!on)
        return;
    m_SeamTapingFabric = std::make_shared<Fabric>();
    m_SeamTapingFabric->SetSeamTapingProperty();
}

void Line::CopySeamTaping(const Line& other)
{
    if (!other.m_bSeamTaping) {
        SetLineToSeamTaping(false);
        return;
    }
    tsAssert(other.m_SeamTapingFabric != nullptr, kLinePhysicalFile, __LINE__);
    SetLineToSeamTaping(true);
    if (!other.m_SeamTapingFabric)
        return;
    if (other.m_SeamTapingFabric->GetPartialPSPPreset() >= 0)
        m_SeamTapingFabric->SetPartialPSPPreset(other.m_SeamTapingFabric->GetPartialPSPPreset());
    m_SeamTapingFabric->SetPatternPhysicalProperty(
        other.m_SeamTapingFabric->GetPatternPhysicalProperty());
}

float Line::GetSeamTapingStretch() const
{
    if (!m_SeamTapingFabric)
        return 0.0f;
    return float(
        GetAdjustedValueOnNonlinearSlider(m_SeamTapingFabric->GetSuK(), PROPERTY_STRETCH_WARP));
}

void Line::SetSeamTapingStretch(float slider)
{
    if (!m_SeamTapingFabric)
        return;
    const float value = GetRealValueOnNonlinearSlider(int(slider), PROPERTY_STRETCH_WARP);
    m_SeamTapingFabric->SetSuK(value);
    m_SeamTapingFabric->SetSvK(value);
}

float Line::GetSeamTapingShear() const
{
    if (!m_SeamTapingFabric)
        return 0.0f;
    return float(GetAdjustedValueOnNonlinearSlider(m_SeamTapingFabric->GetHK(), PROPERTY_SHEAR));
}

void Line::SetSeamTapingShear(float slider)
{
    if (m_SeamTapingFabric)
        m_SeamTapingFabric->SetHK(GetRealValueOnNonlinearSlider(int(slider), PROPERTY_SHEAR));
}

float Line::GetSeamTapingBending() const
{
    if (!m_SeamTapingFabric)
        return 0.0f;
    return float(
        GetAdjustedValueOnNonlinearSlider(m_SeamTapingFabric->GetBuK(), PROPERTY_BENDING_WARP));
}

void Line::SetSeamTapingBending(float slider)
{
    if (!m_SeamTapingFabric)
        return;
    const float value = GetRealValueOnNonlinearSlider(int(slider), PROPERTY_BENDING_WARP);
    m_SeamTapingFabric->SetBuK(value);
    m_SeamTapingFabric->SetBvK(value);
}

} // namespace Tessaline
