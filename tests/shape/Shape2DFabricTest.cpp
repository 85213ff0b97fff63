// The fabrics of an inner shape: its own fabric, the pattern's fabric it uses by default,
// the partial fabric, their keys in the garment record, and the sketch defaults of a
// shape built with and without a registry.
#include "ShapeTestSupport.h"

#include "registry/FabricDocumentFixture.h"

#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

QString g_FabricFolder;

std::unique_ptr<Shape2D> InnerShape(bool closed)
{
    return std::make_unique<Shape2D>(Square(4), nullptr, closed, false, false);
}

// The shape's record passed through the variant file codec, as the garment file holds it.
TSVariantMap SavedThroughCodec(Shape2D& shape)
{
    TSVariantMap map;
    shape.SavePac(map);
    std::vector<char> bytes;
    EXPECT_TRUE(map.writeToMemory(bytes));
    TSVariantMap read;
    EXPECT_TRUE(read.readFromMemory(bytes));
    return read;
}

// A closed shape's record that carries a partial fabric named name.
TSVariantMap RecordWithPartialFabric(const QString& name, bool putOver, int percent)
{
    Shape2D source(Square(4), nullptr, true, false, false);
    TSVariantMap map;
    source.SavePac(map);
    Fabric fabric;
    fabric.SetName(name);
    TSVariantMap record;
    fabric.Save(record);
    map.addKeyVal("bPartialPropertyExist", true);
    map.addKeyVal("bAddPartialFabric", putOver);
    map.addKeyVal("iShaveOffPercent", int32_t(percent));
    map.addKeyVal("mapPartialFabric", std::move(record));
    return map;
}

} // namespace

TEST(Shape2DSketchDefaultsTest, ShapeWithoutRegistryTakesBuiltInSettingsAndMakesNone)
{
    Library::DestroyAllInstances();
    ASSERT_FALSE(Library::HasInstance());
    {
        Shape2D plain;
        Shape2D square(Square(4), nullptr, true, false, false);
        square.Initialize(true, ElementType::Shape2D);
        EXPECT_FALSE(Library::HasInstance());
        for (const Shape2D* shape : {&plain, &square}) {
            EXPECT_FLOAT_EQ(shape->GetSketchThickness(), 1.0f);
            EXPECT_EQ(shape->GetSketchLineType(), 0);
            EXPECT_EQ(shape->GetSketchColor().GetColor(),
                      vec4(50.0f / 255.0f, 5.0f / 255.0f, 105.0f / 255.0f, 1.0f));
        }
    }
    EXPECT_FALSE(Library::HasInstance());
}

class Shape2DFabricTest : public QorTestSupport::FabricDocumentFixture {};

TEST_F(Shape2DFabricTest, ClosedInnerShapeWearsThePatternFabricUntilToldOtherwise)
{
    auto patternFabric = NewFabric("Pattern fabric");
    auto ownFabric = NewFabric("Own fabric");
    Pattern* pattern = AddPattern(patternFabric);
    auto shape = InnerShape(true);
    shape->SetParentPattern(pattern);
    ASSERT_TRUE(shape->GetUseSameFabricAsPattern());

    shape->SetShapeFabric(ownFabric);
    EXPECT_EQ(shape->GetShapeFabric(), patternFabric);

    // Leaving the pattern's fabric starts from it, not from what was stored before.
    shape->SetUseSameFabricAsPattern(false);
    EXPECT_FALSE(shape->GetUseSameFabricAsPattern());
    EXPECT_EQ(shape->GetShapeFabric(), patternFabric);
    shape->SetShapeFabric(ownFabric);
    EXPECT_EQ(shape->GetShapeFabric(), ownFabric);

    // Back to the pattern's fabric, which follows the pattern.
    shape->SetUseSameFabricAsPattern(true);
    auto otherPatternFabric = NewFabric("Other pattern fabric");
    pattern->SetFabric(otherPatternFabric);
    EXPECT_EQ(shape->GetShapeFabric(), otherPatternFabric);
}

TEST_F(Shape2DFabricTest, OpenShapeHoleAndOrphanKeepTheirStoredFabric)
{
    auto patternFabric = NewFabric("Pattern fabric");
    auto ownFabric = NewFabric("Own fabric");
    Pattern* pattern = AddPattern(patternFabric);
    struct Case {
        const char* name;
        bool closed;
        bool hole;
        bool withPattern;
    };
    const Case cases[] = {
        {"open inner line", false, false, true},
        {"hole", true, true, true},
        {"closed shape without pattern", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = InnerShape(c.closed);
        shape->SetHole(c.hole);
        if (c.withPattern)
            shape->SetParentPattern(pattern);
        shape->SetShapeFabric(ownFabric);
        EXPECT_TRUE(shape->GetUseSameFabricAsPattern());
        EXPECT_EQ(shape->GetShapeFabric(), ownFabric);
        // Clearing the flag does not hand over the pattern's fabric either.
        shape->SetUseSameFabricAsPattern(false);
        EXPECT_EQ(shape->GetShapeFabric(), ownFabric);
    }
}

TEST_F(Shape2DFabricTest, ShapeWearingFabricsRoundTrips)
{
    auto first = NewFabric("First");
    auto second = NewFabric("Second");
    library->AddFabric(first, false, false);
    library->AddFabric(second, false, false);
    const unsigned int secondIndex = library->GetFabricIndex(second);
    ASSERT_NE(secondIndex, FabricLibrary::kNotFound);

    Shape2D partialSource;
    TSVariantMap withPartial = RecordWithPartialFabric("Fusing", false, 40);
    partialSource.LoadPac(withPartial, 1, nullptr, g_FabricFolder, 0);
    ASSERT_NE(partialSource.GetPartialFabric(), nullptr);
    partialSource.SetUseSameFabricAsPattern(false);
    partialSource.SetShapeFabric(second);

    TSVariantMap saved = SavedThroughCodec(partialSource);
    int32_t index = -2;
    ASSERT_TRUE(saved.toInt("iFabricIndex", index));
    EXPECT_EQ(index, int32_t(secondIndex));

    Shape2D loaded;
    loaded.LoadPac(saved, 1, nullptr, g_FabricFolder, 0);
    EXPECT_EQ(loaded.GetShapeFabric(), second);
    EXPECT_FALSE(loaded.GetUseSameFabricAsPattern());
    ASSERT_NE(loaded.GetPartialFabric(), nullptr);
    EXPECT_NE(loaded.GetPartialFabric(), partialSource.GetPartialFabric());
    EXPECT_EQ(loaded.GetPartialFabric()->GetName(), QStringLiteral("Fusing"));
    EXPECT_TRUE(loaded.GetShaveFabricOff());
    EXPECT_FALSE(loaded.GetPutFabricOver());
    EXPECT_EQ(loaded.GetShaveOffPercent(), 40);

    // The index counts from the caller's offset: fabrics of an earlier document come first.
    Shape2D shifted;
    TSVariantMap atFirst = SavedThroughCodec(partialSource);
    atFirst.addKeyVal("iFabricIndex", int32_t(secondIndex - 1));
    shifted.LoadPac(atFirst, 1, nullptr, g_FabricFolder, 0, 1);
    EXPECT_EQ(shifted.GetShapeFabric(), second);
}

TEST_F(Shape2DFabricTest, RecordWithoutPartialFabricCarriesNoPartialKeys)
{
    auto shape = InnerShape(true);
    TSVariantMap saved = SavedThroughCodec(*shape);
    int32_t index = 0;
    ASSERT_TRUE(saved.toInt("iFabricIndex", index));
    EXPECT_EQ(index, -1);
    bool present = true;
    ASSERT_TRUE(saved.toBool("bPartialPropertyExist", present));
    EXPECT_FALSE(present);
    EXPECT_FALSE(saved.isValid("bAddPartialFabric"));
    EXPECT_FALSE(saved.isValid("iShaveOffPercent"));
    EXPECT_FALSE(saved.isValid("mapPartialFabric"));
    Shape2D loaded;
    loaded.LoadPac(saved, 1, nullptr, g_FabricFolder, 0);
    EXPECT_EQ(loaded.GetPartialFabric(), nullptr);
    EXPECT_FALSE(loaded.GetPutFabricOver());
    EXPECT_FALSE(loaded.GetShaveFabricOff());
}

TEST_F(Shape2DFabricTest, PartialFabricCountsOnlyOnClosedNonHoleShapes)
{
    Shape2D shape;
    shape.LoadPac(RecordWithPartialFabric("Patch", true, 100), 1, nullptr, g_FabricFolder, 0);
    ASSERT_NE(shape.GetPartialFabric(), nullptr);
    EXPECT_TRUE(shape.GetPutFabricOver());
    shape.SetHole(true);
    EXPECT_EQ(shape.GetPartialFabric(), nullptr);
    // The hole keeps it: saved, and back when it is no hole any more.
    TSVariantMap saved = SavedThroughCodec(shape);
    bool present = false;
    EXPECT_TRUE(saved.toBool("bPartialPropertyExist", present));
    EXPECT_TRUE(present);
    shape.SetHole(false);
    EXPECT_NE(shape.GetPartialFabric(), nullptr);

    Shape2D open(Square(4), nullptr, false, false, false);
    TSVariantMap openRecord;
    open.SavePac(openRecord);
    TSVariantMap partial = RecordWithPartialFabric("Patch", true, 100);
    TSVariantMap fabric;
    ASSERT_TRUE(partial.toMap("mapPartialFabric", fabric));
    openRecord.addKeyVal("bPartialPropertyExist", true);
    openRecord.addKeyVal("mapPartialFabric", std::move(fabric));
    Shape2D loadedOpen;
    loadedOpen.LoadPac(openRecord, 1, nullptr, g_FabricFolder, 0);
    EXPECT_EQ(loadedOpen.GetPartialFabric(), nullptr);
    TSVariantMap resaved = SavedThroughCodec(loadedOpen);
    EXPECT_TRUE(resaved.isValid("mapPartialFabric"));
}

TEST_F(Shape2DFabricTest, FabricIndexOutsideTheLibraryGivesNoFabric)
{
    auto kept = NewFabric("Kept");
    library->AddFabric(kept, false, false);
    const int32_t size = int32_t(library->GetFabricListSize());
    struct Case {
        const char* name;
        bool hasKey;
        int32_t index;
        unsigned int offset;
        bool keepsFabric;
    };
    const Case cases[] = {
        {"index at the library's size", true, size, 0, true},
        {"index past the library from an offset", true, 1, unsigned(size), true},
        {"largest index", true, INT32_MAX, unsigned(size), true},
        {"negative index releases", true, -1, 0, false},
        {"absent key releases", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = InnerShape(true);
        TSVariantMap map;
        source->SavePac(map);
        map.remove("iFabricIndex");
        if (c.hasKey)
            map.addKeyVal("iFabricIndex", c.index);
        Shape2D loaded;
        loaded.SetUseSameFabricAsPattern(false);
        loaded.SetShapeFabric(kept);
        loaded.LoadPac(map, 1, nullptr, g_FabricFolder, 0, c.offset);
        EXPECT_EQ(loaded.GetShapeFabric(), c.keepsFabric ? kept : nullptr);
    }
}

TEST_F(Shape2DFabricTest, InitializeAndClearReleaseBothFabrics)
{
    auto own = NewFabric("Own");
    for (const bool viaClear : {false, true}) {
        SCOPED_TRACE(viaClear ? "Clear" : "Initialize");
        Shape2D shape;
        shape.LoadPac(RecordWithPartialFabric("Patch", false, 30), 1, nullptr, g_FabricFolder, 0);
        shape.SetUseSameFabricAsPattern(false);
        shape.SetShapeFabric(own);
        ASSERT_NE(shape.GetPartialFabric(), nullptr);
        const std::weak_ptr<Fabric> partial = shape.GetPartialFabric();
        if (viaClear)
            shape.Clear();
        else
            shape.Initialize(true, ElementType::Shape2D);
        EXPECT_EQ(shape.GetShapeFabric(), nullptr);
        EXPECT_TRUE(partial.expired());
        EXPECT_EQ(own.use_count(), 1);
    }
}
