#include "SceneTestItems.h"

#include "fabric/Basting.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "shape/Shape2D.h"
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

TEST(SelectedElementTest, ShapeRecordSelectsItsPointsLinesAndControlPoints)
{
    // Five lines, of which lines 1 and 3 are curved (one control point each).
    Tessaline::Shape2D shape({{0, 0}, {10, 0}, {12, 5}, {10, 10}, {0, 10}, {-2, 7}, {-1, 3}},
                             {0, 0, 1, 0, 0, 1, 0}, nullptr, true, false, false);
    const Tessaline::LineList& lines = shape.GetLineList();
    ASSERT_EQ(lines.size(), 5u);
    ASSERT_NE(lines[1]->GetLineType(), 0);
    ASSERT_NE(lines[3]->GetLineType(), 0);
    const std::size_t points = shape.GetPointList().size();
    ASSERT_GE(points, 3u);
    shape.GetPointList()[1]->ForceSelect();
    std::vector<bool> pointFlags(points, false);
    pointFlags[0] = pointFlags[2] = true;
    std::vector<bool> lineFlags{false, false, false, true, false};
    std::vector<std::vector<bool>> controlFlags{{false}, {true}};
    std::set<unsigned int> vertices;
    SelectedElement(&shape, pointFlags, lineFlags, controlFlags, vertices).Select();

    EXPECT_TRUE(shape.GetPointList()[0]->IsSelected());
    EXPECT_FALSE(shape.GetPointList()[1]->IsSelected());
    EXPECT_TRUE(shape.GetPointList()[2]->IsSelected());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]->IsSelected(), i == 3) << "line " << i;
    EXPECT_FALSE(lines[1]->GetControlPointList()[0]->IsSelected());
    EXPECT_TRUE(lines[3]->GetControlPointList()[0]->IsSelected());
    EXPECT_FALSE(shape.Element::IsSelected()); // the shape's own flag is left alone
}
