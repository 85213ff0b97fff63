#include "SceneTestItems.h"

#include "core/text/StringIO.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "scene/Element.h"
#include "scene/SelectedElement.h"
#include "support/MainLoop.h"

#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

using Tessaline::Element;
using Tessaline::ElementType;
using Tessaline::Library;
using Tessaline::UIDElement;

// Every case starts from a fresh identity registry and document registry; no element
// outlives its case.
struct ElementTest : ::testing::Test {
    void SetUp() override
    {
        UIDElement::DestroyInstance();
        Library::DestroyInstance();
    }
    void TearDown() override { Library::DestroyInstance(); }
};

TEST_F(ElementTest, IdentitiesCountFromOneAndCopiesGetTheirOwn)
{
    Element first;
    Element second;
    EXPECT_EQ(first.m_ID, 1u);
    EXPECT_EQ(second.m_ID, 2u);
    EXPECT_EQ(first.GetID(), QStringLiteral("1"));

    first.SetName(QStringLiteral("Front"));
    const Element copy(first);
    EXPECT_EQ(copy.m_ID, 3u);
    EXPECT_EQ(copy.GetName(), QStringLiteral("Front"));

    unsigned int destroyedID = 0;
    {
        const Element temporary;
        destroyedID = temporary.m_ID;
    }
    const Element next;
    EXPECT_EQ(next.m_ID, destroyedID + 1);
}

TEST_F(ElementTest, ShutdownStartsTheIdentitiesAgain)
{
    {
        const Element before;
        EXPECT_EQ(before.m_ID, 1u);
    }
    Library::DestroyAllInstances();
    const Element after;
    EXPECT_EQ(after.m_ID, 1u);
}

TEST_F(ElementTest, RegistryFindsAnElementExactlyWhileItExists)
{
    UIDElement* const registry = UIDElement::GetInstance();
    auto element = std::make_unique<Element>();
    const unsigned int id = element->m_ID;
    EXPECT_EQ(registry->GetElement(id), element.get());
    EXPECT_EQ(element->GetElement(static_cast<int>(id)), element.get());
    EXPECT_EQ(element->GetElement(static_cast<int>(id) + 1), nullptr);

    element.reset();
    EXPECT_EQ(registry->GetElement(id), nullptr);
    EXPECT_EQ(registry->GetElement(12345), nullptr);
    EXPECT_TRUE(registry->GetElementMap().empty());
}

TEST_F(ElementTest, InitializingAgainLeavesNoEntryUnderTheOldIdentity)
{
    UIDElement* const registry = UIDElement::GetInstance();
    auto element = std::make_unique<Element>();
    const unsigned int oldID = element->m_ID;
    element->Initialize();
    EXPECT_NE(element->m_ID, oldID);
    EXPECT_EQ(registry->GetElement(oldID), nullptr);
    EXPECT_EQ(registry->GetElement(element->m_ID), element.get());

    const unsigned int newID = element->m_ID;
    element.reset();
    EXPECT_EQ(registry->GetElement(newID), nullptr);
}

TEST_F(ElementTest, NewElementHasTheDefaultFlags)
{
    Element element;
    EXPECT_EQ(element.GetElementType(), ElementType::PlainElement);
    EXPECT_TRUE(element.GetName().isNull());
    EXPECT_TRUE(element.GetDefaultName().isNull());
    EXPECT_TRUE(element.GetNamePrefix().isNull());
    EXPECT_TRUE(element.IsVisible());
    EXPECT_FALSE(element.IsLockState());
    EXPECT_TRUE(element.IsSelectable());
    EXPECT_FALSE(element.IsSelected());
    EXPECT_FALSE(element.IsSelecting());
    EXPECT_TRUE(element.IsShowOnListWidget());
    EXPECT_FALSE(element.IsFixed());
    EXPECT_FALSE(element.isHighlighted());
    EXPECT_FALSE(element.IsReferred());
    EXPECT_EQ(element.GetReferCount(), 0u);
    EXPECT_EQ(element.GetGID(), Tessaline::CombinationGID());
    EXPECT_TRUE(element.GetGID().GetFilePath().isEmpty());
}

// The defaults that are not plain nothing, false or null.
TEST_F(ElementTest, VirtualDefaultsThatDerivedClassesRelyOn)
{
    Element element;
    const vec3 direction(0.25f, -2.0f, 7.0f);
    EXPECT_EQ(element.GetAverageNormal(), vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(element.GetAxisInWorld(2), vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(element.GetDirectionInWorld(direction), direction);
    EXPECT_EQ(element.GetTFCenter(), vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(element.GetBoundingSphereRadius(), 500.0f);
    const mat4 identity;
    const mat4 matrix = element.GetLocalToWorldMatrix();
    EXPECT_TRUE(std::equal(matrix.m, matrix.m + 16, identity.m));
    EXPECT_TRUE(element.IsGlueToOtherPatternPossible());
    EXPECT_FALSE(element.IsGluePossible());
    EXPECT_TRUE(element.LoadFile(QStringLiteral("/nonexistent/preset.sst")));

    element.Pick(vec3(), direction, false, false, nullptr);
    EXPECT_TRUE(element.IsSelected());
}

TEST_F(ElementTest, LockingUnselectsAndUnlockingDoesNotSelectAgain)
{
    Element element;
    element.ForceSelect();
    element.SetLockState(true);
    EXPECT_TRUE(element.IsLockState());
    EXPECT_FALSE(element.IsSelected());
    element.SetLockState(false);
    EXPECT_FALSE(element.IsLockState());
    EXPECT_FALSE(element.IsSelected());
}

struct UnselectCountingItem : Element {
    void Unselect() override
    {
        ++unselectCalls;
        Element::Unselect();
    }
    int unselectCalls = 0;
};

TEST_F(ElementTest, HidingFromTheListsUnselectsThroughTheVirtualHook)
{
    UnselectCountingItem element;
    element.ForceSelect();
    element.HideOnListWidget();
    EXPECT_EQ(element.unselectCalls, 1);
    EXPECT_FALSE(element.IsSelected());
    EXPECT_FALSE(element.IsShowOnListWidget());
    element.ShowOnListWidget();
    EXPECT_TRUE(element.IsShowOnListWidget());
}

TEST_F(ElementTest, TypeNamesFollowTheTableAndOtherTypesAreDummy)
{
    const struct {
        ElementType type;
        const char* name;
    } cases[] = {
        {ElementType::Transformer, "TRANSFORMER"},
        {ElementType::Joint, "JOINT"},
        {ElementType::Skin, "SKIN"},
        {ElementType::Cloth, "CLOTH"},
        {ElementType::SkinController, "SKIN_CONTROLLER"},
        {ElementType::ClothController, "CLOTH_CONTROLLER"},
        {ElementType::MorphController, "MORPH_CONTROLLER"},
        {ElementType::AnimationController, "ANIMATION_CONTROLLER"},
        {ElementType::WindController, "WIND_CONTROLLER"},
        {ElementType::Avatar, "AVATAR"},
        {ElementType::Light, "LIGHT"},
        {ElementType::Camera, "CAMERA"},
        {ElementType::Pattern, "2D_PATTERN"},
        {ElementType::Shape2D, "2D_SHAPE"},
        {ElementType::Point2D, "2D_POINT"},
        {ElementType::Line2D, "2D_LINE"},
        {ElementType::SeamLine, "2D_SEAMLINE"},
        {ElementType::Shape, "SHAPE"},
        {ElementType::MatShape, "MAT_SHAPE"},
        {ElementType::MatMesh, "MAT_MESH"},
        {ElementType::Fabric, "FABRIC"},
        {ElementType::SeamLinePairGroup, "2D_SEAMLINEGROUP"},
        {ElementType::VRayLightRect, "VRAYLIGHT"},
        {ElementType::VRayCamera, "VRAYCAMERA"},
        // Types without a name of their own, and numbers that are no type.
        {ElementType::PlainElement, "DUMMY"},
        {ElementType::PatternEditor, "DUMMY"},
        {ElementType::PrintTexture, "DUMMY"},
        {ElementType::TopStitchStyleProperty, "DUMMY"},
        {ElementType::PuckeringProperty, "DUMMY"},
        {ElementType::Coordination, "DUMMY"},
        {Tessaline::ElementTypeFromInt(16), "DUMMY"},
        {Tessaline::ElementTypeFromInt(100), "DUMMY"},
        {Tessaline::ElementTypeFromInt(-1), "DUMMY"},
    };
    Element element;
    for (const auto& entry : cases) {
        element.SetElementType(entry.type);
        EXPECT_EQ(element.GetTypeName(), QString::fromLatin1(entry.name))
            << Tessaline::ToInt(entry.type);
    }
}

TEST_F(ElementTest, StateLogNamesTypeNameAndHolders)
{
    Element element;
    element.Create(ElementType::TopStitchStyleProperty, QStringLiteral("Topstitch 3"));
    element.PlusRefer();
    element.PlusRefer();
    EXPECT_EQ(element.GetElementStateLog(),
              QStringLiteral("Element Type: 42, Element Name: Topstitch 3, Current ReferCount: 2"));
    element.MinusRefer();
    element.MinusRefer();
}

TEST_F(ElementTest, SameTypeNeedsAnotherElementOfTheSameType)
{
    Element head;
    Element hole;
    head.SetElementType(ElementType::Pattern);
    hole.SetElementType(ElementType::Pattern);
    EXPECT_TRUE(head.IsSameType(&hole));
    hole.SetElementType(ElementType::PrintTexture);
    EXPECT_FALSE(head.IsSameType(&hole));
    EXPECT_FALSE(head.IsSameType(nullptr));
    EXPECT_FALSE(head.IsButtonItem());
}

TEST_F(ElementTest, AssignmentCopiesStateButKeepsIdentityVisibilityLockAndHolders)
{
    SceneTest::NamedItem source;
    source.Create(ElementType::TopStitchStyleProperty, QStringLiteral("Topstitch 3"));
    source.SetTexts(QStringLiteral("Default Topstitch"), QStringLiteral("Topstitch"), QString());
    source.ForceSelect();
    source.Selecting();
    source.SetVisible(false);
    source.SetSelectable(false);
    source.SetShowStatusOnListWidget(false);
    source.fix();
    source.setHighlighted(true);
    source.SetReferred(true);
    source.PlusRefer();
    source.PlusRefer();
    source.SetGID(Tessaline::CombinationGID(QStringLiteral("a.dxf"), 4, 9, true, false));

    Element target;
    target.SetLockState(true);
    target.PlusRefer();
    const unsigned int targetID = target.m_ID;
    target = source;

    EXPECT_EQ(target.m_ID, targetID);
    EXPECT_EQ(target.GetElementType(), ElementType::TopStitchStyleProperty);
    EXPECT_EQ(target.GetName(), QStringLiteral("Topstitch 3"));
    EXPECT_EQ(target.GetDefaultName(), QStringLiteral("Default Topstitch"));
    EXPECT_EQ(target.GetNamePrefix(), QStringLiteral("Topstitch"));
    EXPECT_TRUE(target.IsSelected());
    EXPECT_TRUE(target.IsSelecting());
    EXPECT_FALSE(target.IsSelectable());
    EXPECT_FALSE(target.IsShowOnListWidget());
    EXPECT_TRUE(target.IsFixed());
    EXPECT_TRUE(target.isHighlighted());
    EXPECT_TRUE(target.IsReferred());
    // Not copied: visibility, lock, holders, source identity.
    EXPECT_TRUE(target.IsVisible());
    EXPECT_TRUE(target.IsLockState());
    EXPECT_EQ(target.GetReferCount(), 0u);
    EXPECT_EQ(target.GetGID(), Tessaline::CombinationGID());

    source.MinusRefer();
    source.MinusRefer();
}

TEST_F(ElementTest, DestroyingAHeldElementRecordsOneLeakWithItsStateLog)
{
    {
        Element released;
        released.PlusRefer();
        released.MinusRefer();
    }
    EXPECT_TRUE(Library::GetInstance()->GetElementMemoryLeakInfoList().empty());

    unsigned int id = 0;
    {
        Element held;
        held.Create(ElementType::TopStitchStyleProperty, QStringLiteral("Topstitch 3"));
        held.PlusRefer();
        held.PlusRefer();
        id = held.m_ID;
    }
    EXPECT_EQ(UIDElement::GetInstance()->GetElement(id), nullptr);

    Library* const library = Library::GetInstance();
    const auto& leaks = library->GetElementMemoryLeakInfoList();
    ASSERT_EQ(leaks.size(), 1u);
    EXPECT_EQ(leaks[0].filePath, "../../Source/Ingredient/Element");
    EXPECT_EQ(leaks[0].line, 106);
    EXPECT_EQ(leaks[0].text, "Element Type: 42, Element Name: Topstitch 3, Current ReferCount: 2");

    const QString line = QStringLiteral(
        "Element Memory Leak : filePath = ../../Source/Ingredient/Element, line = 106"
        "[Element Type: 42, Element Name: Topstitch 3, Current ReferCount: 2]\n");
    EXPECT_EQ(library->GetElementMemoryLeakLog(), line);
    // Every read appends the records again.
    EXPECT_EQ(library->GetElementMemoryLeakLog(), line + line);
    // The registry's end finds the leak and asks the program to end.
    EXPECT_EQ(QorTestSupport::RunUntilQuit([] { Library::DestroyInstance(); }), 0);
}

TEST_F(ElementTest, UniqueNameStaysWithoutAPatternEditor)
{
    Element element;
    element.SetNameByProperty(QStringLiteral("Body_Front"));
    element.SetUniqueNameByProperty(QStringLiteral("Sleeve"));
    EXPECT_EQ(element.GetName(), QStringLiteral("Body_Front"));
}

TEST_F(ElementTest, NameRoundTripsThroughTheVariantMapAndAMissingKeyKeepsIt)
{
    Element saved;
    saved.SetName(QStringLiteral("Pocket 2"));
    TSVariantMap map;
    saved.Save(map);
    EXPECT_TRUE(map.isValid("qsName"));
    QString stored;
    Tessaline::ReadString(map, "qsName", stored);
    EXPECT_EQ(stored, QStringLiteral("Pocket 2"));

    Element loaded;
    loaded.SetName(QStringLiteral("old"));
    loaded.Load(map, 0);
    EXPECT_EQ(loaded.GetName(), QStringLiteral("Pocket 2"));

    loaded.Load(TSVariantMap(), 500);
    EXPECT_EQ(loaded.GetName(), QStringLiteral("Pocket 2"));
}

struct LegacyNameTest : ElementTest {
    void SetUp() override
    {
        ElementTest::SetUp();
        file = std::tmpfile();
        ASSERT_NE(file, nullptr);
    }
    void TearDown() override
    {
        if (file)
            std::fclose(file);
        ElementTest::TearDown();
    }
    void Write(const std::string& bytes)
    {
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::rewind(file);
    }
    std::FILE* file = nullptr;
};

TEST_F(LegacyNameTest, FixedFieldOfVersions51To53IsReadInOnePieceUpToItsFirstZero)
{
    const std::string full(128, 'x');
    const std::string shortName =
        std::string("Cuff") + std::string(1, '\0') + std::string(123, 'y');
    const struct {
        unsigned int version;
        std::string field;
        QString name;
    } cases[] = {
        {51, full, QString(128, QLatin1Char('x'))},
        {52, full, QString(128, QLatin1Char('x'))},
        {53, shortName, QStringLiteral("Cuff")},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.version);
        std::rewind(file);
        Write(entry.field + "NEXT");
        Element element;
        EXPECT_TRUE(element.Load(file, entry.version));
        EXPECT_EQ(element.GetName(), entry.name);
        // Nothing beyond the field is read.
        EXPECT_EQ(std::ftell(file), 128);
    }
}

TEST_F(LegacyNameTest, ShortFixedFieldKeepsTheName)
{
    Write(std::string(100, 'z'));
    Element element;
    element.SetName(QStringLiteral("kept"));
    EXPECT_FALSE(element.Load(file, 52));
    EXPECT_EQ(element.GetName(), QStringLiteral("kept"));
}

TEST_F(LegacyNameTest, Version54AndLaterHoldTheLengthPrefixedName)
{
    Element saved;
    saved.SetName(QStringLiteral("Yoke"));
    ASSERT_TRUE(saved.Save(file));
    ASSERT_TRUE(saved.Save(file));
    std::rewind(file);

    for (const unsigned int version : {54u, 230u}) {
        Element loaded;
        EXPECT_TRUE(loaded.Load(file, version));
        EXPECT_EQ(loaded.GetName(), QStringLiteral("Yoke")) << version;
    }
    Element atEnd;
    atEnd.SetName(QStringLiteral("kept"));
    EXPECT_FALSE(atEnd.Load(file, 54));
    EXPECT_EQ(atEnd.GetName(), QStringLiteral("kept"));
}

TEST_F(LegacyNameTest, VersionsBefore51HoldNoName)
{
    Write(std::string(128, 'x'));
    Element element;
    element.SetName(QStringLiteral("kept"));
    EXPECT_TRUE(element.Load(file, 50));
    EXPECT_EQ(element.GetName(), QStringLiteral("kept"));
    EXPECT_EQ(std::ftell(file), 0);
}

TEST_F(ElementTest, SelectedListsHoldTheElementWhenSelectableAndSelected)
{
    Element element;
    std::vector<Element*> real;
    std::vector<Tessaline::SelectedElement> records;
    element.GetRealSelectedElementList(real);
    element.GetSelectedElementList(records);
    EXPECT_TRUE(real.empty());
    EXPECT_TRUE(records.empty());

    element.ForceSelect();
    element.GetRealSelectedElementList(real);
    element.GetSelectedBrother(real);
    element.GetSelectedElementList(records);
    EXPECT_EQ(real, std::vector<Element*>({&element, &element}));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], Tessaline::SelectedElement(&element));

    element.SetSelectable(false);
    real.clear();
    element.GetRealSelectedElementList(real);
    EXPECT_TRUE(real.empty());
}
