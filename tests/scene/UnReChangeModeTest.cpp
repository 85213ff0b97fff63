#include "UndoTestSupport.h"

#include "scene/Element.h"
#include "scene/SelectedElement.h"
#include "scene/UnReChangeMode.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::Element;
using Tessaline::SelectedElement;
using Tessaline::UnReChangeMode;
using Selection = std::vector<SelectedElement>;

struct UnReChangeModeTest : UndoTest::UndoFixture {
    void SetUp() override
    {
        UndoTest::UndoFixture::SetUp();
        before.SetName(QStringLiteral("before"));
        after.SetName(QStringLiteral("after"));
        editor.SetMainFrame(&mainFrame);
    }

    Element before;
    Element after;
    Element other;
    UndoTest::CountingEditor editor;
};

TEST_F(UnReChangeModeTest, UndoAndRedoSwitchBackAndForthBetweenTheTwoModes)
{
    // The switch went from the colourway mode to the UV editor.
    UnReChangeMode command(&editor, 4, Selection{SelectedElement(&before)},
                           Selection{SelectedElement(&after)});
    library->SetPlayMode(8);
    EXPECT_EQ(command.m_Name, QStringLiteral("Switch Mode"));
    EXPECT_EQ(command.m_UnReType, Tessaline::UNRE_TYPE_CLOTH);

    command.Undo(&editor);
    EXPECT_EQ(mainFrame.calls.front(), QStringLiteral("SwitchMode(colorway,0)"));
    EXPECT_EQ(command.GetStoredPlayMode(), 8u);
    EXPECT_EQ(library->GetPlayMode(), 4);

    mainFrame.calls.clear();
    command.Redo(&editor);
    EXPECT_EQ(mainFrame.calls.front(), QStringLiteral("SwitchMode(uv_editor,0)"));
    EXPECT_EQ(command.GetStoredPlayMode(), 4u);
    EXPECT_EQ(library->GetPlayMode(), 8);
}

TEST_F(UnReChangeModeTest, ModesWithoutANameSwitchWithAnEmptyName)
{
    for (const unsigned int mode : {5u, 7u, 10u}) {
        UnReChangeMode command(&editor, mode, Selection(), Selection());
        mainFrame.calls.clear();
        command.Undo(&editor);
        EXPECT_EQ(mainFrame.calls.front(), QStringLiteral("SwitchMode(,0)")) << mode;
    }
    EXPECT_EQ(UnReChangeMode::GetPlayModeName(0), QStringLiteral("animation"));
    EXPECT_EQ(UnReChangeMode::GetPlayModeName(6), QStringLiteral("modular_design"));
    EXPECT_EQ(UnReChangeMode::GetPlayModeName(9), QStringLiteral("brush"));
}

TEST_F(UnReChangeModeTest, RestoredSelectionIsAddedAndShown)
{
    UnReChangeMode command(&editor, 1, Selection{SelectedElement(&before)}, Selection());
    other.ForceSelect();
    command.Undo(&editor);
    EXPECT_TRUE(before.IsSelected());
    EXPECT_TRUE(other.IsSelected()) << "the mode switch does not clear the selection";
    EXPECT_EQ(mainFrame.calls,
              (QStringList{"SwitchMode(simulation,0)", "UpdateProperty(before)", "HeadStatus",
                           "HeadStatus", "HoleStatus", "TopStitchSheet", "FabricStatus"}));

    mainFrame.calls.clear();
    command.Redo(&editor);
    EXPECT_EQ(mainFrame.calls.at(1), QStringLiteral("UpdateProperty(null)"));
}

TEST_F(UnReChangeModeTest, WithoutAnEditorOnlyTheSelectionIsRestored)
{
    UseMainFrame();
    UnReChangeMode command(nullptr, 4, Selection{SelectedElement(&before)}, Selection());
    library->SetPlayMode(8);
    command.Undo(nullptr);
    EXPECT_TRUE(before.IsSelected());
    EXPECT_TRUE(mainFrame.calls.isEmpty());
    EXPECT_EQ(library->GetPlayMode(), 8);
    EXPECT_EQ(command.GetStoredPlayMode(), 8u);
}
