#pragma once
// Test pieces for the undo commands: a main frame that records what the commands ask of
// it, editors that stand for the pattern editor and count the 3D-view updates, a command
// that records its calls, and a fixture with a fresh registry.

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "scene/UnReFunction.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string>
#include <vector>

namespace UndoTest {

// Records every call the commands make, by name ("UpdateProperty(null)" and the like).
struct RecordingMainFrame : Tessaline::MainFrameBase {
    QStringList calls;
    bool focus2D = false;
    bool focus3D = false;
    // The host switches the play mode when a mode's title-bar button is clicked.
    bool switchesPlayMode = true;

    void RenewScenegraph(Tessaline::Element* element) override
    {
        calls << (element ? QStringLiteral("RenewScenegraph(") + element->GetName() + ")"
                          : QStringLiteral("RenewScenegraph(null)"));
    }
    void UpdateProperty(Tessaline::Element* element) override
    {
        calls << (element ? QStringLiteral("UpdateProperty(") + element->GetName() + ")"
                          : QStringLiteral("UpdateProperty(null)"));
    }
    void UpdateSelection(Tessaline::Element* element) override
    {
        calls << QStringLiteral("UpdateSelection(") + (element ? element->GetName() : "null") + ")";
    }
    void UpdateAllButtonHeadStyleListWidgetItemStatus() override { calls << "HeadStatus"; }
    void UpdateAllButtonHoleStyleListWidgetItemStatus() override { calls << "HoleStatus"; }
    void RenewTopStitchStyleListWidgetStyleSheet() override { calls << "TopStitchSheet"; }
    void UpdateAllFabricListWidgetItemStatus() override { calls << "FabricStatus"; }
    void RenewPuckeringStyleListWidgetStyleSheet() override { calls << "PuckeringSheet"; }
    void UpdateAllGradingRuleTableTreeItemStatus() override { calls << "GradingStatus"; }
    void RefreshAnimationEditor() override { calls << "AnimationEditor"; }
    void UpdateDialogColorwayListItemIcon() override { calls << "ColorwayIcons"; }
    void RenewButtonHeadStyleListWidget() override { calls << "RenewButtonHeadStyles"; }
    void RenewTopStitchStyleListWidget() override { calls << "RenewTopStitchStyles"; }
    void RenewPuckeringStyleListWidget() override { calls << "RenewPuckeringStyles"; }
    void RenewFabricListWidget(bool flag) override
    {
        calls << QStringLiteral("RenewFabrics(%1)").arg(flag);
    }
    bool Is2DWindowFocused() override { return focus2D; }
    bool Is3DWindowFocused() override { return focus3D; }
    void TitleBarToolButtonClicked(QString modeName, bool checked) override
    {
        calls << QStringLiteral("SwitchMode(%1,%2)").arg(modeName).arg(checked);
        if (!switchesPlayMode)
            return;
        static const QStringList modes = {
            "animation", "simulation",     "sketch", "placement_on_fabric", "colorway",
            "",          "modular_design", "",       "uv_editor",           "brush"};
        const int mode = modeName.isEmpty() ? -1 : modes.indexOf(modeName);
        if (mode >= 0)
            Tessaline::Library::GetInstance()->SetPlayMode(mode);
    }
};

// An editor that counts the updates of the 3D view's picked items.
struct CountingEditor : Tessaline::Editor2D {
    int selectionUpdates = 0;
    void UpdateSelectionChangedElementListOn3D() override { ++selectionUpdates; }
};

// Stands for the pattern editor: the editor with the pattern editor's element type.
struct PatternEditorStandIn : CountingEditor {
    PatternEditorStandIn() { SetElementType(Tessaline::ElementType::PatternEditor); }
};

// A command that writes "undo <id>", "redo <id>", "update <id>" and "delete <id>" into
// a shared log.
struct RecordingCommand : Tessaline::UnReFunction {
    RecordingCommand(std::vector<std::string>& log, std::string id,
                     Tessaline::UnReType kind = Tessaline::UNRE_TYPE_CLOTH, int level = 0)
        : Tessaline::UnReFunction(nullptr, kind, QString::fromStdString(id)), m_Log(log),
          m_Id(std::move(id)), m_Level(level)
    {
    }
    ~RecordingCommand() override { m_Log.push_back("delete " + m_Id); }
    void Undo(Tessaline::Editor2D*) override { m_Log.push_back("undo " + m_Id); }
    void Redo(Tessaline::Editor2D*) override { m_Log.push_back("redo " + m_Id); }
    Tessaline::ModificationMode GetModifMode() override { return m_Level; }
    Tessaline::ModificationMode UpdateModifMode() override
    {
        m_Log.push_back("update " + m_Id);
        return m_Level;
    }

    std::vector<std::string>& m_Log;
    std::string m_Id;
    int m_Level;
};

// A fresh registry with message boxes off; the main frame is registered by the tests
// that want one.
struct UndoFixture : ::testing::Test {
    void SetUp() override
    {
        Tessaline::Library::DestroyInstance();
        library = Tessaline::Library::GetInstance();
        library->SetShowMessageBox(false);
    }
    void TearDown() override { Tessaline::Library::DestroyInstance(); }

    void UseMainFrame() { library->SetMainFrameBase(&mainFrame); }

    Tessaline::Library* library = nullptr;
    RecordingMainFrame mainFrame;
};

} // namespace UndoTest
