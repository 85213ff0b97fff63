// The preset lists of a topstitch style, its offset by preset index through the display
// unit, its stitch count, and the flags of the sequential record.
#include "core/text/UnitUtility.h"
#include "registry/Library.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"

#include <gtest/gtest.h>

using namespace Tessaline;

struct TopStitchStyleOffsetTest : ::testing::Test {
    void TearDown() override { Library::DestroyInstance(); }
    TopStitchStyleProperty style;
};

TEST_F(TopStitchStyleOffsetTest, PresetListsAndInchConversion)
{
    const QStringList offsets = TopStitchStyleProperty::GetStitchOffsetList();
    ASSERT_EQ(offsets.size(), 13);
    EXPECT_EQ(offsets.front(), "N/A");
    EXPECT_EQ(offsets[1], "0\"");
    EXPECT_EQ(offsets[4], "1/8\"");
    EXPECT_EQ(offsets.back(), "1\"");
    EXPECT_EQ(TopStitchStyleProperty::GetStitchCountList(), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(TopStitchStyleProperty::GetTopStitchModelTypeList(), QStringList({"OBJ", "Texture"}));
    EXPECT_DOUBLE_EQ(ConvertInchToMM(3, 16), 4.7625);
    EXPECT_DOUBLE_EQ(ConvertInchToMM(1, 1), 25.4);
    EXPECT_DOUBLE_EQ(ConvertInchToMM(1, 0), -1.0);
}

TEST_F(TopStitchStyleOffsetTest, OffsetByPresetIndex)
{
    // In every display unit the stored offset is the preset in millimetres.
    for (TSUnit unit : {UNIT_MILLIMETER, UNIT_CENTIMETER, UNIT_INCH}) {
        SCOPED_TRACE(int(unit));
        Library::GetInstance()->SetCurrentUnit(unit);
        const struct {
            int index;
            float millimetres;
        } cases[] = {{1, 0.0f}, {2, 0.79375f}, {5, 4.7625f}, {9, 12.7f}, {12, 25.4f}, {13, 0.0f}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.index);
            style.SetOffset(Library::GetInstance()->ToDisplayUnit(7.0f));
            style.SetStitchOffset(c.index);
            EXPECT_EQ(style.GetStitchOffset(), c.index);
            EXPECT_NEAR(style.GetOffsetInSystemUnit(), c.millimetres, 1e-4f);
        }
        // "N/A" stores its index and keeps the offset.
        style.SetStitchOffset(12);
        style.SetStitchOffset(0);
        EXPECT_EQ(style.GetStitchOffset(), 0);
        EXPECT_NEAR(style.GetOffsetInSystemUnit(), 25.4f, 1e-4f);
        EXPECT_NEAR(style.GetOffsetForUI(), Library::GetInstance()->ToDisplayUnit(25.4f), 1e-4f);
    }
}

TEST_F(TopStitchStyleOffsetTest, StitchCountEnablesThatManySlots)
{
    const struct {
        int index;
        int count;
    } cases[] = {{0, 0}, {2, 2}, {4, 4}, {7, 4}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        style.SetStitchCount(c.index);
        EXPECT_EQ(style.GetStitchCount(), c.count);
        EXPECT_EQ(style.GetUsingStitchNumber(), c.count + 1);
    }
}

TEST_F(TopStitchStyleOffsetTest, SequentialRecordGivesATextureStyle)
{
    style.SetStitchModelType(0);
    style.SetUseSameSpecification(true);
    style.SetUseSameMaterial(true);
    char buffer[4096] = {};
    FILE* file = fmemopen(buffer, sizeof buffer, "w+");
    ASSERT_NE(file, nullptr);
    TopStitchStyleProperty saved("Saved");
    ASSERT_TRUE(saved.Element::Save(file));
    std::rewind(file);
    EXPECT_TRUE(style.Load(file, QString(), 262));
    std::fclose(file);
    EXPECT_EQ(style.GetName(), "Saved");
    EXPECT_FALSE(style.IsStitchObj());
    EXPECT_EQ(style.GetStitchModelType(), 1);
    EXPECT_FALSE(style.GetUseSameSpecification());
    EXPECT_FALSE(style.GetUseSameMaterial());
}

TEST_F(TopStitchStyleOffsetTest, UsingListKeepsTheShownStylesInOrder)
{
    TopStitchStyleProperty a("A"), b("B"), c("C");
    TopStitchStylePropertyLibrary library;
    library.push_back(&a);
    library.push_back(&b);
    library.push_back(&c);
    b.HideOnListWidget();
    TopStitchStylePropertyLibrary out;
    out.push_back(&b);
    library.GetUsingTopStitchtylePropertyList(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], &b) << "appended after what out held";
    EXPECT_EQ(out[1], &a);
    EXPECT_EQ(out[2], &c);
    library.clear();
    out.clear();
}
