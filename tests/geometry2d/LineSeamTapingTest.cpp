// Seam taping of a line: the taping fabric that exists exactly while taping is on, the
// taping values through the nonlinear sliders, copying, and the records that carry the
// fabric (the variant map, and the legacy binary record of version 260).
#include "LineLegacyWriter.h"

#include "support/RegistryFixture.h"

#include "core/geometry/SliderUtility.h"
#include "fabric/Fabric.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Tessaline;

class LineSeamTapingTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        points.push_back(new Point(vec2(0, 0), false));
        points.push_back(new Point(vec2(100, 0), false));
        points.UpdateIndex();
    }

    std::unique_ptr<Line> NewLine()
    {
        return std::make_unique<Line>(points[0], points[1], nullptr, false, CombinationGID());
    }

    PointList points{true};
};

namespace {

// The legacy binary physical-property record: version 6, the name, then the values.
void PutPhysicalRecord(Geometry2DTestSupport::LegacyWriter& writer, float stretch)
{
    const char name[] = "Tape";
    writer.Put<int32_t>(6).Put<uint32_t>(uint32_t(std::strlen(name)));
    std::fwrite(name, 1, std::strlen(name), writer.File());
    const float values[] = {0.0002f, stretch, stretch, 5000.0f, 300.0f, 0.2f,
                            0.5f,    0.5f,    0.3f,    1.0f,    1.0f,   300.0f};
    for (float value : values)
        writer.Put(value);
}

} // namespace

TEST_F(LineSeamTapingTest, TapingFabricExistsExactlyWhileTapingIsOn)
{
    std::unique_ptr<Line> line = NewLine();
    EXPECT_FALSE(line->IsLineSeamTaping());
    EXPECT_EQ(line->GetSeamTapingFabric(), nullptr);
    EXPECT_EQ(line->GetSeamTapingStretch(), 0.0f);
    line->SetSeamTapingShear(50.0f); // nothing to set
    EXPECT_EQ(line->GetSeamTapingShear(), 0.0f);

    line->SetLineToSeamTaping(true);
    ASSERT_TRUE(line->IsLineSeamTaping());
    const std::shared_ptr<Fabric> first = line->GetSeamTapingFabric();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPhysicalPropertyName(), QString("Fusible_Rigid"));
    line->SetLineToSeamTaping(true);
    EXPECT_NE(line->GetSeamTapingFabric(), first); // a new fabric each time
    EXPECT_EQ(line->GetSeamTapingFabric()->GetPhysicalPropertyName(), QString("Fusible_Rigid"));

    line->SetLineToSeamTaping(false);
    EXPECT_FALSE(line->IsLineSeamTaping());
    EXPECT_EQ(line->GetSeamTapingFabric(), nullptr);
}

TEST_F(LineSeamTapingTest, TapingValuesGoThroughTheSliders)
{
    std::unique_ptr<Line> line = NewLine();
    line->SetLineToSeamTaping(true);
    const std::shared_ptr<Fabric>& fabric = line->GetSeamTapingFabric();
    line->SetSeamTapingStretch(40.7f); // truncated to 40
    EXPECT_EQ(line->GetSeamTapingStretch(), 40.0f);
    EXPECT_FLOAT_EQ(fabric->GetSuK(), GetRealValueOnNonlinearSlider(40, PROPERTY_STRETCH_WARP));
    EXPECT_FLOAT_EQ(fabric->GetSvK(), fabric->GetSuK());
    line->SetSeamTapingShear(25.0f);
    EXPECT_EQ(line->GetSeamTapingShear(), 25.0f);
    EXPECT_FLOAT_EQ(fabric->GetHK(), GetRealValueOnNonlinearSlider(25, PROPERTY_SHEAR));
    line->SetSeamTapingBending(60.0f);
    EXPECT_EQ(line->GetSeamTapingBending(), 60.0f);
    EXPECT_FLOAT_EQ(fabric->GetBvK(), fabric->GetBuK());
}

TEST_F(LineSeamTapingTest, CopiesTakeTheTapingPhysicsInAFabricOfTheirOwn)
{
    std::unique_ptr<Line> source = NewLine();
    source->SetLineToSeamTaping(true);
    source->SetSeamTapingStretch(30.0f);
    source->SetSeamTapingWidth(14.0f);
    Line copy(*source);
    ASSERT_TRUE(copy.IsLineSeamTaping());
    EXPECT_NE(copy.GetSeamTapingFabric(), source->GetSeamTapingFabric());
    EXPECT_EQ(copy.GetSeamTapingStretch(), 30.0f);
    EXPECT_FLOAT_EQ(copy.GetSeamTapingWidth(), 14.0f);

    std::unique_ptr<Line> plain = NewLine();
    copy.CopyProperties(plain.get());
    EXPECT_FALSE(copy.IsLineSeamTaping());
    EXPECT_EQ(copy.GetSeamTapingFabric(), nullptr);
}

TEST_F(LineSeamTapingTest, VariantRecordCarriesTheTapingFabric)
{
    std::unique_ptr<Line> plain = NewLine();
    TSVariantMap plainMap;
    plain->SavePac(plainMap, false);
    EXPECT_TRUE(plainMap.isValid("mapSeamTapingFabric"));
    Line readPlain;
    ASSERT_TRUE(readPlain.LoadPac(plainMap, 270, points, 7));
    EXPECT_EQ(readPlain.GetSeamTapingFabric(), nullptr);

    std::unique_ptr<Line> taped = NewLine();
    taped->SetLineToSeamTaping(true);
    taped->SetSeamTapingShear(33.0f);
    TSVariantMap map;
    taped->SavePac(map, false);
    std::vector<char> bytes;
    ASSERT_TRUE(map.writeToMemory(bytes));
    TSVariantMap stored;
    ASSERT_TRUE(stored.readFromMemory(bytes));
    Line read;
    ASSERT_TRUE(read.LoadPac(stored, 270, points, 7));
    ASSERT_TRUE(read.IsLineSeamTaping());
    EXPECT_EQ(read.GetSeamTapingShear(), 33.0f);
    EXPECT_FLOAT_EQ(read.GetSeamTapingFabric()->GetHK(), taped->GetSeamTapingFabric()->GetHK());
}

TEST_F(LineSeamTapingTest, LegacyRecordOfVersion260CarriesTheTapingPhysics)
{
    struct Case {
        bool taped;
        bool complete;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "taped " << c.taped << ", complete " << c.complete);
        std::unique_ptr<Line> line = NewLine();
        if (c.taped)
            line->SetLineToSeamTaping(true);
        Geometry2DTestSupport::LegacyWriter writer;
        writer.Record(*line, 260);
        writer.Put(16.0f); // the tape width
        if (c.complete)
            PutPhysicalRecord(writer, 123456.0f);
        else
            writer.Put<int32_t>(6);
        Line read;
        const bool ok = read.LoadPac(writer.Rewound(), 260, points, 7);
        EXPECT_EQ(ok, c.complete);
        if (!ok)
            continue;
        EXPECT_FLOAT_EQ(read.GetSeamTapingWidth(), 16.0f);
        EXPECT_EQ(read.IsLineSeamTaping(), c.taped);
        if (c.taped) {
            EXPECT_FLOAT_EQ(read.GetSeamTapingFabric()->GetSuK(), 123456.0f);
        }
    }
}
