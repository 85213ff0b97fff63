#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/Transformer.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <memory>
#include <string>
#include <vector>

using Tessaline::HierarchyDeposit;
using Tessaline::Transformer;

// A tree of named nodes: root with a, b, c; a with a1, a2.
struct HierarchyDepositTest : ::testing::Test {
    void SetUp() override
    {
        for (const char* name : {"root", "a", "b", "c", "a1", "a2", "d"}) {
            nodes.push_back(std::make_unique<Transformer>());
            nodes.back()->SetName(QString::fromLatin1(name));
        }
        Node("root")->AddChild(Node("a"));
        Node("root")->AddChild(Node("b"));
        Node("root")->AddChild(Node("c"));
        Node("a")->AddChild(Node("a1"));
        Node("a")->AddChild(Node("a2"));
    }
    void TearDown() override
    {
        for (auto& node : nodes) {
            if (node)
                node->DetachAllChildren();
        }
        Tessaline::Library::DestroyInstance();
    }

    Transformer* Node(const std::string& name)
    {
        for (auto& node : nodes) {
            if (node && node->GetName() == QString::fromStdString(name))
                return node.get();
        }
        return nullptr;
    }

    // The subtree as text: "root(a(a1 a2) b c)".
    static std::string Shape(const Transformer* node)
    {
        std::string text = node->GetName().toStdString();
        if (node->GetChildCount() == 0)
            return text;
        text += "(";
        for (unsigned int i = 0; i < node->GetChildCount(); ++i)
            text += (i ? " " : "") + Shape(node->GetChild(i));
        return text + ")";
    }

    std::vector<std::unique_ptr<Transformer>> nodes;
};

TEST_F(HierarchyDepositTest, RecordsTheTreeInChildOrder)
{
    const HierarchyDeposit deposit(Node("root"));
    EXPECT_EQ(deposit.GetTransformer(), Node("root"));
    ASSERT_EQ(deposit.GetChildren().size(), 3u);
    EXPECT_EQ(deposit.GetChildren()[0]->GetTransformer(), Node("a"));
    EXPECT_EQ(deposit.GetChildren()[0]->GetChildren().size(), 2u);
    EXPECT_EQ(deposit.GetChildren()[2]->GetTransformer(), Node("c"));
}

TEST_F(HierarchyDepositTest, RestoreGivesBackRecordedOrderAndMembershipAtEveryDepth)
{
    HierarchyDeposit deposit(Node("root"));
    const std::string recorded = Shape(Node("root"));
    ASSERT_EQ(recorded, "root(a(a1 a2) b c)");

    // Reorder, add, remove and move, at two depths.
    Node("root")->DetachChild(Node("b"));
    Node("root")->DetachChild(Node("a"));
    Node("root")->AddChild(Node("a"));
    Node("root")->AddChild(Node("d"));
    Node("c")->AddChild(Node("a2"));
    Node("a")->AddChild(Node("b"));
    ASSERT_EQ(Shape(Node("root")), "root(c(a2) a(a1 b) d)");

    deposit.Restore();
    EXPECT_EQ(Shape(Node("root")), recorded);
    EXPECT_EQ(Node("b")->GetParent(), Node("root"));
    EXPECT_EQ(Node("a2")->GetParent(), Node("a"));
    // Dropped from the tree, not deleted, and no longer claiming a parent.
    EXPECT_EQ(Node("d")->GetParent(), nullptr);
}

TEST_F(HierarchyDepositTest, RestoreSkipsNodesDestroyedSinceTheRecording)
{
    HierarchyDeposit deposit(Node("root"));
    Node("a")->DetachChild(Node("a1"));
    for (auto& node : nodes) {
        if (node.get() == Node("a1"))
            node.reset();
    }
    deposit.Restore();
    EXPECT_EQ(Shape(Node("root")), "root(a(a2) b c)");
}

TEST_F(HierarchyDepositTest, UpdateRecordsAgainAndChildRecordsCanBeDropped)
{
    HierarchyDeposit deposit(Node("root"));
    Node("root")->AddChild(Node("d"));
    deposit.Update(Node("root"));
    ASSERT_EQ(deposit.GetChildren().size(), 4u);

    deposit.DeleteChildren(1); // b
    deposit.DeleteChildren(7); // past the end: nothing
    ASSERT_EQ(deposit.GetChildren().size(), 3u);
    deposit.Restore();
    EXPECT_EQ(Shape(Node("root")), "root(a(a1 a2) c d)");

    deposit.DeleteAllChildren();
    EXPECT_TRUE(deposit.GetChildren().empty());
    deposit.Restore();
    EXPECT_EQ(Shape(Node("root")), "root");
}
