#include "annotation/Comment.h"
#include "annotation/SketchEditor.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <QtWidgets/QAction>

using Tessaline::Library;

// A main frame whose window focus a test sets.
struct FocusMainFrame : Tessaline::MainFrameBase {
    bool focus2D = false;
    bool focus3D = false;
    bool Is2DWindowFocused() override { return focus2D; }
    bool Is3DWindowFocused() override { return focus3D; }
};

struct LibraryWorkingStateTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
    }
    void TearDown() override { Library::DestroyInstance(); }

    Library* library = nullptr;
    FocusMainFrame mainFrame;
    QAction patternTool{QStringLiteral("Edit Pattern")};
    QAction moveTool{QStringLiteral("Move")};
    QAction pinTool{QStringLiteral("Pin")};
    QAction sewTool{QStringLiteral("Sew")};
};

TEST_F(LibraryWorkingStateTest, PlayModeAndRecentActionStartClearAndAreSetByTheHost)
{
    EXPECT_EQ(library->GetPlayMode(), 1);
    EXPECT_EQ(library->GetRecentAction(), nullptr);
    library->SetPlayMode(8);
    library->SetRecentAction(&moveTool);
    EXPECT_EQ(library->GetPlayMode(), 8);
    EXPECT_EQ(library->GetRecentAction(), &moveTool);
    library->InitRecentAction();
    EXPECT_EQ(library->GetRecentAction(), nullptr);
}

TEST_F(LibraryWorkingStateTest, ToolActionIsThatOfTheFocusedWindowsMode)
{
    library->SetToolAction2D(Tessaline::EDIT_PATTERN, &patternTool);
    library->SetToolAction3D(Tessaline::MOVE_OBJECT, &moveTool);
    EXPECT_EQ(library->GetToolAction(), nullptr) << "no main frame";

    library->SetMainFrameBase(&mainFrame);
    EXPECT_EQ(library->GetToolAction(), nullptr) << "no window has the focus";

    mainFrame.focus3D = true;
    EXPECT_EQ(library->GetToolAction(), &moveTool);
    // The pattern window wins when both claim the focus; without a pattern editor it
    // edits patterns.
    mainFrame.focus2D = true;
    EXPECT_EQ(library->GetToolAction(), &patternTool);
    library->SetToolAction2D(Tessaline::EDIT_PATTERN, nullptr);
    EXPECT_EQ(library->GetToolAction(), nullptr) << "pattern editing has no 3D counterpart";
}

TEST_F(LibraryWorkingStateTest, AvatarWindowFallsBackToTheFirstCheckedToolInModeOrder)
{
    library->SetMainFrameBase(&mainFrame);
    mainFrame.focus3D = true;
    library->SetMainMode3D(Tessaline::PRESS);
    library->SetToolAction3D(Tessaline::SEGMENT_SEWING_3D, &sewTool);
    library->SetToolAction3D(Tessaline::PIN_WINDOW_BOX_3D, &pinTool);
    EXPECT_EQ(library->GetToolAction(), nullptr) << "nothing checked";

    for (QAction* tool : {&sewTool, &pinTool}) {
        tool->setCheckable(true);
        tool->setChecked(true);
    }
    EXPECT_EQ(library->GetToolAction(), &sewTool);
}

TEST_F(LibraryWorkingStateTest, CommentsOfEverySketchEditorAreHidden)
{
    // The list owns its editors.
    auto* first = new Tessaline::SketchEditor();
    auto* second = new Tessaline::SketchEditor();
    Tessaline::Comment a(first, QStringLiteral("a"), vec2(0, 0), 100, 50, 1);
    Tessaline::Comment b(second, QStringLiteral("b"), vec2(0, 0), 100, 50, 1);
    first->GetCommentList().push_back(&a);
    second->GetCommentList().push_back(&b);
    library->GetSketchEditorList() = {first, nullptr, second};
    a.Show();
    b.Show();

    library->HideAllComments();
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(b.isVisible());
}
