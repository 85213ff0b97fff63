// Garment-wide services of the pattern editor: a snapshot of every pattern's 3D positions that
// a trial simulation can return to, and the default nonlinear bending curves of a fabric.
#include "StandInMeasure.h"
#include "TeeGarment.h"

#include "fabric/Fabric.h"
#include "scene/UnReMultipleOperations.h"
#include "support/PatternMeshingPreparation.h"
#include "undo/UnReEditGarmentMeasure.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;
using EditorTestFixtures::StandInMeasure;

namespace {

class PatternEditorGarmentWideTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void MeshTee()
    {
        for (Pattern* panel : {&tee->front, &tee->back}) {
            QorTestSupport::PatternMeshingPreparation preparation(*panel);
            preparation.Prepare(20.0f);
            panel->InitializeMeshingFlag();
            panel->Meshing(false, false);
            ASSERT_GT(panel->GetVertexCount3D(), 0u);
        }
    }
    static std::vector<vec3> Positions(const Pattern& pattern)
    {
        const vec3* first = pattern.GetPosition3DArray();
        return std::vector<vec3>(first, first + pattern.GetVertexCount3D());
    }
    static void Free(vec3** snapshot, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            delete[] snapshot[i];
        delete[] snapshot;
    }
};

TEST_F(PatternEditorGarmentWideTest, ASnapshotBringsBackEveryPatternsPositions)
{
    MeshTee();
    const std::vector<vec3> front = Positions(tee->front);
    const std::vector<vec3> back = Positions(tee->back);
    vec3** snapshot = editor->SaveGarment3DPosition();
    for (Pattern* panel : {&tee->front, &tee->back}) {
        std::vector<vec3> moved = Positions(*panel);
        for (vec3& p : moved)
            p += vec3(5, -3, 40);
        panel->ReplacePosition(panel->GetVertexCount3D(), moved.data());
        ASSERT_NE(Positions(*panel)[0], (panel == &tee->front ? front : back)[0]);
    }
    editor->LoadGarment3DPosition(snapshot);
    EXPECT_EQ(Positions(tee->front), front);
    EXPECT_EQ(Positions(tee->back), back);
    Free(snapshot, 2);
}

TEST_F(PatternEditorGarmentWideTest, AGarmentWithoutPatternsHasAnEmptySnapshot)
{
    PatternList patterns = editor->patternList;
    editor->patternList.clear();
    vec3** snapshot = editor->SaveGarment3DPosition();
    ASSERT_NE(snapshot, nullptr);
    editor->LoadGarment3DPosition(snapshot);
    Free(snapshot, 0);
    editor->patternList = patterns;
}

TEST_F(PatternEditorGarmentWideTest, BendingCurvesResetToThreePoints)
{
    auto fabric = std::make_shared<Fabric>();
    fabric->m_listNonlinearBuK.assign(7, NonlinearBendingStiffness(1.0f, 2.0f));
    editor->SetNonlinearBendingStiffnessValue(fabric);
    for (const std::vector<NonlinearBendingStiffness>* curve :
         {&fabric->m_listNonlinearBuK, &fabric->m_listNonlinearBvK}) {
        const std::vector<NonlinearBendingStiffness> expected = {
            {0.0f, 0.0f}, {90.0f, 5000.0f}, {180.0f, 10000.0f}};
        EXPECT_EQ(*curve, expected);
    }
}

// A strip of count triangles (k, k + 1, k + 2) over a zigzag of count + 2 vertices.
void MakeStrip(Pattern& pattern, unsigned count)
{
    std::vector<vec2> flat;
    std::vector<vec3> positions;
    std::vector<unsigned> triangles;
    for (unsigned v = 0; v < count + 2; ++v) {
        flat.emplace_back(float(v) * 5.0f, float(v % 2) * 5.0f);
        positions.emplace_back(flat.back().x, flat.back().y, 0.0f);
    }
    for (unsigned t = 0; t < count; ++t)
        triangles.insert(triangles.end(), {t, t + 1, t + 2});
    pattern.MakeMesh(positions, flat, triangles);
}

TEST_F(PatternEditorGarmentWideTest, TheTopologyNumbersTrianglesGarmentWide)
{
    const PatternList kept = editor->patternList;
    Pattern first, empty, last;
    MakeStrip(first, 10);
    MakeStrip(last, 7);
    ASSERT_EQ(first.GetTriangleCount3D(), 10u);
    ASSERT_EQ(empty.GetTriangleCount3D(), 0u);
    // Stale numbers from an earlier build are replaced.
    last.SetTriangleOffset(99);
    last.SetListIndex(5);
    editor->patternList.clear();
    for (Pattern* pattern : {&first, &empty, &last})
        editor->patternList.push_back(pattern);

    editor->ConstructMeshTopologyInfo();
    const struct {
        const Pattern* pattern;
        unsigned offset;
        std::size_t edges;
    } expected[] = {{&first, 0, 21}, {&empty, 10, 0}, {&last, 10, 15}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].pattern->GetTriangleOffset(), expected[i].offset);
        EXPECT_EQ(expected[i].pattern->GetListIndex(), i);
        EXPECT_EQ(expected[i].pattern->GetEdgeToTriangleList().size(), expected[i].edges);
        EXPECT_EQ(expected[i].pattern->GetTriangleToEdgeList().size(),
                  expected[i].pattern->GetTriangleCount3D());
    }

    editor->ClearMeshTopologyInfo();
    EXPECT_EQ(last.GetTriangleOffset(), 0u);
    EXPECT_TRUE(first.GetTriangleToEdgeList().empty());
    editor->patternList = kept;
}

TEST_F(PatternEditorGarmentWideTest, TheTeeTopologyStartsTheBackAfterTheFront)
{
    MeshTee();
    editor->ConstructMeshTopologyInfo();
    const Pattern* const front = editor->patternList[0];
    const Pattern* const back = editor->patternList[1];
    EXPECT_EQ(front->GetTriangleOffset(), 0u);
    EXPECT_EQ(back->GetTriangleOffset(), front->GetTriangleCount3D());
    for (const Pattern* panel : {front, back}) {
        EXPECT_EQ(panel->GetCutLineVertexToTriangleList().size(), panel->GetVertexCount3D());
        // Every inner edge of a triangulated panel has two triangles, a border edge one.
        for (const std::vector<uint32_t>& triangles : panel->GetEdgeToTriangleList())
            EXPECT_TRUE(triangles.size() == 1 || triangles.size() == 2);
    }
}

TEST_F(PatternEditorGarmentWideTest, MeasuresFollowTheCutPatternsAndUndoBringsThemBack)
{
    Pattern piece;
    tee->front.GetCutMergeImmigrants() = {{&piece, vec2(30.0f, 0.0f)}};
    StandInMeasure onFront(500.0f, &tee->front), onBack(600.0f, &tee->back);
    editor->garmentMeasureList = {&onFront, &onBack};
    PatternList cut(false);
    cut.push_back(&tee->front);

    UnReMultipleOperations group(editor.get(), QStringLiteral("Cut"));
    editor->ImmigrateGarmentList(cut, {mat3()}, &group);
    EXPECT_EQ(onFront.GetPattern(), &piece);
    EXPECT_EQ(onFront.GetLength(), 530.0f);
    EXPECT_EQ(onBack.GetPattern(), &tee->back);
    ASSERT_EQ(group.Size(), 1u);
    auto* record = dynamic_cast<UnReEditGarmentMeasure*>(group.GetUnReFunction(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetMeasures(), (std::vector<GarmentMeasure*>{&onFront, &onBack}));

    record->Undo(editor.get());
    EXPECT_EQ(onFront.GetPattern(), &tee->front);
    EXPECT_EQ(onFront.GetLength(), 500.0f);
    record->Redo(editor.get());
    EXPECT_EQ(onFront.GetPattern(), &piece);
    editor->garmentMeasureList.clear();
    tee->front.GetCutMergeImmigrants().clear();
}

TEST_F(PatternEditorGarmentWideTest, AGarmentWithoutMeasuresRecordsNothingOnACut)
{
    const int alive = StandInMeasure::s_Alive;
    editor->garmentMeasureList.clear();
    PatternList cut(false);
    cut.push_back(&tee->front);
    UnReMultipleOperations group(editor.get(), QStringLiteral("Cut"));
    editor->ImmigrateGarmentList(cut, {mat3()}, &group);
    EXPECT_EQ(group.Size(), 0u);
    EXPECT_EQ(StandInMeasure::s_Alive, alive);
}

TEST_F(PatternEditorGarmentWideTest, MeasureSnapshotsAreAppendedOnePerMeasure)
{
    StandInMeasure straight(100.0f, &tee->front);
    StandInMeasure height(200.0f, &tee->back, GarmentMeasure::LINEAR_DISTANCE_Y);
    StandInMeasure member(300.0f, &tee->front, GarmentMeasure::ROUND_MEASURE);
    StandInMeasure group(400.0f, &tee->back, GarmentMeasure::ROUND_MEASURE_GROUP);
    StandInMeasure broken(500.0f, &tee->front, GarmentMeasure::LINEAR_DISTANCE, true);
    StandInMeasure earlier(1.0f);
    std::vector<GarmentMeasure*> copies = {&earlier};
    editor->SetUndoInfoOnEditingGarmentMeasure({&straight, &height, &member, &group, &broken},
                                               copies);
    ASSERT_EQ(copies.size(), 6u);
    EXPECT_EQ(copies[0], &earlier);
    const struct {
        const StandInMeasure* source;
        bool copied;
    } expected[] = {
        {&straight, true}, {&height, true}, {&member, false}, {&group, true}, {&broken, false}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* copy = static_cast<StandInMeasure*>(copies[i + 1]);
        ASSERT_EQ(copy != nullptr, expected[i].copied);
        if (!copy)
            continue;
        EXPECT_NE(copy, expected[i].source);
        EXPECT_EQ(copy->GetType(), expected[i].source->GetType());
        EXPECT_EQ(copy->GetLength(), expected[i].source->GetLength());
        EXPECT_EQ(copy->GetPattern(), expected[i].source->GetPattern());
        delete copy;
    }
}

} // namespace
