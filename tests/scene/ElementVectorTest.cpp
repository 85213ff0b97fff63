#include "scene/ElementVector.h"

#include "ElementContainerTestSupport.h"
#include "SceneTestItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using ElementContainerTestSupport::TrackedElement;
using Tessaline::ElementVector;

// Elements a, b, c, ... that report their deletion; those that no vector deleted are
// deleted at the end.
struct ElementVectorTest : ::testing::Test {
    std::vector<char> deleted;
    // Each element with its tag, so that a deleted element is recognised without reading it.
    std::vector<std::pair<char, std::unique_ptr<TrackedElement>>> pool;

    TrackedElement* Make(char tag)
    {
        pool.emplace_back(tag, std::make_unique<TrackedElement>(tag, deleted));
        return pool.back().second.get();
    }
    // The pool forgets an element that a vector deleted.
    void ForgetDeleted()
    {
        for (auto& entry : pool) {
            if (entry.second &&
                std::find(deleted.begin(), deleted.end(), entry.first) != deleted.end())
                entry.second.release();
        }
    }
    static std::vector<char> Tags(const ElementVector<TrackedElement*>& vector)
    {
        std::vector<char> tags;
        for (TrackedElement* element : vector)
            tags.push_back(element ? element->Tag() : '0');
        return tags;
    }
};

TEST_F(ElementVectorTest, SelectionOverTheWholeVector)
{
    ElementVector<TrackedElement*> vector(false);
    EXPECT_FALSE(vector.IsSelected());

    vector.assign({Make('a'), nullptr, Make('b')});
    EXPECT_FALSE(vector.IsSelected());
    vector.SelectAll();
    EXPECT_TRUE(vector[0]->IsSelected());
    EXPECT_TRUE(vector[2]->IsSelected());

    vector.UnselectAll();
    EXPECT_FALSE(vector.IsSelected());
    vector[2]->Select();
    EXPECT_TRUE(vector.IsSelected());
}

// Select() refuses an element whose mirror half is already selected: of a linked pair
// only the first entry ends up selected.
TEST_F(ElementVectorTest, SelectAllLeavesTheLaterOfLinkedHalvesUnselected)
{
    SceneTest::LinkedItem left;
    SceneTest::LinkedItem right;
    left.LinkSymmetry(&right);
    ElementVector<SceneTest::LinkedItem*> vector(false);
    vector.assign({&right, &left});
    vector.SelectAll();
    EXPECT_TRUE(right.IsSelected());
    EXPECT_FALSE(left.IsSelected());
}

TEST_F(ElementVectorTest, EraseAllSelectedRemovesWithoutDeleting)
{
    ElementVector<TrackedElement*> vector(true);
    vector.assign({Make('a'), Make('b'), nullptr, Make('c'), Make('d')});
    vector[1]->Select();
    vector[3]->Select();
    vector.EraseAllSelected();
    EXPECT_EQ(Tags(vector), (std::vector<char>{'a', '0', 'd'}));

    vector.SelectAll();
    vector.EraseAllSelected();
    EXPECT_EQ(Tags(vector), (std::vector<char>{'0'}));
    EXPECT_TRUE(deleted.empty());
}

TEST_F(ElementVectorTest, SelectionRecordsOfTheSelectedEntriesAreAppended)
{
    TrackedElement* const a = Make('a');
    TrackedElement* const b = Make('b');
    TrackedElement* const c = Make('c');
    ElementVector<TrackedElement*> vector(false);
    vector.assign({a, b, nullptr, c});
    a->Select();
    c->Select();
    // The vector's records do not depend on the selectable flag.
    c->SetSelectable(false);

    std::vector<Tessaline::SelectedElement> records{Tessaline::SelectedElement(b)};
    vector.GetSelectedElementList(records);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].GetElement(), b);
    EXPECT_EQ(records[1].GetElement(), a);
    EXPECT_EQ(records[2].GetElement(), c);
}

// Reference counts a 1, b 0, c 0, d 2: b and c go, whatever the ownership flag.
TEST_F(ElementVectorTest, ClearDanglingDeletesUnreferencedEntriesOwnedOrNot)
{
    for (const bool owns : {true, false}) {
        SCOPED_TRACE(owns ? "owning" : "not owning");
        deleted.clear();
        TrackedElement* const a = Make('a');
        TrackedElement* const d = Make('d');
        a->PlusRefer();
        d->PlusRefer();
        d->PlusRefer();
        {
            ElementVector<TrackedElement*> vector(owns);
            vector.assign({a, Make('b'), Make('c'), d});
            vector.ClearDangling();
            EXPECT_EQ(Tags(vector), (std::vector<char>{'a', 'd'}));
            EXPECT_EQ(deleted, (std::vector<char>{'b', 'c'}));
            ForgetDeleted();
            a->MinusRefer();
            d->MinusRefer();
            d->MinusRefer();
            if (owns) {
                // An owning vector deletes what it still holds when it is cleared.
                vector.clear();
                ForgetDeleted();
            }
        }
    }
}

TEST_F(ElementVectorTest, ClearDanglingKeepsNullEntriesAndDeletesARepeatedElementOnce)
{
    TrackedElement* const b = Make('b');
    ElementVector<TrackedElement*> vector(false);
    vector.assign({nullptr, b, Make('c'), b});
    vector.ClearDangling();
    EXPECT_EQ(Tags(vector), (std::vector<char>{'0'}));
    EXPECT_EQ(deleted, (std::vector<char>{'b', 'c'}));
    ForgetDeleted();
}
