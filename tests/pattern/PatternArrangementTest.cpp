#include "registry/FabricDocumentFixture.h"

#include "avatar/Arrangement.h"
#include "avatar/Pan.h"
#include "cloth/ClothController.h"
#include "meshing/Mesh2D.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Arrangement;
using Tessaline::Pattern;

// A pattern that counts its placements; the ghost placement writes the point's offset
// into every ghost position.
struct ArrangementPlacedPattern : Pattern {
    void UpdatePosition3DFromInitPlacement(bool flat) override
    {
        ++placements;
        lastFlat = flat;
    }
    void UpdatePosition3D(const Arrangement& point, vec3* out, bool) override
    {
        for (unsigned v = 0; v < GetVertexCount3D(); ++v)
            out[v] = vec3(point.GetOffset(), 0, 0);
    }
    int placements = 0;
    bool lastFlat = false;
};

struct ArrangementRenderingCloth : Tessaline::ClothController {
    void UpdateRenderingMesh(const std::vector<Pattern*>& patterns) override
    {
        renderingUpdates.push_back(patterns);
    }
    std::vector<std::vector<Pattern*>> renderingUpdates;
};

namespace {

bool IsIdentity(const mat4& m)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (m(r, c) != (r == c ? 1.0f : 0.0f))
                return false;
    return true;
}

Arrangement* NewPoint(const QString& name, const QString& pan, float arc, float height)
{
    auto* point = new Arrangement;
    point->SetName(name);
    point->SetPanName(pan);
    point->SetNormalizedPosition(arc, height);
    point->SetOffset(arc * 10.0f);
    point->SetSpiralType(2);
    return point;
}

} // namespace

// Two twin patterns of the registry's garment and three registry arrangement points, the
// first two of them twins.
class PatternArrangementFixture : public FabricDocumentFixture {
  protected:
    void SetUp() override
    {
        FabricDocumentFixture::SetUp();
        cloth = new ArrangementRenderingCloth;
        library->AddController(cloth);
        for (ArrangementPlacedPattern* pattern : {&left, &right}) {
            pattern->Shape2D::Create({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true, false,
                                     false);
            pattern->ConnectToCloth(cloth);
        }
        left.SetSymmetry(&right);
        right.SetSymmetry(&left);
        Tessaline::ElementVector<Arrangement*>& points = library->GetArrangementList();
        points.push_back(NewPoint("Chest_R", "Torso", 0.1f, 0.5f));
        points.push_back(NewPoint("Chest_L", "Torso", 0.9f, 0.5f));
        points.push_back(NewPoint("Back", "Torso", 0.5f, 0.4f));
        points[0]->SetSymmetry(points[1]);
        points[1]->SetSymmetry(points[0]);
    }

    void TearDown() override
    {
        left.SetSymmetry(nullptr);
        right.SetSymmetry(nullptr);
        FabricDocumentFixture::TearDown();
    }

    Arrangement& Point(unsigned i) { return *library->GetArrangementList()[i]; }

    ArrangementPlacedPattern left;
    ArrangementPlacedPattern right;
    ArrangementRenderingCloth* cloth = nullptr;
};

TEST_F(PatternArrangementFixture, AFreshPatternStandsOnADefaultPoint)
{
    EXPECT_EQ(left.GetArrangementName(), QString("Arrangement Point"));
    EXPECT_TRUE(left.GetArrangementPoint().GetPanName().isEmpty());
    EXPECT_EQ(left.GetArrangementSpiralType(), 1u);
    EXPECT_FLOAT_EQ(left.GetArrangementAngle(), 0.0f);
    EXPECT_EQ(left.GetArrangementPointByProperty(), 0xFFFFFFFFu);
    EXPECT_EQ(left.GetArrangementGhostPositions(), nullptr);
    EXPECT_TRUE(IsIdentity(left.GetOffsetMatrix()));
}

TEST_F(PatternArrangementFixture, TheAngleIsWrappedOnce)
{
    struct AngleCase {
        float given, stored;
    };
    const AngleCase cases[] = {{190, -170}, {-180, -180}, {180, 180},
                               {600, 240},  {-600, -240}, {-190, 170}};
    for (const AngleCase& c : cases) {
        left.SetArrangementAngleBody(c.given, false);
        EXPECT_FLOAT_EQ(left.GetArrangementAngle(), c.stored) << c.given;
    }
    EXPECT_EQ(left.placements, 0);

    left.SetArrangementAngleToPercent(0);
    EXPECT_FLOAT_EQ(left.GetArrangementAngle(), -180.0f);
    EXPECT_EQ(left.placements, 1);
    left.SetArrangementAngleBody(-90.7f, false);
    EXPECT_EQ(left.GetArrangementAngleToPercent(), 90);
    left.SetArrangementAngleBody(45.9f, false);
    EXPECT_EQ(left.GetArrangementAngleToPercent(), 225);
}

TEST_F(PatternArrangementFixture, TheTwinOnTheTwinPointTakesTheOppositeAngle)
{
    left.SetArrangementPointByProperty(0);
    EXPECT_EQ(right.GetArrangementName(), QString("Chest_L"));
    ASSERT_TRUE(left.IsSymmetricArrangementSet());
    left.SetArrangementAngle(30.0f, true);
    EXPECT_FLOAT_EQ(left.GetArrangementAngle(), 30.0f);
    EXPECT_FLOAT_EQ(right.GetArrangementAngle(), -30.0f);

    // On points that are not twins the twin keeps its angle.
    right.SetArrangementPoint(Point(2), false, true);
    EXPECT_FALSE(left.IsSymmetricArrangementSet());
    left.SetArrangementAngle(50.0f, true);
    EXPECT_FLOAT_EQ(left.GetArrangementAngle(), 50.0f);
    EXPECT_FLOAT_EQ(right.GetArrangementAngle(), -30.0f);
}

TEST_F(PatternArrangementFixture, ChoosingAPointByIndexMovesBothTwins)
{
    left.SetArrangementAngleBody(20.0f, false);
    left.SetArrangementType(Arrangement::FLAT);
    const int placedBefore = left.placements;
    cloth->renderingUpdates.clear();
    left.SetArrangementPointByProperty(0);
    EXPECT_EQ(left.GetArrangementName(), QString("Chest_R"));
    EXPECT_EQ(right.GetArrangementName(), QString("Chest_L"));
    // Name, pan, position, offset and spiral are taken; type and angle stay.
    const Arrangement& taken = left.GetArrangementPoint();
    EXPECT_EQ(taken.GetPanName(), QString("Torso"));
    EXPECT_FLOAT_EQ(left.GetNormalizedArcLength(), 0.1f);
    EXPECT_FLOAT_EQ(left.GetNormalizedHeight(), 0.5f);
    EXPECT_FLOAT_EQ(left.GetOffset(), 1.0f);
    EXPECT_EQ(left.GetArrangementSpiralType(), 2u);
    EXPECT_EQ(left.GetArrangementType(), int(Arrangement::FLAT));
    EXPECT_FLOAT_EQ(left.GetArrangementAngle(), 20.0f);
    EXPECT_EQ(left.placements, placedBefore + 1);
    EXPECT_EQ(right.placements, 1);
    ASSERT_EQ(cloth->renderingUpdates.size(), 2u);
    EXPECT_EQ(cloth->renderingUpdates[0], std::vector<Pattern*>{&left});
    EXPECT_EQ(cloth->renderingUpdates[1], std::vector<Pattern*>{&right});

    // A point without a twin leaves the twin pattern where it is.
    left.SetArrangementPointByProperty(2);
    EXPECT_EQ(left.GetArrangementName(), QString("Back"));
    EXPECT_EQ(right.GetArrangementName(), QString("Chest_L"));

    // Any other index, "not assigned" included, resets both.
    for (int index : {-1, 3}) {
        left.SetArrangementPointByProperty(0);
        left.SetArrangementPointByProperty(index);
        for (const Pattern* pattern : {&left, &right}) {
            EXPECT_EQ(pattern->GetArrangementName(), QString("Arrangement Point")) << index;
            EXPECT_TRUE(pattern->GetArrangementPoint().GetPanName().isEmpty()) << index;
        }
    }
}

TEST_F(PatternArrangementFixture, ThePanelFindsThePointRegardlessOfCaseAndListsTheChoices)
{
    Arrangement lower;
    lower.SetName("chest_l");
    left.SetArrangementPoint(lower, false, false);
    EXPECT_EQ(left.GetArrangementPointByProperty(), 1u);
    EXPECT_EQ(left.placements, 0);
    EXPECT_EQ(left.GetArrangementItem(),
              (QStringList{"Chest_R", "Chest_L", "Back", "not assigned"}));
    EXPECT_EQ(left.GetArrangementTypeItem(), (QStringList{"Flat", "Curved"}));
    EXPECT_EQ(left.GetArrangementSpiralList(), (QStringList{"Even", "Down", "Up"}));
}

TEST_F(PatternArrangementFixture, OnlyTheSettersThatPlaceAgainClearTheDrapedState)
{
    using Setter = void (*)(Pattern&);
    struct SetterCase {
        const char* what;
        Setter set;
        bool places;
    };
    const SetterCase cases[] = {
        {"up-down by property", [](Pattern& p) { p.SetUpDownReverseByProperty(true); }, false},
        {"left-right by property", [](Pattern& p) { p.SetLeftRightReverseByProperty(true); },
         false},
        {"up-down", [](Pattern& p) { p.SetArrangementUpDownReverse(true); }, true},
        {"left-right", [](Pattern& p) { p.SetArrangementLeftRightReverse(true); }, true},
        {"type", [](Pattern& p) { p.SetArrangementTypeByProperty(0); }, true},
        {"spiral", [](Pattern& p) { p.SetArrangementSpiralTypeByProperty(0); }, true},
        {"arc, kept", [](Pattern& p) { p.SetNormalizedArcLength(0.3f, false); }, false},
        {"height, placed", [](Pattern& p) { p.SetNormalizedHeight(0.3f, true); }, true},
        {"offset, placed", [](Pattern& p) { p.SetOffset(5.0f, true); }, true},
    };
    for (const SetterCase& c : cases) {
        left.SetDraped(true);
        const int before = left.placements;
        c.set(left);
        EXPECT_EQ(left.placements - before, c.places ? 1 : 0) << c.what;
        EXPECT_EQ(left.IsDraped(), !c.places) << c.what;
    }
    EXPECT_TRUE(left.GetArrangementUpDownReverse());
    EXPECT_TRUE(left.GetLeftRightReverseByProperty());
    EXPECT_EQ(left.GetArrangementTypeByProperty(), 0);
    EXPECT_EQ(left.GetArrangementSpiralTypeByProperty(), 0);
    EXPECT_FLOAT_EQ(left.GetNormalizedArcLength(), 0.3f);
    EXPECT_FLOAT_EQ(left.GetNormalizedHeight(), 0.3f);
    EXPECT_FLOAT_EQ(left.GetOffset(), 5.0f);

    left.SetArrangementPoint(Point(2), false, true);
    left.SetDraped(true);
    left.ResetTo2DArrangement();
    EXPECT_FALSE(left.IsDraped());
    EXPECT_TRUE(left.lastFlat);
    EXPECT_EQ(left.GetArrangementName(), QString("Arrangement Point"));
}

TEST_F(PatternArrangementFixture, AGhostPointLeavesThePatternAndAButtonHeadIgnoresPoints)
{
    const Tessaline::Mesh2D mesh(3, new vec2[3]{{0, 0}, {10, 0}, {0, 10}}, 1,
                                 new unsigned[3]{0, 1, 2});
    left.Mesh2D::CopyMeshData(&mesh);
    ASSERT_EQ(left.GetVertexCount3D(), 3u);
    left.SetArrangementPoint(Point(2), true, true);
    EXPECT_EQ(left.GetArrangementName(), QString("Arrangement Point"));
    EXPECT_EQ(left.placements, 0);
    ASSERT_NE(left.GetArrangementGhostPositions(), nullptr);
    for (unsigned v = 0; v < 3; ++v)
        EXPECT_FLOAT_EQ(left.GetArrangementGhostPositions()[v].x, Point(2).GetOffset());

    ArrangementPlacedPattern head;
    head.FabricShape2D::Create(false, false, true, false);
    ASSERT_TRUE(head.IsButtonHead());
    head.SetArrangementPoint(Point(0), true, true);
    head.SetArrangementPoint(Point(0), false, true);
    EXPECT_EQ(head.GetArrangementGhostPositions(), nullptr);
    EXPECT_EQ(head.GetArrangementName(), QString("Arrangement Point"));
    EXPECT_EQ(head.placements, 0);
    EXPECT_FALSE(head.IsRealPattern());
}

TEST_F(PatternArrangementFixture, TheArrangementMatrixIsTheSurfaceFrameOfTheWidenedPan)
{
    // No such pan: the identity.
    left.SetArrangementPoint(Point(2), false, false);
    EXPECT_TRUE(IsIdentity(left.GetArrangementMatrix()));

    auto* torso = new Tessaline::Pan;
    torso->SetName("Torso");
    library->GetPanList().push_back(torso);
    struct FrameCase {
        float arc;
        vec3 origin, tangent, normal;
    };
    // Radius 50 widened by the offset 10; the height coordinate is a quarter of 1000 mm.
    const FrameCase cases[] = {{0.0f, {0, 250, 60}, {1, 0, 0}, {0, 0, 1}},
                               {0.25f, {60, 250, 0}, {0, 0, -1}, {1, 0, 0}}};
    for (const FrameCase& c : cases) {
        left.SetNormalizedArcLength(c.arc, false);
        left.SetNormalizedHeight(0.25f, false);
        left.SetOffset(10.0f, false);
        const mat4 frame = left.GetArrangementMatrix();
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(frame(r, 3), (&c.origin.x)[r], 0.2f) << c.arc << " row " << r;
            EXPECT_NEAR(frame(r, 0), (&c.tangent.x)[r], 0.05f) << c.arc << " row " << r;
            EXPECT_NEAR(frame(r, 1), r == 1 ? 1.0f : 0.0f, 1e-5f) << c.arc << " row " << r;
            EXPECT_NEAR(frame(r, 2), (&c.normal.x)[r], 0.05f) << c.arc << " row " << r;
        }
    }
    // The pan itself is not widened.
    EXPECT_FLOAT_EQ(torso->GetRadiusX(), 50.0f);
}
