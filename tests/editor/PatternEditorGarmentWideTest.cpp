// Garment-wide services of the pattern editor: a snapshot of every pattern's 3D positions that
// a trial simulation can return to, and the default nonlinear bending curves of a fabric.
#include "TeeGarment.h"

#include "fabric/Fabric.h"
#include "support/PatternMeshingPreparation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;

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

} // namespace
