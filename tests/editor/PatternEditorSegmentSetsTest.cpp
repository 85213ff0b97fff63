// The first stage of meshing preparation on the tee: every outline and inner shape cut into
// segments, one set per segment in the editor's list, the virtual sewings of the patterns,
// and the sewings to mesh in their order.
#include "TeeGarment.h"

#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroupList.h"

#include <gtest/gtest.h>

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
