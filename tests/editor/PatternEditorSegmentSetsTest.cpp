// The first stage of meshing preparation on the tee: every outline and inner shape cut into
// segments, one set per segment in the editor's list, the virtual sewings of the patterns,
// and the sewings to mesh in their order.
#include "TeeGarment.h"

#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Tessaline;

class PatternEditorSegmentSetsTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void TearDown() override
    {
        for (Pattern* panel : {&tee->front, &tee->back})
            panel->DeleteSegmentList();
        editor->GetSegmentSetList().DeleteAll(false);
        virtualSewings.DeleteAll(false);
        EditorTestFixtures::TeeEditorFixture::TearDown();
    }

    bool Make(bool wholeGarment)
    {
        meshingSewings.Clear();
        virtualSewings.DeleteAll(false);
        return editor->MakeSegmentSetList(wholeGarment, editor->patternList,
                                          editor->seamLinePairGroupList, virtualSewings,
                                          meshingSewings);
    }

    // The segments of every shape of both panels.
    std::vector<Segment*> AllSegments()
    {
        std::vector<Segment*> all;
        for (Pattern* panel : {&tee->front, &tee->back}) {
            std::vector<Shape2D*> shapes{panel};
            for (Shape2D* inner : panel->GetInnerShapeList())
                shapes.push_back(inner);
            for (Shape2D* shape : shapes)
                for (Segment* s : shape->GetSegmentList())
                    all.push_back(s);
        }
        return all;
    }

    SeamLinePairGroupList virtualSewings{true};
    SeamLinePairGroupList meshingSewings{false};
};

TEST_F(PatternEditorSegmentSetsTest, WithoutTheGarmentEverySegmentGetsASetOfItsOwn)
{
    ASSERT_TRUE(Make(false));
    // The tee has no two lines of one pattern that must share a vertex: no virtual sewing,
    // and without the whole garment the input sewings take no part.
    EXPECT_TRUE(virtualSewings.empty());
    EXPECT_TRUE(meshingSewings.empty());

    // Every line of the outline gives at least one segment, in order along the outline.
    EXPECT_GE(tee->front.GetSegmentList().size(), tee->front.GetLineList().size());
    EXPECT_TRUE(tee->front.IsOrderedSegmentList());
    EXPECT_GE(tee->pocket->GetSegmentList().size(), 4u);
    EXPECT_FALSE(tee->yoke->GetSegmentList().empty());

    const std::vector<Segment*> segments = AllSegments();
    const SegmentSetList& sets = editor->GetSegmentSetList();
    ASSERT_EQ(sets.size(), segments.size());
    std::set<SegmentSet*> seen;
    for (Segment* s : segments) {
        SegmentSet* set = s->GetSegmentSet();
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->size(), 1u);
        EXPECT_TRUE(set->HasSegment(s));
        EXPECT_EQ(sets.FindSegmentSet(s), set);
        seen.insert(set);
    }
    EXPECT_EQ(seen.size(), segments.size());
    // The side seams were not made part of the meshing sewings: their lists stay empty.
    for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
        for (SeamLinePair* pair : sewing->GetSeamLinePairList())
            EXPECT_TRUE(pair->GetSeamLine(0).GetSegmentList().empty());
}

TEST_F(PatternEditorSegmentSetsTest, EveryCallRebuildsTheSetListFromScratch)
{
    ASSERT_TRUE(Make(false));
    const size_t first = editor->GetSegmentSetList().size();
    ASSERT_TRUE(Make(false));
    const std::vector<Segment*> segments = AllSegments();
    EXPECT_EQ(editor->GetSegmentSetList().size(), first);
    ASSERT_EQ(editor->GetSegmentSetList().size(), segments.size());
    for (Segment* s : segments)
        EXPECT_EQ(editor->GetSegmentSetList().FindSegmentSet(s), s->GetSegmentSet());
}

TEST_F(PatternEditorSegmentSetsTest, InvalidPairsGetEmptySegmentListsAndDoNotStopTheStage)
{
    ASSERT_TRUE(Make(false));
    // The side seams had segment lists from an earlier pass; now their pairs are invalid.
    std::vector<SeamLinePair*> pairs;
    for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
        for (SeamLinePair* pair : sewing->GetSeamLinePairList()) {
            pair->GetSeamLine(0).MakeSegmentList(false);
            pair->GetSeamLine(1).MakeSegmentList(false);
            ASSERT_FALSE(pair->GetSeamLine(0).GetSegmentList().empty());
            pair->SetInvalid(true);
            pairs.push_back(pair);
        }
    ASSERT_EQ(pairs.size(), 2u);

    ASSERT_TRUE(Make(true));
    ASSERT_EQ(meshingSewings.size(), editor->seamLinePairGroupList.size());
    for (size_t i = 0; i < meshingSewings.size(); ++i)
        EXPECT_EQ(meshingSewings[i], editor->seamLinePairGroupList[i]);
    for (SeamLinePair* pair : pairs) {
        EXPECT_TRUE(pair->GetSeamLine(0).GetSegmentList().empty());
        EXPECT_TRUE(pair->GetSeamLine(1).GetSegmentList().empty());
    }
    EXPECT_EQ(editor->GetSegmentSetList().size(), AllSegments().size());
}

// Both sides of the pair run segment for segment through the same sets.
::testing::AssertionResult SidesMatch(SeamLinePair& pair)
{
    const std::vector<Segment*>& a = pair.GetSeamLine(0).GetSegmentList();
    const std::vector<Segment*>& b = pair.GetSeamLine(1).GetSegmentList();
    if (a.empty() || a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " and " << b.size() << " segments";
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k]->GetSegmentSet() != b[k]->GetSegmentSet())
            return ::testing::AssertionFailure() << "segment " << k << " in different sets";
    return ::testing::AssertionSuccess();
}

TEST_F(PatternEditorSegmentSetsTest, AVirtualSewingAloneIsMatchedWithoutTheGarment)
{
    // An inner line lying 0.2 mm above the front's hem, its ends on the hem: the two lines
    // must share their vertices, which the pattern turns into one virtual sewing.
    auto* along =
        new Shape2D(std::vector<vec2>{{100, 0.2f}, {400, 0.2f}}, nullptr, false, false, false);
    tee->front.AddInnerShape(along);
    along->SetParentPattern(&tee->front);

    ASSERT_TRUE(Make(false));
    ASSERT_EQ(virtualSewings.size(), 1u);
    ASSERT_EQ(meshingSewings.size(), 1u);
    EXPECT_EQ(meshingSewings[0], virtualSewings[0]);
    SeamLinePairList& pairs = virtualSewings[0]->GetSeamLinePairList();
    ASSERT_EQ(pairs.size(), 1u);
    SeamLinePair& pair = *pairs[0];
    EXPECT_TRUE(SidesMatch(pair));
    std::set<const Shape2D*> sides{pair.GetSeamLine(0).GetSegmentList()[0]->GetShape(),
                                   pair.GetSeamLine(1).GetSegmentList()[0]->GetShape()};
    EXPECT_EQ(sides, (std::set<const Shape2D*>{&tee->front, along}));
    // The inner line's segment now shares its set with the stretch of the hem beside it.
    ASSERT_EQ(along->GetSegmentList().size(), 1u);
    EXPECT_EQ(along->GetSegmentList()[0]->GetSegmentSet()->size(), 2u);
    // The side seams took no part.
    for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
        for (SeamLinePair* side : sewing->GetSeamLinePairList())
            EXPECT_TRUE(side->GetSeamLine(0).GetSegmentList().empty());
}

TEST_F(PatternEditorSegmentSetsTest, TheWholeGarmentSewsTheSideSeamsSegmentForSegment)
{
    ASSERT_TRUE(Make(true));
    EXPECT_TRUE(virtualSewings.empty());
    ASSERT_EQ(meshingSewings.size(), editor->seamLinePairGroupList.size());
    for (size_t i = 0; i < meshingSewings.size(); ++i) {
        EXPECT_EQ(meshingSewings[i], editor->seamLinePairGroupList[i]);
        for (SeamLinePair* pair : meshingSewings[i]->GetSeamLinePairList()) {
            ASSERT_TRUE(pair->IsValid(false, true));
            EXPECT_TRUE(SidesMatch(*pair));
        }
    }
    // The front's right side and the back's left side lie in shared sets.
    Segment* frontSide = nullptr;
    for (Segment* s : tee->front.GetSegmentList())
        if (s->GetLine() == tee->FrontLine(EditorTestFixtures::kTeeRightSide))
            frontSide = s;
    ASSERT_NE(frontSide, nullptr);
    ASSERT_EQ(frontSide->GetSegmentSet()->size(), 2u);
    for (Segment* member : *frontSide->GetSegmentSet()) {
        if (member != frontSide) {
            EXPECT_EQ(member->GetShape(), &tee->back);
        }
    }
    // Merged sets leave the list: fewer sets than segments.
    EXPECT_LT(editor->GetSegmentSetList().size(), AllSegments().size());
}

TEST_F(PatternEditorSegmentSetsTest, ASecondSewingOfOneSeamIsLeftOutAndTheStageGoesOn)
{
    // The front's right side sewn to the back's left side once more, like the first sewing.
    tee->sewings.push_back(std::make_unique<SeamLinePairGroup>());
    SeamLinePairGroup& again = *tee->sewings.back();
    auto* frontSide = new ThickParametricLine();
    Line* front = tee->FrontLine(EditorTestFixtures::kTeeRightSide);
    frontSide->Create(&tee->front, front, front, 0.0f, 1.0f, true);
    auto* backSide = new ThickParametricLine();
    Line* back = tee->BackLine(EditorTestFixtures::kTeeLeftSide);
    backSide->Create(&tee->back, back, back, 1.0f, 0.0f, false);
    again.AddThickParamLine(frontSide, 0, false);
    again.AddThickParamLine(backSide, 1, false);
    editor->seamLinePairGroupList.push_back(&again);

    ASSERT_TRUE(Make(true));
    ASSERT_EQ(meshingSewings.size(), 3u);
    EXPECT_EQ(meshingSewings[2], &again);
    SeamLinePair& duplicate = *again.GetSeamLinePairList()[0];
    EXPECT_TRUE(duplicate.IsInvalid());
    EXPECT_TRUE(duplicate.GetSeamLine(0).GetSegmentList().empty());
    EXPECT_TRUE(duplicate.GetSeamLine(1).GetSegmentList().empty());
    EXPECT_TRUE(SidesMatch(*meshingSewings[0]->GetSeamLinePairList()[0]));
}
