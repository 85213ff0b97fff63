#include "scene/ControllerLibrary.h"
#include "scene/SceneObjectVector.h"
#include "scene/TransformerVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using Tessaline::Transformer;
using Tessaline::TransformerVector;

// The model lists rely on the chain TransformerVector, SceneObjectVector, ElementVector,
// SuperVector, and the registry's controller list on ElementVector.
static_assert(std::is_base_of<Tessaline::SceneObjectVector<Transformer*>,
                              TransformerVector<Transformer*>>::value);
static_assert(std::is_base_of<Tessaline::ElementVector<Transformer*>,
                              Tessaline::SceneObjectVector<Transformer*>>::value);
static_assert(std::is_base_of<Tessaline::SuperVector<Tessaline::Controller*>,
                              Tessaline::ControllerLibrary>::value);

TEST(TransformerVector, EraseChildTakesTheNodeOutOfListAndTreeWithoutDeletingIt)
{
    Transformer parent;
    auto node = std::make_unique<Transformer>();
    Transformer other;
    parent.AddChild(node.get());
    parent.AddChild(&other);
    {
        // Even an owning vector gives the node up without deleting it.
        TransformerVector<Transformer*> list(true);
        list.push_back(node.get());
        list.EraseChild(node.get());
        EXPECT_TRUE(list.empty());

        Transformer stranger;
        list.EraseChild(&stranger); // not held: nothing
        EXPECT_TRUE(list.empty());
    }
    EXPECT_EQ(node->GetParent(), nullptr);
    EXPECT_EQ(parent.GetChildCount(), 1u);
    EXPECT_EQ(parent.GetChild(0), &other);
}

TEST(TransformerVector, SelectRecursiveClearsTheFirstEntrysParentThenSelectsEachEntry)
{
    Transformer parent, first, second, sibling, grandchild;
    parent.AddChild(&first);
    parent.AddChild(&second);
    parent.AddChild(&sibling);
    first.AddChild(&grandchild);
    sibling.Select();
    grandchild.Select();

    TransformerVector<Transformer*> list(false);
    list.push_back(&first);
    list.push_back(&second);
    list.SelectRecursive(true, true, true);
    EXPECT_TRUE(first.IsSelected());
    EXPECT_TRUE(second.IsSelected());
    EXPECT_TRUE(parent.IsSelected()); // selected on the way up
    EXPECT_FALSE(sibling.IsSelected());
    EXPECT_FALSE(grandchild.IsSelected());

    TransformerVector<Transformer*> empty(false);
    empty.SelectRecursive(true, true, true); // nothing to do
}
