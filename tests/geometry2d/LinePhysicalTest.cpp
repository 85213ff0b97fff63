// Rubber bands handed to the solver's springs and the side-geometry profile.
#include "LineTestSupport.h"

#include "mathsim/solver/DeforTessalSpring.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace Tessaline;
using LineTestSupport::LineBuilder;

TEST(LinePhysicalTest, ElasticityLengthIsTheRatioOfTheLength)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {100, 0});
    EXPECT_FLOAT_EQ(line->GetElasticityLength(mat3()), 80.0f);
    line->SetElasticityLength(50.0f, mat3());
    EXPECT_FLOAT_EQ(line->GetRubberBandRatio(), 0.5f);
    Point* p = b.MakePoint({3, 3});
    Line* point = b.Straight(p, p);
    point->SetElasticityLength(1e-5f, mat3());
    EXPECT_FLOAT_EQ(point->GetRubberBandRatio(), 1.0f);
}

// A rubber-band line over three mesh points (two springs, indices 1 and 2 of the array).
class RubberBandTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        line = b.Straight({0, 0}, {20, 0});
        line->GetMeshPointIndexList() = {0, 1, 2};
        line->GetSpringIndexList() = {1, 2};
        line->SetUseRubberBand(true);
        line->SetRubberBandK(5.0f);
        line->SetRubberBandRatio(0.5f);
    }
    LineBuilder b;
    Line* line = nullptr;
    DeforTessalSpring springs[3];
    const vec2 mesh[3] = {{0, 0}, {10, 0}, {30, 0}};
};

TEST_F(RubberBandTest, SettingUpAndApplyingTheBand)
{
    springs[1].m_fRubberBandK = 7.0f;
    springs[1].m_fRubberBandLength = 3.0f;
    line->InitializeRubberBandSpring(springs);
    EXPECT_EQ(springs[1].m_fRubberBandK, 0.0f);
    EXPECT_EQ(springs[1].m_fRubberBandLength, FLT_MAX);
    line->UpdateUseRubberBand(springs);
    line->UpdateRubberBandRatio(mesh, springs);
    line->UpdateRubberBandK(mesh, springs);
    line->UpdateRubberBandK(mesh, springs);
    EXPECT_TRUE(springs[1].m_bRubberBand && springs[2].m_bRubberBand);
    EXPECT_FALSE(springs[0].m_bRubberBand);
    EXPECT_FLOAT_EQ(springs[1].m_fRubberBandLength, 5.0f);
    EXPECT_FLOAT_EQ(springs[2].m_fRubberBandLength, 10.0f);
    EXPECT_FLOAT_EQ(springs[1].m_fRubberBandK, 10.0f);
    EXPECT_EQ(springs[0].m_fRubberBandK, 0.0f);
}

TEST_F(RubberBandTest, SpringLimitOnlyShortens)
{
    line->InitializeRubberBandSpring(springs);
    line->SetRubberBandRatioToSpring(mesh, 0, 0.5f, springs);
    line->SetRubberBandRatioToSpring(mesh, 0, 0.9f, springs);
    EXPECT_FLOAT_EQ(springs[1].m_fRubberBandLength, 5.0f);
    line->SetRubberBandRatioToSpring(mesh, 0, 0.2f, springs);
    EXPECT_FLOAT_EQ(springs[1].m_fRubberBandLength, 2.0f);
}

TEST_F(RubberBandTest, LineWithoutBandOrSpringsLeavesThemAlone)
{
    line->SetUseRubberBand(false);
    springs[1].m_fRubberBandK = 7.0f;
    line->InitializeRubberBandSpring(springs);
    line->UpdateUseRubberBand(springs);
    line->UpdateRubberBandRatio(mesh, springs);
    line->UpdateRubberBandK(mesh, springs);
    EXPECT_EQ(springs[1].m_fRubberBandK, 7.0f);
    EXPECT_FALSE(springs[1].m_bRubberBand);
    EXPECT_EQ(springs[2].m_fRubberBandLength, FLT_MAX);
    line->SetUseRubberBand(true);
    line->UpdateRubberBandK(mesh, nullptr);
    line->InitializeRubberBandSpring(nullptr);
}

TEST(LinePhysicalTest, FlatProfilesAreEvenSteps)
{
    for (int percent : {0, 50, 100}) {
        const LineArgument arg{1, percent};
        EXPECT_FLOAT_EQ(Line::GetDeltaFromArg(6.0f, 1, 2, arg), 3.0f);
    }
    const LineArgument flat{0, 0};
    for (int j = 0; j <= 12; ++j)
        EXPECT_FLOAT_EQ(Line::GetDeltaFromArg(6.0f, j, 12, flat), 0.5f * j);
}

TEST(LinePhysicalTest, SingleSidedFullRadiusIsAHalfCircle)
{
    const LineArgument arg{0, 100};
    const float t = 8.0f;
    EXPECT_FLOAT_EQ(Line::GetDeltaFromArg(t, 0, 12, arg), 0.0f);
    EXPECT_NEAR(Line::GetDeltaFromArg(t, 12, 12, arg), t, 1e-5f);
    for (int j = 0; j <= 12; ++j)
        EXPECT_NEAR(Line::GetDeltaFromArg(t, j, 12, arg), 4.0f - 4.0f * std::cos(j * M_PI / 12),
                    1e-5);
}

TEST(LinePhysicalTest, RoundedProfilesRiseAcrossTheBand)
{
    for (const LineArgument& arg :
         {LineArgument{0, 50}, LineArgument{1, 50}, LineArgument{1, 100}}) {
        float previous = -1.0f;
        for (int j = 0; j <= 12; ++j) {
            const float delta = Line::GetDeltaFromArg(8.0f, j, 12, arg);
            EXPECT_GE(delta, previous); // a full radius leaves no straight part: samples repeat
            previous = delta;
        }
        EXPECT_NEAR(previous, 8.0f, 1e-4f);
    }
    // Double-sided: the middle of the band is reached half-way.
    EXPECT_NEAR(Line::GetDeltaFromArg(8.0f, 6, 12, LineArgument{1, 50}), 4.0f, 1e-4f);
}

TEST(LinePhysicalTest, SideLengthsAndAnglesOfTheProfile)
{
    const LineArgument flat{0, 0};
    EXPECT_FLOAT_EQ(Line::GetSideLengthOfDeltaFromArg(1.0f, 4.0f, flat), 3.0f);
    EXPECT_EQ(Line::GetSideRadOfDeltaFromArg(1.0f, 4.0f, 3.0f, flat), 0.0f);
    EXPECT_FLOAT_EQ(Line::GetSideRadOfDeltaFromArg(5.0f, 4.0f, 1.0f, flat), -float(M_PI));
    // A half circle of radius 4 round the centre: every profile point lies 4 from it.
    const LineArgument round{0, 100};
    for (float x : {0.0f, 1.0f, 2.5f, 4.0f, 6.0f, 8.0f})
        EXPECT_NEAR(Line::GetSideLengthOfDeltaFromArg(x, 4.0f, round), 4.0f, 1e-3f) << x;
    EXPECT_NEAR(Line::GetSideRadOfDeltaFromArg(4.0f, 4.0f, 4.0f, round), M_PI / 2, 1e-6);
    EXPECT_NEAR(Line::GetSideRadOfDeltaFromArg(0.0f, 4.0f, 4.0f, round), 0.0, 1e-6);
    EXPECT_EQ(Line::GetSideRadOfDeltaFromArg(1.0f, 4.0f, 0.0f, round), 0.0f);
}
