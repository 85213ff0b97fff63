#include "SceneTestItems.h"

#include <gtest/gtest.h>

#include <vector>

using SceneTest::LinkedItem;
using Tessaline::Element;

// Two rings {item, copy} and {partner, partnerCopy}; copy and partner are direct
// partners, so each element's linked set is all four.
struct LinkedSelectionTest : ::testing::Test {
    void SetUp() override
    {
        item.LinkInstance(&copy);
        partner.LinkInstance(&partnerCopy);
        copy.LinkSymmetry(&partner);
    }
    LinkedItem item, copy, partner, partnerCopy;
};

TEST_F(LinkedSelectionTest, SelectIsRefusedWhileAnyLinkedElementIsSelected)
{
    LinkedItem* const selected[] = {&copy, &partner, &partnerCopy};
    for (LinkedItem* other : selected) {
        other->ForceSelect();
        item.Select();
        EXPECT_FALSE(item.IsSelected());
        item.ForceSelect();
        EXPECT_TRUE(item.IsSelected());
        item.Unselect();
        other->Unselect();
    }
    item.Select();
    EXPECT_TRUE(item.IsSelected());
}

TEST_F(LinkedSelectionTest, UnlinkedSelectionDoesNotBlock)
{
    LinkedItem stranger;
    stranger.ForceSelect();
    item.Select();
    EXPECT_TRUE(item.IsSelected());
}

TEST_F(LinkedSelectionTest, QueriesLookAtTheirOwnPartOfTheLinkedSet)
{
    partnerCopy.ForceSelect();
    EXPECT_FALSE(item.IsInstanceSelected());
    EXPECT_TRUE(partner.IsInstanceSelected());
    EXPECT_FALSE(copy.IsSymmetricSelected());
    // Across the instances: the partner's ring has a selected member.
    EXPECT_TRUE(item.IsSymmetricInstanceSelected());
    EXPECT_TRUE(item.IsRelatedSelected(true, true, true));
    EXPECT_FALSE(item.IsRelatedSelected(false, true, true));
    partnerCopy.Unselect();

    partner.ForceSelect();
    EXPECT_TRUE(copy.IsSymmetricSelected());
    EXPECT_FALSE(item.IsSymmetricSelected()); // item holds no direct link
    partner.Unselect();

    item.ForceSelect();
    EXPECT_TRUE(item.IsLinkedPrimitiveSelected(true, true, true));
    EXPECT_FALSE(item.IsLinkedPrimitiveSelected(true, true, false));
    EXPECT_TRUE(copy.IsLinkedPrimitiveSelected(false, true, false));
    EXPECT_TRUE(copy.IsInstanceSelected());
    EXPECT_FALSE(item.IsSymmetricInstanceSelected());
}

TEST(ElementSelectionTest, PlainElementHasNoSymmetricInstanceSelection)
{
    Element plain;
    plain.ForceSelect();
    EXPECT_TRUE(plain.IsInstanceSelected());
    EXPECT_FALSE(plain.IsSymmetricSelected());
    EXPECT_FALSE(plain.IsSymmetricInstanceSelected());
    EXPECT_TRUE(plain.IsLinkedPrimitiveSelected(false, false, true));
    EXPECT_FALSE(plain.IsLinkedPrimitiveSelected(false, false, false));
}
