// Lock states of a shape's points and lines, and the render lock of the editor's modes.
#include "ShapeTestSupport.h"

#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "geometry2d/Point.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::Square;

TEST(Shape2DLocksTest, ShapeIsLockedOnlyWhenEveryLineAndPointIs)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    EXPECT_FALSE(shape.IsLockState());
    EXPECT_FALSE(shape.HasLockStateElements());
    shape.SetLockStateOfAllLines(true);
    EXPECT_FALSE(shape.IsLockState());
    EXPECT_TRUE(shape.HasLockStateElements());
    shape.SetLockStateOfAllPoints(true);
    EXPECT_TRUE(shape.IsLockState());
    shape.GetPointList()[2]->SetLockState(false);
    EXPECT_FALSE(shape.IsLockState());

    // Points without lines are never a locked shape.
    Shape2D bare;
    Point point;
    bare.GetPointList().push_back(&point);
    bare.SetLockStateOfAllPoints(true);
    EXPECT_FALSE(bare.IsLockState());
    EXPECT_TRUE(bare.HasLockStateElements());
    bare.GetPointList().clear();
}

TEST(Shape2DLocksTest, GraphicShapeAnswersFromItsShapeLock)
{
    Shape2D graphic;
    graphic.Initialize(false, ElementType::PrintTexture);
    graphic.Create(Square(10), nullptr, true, false, false);
    ASSERT_EQ(graphic.GetElementType(), ElementType::PrintTexture);
    graphic.SetLockStateOfAllLinesAndPoints(true, false);
    EXPECT_TRUE(graphic.IsLockState());
    EXPECT_FALSE(graphic.IsLockStateOfAllLinesAndPoints());
    graphic.SetShapeLockState(true);
    EXPECT_TRUE(graphic.IsLockStateOfAllLinesAndPoints());
}

TEST(Shape2DLocksTest, SelectedSettersAppendAndListersClearFirst)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    std::vector<Element*> changed{&shape};
    shape.GetLineList()[1]->ForceSelect();
    shape.SetLockStateOfSelectedLines(true, true, changed);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1], shape.GetLineList()[1]);

    changed.clear();
    shape.SetLockStateOfSelectedLinesAndPoints(true, false, changed);
    ASSERT_EQ(changed.size(), 8u);
    EXPECT_EQ(changed[0], shape.GetLineList()[0]);
    EXPECT_EQ(changed[4], shape.GetPointList()[0]);
    EXPECT_TRUE(shape.IsLockState());

    shape.GetLineList()[0]->SetLockState(false);
    shape.GetPointList()[3]->SetLockState(false);
    std::vector<Element*> out{&shape};
    shape.GetLineListOfLockState(out);
    EXPECT_EQ(out, (std::vector<Element*>{shape.GetLineList()[1], shape.GetLineList()[2],
                                          shape.GetLineList()[3]}));
    shape.GetPointListOfLockState(out);
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(out.back(), shape.GetPointList()[2]);
}

TEST(Shape2DLocksTest, LockPassesToChildShapes)
{
    Shape2D parent(Square(100), nullptr, true, false, false);
    Shape2D child(Square(10), nullptr, true, false, false);
    parent.AddChild(&child);
    parent.SetLockStateOfAllLinesAndPoints(true, false);
    EXPECT_FALSE(child.HasLockStateElements());
    parent.SetLockStateOfAllLinesAndPoints(true, true);
    EXPECT_TRUE(child.IsLockState());
    parent.DetachAllChildren();
}

TEST(Shape2DLocksTest, RenderLockFollowsTheEditorMode)
{
    Shape2D plain(Square(10), nullptr, true, false, false);
    Shape2D graphic;
    graphic.Initialize(false, ElementType::PrintTexture);
    EXPECT_FALSE(plain.IsRenderLock()); // no pattern editor

    // The editor's mode is the mode of the 2D view's tool.
    QorTestSupport::EditorTestMainFrame frame;
    Library::GetInstance()->SetMainFrameBase(&frame);
    PatternEditor editor;
    Library::GetInstance()->GetRoot().AddChild(&editor);
    const struct {
        PATTERN_EDIT_MODE mode;
        bool plain;
        bool graphic;
    } cases[] = {{EDIT_PATTERN, false, false},
                 {TRANSFORM_SHAPE, false, true},
                 {TRANSFORM_PRINT_TEXTURE, true, false}};
    for (const auto& c : cases) {
        editor.SetMainMode(c.mode);
        EXPECT_EQ(plain.IsRenderLock(), c.plain) << c.mode;
        EXPECT_EQ(graphic.IsRenderLock(), c.graphic) << c.mode;
    }
    Library::GetInstance()->GetRoot().DetachAllChildren();
    Library::GetInstance()->SetMainFrameBase(nullptr);
    Library::DestroyInstance();
}
