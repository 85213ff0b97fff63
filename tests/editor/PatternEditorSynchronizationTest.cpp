// Synchronisation of the sewn tee with its 3D garment: which level an edit gives and what
// that level rebuilds, the levels the undo stack hands over, the accumulated level, the
// repairs of piping sewings and of old seam-line mesh indices, and the message of a
// pattern that cannot be meshed.
#include "TeeGarment.h"

#include "cloth/ClothController.h"
#include "fabric/Fabric.h"
#include "geometry2d/Point.h"
#include "scene/UnReFunction.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroupList.h"
#include "support/DialogDriver.h"
#include "trim/Piping.h"
#include "undo/UnReTranslation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Tessaline;

namespace {

// A step of a given level that marks the given shapes with it when asked.
class LevelRecord : public UnReFunction {
  public:
    LevelRecord(Editor2D* editor, ModificationMode level, std::vector<Shape2D*> shapes = {})
        : UnReFunction(editor, UNRE_TYPE_PLAIN, QStringLiteral("Level")), m_Level(level),
          m_Shapes(std::move(shapes))
    {
    }
    ModificationMode GetModifMode() override { return m_Level; }
    ModificationMode UpdateModifMode() override
    {
        for (Shape2D* shape : m_Shapes)
            shape->SetSafeModifMode(m_Level);
        return m_Level;
    }

  private:
    ModificationMode m_Level;
    std::vector<Shape2D*> m_Shapes;
};

// A line along one whole outline line of the pattern.
ThickParametricLine* Along(Pattern& pattern, unsigned lineIndex, bool forward = true)
{
    auto* line = new ThickParametricLine();
    Line* on = pattern.GetLineList()[lineIndex];
    line->Create(&pattern, on, on, forward ? 0.0f : 1.0f, forward ? 1.0f : 0.0f, forward);
    return line;
}

// A line around the whole outline of the pattern, closed on itself.
ThickParametricLine* LoopAround(Pattern& pattern)
{
    auto* loop = new ThickParametricLine();
    loop->Create(&pattern, pattern.GetLineList()[0], pattern.GetLineList()[0], 0.0f, 0.0f, true);
    loop->SetLoopFlag(true);
    return loop;
}

Pattern* MakeRectangle(float width, float height)
{
    auto* pattern = new Pattern();
    pattern->Shape2D::Create({{0, 0}, {width, 0}, {width, height}, {0, height}}, {0, 0, 0, 0},
                             nullptr, true, false, false);
    pattern->UpdateLengthParam(true);
    return pattern;
}

class PatternEditorSynchronizationTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void TearDown() override
    {
        ClearStack();
        for (Pattern* panel : {&tee->front, &tee->back})
            panel->DeleteSegmentList();
        editor->GetSegmentSetList().DeleteAll(false);
        TeeEditorFixture::TearDown();
    }

    // Back to the first state, then every step goes: no record outlives the tee.
    void ClearStack()
    {
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
    }

    // A fresh tee meshed as a whole, every level at 0; then each panel forgets that it was
    // meshed and each seam line its mesh indices, so that what the next synchronisation
    // rebuilds shows.
    void StartFromMeshedTee()
    {
        ClearStack();
        tee.reset();
        tee = std::make_unique<EditorTestFixtures::TeeGarment>(*editor);
        ASSERT_TRUE(editor->SynchronizeWith3DCloth(true, true));
        ASSERT_GT(tee->front.GetTriangleCount2D(), 0u);
        ASSERT_GT(tee->back.GetTriangleCount2D(), 0u);
        ForgetMeshing();
    }
    void ForgetMeshing()
    {
        for (Pattern* panel : editor->patternList)
            panel->SetFirstMeshing(true);
        for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
            for (SeamLinePair* pair : sewing->GetSeamLinePairList())
                for (unsigned side = 0; side < 2; ++side)
                    pair->GetSeamLine(side).GetMeshPointIndexList().clear();
    }
    static bool Remeshed(const Pattern& panel) { return !panel.IsFirstMeshing(); }
    // The number of the garment's sewings that got new mesh indices on a seam line.
    unsigned RebuiltSewings() const
    {
        unsigned count = 0;
        for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList) {
            bool rebuilt = false;
            for (SeamLinePair* pair : sewing->GetSeamLinePairList())
                for (unsigned side = 0; side < 2; ++side)
                    rebuilt = rebuilt || !pair->GetSeamLine(side).GetMeshPointIndexList().empty();
            count += rebuilt ? 1 : 0;
        }
        return count;
    }
    bool AnyShapeAboveLevel0() const
    {
        for (Pattern* panel : editor->patternList) {
            if (panel->GetModifMode() != 0)
                return true;
            for (Shape2D* inner : panel->GetInnerShapeList())
                if (inner->GetModifMode() != 0)
                    return true;
        }
        return false;
    }
};

// The record of moving one point of the shape, taken before the move.
ShapePointLine PointRecord(Shape2D& shape, unsigned index)
{
    PointList moving(false);
    moving.push_back(shape.GetPointList()[index]);
    return ShapePointLine(&shape, moving, moving, TRANSFORM_MOVE);
}

TEST_F(PatternEditorSynchronizationTest, EachEditGivesItsLevelAndRebuildsWhatThatLevelAsks)
{
    std::shared_ptr<Fabric> silk = std::make_shared<Fabric>(QString(), false, false, false, false);
    silk->SetName(QStringLiteral("Silk"));
    library->AddFabric(silk, false, false);

    struct Case {
        const char* edit;
        std::function<void(EditorTestFixtures::TeeGarment&)> apply;
        ModificationMode level;
        bool frontRemeshed;
        bool backRemeshed;
        unsigned sewingsRebuilt;
        size_t sewingsAfter;
    };
    PatternEditor& e = *editor;
    const Case cases[] = {
        {"move a point of the front",
         [&e](EditorTestFixtures::TeeGarment& t) {
             std::vector<ShapePointLine> records{PointRecord(t.front, 2)};
             Point* corner = t.front.GetPointList()[2];
             corner->SetPosition(corner->GetPosition() + vec2(5, 0), true);
             e.PushBackUnReStack(new UnReTranslation(&e, records));
         },
         6, true, false, 2, 2},
        {"move the whole back",
         [&e](EditorTestFixtures::TeeGarment& t) {
             t.back.Select();
             std::vector<ShapePointLine> records{ShapePointLine(&t.back, TRANSFORM_MOVE)};
             e.PushBackUnReStack(new UnReTranslation(&e, records));
         },
         1, false, false, 0, 2},
        {"change the front's fabric",
         [&e, silk](EditorTestFixtures::TeeGarment& t) { e.ChangeFabric({&t.front}, silk); }, 0,
         false, false, 0, 2},
        {"sew the hems",
         [&e](EditorTestFixtures::TeeGarment& t) {
             auto* sewing = new SeamLinePairGroup();
             sewing->AddThickParamLine(Along(t.front, EditorTestFixtures::kTeeHem), 0, false);
             sewing->AddThickParamLine(Along(t.back, EditorTestFixtures::kTeeHem, false), 1, false);
             SeamLinePairGroupList sewings(false);
             sewings.push_back(sewing);
             e.AddShapeAndSeamLineGroup(&t.front, Shape2DList(false), sewings, false, nullptr);
         },
         6, true, true, 3, 3},
        {"delete the back",
         [&e, this](EditorTestFixtures::TeeGarment& t) {
             library->ClearSelection();
             t.back.Select();
             e.Delete();
         },
         6, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        StartFromMeshedTee();
        const int position = editor->GetUnReStackPosition();
        c.apply(*tee);
        ASSERT_EQ(editor->GetUnReStackPosition(), position + 1) << "one recorded step";

        // The step's synchronisation ran without the whole-garment flag: its level stays
        // accumulated, and every shape is back at 0.
        EXPECT_EQ(editor->GetMaxModificationMode(), c.level);
        EXPECT_FALSE(editor->GetUnReFunction(position + 1)->m_bSynchronized);
        EXPECT_FALSE(AnyShapeAboveLevel0());
        EXPECT_EQ(Remeshed(tee->front), c.frontRemeshed);
        EXPECT_EQ(Remeshed(tee->back), c.backRemeshed);
        EXPECT_EQ(editor->seamLinePairGroupList.size(), c.sewingsAfter);
        EXPECT_EQ(RebuiltSewings(), c.sewingsRebuilt);
    }
}

TEST_F(PatternEditorSynchronizationTest, WholeGarmentRebuildsEverythingAndFlagsTheCurrentStep)
{
    StartFromMeshedTee();
    // A step of level 6 on the front only, then a step that changes nothing in 3D.
    editor->PushBackUnReStack(new LevelRecord(editor.get(), 6, {&tee->front}));
    EXPECT_TRUE(Remeshed(tee->front));
    EXPECT_FALSE(Remeshed(tee->back));
    editor->PushBackUnReStack(new LevelRecord(editor.get(), 0));
    ASSERT_EQ(editor->GetMaxModificationMode(), 6);

    // The next whole-garment synchronisation acts on the accumulated level even though its
    // own step reports 0, rebuilds every pattern and sewing and clears the level.
    ForgetMeshing();
    EXPECT_TRUE(editor->SynchronizeWith3DCloth(true, false));
    EXPECT_TRUE(Remeshed(tee->front));
    EXPECT_TRUE(Remeshed(tee->back));
    EXPECT_EQ(RebuiltSewings(), 2u);
    EXPECT_EQ(editor->GetMaxModificationMode(), 0);
    EXPECT_TRUE(editor->GetUnReFunction(1)->m_bSynchronized);
    EXPECT_FALSE(editor->GetUnReFunction(0)->m_bSynchronized);

    // At level 2 or less nothing is meshed, whole garment or not.
    ForgetMeshing();
    editor->PushBackUnReStack(new LevelRecord(editor.get(), 2, {&tee->back}));
    EXPECT_TRUE(editor->SynchronizeWith3DCloth(true, false));
    EXPECT_FALSE(Remeshed(tee->front));
    EXPECT_FALSE(Remeshed(tee->back));
    EXPECT_FALSE(AnyShapeAboveLevel0());
}

TEST_F(PatternEditorSynchronizationTest, UndoingTheFirstStepRebuildsTheWholeGarment)
{
    StartFromMeshedTee();
    editor->PushBackUnReStack(new LevelRecord(editor.get(), 6, {&tee->front}));
    editor->PushBackUnReStack(new LevelRecord(editor.get(), 6, {&tee->front}));
    ForgetMeshing();

    // Undoing the second step: the first below it was never synchronised as a whole.
    editor->Undo();
    EXPECT_TRUE(Remeshed(tee->front));
    EXPECT_FALSE(Remeshed(tee->back));
    EXPECT_FALSE(editor->GetUnReFunction(1)->m_bSynchronized);

    // Undoing the first: the whole garment, and the step is flagged while it is current.
    ForgetMeshing();
    editor->Undo();
    EXPECT_TRUE(Remeshed(tee->front));
    EXPECT_TRUE(Remeshed(tee->back));
    EXPECT_TRUE(editor->GetUnReFunction(0)->m_bSynchronized);

    // Redoing it hands its flag on: the whole garment again.
    ForgetMeshing();
    editor->Redo();
    EXPECT_TRUE(Remeshed(tee->back));
}

TEST_F(PatternEditorSynchronizationTest, LevelOfAStepAgainstTheAccumulatedLevel)
{
    editor->PushBackUnReStackWithoutSync(new LevelRecord(editor.get(), 4));
    struct Case {
        bool wholeGarment;
        int index;
        int accumulated;
        ModificationMode level;
    };
    const Case cases[] = {
        {false, -1, 7, 0}, {false, 0, 7, 4}, {true, -1, 7, 7},
        {true, 0, 7, 7},   {true, 0, 2, 4},  {true, 5, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.wholeGarment ? " whole" : " step"));
        editor->SetMaxModificationMode(c.accumulated);
        EXPECT_EQ(editor->GetPatternModifMode(c.wholeGarment, c.index), c.level);
    }
    // Only the whole-garment reset clears the accumulated level.
    editor->SetMaxModificationMode(6);
    tee->front.SetSafeModifMode(6);
    tee->pocket->SetSafeModifMode(5);
    editor->ResetModifMode(false);
    EXPECT_FALSE(AnyShapeAboveLevel0());
    EXPECT_EQ(editor->GetMaxModificationMode(), 6);
    editor->ResetModifMode(true);
    EXPECT_EQ(editor->GetMaxModificationMode(), 0);
}

TEST_F(PatternEditorSynchronizationTest, SublayerLevelUpdatesOnlyTheGarmentsSublayers)
{
    StartFromMeshedTee();
    library->AddController(new ClothController());
    ClothController* controller = library->GetClothController();
    ASSERT_NE(controller, nullptr);
    editor->ConnectToCloth(controller);
    EXPECT_EQ(tee->front.GetClothController(), controller);
    EXPECT_EQ(tee->back.GetClothController(), controller);

    editor->subLayerList.emplace_back();
    editor->PushBackUnReStack(new LevelRecord(editor.get(), 3, {&tee->back}));
    EXPECT_EQ(controller->GetSubLayerList().size(), 1u);
    EXPECT_FALSE(Remeshed(tee->front));
    EXPECT_FALSE(Remeshed(tee->back));
    EXPECT_FALSE(AnyShapeAboveLevel0());
    editor->subLayerList.clear();
    for (Pattern* panel : {&tee->front, &tee->back})
        panel->ConnectToCloth(nullptr);
}

TEST_F(PatternEditorSynchronizationTest, ProgressIsReportedFromTheSublayerLevelOn)
{
    if (!library->GetProgressManager())
        library->CreateProgressManager(nullptr);
    const int before = library->GetCurrentProgress();
    ASSERT_NE(before, 90);

    // Moving a whole pattern stays in 2D: no progress at all.
    editor->PushBackUnReStack(new LevelRecord(editor.get(), 1, {&tee->back}));
    EXPECT_EQ(library->GetCurrentProgress(), before);
    // A sublayer change runs from "Start" to "Complete"; the whole garment's bar is gone
    // when it ends.
    editor->PushBackUnReStack(new LevelRecord(editor.get(), 3, {&tee->back}));
    EXPECT_EQ(library->GetCurrentProgress(), 90);
    library->SetProgress(QString(), before);
    EXPECT_TRUE(editor->SynchronizeWith3DCloth(true, false));
    EXPECT_EQ(library->GetCurrentProgress(), 90);
    EXPECT_FALSE(library->IsProgressBarShown());
}

TEST_F(PatternEditorSynchronizationTest, OnlyPatternsAboveLevel3AreRendered)
{
    tee->front.SetSafeModifMode(4);
    tee->back.SetSafeModifMode(3);
    PatternList rendered(false);
    editor->GetUpdateToRenderPatternList(rendered);
    EXPECT_EQ(std::vector<Pattern*>(rendered.begin(), rendered.end()),
              std::vector<Pattern*>{&tee->front});
}

TEST_F(PatternEditorSynchronizationTest, SyncListsHoldTheRemeshedPatternsAndTheSewingsOnThem)
{
    struct Lists {
        std::vector<Pattern*> patterns;
        std::vector<SeamLinePairGroup*> sewings;
    };
    ModificationMode level = 0;
    const auto collect = [this, &level](bool wholeGarment) {
        PatternList patterns(false);
        SeamLinePairGroupList sewings(false);
        editor->GetSyncPatternAndSeamLinePairGroupList(patterns, sewings, level, wholeGarment);
        return Lists{{patterns.begin(), patterns.end()}, {sewings.begin(), sewings.end()}};
    };
    const std::vector<SeamLinePairGroup*> sideSeams(editor->seamLinePairGroupList.begin(),
                                                    editor->seamLinePairGroupList.end());

    // Computing the missing pairs raises the level to 6 and marks the sewn patterns.
    editor->ResetModifMode(true);
    for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
        sewing->ClearSeamLinePairList();
    Lists lists = collect(false);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(lists.patterns, (std::vector<Pattern*>{&tee->front, &tee->back}));
    EXPECT_EQ(lists.sewings, sideSeams);
    // Pairs already there mark nothing.
    editor->ResetModifMode(true);
    level = 0;
    lists = collect(false);
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(lists.patterns.empty());
    EXPECT_TRUE(lists.sewings.empty());

    // A third pattern sewn to nothing, at level 7: it alone is remeshed, and the level
    // follows it; the side seams stay out.
    std::unique_ptr<Pattern> patch(MakeRectangle(100, 100));
    editor->patternList.push_back(patch.get());
    patch->SetSafeModifMode(7);
    level = 0;
    lists = collect(false);
    EXPECT_EQ(lists.patterns, std::vector<Pattern*>{patch.get()});
    EXPECT_TRUE(lists.sewings.empty());
    EXPECT_EQ(level, 7);

    // The back at 6 brings both side seams; the whole garment brings everything.
    tee->back.SetSafeModifMode(6);
    lists = collect(false);
    EXPECT_EQ(lists.patterns, (std::vector<Pattern*>{&tee->back, patch.get()}));
    EXPECT_EQ(lists.sewings, sideSeams);
    editor->ResetModifMode(true);
    lists = collect(true);
    EXPECT_EQ(lists.patterns, (std::vector<Pattern*>{&tee->front, &tee->back, patch.get()}));
    EXPECT_EQ(lists.sewings, sideSeams);
    editor->patternList.pop_back();
}

TEST_F(PatternEditorSynchronizationTest, APipingOnASeamTapedPatternIsRemeshedWithIt)
{
    // A piping sewn along the front's hem; its tube lies beside the garment.
    std::unique_ptr<Pattern> tube(MakeRectangle(240, 10));
    editor->patternList.push_back(tube.get());
    Piping piping;
    piping.SetPipingPattern(tube.get());
    editor->pipingList.push_back(&piping);
    SeamLinePairGroup sewing;
    sewing.AddThickParamLine(Along(*tube, 0), 0, false);
    sewing.AddThickParamLine(Along(tee->front, EditorTestFixtures::kTeeHem), 1, false);
    sewing.ComputeSeamLinePair();
    piping.GetSeamLinePairGroupList().push_back(&sewing);

    struct Case {
        const char* what;
        bool taped;
        std::vector<Pattern*> remeshed;
        ModificationMode level;
    };
    const Case cases[] = {{"no taping", false, {}, 0},
                          {"a taped line", true, {&tee->front, tube.get()}, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tee->FrontLine(EditorTestFixtures::kTeeRightSide)->SetLineToSeamTaping(c.taped);
        editor->ResetModifMode(true);
        ModificationMode level = 0;
        PatternList patterns(false);
        editor->GetSyncPatternList(patterns, level, false);
        EXPECT_EQ(std::vector<Pattern*>(patterns.begin(), patterns.end()), c.remeshed);
        EXPECT_EQ(level, c.level);
    }
    tee->FrontLine(EditorTestFixtures::kTeeRightSide)->SetLineToSeamTaping(false);
    piping.GetSeamLinePairGroupList().clear();
    editor->pipingList.clear();
    editor->patternList.pop_back();
}

TEST_F(PatternEditorSynchronizationTest, PipingSewingsLoseThePairsThatLoopOnTheTube)
{
    // A tube as long around as a hem, and a lining whose first line is as long as a hem.
    std::unique_ptr<Pattern> tube(MakeRectangle(240, 10));
    std::unique_ptr<Pattern> lining(MakeRectangle(500, 100));
    Piping piping;
    piping.SetPipingPattern(tube.get());
    editor->pipingList.push_back(&piping);

    const unsigned hem = EditorTestFixtures::kTeeHem;
    std::vector<std::unique_ptr<SeamLinePairGroup>> owned;
    auto sewing = [&owned, &piping]() {
        owned.push_back(std::make_unique<SeamLinePairGroup>());
        piping.GetSeamLinePairGroupList().push_back(owned.back().get());
        return owned.back().get();
    };
    // The second pair loops on the tube.
    SeamLinePairGroup* second = sewing();
    second->AddThickParamLine(Along(tee->front, hem), 0, false);
    second->AddThickParamLine(Along(tee->back, hem), 0, false);
    second->AddThickParamLine(Along(*lining, 0), 1, false);
    second->AddThickParamLine(LoopAround(*tube), 1, false);
    ThickParametricLine* kept = (*second)[1][0];
    // Both pairs loop on the tube.
    SeamLinePairGroup* both = sewing();
    for (Pattern* panel : {&tee->front, &tee->back}) {
        both->AddThickParamLine(Along(*panel, hem), 0, false);
        both->AddThickParamLine(LoopAround(*tube), 1, false);
    }
    // A loop, but on the lining: not the tube's, so it stays.
    SeamLinePairGroup* elsewhere = sewing();
    elsewhere->AddThickParamLine(LoopAround(*lining), 0, false);
    elsewhere->AddThickParamLine(Along(tee->front, hem), 1, false);
    for (const auto& s : owned)
        s->ComputeSeamLinePair();
    ASSERT_EQ(second->GetSeamLinePairList().size(), 2u);
    ASSERT_TRUE(second->GetSeamLinePairList()[1]->GetSeamLine(1).IsLoop(false));
    ASSERT_EQ(both->GetSeamLinePairList().size(), 2u);

    editor->RemoveIncorrectSeamLinePairGroupForPiping();
    struct Case {
        SeamLinePairGroup* sewing;
        unsigned linesLeft;
    };
    const Case cases[] = {{second, 1}, {both, 0}, {elsewhere, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.sewing->GetParamLineSize(0), c.linesLeft);
        EXPECT_EQ(c.sewing->GetParamLineSize(1), c.linesLeft);
    }
    EXPECT_EQ((*second)[1][0], kept);
    EXPECT_EQ(second->GetSeamLinePairList().size(), 1u);

    editor->pipingList.clear();
    piping.GetSeamLinePairGroupList().clear();
}

TEST_F(PatternEditorSynchronizationTest, MeshInfoIsCorrectWhenBothSeamLinesCountAlike)
{
    StartFromMeshedTee();
    ASSERT_TRUE(editor->SynchronizeWith3DCloth(true, true));
    EXPECT_TRUE(editor->IsPipingSeamLineMeshInfoCorrect());
    SeamLine& line = editor->seamLinePairGroupList[1]->GetSeamLinePairList()[0]->GetSeamLine(1);
    ASSERT_FALSE(line.GetMeshPointIndexList().empty());
    line.GetMeshPointIndexList().pop_back();
    EXPECT_FALSE(editor->IsPipingSeamLineMeshInfoCorrect());
}

TEST_F(PatternEditorSynchronizationTest, OldSeamLineIndicesOnAnInnerShapeAreReadAgain)
{
    // The pocket's bottom line sewn forward and its top line backward, each to a line of a
    // patch as long.
    std::unique_ptr<Pattern> patch(MakeRectangle(120, 60));
    patch->SetTranslation(vec2(2000, 0));
    editor->patternList.push_back(patch.get());
    std::vector<std::unique_ptr<SeamLinePairGroup>> owned;
    for (bool forward : {true, false}) {
        owned.push_back(std::make_unique<SeamLinePairGroup>());
        SeamLinePairGroup& sewing = *owned.back();
        const unsigned lineIndex = forward ? 0 : 2;
        auto* pocketSide = new ThickParametricLine();
        Line* line = tee->pocket->GetLineList()[lineIndex];
        pocketSide->Create(tee->pocket, line, line, forward ? 0.0f : 1.0f, forward ? 1.0f : 0.0f,
                           forward);
        sewing.AddThickParamLine(pocketSide, 0, false);
        sewing.AddThickParamLine(Along(*patch, lineIndex, !forward), 1, false);
        editor->seamLinePairGroupList.push_back(&sewing);
    }
    ASSERT_TRUE(editor->SynchronizeWith3DCloth(true, true));

    // The indices the meshing gave, then scrambled as an old file may hold them.
    std::vector<std::vector<uint32_t>> made;
    for (const auto& sewing : owned) {
        std::vector<uint32_t>& indices =
            sewing->GetSeamLinePairList()[0]->GetSeamLine(0).GetMeshPointIndexList();
        made.push_back(indices);
        const SeamLinePair* pair = sewing->GetSeamLinePairList()[0];
        ASSERT_TRUE(pair->IsValid(true, true));
        ASSERT_GE(indices.size(), 2u);
        std::fill(indices.begin(), indices.end(), 0u);
    }
    // A seam line on the pattern side stays as it is.
    SeamLine& panelSide = owned[0]->GetSeamLinePairList()[0]->GetSeamLine(1);
    const std::vector<uint32_t> panelBefore = panelSide.GetMeshPointIndexList();
    editor->seamLinePairGroupList.SetSyncSpring(false);

    editor->CorrectSeamLineMeshPointIndex();
    for (size_t k = 0; k < owned.size(); ++k) {
        SCOPED_TRACE(k == 0 ? "forward" : "backward");
        EXPECT_EQ(owned[k]->GetSeamLinePairList()[0]->GetSeamLine(0).GetMeshPointIndexList(),
                  made[k]);
    }
    EXPECT_EQ(panelSide.GetMeshPointIndexList(), panelBefore);
    EXPECT_TRUE(editor->seamLinePairGroupList.GetSyncSpring());

    auto& sewings = editor->seamLinePairGroupList;
    sewings.erase(sewings.end() - 2, sewings.end());
    editor->patternList.pop_back();
    patch->DeleteSegmentList();
}

} // namespace

namespace {

TEST_F(PatternEditorSynchronizationTest, PatternsThatCannotBeMeshedAreNamedAndTheSyncFails)
{
    // A third pattern whose outline does not close, on the regular mesh: it cannot be
    // meshed, with the regular mesh or without.
    std::unique_ptr<Pattern> open(new Pattern());
    open->Shape2D::Create({{3000, 0}, {3200, 0}, {3200, 200}, {3000, 220}}, {0, 0, 0, 0}, nullptr,
                          false, false, false);
    open->SetName(QStringLiteral("Open Panel"));
    open->UpdateLengthParam(true);
    open->SetRegularMesh(true);
    editor->AddChild(open.get());
    editor->patternList.push_back(open.get());
    ForgetMeshing();
    library->SetShowMessageBox(true);
    auto driver = std::make_unique<QorTestSupport::DialogDriver>("OK");

    EXPECT_FALSE(editor->SynchronizeWith3DCloth(true, true));
    std::vector<QString> messages;
    for (const auto& dialog : driver->SeenDialogs())
        messages.push_back(dialog.message);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral(
                            "The following patterns can not remeshed due to complex shapes : "
                            "Open Panel ")});
    EXPECT_TRUE(open->IsMeshingFailed());
    EXPECT_FALSE(open->IsRegularMesh()) << "given up for the retry";
    // The others are meshed; the failed rebuild stays due for the next whole garment.
    EXPECT_TRUE(Remeshed(tee->front));
    EXPECT_TRUE(Remeshed(tee->back));
    EXPECT_EQ(editor->GetMaxModificationMode(), 6);

    driver.reset();
    library->SetShowMessageBox(false);
    editor->patternList.pop_back();
    editor->DetachChild(open.get());
    open->DeleteSegmentList();
}

} // namespace
