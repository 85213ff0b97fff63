#include "annotation/SubLayer.h"
#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "scene/HierarchyDeposit.h"
#include "scene/UnReHelperPatternEditor.h"
#include "scene/UndoActualParameters.h"
#include "sewing/SeamLinePairGroup.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::HierarchyDeposit;
using Tessaline::Pattern;
using Tessaline::SubLayer;
using Tessaline::Transformer;
using Tessaline::UndoActualParameters;

namespace {

// A pattern editor that counts how often its operation was started over.
struct CountingPatternEditor : Tessaline::PatternEditor {
    int startOvers = 0;
    void StartOverOperation() override { ++startOvers; }
};

// The recorded children of a tree record, in order.
std::vector<Transformer*> RecordedChildren(const HierarchyDeposit* record)
{
    std::vector<Transformer*> children;
    for (const HierarchyDeposit* child : record->GetChildren())
        children.push_back(child->GetTransformer());
    return children;
}

// An editor with patterns a and b under it (in both its tree and its pattern list), one
// sewing and one sub-layer relation of b on a.
struct UndoActualParametersTest : ::testing::Test {
    void SetUp() override
    {
        Tessaline::Library::DestroyInstance();
        library = Tessaline::Library::GetInstance();
        editor.AddChild(&a);
        editor.AddChild(&b);
        editor.patternList.push_back(&a);
        editor.patternList.push_back(&b);
        editor.seamLinePairGroupList.push_back(&sewing);
        editor.subLayerList.emplace_back(a.m_ID, b.m_ID, false);
    }
    void TearDown() override
    {
        editor.Detach();
        editor.DetachAllChildren();
        Tessaline::Library::DestroyInstance();
    }

    Tessaline::Library* library = nullptr;
    CountingPatternEditor editor;
    Pattern a;
    Pattern b;
    Tessaline::SeamLinePairGroup sewing;
};

TEST_F(UndoActualParametersTest, SnapshotKeepsTheListsAndTreeAsTheyWere)
{
    UndoActualParameters snapshot(&editor);
    const SubLayer recorded = editor.subLayerList.front();

    // The operation reorders the patterns, drops the sewing and flips the relation.
    editor.patternList.assign({&b, &a});
    editor.seamLinePairGroupList.clear();
    editor.subLayerList.front().SetDirection(true);
    b.Detach();
    editor.AddChild(&b);

    EXPECT_EQ(snapshot.GetEditor(), &editor);
    EXPECT_EQ(
        std::vector<Pattern*>(snapshot.GetPatternList().begin(), snapshot.GetPatternList().end()),
        (std::vector<Pattern*>{&a, &b}));
    EXPECT_FALSE(snapshot.GetPatternList().OwnsElements());
    ASSERT_EQ(snapshot.GetSeamLinePairGroupList().size(), 1u);
    EXPECT_EQ(snapshot.GetSeamLinePairGroupList().front(), &sewing);
    ASSERT_EQ(snapshot.GetSubLayerList().size(), 1u);
    EXPECT_TRUE(snapshot.GetSubLayerList().front() == recorded);
    EXPECT_EQ(snapshot.GetSubLayerList().front().GetMainPattern(), &a);
    EXPECT_EQ(snapshot.GetSubLayerList().front().GetSubPattern(), &b);
    EXPECT_FALSE(snapshot.GetSubLayerList().front().GetDirection());

    ASSERT_NE(snapshot.GetHierarchyBefore(), nullptr);
    EXPECT_EQ(snapshot.GetHierarchyBefore()->GetTransformer(), &editor);
    EXPECT_EQ(RecordedChildren(snapshot.GetHierarchyBefore()), (std::vector<Transformer*>{&a, &b}));
    EXPECT_EQ(snapshot.GetHierarchyCurrent(), nullptr);
    snapshot.DeleteHierarchy();
}

TEST_F(UndoActualParametersTest, CurrentTreeIsRecordedAnewAndBothRecordsAreDeletedTogether)
{
    UndoActualParameters snapshot(&editor);
    a.Detach();
    editor.AddChild(&a);
    snapshot.MakeCurrentHierarchy();
    HierarchyDeposit* const firstCurrent = snapshot.GetHierarchyCurrent();
    ASSERT_NE(firstCurrent, nullptr);
    EXPECT_EQ(RecordedChildren(firstCurrent), (std::vector<Transformer*>{&b, &a}));
    EXPECT_EQ(RecordedChildren(snapshot.GetHierarchyBefore()), (std::vector<Transformer*>{&a, &b}));

    // A second recording replaces the pointer; the earlier record stays the caller's.
    b.Detach();
    editor.AddChild(&b);
    snapshot.MakeCurrentHierarchy();
    ASSERT_NE(snapshot.GetHierarchyCurrent(), firstCurrent);
    EXPECT_EQ(RecordedChildren(snapshot.GetHierarchyCurrent()),
              (std::vector<Transformer*>{&a, &b}));
    EXPECT_EQ(RecordedChildren(firstCurrent), (std::vector<Transformer*>{&b, &a}));
    delete firstCurrent;

    snapshot.DeleteHierarchy();
    EXPECT_EQ(snapshot.GetHierarchyBefore(), nullptr);
    EXPECT_EQ(snapshot.GetHierarchyCurrent(), nullptr);
    snapshot.DeleteHierarchy(); // nothing left to delete
}

TEST_F(UndoActualParametersTest, DestructorFreesOnlyTheLists)
{
    HierarchyDeposit* before = nullptr;
    HierarchyDeposit* current = nullptr;
    {
        UndoActualParameters snapshot(&editor);
        snapshot.MakeCurrentHierarchy();
        before = snapshot.GetHierarchyBefore();
        current = snapshot.GetHierarchyCurrent();
    }
    // The records are alive and still usable; the listed items were not deleted.
    EXPECT_EQ(before->GetTransformer(), &editor);
    EXPECT_EQ(current->GetTransformer(), &editor);
    before->Restore();
    EXPECT_EQ(editor.GetChildCount(), 2u);
    Tessaline::UIDElement* const elements = Tessaline::UIDElement::GetInstance();
    EXPECT_EQ(elements->GetElement(a.m_ID), &a);
    EXPECT_EQ(elements->GetElement(b.m_ID), &b);
    EXPECT_EQ(elements->GetElement(sewing.m_ID), &sewing);
    EXPECT_EQ(editor.patternList.size(), 2u);
    delete before;
    delete current;
}

TEST_F(UndoActualParametersTest, EveryPatternOfThePatternEditorIsRaisedWithItsInstanceCopies)
{
    Pattern copyOfA; // an instance copy of a, not in the editor's list
    a.LinkInstance(&copyOfA);
    b.SetModifMode(7);

    Tessaline::UpdateModifForAllPatterns(4); // no pattern editor yet: nothing
    EXPECT_EQ(a.GetModifMode(), 0);

    library->GetRoot().AddChild(&editor);
    Tessaline::UpdateModifForAllPatterns(4);
    EXPECT_EQ(a.GetModifMode(), 4);
    EXPECT_EQ(copyOfA.GetModifMode(), 4);
    EXPECT_EQ(b.GetModifMode(), 7); // a level is raised, never lowered
    copyOfA.DeleteInstance();
}

TEST_F(UndoActualParametersTest, StartOverReachesTheRegistrysPatternEditor)
{
    Tessaline::StartOverOperation(); // without a pattern editor nothing happens
    EXPECT_EQ(editor.startOvers, 0);
    library->GetRoot().AddChild(&editor);
    Tessaline::StartOverOperation();
    EXPECT_EQ(editor.startOvers, 1);
}

TEST(SubLayerTest, RelationFindsPatternsByIdentityAndComparesAllStates)
{
    Pattern main;
    Pattern sub;
    Tessaline::SeamLinePairGroup notAPattern;
    const SubLayer relation(main.m_ID, sub.m_ID, false);
    EXPECT_EQ(relation.GetMainPattern(), &main);
    EXPECT_EQ(relation.GetSubPattern(), &sub);
    EXPECT_FALSE(relation.GetDirection());
    const SubLayer other(notAPattern.m_ID, 0u, true);
    EXPECT_EQ(other.GetMainPattern(), nullptr);
    EXPECT_EQ(other.GetSubPattern(), nullptr);

    SubLayer copy = relation;
    EXPECT_TRUE(copy == relation);
    copy.Select();
    EXPECT_FALSE(copy == relation);
    copy.Unselect();
    copy.SetDirection(true);
    EXPECT_FALSE(copy == relation);
    Tessaline::Library::DestroyInstance();
}

} // namespace
