// Ghost copies of the selection: a pattern and its symmetric twin give one linked pair of
// ghosts, shapes get their counterpart inside their pattern's ghost, curved patterns get
// none, and a second pass over the same selection only refreshes the ghosts' selection.
#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "geometry2d/Line.h"
#include "pattern/CurvedPattern.h"
#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"
#include "scene/TransformerList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tessaline;

namespace {

std::vector<vec2> GhostTestSquare(float size)
{
    return {{0, 0}, {size, 0}, {size, size}, {0, size}};
}

mat3 GhostTestMirror()
{
    mat3 m;
    m[0] = -1.0f;
    m[6] = 100.0f;
    return m;
}

using PatternEditorGhostTest = QorTestSupport::PatternEditorFixture;

} // namespace

TEST_F(PatternEditorGhostTest, PatternAndTwinGiveOneLinkedPairOfGhosts)
{
    Pattern left(GhostTestSquare(20));
    Pattern right(GhostTestSquare(20));
    right.SetMatrix(GhostTestMirror());
    right.LinkSymmetry(&left);
    // Selecting one twin is selecting the pair; the list names both.
    left.Select();

    TransformerList selection;
    selection.push_back(&left);
    selection.push_back(&right);
    editor->SetPickedShape(&right);
    editor->MakeGhostFromTFList(selection);

    ASSERT_EQ(editor->GetGhostPatternList().size(), 2u);
    ASSERT_EQ(editor->GetGhostShapeList().size(), 2u);
    EXPECT_EQ(editor->GetPickedGhostShapeIndex(), 2);
    Pattern* leftGhost = editor->GetGhostPatternList()[0];
    Pattern* rightGhost = editor->GetGhostPatternList()[1];
    EXPECT_EQ(leftGhost->GetCopiedShape2D(), &left);
    EXPECT_EQ(rightGhost->GetCopiedShape2D(), &right);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(rightGhost, false), leftGhost);
    EXPECT_EQ(rightGhost->GetMatrix()[0], -1.0f);
    EXPECT_TRUE(leftGhost->IsSelectedAllPointLine(true));
    EXPECT_EQ(rightGhost->IsSelectedAllPointLine(true), right.IsSelectedAllPointLine(true));

    // The same selection again adds no copy.
    editor->MakeGhostFromTFList(selection);
    EXPECT_EQ(editor->GetGhostPatternList().size(), 2u);
    EXPECT_EQ(editor->GetGhostShapeList().size(), 2u);

    for (Pattern* ghost : editor->GetGhostPatternList())
        ghost->LinkSymmetry(nullptr);
    right.LinkSymmetry(nullptr);
    editor->SetPickedShape(nullptr);
    editor->DeleteAllGhostShapeAndPattern();
}

TEST_F(PatternEditorGhostTest, InnerShapeMovesInsideItsPatternsGhostAndCurvedPatternsGetNone)
{
    Pattern pattern(GhostTestSquare(50));
    auto* inner = new Shape2D(GhostTestSquare(10), {0, 0, 0, 0}, &pattern, true, false, false);
    pattern.AddInnerShape(inner);
    inner->GetPointList()[2]->Select();
    CurvedPattern curved(GhostTestSquare(10), {0, 0, 0, 0});
    curved.Select();

    TransformerList selection;
    selection.push_back(inner);
    selection.push_back(&curved);
    editor->MakeGhostFromTFList(selection);

    ASSERT_EQ(editor->GetGhostPatternList().size(), 1u);
    Pattern* patternGhost = editor->GetGhostPatternList()[0];
    EXPECT_EQ(patternGhost->GetCopiedShape2D(), &pattern);
    ASSERT_EQ(editor->GetGhostShapeList().size(), 2u);
    Shape2D* innerGhost = editor->GetGhostShapeList()[1];
    EXPECT_EQ(innerGhost->GetCopiedShape2D(), inner);
    EXPECT_EQ(innerGhost->GetParent(), patternGhost);
    EXPECT_TRUE(innerGhost->GetPointList()[2]->IsSelected());
    EXPECT_FALSE(innerGhost->GetPointList()[1]->IsSelected());

    // A second pass hands what was selected since to the existing ghost.
    inner->GetPointList()[1]->Select();
    editor->MakeGhostFromTFList(selection);
    EXPECT_EQ(editor->GetGhostShapeList().size(), 2u);
    EXPECT_TRUE(innerGhost->GetPointList()[1]->IsSelected());
    editor->DeleteAllGhostShapeAndPattern();
}
