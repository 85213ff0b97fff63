// What the 2D editor's overlays answer without drawing: the transform each handle of the
// transform box stands for, the polygon the drawing tools preview under the pointer, and
// the picked ghost shape of the pattern window.
#include "support/EditorTestFrame.h"

#include "shape/Shape2D.h"
#include "tool/PatternWindowGhostBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

using Editor2DOverlaysTest = QorTestSupport::PatternEditorFixture;

TEST_F(Editor2DOverlaysTest, EachHandleOfTheTransformBoxStandsForItsTransform)
{
    struct Case {
        int handle;
        bool pointAndLineGuide;
        int type;
    };
    const Case cases[] = {
        {-1, false, 0}, {0, false, 3},  {1, false, 9}, {2, false, 4},  {3, false, 8},
        {4, false, 6},  {5, false, 10}, {6, false, 5}, {7, false, 7},  {8, false, 1},
        {8, true, 13},  {9, false, 12}, {9, true, 12}, {10, false, 0}, {-1, true, 0},
    };
    for (const Case& c : cases) {
        editor->SetShowTransformPointAndLineGuide(c.pointAndLineGuide);
        editor->GetBoundingRectangle().SetPickedNode(c.handle);
        editor->GetBoundingRectangle().SetSelectedNode(-1);
        EXPECT_EQ(int(editor->GetTransformType()), c.type) << "picked handle " << c.handle;
        EXPECT_EQ(int(editor->GetTFTypeFromSelectedNodeOfBR()), 0) << "no selected handle";
        editor->GetBoundingRectangle().SetPickedNode(-1);
        editor->GetBoundingRectangle().SetSelectedNode(c.handle);
        EXPECT_EQ(int(editor->GetTFTypeFromSelectedNodeOfBR()), c.type)
            << "selected handle " << c.handle;
    }
}

TEST_F(Editor2DOverlaysTest, ThePreviewPolygonFollowsThePointer)
{
    struct Case {
        const char* what;
        std::vector<vec2> points;
        std::vector<int> kinds;
        vec2 pointer;
        bool dialogOpen;
        std::vector<vec2> expectedPoints;
        std::vector<int> expectedKinds;
    };
    const Case cases[] = {
        {"nothing placed: the pointer alone", {}, {}, {5, 5}, false, {{5, 5}}, {0}},
        {"a rubber band to the pointer", {{0, 0}}, {0}, {10, 0}, false, {{0, 0}, {10, 0}}, {0, 0}},
        {"within 0.55 mm of the last point: no rubber band",
         {{0, 0}},
         {0},
         {0.5f, 0},
         false,
         {{0, 0}},
         {0}},
        {"0.6 mm away: a rubber band",
         {{0, 0}},
         {0},
         {0.6f, 0},
         false,
         {{0, 0}, {0.6f, 0}},
         {0, 0}},
        {"with the dialog open: no rubber band", {{0, 0}}, {0}, {10, 0}, true, {{0, 0}}, {0}},
        {"a handle after an anchor follows the pointer",
         {{0, 0}, {5, 5}},
         {0, 3},
         {8, 8},
         false,
         {{0, 0}, {5, 5}, {8, 8}, {8, 8}},
         {0, 3, 3, 0}},
        {"a last handle is closed by the rubber band",
         {{0, 0}, {5, 5}},
         {2, 3},
         {5, 5},
         false,
         {{0, 0}, {5, 5}, {5, 5}},
         {2, 3, 0}},
        {"a last spline point near the pointer becomes an anchor",
         {{0, 0}, {5, 5}},
         {0, 2},
         {5, 5},
         false,
         {{0, 0}, {5, 5}},
         {0, 0}},
    };
    for (const Case& c : cases) {
        PatternWindowGhostBase tool;
        tool.SetGhostPoints(c.points);
        tool.SetGhostTypes(c.kinds);
        tool.SetCurrentMovingPoint(c.pointer);
        tool.SetIsCreateDialogOpened(c.dialogOpen);
        std::vector<vec2> points{{99, 99}};
        std::vector<int> kinds{7};
        editor->GetCurrentGhostPositionList(&tool, points, kinds);
        ASSERT_EQ(points.size(), c.expectedPoints.size()) << c.what;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].x, c.expectedPoints[i].x) << c.what << ", point " << i;
            EXPECT_FLOAT_EQ(points[i].y, c.expectedPoints[i].y) << c.what << ", point " << i;
        }
        EXPECT_EQ(kinds, c.expectedKinds) << c.what;
    }
}

TEST_F(Editor2DOverlaysTest, ThePickedGhostShapeIsTheOneAtTheIndexWhileItIsInRange)
{
    auto first = std::make_unique<Shape2D>();
    auto second = std::make_unique<Shape2D>();
    Shape2DList& ghosts = editor->GetGhostShapeList();
    editor->SetPickedGhostShapeIndex(0);
    EXPECT_EQ(editor->GetPickedGhostShape2D(), nullptr) << "no ghost shapes";
    ghosts.push_back(first.get());
    ghosts.push_back(second.get());
    const struct {
        int index;
        Shape2D* expected;
    } cases[] = {{-1, nullptr}, {0, first.get()}, {1, second.get()}, {2, nullptr}};
    for (const auto& c : cases) {
        editor->SetPickedGhostShapeIndex(c.index);
        EXPECT_EQ(editor->GetPickedGhostShape2D(), c.expected) << "index " << c.index;
    }
    ghosts.clear();
}

} // namespace
