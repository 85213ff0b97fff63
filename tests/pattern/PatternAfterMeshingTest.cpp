// What a pattern renews after meshing and after a change of shape: the order of the steps,
// pins bound to mesh vertices, the constraint tables, picking, steam data and the reset of
// the placement.
#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "avatar/SkinController.h"
#include "fabric/Pin.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tessaline::Pattern;
using Tessaline::Pin;

namespace {

// A 20 x 10 rectangle meshed by its corners and the midpoints of its long sides:
// 0 (0, 0), 1 (10, 0), 2 (20, 0), 3 (20, 10), 4 (10, 10), 5 (0, 10).
void MakeStripPattern(Pattern& pattern)
{
    pattern.Tessaline::Shape2D::Create({{0, 0}, {20, 0}, {20, 10}, {0, 10}}, nullptr, true, false,
                                       false);
    std::vector<vec2> flat = {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {0, 10}};
    std::vector<vec3> positions(flat.size(), vec3(0, 0, 0));
    std::vector<unsigned int> triangles = {0, 1, 4, 0, 4, 5, 1, 2, 3, 1, 3, 4};
    pattern.MakeMesh(positions, flat, triangles);
}

// A pattern that records the renewal steps it is asked to take.
struct StepRecordingPattern : Pattern {
    void UpdateStitchRelated() override { steps.push_back("stitches"); }
    void UpdatePuckeringRelated() override { steps.push_back("puckerings"); }
    void UpdateOuterSeamLineRelated() override { steps.push_back("outer seam allowance"); }
    void Update2DMeasure() override { steps.push_back("measures"); }
    void SetRestPositionToPrintOverlayAndStitch(bool prints, bool stitches, bool puckerings,
                                                bool seams) override
    {
        steps.push_back(std::string("rest positions ") + (prints ? "P" : "-") +
                        (stitches ? "S" : "-") + (puckerings ? "K" : "-") + (seams ? "L" : "-"));
    }
    void UpdatePinLocalPointIndex(const mat3& m) override
    {
        steps.push_back("pins");
        Pattern::UpdatePinLocalPointIndex(m);
    }
    void UpdateAlphaFromMeshPointToMeshPoint() override { steps.push_back("alphas"); }
    std::vector<std::string> steps;
};

struct PatternAfterMeshingTest : ::testing::Test {
    void SetUp() override { MakeStripPattern(pattern); }
    void TearDown() override { Tessaline::Library::DestroyInstance(); }
    Pin* AddPin(const vec2& position, unsigned int vertex)
    {
        auto* pin = new Pin(position, vertex, 0, 0);
        pattern.AddPin(pin);
        return pin;
    }
    Pattern pattern;
};

TEST_F(PatternAfterMeshingTest, TheRenewalRunsItsStepsInOrder)
{
    StepRecordingPattern recording;
    MakeStripPattern(recording);
    recording.ProcessAfterMeshing(mat3());
    const std::vector<std::string> expected = {
        "stitches", "puckerings", "outer seam allowance", "measures", "rest positions P---",
        "pins",     "alphas"};
    EXPECT_EQ(recording.steps, expected);

    recording.steps.clear();
    recording.ProcessAfterShapeModification();
    EXPECT_EQ(recording.steps, std::vector<std::string>(expected.begin(), expected.end() - 2));
}

TEST_F(PatternAfterMeshingTest, PinsBindToTheNearestVertexAndTheLowerIndexWinsATie)
{
    struct BindCase {
        vec2 position;
        unsigned int vertex;
    };
    const BindCase cases[] = {
        {{5, 0}, 0},   // exactly between 0 and 1
        {{15, 10}, 3}, // exactly between 3 and 4
        {{11, 1}, 1},
        {{-30, 40}, 5},
    };
    std::vector<Pin*> pins;
    for (const BindCase& c : cases)
        pins.push_back(AddPin(c.position, 99));
    pattern.UpdatePinLocalPointIndex(mat3());
    for (size_t i = 0; i < pins.size(); ++i)
        EXPECT_EQ(pins[i]->GetLocalPointIndex(), cases[i].vertex) << i;

    // Through a matrix: the pin's position is moved by 10 in x before the search.
    mat3 shift;
    shift.setTranslation(vec3(10, 0, 0));
    pattern.UpdatePinLocalPointIndex(shift);
    EXPECT_EQ(pins[0]->GetLocalPointIndex(), 1u);

    // Without mesh vertices the index stays.
    Pattern empty;
    auto* lonely = new Pin(vec2(1, 1), 42, 0, 0);
    empty.AddPin(lonely);
    empty.UpdatePinLocalPointIndex(mat3());
    EXPECT_EQ(lonely->GetLocalPointIndex(), 42u);
}

TEST_F(PatternAfterMeshingTest, PinsMoveToTheirVertexWhileTheIndexNamesOne)
{
    Pin* onMesh = AddPin(vec2(3, 3), 3);
    Pin* beyond = AddPin(vec2(7, 7), 6);
    mat3 shift;
    shift.setTranslation(vec3(0, -5, 0));
    pattern.UpdatePinPosition(shift);
    EXPECT_FLOAT_EQ(onMesh->GetPositionInPattern().x, 20.0f);
    EXPECT_FLOAT_EQ(onMesh->GetPositionInPattern().y, 5.0f);
    EXPECT_FLOAT_EQ(beyond->GetPositionInPattern().x, 7.0f);
    EXPECT_FLOAT_EQ(beyond->GetPositionInPattern().y, 7.0f);
}

TEST_F(PatternAfterMeshingTest, AfterMeshingPinsAreBoundUnselectedAndNothingIsPicked)
{
    Pin* pin = AddPin(vec2(19, 9), 0);
    pin->Select();
    pattern.InsertPickedVertexIndex(2);
    pattern.ProcessAfterMeshing(mat3());

    EXPECT_EQ(pin->GetLocalPointIndex(), 3u);
    EXPECT_FALSE(pin->IsSelected());
    EXPECT_FALSE(pattern.IsPickedVertexExist(2));
    EXPECT_EQ(pattern.GetPickedTriangleIndex(), 0xFFFFFFFFu);
    ASSERT_NE(pattern.GetPinnedVertexFlags(), nullptr);
    for (unsigned int v = 0; v < pattern.GetVertexCount3D(); ++v)
        EXPECT_EQ(pattern.GetPinnedVertexFlags()[v], v == 3 ? 1 : 0) << v;
    // Every triangle is listed at each of its corners, in ascending order.
    const auto& lists = pattern.GetVertexTriangleLists();
    ASSERT_EQ(lists.size(), 6u);
    EXPECT_EQ(lists[1], (std::vector<unsigned int>{0, 2, 3}));
    EXPECT_EQ(lists[4], (std::vector<unsigned int>{0, 1, 3}));
}

TEST_F(PatternAfterMeshingTest, ThePinTableIsLeftAloneWithoutThreeDVertices)
{
    Pattern empty;
    empty.AddPin(new Pin(vec2(0, 0), 0, 0, 0));
    empty.InitializeConstraintRelatedVariables(true);
    EXPECT_EQ(empty.GetPinnedVertexFlags(), nullptr);
}

TEST_F(PatternAfterMeshingTest, SteamDataFollowsTheCurrentShrinkage)
{
    pattern.SetLu(0.9f);
    pattern.RenewSteamTriangleList();
    pattern.SetLu(0.8f);
    pattern.SetLv(1.1f);
    pattern.RenewSteamTriangleList();
    ASSERT_EQ(pattern.GetSteamTriangleList().size(), 4u);
    for (const Tessaline::SteamTriangle& t : pattern.GetSteamTriangleList()) {
        EXPECT_FLOAT_EQ(t.m_Lu, 0.8f);
        EXPECT_FLOAT_EQ(t.m_Lv, 1.1f);
    }
    pattern.RenewSteamColorBuffer();
    ASSERT_EQ(pattern.GetSteamColorBuffer().size(), 6u);
    EXPECT_FLOAT_EQ(pattern.GetSteamColorBuffer()[5].w, 0.0f);
}

TEST_F(PatternAfterMeshingTest, WithoutAnAvatarThePlacementResetsBeforeTheOrigin)
{
    Tessaline::Arrangement point;
    point.SetPanName("Torso");
    point.SetOffset(30);
    pattern.GetArrangementPoint().SetArrangementPoint(point);
    mat4 moved;
    moved.set_translation(vec3(1, 2, 3));
    pattern.SetOffsetMatrix(moved);

    pattern.InitializeArrangement();
    const mat4& offset = pattern.GetOffsetMatrix();
    EXPECT_FLOAT_EQ(offset(0, 3), 10.0f);
    EXPECT_FLOAT_EQ(offset(1, 3), 5.0f);
    EXPECT_FLOAT_EQ(offset(2, 3), 200.0f);
    EXPECT_FLOAT_EQ(offset(0, 0), 1.0f);
    EXPECT_TRUE(pattern.GetArrangementPoint().GetPanName().isEmpty());
    EXPECT_EQ(pattern.GetArrangementName(), QString("Arrangement Point"));
    EXPECT_FLOAT_EQ(pattern.GetArrangementPoint().GetOffset(), 0.0f);
}

TEST_F(PatternAfterMeshingTest, WithAnAvatarThePlacementResetsBeforeTheFirstBody)
{
    // Two skins of the first avatar's hierarchy: the box runs from (-40, 0, -20) to
    // (100, 1700, 60), so the body's centre is (30, 850, 20); a second avatar is ignored.
    Tessaline::SkinController body, hair, otherBody;
    ASSERT_TRUE(body.Mesh::Create({{0, 0, 0}, {100, 1700, 60}, {50, 900, 0}}, {0, 1, 2}));
    ASSERT_TRUE(hair.Mesh::Create({{-40, 1600, -20}, {0, 1650, 0}, {10, 1600, 10}}, {0, 1, 2}));
    ASSERT_TRUE(
        otherBody.Mesh::Create({{900, 0, 900}, {1000, 10, 900}, {900, 10, 1000}}, {0, 1, 2}));
    Tessaline::Transformer3D holder, head;
    Tessaline::AvatarRoot first, second;
    holder.AddChild(&first);
    holder.AddChild(&second);
    first.AddChild(&head);
    first.AddController(&body);
    head.AddController(&hair);
    second.AddController(&otherBody);
    Tessaline::Library::GetInstance()->GetAvatar()->SetRoot(&holder);

    pattern.InitializeOffsetMatrix();
    const mat4& offset = pattern.GetOffsetMatrix();
    EXPECT_FLOAT_EQ(offset(0, 3), 30.0f + 10.0f);
    EXPECT_FLOAT_EQ(offset(1, 3), 5.0f);
    EXPECT_FLOAT_EQ(offset(2, 3), 20.0f + 200.0f);

    Tessaline::Library::GetInstance()->GetAvatar()->SetRoot(nullptr);
    first.DetachAllChildren();
    holder.DetachAllChildren();
}

} // namespace
