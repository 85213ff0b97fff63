// The snapshots of the simulated garment: what a record made before a simulation or a
// remeshing puts back on undo and again on redo, and the level it reports.
#include "scene/Scene3DTestSupport.h"
#include "scene/UndoTestSupport.h"

#include "avatar/Arrangement.h"
#include "editor/PatternEditor.h"
#include "pattern/PatternList.h"
#include "sewing/SeamLinePairGroup.h"
#include "shape/Shape2D.h"
#include "undo/UnReChangeClothShape.h"
#include "undo/UnReChangeClothShapeAndMeshData.h"
#include "undo/UnReChangeMeshData.h"
#include "undo/UnReChangeMeshResolution.h"
#include "undo/UnReChangeShapeWithFolding.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <algorithm>
#include <cmath>
#include <vector>

using Tessaline::MeshSaveFlagForUndo;
using Tessaline::Pattern;
using Tessaline::PatternList;
using Tessaline::SeamLinePairGroupList;
using Tessaline::UnReChangeClothShape;
using Tessaline::UnReChangeMeshData;

namespace {

// The state of a pattern that a snapshot keeps.
struct PatternState {
    std::vector<vec3> positions3D;
    std::vector<vec2> positions2D;
    bool draped = false;
    mat4 offset;
    float arrangementAngle = 0.0f;

    explicit PatternState(Pattern& pattern)
        : positions3D(pattern.GetPosition3DArray(),
                      pattern.GetPosition3DArray() + pattern.GetVertexCount3D()),
          positions2D(pattern.GetPosition2DArray(),
                      pattern.GetPosition2DArray() + pattern.GetVertexCount2D()),
          draped(pattern.IsDraped()), offset(pattern.GetOffsetMatrix()),
          arrangementAngle(pattern.GetArrangementPoint().GetAngle())
    {
    }
    bool operator==(const PatternState& other) const
    {
        return positions3D == other.positions3D && positions2D == other.positions2D &&
               draped == other.draped && arrangementAngle == other.arrangementAngle &&
               std::equal(&offset[0], &offset[0] + 16, &other.offset[0]);
    }
};

struct UnReChangeMeshDataTest : UndoTest::UndoFixture {
    Pattern front;
    Pattern back;
    PatternList patterns{false};
    Tessaline::PatternEditor editor;

    void SetUp() override
    {
        UndoTest::UndoFixture::SetUp();
        Scene3DTest::MakeSquareMesh(front, vec2(0, 0), mat4());
        Scene3DTest::MakeSquareMesh(back, vec2(20, 0), Scene3DTest::Translation(0, 0, -5));
        patterns.push_back(&front);
        patterns.push_back(&back);
    }
    void MakeGarment() { Scene3DTest::MakeGarment({&front, &back}); }

    // What a simulation does to the pattern: moves it in 3D, drapes it and places it.
    static void Drape(Pattern& pattern, float dz)
    {
        Scene3DTest::MoveCloth(pattern, Scene3DTest::Translation(0, 0, dz));
        pattern.SetDraped(true);
        pattern.SetOffsetMatrix(Scene3DTest::Translation(1, 2, 3));
        pattern.GetArrangementPoint().SetAngle(45.0f);
    }
    // A coarser mesh: one triangle over three of the square's corners.
    static void Remesh(Pattern& pattern)
    {
        auto* positions = new vec2[3]{vec2(0, 0), vec2(10, 0), vec2(10, 10)};
        auto* indices = new unsigned int[3]{0, 1, 2};
        const Tessaline::Mesh2D mesh(3, positions, 1, indices);
        pattern.CopyMeshData(&mesh);
        pattern.Mesh3D::Create({vec3(0, 0, 7), vec3(10, 0, 7), vec3(10, 10, 7)}, {});
    }
};

TEST_F(UnReChangeMeshDataTest, SimulationUndoneAndRedonePutsEveryVertexAndFlagBack)
{
    MakeGarment();
    Tessaline::SeamLinePairGroup sewing;
    SeamLinePairGroupList sewings(false);
    sewings.push_back(&sewing);
    const PatternState frontBefore(front);
    const PatternState backBefore(back);

    UnReChangeClothShape record(&editor, patterns, sewings, MeshSaveFlagForUndo(true));
    EXPECT_TRUE(record.m_bSynchronized); // the start of a simulation is a checkpoint
    EXPECT_EQ(record.m_Name, QStringLiteral("Simulation"));
    Drape(front, 12.0f);
    Drape(back, -3.0f);
    sewing.SetDraped(true);
    const PatternState frontDraped(front);
    const PatternState backDraped(back);
    ASSERT_FALSE(frontDraped == frontBefore);

    for (int round = 0; round < 2; ++round) {
        record.Undo(&editor);
        EXPECT_TRUE(PatternState(front) == frontBefore) << round;
        EXPECT_TRUE(PatternState(back) == backBefore) << round;
        EXPECT_FALSE(sewing.IsDraped());
        EXPECT_EQ(record.GetModifMode(), 0);

        record.Redo(&editor);
        EXPECT_TRUE(PatternState(front) == frontDraped) << round;
        EXPECT_TRUE(PatternState(back) == backDraped) << round;
        EXPECT_TRUE(sewing.IsDraped());
    }
}

TEST_F(UnReChangeMeshDataTest, SnapshotOnTheUndoStackIsExchangedByItsSteps)
{
    MakeGarment();
    const PatternState before(front);
    editor.PushBackUnReStack(new UnReChangeClothShape(
        &editor, patterns, SeamLinePairGroupList(false), MeshSaveFlagForUndo(true)));
    // The group that wraps the snapshot takes over its checkpoint flag.
    EXPECT_TRUE(editor.GetUnReFunction(0)->m_bSynchronized);
    Drape(front, 8.0f);
    const PatternState draped(front);

    editor.Undo();
    EXPECT_EQ(editor.GetUnReStackPosition(), -1);
    EXPECT_TRUE(PatternState(front) == before);
    editor.Redo();
    EXPECT_EQ(editor.GetUnReStackPosition(), 0);
    EXPECT_TRUE(PatternState(front) == draped);
}

TEST_F(UnReChangeMeshDataTest, RemeshedPatternIsRestoredOnlyWhenTheRecordKeepsItsMesh)
{
    MakeGarment();
    const PatternState frontBefore(front);
    const PatternState backBefore(back);
    UnReChangeMeshData positionsOnly(&editor, QString(), patterns, true);
    UnReChangeMeshData withMeshes(&editor, QString(), patterns, false);
    Remesh(front);
    const PatternState frontRemeshed(front);

    // Positions alone cannot be put on a mesh of another size: nothing happens.
    EXPECT_EQ(positionsOnly.GetModifMode(), 0);
    EXPECT_FALSE(positionsOnly.Swap(&editor));
    EXPECT_TRUE(PatternState(front) == frontRemeshed);

    // The record with meshes brings the old mesh back and asks for a rebuild.
    EXPECT_EQ(withMeshes.GetModifMode(), 6);
    EXPECT_EQ(withMeshes.UpdateModifMode(), 6);
    EXPECT_EQ(front.GetModifMode(), 6);
    withMeshes.Undo(&editor);
    EXPECT_TRUE(PatternState(front) == frontBefore);
    EXPECT_TRUE(PatternState(back) == backBefore);
    // Its file now holds the remeshed state, which redo brings back.
    EXPECT_EQ(withMeshes.GetModifMode(), 6);
    withMeshes.Redo(&editor);
    EXPECT_TRUE(PatternState(front) == frontRemeshed);
}

TEST_F(UnReChangeMeshDataTest, WithoutAGarmentOrWithAnUnreadableFileNothingIsExchanged)
{
    const PatternState before(front);
    UnReChangeMeshData record(&editor, QString(), patterns, false);
    Drape(front, 5.0f);
    const PatternState draped(front);
    ASSERT_EQ(library->GetClothController(), nullptr);
    EXPECT_FALSE(record.Swap(&editor));
    EXPECT_TRUE(PatternState(front) == draped);

    MakeGarment();
    EXPECT_TRUE(record.CanRestoreState());
    ASSERT_TRUE(QFile::remove(record.m_FilePath));
    EXPECT_FALSE(record.CanRestoreState());
    EXPECT_EQ(record.GetModifMode(), 0);
    EXPECT_FALSE(record.Swap(&editor));
    EXPECT_TRUE(PatternState(front) == draped);
    EXPECT_FALSE(PatternState(front) == before);
}

TEST_F(UnReChangeMeshDataTest, MeshResolutionIsExchangedAndRebuildsTheGarment)
{
    front.SetParticleDistance(20.0f);
    back.SetParticleDistance(25.0f);
    Tessaline::UnReChangeMeshResolution record(&editor, {&front, &back}, {10.0f, 15.0f});
    record.Undo(&editor);
    EXPECT_EQ(front.GetParticleDistance(), 10.0f);
    EXPECT_EQ(back.GetParticleDistance(), 15.0f);
    record.Redo(&editor);
    EXPECT_EQ(front.GetParticleDistance(), 20.0f);
    EXPECT_EQ(back.GetParticleDistance(), 25.0f);
    EXPECT_EQ(record.UpdateModifMode(), 6);
    EXPECT_EQ(back.GetModifMode(), 6);
}

TEST_F(UnReChangeMeshDataTest, MeshRecordOfNoPatternStoresNothingAndRestoresNothing)
{
    Tessaline::UnReChangeClothShapeAndMeshData record(&editor, PatternList(false));
    EXPECT_TRUE(record.GetRelatedPatternList().empty());
    EXPECT_FALSE(QFile::exists(record.m_FilePath));
    // Nothing stored is nothing lost: the step may run, and leaves the patterns alone.
    EXPECT_TRUE(record.CanRestoreState());
    const PatternState before(front);
    record.Undo(&editor);
    record.Redo(&editor);
    EXPECT_TRUE(PatternState(front) == before);
    EXPECT_EQ(record.GetModifMode(), 0);
}

TEST_F(UnReChangeMeshDataTest, FoldRecordPutsBackTheRestAngleOfItsFoldLine)
{
    MakeGarment();
    Tessaline::Shape2D foldLine({vec2(2, 0), vec2(2, 10)}, {0, 0}, nullptr, false, false, false);
    ASSERT_EQ(foldLine.GetInnerRestSineAngleToDegree(), 180); // flat
    Tessaline::SeamLinePairGroup sewing;
    sewing.SetRestSineAngleFromDegree(200);

    Tessaline::UnReChangeShapeWithFolding byShape(&editor, patterns, SeamLinePairGroupList(false),
                                                  &foldLine, nullptr, &front, 180);
    Tessaline::UnReChangeShapeWithFolding bySewing(&editor, patterns, SeamLinePairGroupList(false),
                                                   nullptr, &sewing, &front, 200);
    EXPECT_EQ(byShape.m_Name, QStringLiteral("Simulation"));
    foldLine.SetInnerRestSineAngleFromDegree(90);
    EXPECT_NEAR(foldLine.GetInnerRestSineAngle(), -std::sin(3.1415927f / 4.0f), 1e-6f);
    sewing.SetRestSineAngleFromDegree(270);

    byShape.Undo(&editor);
    bySewing.Undo(&editor);
    EXPECT_EQ(foldLine.GetInnerRestSineAngleToDegree(), 180);
    EXPECT_EQ(sewing.GetRestSineAngleToDegree(), 200);
    byShape.Redo(&editor);
    bySewing.Redo(&editor);
    EXPECT_EQ(foldLine.GetInnerRestSineAngleToDegree(), 90);
    EXPECT_EQ(sewing.GetRestSineAngleToDegree(), 270);

    // A pattern keeps no fold angle of its own.
    front.SetInnerRestSineAngleFromDegree(90);
    EXPECT_EQ(front.GetInnerRestSineAngle(), 0.0f);
}

} // namespace
