#include "annotation/Comment.h"
#include "annotation/SketchEditor.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <QtWidgets/QTextEdit>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using Tessaline::Library;
using Tessaline::SketchEditor;

struct LibrarySketchTest : ::testing::Test {
    Library* library = nullptr;

    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
    }
    void TearDown() override { Library::DestroyInstance(); }

    std::vector<SketchEditor*> AddEditors(int count)
    {
        std::vector<SketchEditor*> added;
        for (int i = 0; i < count; ++i) {
            added.push_back(new SketchEditor());
            library->AddSketchEditor(added.back());
        }
        return added;
    }
    // A saved sketch list of `count` layers (plus one entry that is not a map) and the
    // stored current index.
    static TSVariantMap SavedList(int count, int currentIndex)
    {
        TSVariantList editors;
        for (int i = 0; i < count; ++i)
            editors.appendVal(TSVariantMap());
        editors.appendVal(TSVariant(int32_t(7)));
        TSVariantMap map;
        map.addKeyVal("listSketchEditor", std::move(editors));
        map.addKeyVal("iCurrentIndex", int32_t(currentIndex));
        return map;
    }
    int SelectedPosition() const
    {
        for (unsigned long i = 0; i < library->GetSketchEditorListSize(); ++i) {
            if (library->GetSketchEditor(i) == library->GetSelectedSketchEditor())
                return int(i);
        }
        return -1;
    }
    int SelectedCount() const
    {
        int count = 0;
        for (SketchEditor* editor : library->GetSketchEditorList())
            count += editor->IsSelected() ? 1 : 0;
        return count;
    }
};

TEST_F(LibrarySketchTest, AddingSelectsOnlyTheNewEditor)
{
    const auto editors = AddEditors(3);
    EXPECT_EQ(library->GetSketchEditorListSize(), 3u);
    EXPECT_EQ(library->GetSelectedSketchEditor(), editors[2]);
    EXPECT_TRUE(editors[2]->IsSelected());
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(library->GetSketchEditor(3), nullptr);

    library->SelectSketchEditor(editors[0]);
    EXPECT_EQ(library->GetSelectedSketchEditor(), editors[0]);
    EXPECT_EQ(SelectedCount(), 1);

    // A layer that is not listed unselects all and keeps the pointer.
    SketchEditor stranger;
    library->SelectSketchEditor(&stranger);
    EXPECT_EQ(SelectedCount(), 0);
    EXPECT_EQ(library->GetSelectedSketchEditor(), editors[0]);
}

TEST_F(LibrarySketchTest, DeletingSelectsTheFollowerOrTheNewLast)
{
    auto editors = AddEditors(3);
    library->DeleteSketchEditor(editors[1]);
    EXPECT_EQ(library->GetSelectedSketchEditor(), editors[2]);
    EXPECT_EQ(library->GetSketchEditorListSize(), 2u);

    library->DeleteSketchEditor(editors[2]);
    EXPECT_EQ(library->GetSelectedSketchEditor(), editors[0]);
    EXPECT_TRUE(editors[0]->IsSelected());

    SketchEditor stranger;
    library->DeleteSketchEditor(&stranger);
    EXPECT_EQ(library->GetSketchEditorListSize(), 1u);

    library->DeleteSketchEditor(editors[0]);
    EXPECT_EQ(library->GetSketchEditorListSize(), 0u);
    EXPECT_EQ(library->GetSelectedSketchEditor(), nullptr);
}

TEST_F(LibrarySketchTest, LoadedIndexSelectsAmongTheLayersJustRead)
{
    struct Case {
        const char* name;
        int listed;
        int stored;
        int current;
        bool append;
        int expected; // position in the list after the load, -1 for none
    };
    const Case cases[] = {
        {"appended, index 1", 3, 2, 1, true, 4},
        {"appended, none stored keeps the last read", 3, 2, -1, true, 4},
        {"appended, out of range falls back to the last read", 3, 2, 5, true, 4},
        {"appended nothing keeps the selection", 3, 0, -1, true, 2},
        {"replaced, index 0", 3, 2, 0, false, 0},
        {"replaced, none stored selects none", 3, 2, -1, false, -1},
        {"replaced, out of range selects none", 0, 2, 2, false, -1},
        {"replaced, negative out of range selects none", 0, 2, -4, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        library->ClearSketchEditorList();
        AddEditors(c.listed);
        library->LoadSketchEditorList(SavedList(c.stored, c.current), 1, nullptr, c.append);
        EXPECT_EQ(library->GetSketchEditorListSize(),
                  unsigned(c.append ? c.listed + c.stored : c.stored));
        EXPECT_EQ(SelectedPosition(), c.expected);
        EXPECT_EQ(SelectedCount(), c.expected < 0 ? 0 : 1);
    }
}

TEST_F(LibrarySketchTest, MapWithoutAListLoadsNoLayer)
{
    AddEditors(2);
    library->LoadSketchEditorList(TSVariantMap(), 1, nullptr, false);
    EXPECT_EQ(library->GetSketchEditorListSize(), 0u);
    EXPECT_EQ(library->GetSelectedSketchEditor(), nullptr);
}

TEST_F(LibrarySketchTest, SavedIndexRestoresTheSelection)
{
    TSVariantMap empty;
    library->SaveSketchEditorMap(empty);
    TSVariantList list;
    ASSERT_TRUE(empty.toList("listSketchEditor", list));
    EXPECT_TRUE(list.empty());
    int32_t index = 0;
    ASSERT_TRUE(empty.toInt("iCurrentIndex", index));
    EXPECT_EQ(index, -1);

    const auto editors = AddEditors(3);
    library->SelectSketchEditor(editors[1]);
    TSVariantMap saved;
    library->SaveSketchEditorMap(saved);
    ASSERT_TRUE(saved.toList("listSketchEditor", list));
    EXPECT_EQ(list.size(), 3u);
    ASSERT_TRUE(saved.toInt("iCurrentIndex", index));
    EXPECT_EQ(index, 1);

    library->LoadSketchEditorList(saved, 1, nullptr, false);
    EXPECT_EQ(library->GetSketchEditorListSize(), 3u);
    EXPECT_EQ(SelectedPosition(), 1);

    library->UnselectSketchEditorList();
    TSVariantMap none;
    library->SaveSketchEditorMap(none);
    ASSERT_TRUE(none.toInt("iCurrentIndex", index));
    EXPECT_EQ(index, -1);
}

TEST_F(LibrarySketchTest, OnlyTheSelectedLayerShowsItsBubbles)
{
    const auto editors = AddEditors(2);
    std::vector<std::unique_ptr<Tessaline::Comment>> comments;
    for (SketchEditor* editor : editors) {
        comments.push_back(std::make_unique<Tessaline::Comment>(
            editor, "<p>note</p>", vec2(0.0f, 0.0f), 80.0f, 40.0f, 1.0f));
        editor->GetCommentList().push_back(comments.back().get());
    }
    library->SelectSketchEditor(editors[0]);
    EXPECT_TRUE(comments[0]->isVisible());
    EXPECT_FALSE(comments[1]->isVisible());
    library->SelectSketchEditor(editors[1]);
    EXPECT_FALSE(comments[0]->isVisible());
    EXPECT_TRUE(comments[1]->isVisible());

    // Flipping twice leaves every bubble's widget as it was.
    const bool before0 = comments[0]->widget()->isVisible();
    const bool before1 = comments[1]->widget()->isVisible();
    library->RefreshAllCommentSize();
    EXPECT_NE(comments[1]->widget()->isVisible(), before1);
    library->RefreshAllCommentSize();
    EXPECT_EQ(comments[0]->widget()->isVisible(), before0);
    EXPECT_EQ(comments[1]->widget()->isVisible(), before1);

    library->HideAllComments();
    EXPECT_FALSE(comments[1]->isVisible());
    // The bubbles go before the layers that list them.
    for (SketchEditor* editor : editors)
        editor->GetCommentList().clear();
}

TEST_F(LibrarySketchTest, PenThicknessBelowOneIsIgnored)
{
    EXPECT_FLOAT_EQ(library->GetBasicSketchThickness(), 1.0f);
    library->SetBasicSketchThickness(2.5f);
    library->SetBasicSketchThickness(0.5f);
    EXPECT_FLOAT_EQ(library->GetBasicSketchThickness(), 2.5f);
    library->SetBasicSketchThickness(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(library->GetBasicSketchThickness(), 2.5f);
    library->SetBasicSketchThickness(1.0f);
    EXPECT_FLOAT_EQ(library->GetBasicSketchThickness(), 1.0f);
    EXPECT_EQ(library->GetSketchEditorMode(), Tessaline::CREATE_FREE_PEN);
}

namespace {

struct ModeView : Tessaline::View2DBase {
    void SetMode(Tessaline::PATTERN_EDIT_MODE mode, bool link, bool quiet) override
    {
        modes.push_back(mode);
        linked = link;
        quieted = quiet;
    }
    std::vector<Tessaline::PATTERN_EDIT_MODE> modes;
    bool linked = false;
    bool quieted = true;
};

struct ModeFrame : Tessaline::MainFrameBase {
    Tessaline::View2DBase* GetView2DBase() override { return &view; }
    ModeView view;
};

struct StartOverEditor : SketchEditor {
    void StartOverOperation() override { ++startOvers; }
    int startOvers = 0;
};

} // namespace

TEST_F(LibrarySketchTest, TheSketchModeStartsEveryLayerOverAndSwitchesTheView)
{
    auto* first = new StartOverEditor();
    auto* second = new StartOverEditor();
    library->AddSketchEditor(first);
    library->AddSketchEditor(second);
    ModeFrame frame;
    library->SetMainFrameBase(&frame);
    const auto mode = static_cast<Tessaline::PATTERN_EDIT_MODE>(Tessaline::CREATE_FREE_PEN + 1);
    library->SetSketchEditorMode(mode);
    library->SetMainFrameBase(nullptr);
    EXPECT_EQ(library->GetSketchEditorMode(), mode);
    EXPECT_EQ(first->startOvers, 1);
    EXPECT_EQ(second->startOvers, 1);
    ASSERT_EQ(frame.view.modes.size(), 1u);
    EXPECT_EQ(frame.view.modes[0], mode);
    EXPECT_TRUE(frame.view.linked);
    EXPECT_FALSE(frame.view.quieted);
}
