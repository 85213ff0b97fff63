// A topstitch style: copying and comparing its values, its thumbnail, the preset lists, its
// offset by preset index through the display unit, its stitch count, and the flags of the
// sequential record.
#include "core/text/UnitUtility.h"
#include "registry/Library.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"

#include <gtest/gtest.h>

#include <QtGui/QPixmap>

using namespace Tessaline;

struct TopStitchStylePropertyTest : ::testing::Test {
    void TearDown() override { Library::DestroyInstance(); }
    TopStitchStyleProperty style;
};

TEST_F(TopStitchStylePropertyTest, PresetListsAndInchConversion)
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

TEST_F(TopStitchStylePropertyTest, OffsetByPresetIndex)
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

TEST_F(TopStitchStylePropertyTest, StitchCountEnablesThatManySlots)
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

TEST_F(TopStitchStylePropertyTest, SequentialRecordGivesATextureStyle)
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

TEST_F(TopStitchStylePropertyTest, UsingListKeepsTheShownStylesInOrder)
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

TEST_F(TopStitchStylePropertyTest, CopyTakesTheStitchValuesAndComparesByThem)
{
    TopStitchStyleProperty source("Blue");
    source.SetStitchCount(2);
    source.SetStitchOffset(5);
    source.SetStitchModelType(1);
    EXPECT_FALSE(style.IsSameValueTo(source));

    style = source;
    EXPECT_TRUE(style.IsSameValueTo(source));
    EXPECT_TRUE(style == source);
    EXPECT_EQ(style.GetStitchCount(), 2);
    EXPECT_EQ(style.GetUsingStitchNumber(), 3);
    EXPECT_EQ(style.GetStitchOffset(), 5);
    EXPECT_FLOAT_EQ(style.GetOffsetInSystemUnit(), source.GetOffsetInSystemUnit());
    EXPECT_EQ(style.GetStitchModelType(), 1);
    // Its own stitches, not the source's.
    EXPECT_NE(style.GetMultiStitchProperty(), source.GetMultiStitchProperty());
    source.SetStitchCount(0);
    EXPECT_FALSE(style.IsSameValueTo(source));
    EXPECT_FALSE(style == source);

    // Same values under another name: the same value, not the same style.
    TopStitchStyleProperty other("Red");
    other.SetMultiStitchProperty(style.GetMultiStitchProperty());
    EXPECT_TRUE(other.IsSameValueTo(style));
    EXPECT_FALSE(other == style);

    // Copying onto itself keeps the name and the values.
    other.SetTopStitchStyleProperty(&other);
    EXPECT_EQ(other.GetName(), "Red");
    EXPECT_EQ(other.GetStitchCount(), 2);
    other.SetTopStitchStyleProperty(nullptr);
    EXPECT_EQ(other.GetName(), "Red");
}

TEST_F(TopStitchStylePropertyTest, ThumbnailComesFromTheBaseImageAndCleanReleasesAll)
{
    EXPECT_TRUE(
        TopStitchStyleProperty::GetSSTBaseFilePath().endsWith("Preset/DefaultImage/SST_base.png"));
    ASSERT_NE(style.GetThumbnailImage(), nullptr);
    style.SetStitchModelType(1);
    style.Clean();
    EXPECT_EQ(style.GetThumbnailImage(), nullptr);
    EXPECT_EQ(style.GetMultiStitchProperty(), nullptr);
    EXPECT_TRUE(style.IsStitchObj());
    // Without stitches the stitch operations keep their defaults.
    style.SetStitchOffset(3);
    style.SetStitchCount(2);
    EXPECT_EQ(style.GetStitchOffset(), -1);
    EXPECT_EQ(style.GetStitchCount(), 0);
    EXPECT_EQ(style.GetUsingStitchNumber(), 0);
    EXPECT_EQ(style.GetOffsetForUI(), 0.0f);
    style.SetMultiStitchProperty(nullptr);
    EXPECT_NE(style.GetMultiStitchProperty(), nullptr);
    style.UpdateThumbnailImage();
    EXPECT_NE(style.GetThumbnailImage(), nullptr);
}

TEST_F(TopStitchStylePropertyTest, RenamingAndColourwayThumbnailKeepTheRegistryState)
{
    style.SetNameByProperty("Twin needle");
    EXPECT_EQ(style.GetName(), "Twin needle");
    Library* library = Library::GetInstance();
    const unsigned int current = library->GetCurrentCoordinationIndex();
    EXPECT_NE(style.GetThumbnailImage(current + 1), nullptr);
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), current);
    // A style that the registry does not show has no row.
    EXPECT_LT(style.GetIndex(), 0);
}
