#include "UndoTestSupport.h"

#include "pattern/Pattern.h"

#include "scene/HierarchyDeposit.h"
#include "scene/Transformer2D.h"
#include "scene/UnReChangeOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Tessaline::HierarchyDeposit;
using Tessaline::Transformer2D;
using Tessaline::UnReChangeOrder;

// The editor's tree with three pattern nodes, reordered from 1 2 3 to 3 1 2.
struct UnReChangeOrderTest : UndoTest::UndoFixture {
    void SetUp() override
    {
        UndoTest::UndoFixture::SetUp();
        editor.SetMainFrame(&mainFrame);
        for (const char* name : {"1", "2", "3"}) {
            patterns.push_back(std::make_unique<Transformer2D>());
            patterns.back()->SetName(QString::fromLatin1(name));
            editor.AddChild(patterns.back().get());
        }
        auto* const before = new HierarchyDeposit(&editor);
        editor.DetachChild(patterns[2].get());
        editor.DetachChild(patterns[0].get());
        editor.DetachChild(patterns[1].get());
        for (const int index : {2, 0, 1})
            editor.AddChild(patterns[static_cast<std::size_t>(index)].get());
        auto* const after = new HierarchyDeposit(&editor);
        command = std::make_unique<UnReChangeOrder>(&editor, before, after,
                                                    std::vector<Tessaline::Pattern*>());
    }
    void TearDown() override
    {
        command.reset();
        editor.DetachAllChildren();
        UndoTest::UndoFixture::TearDown();
    }

    std::string Order() const
    {
        std::string order;
        for (unsigned int i = 0; i < editor.GetChildCount(); ++i)
            order += editor.GetChild(i)->GetName().toStdString();
        return order;
    }

    UndoTest::CountingEditor editor;
    std::vector<std::unique_ptr<Transformer2D>> patterns;
    std::unique_ptr<UnReChangeOrder> command;
};

TEST_F(UnReChangeOrderTest, UndoAndRedoPutBackEachSidesOrder)
{
    EXPECT_EQ(command->m_Name, QStringLiteral("Edit Order"));
    EXPECT_EQ(command->m_UnReType, Tessaline::UNRE_TYPE_PLAIN);
    EXPECT_EQ(Order(), "312");
    command->Undo(&editor);
    EXPECT_EQ(Order(), "123");
    command->Redo(&editor);
    EXPECT_EQ(Order(), "312");
    command->Undo(&editor);
    command->Undo(&editor);
    EXPECT_EQ(Order(), "123");
}

TEST_F(UnReChangeOrderTest, ReorderingRebuildsTheWholeGarmentInBothDirections)
{
    EXPECT_EQ(command->GetModifMode(), 6);
    EXPECT_EQ(command->UpdateModifMode(), 6);
    command->Undo(&editor);
    EXPECT_EQ(command->GetModifMode(), 6);
}

TEST_F(UnReChangeOrderTest, ObjectBrowserIsRenewedWhenMadeUndoneAndRedone)
{
    command->Undo(&editor);
    command->Redo(&editor);
    EXPECT_EQ(mainFrame.calls, (QStringList{"RenewScenegraph(null)", "RenewScenegraph(null)",
                                            "RenewScenegraph(null)"}));
    command->Undo(nullptr);
    EXPECT_EQ(Order(), "123") << "the tree is restored without an editor too";
    EXPECT_EQ(mainFrame.calls.size(), 3);
}

TEST_F(UnReChangeOrderTest, PatternListOfTheEditorTakesEachSidesOrderAndEveryPatternIsMarked)
{
    Tessaline::Pattern first;
    Tessaline::Pattern second;
    Tessaline::Pattern instanceOfFirst;
    first.LinkInstance(&instanceOfFirst);
    editor.patternList.assign({&second, &first});
    UnReChangeOrder order(&editor, new HierarchyDeposit(&editor), new HierarchyDeposit(&editor),
                          {&first, &second});

    order.Undo(&editor);
    EXPECT_EQ(
        std::vector<Tessaline::Pattern*>(editor.patternList.begin(), editor.patternList.end()),
        (std::vector<Tessaline::Pattern*>{&first, &second}));
    EXPECT_EQ(order.GetPatternList(), (std::vector<Tessaline::Pattern*>{&second, &first}));
    order.Redo(&editor);
    EXPECT_EQ(
        std::vector<Tessaline::Pattern*>(editor.patternList.begin(), editor.patternList.end()),
        (std::vector<Tessaline::Pattern*>{&second, &first}));

    EXPECT_EQ(order.UpdateModifMode(), 6);
    EXPECT_EQ(first.GetModifMode(), 6);
    EXPECT_EQ(second.GetModifMode(), 6);
    EXPECT_EQ(instanceOfFirst.GetModifMode(), 6);
    instanceOfFirst.DeleteInstance();
    editor.patternList.clear();
}
