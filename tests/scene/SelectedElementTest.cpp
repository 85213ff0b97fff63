#include "SceneTestItems.h"

#include "fabric/Basting.h"
#include "registry/UIDElement.h"
#include "scene/SelectedElement.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <vector>

using SceneTest::CopyItem;
using SceneTest::LinkedItem;
using Tessaline::Element;
using Tessaline::SelectedElement;

TEST(SelectedElementTest, RecordOfALiveElementGivesItBack)
{
    Element element;
    const SelectedElement record(&element);
    EXPECT_EQ(record.GetElement(), &element);
    EXPECT_EQ(record.GetElementID(), element.m_ID);

    const SelectedElement none(nullptr);
    EXPECT_EQ(none.GetElementID(), 0u);
    EXPECT_EQ(none.GetElement(), nullptr);
    SelectedElement(nullptr).Select();
}

TEST(SelectedElementTest, RecordOutlivingItsElementIsStaleEvenWhenTheMemoryIsReused)
{
    alignas(Element) unsigned char storage[sizeof(Element)];
    Element* const first = new (storage) Element;
    SelectedElement record(first);
    first->~Element();
    EXPECT_EQ(record.GetElement(), nullptr);

    Element* const second = new (storage) Element;
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_EQ(record.GetElement(), nullptr);
    record.Select();
    EXPECT_FALSE(second->IsSelected());
    second->~Element();
}

TEST(SelectedElementTest, MirroredElementIsRestoredEvenWhileItsPartnerIsSelected)
{
    LinkedItem line;
    LinkedItem mirror;
    line.LinkSymmetry(&mirror);
    mirror.ForceSelect();

    line.Select();
    EXPECT_FALSE(line.IsSelected());
    SelectedElement(&line).Select();
    EXPECT_TRUE(line.IsSelected());
    EXPECT_TRUE(mirror.IsSelected());
}

TEST(SelectedElementTest, ElementWithoutSymmetryFollowsTheLinkedSelectionRule)
{
    CopyItem item;
    CopyItem copy;
    item.LinkInstance(&copy);
    copy.ForceSelect();
    SelectedElement(&item).Select();
    EXPECT_FALSE(item.IsSelected());

    copy.Unselect();
    SelectedElement(&item).Select();
    EXPECT_TRUE(item.IsSelected());
}

TEST(SelectedElementTest, BastingRecordSelectsTheRecordedPartOrUnselects)
{
    const struct {
        std::vector<unsigned int> indices;
        bool selected;
        int part;
    } cases[] = {
        {{}, false, 2},
        {{0}, true, 0},
        {{1}, true, 1},
        {{7, 0}, true, 2},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.indices.size());
        Tessaline::Basting basting;
        EXPECT_EQ(basting.GetName(), QStringLiteral("Basting"));
        basting.ForceSelect();
        SelectedElement record(&basting, entry.indices);
        EXPECT_EQ(record.GetFirstIndexList(), entry.indices);
        record.Select();
        EXPECT_EQ(basting.IsSelected(), entry.selected);
        EXPECT_EQ(basting.GetSelectedPart(), entry.part);
    }
}

TEST(SelectedElementTest, ConstructorsFillTheirPartsAndCopiesCompareEqual)
{
    Element shape;
    const std::vector<bool> points = {true, false, true};
    const std::vector<bool> lines = {false, true};
    const std::vector<std::vector<bool>> controlPoints = {{true}, {false, true}};
    const std::set<unsigned int> vertices = {4, 17};
    const SelectedElement parts(&shape, points, lines, controlPoints, vertices);
    EXPECT_EQ(parts.GetPointFlags(), points);
    EXPECT_EQ(parts.GetLineFlags(), lines);
    EXPECT_EQ(parts.GetControlPointFlags(), controlPoints);
    EXPECT_EQ(parts.GetPickedVertices(), vertices);
    EXPECT_TRUE(parts.GetSewingAreaFlags().empty());
    EXPECT_TRUE(parts.GetFirstIndexList().empty());

    const SelectedElement button(&shape, std::vector<bool>{false, true});
    EXPECT_EQ(button.GetSewingAreaFlags(), std::vector<bool>({false, true}));
    EXPECT_TRUE(button.GetPointFlags().empty());

    SelectedElement copy = parts;
    EXPECT_EQ(copy, parts);
    EXPECT_NE(copy, SelectedElement(&shape));
    EXPECT_NE(button, SelectedElement(&shape));
    Element other;
    EXPECT_NE(SelectedElement(&other), SelectedElement(&shape));
    copy = SelectedElement(&shape);
    EXPECT_EQ(copy, SelectedElement(&shape));
}
