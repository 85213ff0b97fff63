// The Delete key of the pattern window: stepping back in a polygon or a lasso being drawn,
// the requests to the host for selected library entries, and the deletion of what is
// selected on the tee's patterns as one undo step.
#include "GarmentRecord.h"
#include "TeeGarment.h"

#include "fabric/Fabric.h"
#include "mathsim/TSVariantMap.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "geometry2d/Point.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "tool/PatternWindowGhostBase.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/Piping.h"
#include "trim/ButtonHoleStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Tessaline;
using LibraryEntry = QorTestSupport::EditorTestMainFrame::LibraryEntry;

// The garment as the deletion changes it: the patterns' record, the sewings and the tree.
struct DeleteTestGarment {
    TSVariantMap patterns;
    std::vector<SeamLinePairGroup*> sewings;
    std::vector<Transformer*> children;

    explicit DeleteTestGarment(PatternEditor& editor)
        : patterns(EditorTestFixtures::GarmentRecord(editor)),
          sewings(editor.seamLinePairGroupList.begin(), editor.seamLinePairGroupList.end()),
          children(editor.GetChildren().begin(), editor.GetChildren().end())
    {
    }
    bool operator==(const DeleteTestGarment& other) const
    {
        return patterns == other.patterns && sewings == other.sewings && children == other.children;
    }
};

class PatternEditorDeleteTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void TearDown() override
    {
        // The tee's pieces live in the fixture: the records must not outlive them.
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        RemoveSquare();
        TeeEditorFixture::TearDown();
    }
    // A thick line of the kind along the middle of the shape's line, owned by the shape.
    static ThickParametricLine* AddThickLine(Shape2D& shape, Line* line,
                                             ThickParametricLine::ThickLineType kind)
    {
        auto* thick = new ThickParametricLine();
        thick->Create(&shape, line, line, 0.2f, 0.8f, true);
        thick->SetThickLineType(kind);
        shape.InsertThickParametricLineList(thick, kind);
        shape.AddToOwnedList(thick, kind);
        return thick;
    }
    static std::vector<ThickParametricLine*> ThickLines(Shape2D& shape, int kind)
    {
        ThickParametricLineList lines;
        shape.GetThickParametricLineList(lines, kind);
        return std::vector<ThickParametricLine*>(lines.begin(), lines.end());
    }
    // A third pattern, far right of the tee; with a shot line its right side starts with a
    // 0.3 mm step, which no deletion may leave in a pattern that stays.
    void AddSquare(bool withShotLine)
    {
        std::vector<vec2> outline = {{3000, 0}, {3100, 0}, {3100, 100}, {3000, 100}};
        if (withShotLine)
            outline.insert(outline.begin() + 2, vec2(3100, 0.3f));
        square = std::make_unique<Pattern>();
        square->Shape2D::Create(outline, std::vector<int>(outline.size(), 0), nullptr, true, false,
                                false);
        editor->AddChild(square.get());
        editor->patternList.push_back(square.get());
        square->UpdateLengthParam(true);
        square->ReflectShapeModification(true, false);
    }
    void RemoveSquare()
    {
        if (!square)
            return;
        auto& patterns = editor->patternList;
        patterns.erase(std::remove(patterns.begin(), patterns.end(), square.get()), patterns.end());
        editor->DetachChild(square.get());
        square.reset();
    }

    std::unique_ptr<Pattern> square;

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

TEST_F(PatternEditorDeleteTest, DeletingTheSelectionIsOneStepThatUndoRestoresExactly)
{
    for (PATTERN_EDIT_MODE mode : {TRANSFORM_SHAPE, EDIT_PATTERN, EDIT_TEXTURE, EDIT_GRAINLINE}) {
        SCOPED_TRACE(mode);
        editor->SetMode(mode);
        library->ClearSelection();
        tee->back.Select();
        const DeleteTestGarment before(*editor);
        const int position = editor->GetUnReStackPosition();

        editor->Delete();
        ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
        EXPECT_EQ(editor->GetUnReFunction(position + 1)->m_Name, QStringLiteral("Delete"));
        EXPECT_EQ(std::vector<Pattern*>(editor->patternList.begin(), editor->patternList.end()),
                  std::vector<Pattern*>{&tee->front});
        EXPECT_EQ(tee->back.GetParent(), nullptr);
        // Both side seams ran on the back.
        EXPECT_TRUE(editor->seamLinePairGroupList.empty());
        EXPECT_FALSE(tee->back.IsSelected());
        const DeleteTestGarment deleted(*editor);

        editor->Undo();
        EXPECT_TRUE(DeleteTestGarment(*editor) == before);
        EXPECT_TRUE(tee->back.IsSelected());
        editor->Redo();
        EXPECT_TRUE(DeleteTestGarment(*editor) == deleted);
        editor->Undo();
        EXPECT_TRUE(DeleteTestGarment(*editor) == before);
    }
}

TEST_F(PatternEditorDeleteTest, NothingSelectedRecordsNothing)
{
    library->ClearSelection();
    const DeleteTestGarment before(*editor);
    editor->Delete();
    EXPECT_EQ(editor->GetUnReCount(), 0);
    EXPECT_TRUE(DeleteTestGarment(*editor) == before);
}

TEST_F(PatternEditorDeleteTest, AStyleIsHandedToTheHostAndTheSelectedPatternGoesToo)
{
    TopStitchStyleProperty topStitch;
    topStitch.Select();
    tee->back.Select();
    editor->Delete();
    EXPECT_EQ(Frame().libraryDeletions, std::vector<LibraryEntry>{LibraryEntry::TopStitch});
    EXPECT_EQ(editor->patternList.size(), 1u);
    EXPECT_EQ(editor->GetUnReCount(), 1);
}

TEST_F(PatternEditorDeleteTest, ATwinLeftBehindIsSingleAndUndoLinksItAgain)
{
    tee->front.LinkSymmetry(&tee->back);
    ASSERT_EQ(LinkedPrimitive::GetSymmetry<Pattern>(&tee->front, false), &tee->back);
    library->ClearSelection();
    tee->back.ForceSelect();

    editor->Delete();
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry<Pattern>(&tee->front, false), nullptr);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry<Pattern>(&tee->back, false), nullptr);
    editor->Undo();
    EXPECT_EQ(LinkedPrimitive::GetSymmetry<Pattern>(&tee->front, false), &tee->back);
    EXPECT_EQ(editor->patternList.size(), 2u);
    editor->Redo();
    EXPECT_EQ(LinkedPrimitive::GetSymmetry<Pattern>(&tee->front, false), nullptr);
    editor->Undo();

    SymmetryPairVector removed;
    tee->front.UnlinkSymmetry(removed);
}

TEST_F(PatternEditorDeleteTest, SelectedCurveHandlesGoInTheCurveModesOnly)
{
    Line* const neck = tee->FrontLine(EditorTestFixtures::kTeeNeck);
    struct Case {
        PATTERN_EDIT_MODE mode;
        bool handlesGo;
    };
    const Case cases[] = {{EDIT_CURVE_POINT, true}, {EDIT_PATTERN, true}, {TRANSFORM_SHAPE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        editor->SetMode(c.mode);
        library->ClearSelection();
        neck->GetControlPoint(0)->Select();
        neck->GetControlPoint(1)->Select();
        const DeleteTestGarment before(*editor);
        const int position = editor->GetUnReStackPosition();

        editor->Delete();
        if (!c.handlesGo) {
            EXPECT_EQ(editor->GetUnReStackPosition(), position);
            EXPECT_EQ(neck->GetControlPointCount(), 2u);
            EXPECT_TRUE(DeleteTestGarment(*editor) == before);
            continue;
        }
        ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
        EXPECT_EQ(neck->GetControlPointCount(), 0u);
        EXPECT_EQ(editor->patternList.size(), 2u);
        const DeleteTestGarment deleted(*editor);
        EXPECT_FALSE(deleted == before);

        editor->Undo();
        EXPECT_EQ(neck->GetControlPointCount(), 2u);
        EXPECT_TRUE(DeleteTestGarment(*editor) == before);
        editor->Redo();
        EXPECT_TRUE(DeleteTestGarment(*editor) == deleted);
        editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
    }
}

TEST_F(PatternEditorDeleteTest, SelectedThickLinesOfEachKindGoInOneStep)
{
    for (auto kind : {ThickParametricLine::THICK_LINE_STITCH,
                      ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING,
                      ThickParametricLine::THICK_LINE_INSTRUCTION_LINE}) {
        SCOPED_TRACE(kind);
        ThickParametricLine* hem = AddThickLine(tee->front, tee->FrontLine(0), kind);
        ThickParametricLine* side = AddThickLine(tee->front, tee->FrontLine(1), kind);
        ThickParametricLine* pocket =
            AddThickLine(*tee->pocket, tee->pocket->GetLineList()[0], kind);
        library->ClearSelection();
        hem->Select();
        pocket->Select();
        const DeleteTestGarment before(*editor);
        const int position = editor->GetUnReStackPosition();

        editor->Delete();
        ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
        EXPECT_EQ(ThickLines(tee->front, kind), std::vector<ThickParametricLine*>{side});
        EXPECT_TRUE(ThickLines(*tee->pocket, kind).empty());
        EXPECT_FALSE(hem->IsSelected());
        EXPECT_EQ(editor->patternList.size(), 2u);
        const DeleteTestGarment deleted(*editor);

        editor->Undo();
        EXPECT_EQ(ThickLines(tee->front, kind), (std::vector<ThickParametricLine*>{hem, side}));
        EXPECT_EQ(ThickLines(*tee->pocket, kind), std::vector<ThickParametricLine*>{pocket});
        EXPECT_TRUE(hem->IsSelected());
        EXPECT_TRUE(DeleteTestGarment(*editor) == before);
        editor->Redo();
        EXPECT_TRUE(DeleteTestGarment(*editor) == deleted);
        editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        for (Shape2D* shape : {static_cast<Shape2D*>(&tee->front), tee->pocket})
            shape->SetThickParametricLineList(ThickParametricLineList(), kind);
    }
}

TEST_F(PatternEditorDeleteTest, ARefusedDeletionTakesBackTheStitchesAlreadyRemoved)
{
    // With the shot line the square may not be changed: the whole deletion is refused and
    // the stitch taken off before the check comes back. Without it the stitch goes.
    for (bool shotLine : {true, false}) {
        SCOPED_TRACE(shotLine);
        AddSquare(shotLine);
        ThickParametricLine* stitch =
            AddThickLine(tee->front, tee->FrontLine(0), ThickParametricLine::THICK_LINE_STITCH);
        library->ClearSelection();
        stitch->Select();
        square->GetPointList()[0]->Select();
        const DeleteTestGarment before(*editor);
        const int position = editor->GetUnReStackPosition();

        editor->Delete();
        if (shotLine) {
            EXPECT_EQ(editor->GetUnReStackPosition(), position);
            EXPECT_EQ(editor->GetUnReCount(), position + 1);
            EXPECT_EQ(ThickLines(tee->front, ThickParametricLine::THICK_LINE_STITCH),
                      std::vector<ThickParametricLine*>{stitch});
            EXPECT_TRUE(stitch->IsSelected());
            EXPECT_TRUE(DeleteTestGarment(*editor) == before);
        } else {
            EXPECT_EQ(editor->GetUnReStackPosition(), position + 1);
            EXPECT_TRUE(ThickLines(tee->front, ThickParametricLine::THICK_LINE_STITCH).empty());
            editor->Undo();
            EXPECT_TRUE(DeleteTestGarment(*editor) == before);
        }
        // Nothing of the trial is left behind.
        EXPECT_TRUE(editor->GetGhostPatternList().empty());
        editor->ClearUnReStackAboveStackPointer();
        tee->front.SetThickParametricLineList(ThickParametricLineList(),
                                              ThickParametricLine::THICK_LINE_STITCH);
        RemoveSquare();
    }
}

TEST_F(PatternEditorDeleteTest, SelectedSewingsGoWithTheirTwinsAsOneStep)
{
    SeamLinePairGroup* right = editor->seamLinePairGroupList[0];
    SeamLinePairGroup* left = editor->seamLinePairGroupList[1];
    struct Case {
        const char* name;
        PATTERN_EDIT_MODE mode;
        bool twins;
        std::vector<SeamLinePairGroup*> remaining;
    };
    const Case cases[] = {
        {"one sewing", TRANSFORM_SHAPE, false, {left}},
        {"a twin", TRANSFORM_SHAPE, true, {}},
        {"in a segment sewing mode", SEGMENT_SEWING, false, {left}},
        {"in a free sewing mode", FREE_SEWING, false, {left}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor->SetMode(c.mode);
        if (c.twins)
            right->LinkSymmetry(left);
        library->ClearSelection();
        right->ForceSelect();
        tee->front.Select();
        const DeleteTestGarment before(*editor);
        const int position = editor->GetUnReStackPosition();

        editor->Delete();
        ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
        EXPECT_EQ(std::vector<SeamLinePairGroup*>(editor->seamLinePairGroupList.begin(),
                                                  editor->seamLinePairGroupList.end()),
                  c.remaining);
        // The sewings alone go; the selected pattern stays.
        EXPECT_EQ(editor->patternList.size(), 2u);
        EXPECT_FALSE(right->IsSelected());
        const DeleteTestGarment deleted(*editor);

        editor->Undo();
        EXPECT_TRUE(DeleteTestGarment(*editor) == before);
        EXPECT_TRUE(right->IsSelected());
        editor->Redo();
        EXPECT_TRUE(DeleteTestGarment(*editor) == deleted);
        editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        if (c.twins) {
            SymmetryPairVector removed;
            right->UnlinkSymmetry(removed);
        }
    }
}

TEST_F(PatternEditorDeleteTest, ASewingBeingMadeStepsBackBeforeSelectedSewingsGo)
{
    editor->SetMode(SEGMENT_SEWING);
    auto sewing = std::make_unique<SeamLinePairGroup>();
    for (unsigned line : {0u, 1u}) {
        auto* side = new ThickParametricLine();
        side->Create(&tee->front, tee->FrontLine(line), tee->FrontLine(line), 0.0f, 1.0f, true);
        sewing->AddThickParamLine(side, 0, false);
    }
    SeamLinePairGroup* const made = sewing.get();
    editor->SetGhostSeamLine(std::move(sewing));
    library->ClearSelection();
    SeamLinePairGroup* const selected = editor->seamLinePairGroupList[0];
    selected->ForceSelect();
    tee->back.Select();
    const DeleteTestGarment before(*editor);

    // Two lines given: the second goes, and nothing of the garment.
    editor->Delete();
    EXPECT_EQ(made->GetParamLineSize(0), 1u);
    EXPECT_EQ(editor->GetGhostSeamLine(), made);
    EXPECT_EQ(editor->GetUnReCount(), 0);
    EXPECT_TRUE(DeleteTestGarment(*editor) == before);

    // Only the first line given: the selected sewings go, the half-made one stays.
    editor->Delete();
    EXPECT_EQ(editor->GetUnReCount(), 1);
    EXPECT_EQ(made->GetParamLineSize(0), 1u);
    EXPECT_EQ(editor->seamLinePairGroupList.size(), 1u);
    EXPECT_NE(editor->seamLinePairGroupList[0], selected);
    EXPECT_EQ(editor->patternList.size(), 2u);
    editor->SetGhostSeamLine(nullptr);
}

TEST_F(PatternEditorDeleteTest, ASelectedPipingGoesWithItsTubeAndUndoBringsBothBack)
{
    AddSquare(false);
    Piping piping;
    piping.SetPipingPattern(square.get());
    editor->pipingList.push_back(&piping);
    // The tube meshed with the garment, as a piping's is.
    ASSERT_TRUE(editor->SynchronizeWith3DCloth(true, true));
    library->ClearSelection();
    piping.Select();
    tee->back.Select();
    const DeleteTestGarment before(*editor);

    editor->Delete();
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_TRUE(editor->pipingList.empty());
    EXPECT_EQ(std::vector<Pattern*>(editor->patternList.begin(), editor->patternList.end()),
              std::vector<Pattern*>{&tee->front});
    editor->Undo();
    EXPECT_EQ(editor->pipingList, std::vector<Piping*>{&piping});
    EXPECT_TRUE(DeleteTestGarment(*editor) == before);
    editor->Redo();
    EXPECT_TRUE(editor->pipingList.empty());
    editor->Undo();
    editor->ClearUnReStackAboveStackPointer();
    editor->pipingList.clear();
}

TEST_F(PatternEditorDeleteTest, SeamTapingComesOffTheSelectedLinesElseTheSelectionGoes)
{
    editor->SetMode(EDIT_SEAM_TAPING);
    Line* hem = tee->FrontLine(EditorTestFixtures::kTeeHem);
    Line* side = tee->FrontLine(EditorTestFixtures::kTeeRightSide);
    for (Line* line : {hem, side}) {
        line->SetLineToSeamTaping(true);
        line->SetSeamTapingWidth(12.0f);
    }
    // A change made outside the undo stack is synchronised with the whole garment.
    ASSERT_TRUE(editor->SynchronizeWith3DCloth(true, true));
    library->ClearSelection();
    hem->Select();
    tee->FrontLine(EditorTestFixtures::kTeeLeftSide)->Select();
    const DeleteTestGarment before(*editor);

    editor->Delete();
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_FALSE(hem->IsSeamTaping());
    EXPECT_TRUE(side->IsSeamTaping());
    EXPECT_FALSE(tee->FrontLine(EditorTestFixtures::kTeeLeftSide)->IsSeamTaping());
    editor->Undo();
    EXPECT_TRUE(hem->IsSeamTaping());
    EXPECT_EQ(hem->GetSeamTapingWidth(), 12.0f);
    EXPECT_TRUE(DeleteTestGarment(*editor) == before);
    editor->Redo();
    EXPECT_FALSE(hem->IsSeamTaping());

    // Nothing to untape: the selected pattern is deleted instead.
    library->ClearSelection();
    hem->Select();
    tee->back.Select();
    editor->Delete();
    ASSERT_EQ(editor->GetUnReCount(), 2);
    EXPECT_EQ(editor->patternList.size(), 1u);
    EXPECT_TRUE(side->IsSeamTaping());
}

TEST_F(PatternEditorDeleteTest, ADeletedInstanceLeavesItsRingAndUndoPutsItBack)
{
    tee->front.LinkInstance(&tee->back);
    ASSERT_TRUE(tee->front.IsInstanceExist());
    library->ClearSelection();
    tee->back.ForceSelect();

    editor->Delete();
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_FALSE(tee->front.IsInstanceExist());
    EXPECT_FALSE(tee->back.IsInstanceExist());
    editor->Undo();
    EXPECT_TRUE(tee->front.IsInstanceExist());
    EXPECT_TRUE(tee->back.IsInstanceExist());
    EXPECT_EQ(editor->patternList.size(), 2u);
    editor->Redo();
    EXPECT_FALSE(tee->front.IsInstanceExist());
    editor->Undo();
    tee->front.UnlinkInstance(true);
}
