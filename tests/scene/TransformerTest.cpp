#include "scene/Transformer.h"

#include "core/system/CommonUtility.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "scene/TransformerList.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

using Tessaline::ElementType;
using Tessaline::Transformer;

namespace {

// A node with a one-letter name, so that child orders read as words.
class NamedNode : public Transformer {
  public:
    explicit NamedNode(char name = '?') : m_name(name) {}
    char Name() const { return m_name; }

  private:
    char m_name;
};

std::string Order(const Transformer& parent)
{
    std::string order;
    for (const Transformer* child : parent.GetChildren())
        order += static_cast<const NamedNode*>(child)->Name();
    return order;
}

// A print for the reordering rule; a button hole when told so.
class PrintNode : public NamedNode {
  public:
    PrintNode(char name, bool buttonHole) : NamedNode(name), m_buttonHole(buttonHole)
    {
        SetElementType(ElementType::PrintTexture);
    }

  protected:
    bool IsButtonHoleNode() const override { return m_buttonHole; }

  private:
    bool m_buttonHole;
};

// Records the calls that attaching makes, in order.
class HierarchyLogNode : public Transformer {
  public:
    void DoSomethingAfterHiearchyChange() override
    {
        log += "hierarchy;";
        Transformer::DoSomethingAfterHiearchyChange();
    }
    void ComputeLtoW() override { log += "world;"; }
    std::string log;
};

// Counts its destructions, so that deleting children can be observed.
class CountedNode : public Transformer {
  public:
    CountedNode(ElementType type, int& deaths) : m_deaths(deaths) { SetElementType(type); }
    ~CountedNode() override { ++m_deaths; }

  private:
    int& m_deaths;
};

// Answers a pick with itself when it is a hit, and logs that it was asked.
class PickNode : public NamedNode {
  public:
    PickNode(char name, bool hit, std::string& log, float distance = 0.0f)
        : NamedNode(name), m_hit(hit), m_log(log), m_distance(distance)
    {
    }
    Transformer* Pick(const vec2&, float, bool, int, Tessaline::Camera*, bool) override
    {
        m_log += Name();
        return m_hit ? this : nullptr;
    }
    Transformer* PickClosest(const vec2&, float, float& distance, bool, Tessaline::Camera*) override
    {
        distance = m_distance;
        return m_hit ? this : nullptr;
    }

  private:
    bool m_hit;
    std::string& m_log;
    float m_distance;
};

// R -> (A -> (A1, A2), B -> (B1))
class TransformerTree : public ::testing::Test {
  protected:
    void SetUp() override
    {
        R.AddChild(&A);
        R.AddChild(&B);
        A.AddChild(&A1);
        A.AddChild(&A2);
        B.AddChild(&B1);
    }

    NamedNode R{'R'}, A{'A'}, B{'B'}, A1{'1'}, A2{'2'}, B1{'b'};
};

// ---- Structure ----

TEST_F(TransformerTree, AddChildLinksBothWaysAndRefreshesTheChild)
{
    EXPECT_EQ(Order(R), "AB");
    EXPECT_EQ(A1.GetParent(), &A);
    EXPECT_EQ(A1.GetLastParent(), &A);
    EXPECT_EQ(R.GetParent(), nullptr);
    EXPECT_EQ(R.GetElementType(), ElementType::Transformer);

    HierarchyLogNode logged;
    B.AddChild(&logged);
    EXPECT_EQ(logged.log, "hierarchy;world;");

    B.AddChild(nullptr);
    EXPECT_EQ(B.GetChildCount(), 2u);
}

TEST_F(TransformerTree, AddChildRefusesToCloseALoop)
{
    R.AddChild(&R);
    A1.AddChild(&R);
    A1.AddChild(&A);
    EXPECT_EQ(R.GetParent(), nullptr);
    EXPECT_EQ(A.GetParent(), &R);
    EXPECT_EQ(A1.GetChildCount(), 0u);
    EXPECT_EQ(Order(R), "AB");
}

TEST_F(TransformerTree, ReparentingMovesTheNodeOutOfItsFormerParent)
{
    B.AddChild(&A1);
    EXPECT_EQ(Order(A), "2");
    EXPECT_EQ(Order(B), "b1");
    EXPECT_EQ(A1.GetParent(), &B);
    EXPECT_EQ(A1.GetLastParent(), &B);

    // Taking a child again moves it to the end of the same list, never lists it twice.
    B.AddChild(&B1);
    EXPECT_EQ(Order(B), "1b");
}

TEST_F(TransformerTree, DetachingKeepsTheLastParentAndDeletesNothing)
{
    A.DetachChild(&B1); // not A's child
    EXPECT_EQ(B1.GetParent(), &B);

    A1.Detach();
    EXPECT_EQ(Order(A), "2");
    EXPECT_EQ(A1.GetParent(), nullptr);
    EXPECT_EQ(A1.GetLastParent(), &A);
    A1.Detach(); // a free node: nothing
    EXPECT_EQ(A1.GetLastParent(), &A);

    R.DetachAllChildren();
    EXPECT_EQ(R.GetChildCount(), 0u);
    EXPECT_EQ(A.GetParent(), nullptr);
    EXPECT_EQ(B.GetParent(), nullptr);
    EXPECT_EQ(Order(A), "2");
}

TEST(TransformerStructure, DeleteChildDeletesOnlyTheChildrenOfTheType)
{
    int deaths = 0;
    Transformer parent;
    auto* first = new CountedNode(ElementType::Shape2D, deaths);
    CountedNode kept(ElementType::DummyShape2D, deaths);
    auto* second = new CountedNode(ElementType::Shape2D, deaths);
    parent.AddChild(first);
    parent.AddChild(&kept);
    parent.AddChild(second);

    parent.DeleteChild(ElementType::Shape2D);
    EXPECT_EQ(deaths, 2);
    ASSERT_EQ(parent.GetChildCount(), 1u);
    EXPECT_EQ(parent.GetChild(0), &kept);
}

TEST_F(TransformerTree, ChildAccessByPositionRefusesPositionsPastTheEnd)
{
    EXPECT_EQ(R.GetChild(0), &A);
    EXPECT_EQ(R.GetChild(1), &B);
    EXPECT_EQ(R.GetChild(2), nullptr);
    EXPECT_EQ(R.GetChild(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(A1.GetChild(0), nullptr);
}

TEST_F(TransformerTree, ChildrenIndexAndRenumbering)
{
    EXPECT_EQ(R.GetChildrenIndex(), 0u);
    EXPECT_EQ(B.GetChildrenIndex(), 1u);
    EXPECT_EQ(A2.GetChildrenIndex(), 1u);

    A2.SetIndex(7);
    B1.SetIndex(5);
    R.UpdateIndex();
    EXPECT_EQ(A.GetIndex(), 0u);
    EXPECT_EQ(B.GetIndex(), 1u);
    EXPECT_EQ(A2.GetIndex(), 1u);
    EXPECT_EQ(B1.GetIndex(), 0u);
}

TEST(TransformerStructure, NodeMissingFromItsParentsListFailsTheCheck)
{
    QorTestSupport::ResetReportState();
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    Transformer parent, stray;
    stray.SetParent(&parent);
    EXPECT_ANY_THROW(stray.GetChildrenIndex());
    QorTestSupport::ResetReportState();
}

TEST_F(TransformerTree, LevelsAndHierarchyQueries)
{
    EXPECT_TRUE(R.DoesExist(&A2));
    EXPECT_TRUE(A2.DoesExist(&A2));
    EXPECT_FALSE(A.DoesExist(&B1));

    EXPECT_EQ(A2.GetLevelDifference(&A2, 0), 0u);
    EXPECT_EQ(R.GetLevelDifference(&B1, 0), 2u);
    EXPECT_EQ(R.GetLevelDifference(&B1, 3), 5u);
    EXPECT_EQ(A.GetLevelDifference(&B1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(A1.GetLevelDifference(&A, 0), 0xFFFFFFFFu);

    EXPECT_TRUE(A1.IsInHierarchy(&R, nullptr));
    EXPECT_TRUE(A1.IsInHierarchy(&A1, nullptr));
    EXPECT_FALSE(A1.IsInHierarchy(&R, &A)); // the stop comes first
    EXPECT_FALSE(A1.IsInHierarchy(&B, nullptr));
}

TEST_F(TransformerTree, AncestorPatternFollowsLastParentsAndEndsOnALoop)
{
    EXPECT_EQ(A1.GetAncestorPattern(), nullptr);
    A.SetElementType(ElementType::Pattern);
    EXPECT_EQ(A1.GetAncestorPattern(), &A);
    EXPECT_EQ(A.GetAncestorPattern(), &A);
    A1.Detach();
    EXPECT_EQ(A1.GetAncestorPattern(), &A); // through the last parent

    // A detached node that became its former parent's parent: the walk goes A2 -> A (last
    // parent) -> A2 (parent) and must end.
    A.SetElementType(ElementType::Transformer);
    A2.Detach();
    A.Detach();
    A2.AddChild(&A);
    EXPECT_EQ(A2.GetAncestorPattern(), nullptr);
}

TEST_F(TransformerTree, ElementLookupSearchesTheSubtree)
{
    EXPECT_EQ(R.GetElement(static_cast<int>(B1.m_ID)), &B1);
    EXPECT_EQ(R.GetElement(static_cast<int>(R.m_ID)), &R);
    EXPECT_EQ(A.GetElement(static_cast<int>(B1.m_ID)), nullptr);
}

TEST_F(TransformerTree, CopyTakesTheChildPointersNotTheChildren)
{
    A.SetSelfID(41);
    A.SetPickingPriority(Tessaline::PICKING_PRIORITY_THIRD);
    NamedNode copy(A);
    EXPECT_EQ(Order(copy), "12");
    EXPECT_EQ(A1.GetParent(), &A);
    EXPECT_EQ(copy.GetSelfID(), 41u);
    EXPECT_EQ(copy.GetPickingPriority(), Tessaline::PICKING_PRIORITY_THIRD);
    EXPECT_NE(copy.m_ID, A.m_ID);
}

// ---- Selection ----

TEST_F(TransformerTree, SelectRecursiveUpwardsUnselectsTheSiblingsOnTheWay)
{
    A2.Select();
    B.Select();
    B1.Select();
    A1.SelectRecursive(true, true, false);
    EXPECT_TRUE(A1.IsSelected());
    EXPECT_TRUE(A.IsSelected());
    EXPECT_TRUE(R.IsSelected());
    EXPECT_FALSE(A2.IsSelected());
    EXPECT_FALSE(B.IsSelected());
    EXPECT_FALSE(B1.IsSelected());
}

TEST_F(TransformerTree, SelectRecursiveCanClearTheSubtreeAndStopsAtTheNode)
{
    A1.Select();
    B.Select();
    A.SelectRecursive(false, false, true);
    EXPECT_TRUE(A.IsSelected());
    EXPECT_FALSE(A1.IsSelected());
    EXPECT_TRUE(B.IsSelected());
    EXPECT_FALSE(R.IsSelected());

    R.SelectRecursive(true, true, false); // a root has nowhere to go
    EXPECT_TRUE(R.IsSelected());
}

TEST_F(TransformerTree, SelectOnlyClearsTheWholeDocumentSelection)
{
    Tessaline::Element unrelated;
    unrelated.Select();
    B1.Select();
    A1.Select();
    A.SelectOnly();
    EXPECT_TRUE(A.IsSelected());
    EXPECT_FALSE(A1.IsSelected());
    EXPECT_FALSE(B1.IsSelected());
    EXPECT_FALSE(unrelated.IsSelected());
}

TEST_F(TransformerTree, ExclusiveLevelClearsEverythingOutsideTheSubtree)
{
    R.Select();
    B1.Select();
    A1.Select();
    A.MakeExclusiveLevel();
    EXPECT_FALSE(R.IsSelected());
    EXPECT_FALSE(B1.IsSelected());
    EXPECT_TRUE(A1.IsSelected());

    R.MakeExclusiveLevel(); // a root: nothing
    EXPECT_TRUE(A1.IsSelected());
}

TEST_F(TransformerTree, SameLevelBrotherKeepsSelectedSiblingsWithoutTheirDescendants)
{
    R.Select();
    B.Select();
    B1.Select();
    A.MakeSameLevelBrother();
    EXPECT_FALSE(R.IsSelected());
    EXPECT_TRUE(B.IsSelected());
    EXPECT_FALSE(B1.IsSelected());
}

TEST_F(TransformerTree, SelectionQueries)
{
    EXPECT_FALSE(R.IsSelectedRecursive());
    EXPECT_EQ(R.GetYoungestSelected(), nullptr);
    EXPECT_EQ(R.GetSelectedTransformer(), nullptr);

    A.Select();
    A2.Select();
    B1.Select();
    EXPECT_TRUE(R.IsSelectedRecursive());
    EXPECT_TRUE(B.IsSelectedRecursive());
    EXPECT_FALSE(A1.IsSelectedRecursive());
    EXPECT_TRUE(A1.IsSelectedAncestor());
    EXPECT_FALSE(B.IsSelectedAncestor());

    // A2 and B1 are equally deep: the first in pre-order wins, over its selected parent.
    unsigned int depth = 0;
    EXPECT_EQ(R.GetYoungestSelected(depth), &A2);
    EXPECT_EQ(depth, 2u);
    EXPECT_EQ(R.GetSelectedTransformer(), &A2);

    std::vector<Tessaline::Element*> elements;
    std::vector<bool> flags;
    R.MakeElementList(elements, flags);
    const std::vector<Tessaline::Element*> preOrder = {&R, &A, &A1, &A2, &B, &B1};
    EXPECT_EQ(elements, preOrder);
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false, true, false, true}));

    std::vector<Tessaline::Element*> selected;
    R.GetRealSelectedElementList(selected);
    EXPECT_EQ(selected, (std::vector<Tessaline::Element*>{&A, &A2, &B1}));
}

TEST_F(TransformerTree, ListSelectsItsMembersAndGathersSelectedSiblings)
{
    Tessaline::TransformerList list;
    list.push_back(&A1);
    list.push_back(&B1);
    A2.Select();
    list.SelectRecursive(false, true, false);
    EXPECT_FALSE(A2.IsSelected()); // the first member's parent subtree was cleared
    EXPECT_TRUE(A1.IsSelected());
    EXPECT_TRUE(B1.IsSelected());

    list.CreateWithSameLevelSelected(&A2);
    EXPECT_EQ(list, (std::vector<Transformer*>{&A1}));
    list.CreateWithSameLevelSelected(&R);
    EXPECT_TRUE(list.empty());

    list.push_back(&A1);
    list.UnselectRecursive();
    EXPECT_FALSE(A1.IsSelected());
}

// ---- Picking ----

TEST(TransformerPicking, EditorRootTriesPriorityTiersOtherNodesTheLastChildFirst)
{
    std::string log;
    PickNode low('a', true, log), high('b', true, log), miss('c', false, log);
    low.SetPickingPriority(Tessaline::PICKING_PRIORITY_FIRST);
    high.SetPickingPriority(Tessaline::PICKING_PRIORITY_SECOND);
    miss.SetPickingPriority(Tessaline::PICKING_PRIORITY_FIRST);

    Transformer plain;
    plain.AddChild(&low);
    plain.AddChild(&high);
    plain.AddChild(&miss);
    EXPECT_EQ(plain.Pick(vec2(), 1.0f, false, 0, nullptr, false), &high);
    EXPECT_EQ(log, "cb");

    log.clear();
    Transformer editorRoot;
    editorRoot.SetElementType(ElementType::PatternEditor);
    editorRoot.AddChild(&low);
    editorRoot.AddChild(&high);
    editorRoot.AddChild(&miss);
    EXPECT_EQ(editorRoot.Pick(vec2(), 1.0f, false, 0, nullptr, false), &low);
    EXPECT_EQ(log, "ca");

    Transformer empty;
    EXPECT_EQ(empty.Pick(vec2(), 1.0f, false, 0, nullptr, false), nullptr);
}

TEST(TransformerPicking, ClosestKeepsTheStrictlyNearestAndTheEarlierOnTies)
{
    std::string log;
    PickNode far('a', true, log, 5.0f), nearFirst('b', true, log, 2.0f),
        nearSecond('c', true, log, 2.0f), missNearer('d', false, log, 1.0f);
    Transformer parent;
    float distance = 0.0f;
    EXPECT_EQ(parent.PickClosest(vec2(), 1.0f, distance, false, nullptr), nullptr);
    EXPECT_EQ(distance, std::numeric_limits<float>::max());

    parent.AddChild(&far);
    parent.AddChild(&nearFirst);
    parent.AddChild(&nearSecond);
    parent.AddChild(&missNearer);
    EXPECT_EQ(parent.PickClosest(vec2(), 1.0f, distance, false, nullptr), &nearFirst);
    EXPECT_EQ(distance, 2.0f);
}

// ---- Reordering ----

struct ChildOrderCase {
    unsigned int command;
    const char* before;
    const char* chosen;
    const char* after;
};

void PrintTo(const ChildOrderCase& c, std::ostream* os)
{
    *os << "command " << c.command << " on " << c.before << " choosing \"" << c.chosen << '"';
}

class TransformerChildOrder : public ::testing::TestWithParam<ChildOrderCase> {
  protected:
    // Builds the children named in before under parent, selecting those in chosen.
    void Build(const ChildOrderCase& c, Transformer& parent,
               std::vector<std::unique_ptr<NamedNode>>& nodes, std::vector<Transformer*>& list)
    {
        for (const char* name = c.before; *name; ++name) {
            nodes.push_back(std::make_unique<NamedNode>(*name));
            parent.AddChild(nodes.back().get());
            if (std::string(c.chosen).find(*name) != std::string::npos) {
                nodes.back()->Select();
                list.push_back(nodes.back().get());
            }
        }
    }

    static void ExpectNumberedInOrder(const Transformer& parent)
    {
        for (unsigned int i = 0; i < parent.GetChildCount(); ++i)
            EXPECT_EQ(parent.GetChild(i)->GetIndex(), i);
    }
};

TEST_P(TransformerChildOrder, SelectedChildrenMove)
{
    const ChildOrderCase c = GetParam();
    Transformer parent;
    std::vector<std::unique_ptr<NamedNode>> nodes;
    std::vector<Transformer*> unused;
    Build(c, parent, nodes, unused);
    EXPECT_TRUE(parent.ChangeChildrenOrder(c.command));
    EXPECT_EQ(Order(parent), c.after);
    ExpectNumberedInOrder(parent);
}

TEST_P(TransformerChildOrder, ListedChildrenMove)
{
    const ChildOrderCase c = GetParam();
    Transformer parent;
    std::vector<std::unique_ptr<NamedNode>> nodes;
    std::vector<Transformer*> listed;
    Build(c, parent, nodes, listed);
    for (auto& node : nodes)
        node->Unselect(); // only the list chooses here
    EXPECT_TRUE(parent.ChangeChildrenOrder(c.command, listed));
    EXPECT_EQ(Order(parent), c.after);
    ExpectNumberedInOrder(parent);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TransformerChildOrder,
    ::testing::Values(ChildOrderCase{0, "ABCD", "BC", "ADBC"},
                      ChildOrderCase{0, "ABCD", "AC", "BADC"}, ChildOrderCase{0, "ABC", "C", "ABC"},
                      ChildOrderCase{2, "ABC", "B", "BAC"}, ChildOrderCase{2, "ABC", "BC", "BCA"},
                      ChildOrderCase{2, "ABC", "A", "ABC"}, ChildOrderCase{1, "ABC", "A", "BCA"},
                      ChildOrderCase{1, "ABCD", "AC", "BDAC"}, ChildOrderCase{3, "ABC", "C", "CAB"},
                      ChildOrderCase{7, "ABCD", "BD", "BDAC"},
                      ChildOrderCase{3, "ABC", "", "ABC"}));

TEST_F(TransformerTree, ReorderingReachesEveryDescendantAndNeedsChildren)
{
    A2.Select();
    EXPECT_TRUE(R.ChangeChildrenOrder(3));
    EXPECT_EQ(Order(R), "AB");
    EXPECT_EQ(Order(A), "21");
    EXPECT_FALSE(A1.ChangeChildrenOrder(3));
}

TEST(TransformerChildOrderPrints, ButtonHolesStayBehindTheOtherPrints)
{
    PrintNode hole('H', true), print('P', false);
    NamedNode shape('S');
    Transformer parent;
    parent.AddChild(&hole);
    parent.AddChild(&print);
    parent.AddChild(&shape);
    EXPECT_TRUE(parent.ChangeChildrenOrder(0)); // nothing chosen
    EXPECT_EQ(Order(parent), "PHS");
    EXPECT_EQ(print.GetIndex(), 0u);
    EXPECT_EQ(hole.GetIndex(), 1u);
    EXPECT_EQ(shape.GetIndex(), 2u);
}

} // namespace

TEST(TransformerPatternSelection, RecursiveSelectionSelectsAPatternWhoseMirrorIsSelected)
{
    // A pattern's selection is that of its points and lines: the twins' points and lines
    // are paired as mirror halves.
    const std::vector<vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Tessaline::Pattern left;
    Tessaline::Pattern right;
    left.Shape2D::Create(square, nullptr, true, false, false);
    right.Shape2D::Create(square, nullptr, true, false, false);
    left.LinkSymmetry(&right);
    for (std::size_t i = 0; i < square.size(); ++i) {
        left.GetPointList()[i]->LinkSymmetry(right.GetPointList()[i]);
        left.GetLineList()[i]->LinkSymmetry(right.GetLineList()[i]);
    }
    right.ForceSelect();
    left.Select();
    ASSERT_FALSE(left.IsSelected()); // the linked-selection rule refuses a plain Select
    left.SelectRecursive(false, false, false);
    EXPECT_TRUE(left.IsSelected());
    EXPECT_TRUE(right.IsSelected());
    for (std::size_t i = 0; i < square.size(); ++i) {
        left.GetPointList()[i]->LinkSymmetry(nullptr);
        left.GetLineList()[i]->LinkSymmetry(nullptr);
    }
    left.LinkSymmetry(nullptr);
}
