#include "UndoTestSupport.h"

#include "scene/Element.h"
#include "scene/SelectedElement.h"
#include "scene/UnReSelection.h"
#include "scene/UnReSelectionAvatar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Tessaline::Element;
using Tessaline::SelectedElement;
using Tessaline::UnReSelection;
using Tessaline::UnReSelectionAvatar;
using Selection = std::vector<SelectedElement>;

struct UnReSelectionTest : UndoTest::UndoFixture {
    void SetUp() override
    {
        UndoTest::UndoFixture::SetUp();
        for (const char* name : {"front", "back", "sleeve", "collar"}) {
            elements.push_back(std::make_unique<Element>());
            elements.back()->SetName(QString::fromLatin1(name));
        }
    }

    Element& Item(int index) { return *elements[static_cast<std::size_t>(index)]; }
    Selection Records(std::initializer_list<int> indices)
    {
        Selection records;
        for (const int index : indices)
            records.emplace_back(&Item(index));
        return records;
    }
    std::vector<bool> SelectedFlags()
    {
        std::vector<bool> flags;
        for (auto& element : elements)
            flags.push_back(element->IsSelected());
        return flags;
    }

    std::vector<std::unique_ptr<Element>> elements;
    UndoTest::CountingEditor editor;
};

TEST_F(UnReSelectionTest, UndoAndRedoSelectExactlyTheirSide)
{
    UnReSelection command(&editor, Records({0, 1}), Records({2}));
    EXPECT_EQ(command.m_Name, QStringLiteral("Select"));
    EXPECT_EQ(command.m_UnReType, Tessaline::UNRE_TYPE_CLOTH);

    // Whatever was selected meanwhile goes.
    Item(3).ForceSelect();
    command.Undo(&editor);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, true, false, false}));
    Item(3).ForceSelect();
    command.Redo(&editor);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(editor.selectionUpdates, 3);
}

TEST_F(UnReSelectionTest, NewSelectionShowsItselfAndRefreshesEveryPanel)
{
    UseMainFrame();
    const UnReSelection command(&editor, QStringLiteral("Pick"), Records({0}), Records({1, 2}));
    EXPECT_EQ(command.m_Name, QStringLiteral("Pick"));
    EXPECT_EQ(editor.selectionUpdates, 1);
    EXPECT_EQ(mainFrame.calls,
              (QStringList{"UpdateSelection(back)", "HeadStatus", "HoleStatus", "TopStitchSheet",
                           "FabricStatus", "PuckeringSheet", "GradingStatus"}));
}

TEST_F(UnReSelectionTest, RestoredSelectionRefreshesPanelsAnimationAndColourwayIcons)
{
    UseMainFrame();
    UnReSelection command(&editor, Records({0}), Selection());
    command.SetColorwayListItemIconFlag(true);
    library->SetPlayMode(0);

    mainFrame.calls.clear();
    command.Undo(&editor);
    EXPECT_EQ(mainFrame.calls,
              (QStringList{"UpdateSelection(front)", "HeadStatus", "HoleStatus", "TopStitchSheet",
                           "FabricStatus", "AnimationEditor", "ColorwayIcons"}));

    command.SetColorwayListItemIconFlag(false);
    library->SetPlayMode(1);
    mainFrame.calls.clear();
    command.Redo(&editor);
    EXPECT_EQ(mainFrame.calls, (QStringList{"UpdateProperty(null)", "HeadStatus", "HoleStatus",
                                            "TopStitchSheet", "FabricStatus"}));
}

TEST_F(UnReSelectionTest, SelectionOfADestroyedElementClearsThePropertyPanel)
{
    UseMainFrame();
    UnReSelection command(&editor, Records({3, 0}), Selection());
    elements[3].reset();
    mainFrame.calls.clear();
    command.Undo(&editor);
    EXPECT_EQ(mainFrame.calls.front(), QStringLiteral("UpdateProperty(null)"));
    EXPECT_TRUE(Item(0).IsSelected());
}

TEST_F(UnReSelectionTest, AvatarSelectionRestoresExactlyAndRefreshesNoPanels)
{
    UseMainFrame();
    UnReSelectionAvatar command(&editor, Records({2}), Records({1}));
    EXPECT_EQ(command.m_UnReType, Tessaline::UNRE_TYPE_AVATAR);
    EXPECT_EQ(command.m_Name, QStringLiteral("Select"));
    EXPECT_EQ(mainFrame.calls, (QStringList{"UpdateSelection(back)"}));

    Item(0).ForceSelect();
    mainFrame.calls.clear();
    command.Undo(&editor);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(mainFrame.calls, (QStringList{"UpdateSelection(sleeve)"}));
    command.Redo(&editor);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(editor.selectionUpdates, 3);
}
