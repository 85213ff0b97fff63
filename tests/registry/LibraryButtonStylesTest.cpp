#include "core/files/AssetsFolder.h"
#include "core/files/PresetPath.h"
#include "editor/PatternEditor.h"
#include "macos/MacBundle.h"
#include "registry/Library.h"
#include "scene/UnReFunction.h"
#include "scene/UnReMultipleOperations.h"
#include "support/RepositoryRoot.h"
#include "support/RegistryFixture.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHoleStyle.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

using Tessaline::ButtonHeadStyle;
using Tessaline::ButtonHoleStyle;
using Tessaline::ButtonStyleBase;

namespace {

class LibraryButtonStylesTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        library->SetShowMessageBox(false);
    }

    // A head style file of our own.
    QString WriteHeadStyle(const QString& fileName, float width, const QString& folder)
    {
        ButtonHeadStyle style;
        style.SetName(fileName);
        style.SetWidth(width);
        QString log;
        const QString path = folder + fileName;
        EXPECT_TRUE(style.Save(path, log, false)) << log.toStdString();
        return path;
    }
};

TEST_F(LibraryButtonStylesTest, TheDefaultStylesComeFromTheShippedPresets)
{
    // A bundle whose resources folder is the repository's.
    const QString bundle = WorkFolder() + "Qor.app";
    ASSERT_TRUE(QDir().mkpath(bundle + "/Contents"));
    ASSERT_TRUE(QFile::link(QorTestSupport::FindResourcesFolder(), bundle + "/Contents/Resources"));
    setMacAppBundlePath(bundle);
    library->CreateDefaultButtonHeadStyle();
    library->CreateDefaultButtonHoleStyle();
    ASSERT_EQ(library->GetButtonHeadStyleLibrary().size(), 1u);
    ASSERT_EQ(library->GetButtonHoleStyleLibrary().size(), 1u);
    ButtonHeadStyle* const head = library->GetButtonHeadStyleLibrary().front();
    EXPECT_EQ(head->GetName(), QString("Default Button"));
    EXPECT_TRUE(head->IsDefaultStyle());
    EXPECT_TRUE(head->IsCurrentStyle());
    EXPECT_EQ(head->GetReferCount(), 1u);
    EXPECT_EQ(library->GetCurrentButtonHeadStyle(), head);
    EXPECT_EQ(library->GetButtonHoleStyleLibrary().front()->GetName(),
              QString("Default Buttonhole"));

    library->DeleteDefaultButtonHeadStyle();
    library->DeleteDefaultButtonHoleStyle();
    EXPECT_TRUE(library->GetButtonHeadStyleLibrary().empty());
    EXPECT_TRUE(library->GetButtonHoleStyleLibrary().empty());
    // The released current style is forgotten, not left dangling.
    EXPECT_EQ(library->GetCurrentButtonHeadStyle(), nullptr);
    setMacAppBundlePath(QString());
}

TEST_F(LibraryButtonStylesTest, AddedStylesLandInBothListsAndDeletionOnlyHides)
{
    auto* a = new ButtonHeadStyle();
    auto* b = new ButtonHeadStyle();
    library->AddButtonHeadStyle(a, false, false, nullptr);
    EXPECT_FALSE(a->IsSelected());
    library->AddButtonHeadStyle(b, true, false, nullptr);
    EXPECT_TRUE(b->IsSelected());
    ASSERT_EQ(library->GetButtonHeadStyleLibrary().size(), 2u);
    Tessaline::ButtonHeadStyleLibrary current(false);
    library->GetCurrentButtonHeadStyleList(current);
    EXPECT_EQ(current.size(), 2u);
    EXPECT_EQ(b->GetIndex(), 1u);

    std::vector<Tessaline::Element*> selected;
    library->GetSelectedButtonStyleElementList(selected);
    EXPECT_EQ(selected, (std::vector<Tessaline::Element*>{b}));

    // Deleting the current style keeps it current, hides it and selects the first style.
    library->SetCurrentButtonHeadStyle(b, false);
    library->DeleteButtonHeadStyle(b);
    EXPECT_FALSE(b->IsShowOnListWidget());
    EXPECT_EQ(library->GetCurrentButtonHeadStyle(), b);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_EQ(library->GetButtonHeadStyleLibrary().size(), 2u);

    // Unreferenced styles go with the next clean-up, from every list.
    library->ClearDanglingAllButtonHeadStyleRelated();
    EXPECT_TRUE(library->GetButtonHeadStyleLibrary().empty());
    library->GetCurrentButtonHeadStyleList(current);
    EXPECT_TRUE(current.empty());
    EXPECT_EQ(library->GetCurrentButtonHeadStyle(), nullptr);
}

TEST_F(LibraryButtonStylesTest, StylesByIndexFallBackToTheCurrentOrFirstStyle)
{
    bool found = true;
    EXPECT_EQ(library->GetButtonHeadStyle(0, found), nullptr);
    EXPECT_FALSE(found);
    auto* a = new ButtonHeadStyle();
    auto* b = new ButtonHeadStyle();
    library->AddButtonHeadStyle(a, false, false, nullptr);
    library->AddButtonHeadStyle(b, false, false, nullptr);
    EXPECT_EQ(library->GetButtonHeadStyle(1, found), b);
    EXPECT_TRUE(found);
    EXPECT_EQ(library->GetButtonHeadStyle(-1, found), a);
    EXPECT_FALSE(found);
    library->SetCurrentButtonHeadStyle(b, false);
    EXPECT_EQ(library->GetButtonHeadStyle(2, found), b);
    EXPECT_FALSE(found);
}

TEST_F(LibraryButtonStylesTest, FileListsAreAddedOnlyWhenEveryFileReads)
{
    const QString first = WriteHeadStyle("one.btn", 11.0f, WorkFolder());
    const QString second = WriteHeadStyle("two.btn", 12.0f, WorkFolder());
    QStringList withMissing{first, WorkFolder() + "missing.btn", second};
    library->AddButtonHeadStyleList(withMissing);
    EXPECT_TRUE(library->GetButtonHeadStyleLibrary().empty());

    QStringList readable{first, second};
    library->AddButtonHeadStyleList(readable);
    ASSERT_EQ(library->GetButtonHeadStyleLibrary().size(), 2u);
    EXPECT_FLOAT_EQ(library->GetButtonHeadStyleLibrary()[1]->GetWidth(), 12.0f);
    EXPECT_TRUE(library->GetButtonHeadStyleLibrary()[0]->IsSelected());
    EXPECT_TRUE(library->GetButtonHeadStyleLibrary()[1]->IsSelected());
}

TEST_F(LibraryButtonStylesTest, EqualStylesAndPresetsFromOurOwnPresetFolder)
{
    const QString folder = Tessaline::GetButtonHeadStylePresetFolderPath() + "/";
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteHeadStyle("b_second.btn", 20.0f, folder);
    WriteHeadStyle("A_first.btn", 10.0f, folder);
    QFile bad(folder + "c_broken.btn");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a zip");
    bad.close();

    library->RenewButtonHeadStylePreset();
    const std::vector<ButtonHeadStyle*>& presets = library->GetButtonHeadStylePresetList();
    ASSERT_EQ(presets.size(), 2u);                  // the broken file is left out
    EXPECT_FLOAT_EQ(presets[0]->GetWidth(), 10.0f); // by name, case ignored
    EXPECT_EQ(library->GetButtonHeadStylePresetByFilePath(folder + "b_second.btn"), presets[1]);
    EXPECT_EQ(library->GetButtonHeadStylePresetByFilePath("b_second.btn"), nullptr);

    ButtonHeadStyle same;
    same.SetWidth(20.0f);
    std::vector<ButtonHeadStyle*> list{presets[0], presets[1]};
    EXPECT_EQ(library->FindSameButtonHeadStyleInInputList(&same, list), presets[1]);
    presets[1]->HideOnListWidget();
    EXPECT_EQ(library->FindSameButtonHeadStyleInInputList(&same, list), nullptr);

    library->DeleteButtonHeadStylePresetList();
    EXPECT_TRUE(library->GetButtonHeadStylePresetList().empty());
}

TEST_F(LibraryButtonStylesTest, EqualityComparesValuesAndFileNamesOnly)
{
    ButtonHeadStyle a, b;
    a.SetName("A");
    b.SetName("B");
    a.SetObjFilePath("/one/button.obj");
    b.SetObjFilePath("/two/button.obj");
    a.SetThickness(1.0f);
    EXPECT_TRUE(a.IsEqual(&b));
    b.SetObjFilePath("/two/Button.obj");
    EXPECT_FALSE(a.IsEqual(&b));
    b.SetObjFilePath("/two/button.obj");
    b.SetHeightOffset(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(b.IsEqual(&b));
}

TEST_F(LibraryButtonStylesTest, AddingDeletingAndMakingCurrentAreUndoneAndRedone)
{
    Tessaline::PatternEditor editor;
    library->GetRoot().AddChild(&editor);
    auto* first = new ButtonHeadStyle();
    library->AddButtonHeadStyle(first, false, false, nullptr);
    library->SetCurrentButtonHeadStyle(first, false);
    EXPECT_EQ(editor.GetUnReStackSize(), 0); // added without selecting: nothing recorded

    auto* added = new ButtonHeadStyle();
    library->AddButtonHeadStyle(added, true, false, nullptr);
    ASSERT_EQ(editor.GetUnReStackSize(), 1);
    Tessaline::UnReFunction* add = editor.GetUnReFunction(0);
    EXPECT_EQ(add->m_Name, QString("Add Button"));
    EXPECT_EQ(added->GetReferCount(), 1u); // the record holds the added style
    Tessaline::ButtonHeadStyleLibrary current(false);
    add->Undo(&editor);
    library->GetCurrentButtonHeadStyleList(current);
    EXPECT_EQ(current.size(), 1u);
    EXPECT_EQ(library->GetButtonHeadStyleLibrary().size(), 2u); // the style itself stays
    add->Redo(&editor);
    library->GetCurrentButtonHeadStyleList(current);
    ASSERT_EQ(current.size(), 2u);
    EXPECT_EQ(current[1], added);
    EXPECT_EQ(added->GetIndex(), 1u);
    EXPECT_TRUE(added->IsSelected());

    library->SetCurrentButtonHeadStyle(added, true);
    ASSERT_EQ(editor.GetUnReStackSize(), 2);
    EXPECT_EQ(editor.GetUnReFunction(1)->m_Name, QString("Set Default Button"));
    editor.GetUnReFunction(1)->Undo(&editor);
    EXPECT_EQ(library->GetCurrentButtonHeadStyle(), first);
    editor.GetUnReFunction(1)->Redo(&editor);
    EXPECT_EQ(library->GetCurrentButtonHeadStyle(), added);

    library->DeleteButtonHeadStyle(first);
    ASSERT_EQ(editor.GetUnReStackSize(), 3);
    Tessaline::UnReFunction* remove = editor.GetUnReFunction(2);
    EXPECT_EQ(remove->m_Name, QString("Delete Button"));
    EXPECT_FALSE(first->IsShowOnListWidget());
    remove->Undo(&editor);
    EXPECT_TRUE(first->IsShowOnListWidget());
    remove->Redo(&editor);
    EXPECT_FALSE(first->IsShowOnListWidget());

    // With a group, the records go to the group and not to the stack.
    Tessaline::UnReMultipleOperations group(&editor, QStringLiteral("group"));
    library->AddButtonHeadStyle(new ButtonHeadStyle(), true, true, &group);
    library->DeleteButtonHeadStyleList({first}, &group);
    library->DeleteButtonHeadStyleList({}, &group);
    EXPECT_EQ(editor.GetUnReStackSize(), 3);
    ASSERT_EQ(group.Size(), 2u);
    EXPECT_EQ(group.GetUnReFunction(0)->m_Name, QString("Copy Button"));
    EXPECT_EQ(group.GetUnReFunction(1)->m_Name, QString("Delete Button"));
    editor.Detach();
}

TEST_F(LibraryButtonStylesTest, ButtonholeUndoRecordsCarryTheirOwnNames)
{
    Tessaline::PatternEditor editor;
    library->GetRoot().AddChild(&editor);
    auto* hole = new ButtonHoleStyle();
    library->AddButtonHoleStyleList(std::vector<ButtonHoleStyle*>{hole}, true);
    library->SetCurrentButtonHoleStyle(hole, true);
    library->DeleteButtonHoleStyle(hole);
    ASSERT_EQ(editor.GetUnReStackSize(), 3);
    EXPECT_EQ(editor.GetUnReFunction(0)->m_Name, QString("Copy Buttonhole"));
    EXPECT_EQ(editor.GetUnReFunction(1)->m_Name, QString("Set Default Buttonhole"));
    EXPECT_EQ(editor.GetUnReFunction(2)->m_Name, QString("Delete Buttonhole"));
    editor.GetUnReFunction(1)->Undo(&editor);
    EXPECT_EQ(library->GetCurrentButtonHoleStyle(), nullptr);
    editor.Detach();
}

TEST_F(LibraryButtonStylesTest, NewButtonNamesCountTheShownStylesOfTheList)
{
    auto* standard = new ButtonHeadStyle();
    standard->SetName("Default Button");
    auto* second = new ButtonHeadStyle();
    second->SetName("Button 2");
    auto* hidden = new ButtonHeadStyle();
    hidden->SetName("Button 9");
    for (ButtonHeadStyle* style : {standard, second, hidden})
        library->AddButtonHeadStyle(style, false, false, nullptr);
    hidden->Hide();
    EXPECT_EQ(library->MakeName(Tessaline::ElementType::ButtonHeadStyle), QString("Button 3"));
    EXPECT_EQ(library->MakeName(Tessaline::ElementType::ButtonHeadStyle, "Button 2"),
              QString("Button 2 Copy 1"));
    EXPECT_EQ(library->MakeName(Tessaline::ElementType::ButtonHoleStyle),
              QString("Default Buttonhole"));
    auto* hole = new ButtonHoleStyle();
    hole->SetName("Buttonhole 4");
    library->AddButtonHoleStyle(hole, false, false, nullptr);
    EXPECT_EQ(library->MakeName(Tessaline::ElementType::ButtonHoleStyle), QString("Buttonhole 5"));
}

TEST_F(LibraryButtonStylesTest, HostForwardersWithoutMainFrame)
{
    ButtonHeadStyle style;
    library->SetMainFrameBase(nullptr);
    EXPECT_EQ(library->GetItemWidgetIndex(&style), -1);
    EXPECT_EQ(library->GetButtonHeadStyleToListWidget(0), nullptr);
    library->SetMainFrameBase(&MainFrame());
}

} // namespace
