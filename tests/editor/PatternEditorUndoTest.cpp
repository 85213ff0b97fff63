// The document's undo stack as the pattern editor runs it: what a push, an undo and a redo
// do to the records and the stack pointer, in which order the host's history list hears of
// it, how the 3D synchronisation is asked to follow, and how a step whose saved state is
// gone is refused.
#include "scene/UndoTestSupport.h"

#include "editor/PatternEditor.h"
#include "scene/Transformer3D.h"
#include "scene/UnReFunctionFromFile.h"
#include "scene/UnReMultipleOperations.h"
#include "support/DialogDriver.h"

#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <algorithm>
#include <string>
#include <vector>

using Tessaline::UnReFunction;
using Tessaline::UnReMultipleOperations;
using UndoTest::RecordingCommand;
using Log = std::vector<std::string>;

namespace {

// The host's history list and property panel, written into the shared log.
struct HistoryMainFrame : UndoTest::RecordingMainFrame {
    explicit HistoryMainFrame(Log& log) : m_Log(log) {}
    void AddHistoryItem(UnReFunction* record) override
    {
        m_Log.push_back("append " + record->m_Name.toStdString());
    }
    void UpdateHistoryItemUI(int index) override
    {
        m_Log.push_back("update " + std::to_string(index));
    }
    void DeleteHistoryItem(int index) override
    {
        m_Log.push_back("remove " + std::to_string(index));
    }
    void UpdateDialogHistory() override { m_Log.push_back("clear history"); }
    void UnselectAllGarmentRecord() override { m_Log.push_back("after append"); }
    void RefreshPropertyEditor() override { m_Log.push_back("property editor"); }
    Log& m_Log;
};

// The pattern editor with its 3D synchronisation and tool reset written into the log.
struct LoggingPatternEditor : Tessaline::PatternEditor {
    explicit LoggingPatternEditor(Log& log) : m_Log(log) {}
    bool SynchronizeWith3DCloth(bool full, bool) override
    {
        m_Log.push_back(full ? "sync full" : "sync");
        return false;
    }
    void StartOverOperation() override { m_Log.push_back("start over"); }
    Log& m_Log;
};

// A file-backed step with one stored value, which undo and redo exchange with its own.
struct StoredValueCommand : Tessaline::UnReFunctionFromFile {
    StoredValueCommand(int& value, int before)
        : Tessaline::UnReFunctionFromFile(nullptr, QStringLiteral("Stored")), m_Value(value)
    {
        Store(before);
    }
    void Store(int value)
    {
        TSVariantMap map;
        map.addKeyVal("iValue", TSVariant(int32_t(value)));
        SetFileFromMap(map);
    }
    bool UndoWithFile(Tessaline::Editor2D*) override { return Exchange(); }
    bool RedoWithFile(Tessaline::Editor2D*) override { return Exchange(); }
    bool Exchange()
    {
        TSVariantMap map;
        int32_t stored = 0;
        if (!GetMapFromFile(map) || !map.toInt("iValue", stored))
            return false;
        Store(m_Value);
        m_Value = stored;
        return true;
    }
    int& m_Value;
};

struct PatternEditorUndoTest : UndoTest::UndoFixture {
    Log log;
    HistoryMainFrame host{log};
    LoggingPatternEditor editor{log};

    void SetUp() override
    {
        UndoTest::UndoFixture::SetUp();
        editor.SetMainFrame(&host);
    }

    RecordingCommand* Command(const std::string& id, int level = 0)
    {
        return new RecordingCommand(log, id, Tessaline::UNRE_TYPE_CLOTH, level);
    }
    // Pushes commands "1".."n" and forgets what that logged.
    void PushCommands(int count)
    {
        for (int i = 1; i <= count; ++i)
            editor.PushBackUnReStack(Command(std::to_string(i)));
        log.clear();
    }
};

TEST_F(PatternEditorUndoTest, PushWrapsTheRecordInAGroupAndTellsTheHostInOrder)
{
    RecordingCommand* const record = Command("Move");
    editor.PushBackUnReStack(record);

    ASSERT_EQ(editor.GetUnReStackSize(), 1);
    EXPECT_EQ(editor.GetUnReStackPosition(), 0);
    auto* const group = dynamic_cast<UnReMultipleOperations*>(editor.GetUnReFunction(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_Name, QStringLiteral("Move"));
    ASSERT_EQ(group->Size(), 1u);
    EXPECT_EQ(group->GetUnReFunction(0), record);
    // The first push into an empty stack clears the history before the append.
    EXPECT_EQ(log, (Log{"clear history", "append Move", "update -1", "update 0", "after append",
                        "sync"}));

    // A group handed in is wrapped again, under its own name.
    log.clear();
    editor.PushBackUnReStack(new UnReMultipleOperations(nullptr, QStringLiteral("Edit Order")));
    auto* const outer = dynamic_cast<UnReMultipleOperations*>(editor.GetUnReFunction(1));
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->m_Name, QStringLiteral("Edit Order"));
    EXPECT_EQ(outer->GetUnReFunction(0)->m_UnReType, Tessaline::UNRE_TYPE_MULTIPLE);
    EXPECT_EQ(log, (Log{"append Edit Order", "update 0", "update 1", "after append", "sync"}));
}

TEST_F(PatternEditorUndoTest, StepOfAGroupUndoesItsCommandsBackwardsAndRedoesThemForwards)
{
    auto* const operation = new UnReMultipleOperations(nullptr, QStringLiteral("Edit Order"));
    operation->PushUndoFunction(Command("first", 1));
    auto* const nested = new UnReMultipleOperations(nullptr, QStringLiteral("nested"));
    nested->PushUndoFunction(Command("second", 6));
    nested->PushUndoFunction(Command("third", 4));
    operation->PushUndoFunction(nested);
    editor.PushBackUnReStack(operation);
    // The step's level is the highest of its tree.
    EXPECT_EQ(editor.GetUnReFunction(0)->GetModifMode(), 6);
    log.clear();

    editor.Undo();
    editor.Redo();
    EXPECT_EQ(log, (Log{"undo third", "undo second", "undo first", "sync full", "start over",
                        "update 0", "update -1", "redo first", "redo second", "redo third", "sync",
                        "start over", "update -1", "update 0"}));
}

TEST_F(PatternEditorUndoTest, PushAfterUndoDeletesTheRedoBranchFromTheTopDown)
{
    PushCommands(3);
    editor.Undo();
    editor.Undo();
    ASSERT_EQ(editor.GetUnReStackPosition(), 0);
    log.clear();

    editor.PushBackUnReStackWithoutSync(Command("new"));
    EXPECT_EQ(log, (Log{"delete 3", "remove 2", "delete 2", "remove 1", "append new", "update 0",
                        "update 1", "after append"}));
    EXPECT_EQ(editor.GetUnReStackSize(), 2);
    EXPECT_EQ(editor.GetUnReStackPosition(), 1);
    EXPECT_EQ(editor.GetUnReFunction(1)->m_Name, QStringLiteral("new"));
}

TEST_F(PatternEditorUndoTest, UndoAndRedoMoveThePointerAroundTheRecordTheyRun)
{
    PushCommands(2);

    editor.Undo();
    EXPECT_EQ(log, (Log{"undo 2", "sync", "start over", "update 1", "update 0"}));
    EXPECT_EQ(editor.GetUnReStackPosition(), 0);

    // Undoing the oldest leaves -1 and rebuilds the garment in full.
    log.clear();
    editor.Undo();
    EXPECT_EQ(log, (Log{"undo 1", "sync full", "start over", "update 0", "update -1"}));
    EXPECT_EQ(editor.GetUnReStackPosition(), -1);

    // Nothing to undo: nothing happens, and the host hears nothing.
    log.clear();
    editor.Undo();
    EXPECT_TRUE(log.empty());

    editor.Redo();
    editor.Redo();
    EXPECT_EQ(log, (Log{"redo 1", "sync", "start over", "update -1", "update 0", "redo 2", "sync",
                        "start over", "update 0", "update 1"}));
    EXPECT_EQ(editor.GetUnReStackPosition(), 1);

    log.clear();
    editor.Redo();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(editor.GetUnReStackSize(), 2);
}

TEST_F(PatternEditorUndoTest, HeldMouseButtonsBlockUndoAndRedoButNotForceUndo)
{
    PushCommands(1);
    for (unsigned int button : {1u, 2u, 4u}) {
        library->SetMouseButtonFlag(button);
        editor.Undo();
        EXPECT_EQ(editor.GetUnReStackPosition(), 0) << button;
    }
    library->SetMouseButtonFlag(8u);
    editor.Undo();
    EXPECT_EQ(editor.GetUnReStackPosition(), -1);

    library->SetMouseButtonFlag(2u);
    editor.Redo();
    EXPECT_EQ(editor.GetUnReStackPosition(), -1);
    library->SetMouseButtonFlag(0u);
    editor.Redo();
    library->SetMouseButtonFlag(1u);
    editor.ForceUndo();
    EXPECT_EQ(editor.GetUnReStackPosition(), -1);
    EXPECT_EQ(log, (Log{"undo 1", "sync full", "start over", "update 0", "update -1", "redo 1",
                        "sync", "start over", "update -1", "update 0", "undo 1", "sync full",
                        "start over", "update 0", "update -1"}));
}

TEST_F(PatternEditorUndoTest, FullSynchronisationFollowsTheFlagOfTheRecordThatBecomesCurrent)
{
    PushCommands(3);
    editor.GetUnReFunction(0)->m_bSynchronized = true;
    editor.GetUnReFunction(2)->m_bSynchronized = true;

    editor.Undo(); // record 1 becomes current: not flagged
    editor.Undo(); // record 0 becomes current: flagged
    editor.Redo(); // record 1 redone: its own flag, clear
    editor.Redo(); // record 2 redone: flagged
    EXPECT_EQ(log, (Log{"undo 3", "sync",      "start over", "update 2", "update 1",
                        "undo 2", "sync full", "start over", "update 1", "update 0",
                        "redo 2", "sync",      "start over", "update 0", "update 1",
                        "redo 3", "sync full", "start over", "update 1", "update 2"}));
}

TEST_F(PatternEditorUndoTest, OnlyRecordsAboveLevelThreeAutosave)
{
    library->SetMainFrameBase(&host);
    library->SetAutoSaveFlag(true);
    constexpr double kLongAgo = -1.0e12; // the autosave interval has long passed
    for (int level : {0, 3, 4, 6}) {
        library->SetLastAutoSaveTime(kLongAgo);
        editor.PushBackUnReStack(Command("level", level));
        // An autosave that ran restarts its interval.
        EXPECT_EQ(library->GetLastAutoSaveTime() != kLongAgo, level > 3) << level;
    }
}

TEST_F(PatternEditorUndoTest, PropertyRecordsRefreshThePanelOfTheSelection)
{
    Tessaline::Transformer3D selected;
    library->GetRoot().AddChild(&selected);
    RecordingCommand* const property = Command("property");
    property->m_bUpdateProperty = true;
    editor.PushBackUnReStackWithoutSync(property);
    editor.PushBackUnReStackWithoutSync(Command("plain"));
    log.clear();

    editor.Undo(); // the plain record: no refresh
    editor.Undo(); // nothing selected: no refresh
    selected.Select();
    editor.Redo();
    editor.Undo();
    EXPECT_EQ(std::count(log.begin(), log.end(), "property editor"), 2);
    selected.Detach();
}

TEST_F(PatternEditorUndoTest, StepWhoseSavedStateIsGoneIsRefusedWithAMessage)
{
    int value = 20; // the value after the edit; the step stored 10
    auto* const stored = new StoredValueCommand(value, 10);
    const QString path = stored->m_FilePath;
    editor.PushBackUnReStack(stored);

    editor.Undo();
    ASSERT_EQ(value, 10);
    editor.Redo();
    ASSERT_EQ(value, 20);
    ASSERT_EQ(editor.GetUnReStackPosition(), 0);

    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    ASSERT_TRUE(QFile::remove(path));
    editor.Undo();
    EXPECT_EQ(editor.GetUnReStackPosition(), 0);
    EXPECT_EQ(value, 20);
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_TRUE(driver.SeenDialogs()[0].message.contains(QStringLiteral("cannot be undone")));

    // A file that no longer reads back is refused the same way on redo.
    editor.PushBackUnReStack(new StoredValueCommand(value, 30));
    editor.ForceUndo();
    ASSERT_EQ(value, 30);
    auto* const second = dynamic_cast<StoredValueCommand*>(
        dynamic_cast<UnReMultipleOperations*>(editor.GetUnReFunction(1))->GetUnReFunction(0));
    ASSERT_NE(second, nullptr);
    QFile file(second->m_FilePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a map");
    file.close();
    editor.Redo();
    EXPECT_EQ(editor.GetUnReStackPosition(), 0);
    EXPECT_EQ(value, 30);
    ASSERT_EQ(driver.SeenDialogs().size(), 2u);
    EXPECT_TRUE(driver.SeenDialogs()[1].message.contains(QStringLiteral("cannot be redone")));
}

} // namespace
