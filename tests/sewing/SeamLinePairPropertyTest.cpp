// The settings a sewing shares with its seam line pairs: defaults, copies, the variant-map
// record and the legacy sequential record.
#include "mathsim/TSVariantMap.h"
#include "sewing/SewingTestFiles.h"
#include "sewing/SeamLinePairProperty.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

using Tessaline::SeamLinePairProperty;

using SewingTestFiles::TempFile;

namespace {

// Exposes the fields so that the tests can set and read every one of them.
class ProbeProperty : public SeamLinePairProperty {
  public:
    ProbeProperty() { Initialize(); }
    using SeamLinePairProperty::m_bActive;
    using SeamLinePairProperty::m_bAddedByUser;
    using SeamLinePairProperty::m_bOffsetOnBoundary;
    using SeamLinePairProperty::m_bPuckeringShow;
    using SeamLinePairProperty::m_bShow;
    using SeamLinePairProperty::m_bShowSeam;
    using SeamLinePairProperty::m_bSubLayerDirection;
    using SeamLinePairProperty::m_bSubLayerFace;
    using SeamLinePairProperty::m_bUseSubLayer;
    using SeamLinePairProperty::m_fBKScale;
    using SeamLinePairProperty::m_fRestSineAngle;
    using SeamLinePairProperty::m_SeamOn3DType;
    using SeamLinePairProperty::m_TopStitchStyleDirectionType;

    // Every field away from its default.
    void SetAllAwayFromDefaults()
    {
        m_bShow = false;
        m_bPuckeringShow = true;
        m_bShowSeam = true;
        m_SeamOn3DType = Tessaline::TS_SEAM_ON_3D_SEAM_B;
        m_bUseSubLayer = true;
        m_bSubLayerDirection = false;
        m_bSubLayerFace = false;
        m_bActive = false;
        m_fRestSineAngle = -0.5f;
        m_fBKScale = 1.4f;
        m_TopStitchStyleDirectionType = Tessaline::TS_TOP_STITCH_SEAM_BOTH;
        m_bOffsetOnBoundary = true;
        m_bAddedByUser = false;
    }
};

void ExpectDefaults(const ProbeProperty& p)
{
    EXPECT_TRUE(p.m_bShow);
    EXPECT_FALSE(p.m_bPuckeringShow);
    EXPECT_FALSE(p.m_bShowSeam);
    EXPECT_EQ(p.m_SeamOn3DType, Tessaline::TS_SEAM_ON_3D_BOTH);
    EXPECT_FALSE(p.m_bUseSubLayer);
    EXPECT_TRUE(p.m_bSubLayerDirection);
    EXPECT_TRUE(p.m_bSubLayerFace);
    EXPECT_TRUE(p.m_bActive);
    EXPECT_FLOAT_EQ(p.m_fRestSineAngle, 0.0f);
    EXPECT_FLOAT_EQ(p.m_fBKScale, 1.0f);
    EXPECT_EQ(p.m_TopStitchStyleDirectionType, Tessaline::TS_TOP_STITCH_SEAM_A);
    EXPECT_FALSE(p.m_bOffsetOnBoundary);
    EXPECT_TRUE(p.m_bAddedByUser);
    EXPECT_TRUE(p.IsEditable());
}

void ExpectAwayFromDefaults(const ProbeProperty& p, bool withSubLayer)
{
    EXPECT_FALSE(p.m_bShow);
    EXPECT_TRUE(p.m_bPuckeringShow);
    EXPECT_TRUE(p.m_bShowSeam);
    EXPECT_EQ(p.m_SeamOn3DType, Tessaline::TS_SEAM_ON_3D_SEAM_B);
    EXPECT_FALSE(p.m_bActive);
    EXPECT_FLOAT_EQ(p.m_fRestSineAngle, -0.5f);
    EXPECT_FLOAT_EQ(p.m_fBKScale, 1.4f);
    EXPECT_EQ(p.m_TopStitchStyleDirectionType, Tessaline::TS_TOP_STITCH_SEAM_BOTH);
    EXPECT_TRUE(p.m_bOffsetOnBoundary);
    EXPECT_FALSE(p.m_bAddedByUser);
    EXPECT_FALSE(p.IsEditable());
    EXPECT_EQ(p.m_bUseSubLayer, withSubLayer);
    EXPECT_EQ(p.m_bSubLayerDirection, !withSubLayer);
    EXPECT_EQ(p.m_bSubLayerFace, !withSubLayer);
}

} // namespace

TEST(SeamLinePairPropertyTest, InitializeSetsTheDefaultsOverAnyEarlierValues)
{
    ProbeProperty p;
    ExpectDefaults(p);
    p.SetAllAwayFromDefaults();
    p.Initialize();
    ExpectDefaults(p);
}

TEST(SeamLinePairPropertyTest, CopyAndCopyConstructionTakeEveryFieldIncludingTheSubLayer)
{
    ProbeProperty source;
    source.SetAllAwayFromDefaults();
    ProbeProperty copied;
    copied.Copy(source);
    ExpectAwayFromDefaults(copied, true);

    const ProbeProperty constructed(source);
    ExpectAwayFromDefaults(constructed, true);
}

TEST(SeamLinePairPropertyTest, VariantMapHoldsTheThirteenKeysInOrderAndRoundTrips)
{
    ProbeProperty source;
    source.SetAllAwayFromDefaults();
    TSVariantMap map;
    source.Save(map);

    const char* const kKeys[] = {"bShow",
                                 "bPuckeringShow",
                                 "bShowSeam",
                                 "enSeamOn3D",
                                 "bAddedByUser",
                                 "bActive",
                                 "fBKScale",
                                 "fRestSineAngle",
                                 "enTopStitchStyleDirectionType",
                                 "bOffsetOnBoundary",
                                 "bUseSubLayer",
                                 "bSubLayerDirection",
                                 "bSubLayerFace"};
    ASSERT_EQ(map.size(), std::size(kKeys));
    std::size_t index = 0;
    for (const auto& entry : map)
        EXPECT_EQ(entry.key, kKeys[index++]);

    int32_t seamOn3D = -1;
    ASSERT_TRUE(map.toInt("enSeamOn3D", seamOn3D));
    EXPECT_EQ(seamOn3D, 2);

    std::vector<char> bytes;
    ASSERT_TRUE(map.writeToMemory(bytes));
    TSVariantMap read;
    ASSERT_TRUE(read.readFromMemory(bytes));
    ProbeProperty loaded;
    loaded.Load(read, 0);
    ExpectAwayFromDefaults(loaded, true);
}

TEST(SeamLinePairPropertyTest, AbsentKeysKeepDefaultsAndAWrongEnumTypeIsReportedOnce)
{
    ProbeProperty empty;
    empty.Load(TSVariantMap(), 3);
    ExpectDefaults(empty);

    TSVariantMap map;
    map.addKeyVal("enSeamOn3D", std::string("Both"));
    map.addKeyVal("bShow", false);
    ProbeProperty p;
    testing::internal::CaptureStdout();
    p.Load(map, 3);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Wrong type-conversion : toEnum() \n");
    EXPECT_EQ(p.m_SeamOn3DType, Tessaline::TS_SEAM_ON_3D_BOTH);
    EXPECT_FALSE(p.m_bShow);
}

TEST(SeamLinePairPropertyTest, LegacyFormHasTwentyTwoBytesWithoutSubLayerAndRoundTrips)
{
    TempFile file(std::tmpfile());
    ASSERT_TRUE(file);
    ProbeProperty source;
    source.SetAllAwayFromDefaults();
    ASSERT_TRUE(source.Save(file.get()));
    // Three flags, an enum, two flags, two floats, an enum and a flag: 3+4+2+4+4+4+1.
    EXPECT_EQ(std::ftell(file.get()), 22);

    std::rewind(file.get());
    ProbeProperty loaded;
    ASSERT_TRUE(loaded.Load(file.get(), 0));
    // The sub-layer fields are not in the legacy form: they keep their defaults.
    ExpectAwayFromDefaults(loaded, false);
}

TEST(SeamLinePairPropertyTest, LegacyReadOfAShortRecordReportsFailure)
{
    TempFile file(std::tmpfile());
    ASSERT_TRUE(file);
    ProbeProperty source;
    ASSERT_TRUE(source.Save(file.get()));
    // Keep everything but the last flag byte.
    std::rewind(file.get());
    char bytes[21];
    ASSERT_EQ(std::fread(bytes, 1, sizeof bytes, file.get()), sizeof bytes);
    TempFile shorter(std::tmpfile());
    ASSERT_EQ(std::fwrite(bytes, 1, sizeof bytes, shorter.get()), sizeof bytes);
    std::rewind(shorter.get());
    ProbeProperty loaded;
    EXPECT_FALSE(loaded.Load(shorter.get(), 0));
    EXPECT_FALSE(loaded.Load(nullptr, 0));
}
