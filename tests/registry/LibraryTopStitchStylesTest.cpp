#include "editor/PatternEditor.h"
#include "material/Material.h"
#include "registry/Library.h"
#include "scene/UnReDeleteElementList.h"
#include "scene/UnReHelper.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/StitchNormalMapProperty.h"
#include "sewingstyle/StitchProperty.h"
#include "scene/UnReMultipleOperations.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

using Tessaline::PatternEditor;
using Tessaline::PuckeringProperty;
using Tessaline::TopStitchStyleProperty;
using Tessaline::UnReDeleteElementList;
using Tessaline::UnReMultipleOperations;

namespace {

class LibraryTopStitchStylesTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        library->SetShowMessageBox(false);
    }
    void TearDown() override
    {
        if (editor) {
            editor->Detach();
            delete editor;
        }
        RegistryFixture::TearDown();
    }

    // A style added to the full library and the current list, referenced by nothing.
    TopStitchStyleProperty* AddStyle(const QString& name, bool shown = true)
    {
        auto* style = new TopStitchStyleProperty(name);
        library->GetCurrentTopStitchStyleList().InsertElement(style);
        style->MinusRefer();
        if (!shown)
            style->HideOnListWidget();
        return style;
    }

    void AddPatternEditor()
    {
        editor = new PatternEditor();
        library->GetRoot().AddChild(editor);
    }

    PatternEditor* editor = nullptr;
};

TEST_F(LibraryTopStitchStylesTest, StylesAddedThroughTheCurrentListLandInBothLists)
{
    std::vector<TopStitchStyleProperty*> added;
    library->GetCurrentTopStitchStyleList().AddElement(added);
    library->GetCurrentTopStitchStyleList().AddElement(added);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(library->GetTopStitchStyleContainerLibrary()->size(), 2u);
    EXPECT_EQ(library->GetCurrentTopStitchStyleList().size(), 2u);
    // Unique names, the newest selected and fixed.
    EXPECT_NE(added[0]->GetName(), added[1]->GetName());
    EXPECT_FALSE(added[0]->IsFixed());
    EXPECT_TRUE(added[1]->IsFixed());
    EXPECT_TRUE(added[1]->IsSelected());
    EXPECT_FALSE(added[0]->IsSelected());

    // Unreferenced: the clean-up deletes both and the current list follows; materials that
    // nothing uses go with them.
    library->AddMaterial(new Tessaline::Material());
    library->CleanUnreferredTopStitchStyle();
    EXPECT_TRUE(library->GetTopStitchStyleContainerLibrary()->empty());
    EXPECT_TRUE(library->GetCurrentTopStitchStyleList().empty());
    EXPECT_TRUE(library->GetMaterialList().empty());
}

TEST_F(LibraryTopStitchStylesTest, AFirstStyleWithoutTheDefaultsReferenceIsClearedWithoutALeak)
{
    // No default style was made: the first style holds no reference of the registry's.
    AddStyle("A");
    AddStyle("B");
    library->Clear();
    EXPECT_TRUE(library->GetElementMemoryLeakInfoList().empty())
        << library->GetElementMemoryLeakLog().toStdString();
}

TEST_F(LibraryTopStitchStylesTest, RowsCountOnlyShownStyles)
{
    TopStitchStyleProperty* const a = AddStyle("A");
    TopStitchStyleProperty* const b = AddStyle("B", false);
    TopStitchStyleProperty* const c = AddStyle("C");
    EXPECT_EQ(library->GetTopStitchStyleProperty(0), a);
    EXPECT_EQ(library->GetTopStitchStyleProperty(1), c);
    EXPECT_EQ(library->GetTopStitchStyleProperty(2), nullptr);
    EXPECT_EQ(library->GetTopStitchStyleProperty(-1), nullptr);
    EXPECT_EQ(library->GetTopStitchStylePropertyIndex(c), 1);
    EXPECT_EQ(library->GetTopStitchStylePropertyIndex(b), 0);
    EXPECT_EQ(library->GetTopStitchStylePropertyIndex(nullptr), -1);
    EXPECT_EQ(library->GetTopStitchStyleListSize(false), 2);
    EXPECT_EQ(library->GetTopStitchStyleListSize(true), 3);

    std::vector<TopStitchStyleProperty*> byRow{a};
    library->GetTopStitchPropertyListByIndex({1, 5, 0}, byRow);
    EXPECT_EQ(byRow, (std::vector<TopStitchStyleProperty*>{a, c, nullptr, a}));

    // Same value: another style with C's name and values finds C's row.
    TopStitchStyleProperty twin("C");
    EXPECT_EQ(library->GetTopStitchSyltePropertyIndexForSameValue(&twin), 1);
    TopStitchStyleProperty other("X");
    EXPECT_EQ(library->GetTopStitchSyltePropertyIndexForSameValue(&other), -1);
}

TEST_F(LibraryTopStitchStylesTest, HiddenStylesBeforeTheFirstShownOne)
{
    AddStyle("B1", false);
    TopStitchStyleProperty* const b2 = AddStyle("B2", false);
    AddStyle("B3", false);
    TopStitchStyleProperty* const d = AddStyle("D");
    EXPECT_EQ(library->GetTopStitchStylePropertyIndex(d), 0);
    EXPECT_EQ(library->GetTopStitchStyleProperty(0), d);
    EXPECT_EQ(library->GetTopStitchStylePropertyIndex(b2), -1);
}

TEST_F(LibraryTopStitchStylesTest, EmptyListsAnswerNullAndMinusOne)
{
    TopStitchStyleProperty style;
    for (int row : {0, 1, 5})
        EXPECT_EQ(library->GetTopStitchStyleProperty(row), nullptr) << row;
    EXPECT_EQ(library->GetTopStitchStylePropertyIndex(&style), -1);
    EXPECT_EQ(library->GetPuckeringStyle(0), nullptr);
    EXPECT_EQ(library->GetPuckeringStyleListSize(), 0);
    Tessaline::TopStitchStylePropertyLibrary using_;
    library->GetUsingTopstitchList(using_);
    library->GetSelectingTopstitchList(using_);
    EXPECT_TRUE(using_.empty());
}

TEST_F(LibraryTopStitchStylesTest, UnlinkDeletesOnlyTheLastReference)
{
    TopStitchStyleProperty* const kept = AddStyle("Kept");
    TopStitchStyleProperty* const gone = AddStyle("Gone");
    kept->PlusRefer();
    kept->PlusRefer();
    gone->PlusRefer();
    library->UnlinkTopStitchStyleProperty(kept);
    library->UnlinkTopStitchStyleProperty(gone);
    library->UnlinkTopStitchStyleProperty(nullptr);
    EXPECT_EQ(library->GetCurrentTopStitchStyleList().size(), 1u);
    EXPECT_EQ(library->GetTopStitchStyleProperty(0), kept);
    EXPECT_EQ(library->GetTopStitchStyleContainerLibrary()->size(), 1u);
    library->UnlinkTopStitchStyleProperty(kept);
    EXPECT_TRUE(library->GetTopStitchStyleContainerLibrary()->empty());
}

TEST_F(LibraryTopStitchStylesTest, RefreshOffersTheShownStylesInContainerOrder)
{
    TopStitchStyleProperty* const a = AddStyle("A");
    TopStitchStyleProperty* const b = AddStyle("B");
    b->HideOnListWidget();
    library->InitializeCurrentTopStitchStylePropertyList();
    EXPECT_TRUE(library->GetCurrentTopStitchStyleList().empty());
    EXPECT_EQ(library->GetTopStitchStyleContainerLibrary()->size(), 2u);
    library->RefreshCurrentTopstitchStyleList();
    ASSERT_EQ(library->GetCurrentTopStitchStyleList().size(), 1u);
    EXPECT_EQ(library->GetCurrentTopStitchStyleList()[0], a);
}

TEST_F(LibraryTopStitchStylesTest, DeletingTheDefaultStyleNeedsAMainFrame)
{
    TopStitchStyleProperty* const first = AddStyle("Default");
    first->PlusRefer();
    library->SetMainFrameBase(nullptr);
    library->DeleteDefaultTopStitchStyle();
    EXPECT_EQ(library->GetTopStitchStyleContainerLibrary()->size(), 1u);
    library->SetMainFrameBase(&MainFrame());
    library->DeleteDefaultTopStitchStyle();
    EXPECT_TRUE(library->GetTopStitchStyleContainerLibrary()->empty());
    // The current list is not refreshed by the clean-up: the caller refreshes it.
    library->RefreshCurrentTopstitchStyleList();
    EXPECT_TRUE(library->GetCurrentTopStitchStyleList().empty());
}

TEST_F(LibraryTopStitchStylesTest, PuckeringTwinsFollowTheSameRows)
{
    auto* a = new PuckeringProperty("a.png");
    auto* b = new PuckeringProperty("b.png");
    for (PuckeringProperty* style : {a, b}) {
        library->GetCurrentPuckeringStyleList().InsertElement(style);
        style->MinusRefer();
    }
    a->HideOnListWidget();
    EXPECT_EQ(library->GetPuckeringStyle(0), b);
    EXPECT_EQ(library->GetPuckeringPropertyIndex(b), 0);
    EXPECT_EQ(library->GetPuckeringPropertyIndex(a), -1);
    EXPECT_EQ(library->GetPuckeringStyleListSize(), 2);
    std::vector<PuckeringProperty*> byRow;
    library->GetPuckeringStyleListByIndex({0, 1}, byRow);
    EXPECT_EQ(byRow, (std::vector<PuckeringProperty*>{b, nullptr}));
    b->PlusRefer();
    library->UnlinkPuckeringStyle(b);
    EXPECT_TRUE(library->GetPuckeringStyleContainerLibrary()->empty());
    EXPECT_TRUE(library->GetCurrentPuckeringStyleList().empty());
}

TEST_F(LibraryTopStitchStylesTest, OffsetsAndTheLegacyReaderSwitch)
{
    library->SetOffsetTopStitchStylePropertyIndex(3);
    library->SetOffsetPuckeringPropertyIndex(4);
    EXPECT_EQ(library->GetOffsetSewingStylePropertyIndex(), 3u);
    EXPECT_EQ(library->GetOffsetPuckeringPropertyIndex(), 4u);
    library->SetRemoveRedundantTopstitchForOldFile();
    EXPECT_EQ(library->GetRemoveRedundantTopstitchForOldFile(), 0);
}

TEST_F(LibraryTopStitchStylesTest, DeletingTheFixedStyleFixesTheDefaultAndUndoRestoresIt)
{
    AddPatternEditor();
    TopStitchStyleProperty* const defaultStyle = AddStyle("Default");
    TopStitchStyleProperty* const b = AddStyle("B");
    b->Select();
    b->fix();
    library->DeleteTopstitchStyleList({b, defaultStyle}, nullptr);

    EXPECT_FALSE(b->IsShowOnListWidget());
    EXPECT_FALSE(b->IsFixed());
    EXPECT_TRUE(defaultStyle->IsShowOnListWidget());
    EXPECT_TRUE(defaultStyle->IsFixed());
    EXPECT_TRUE(defaultStyle->IsSelected());
    // The command refreshed the current list: only the default style is offered.
    ASSERT_EQ(library->GetCurrentTopStitchStyleList().size(), 1u);
    ASSERT_EQ(editor->GetUnReStackSize(), 1);
    Tessaline::UnReFunction* const command = editor->GetUnReFunction(0);
    EXPECT_EQ(command->m_Name, QString("Delete Topstitch"));

    command->Undo(editor);
    EXPECT_TRUE(b->IsShowOnListWidget());
    EXPECT_TRUE(b->IsFixed());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(defaultStyle->IsFixed());
    EXPECT_EQ(library->GetCurrentTopStitchStyleList().size(), 2u);

    command->Redo(editor);
    EXPECT_FALSE(b->IsShowOnListWidget());
    EXPECT_FALSE(b->IsFixed());
    EXPECT_TRUE(defaultStyle->IsFixed());
    EXPECT_TRUE(defaultStyle->IsSelected());
    EXPECT_EQ(library->GetCurrentTopStitchStyleList().size(), 1u);
}

TEST_F(LibraryTopStitchStylesTest, DeletionWithAGroupPushesNothingItself)
{
    AddPatternEditor();
    AddStyle("Default");
    TopStitchStyleProperty* const b = AddStyle("B");
    UnReMultipleOperations group(editor, "Group");
    library->DeleteTopstitchStyleList({b}, &group);
    EXPECT_EQ(editor->GetUnReStackSize(), 0);
    EXPECT_EQ(group.Size(), 1u);
    EXPECT_FALSE(b->IsShowOnListWidget());
}

TEST_F(LibraryTopStitchStylesTest, DeletionWithoutPatternEditorOnlyHides)
{
    AddStyle("Default");
    TopStitchStyleProperty* const b = AddStyle("B");
    library->DeleteTopstitchStyleList({b}, nullptr);
    EXPECT_FALSE(b->IsShowOnListWidget());
    // No command: the current list is not refreshed and still holds B, without a row.
    EXPECT_EQ(library->GetTopStitchStyleListSize(false), 1);
}

} // namespace

namespace {

using Tessaline::MultiStitchProperty;
using Tessaline::StitchNormalMapProperty;
using Tessaline::StitchProperty;

class StylePanelFrame : public Tessaline::MainFrameBase {
  public:
    void UpdateTopStitchStyleProperty() override { ++topStitchUpdates; }
    void UpdatePuckeringStyleProperty() override { ++puckeringUpdates; }
    int topStitchUpdates = 0;
    int puckeringUpdates = 0;
};

TEST_F(LibraryTopStitchStylesTest, StylesAreFoundByThePropertiesOfTheirStitches)
{
    TopStitchStyleProperty* const a = AddStyle("A");
    TopStitchStyleProperty* const b = AddStyle("B", false); // hidden styles count too
    MultiStitchProperty* const multiA = a->GetMultiStitchProperty();
    MultiStitchProperty* const multiB = b->GetMultiStitchProperty();
    ASSERT_NE(multiA, nullptr);
    EXPECT_EQ(multiA->GetStitchPropertyListItem(5), nullptr);
    EXPECT_EQ(multiA->GetPuckeringPropertyListItem(-1), nullptr);

    std::vector<TopStitchStyleProperty*> out{b};
    // Two properties of one style list it once.
    library->GetTopStitchStyleListForStitchProperty(
        {multiA->GetStitchPropertyListItem(0), multiA->GetStitchPropertyListItem(4)}, out);
    EXPECT_EQ(out, (std::vector<TopStitchStyleProperty*>{b, a}));

    out.clear();
    library->GetTopStitchStyleListForMultiStitchProperty({multiB, multiA}, out);
    EXPECT_EQ(out, (std::vector<TopStitchStyleProperty*>{a, b}));

    out.clear();
    library->GetTopStitchStyleListForPuckeringProperty({multiB->GetPuckeringPropertyListItem(3)},
                                                       out);
    EXPECT_EQ(out, (std::vector<TopStitchStyleProperty*>{b}));

    out.clear();
    StitchNormalMapProperty* const normalMap =
        multiB->GetStitchPropertyListItem(2)->CreateStitchNormalMap();
    library->GetTopStitchStyleListForStitchNormalMapProperty({normalMap}, out);
    EXPECT_EQ(out, (std::vector<TopStitchStyleProperty*>{b}));

    out.clear();
    StitchProperty unused;
    library->GetTopStitchStyleListForStitchProperty({&unused, nullptr}, out);
    library->GetTopStitchStyleListForSeamAllowanceProperty({nullptr}, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(LibraryTopStitchStylesTest, ChangedStylesRefreshTheStylePanelForTheirKindOnly)
{
    StylePanelFrame frame;
    library->SetMainFrameBase(&frame);
    TopStitchStyleProperty* const a = AddStyle("A");
    Tessaline::RefreshTopStitchStylePropertyToThickParametricLine(
        Tessaline::ElementType::TopStitchStyleProperty,
        std::vector<StitchProperty*>{a->GetMultiStitchProperty()->GetStitchPropertyListItem(0)});
    // No style uses a seam-allowance property; the panel is refreshed all the same.
    Tessaline::RefreshTopStitchStylePropertyToThickParametricLine(
        Tessaline::ElementType::TopStitchStyleProperty,
        std::vector<Tessaline::SeamAllowanceProperty*>{});
    Tessaline::RefreshTopStitchStylePropertyToThickParametricLine(
        Tessaline::ElementType::PuckeringProperty, std::vector<TopStitchStyleProperty*>{a});
    EXPECT_EQ(frame.topStitchUpdates, 2);

    Tessaline::RefreshPuckeringPropertyToThickParametricLine(
        Tessaline::ElementType::PuckeringProperty, {});
    Tessaline::RefreshPuckeringPropertyToThickParametricLine(
        Tessaline::ElementType::TopStitchStyleProperty, {});
    EXPECT_EQ(frame.puckeringUpdates, 1);

    Tessaline::RefreshElementStylePropertyToPatternEditor(
        Tessaline::ElementType::PuckeringProperty);
    Tessaline::RefreshElementStylePropertyToPatternEditor(
        Tessaline::ElementType::TopStitchStyleProperty);
    Tessaline::RefreshElementStylePropertyToPatternEditor(Tessaline::ElementType::Shape2D);
    EXPECT_EQ(frame.puckeringUpdates, 2);
    EXPECT_EQ(frame.topStitchUpdates, 3);
    library->SetMainFrameBase(&MainFrame());
}

} // namespace
