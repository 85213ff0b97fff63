#include "scene/GlueData.h"

#include "cloth/ClothController.h"
#include "core/system/CommonUtility.h"
#include "mathsim/MathExpect.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "scene/Scene3DTestSupport.h"
#include "scene/Transformer3D.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

using MathExpect::ExpectMatrixNear;
using MathExpect::ExpectNear;
using Scene3DTest::Rotation;
using Scene3DTest::Translation;
using Tessaline::GlueData;
using Tessaline::Library;
using Tessaline::Pattern;
using Tessaline::Transformer3D;

// A garment of one square pattern, draped turned and lifted in 3D, and a button node placed
// somewhere near it, turned, in a parent that is itself moved.
class GlueTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        m_Drape = Translation(0, 50, 0) * Rotation(0.7f, vec3(1, 0, 0));
        Scene3DTest::MakeSquareMesh(m_Pattern, vec2(100, 0), m_Drape);
        m_pGarment = Scene3DTest::MakeGarment({&m_Pattern});
        m_Parent.SetMatrix(Translation(1, 2, 3) * Rotation(0.3f, vec3(0, 1, 0)));
        m_Parent.ComputeLtoW();
        m_Button.SetMatrix(Translation(104, 4, 7) * Rotation(0.5f, vec3(0, 0, 1)));
        m_Parent.AddChild(&m_Button);
    }

    void TearDown() override
    {
        m_Parent.DetachAllChildren();
        Library::DestroyInstance();
        QorTestSupport::ResetReportState();
    }

    // Glues the button to the first triangle at a point inside it.
    void Glue()
    {
        GlueData previous;
        EXPECT_EQ(m_Button.SetGlued(&m_Pattern, 0, vec3(0.5f, 0.3f, 0.2f), previous), &m_Button);
        ASSERT_TRUE(m_Button.IsGlued());
    }

    mat4 m_Drape;
    Pattern m_Pattern;
    Tessaline::ClothController* m_pGarment = nullptr;
    Transformer3D m_Parent;
    Transformer3D m_Button;
};

TEST_F(GlueTest, NeverGluedNodeSavesNoPattern)
{
    EXPECT_FALSE(m_Button.IsGlued());
    EXPECT_EQ(m_Button.GetGluedPattern(), nullptr);
    TSVariantMap map;
    m_Button.GlueData::Save(map);
    int32_t patternIndex = 0;
    int32_t triangle = 0;
    EXPECT_TRUE(map.toInt("iPatternIndex", patternIndex));
    EXPECT_TRUE(map.toInt("iGluedPatternTriangleIndex", triangle));
    EXPECT_EQ(patternIndex, -1);
    EXPECT_EQ(triangle, -1);
}

TEST_F(GlueTest, GluingKeepsTheWorldPlacement)
{
    const mat4 before = m_Button.GetLocalToWorldMatrix();
    Glue();
    EXPECT_EQ(m_Button.GetGluedPattern(), &m_Pattern);
    // The glue point 0.5 V0 + 0.3 V1 + 0.2 V2 in pattern coordinates, which are the
    // window's here.
    ExpectNear(m_Button.GetLocalPositionOnGluedPattern(), vec2(105, 2));
    ExpectNear(m_Button.GetLocalAxisXOnGluedPattern(), vec2(1, 0));
    m_Button.TransformToGluedPattern();
    ExpectMatrixNear(m_Button.GetLocalToWorldMatrix(), before, 1e-4f);
}

TEST_F(GlueTest, GluedNodeFollowsTheMovedCloth)
{
    Glue();
    const mat4 before = m_Button.GetLocalToWorldMatrix();
    const mat4 motion = Translation(-20, 5, 30) * Rotation(1.1f, vec3(0, 1, 1));
    Scene3DTest::MoveCloth(m_Pattern, motion);
    m_Button.TransformToGluedPattern();
    ExpectMatrixNear(m_Button.GetLocalToWorldMatrix(), motion * before, 1e-3f);
    // The node is still placed through its parent's frame.
    ExpectMatrixNear(m_Parent.GetLocalToWorldMatrix() * m_Button.GetMatrix(),
                     m_Button.GetLocalToWorldMatrix(), 1e-3f);
}

TEST_F(GlueTest, UserMovesAreKeptRelativeToTheCloth)
{
    Glue();
    m_Button.TranslateInWorld(vec3(0, 0, 2), false);
    m_Button.Rotate(vec3(0, 1, 0), 0.4f, m_Button.GetTranslationInWorld(), false);
    const mat4 moved = m_Button.GetLocalToWorldMatrix();
    const mat4 motion = Translation(3, -4, 5) * Rotation(-0.6f, vec3(1, 0, 0));
    Scene3DTest::MoveCloth(m_Pattern, motion);
    m_Button.TransformToGluedPattern();
    ExpectMatrixNear(m_Button.GetLocalToWorldMatrix(), motion * moved, 1e-3f);
}

TEST_F(GlueTest, UngluingAndThePreviousRecord)
{
    Glue();
    GlueData previous;
    m_Button.SetGlued(nullptr, 1, vec3(0, 1, 0), previous);
    EXPECT_FALSE(m_Button.IsGlued());
    EXPECT_EQ(previous.GetGluedPatternID(), m_Pattern.m_ID);
    EXPECT_EQ(previous.GetGluedPatternTriangleIndex(), 0);
    // Only the pattern was dropped; the rest of the record stays for an undo.
    EXPECT_EQ(m_Button.GetGluedPatternTriangleIndex(), 0);

    const mat4 before = m_Button.GetLocalToWorldMatrix();
    Scene3DTest::MoveCloth(m_Pattern, Translation(10, 0, 0));
    m_Button.TransformToGluedPattern();
    ExpectMatrixNear(m_Button.GetLocalToWorldMatrix(), before);
}

TEST_F(GlueTest, NoGarmentOrAPatternOutsideIt)
{
    Glue();
    // Deleting the garment controller: the pattern is no longer the garment's.
    Library::GetInstance()->DeleteController(m_pGarment);
    EXPECT_EQ(Library::GetInstance()->GetClothController(), nullptr);
    EXPECT_EQ(m_Button.GetGluedPattern(), nullptr);
    EXPECT_FALSE(m_Button.IsGlued());

    // A pattern of no garment cannot take a glued object.
    Pattern stray;
    Scene3DTest::MakeSquareMesh(stray, vec2(0, 0), mat4());
    Scene3DTest::MakeGarment({&m_Pattern});
    GlueData previous;
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_ANY_THROW(m_Button.SetGlued(&stray, 0, vec3(1, 0, 0), previous));
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
    EXPECT_FALSE(m_Button.IsGlued());
}

TEST_F(GlueTest, RemeshKeepsThePlacementOnTheCloth)
{
    Glue();
    const mat4 before = m_Button.GetLocalToWorldMatrix();

    // The same square split along the other diagonal, corners listed so that the first
    // edges point another way: the glue point now lies in another triangle.
    auto* positions = new vec2[4]{vec2(100, 0), vec2(110, 0), vec2(110, 10), vec2(100, 10)};
    auto* indices = new unsigned int[6]{2, 3, 1, 3, 0, 1};
    const Tessaline::Mesh2D remeshed(4, positions, 2, indices);
    m_Pattern.CopyMeshData(&remeshed);
    m_Pattern.CreateGrid();
    m_Button.UpdateGluedPatternData();

    ASSERT_TRUE(m_Button.IsGlued());
    EXPECT_EQ(m_Button.GetGluedPatternTriangleIndex(), 1);
    // Its first edge runs from (100, 10) down to (100, 0).
    ExpectNear(m_Button.GetLocalAxisXOnGluedPattern(), vec2(0, -1));
    ExpectMatrixNear(m_Button.GetLocalToWorldMatrix(), before, 1e-3f);

    // And it follows the cloth from its new triangle.
    const mat4 motion = Translation(0, 0, 9) * Rotation(0.8f, vec3(0, 0, 1));
    Scene3DTest::MoveCloth(m_Pattern, motion);
    m_Button.TransformToGluedPattern();
    ExpectMatrixNear(m_Button.GetLocalToWorldMatrix(), motion * before, 1e-3f);
}

TEST_F(GlueTest, RemeshLeavingTheGluePointOutsideUnglues)
{
    Glue();
    const mat4 before = m_Button.GetLocalToWorldMatrix();
    auto* positions = new vec2[3]{vec2(0, 0), vec2(1, 0), vec2(0, 1)};
    auto* indices = new unsigned int[3]{0, 1, 2};
    const Tessaline::Mesh2D elsewhere(3, positions, 1, indices);
    m_Pattern.CopyMeshData(&elsewhere);
    m_Pattern.CreateGrid();
    m_Button.UpdateGluedPatternData();
    EXPECT_EQ(m_Button.GetGluedPatternTriangleIndex(), -1);
    EXPECT_FALSE(m_Button.IsGlued());
    ExpectMatrixNear(m_Button.GetLocalToWorldMatrix(), before);
}

TEST_F(GlueTest, GluePointFollowsTheFlatMesh)
{
    Glue();
    m_Pattern.SetTranslation(vec2(0, 20));
    vec2* positions = m_Pattern.GetPosition2DArray();
    for (unsigned int i = 0; i < m_Pattern.GetVertexCount2D(); ++i)
        positions[i] = positions[i] + vec2(5, 0);
    m_Button.UpdateLocalPositionOnGluedPattern();
    // The window point moved from (105, 2) by (5, 0); the pattern's frame sits 20 higher.
    ExpectNear(m_Button.GetLocalPositionOnGluedPattern(), vec2(110, -18));
}

TEST_F(GlueTest, RecordRoundTripAndIndicesFromAFile)
{
    Glue();
    m_Pattern.SetIndex(1);
    TSVariantMap saved;
    m_Button.GlueData::Save(saved);

    Pattern first;
    Tessaline::PatternList patterns(false);
    patterns.push_back(&first);
    patterns.push_back(&first);
    patterns.push_back(&m_Pattern);
    // Offset 1: index 1 is the third pattern of the list.
    GlueData loaded;
    loaded.Load(saved, patterns, 1);
    EXPECT_EQ(loaded.GetGluedPatternID(), m_Pattern.m_ID);
    EXPECT_EQ(loaded.GetGluedPatternTriangleIndex(), 0);
    ExpectNear(loaded.GetGluedPatternTriangleABC(), vec3(0.5f, 0.3f, 0.2f));
    ExpectMatrixNear(loaded.GetLocalMatrixOnGluedPatternTriangle(),
                     m_Button.GetLocalMatrixOnGluedPatternTriangle());
    ExpectNear(loaded.GetLocalPositionOnGluedPattern(), m_Button.GetLocalPositionOnGluedPattern());
    EXPECT_TRUE(loaded.IsGlued());

    // Pattern indices a file may hold that lead outside the list: nothing is followed.
    struct Case {
        const char* name;
        int32_t index;
        unsigned int offset;
    };
    const Case cases[] = {{"past the end", 2, 1},
                          {"negative", -1, 0},
                          {"huge offset", 1, 0xFFFFFFFFu},
                          {"largest index", 0x7FFFFFFF, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSVariantMap map = saved;
        map.addKeyVal("iPatternIndex", c.index);
        GlueData record;
        record.SetGluedPatternID(m_Pattern.m_ID);
        record.Load(map, patterns, c.offset);
        EXPECT_EQ(record.GetGluedPatternID(), 0u);
        EXPECT_FALSE(record.IsGlued());
    }
    TSVariantMap noIndex = saved;
    noIndex.remove("iPatternIndex");
    GlueData record;
    record.SetGluedPatternID(m_Pattern.m_ID);
    record.Load(noIndex, patterns, 1);
    EXPECT_EQ(record.GetGluedPatternID(), 0u);
}

TEST_F(GlueTest, TriangleIndexOutOfRangeIsNotFollowed)
{
    Glue();
    const mat4 before = m_Button.GetLocalToWorldMatrix();
    for (int triangle : {2, 1000000, -5}) {
        SCOPED_TRACE(triangle);
        m_Button.SetGluedPatternTriangleIndex(triangle);
        EXPECT_FALSE(m_Button.IsGlued());
        m_Button.TransformToGluedPattern();
        m_Button.UpdateLocalPositionOnGluedPattern();
        ExpectMatrixNear(m_Button.GetLocalToWorldMatrix(), before);
    }
}
