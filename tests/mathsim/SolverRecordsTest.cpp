#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/solver/BendingWing.h"
#include "mathsim/solver/DeforTessalProperty.h"
#include "mathsim/solver/PhysicalProperty.h"
#include "mathsim/solver/PiecewiseFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

FILE* TextStream(const char* text)
{
    FILE* f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    return f;
}

DeforTessalProperty ChangedProperty()
{
    DeforTessalProperty p;
    p.m_iSimulationMethod = DeforTessalProperty::FEM_GPU;
    p.m_iPBDRelaxMethod = DeforTessalProperty::PBD_JACOBI;
    p.m_iCGCondition = DeforTessalProperty::CG_ITERATION;
    p.m_uiCGIterationCount = 150;
    p.m_fGroundHeight = -12.5f;
    p.m_bGroundCollision = false;
    p.m_v3Gravity = vec3(0.0f, 0.0f, 0.0f);
    p.m_fDrapingSeamScale = 10.0f;
    p.m_WindProperty.m_bActivate = true;
    p.m_WindProperty.m_fStrength = 7.0f;
    p.m_WindProperty.m_fCurrentStrength = 7.0f;
    return p;
}

} // namespace

TEST(DeforTessalPropertyTest, MapRoundTripKeepsEveryValueAndMissingKeysKeepTheirs)
{
    const DeforTessalProperty written = ChangedProperty();
    ASSERT_NE(written, DeforTessalProperty());
    TSVariantMap map;
    written.Save(map);
    DeforTessalProperty read;
    read.Load(map);
    EXPECT_EQ(read, written);

    TSVariantMap partial;
    partial.addKeyVal("fGroundHeight", 3.0f);
    DeforTessalProperty other = written;
    other.Load(partial);
    EXPECT_EQ(other.m_fGroundHeight, 3.0f);
    EXPECT_EQ(other.m_uiCGIterationCount, 150u);
    EXPECT_TRUE(other.m_WindProperty.m_bActivate);
}

TEST(DeforTessalPropertyTest, TextFormReadsValuesAndTheSeparatorOfNewerVersions)
{
    const char* body = " 1 0 2 1 0 120 0.001 0 -5.5 0 -9000 0 0.2 3 0";
    FILE* v4 = TextStream(body);
    DeforTessalProperty p;
    EXPECT_TRUE(p.Load(v4, 4));
    std::fclose(v4);
    EXPECT_EQ(p.m_iSimulationMethod, 1);
    EXPECT_EQ(p.m_iPBDRelaxMethod, 2);
    EXPECT_EQ(p.m_uiCGIterationCount, 120u);
    EXPECT_FALSE(p.m_bGroundCollision);
    EXPECT_FLOAT_EQ(p.m_fGroundHeight, -5.5f);
    EXPECT_FLOAT_EQ(p.m_v3Gravity.y, -9000.0f);
    EXPECT_FALSE(p.m_bSelfCollision);

    // Version 5 needs the separator after the record; what follows stays in the stream.
    FILE* v5 = TextStream(" 0 0 0 0 1 60 0.0001 1 0 0 -9806 0 0.1 1 1|^^| 42");
    DeforTessalProperty q;
    EXPECT_TRUE(q.Load(v5, 5));
    int after = 0;
    EXPECT_EQ(std::fscanf(v5, " %d", &after), 1);
    EXPECT_EQ(after, 42);
    std::fclose(v5);

    FILE* missing = TextStream(" 0 0 0 0 1 60 0.0001 1 0 0 -9806 0 0.1 1 1 x");
    DeforTessalProperty r;
    EXPECT_FALSE(r.Load(missing, 5));
    std::fclose(missing);

    FILE* truncated = TextStream(" 1 0 2");
    DeforTessalProperty s;
    EXPECT_FALSE(s.Load(truncated, 4));
    EXPECT_EQ(s.m_iSimulationMethod, 1);
    EXPECT_EQ(s.m_uiCGIterationCount, DeforTessalProperty().m_uiCGIterationCount);
    std::fclose(truncated);
    EXPECT_FALSE(s.Load(nullptr, 4));
}

TEST(DeforTessalPropertyTest, UpdateBringsSettingsIntoRange)
{
    DeforTessalProperty p;
    p.m_iSimulationMethod = 7;
    p.m_iPBDRelaxMethod = -3;
    p.m_uiCGIterationCount = 0;
    p.m_fCGTolerance = -1.0f;
    p.m_fAirDamping = std::numeric_limits<float>::quiet_NaN();
    p.m_fDrapingSeamScale = -2.0f;
    p.Update();
    EXPECT_EQ(p.m_iSimulationMethod, DeforTessalProperty::FEM_GPU);
    EXPECT_EQ(p.m_iPBDRelaxMethod, DeforTessalProperty::PBD_GAUSS_SEIDEL);
    EXPECT_EQ(p.m_uiCGIterationCount, 1u);
    EXPECT_GT(p.m_fCGTolerance, 0.0f);
    EXPECT_TRUE(std::isfinite(p.m_fAirDamping));
    EXPECT_EQ(p.m_fDrapingSeamScale, 0.0f);
}

TEST(DeforTessalPropertyTest, PresetsSwitchOffWhatTheirSimulationMustNotFeel)
{
    DeforTessalProperty flat;
    flat.SetForFlatteningSimulation();
    EXPECT_EQ(flat.m_v3Gravity.sq_norm(), 0.0f);
    EXPECT_FALSE(flat.m_bGroundCollision);
    EXPECT_FALSE(flat.m_bBending);

    DeforTessalProperty twoD;
    twoD.SetFor2DDeformationSimulation(true, false);
    EXPECT_TRUE(twoD.m_b2DDeformation);
    EXPECT_TRUE(twoD.m_bKeepBoundary);
    EXPECT_FALSE(twoD.m_bKeepArea);
    EXPECT_EQ(twoD.m_v3Gravity.sq_norm(), 0.0f);

    DeforTessalProperty complete;
    complete.m_bUseNonlinearStiffness = false;
    complete.SetForNonlinearCompleteSimulation();
    EXPECT_TRUE(complete.m_bUseNonlinearStiffness);
    EXPECT_EQ(complete.m_iCGCondition, DeforTessalProperty::CG_RESIDUAL);
    EXPECT_LT(complete.m_fCGTolerance, DeforTessalProperty().m_fCGTolerance);
}

TEST(PhysicalPropertyTest, StabilizeBringsEachValueIntoTheSolverRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PhysicalProperty defaults;
    struct Case {
        float PhysicalProperty::*field;
        float in;
        float expected;
    };
    const Case cases[] = {
        {&PhysicalProperty::m_fDensity, nan, defaults.m_fDensity},
        {&PhysicalProperty::m_fDensity, -1.0f, 1e-6f},
        {&PhysicalProperty::m_fDensity, 5.0f, 1e-2f},
        {&PhysicalProperty::m_fThickness, 0.0f, 0.01f},
        {&PhysicalProperty::m_fSuK, 1.0f, 100.0f},
        {&PhysicalProperty::m_fSvK, std::numeric_limits<float>::infinity(), defaults.m_fSvK},
        {&PhysicalProperty::m_fHK, 2e9f, 1e8f},
        {&PhysicalProperty::m_fBuK, -5.0f, 0.0f},
        {&PhysicalProperty::m_fBuLR, 0.0f, 0.001f},
        {&PhysicalProperty::m_fBvLR, 3.0f, 1.0f},
        {&PhysicalProperty::m_fFriction, -0.5f, 0.0f},
        {&PhysicalProperty::m_fIDS, 1e6f, 100.0f},
        {&PhysicalProperty::m_fBucklingStiffnessU, nan, defaults.m_fBucklingStiffnessU},
        {&PhysicalProperty::m_fSuK, 12345.0f, 12345.0f},
    };
    for (const Case& c : cases) {
        PhysicalProperty p;
        p.*c.field = c.in;
        p.StabilizePhysicalProperty();
        EXPECT_EQ(p.*c.field, c.expected) << "input " << c.in;
    }
}

TEST(PhysicalPropertyTest, StabilizeCleansCurvesAndComparisonSeesThem)
{
    PhysicalProperty p;
    p.m_listNonlinearSuK = {{1.2f, 3.0f}, {1.0f, 1.0f}, {std::nanf(""), 2.0f}, {1.1f, -4.0f}};
    p.m_listNonlinearBuK = {{90.0f, -1.0f}, {0.0f, 0.0f}};
    p.StabilizePhysicalProperty();
    ASSERT_EQ(p.m_listNonlinearSuK.size(), 3u);
    EXPECT_EQ(p.m_listNonlinearSuK[0].m_fStretchRatio, 1.0f);
    EXPECT_EQ(p.m_listNonlinearSuK[1].m_fStretchRatio, 1.1f);
    EXPECT_EQ(p.m_listNonlinearSuK[1].m_fStiffnessRatio, 0.001f);
    EXPECT_EQ(p.m_listNonlinearBuK[0].m_fAngle, 0.0f);
    EXPECT_EQ(p.m_listNonlinearBuK[1].m_fBending, 0.0f);

    PhysicalProperty q;
    q.Copy(p);
    EXPECT_EQ(q, p);
    q.m_listNonlinearSuK[2].m_fStiffnessRatio = 2.5f;
    EXPECT_NE(q, p);
    q = p;
    q.m_RawData.m_vStretch[2].push_back(vec2(1.0f, 2.0f));
    EXPECT_NE(q, p);
}

TEST(PhysicalPropertyTest, CurvePointsAndRawDataReadBackEqual)
{
    NonlinearStiffness point(1.25f, 3.5f);
    TSVariantMap pointMap;
    point.Save(pointMap);
    NonlinearStiffness readPoint;
    EXPECT_EQ(readPoint, NonlinearStiffness(1.0f, 1.0f));
    readPoint.Load(pointMap);
    EXPECT_EQ(readPoint, point);

    NonlinearBendingStiffness bend(90.0f, 5000.0f);
    TSVariantMap bendMap;
    bend.Save(bendMap);
    NonlinearBendingStiffness readBend;
    EXPECT_EQ(readBend, NonlinearBendingStiffness(0.0f, 0.0f));
    readBend.Load(bendMap);
    EXPECT_EQ(readBend, bend);

    PhysicalProperty_RawData raw;
    raw.m_fSpecimenLength = 200.0f;
    raw.m_vStretch[0] = {vec2(1.0f, 2.0f), vec2(3.0f, 5.0f)};
    raw.m_vStretch[2] = {vec2(0.5f, 0.25f)};
    raw.m_fBendingReach[1] = 42.0f;
    TSVariantMap rawMap;
    raw.Save(rawMap);
    PhysicalProperty_RawData readRaw;
    readRaw.m_vStretch[1] = {vec2(9.0f, 9.0f)};
    readRaw.Load(rawMap);
    EXPECT_EQ(readRaw, raw);
}

TEST(PhysicalPropertyTest, CurveMultipliersInterpolateBetweenPoints)
{
    const std::vector<NonlinearStiffness> stretch = {{1.0f, 1.0f}, {1.1f, 3.0f}};
    EXPECT_FLOAT_EQ(NonlinearStiffness::Evaluate({}, 1.3f), 1.0f);
    EXPECT_FLOAT_EQ(NonlinearStiffness::Evaluate(stretch, 0.9f), 1.0f);
    EXPECT_NEAR(NonlinearStiffness::Evaluate(stretch, 1.05f), 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(NonlinearStiffness::Evaluate(stretch, 1.5f), 3.0f);

    const std::vector<NonlinearBendingStiffness> reset = {{0, 0}, {90, 5000}, {180, 10000}};
    for (float angle : {0.0f, 10.0f, 90.0f, 170.0f})
        EXPECT_NEAR(NonlinearBendingStiffness::Evaluate(reset, angle), 1.0f, 1e-5f) << angle;
    const std::vector<NonlinearBendingStiffness> stiffening = {{0, 0}, {90, 2500}, {180, 10000}};
    EXPECT_NEAR(NonlinearBendingStiffness::Evaluate(stiffening, 90.0f), 0.5f, 1e-5f);
}

TEST(PiecewiseFunctionTest, WeightsShareTheCurveAndResetRestoresValues)
{
    PiecewiseFunction f;
    f.InitializePWFunction(4);
    ASSERT_EQ(f.m_vKnot.size(), 4u);
    EXPECT_EQ(f.m_vKnot[0], 1.0f);
    f.m_vKnot = {1.0f, 1.02f, 1.05f, 1.1f};
    f.m_vValue = {1000.0f, 2000.0f, 4000.0f, 8000.0f};
    for (float r : {0.9f, 1.0f, 1.01f, 1.035f, 1.07f, 1.2f}) {
        float sum = 0.0f;
        for (unsigned i = 0; i < 4; ++i)
            sum += f.GetWeight(i, r);
        EXPECT_NEAR(sum, 1.0f, 1e-6f) << r;
    }
    EXPECT_FLOAT_EQ(f.GetInterpolatedValue(1.02f), 2000.0f);
    EXPECT_FLOAT_EQ(f.GetInterpolatedValue(1.01f), 1500.0f);
    EXPECT_FLOAT_EQ(f.GetInterpolatedValue(1.5f), 8000.0f);
    EXPECT_FLOAT_EQ(f.GetInterpolatedValue(0.5f), 1000.0f);
    EXPECT_EQ(f.GetWeight(0, 1.03f), 0.0f);
    EXPECT_EQ(f.GetWeight(9, 1.03f), 0.0f);
    f.ResetOutputData();
    EXPECT_EQ(f.m_vValue, std::vector<float>(4, PiecewiseFunction::kInitialValue));
    EXPECT_EQ(f.m_vKnot[3], 1.1f);
    EXPECT_EQ(PiecewiseFunction().GetInterpolatedValue(1.0f), 0.0f);
}

TEST(WindPropertyTest, CopyTakesEveryFieldAndVelocityFollowsTheWindKind)
{
    WindProperty w;
    w.m_bActivate = true;
    w.m_bWindType = true;
    w.m_v3Position = vec3(0, 0, 0);
    w.m_v3CurrentDirection = vec3(0, 0, 1);
    w.m_fCurrentStrength = 2.0f;
    w.m_fDecay = 0.0f;
    const WindProperty copy = w;
    EXPECT_EQ(copy.m_v3CurrentDirection, w.m_v3CurrentDirection);
    EXPECT_EQ(copy.m_fCurrentStrength, 2.0f);
    EXPECT_NEAR(copy.GetWindVelocityAt(vec3(5, 5, 100)).z, 2000.0f, 1e-2f);

    w.m_bWindType = false;
    const vec3 radial = w.GetWindVelocityAt(vec3(1000, 0, 0));
    EXPECT_NEAR(radial.x, 2000.0f, 1e-2f);
    w.m_fDecay = 1.0f;
    EXPECT_NEAR(w.GetWindVelocityAt(vec3(1000, 0, 0)).x, 2000.0f * std::exp(-1.0f), 1e-1f);
    w.m_bActivate = false;
    EXPECT_EQ(w.GetWindVelocityAt(vec3(1000, 0, 0)).sq_norm(), 0.0f);
}

TEST(BendingWingTest, RestAngleAndScaleAreTheThirdAndFourthWords)
{
    BendingWing wing;
    wing.m_fRestAngle = 0.25f;
    wing.m_fStiffnessScale = 3.0f;
    uint32_t words[4];
    std::memcpy(words, &wing, sizeof(words));
    float third = 0.0f, fourth = 0.0f;
    std::memcpy(&third, &words[2], 4);
    std::memcpy(&fourth, &words[3], 4);
    EXPECT_EQ(third, 0.25f);
    EXPECT_EQ(fourth, 3.0f);
    EXPECT_EQ(BendingWing().m_fFactor, 1.0f);
}
