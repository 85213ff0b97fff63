// The Delete key of the pattern window: stepping back in a polygon or a lasso being drawn,
// the requests to the host for selected library entries, and the deletion of what is
// selected on the tee's patterns as one undo step.
#include "TeeGarment.h"

#include "fabric/Fabric.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "tool/PatternWindowGhostBase.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHoleStyle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;
using LibraryEntry = QorTestSupport::EditorTestMainFrame::LibraryEntry;

class PatternEditorDeleteTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    PatternWindowGhostBase* GhostTool()
    {
        return dynamic_cast<PatternWindowGhostBase*>(View2D().GetCurrentAction());
    }
};

TEST_F(PatternEditorDeleteTest, PolygonStepsBackOverTheControlPointsBeforeTheLastPoint)
{
    for (PATTERN_EDIT_MODE mode : {CREATE_POLYGON_PATTERN, CREATE_INNER_POLYGON, CREATE_POLY_PEN}) {
        SCOPED_TRACE(mode);
        editor->SetMode(mode);
        PatternWindowGhostBase* tool = GhostTool();
        ASSERT_NE(tool, nullptr);
        // A, B, two control points, C.
        tool->SetGhostPoints({{0, 0}, {100, 0}, {120, 40}, {140, 80}, {100, 100}});
        tool->SetGhostTypes({0, 0, 3, 3, 0});

        editor->Delete();
        EXPECT_EQ(tool->GetGhostPoints(), (std::vector<vec2>{{0, 0}, {100, 0}}));
        EXPECT_EQ(tool->GetGhostTypes(), (std::vector<int>{0, 0}));
        editor->Delete();
        EXPECT_EQ(tool->GetGhostPoints(), (std::vector<vec2>{{0, 0}}));
        EXPECT_EQ(tool->GetGhostTypes(), (std::vector<int>{0}));
        EXPECT_EQ(editor->GetUnReCount(), 0);
        editor->SetMode(TRANSFORM_SHAPE);
    }
}

TEST_F(PatternEditorDeleteTest, LassoLosesItsLastPointAndEndsWithTheFirst)
{
    PatternWindowGhostBase* tool = GhostTool();
    ASSERT_NE(tool, nullptr);
    tool->SetGhostPoints({{0, 0}, {50, 0}});
    tool->SetGhostTypes({0, 0});
    editor->SetLassoSelecting(true);
    tee->front.Select();

    editor->Delete();
    EXPECT_EQ(tool->GetGhostPoints(), (std::vector<vec2>{{0, 0}}));
    EXPECT_TRUE(editor->IsLassoSelecting());
    editor->Delete();
    EXPECT_TRUE(tool->GetGhostPoints().empty());
    EXPECT_TRUE(tool->GetGhostTypes().empty());
    EXPECT_FALSE(editor->IsLassoSelecting());
    // The selected pattern is not touched while the lasso steps back.
    EXPECT_EQ(editor->patternList.size(), 2u);
    EXPECT_EQ(editor->GetUnReCount(), 0);
}

TEST_F(PatternEditorDeleteTest, SelectedLibraryEntriesAreHandedToTheHost)
{
    TopStitchStyleProperty topStitch;
    PuckeringProperty puckering;
    ButtonHeadStyle headStyle;
    ButtonHoleStyle holeStyle;
    struct Case {
        Element* entry;
        LibraryEntry request;
    };
    const Case cases[] = {{&topStitch, LibraryEntry::TopStitch},
                          {&puckering, LibraryEntry::Puckering},
                          {&headStyle, LibraryEntry::ButtonHead},
                          {&holeStyle, LibraryEntry::ButtonHole}};
    for (const Case& c : cases) {
        library->ClearSelection();
        Frame().libraryDeletions.clear();
        c.entry->Select();
        editor->Delete();
        EXPECT_EQ(Frame().libraryDeletions, std::vector<LibraryEntry>{c.request});
    }
}

TEST_F(PatternEditorDeleteTest, SelectedFabricIsDeletedAloneAndThePatternStays)
{
    Fabric fabric;
    TopStitchStyleProperty topStitch;
    fabric.Select();
    topStitch.Select();
    tee->back.Select();

    editor->Delete();
    // The fabric ends the command: its request is the last one, whatever came before it.
    ASSERT_FALSE(Frame().libraryDeletions.empty());
    EXPECT_EQ(Frame().libraryDeletions.back(), LibraryEntry::Fabric);
    EXPECT_EQ(editor->patternList.size(), 2u);
    EXPECT_TRUE(tee->back.IsSelected());
    EXPECT_EQ(editor->GetUnReCount(), 0);
}
