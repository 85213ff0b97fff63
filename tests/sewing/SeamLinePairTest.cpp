// The smallest unit of sewing: two seam lines matched point for point. Its queries, the
// fold settings and their conversions, pressing and the bending angle across the seam on
// two meshed squares sewn along their first lines, and the fold handed to the solver.
#include "sewing/SquareGarment.h"

#include "cloth/ClothController.h"
#include "mathsim/solver/DeforTessal.h"
#include "registry/Library.h"
#include "sewing/SeamLinePair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Tessaline;
using ParametricLineTestSupport::LineAt;
using SewingTestFixtures::SquareGarment;

namespace {

constexpr float kHalfTurn = 3.14159265f;

// Two squares sewn along their first lines (0, 0) .. (100, 0), both with the outline, mesh
// points 0 .. 4 on each side. Square A lies flat in z = 0 above the seam; square B is placed
// by the test.
struct SewnSquares {
    SewnSquares()
    {
        a.Place3D([](const vec2& p) { return vec3(p.x, p.y, 0.0f); });
        for (SquareGarment* g : {&a, &b}) {
            SeamLine line;
            line.Create(g->pattern.get(), vec3(1, 0, 0), LineAt(*g->pattern, 0),
                        LineAt(*g->pattern, 1), 0.0f, 0.0f, true);
            line.SetStartLengthParamForMesh(0.0f);
            line.SetEndLengthParamForMesh(0.25f);
            line.MakeSegmentList(true);
            line.MakeMeshPointIndexList();
            sides.push_back(std::make_unique<SeamLine>());
            sides.back()->Copy(&line);
        }
        pair = std::make_unique<SeamLinePair>(sides[0].get(), sides[1].get(), false);
    }
    // B flat beside A (mirrored below the seam), or folded up or down about the seam.
    void FlatB()
    {
        b.Place3D([](const vec2& p) { return vec3(p.x, -p.y, 0.0f); });
    }
    void FoldB(float side)
    {
        b.Place3D([side](const vec2& p) { return vec3(p.x, 0.0f, side * p.y); });
    }

    SquareGarment a;
    SquareGarment b;
    std::vector<std::unique_ptr<SeamLine>> sides;
    std::unique_ptr<SeamLinePair> pair;
};

// A garment whose solver counts as built.
class BuiltCloth : public ClothController {
  public:
    bool IsDeforTessalCreated() const override { return true; }
};

} // namespace

TEST(SeamLinePairTest, ConstructionCopiesBothSidesAndMarksLeftAndRight)
{
    SewnSquares s;
    const SeamLinePair& pair = *s.pair;
    EXPECT_TRUE(pair.GetSeamLine(0).IsSame(s.sides[0].get()));
    EXPECT_EQ(pair.GetSeamLine(0).GetConstShape2D(), s.a.pattern.get());
    EXPECT_EQ(pair.GetSeamLine(1).GetConstShape2D(), s.b.pattern.get());
    EXPECT_TRUE(pair.GetSeamLine(0).IsLeft());
    EXPECT_FALSE(pair.GetSeamLine(1).IsLeft());
    EXPECT_EQ(pair.GetSeamLine(1).GetMeshPointIndexList(), (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(pair.GetBWStart(), -1);
    EXPECT_FALSE(pair.IsValidBW());
    EXPECT_TRUE(pair.IsBoundaryToBoundary());
    EXPECT_FALSE(pair.IsOffsetSeam());
    EXPECT_EQ(s.pair->GetConnectedShape(s.a.pattern.get()), s.b.pattern.get());
    EXPECT_EQ(s.pair->GetConnectedShape(s.b.pattern.get()), s.a.pattern.get());

    Pattern* pattern = nullptr;
    Line* line = nullptr;
    // Only the lowest bit of the side counts: 2 looks at seam line 1.
    s.pair->GetAdjacentSeamedPatternAndLine(2, pattern, line);
    EXPECT_EQ(pattern, s.b.pattern.get());
    EXPECT_EQ(line, LineAt(*s.b.pattern, 0));

    SeamLinePair same(s.sides[1].get(), s.sides[0].get(), false);
    EXPECT_TRUE(s.pair->IsSame(&same));
}

TEST(SeamLinePairTest, FoldAndPressSettingsConvertDegreesAndPercent)
{
    SeamLinePair pair;
    pair.SetRestSineAngleFromDegree(180);
    EXPECT_FLOAT_EQ(pair.GetRestSineAngle(), 0.0f);
    struct Case {
        float sine;
        int degree;
    };
    for (const Case& c : {Case{1.0f, 360}, Case{-1.0f, 0}, Case{0.0f, 180}}) {
        pair.SetRestSineAngle(c.sine);
        EXPECT_EQ(pair.GetRestSineAngleToDegree(), c.degree) << c.sine;
    }
    // Degrees are truncated toward the flat seam, not rounded.
    pair.SetRestSineAngleFromDegree(90);
    EXPECT_NEAR(pair.GetRestSineAngle(), -std::sqrt(0.5f), 1e-6f);
    for (float degree : {90.6f, 269.4f}) {
        pair.SetRestSineAngle(std::sin((degree - 180.0f) / 360.0f * kHalfTurn));
        EXPECT_EQ(pair.GetRestSineAngleToDegree(), int(degree) + (degree < 180.0f ? 1 : 0))
            << degree;
    }

    EXPECT_EQ(pair.GetBKScaleToPercent(), 5);
    pair.SetBKScaleToPercent(7);
    EXPECT_FLOAT_EQ(pair.GetBKScale(), 1.4f);
    EXPECT_EQ(pair.GetBKScaleToPercent(), 7);
}

TEST(SeamLinePairTest, LengthRatioAllowsThirtyTimes)
{
    SewnSquares s;
    struct Case {
        float endRatio; // of seam line 1 on its first line
        bool check;
        bool valid;
    };
    // Seam line 0 is 100 mm; seam line 1 runs from 0 to the end ratio of 100 mm.
    const Case cases[] = {
        {1.0f / 30.0f, true, true},
        {1.0f / 30.01f, true, false},
        {1.0f / 30.01f, false, true},
    };
    for (const Case& c : cases) {
        SeamLine& short1 = s.pair->GetSeamLine(1);
        short1.Create(s.b.pattern.get(), vec3(), LineAt(*s.b.pattern, 0), LineAt(*s.b.pattern, 0),
                      0.0f, c.endRatio, true);
        EXPECT_EQ(s.pair->IsValidLengthRatio(c.check), c.valid) << c.endRatio;
    }
}

TEST(SeamLinePairTest, FoldableNeedsTwoPatternsMadeByTheUserAndMatchedPointsWithinThreeMm)
{
    for (float gap : {3.0f, 3.001f}) {
        SewnSquares s;
        s.pair->SetEditable(true);
        s.b.Place3D([gap](const vec2& p) { return vec3(p.x, -p.y, p.x == 50.0f ? gap : 0.0f); });
        EXPECT_EQ(s.pair->IsFoldable(), gap <= 3.0f) << gap;
    }
    SewnSquares s;
    s.FlatB();
    s.pair->SetEditable(false);
    EXPECT_FALSE(s.pair->IsFoldable());
    s.pair->SetEditable(true);
    EXPECT_TRUE(s.pair->IsFoldable());
    s.pair->GetSeamLine(1).GetMeshPointIndexList().pop_back();
    EXPECT_FALSE(s.pair->IsFoldable());
    s.pair->GetSeamLine(0).GetMeshPointIndexList().clear();
    s.pair->GetSeamLine(1).GetMeshPointIndexList().clear();
    EXPECT_TRUE(s.pair->IsFoldable());

    SeamLinePair onePattern(s.sides[0].get(), s.sides[0].get(), false);
    onePattern.SetEditable(true);
    EXPECT_FALSE(onePattern.IsFoldable());
}

TEST(SeamLinePairTest, BendingAngleIsFlatSideBySideAndAQuarterTurnWhenFolded)
{
    SewnSquares s;
    s.FlatB();
    EXPECT_TRUE(s.pair->IsCrossed());
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(s.pair->ComputeBendingAngle(k), kHalfTurn, 1e-4f) << k;
    EXPECT_FLOAT_EQ(s.pair->ComputeBendingAngle(-1), kHalfTurn);
    EXPECT_FLOAT_EQ(s.pair->ComputeBendingAngle(4), kHalfTurn);

    float up = 0.0f;
    for (float side : {1.0f, -1.0f}) {
        s.FoldB(side);
        const float angle = s.pair->ComputeBendingAngle(1);
        EXPECT_NEAR(std::fabs(angle - kHalfTurn), kHalfTurn / 2.0f, 1e-4f) << side;
        if (side > 0.0f)
            up = angle;
        else
            EXPECT_NEAR(angle - kHalfTurn, kHalfTurn - up, 1e-4f);
    }
}

TEST(SeamLinePairTest, PressFoldsFlatTheWayTheSeamIsBent)
{
    SewnSquares s;
    s.FoldB(1.0f);
    s.pair->Press();
    const float up = s.pair->GetRestSineAngle();
    EXPECT_EQ(std::fabs(up), 1.0f);
    s.FoldB(-1.0f);
    s.pair->Press();
    EXPECT_EQ(s.pair->GetRestSineAngle(), -up);

    // Not enough mesh points: nothing changes.
    s.pair->GetSeamLine(1).GetMeshPointIndexList().resize(1);
    s.pair->SetRestSineAngle(0.25f);
    s.pair->Press();
    EXPECT_EQ(s.pair->GetRestSineAngle(), 0.25f);
}

TEST(SeamLinePairTest, RotationTurnsTheOtherSidesTriangleToTheWantedAngle)
{
    SewnSquares s;
    s.FoldB(1.0f);
    for (float wanted : {kHalfTurn, kHalfTurn * 0.75f, kHalfTurn * 1.25f}) {
        s.pair->RotateToDesiredBendingAngle(0, 1, wanted);
        EXPECT_NEAR(s.pair->ComputeBendingAngle(1), wanted, 1e-3f) << wanted;
    }
    // Side 0 stays where it was.
    EXPECT_EQ(s.a.pattern->GetPosition3DArray()[0], vec3(0, 0, 0));
}

TEST(SeamLinePairTest, FoldSettingsReachThePairsWingsInTheSolverOnly)
{
    Library::DestroyInstance();
    Library* library = Library::GetInstance();
    SewnSquares s;
    s.FlatB();
    auto* cloth = new BuiltCloth;
    library->AddController(cloth);

    // The pair's matched points become seam springs of the solver; wings 2 and 3 are the
    // pair's, wings 0, 1 and 4 belong to other seams.
    const unsigned countA = s.a.pattern->GetVertexCount3D();
    const unsigned countB = s.b.pattern->GetVertexCount3D();
    std::vector<vec3> positions(s.a.pattern->GetPosition3DArray(),
                                s.a.pattern->GetPosition3DArray() + countA);
    positions.insert(positions.end(), s.b.pattern->GetPosition3DArray(),
                     s.b.pattern->GetPosition3DArray() + countB);
    std::vector<unsigned> triangles(s.a.pattern->GetTriangleToVertexIndex3D(),
                                    s.a.pattern->GetTriangleToVertexIndex3D() +
                                        3 * s.a.pattern->GetTriangleCount3D());
    for (unsigned i = 0; i < 3 * s.b.pattern->GetTriangleCount3D(); ++i)
        triangles.push_back(s.b.pattern->GetTriangleToVertexIndex3D()[i] + countA);
    std::vector<unsigned> seamPairs;
    const std::vector<uint32_t>& side0 = s.pair->GetSeamLine(0).GetMeshPointIndexList();
    const std::vector<uint32_t>& side1 = s.pair->GetSeamLine(1).GetMeshPointIndexList();
    for (size_t k = 0; k < side0.size(); ++k) {
        seamPairs.push_back(side0[k]);
        seamPairs.push_back(side1[k] + countA);
    }
    const std::vector<BendingWing> wings(5);
    const std::vector<float> seamFloats(side0.size(), 0.0f);
    const std::vector<unsigned> layers(triangles.size() / 3, 1u);
    auto solver = std::make_unique<DeforTessal>();
    ASSERT_TRUE(solver->Create(
        unsigned(positions.size()), unsigned(positions.size()), positions.data(), 0, nullptr,
        unsigned(triangles.size() / 3), unsigned(triangles.size() / 3), triangles.data(),
        triangles.data(), nullptr, unsigned(wings.size()), wings.data(), unsigned(side0.size()),
        seamPairs.data(), seamFloats.data(), 0, nullptr, nullptr, layers.data(), 0, nullptr, 0,
        nullptr, {}, {}, {}, {}, DeforTessalProperty(), 1));
    // The seam springs come last, one per matched pair, joining the matched vertices; the
    // sides coincide in 3D, so each rests at length 0.
    const unsigned springCount = solver->GetSpringCount();
    ASSERT_GE(springCount, side0.size());
    for (size_t k = 0; k < side0.size(); ++k) {
        const DeforTessalSpring& spring = solver->GetSpringArray()[springCount - side0.size() + k];
        EXPECT_EQ(spring.m_uiVertex[0], side0[k]);
        EXPECT_EQ(spring.m_uiVertex[1], side1[k] + countA);
        EXPECT_NEAR(spring.m_fRestLength, 0.0f, 1e-4f);
    }
    ASSERT_EQ(solver->GetBendingWingCount(), 5u);
    cloth->SetDeforTessal(std::move(solver));

    s.pair->SetRestSineAngle(0.5f);
    const BendingWing* table = cloth->GetDeforTessal()->GetBendingWingArray();
    EXPECT_EQ(table[2].m_fRestAngle, 0.0f) << "no wing run yet";
    s.pair->SetBWStart(2);
    s.pair->SetBWCount(2);
    s.pair->SetRestSineAngle(0.5f);
    s.pair->SetBKScaleToPercent(10);
    for (unsigned w = 0; w < 5; ++w) {
        const bool own = w == 2 || w == 3;
        EXPECT_EQ(table[w].m_fRestAngle, own ? 0.5f : 0.0f) << w;
        EXPECT_EQ(table[w].m_fStiffnessScale, own ? 2.0f : 1.0f) << w;
    }
    // An offset seam has no wings to write.
    s.pair->SetOffsetOnBoundary(true);
    s.pair->SetRestSineAngle(-1.0f);
    EXPECT_EQ(table[2].m_fRestAngle, 0.5f);
    // A run past the table is refused.
    s.pair->SetOffsetOnBoundary(false);
    s.pair->SetBWStart(4);
    EXPECT_THROW(s.pair->SetRestSineAngle(1.0f), std::exception);
    EXPECT_EQ(table[4].m_fRestAngle, 0.0f);
    library->DeleteClothController(false);
    Library::DestroyInstance();
}
