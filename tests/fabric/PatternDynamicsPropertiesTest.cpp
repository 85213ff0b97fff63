#include "registry/FabricDocumentFixture.h"

#include "fabric/Fabric.h"
#include "fabric/PatternDynamicsProperties.h"
#include "fabric/PatternPhysicalProperty.h"
#include "fabric/ResGarmentData.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

using Tessaline::PatternDynamicsProperties;
using Tessaline::ResGarmentData;

namespace {

// Stores what the setter is given, as the pattern does.
class StoringDynamics : public PatternDynamicsProperties {
  public:
    void SetAdditionalCollisionThickness(float thickness) override
    {
        m_AdditionalCollisionThickness = thickness;
        ++setterCalls;
    }
    int setterCalls = 0;
};

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File NewFile()
{
    return File(std::tmpfile(), &std::fclose);
}

void Put(FILE*) {}
template <typename T, typename... Rest> void Put(FILE* file, const T& value, const Rest&... rest)
{
    std::fwrite(&value, sizeof(T), 1, file);
    Put(file, rest...);
}

// A block of the newest binary form (versions 200 and later).
File PatternBlock(float lu, float lv, int layer, bool active, float thickness, bool freeze,
                  float pressure)
{
    File file = NewFile();
    Put(file.get(), lu, lv, layer, active, thickness, freeze, pressure);
    std::rewind(file.get());
    return file;
}

class PatternDynamicsPropertiesTest : public QorTestSupport::FabricDocumentFixture {};

TEST_F(PatternDynamicsPropertiesTest, DefaultsAndFlags)
{
    PatternDynamicsProperties record;
    EXPECT_EQ(record.GetLu(), 1.0f);
    EXPECT_EQ(record.GetLv(), 1.0f);
    EXPECT_EQ(record.GetLayer(), 0);
    EXPECT_EQ(record.GetAdditionalCollisionThicknessValue(), 2.5f);
    EXPECT_EQ(record.GetPressure(), 0.0f);
    EXPECT_FALSE(record.IsSolidified());
    EXPECT_EQ(record.GetSolidifyIntensity(), 170000.0f);
    EXPECT_TRUE(record.IsActivated());
    EXPECT_FALSE(record.IsFreezed());
    EXPECT_EQ(record.GetAdditionalCollisionThicknessArray(1), -1.0f);

    record.SetFreezeFlag(true);
    EXPECT_FALSE(record.IsActivated());
    EXPECT_TRUE(record.IsFreezed());
    // Inactive but frozen is not deactivated.
    EXPECT_FALSE(record.IsDeactivated());
    record.SetFreezeFlag(false);
    EXPECT_TRUE(record.IsDeactivated());
}

TEST_F(PatternDynamicsPropertiesTest, MapRoundTripAndMissingKeysKeepFields)
{
    StoringDynamics written;
    written.SetLu(1.1f);
    written.SetLv(0.9f);
    written.SetLayer(3);
    written.SetAdditionalCollisionThickness(1.25f);
    written.SetPressure(4.0f);
    written.SetSolidified(true);
    written.SetSolidifyIntensity(5000.0f);
    written.SetFreezeFlag(true);
    TSVariantMap map;
    written.Save(map);
    EXPECT_EQ(map.size(), 9u);

    PatternDynamicsProperties read;
    read.Load(nullptr, map, 300, nullptr, false, false, true);
    EXPECT_EQ(read.GetLu(), 1.1f);
    EXPECT_EQ(read.GetLv(), 0.9f);
    EXPECT_EQ(read.GetLayer(), 3);
    EXPECT_EQ(read.GetAdditionalCollisionThicknessValue(), 1.25f);
    EXPECT_EQ(read.GetPressure(), 4.0f);
    EXPECT_TRUE(read.IsSolidified());
    EXPECT_EQ(read.GetSolidifyIntensity(), 5000.0f);
    EXPECT_TRUE(read.IsFreezed());
    EXPECT_FALSE(read.IsActivated());

    map.remove("fPressure");
    read.SetPressure(7.0f);
    read.Load(nullptr, map, 300, nullptr, false, false, true);
    EXPECT_EQ(read.GetPressure(), 7.0f);
}

TEST_F(PatternDynamicsPropertiesTest, PerResolutionThicknessGoesToTheOldFilePresets)
{
    Tessaline::Pattern* pattern = AddPattern(library->GetFabric(0));
    const unsigned int id = ResGarmentData::IdentityOf(pattern);
    TSVariantMap map;
    map.addKeyVal("arrAdditionalCollisionThicknessArray",
                  TSVariantArray(std::vector<float>{1.5f, -1.0f}));
    map.addKeyVal("fAdditionalCollisionThickness", 9.0f);

    PatternDynamicsProperties plain;
    plain.Load(pattern, map, 300, nullptr, true, false, false);
    EXPECT_EQ(plain.GetAdditionalCollisionThicknessValue(), 1.5f);
    EXPECT_TRUE(library->GetResGarmentDataList().empty());

    PatternDynamicsProperties capable;
    capable.Load(pattern, map, 300, nullptr, true, false, true);
    EXPECT_EQ(capable.GetAdditionalCollisionThicknessValue(), 1.5f);
    ASSERT_EQ(library->GetResGarmentDataList().size(), 2u);
    for (const auto& preset : library->GetResGarmentDataList()) {
        ASSERT_EQ(preset->GetPatternPropertyList().size(), 1u);
        EXPECT_EQ(preset->GetPatternPropertyList()[0].patternId, id);
        EXPECT_EQ(preset->GetPatternPropertyList()[0].collisionThickness, 1.5f);
        EXPECT_EQ(preset->GetPatternPropertyList()[0].edgeLength, -1.0f);
    }
}

TEST_F(PatternDynamicsPropertiesTest, SecondPicksTheSecondResolutionValue)
{
    Tessaline::Pattern* pattern = AddPattern(library->GetFabric(0));
    TSVariantMap map;
    map.addKeyVal("arrAdditionalCollisionThicknessArray",
                  TSVariantArray(std::vector<float>{1.5f, 3.0f}));
    PatternDynamicsProperties first;
    first.Load(pattern, map, 300, nullptr, false, false, true);
    EXPECT_EQ(first.GetAdditionalCollisionThicknessValue(), 1.5f);
    PatternDynamicsProperties second;
    second.Load(pattern, map, 300, nullptr, true, false, true);
    EXPECT_EQ(second.GetAdditionalCollisionThicknessValue(), 3.0f);
    // The last preset holds element 0, the one before it element 1.
    auto& presets = library->GetResGarmentDataList();
    EXPECT_EQ(presets[1]->GetPatternPropertyList()[0].collisionThickness, 1.5f);
    EXPECT_EQ(presets[0]->GetPatternPropertyList()[0].collisionThickness, 3.0f);
}

TEST_F(PatternDynamicsPropertiesTest, MisshapenResolutionArrayFallsBackToTheSingleValue)
{
    TSVariantMap map;
    map.addKeyVal("arrAdditionalCollisionThicknessArray",
                  TSVariantArray(std::vector<float>{1.0f, 2.0f, 3.0f}));
    map.addKeyVal("fAdditionalCollisionThickness", 0.75f);
    PatternDynamicsProperties record;
    record.Load(nullptr, map, 300, nullptr, false, false, true);
    EXPECT_EQ(record.GetAdditionalCollisionThicknessValue(), 0.75f);
    EXPECT_TRUE(library->GetResGarmentDataList().empty());
}

TEST_F(PatternDynamicsPropertiesTest, NewestBinaryFormRoundTrips)
{
    PatternDynamicsProperties written;
    written.SetLu(1.2f);
    written.SetLayer(1);
    written.SetPressure(2.0f);
    written.SetFreezeFlag(true);
    File file = NewFile();
    ASSERT_TRUE(written.Save(file.get()));
    EXPECT_EQ(std::ftell(file.get()), 4 + 4 + 4 + 1 + 4 + 1 + 4);
    std::rewind(file.get());
    StoringDynamics read;
    ASSERT_TRUE(read.Load(file.get(), 300, nullptr));
    EXPECT_EQ(read.GetLu(), 1.2f);
    EXPECT_EQ(read.GetLayer(), 1);
    EXPECT_EQ(read.GetPressure(), 2.0f);
    EXPECT_TRUE(read.IsFreezed());
    EXPECT_EQ(read.GetAdditionalCollisionThicknessValue(), 2.5f);
}

// The version fixes of the legacy pattern block: the layer before 246 and the collision
// thickness (half a millimetre less) before 266.
struct VersionFixCase {
    unsigned int version;
    int expectedLayer;
    float expectedThickness;
};

constexpr VersionFixCase kVersionFixCases[] = {
    {240, 0, 2.5f}, {250, 2, 2.5f}, {260, 2, 2.5f}, {265, 2, 2.5f}, {266, 2, 3.0f}, {270, 2, 3.0f},
};

TEST_F(PatternDynamicsPropertiesTest, LegacyVersionFixes)
{
    for (const VersionFixCase& c : kVersionFixCases) {
        SCOPED_TRACE(c.version);
        File file = PatternBlock(1.0f, 1.0f, 2, true, 3.0f, false, 1.0f);
        StoringDynamics record;
        ASSERT_TRUE(record.Load(file.get(), c.version, nullptr));
        EXPECT_EQ(record.GetLayer(), c.expectedLayer);
        EXPECT_EQ(record.GetAdditionalCollisionThicknessValue(), c.expectedThickness);
    }
}

TEST_F(PatternDynamicsPropertiesTest, PressureOnlyFromVersion207)
{
    File file = NewFile();
    Put(file.get(), 1.0f, 1.0f, 0, true, 2.0f, false);
    std::rewind(file.get());
    StoringDynamics record;
    record.SetPressure(6.0f);
    ASSERT_TRUE(record.Load(file.get(), 205, nullptr));
    EXPECT_EQ(record.GetPressure(), 6.0f);
    EXPECT_EQ(std::fgetc(file.get()), EOF);
}

TEST_F(PatternDynamicsPropertiesTest, OldTextLineGivesThePatternValues)
{
    File file = NewFile();
    std::fputs("DynamicsProperties: 0.1 2 3 4 500 6 1.05 0.95 0.5 7 1 2.0\n", file.get());
    std::rewind(file.get());
    StoringDynamics record;
    ASSERT_TRUE(record.Load(file.get(), 30, nullptr));
    EXPECT_FLOAT_EQ(record.GetLu(), 1.05f);
    EXPECT_FLOAT_EQ(record.GetLv(), 0.95f);
    // Layer values are flags then; versions before 246 drop them in any case.
    EXPECT_EQ(record.GetLayer(), 0);
    EXPECT_TRUE(record.IsActivated());
    EXPECT_FLOAT_EQ(record.GetAdditionalCollisionThicknessValue(), 1.5f);
}

TEST_F(PatternDynamicsPropertiesTest, ShortOrMalformedBlocksAreRefused)
{
    File shortBlock = NewFile();
    Put(shortBlock.get(), 1.0f, 1.0f, 0);
    std::rewind(shortBlock.get());
    StoringDynamics record;
    EXPECT_FALSE(record.Load(shortBlock.get(), 270, nullptr));

    File wrongText = NewFile();
    std::fputs("Dynamics: 1 2 3\n", wrongText.get());
    std::rewind(wrongText.get());
    EXPECT_FALSE(record.Load(wrongText.get(), 40, nullptr));

    File shortText = NewFile();
    std::fputs("DynamicsProperties: 1 2 3\n", shortText.get());
    std::rewind(shortText.get());
    EXPECT_FALSE(record.Load(shortText.get(), 30, nullptr));
}

// The fabric values of the old text lines: the name by fabric type in the typed form and
// the bending of the oldest files, scaled and capped, shared by both directions.
struct TextFabricCase {
    unsigned int version;
    const char* line;
    const char* expectedName;
    float expectedBendingWeft;
    float expectedBendingWarp;
};

constexpr TextFabricCase kTextFabricCases[] = {
    {30, "DynamicsProperties: 0.1 2 3 4 2000 6 1 1 0.5 0 1 2.0\n", "Default", 100000.0f, 100000.0f},
    {30, "DynamicsProperties: 0.1 2 3 4 500 6 1 1 0.5 0 1 2.0\n", "Default", 50000.0f, 50000.0f},
    {40, "DynamicsProperties: 3 0.1 2 3 4 500 6 1 1 0.5 0 1 2.0\n", "Wool", 500.0f, 500.0f},
    {40, "DynamicsProperties: 7 0.1 2 3 4 500 6 1 1 0.5 0 1 2.0\n", "Kept", 500.0f, 500.0f},
    {45, "DynamicsProperties: \"Twill\" 4 0.1 2 3 4 500 6 1 1 0.5 0 1 2.0\n", "Twill", 500.0f,
     500.0f},
};

TEST_F(PatternDynamicsPropertiesTest, OldTextLinesFillTheFabricsPhysicalProperty)
{
    for (const TextFabricCase& c : kTextFabricCases) {
        SCOPED_TRACE(c.line);
        auto fabric = NewFabric(QStringLiteral("Old"));
        Tessaline::PatternPhysicalProperty before = fabric->GetPatternPhysicalProperty();
        before.SetPhysicalPropertyName(QStringLiteral("Kept"));
        fabric->SetPatternPhysicalProperty(before);
        File file = NewFile();
        std::fputs(c.line, file.get());
        std::rewind(file.get());
        StoringDynamics record;
        ASSERT_TRUE(record.Load(file.get(), c.version, fabric));
        const Tessaline::PatternPhysicalProperty read = fabric->GetPatternPhysicalProperty();
        EXPECT_EQ(read.GetPhysicalPropertyName(), QString::fromLatin1(c.expectedName));
        EXPECT_FLOAT_EQ(read.m_fBuK, c.expectedBendingWeft);
        EXPECT_FLOAT_EQ(read.m_fBvK, c.expectedBendingWarp);
        EXPECT_FLOAT_EQ(read.m_fSuK, 2.0f);
        EXPECT_FLOAT_EQ(read.m_fBuLR, 0.5f);
        EXPECT_FLOAT_EQ(read.m_fBvLR, 0.5f);
    }
}

TEST_F(PatternDynamicsPropertiesTest, BinaryBlocksBefore200CarryTheFabricValues)
{
    auto fabric = NewFabric(QStringLiteral("Old"));
    File file = NewFile();
    const QByteArray name("Denim");
    Put(file.get(), static_cast<int32_t>(name.size()));
    std::fwrite(name.constData(), 1, static_cast<std::size_t>(name.size()), file.get());
    // type, density, stretch weft and warp, shear, bending weft and warp, damping, lu, lv,
    // buckling ratio, layer, active, thickness, friction, buckling stiffness, freeze,
    // pressure
    Put(file.get(), 4, 0.2f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 0.3f, 1.1f, 0.9f, 0.25f, 1, true,
        2.0f, 0.4f, 7.0f, true, 3.0f);
    std::rewind(file.get());
    StoringDynamics record;
    ASSERT_TRUE(record.Load(file.get(), 120, fabric));
    EXPECT_EQ(std::fgetc(file.get()), EOF);
    const Tessaline::PatternPhysicalProperty read = fabric->GetPatternPhysicalProperty();
    EXPECT_EQ(read.GetPhysicalPropertyName(), QStringLiteral("Denim"));
    EXPECT_FLOAT_EQ(read.m_fBuK, 14.0f);
    EXPECT_FLOAT_EQ(read.m_fBvK, 15.0f);
    EXPECT_FLOAT_EQ(read.m_fFriction, 0.4f);
    EXPECT_FLOAT_EQ(read.m_fBucklingStiffnessV, 7.0f);
    EXPECT_FLOAT_EQ(record.GetLv(), 0.9f);
    EXPECT_TRUE(record.IsFreezed());
    EXPECT_FLOAT_EQ(record.GetPressure(), 3.0f);
    EXPECT_EQ(record.GetLayer(), 0); // versions before 246 drop the layer

    // From version 200 the block holds the pattern's values only.
    auto untouched = NewFabric(QStringLiteral("New"));
    const Tessaline::PatternPhysicalProperty kept = untouched->GetPatternPhysicalProperty();
    File newer = PatternBlock(1.0f, 1.0f, 0, true, 2.0f, false, 0.0f);
    ASSERT_TRUE(record.Load(newer.get(), 210, untouched));
    EXPECT_TRUE(untouched->GetPatternPhysicalProperty() == kept);
}

} // namespace
