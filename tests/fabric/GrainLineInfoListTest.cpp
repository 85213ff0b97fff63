#include "ColourwayCount.h"
#include "support/RegistryFixture.h"

#include "core/system/CommonUtility.h"
#include "fabric/GrainLineInfoList.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

using Tessaline::GrainLineInfo;
using Tessaline::GrainLineInfoList;

namespace {

class GrainLineInfoListTest : public QorTestSupport::RegistryFixture {
  protected:
    void Colourways(unsigned int count) { QorTestSupport::SetColourwayCount(library, count); }

    // A list whose entry i has the translation (i, 10 i) and the angle 5 i.
    static GrainLineInfoList Numbered(unsigned int count)
    {
        GrainLineInfoList list;
        while (list.GetGrainLineInfoListSize() > 0)
            list.EraseGrainLineInfo(0);
        for (unsigned int i = 0; i < count; ++i)
            list.InsertGrainLineInfo(i, GrainLineInfo(vec2(float(i), 10.0f * i), 5.0f * i));
        return list;
    }
};

TEST_F(GrainLineInfoListTest, FreshListHasADefaultEntryPerColourway)
{
    Colourways(3);
    GrainLineInfoList list;
    ASSERT_EQ(list.GetGrainLineInfoListSize(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.GetGrainLineTranslation(i), vec2(0.0f, 0.0f));
        EXPECT_EQ(list.GetGrainLineAngle(i), 0.0f);
    }
}

TEST_F(GrainLineInfoListTest, IndexAtOrBeyondTheEndUsesEntryZero)
{
    Colourways(2);
    GrainLineInfoList list = Numbered(2);
    list.SetGrainLineAngle(2, 77.0f);
    list.SetGrainLineTranslationX(9, 4.0f);
    EXPECT_EQ(list.GetGrainLineAngle(0), 77.0f);
    EXPECT_EQ(list.GetGrainLineTranslationX(0), 4.0f);
    EXPECT_EQ(list.GetConstGrainLineAngle(1), 5.0f);
    // Without index the current colourway (0) is used.
    EXPECT_EQ(list.GetConstGrainLineAngle(), list.GetConstGrainLineAngle(0));
}

TEST_F(GrainLineInfoListTest, UpdateCopiesTheCurrentPlacementIntoEveryEntry)
{
    Colourways(3);
    GrainLineInfoList list = Numbered(3);
    list.Update();
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_TRUE(list.GetConstGrainLineInfo(i).IsEqual(GrainLineInfo(vec2(0, 0), 0)));
}

TEST_F(GrainLineInfoListTest, InsertAtTheSizeAppendsAndBeyondIsAnInternalError)
{
    Colourways(2);
    GrainLineInfoList list = Numbered(2);
    list.InsertGrainLineInfo(2, GrainLineInfo(vec2(7, 7), 7));
    EXPECT_EQ(list.GetGrainLineInfoListSize(), 3u);
    EXPECT_EQ(list.GetGrainLineAngle(2), 7.0f);
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_THROW(list.InsertGrainLineInfo(5, GrainLineInfo()), std::exception);
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
    list.EraseGrainLineInfo(9); // nothing beyond the list
    list.EraseGrainLineInfo(0);
    EXPECT_EQ(list.GetGrainLineInfoListSize(), 2u);
    EXPECT_EQ(list.GetGrainLineAngle(0), 5.0f);
}

TEST_F(GrainLineInfoListTest, EqualityIsExact)
{
    Colourways(2);
    GrainLineInfoList a = Numbered(2);
    GrainLineInfoList b = Numbered(2);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetGrainLineAngle(1, std::nextafter(5.0f, 6.0f));
    EXPECT_FALSE(a.IsEqual(b));
    b.SetGrainLineAngle(1, 5.0f);
    b.SetGrainLineTranslationY(1, std::nextafter(10.0f, 0.0f));
    EXPECT_FALSE(a.IsEqual(b));
}

TEST_F(GrainLineInfoListTest, CopyFallsBackToEntryZeroOfAShorterSource)
{
    Colourways(3);
    GrainLineInfoList source = Numbered(2);
    GrainLineInfoList copy;
    copy.Copy(source);
    ASSERT_EQ(copy.GetGrainLineInfoListSize(), 3u);
    EXPECT_EQ(copy.GetGrainLineAngle(1), 5.0f);
    EXPECT_EQ(copy.GetGrainLineAngle(2), 0.0f);
    EXPECT_EQ(copy.GetGrainLineTranslation(1), vec2(1.0f, 10.0f));
}

// Stored placements read into documents with another colourway count: missing ones copy
// stored entry 0, surplus ones are dropped; both file forms behave alike.
struct ReconcileCase {
    unsigned int stored;
    unsigned int colourways;
    float expectedAngles[4];
};

constexpr ReconcileCase kReconcileCases[] = {
    {2, 4, {0.0f, 5.0f, 0.0f, 0.0f}},
    {5, 2, {0.0f, 5.0f}},
    {0, 3, {0.0f, 0.0f, 0.0f}},
    {3, 3, {0.0f, 5.0f, 10.0f}},
};

TEST_F(GrainLineInfoListTest, ReadersReconcileTheStoredCountWithTheColourways)
{
    for (const ReconcileCase& c : kReconcileCases) {
        SCOPED_TRACE(testing::Message() << c.stored << " into " << c.colourways);
        Colourways(std::max(1u, c.stored));
        GrainLineInfoList stored = Numbered(c.stored);
        // The stored entry 0 gets a translation, to tell copies from defaults.
        if (c.stored > 0)
            stored.SetGrainLineTranslation(0, vec2(3.0f, 4.0f));
        TSVariantList variants;
        stored.Save(variants);
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
        ASSERT_TRUE(stored.Save(file.get()));
        std::rewind(file.get());

        Colourways(c.colourways);
        GrainLineInfoList fromMap;
        fromMap.Load(variants, 300);
        GrainLineInfoList fromFile;
        ASSERT_TRUE(fromFile.Load(file.get(), 300));
        for (const GrainLineInfoList* read : {&fromMap, &fromFile}) {
            ASSERT_EQ(read->GetGrainLineInfoListSize(), c.colourways);
            for (unsigned int i = 0; i < c.colourways; ++i) {
                EXPECT_EQ(read->GetConstGrainLineAngle(i), c.expectedAngles[i]) << i;
                vec2 expected(float(i), 10.0f * i);
                if (c.stored == 0)
                    expected = vec2(0.0f, 0.0f);
                else if (i == 0 || i >= c.stored)
                    expected = vec2(3.0f, 4.0f);
                EXPECT_EQ(read->GetConstGrainLineTranslation(i), expected) << i;
            }
        }
        // The whole record was read over.
        EXPECT_EQ(std::fgetc(file.get()), EOF);
    }
}

TEST_F(GrainLineInfoListTest, NonMapElementsAndMissingKeysKeepDefaults)
{
    Colourways(2);
    TSVariantList variants;
    variants.appendVal(TSVariant(3.0f));
    TSVariantMap angleOnly;
    angleOnly.addKeyVal("fAngle", 45.0f);
    variants.appendVal(angleOnly);
    GrainLineInfoList list;
    list.Load(variants, 300);
    EXPECT_TRUE(list.GetConstGrainLineInfo(0).IsEqual(GrainLineInfo()));
    EXPECT_EQ(list.GetConstGrainLineAngle(1), 45.0f);
    EXPECT_EQ(list.GetConstGrainLineTranslation(1), vec2(0.0f, 0.0f));
}

TEST_F(GrainLineInfoListTest, ShortBinaryRecordIsRefusedWithDefaults)
{
    Colourways(2);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    const unsigned int count = 2;
    const float oneEntryAndAHalf[] = {1.0f, 2.0f, 30.0f, 4.0f};
    std::fwrite(&count, sizeof count, 1, file.get());
    std::fwrite(oneEntryAndAHalf, sizeof oneEntryAndAHalf, 1, file.get());
    std::rewind(file.get());
    GrainLineInfoList list = Numbered(2);
    EXPECT_FALSE(list.Load(file.get(), 300));
    ASSERT_EQ(list.GetGrainLineInfoListSize(), 2u);
    EXPECT_TRUE(list.GetConstGrainLineInfo(0).IsEqual(GrainLineInfo()));
    EXPECT_TRUE(list.GetConstGrainLineInfo(1).IsEqual(GrainLineInfo()));
}

} // namespace
