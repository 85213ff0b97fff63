#include "core/system/ProductInfo.h"

#include <gtest/gtest.h>

struct ProductInfoTest : ::testing::Test {
    void SetUp() override
    {
        ProductInfo::DestroyInstance();
        ProductInfo::GetInstance()->setInfo(7, 5, 1, 2, 7, "QorDesigner", 4242);
    }
    void TearDown() override { ProductInfo::DestroyInstance(); }
};

TEST_F(ProductInfoTest, NewInstanceIsEmptyAndSetInfoStoresAllValues)
{
    ProductInfo::DestroyInstance();
    ProductInfo* fresh = ProductInfo::GetInstance();
    EXPECT_EQ(fresh->getMajorVersion(), 0u);
    EXPECT_TRUE(fresh->getName().isEmpty());

    fresh->setInfo(7, 5, 1, 2, 7, "QorDesigner", 4242);
    EXPECT_EQ(fresh->getID(), 7u);
    EXPECT_EQ(fresh->getRevisionVersion(), 7u);
    EXPECT_EQ(fresh->getPID(), 4242u);
    EXPECT_EQ(fresh->getName(), QString("QorDesigner"));
}

TEST_F(ProductInfoTest, VersionTexts)
{
    ProductInfo* info = ProductInfo::GetInstance();
    EXPECT_EQ(info->GetVersionStringForUser(), QString("5.1.2 (r7)"));
    EXPECT_EQ(info->GetSimpleVersionStringForUser(), QString("5.1.2"));
    EXPECT_EQ(info->getVersionInsideFormat(), QString("5.1.2.7"));
}

TEST_F(ProductInfoTest, StringToIntParsesFourPartsOnly)
{
    struct Case {
        const char* text;
        bool changes;
        unsigned int a, b, c, d;
    } cases[] = {
        {"5.1.2.x", true, 5, 1, 2, 0},   {"5..2.3", true, 5, 0, 2, 3},
        {"5.1.2.3.9", true, 5, 1, 2, 3}, {"5.1.2", false, 0, 0, 0, 0},
        {"5.1", false, 0, 0, 0, 0},      {"", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        unsigned int a = 99, b = 99, p = 99, d = 99;
        ProductInfo::stringToInt(c.text, a, b, p, d);
        if (c.changes) {
            EXPECT_EQ(a, c.a) << c.text;
            EXPECT_EQ(b, c.b) << c.text;
            EXPECT_EQ(p, c.c) << c.text;
            EXPECT_EQ(d, c.d) << c.text;
        } else {
            EXPECT_EQ(a + b + p + d, 4u * 99u) << c.text << " must leave the outputs unchanged";
        }
    }
}

TEST_F(ProductInfoTest, IsNewVersionComparesInOrder)
{
    struct Case {
        unsigned int a, b, c, d;
        bool newer;
    } cases[] = {
        {5, 1, 2, 7, false}, // the running version itself
        {5, 1, 2, 8, true},  // larger revision only
        {5, 2, 0, 0, true},  // larger minor, smaller patch
        {5, 1, 1, 99, false}, {4, 9, 9, 9, false}, {6, 0, 0, 0, true},
    };
    ProductInfo* info = ProductInfo::GetInstance();
    for (const Case& c : cases)
        EXPECT_EQ(info->isNewVersion(c.a, c.b, c.c, c.d), c.newer)
            << c.a << "." << c.b << "." << c.c << "." << c.d;

    EXPECT_FALSE(info->isNewVersion(QString("5.1")));   // compares 0.0.0.0
    EXPECT_FALSE(info->isNewVersion(QString("9.9.9"))); // fewer than four parts
    EXPECT_TRUE(info->isNewVersion(QString("5.1.2.8")));
}
