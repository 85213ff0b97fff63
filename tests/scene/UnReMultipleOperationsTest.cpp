#include "UndoTestSupport.h"

#include "editor/PatternEditor.h"
#include "scene/UnReMultipleOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tessaline::UNRE_TYPE_AVATAR;
using Tessaline::UNRE_TYPE_CLOTH;
using Tessaline::UnReFunction;
using Tessaline::UnReMultipleOperations;
using UndoTest::RecordingCommand;
using Log = std::vector<std::string>;

struct UnReMultipleOperationsTest : UndoTest::UndoFixture {
    Log log;

    RecordingCommand* Command(const std::string& id, Tessaline::UnReType kind = UNRE_TYPE_CLOTH,
                              int level = 0)
    {
        return new RecordingCommand(log, id, kind, level);
    }

    // The ids of a group's direct members, "group" for a nested group.
    static std::vector<std::string> Members(const UnReMultipleOperations& group)
    {
        std::vector<std::string> ids;
        for (unsigned long i = 0; i < group.Size(); ++i) {
            const auto* const command = dynamic_cast<RecordingCommand*>(group.GetUnReFunction(i));
            ids.push_back(command ? command->m_Id : "group");
        }
        return ids;
    }
};

TEST_F(UnReMultipleOperationsTest, UndoRunsMembersLastToFirstAndRedoFirstToLast)
{
    UnReMultipleOperations group(nullptr, QStringLiteral("Edit"));
    group.PushUndoFunction(Command("1"));
    group.PushUndoFunction(Command("2"));
    group.PushUndoFunction(Command("3"));

    group.Undo(nullptr);
    group.Redo(nullptr);
    EXPECT_EQ(log, (Log{"undo 3", "undo 2", "undo 1", "redo 1", "redo 2", "redo 3"}));
    EXPECT_EQ(group.m_Name, QStringLiteral("Edit"));
}

TEST_F(UnReMultipleOperationsTest, GroupOwnsItsMembersAndDeletesThemLastToFirst)
{
    {
        UnReMultipleOperations group(nullptr, {Command("a"), Command("b")}, QString());
        EXPECT_EQ(Members(group), (std::vector<std::string>{"a", "b"}));
    }
    EXPECT_EQ(log, (Log{"delete b", "delete a"}));
}

TEST_F(UnReMultipleOperationsTest, LevelIsTheLargestOfTheWholeTree)
{
    UnReMultipleOperations empty(nullptr, QString());
    EXPECT_EQ(empty.GetModifMode(), 0);
    EXPECT_EQ(empty.UpdateModifMode(), 0);

    UnReMultipleOperations group(nullptr, QString());
    auto* const nested = new UnReMultipleOperations(nullptr, QString());
    nested->PushUndoFunction(Command("deep", UNRE_TYPE_CLOTH, 6));
    group.PushUndoFunction(Command("top", UNRE_TYPE_CLOTH, 4));
    group.PushUndoFunction(nested);
    group.PushUndoFunction(Command("last", UNRE_TYPE_CLOTH, 1));

    EXPECT_EQ(nested->GetModifMode(), 6);
    EXPECT_EQ(group.GetModifMode(), 6);
    // Every member marks its shapes, first to last; the group reports its maximum.
    EXPECT_EQ(group.UpdateModifMode(), 6);
    EXPECT_EQ(log, (Log{"update top", "update deep", "update last"}));
}

TEST_F(UnReMultipleOperationsTest, SynchronisationFlagIsTakenFromPushedCommandsAndNeverCleared)
{
    UnReMultipleOperations group(nullptr, QString());
    group.PushUndoFunction(Command("plain"));
    EXPECT_FALSE(group.m_bSynchronized);

    RecordingCommand* const synchronised = Command("synchronised");
    synchronised->m_bSynchronized = true;
    group.PushUndoFunction(synchronised);
    EXPECT_TRUE(group.m_bSynchronized);

    group.PushUndoFunction(Command("later"));
    EXPECT_TRUE(group.m_bSynchronized);
}

TEST_F(UnReMultipleOperationsTest, TotalSizeCountsDirectMembersAndNestedGroups)
{
    UnReMultipleOperations group(nullptr, QString());
    auto* const nested = new UnReMultipleOperations(nullptr, QString());
    for (const char* id : {"n1", "n2", "n3"})
        nested->PushUndoFunction(Command(id));
    group.PushUndoFunction(Command("a"));
    group.PushUndoFunction(Command("b"));
    group.PushUndoFunction(nested);

    EXPECT_EQ(group.Size(), 3u);
    EXPECT_EQ(group.GetTotalSize(), 6u);
    EXPECT_EQ(group.GetUnReFunction(2), nested);
    EXPECT_EQ(group.GetUnReFunction(3), nullptr);
}

struct StrippingCase {
    bool avatarCommands;
    std::vector<std::string> topMembers;
    std::vector<std::string> nestedMembers; // empty: the nested group is gone
    Log deleted;
};

TEST_F(UnReMultipleOperationsTest, ClearUnReStackStripsOneKindAndDropsGroupsLeftEmpty)
{
    const StrippingCase cases[] = {
        {true,
         {"cloth"},
         {},
         {"delete nested avatar 2", "delete nested avatar 1", "delete avatar"}},
        {false, {"avatar", "group"}, {"nested avatar 1", "nested avatar 2"}, {"delete cloth"}},
    };
    for (const StrippingCase& testCase : cases) {
        log.clear();
        UnReMultipleOperations group(nullptr, QString());
        auto* const nested = new UnReMultipleOperations(nullptr, QString());
        nested->PushUndoFunction(Command("nested avatar 1", UNRE_TYPE_AVATAR));
        nested->PushUndoFunction(Command("nested avatar 2", UNRE_TYPE_AVATAR));
        group.PushUndoFunction(Command("avatar", UNRE_TYPE_AVATAR));
        group.PushUndoFunction(Command("cloth", UNRE_TYPE_CLOTH));
        group.PushUndoFunction(nested);

        group.ClearUnReStack(testCase.avatarCommands);
        EXPECT_EQ(Members(group), testCase.topMembers);
        EXPECT_EQ(log, testCase.deleted);
        if (!testCase.nestedMembers.empty()) {
            EXPECT_EQ(Members(*nested), testCase.nestedMembers);
        }
    }
}

TEST_F(UnReMultipleOperationsTest, PopLeavesTheGroupAsItIsWithoutAPatternEditor)
{
    ASSERT_EQ(library->GetPatternEditor(), nullptr);
    UnReMultipleOperations group(nullptr, QString());
    group.PopUndoFunction();
    group.PushUndoFunction(Command("1"));
    group.PushUndoFunction(Command("2"));
    group.PopUndoFunction();
    EXPECT_EQ(group.Size(), 2u);
    EXPECT_TRUE(log.empty());
}

// Writes the editor it was undone with into a slot that outlives it.
struct EditorCapturingCommand : RecordingCommand {
    EditorCapturingCommand(Log& log, const std::string& id, Tessaline::Editor2D*& undoneWith)
        : RecordingCommand(log, id), m_UndoneWith(undoneWith)
    {
    }
    void Undo(Tessaline::Editor2D* editor) override
    {
        RecordingCommand::Undo(editor);
        m_UndoneWith = editor;
    }
    Tessaline::Editor2D*& m_UndoneWith;
};

TEST_F(UnReMultipleOperationsTest, PopUndoesAndDeletesTheLastMemberWithThePatternEditor)
{
    Tessaline::PatternEditor editor;
    library->GetRoot().AddChild(&editor);
    ASSERT_EQ(library->GetPatternEditor(), &editor);

    Tessaline::Editor2D* firstUndoneWith = nullptr;
    Tessaline::Editor2D* secondUndoneWith = nullptr;
    UnReMultipleOperations group(nullptr, QString());
    group.PushUndoFunction(new EditorCapturingCommand(log, "1", firstUndoneWith));
    group.PushUndoFunction(new EditorCapturingCommand(log, "2", secondUndoneWith));
    group.PopUndoFunction();

    EXPECT_EQ(log, (Log{"undo 2", "delete 2"}));
    EXPECT_EQ(Members(group), (std::vector<std::string>{"1"}));
    EXPECT_EQ(secondUndoneWith, &editor);
    EXPECT_EQ(firstUndoneWith, nullptr);
    editor.Detach();
}
