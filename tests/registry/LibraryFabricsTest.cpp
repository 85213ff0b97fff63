#include "registry/FabricDocumentFixture.h"

#include "fabric/FabricLibrary.h"
#include "material/Texture.h"
#include "scene/UnReMultipleOperations.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Fabric;
using Tessaline::FabricLibrary;

namespace {

QStringList NamesOf(const FabricLibrary& fabrics)
{
    QStringList names;
    for (const std::shared_ptr<Fabric>& fabric : fabrics)
        names << fabric->GetName();
    return names;
}

TEST_F(FabricDocumentFixture, DefaultDocumentHasOneCurrentFabricAndOneColourway)
{
    ASSERT_EQ(library->GetFabricListSize(), 1u);
    EXPECT_EQ(library->GetCurrentFabric(), library->GetFabric(0));
    EXPECT_EQ(library->GetFabric(0)->GetName(), QString("FABRIC 1"));
    EXPECT_EQ(library->GetFabric(0)->GetElementType(), Tessaline::ElementType::Fabric);
    ASSERT_EQ(library->GetColorWayCount(), 1u);
    EXPECT_EQ(library->GetColorWay()[0].GetName(), QString("Colorway A"));
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 0u);
}

TEST_F(FabricDocumentFixture, AddedFabricIsCurrentAndUndoTakesItOutAgain)
{
    const std::shared_ptr<Fabric> first = library->GetCurrentFabric();
    const auto added = std::make_shared<Fabric>(QString(), true, false, false, false);
    EXPECT_EQ(added->GetName(), QString("FABRIC 2"));
    library->AddFabric(added, true, false);
    EXPECT_EQ(library->GetFabricListSize(), 2u);
    EXPECT_EQ(library->GetCurrentFabric(), added);
    EXPECT_TRUE(added->IsSelected());
    ASSERT_EQ(editor->GetUnReStackSize(), 1);
    EXPECT_EQ(TopCommand()->m_Name, QString("Add Fabric"));

    TopCommand()->Undo(editor.get());
    EXPECT_EQ(library->GetFabricListSize(), 1u);
    EXPECT_EQ(library->GetCurrentFabric(), first);
    FabricLibrary current;
    library->GetCurrentFabricList(current);
    EXPECT_EQ(current.size(), 1u);

    TopCommand()->Redo(editor.get());
    EXPECT_EQ(library->GetFabricIndex(added), 1u);
    EXPECT_EQ(library->GetCurrentFabric(), added);
}

TEST_F(FabricDocumentFixture, CopiesGetTheNextFreeCopyNameAndTheColoursOfTheSource)
{
    const std::shared_ptr<Fabric> source = library->GetCurrentFabric();
    Front(source, 0)->SetBaseColor(vec4(0.2f, 0.4f, 0.6f, 1.0f));
    const std::shared_ptr<Fabric> copy = library->CopyFabric(source);
    const std::shared_ptr<Fabric> second = library->CopyFabric(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), QString("FABRIC 1 Copy 1"));
    EXPECT_EQ(second->GetName(), QString("FABRIC 1 Copy 2"));
    EXPECT_EQ(TopCommand()->m_Name, QString("Copy Fabric"));
    EXPECT_NE(Front(copy, 0), Front(source, 0));
    EXPECT_FLOAT_EQ(Front(copy, 0)->GetBaseColor().y, 0.4f);
    // A copy's materials are its own.
    Front(copy, 0)->SetBaseColor(vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(Front(source, 0)->GetBaseColor().x, 0.2f);
    EXPECT_EQ(library->GetCurrentFabric(), second);
}

TEST_F(FabricDocumentFixture, LookupsOutsideTheLibraryAreEmpty)
{
    EXPECT_EQ(library->GetFabric(-1), nullptr);
    EXPECT_EQ(library->GetFabric(static_cast<int>(library->GetFabricListSize())), nullptr);
    const std::shared_ptr<Fabric> stranger = NewFabric("Stranger");
    EXPECT_EQ(library->GetFabricIndex(stranger), 0xFFFFFFFFu);
    EXPECT_EQ(library->GetFabric(stranger.get()), nullptr);
    EXPECT_EQ(library->GetFabric(library->GetFabric(0).get()), library->GetFabric(0));
}

TEST_F(FabricDocumentFixture, TheLastFabricIsNeverDeleted)
{
    library->DeleteFabric(library->GetCurrentFabric());
    EXPECT_TRUE(library->GetCurrentFabric()->IsShow());
    EXPECT_EQ(editor->GetUnReStackSize(), 0);
}

TEST_F(FabricDocumentFixture, DeletingTheCurrentFabricHidesItAndMakesTheFirstCurrent)
{
    const std::shared_ptr<Fabric> first = library->GetFabric(0);
    const std::shared_ptr<Fabric> second = NewFabric("Denim");
    library->AddFabric(second, false, false);
    Tessaline::Pattern* pattern = AddPattern(second);
    ASSERT_EQ(library->GetCurrentFabric(), second);

    library->DeleteFabric(second);
    EXPECT_FALSE(second->IsShow());
    EXPECT_EQ(library->GetCurrentFabric(), first);
    EXPECT_EQ(library->GetFabricIndex(second), 1u);
    EXPECT_EQ(pattern->GetFabric(), second);
    FabricLibrary current;
    library->GetCurrentFabricList(current);
    EXPECT_EQ(current.GetIndex(second), 1u);

    TopCommand()->Undo(editor.get());
    EXPECT_TRUE(second->IsShow());
    TopCommand()->Redo(editor.get());
    EXPECT_FALSE(second->IsShow());
}

TEST_F(FabricDocumentFixture, UnusedFabricsAreHiddenInOneStep)
{
    const std::shared_ptr<Fabric> worn = library->GetFabric(0);
    AddPattern(worn);
    const std::shared_ptr<Fabric> spare = NewFabric("Spare");
    const std::shared_ptr<Fabric> other = NewFabric("Other");
    library->AddFabric(spare, false, false);
    library->AddFabric(other, false, false);

    library->DeleteUnusedFabric();
    EXPECT_TRUE(worn->IsShow());
    EXPECT_FALSE(spare->IsShow());
    EXPECT_FALSE(other->IsShow());
    ASSERT_EQ(editor->GetUnReStackSize(), 1);
    TopCommand()->Undo(editor.get());
    EXPECT_TRUE(spare->IsShow());
    EXPECT_TRUE(other->IsShow());

    // Nothing unused: no step.
    spare->Hide();
    other->Hide();
    library->DeleteUnusedFabric();
    EXPECT_EQ(editor->GetUnReStackSize(), 1);
}

TEST_F(FabricDocumentFixture, ReorderingRebuildsTheCurrentListFromTheShownFabrics)
{
    library->GetFabric(0)->SetName("A");
    library->AddFabric(NewFabric("B"), false, false);
    library->AddFabric(NewFabric("C"), false, false);
    library->ChangeFabricOrder(0, 2, false, false);
    FabricLibrary current;
    library->GetCurrentFabricList(current);
    EXPECT_EQ(NamesOf(library->GetFabricLibrary()), QStringList({"B", "C", "A"}));
    EXPECT_EQ(NamesOf(current), QStringList({"B", "C", "A"}));

    library->GetFabric(1)->Hide();
    library->ChangeFabricOrder(0, 1, false, false);
    library->GetCurrentFabricList(current);
    EXPECT_EQ(NamesOf(library->GetFabricLibrary()), QStringList({"C", "B", "A"}));
    EXPECT_EQ(NamesOf(current), QStringList({"B", "A"}));
}

TEST_F(FabricDocumentFixture, AssignToNewFabricDressesTheSelectedPatternsInOneStep)
{
    const std::shared_ptr<Fabric> old = library->GetFabric(0);
    library->AssignToNewFabric();
    EXPECT_EQ(library->GetFabricListSize(), 1u);
    EXPECT_EQ(editor->GetUnReStackSize(), 0);

    Tessaline::Pattern* left = AddPattern(old);
    Tessaline::Pattern* right = AddPattern(old);
    Tessaline::Pattern* other = AddPattern(old);
    left->Select();
    right->Select();
    library->AssignToNewFabric();
    const std::shared_ptr<Fabric> made = library->GetCurrentFabric();
    ASSERT_NE(made, old);
    EXPECT_EQ(made->GetName(), QString("FABRIC 2"));
    EXPECT_TRUE(made->IsSelected());
    EXPECT_EQ(left->GetFabric(), made);
    EXPECT_EQ(right->GetFabric(), made);
    EXPECT_EQ(other->GetFabric(), old);
    ASSERT_EQ(editor->GetUnReStackSize(), 1);

    TopCommand()->Undo(editor.get());
    EXPECT_EQ(left->GetFabric(), old);
    EXPECT_EQ(right->GetFabric(), old);
    EXPECT_EQ(library->GetFabricListSize(), 1u);
    EXPECT_EQ(library->GetCurrentFabric(), old);
    TopCommand()->Redo(editor.get());
    EXPECT_EQ(left->GetFabric(), made);
    EXPECT_EQ(library->GetFabricIndex(made), 1u);
}

TEST_F(FabricDocumentFixture, FilesBecomeFabricsInOneStepAndOthersAreSkipped)
{
    const QString picture = WritePicture("b.png", 40, 20);
    const QString text = WorkFolder() + "c.txt";
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const QString artwork = WorkFolder() + "d.pdf";
    QFile::copy(text, artwork);

    QStringList paths{picture, text, artwork};
    library->AddFabricList(paths);
    ASSERT_EQ(library->GetFabricListSize(), 2u);
    ASSERT_EQ(editor->GetUnReStackSize(), 1);
    EXPECT_EQ(TopCommand()->m_Name, QString("Add Fabric"));
    const std::shared_ptr<Fabric> made = library->GetFabric(1);
    EXPECT_EQ(library->GetCurrentFabric(), made);
    EXPECT_EQ(made->GetName(), QString("FABRIC 2"));
    Tessaline::Texture* texture = made->GetTexture(Tessaline::MATERIAL_FACE_FRONT);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetRealImageFilePath(), picture);
    // The 40 x 20 picture's real size in millimetres at its resolution.
    const float perMillimetre = texture->GetDpiX() / 1000.0f;
    EXPECT_FLOAT_EQ(Front(made, 0)->Material::GetTextureSize().x, 40.0f / perMillimetre);
    EXPECT_FLOAT_EQ(Front(made, 0)->Material::GetTextureSize().y, 20.0f / perMillimetre);

    QStringList nothing{text};
    library->AddFabricList(nothing);
    EXPECT_EQ(editor->GetUnReStackSize(), 1);
}

TEST_F(FabricDocumentFixture, CurrentFabricSwitchIsUndoneAndSelectionListsTheShownOnes)
{
    const std::shared_ptr<Fabric> first = library->GetFabric(0);
    const std::shared_ptr<Fabric> second = NewFabric("Second");
    library->AddFabric(second, false, false);
    library->SetCurrentFabric(first, true);
    ASSERT_EQ(editor->GetUnReStackSize(), 1);
    TopCommand()->Undo(editor.get());
    EXPECT_EQ(library->GetCurrentFabric(), second);
    TopCommand()->Redo(editor.get());
    EXPECT_EQ(library->GetCurrentFabric(), first);

    second->Select();
    EXPECT_EQ(library->GetCurrentFabric(), second); // selecting makes it current
    FabricLibrary selected;
    library->GetSelectedListInCurrentFabricList(selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], second);
    std::vector<Tessaline::Element*> elements;
    library->GetSelectedFabricElementList(elements);
    EXPECT_EQ(elements, std::vector<Tessaline::Element*>{second.get()});
    second->Hide();
    elements.clear();
    library->GetSelectedFabricElementList(elements);
    EXPECT_TRUE(elements.empty());
}

TEST_F(FabricDocumentFixture, DeletedFabricListGoesIntoTheGivenGroup)
{
    const std::shared_ptr<Fabric> a = NewFabric("A");
    const std::shared_ptr<Fabric> b = NewFabric("B");
    library->AddFabric(a, false, false);
    library->AddFabric(b, false, false);
    b->Hide(); // already hidden: undo keeps it hidden
    FabricLibrary both;
    both.push_back(a);
    both.push_back(b);
    Tessaline::UnReMultipleOperations group(editor.get(), "Delete");
    library->DeleteFabricList(both, &group);
    EXPECT_EQ(editor->GetUnReStackSize(), 0);
    EXPECT_FALSE(a->IsShow());
    group.Undo(editor.get());
    EXPECT_TRUE(a->IsShow());
    EXPECT_FALSE(b->IsShow());
    FabricLibrary none;
    library->DeleteFabricList(none, nullptr);
    EXPECT_EQ(editor->GetUnReStackSize(), 0);
}

TEST_F(FabricDocumentFixture, DeletingTheFirstFabricWhileCurrentHandsOverToAShownOne)
{
    const std::shared_ptr<Fabric> first = library->GetFabric(0);
    const std::shared_ptr<Fabric> hidden = NewFabric("Hidden");
    const std::shared_ptr<Fabric> shown = NewFabric("Shown");
    library->AddFabric(hidden, false, false);
    library->AddFabric(shown, false, false);
    hidden->Hide();
    library->SetCurrentFabric(first, false);
    library->DeleteFabric(first);
    EXPECT_FALSE(first->IsShow());
    EXPECT_EQ(library->GetCurrentFabric(), shown);
}

} // namespace
