// The faces a thick region's strip shows on in 3D, from the style of its kind, and the
// render side the stitch and puckering styles keep.

#include "support/RegistryFixture.h"

#include "core/system/CommonUtility.h"
#include "mathsim/TSVariantMap.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/SeamlineNormalMapProperty.h"
#include "sewingstyle/StitchNormalMapProperty.h"
#include "sewingstyle/StitchProperty.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Tessaline::PrintOverlayRenderType;
using Tessaline::PuckeringProperty;
using Tessaline::StitchProperty;
using Tessaline::ThickParametricLine;
using Tessaline::ThickRegion;

class ThickRegionRenderSideTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    }
    void TearDown() override
    {
        Tessaline::CommonUtility::EnableThrowWhenAssert(false);
        RegistryFixture::TearDown();
    }
};

TEST_F(ThickRegionRenderSideTest, EachKindShowsOnTheSideItsStyleAsks)
{
    StitchProperty frontStitch;
    StitchProperty backStitch;
    backStitch.SetRenderType(2);
    Tessaline::StitchNormalMapProperty* backRelief = backStitch.CreateStitchNormalMap();
    PuckeringProperty bothPuckering; // a new style shows on both faces
    PuckeringProperty backPuckering;
    backPuckering.SetRenderType(PrintOverlayRenderType(2));
    Tessaline::SeamlineNormalMapProperty seamRelief;
    ThickParametricLine outerAllowance(ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
    ThickParametricLine symbol(ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
    const auto center = Tessaline::THICK_REGION_POSITION_CENTER;

    struct Case {
        const char* what;
        std::function<ThickRegion*()> make;
        int side;
    } const cases[] = {
        {"stitch",
         [&] { return new ThickRegion(nullptr, &backStitch, false, center, false, false); }, 2},
        {"stitch of the default side",
         [&] { return new ThickRegion(nullptr, &frontStitch, false, center, false, false); }, 1},
        {"stitch region without stitch", [] { return new ThickRegion(); }, 1},
        {"new puckering style",
         [&] { return new ThickRegion(nullptr, &bothPuckering, center, false); }, 0},
        {"puckering", [&] { return new ThickRegion(nullptr, &backPuckering, center, false); }, 2},
        {"puckering region without style",
         [&] {
             return new ThickRegion(nullptr, static_cast<PuckeringProperty*>(nullptr), center,
                                    false);
         },
         1},
        {"seam-line normal map",
         [&] { return new ThickRegion(nullptr, &seamRelief, center, false); }, 0},
        {"seam-line normal map without style",
         [&] {
             return new ThickRegion(nullptr,
                                    static_cast<Tessaline::SeamlineNormalMapProperty*>(nullptr),
                                    center, false);
         },
         1},
        {"stitch normal map, its stitch's side",
         [&] { return new ThickRegion(nullptr, backRelief, false); }, 2},
        {"stitch normal map without style",
         [&] {
             return new ThickRegion(
                 nullptr, static_cast<Tessaline::StitchNormalMapProperty*>(nullptr), false);
         },
         1},
        {"outer seam allowance",
         [&] {
             return new ThickRegion(&outerAllowance,
                                    static_cast<Tessaline::ThickRegionProperty*>(nullptr), center,
                                    0.0f, false);
         },
         1},
        {"pattern symbol",
         [&] {
             return new ThickRegion(&symbol, static_cast<Tessaline::ThickRegionProperty*>(nullptr),
                                    center, 0.0f, false);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<ThickRegion> region(c.make());
        EXPECT_EQ(int(region->GetRenderType()), c.side);
    }
}

TEST_F(ThickRegionRenderSideTest, ARegionOrReliefWithoutItsOwnerFailsTheCheck)
{
    // A property region of a line that is neither an outer seam allowance nor a symbol line
    // does not reach 3D.
    ThickParametricLine hem(ThickParametricLine::THICK_LINE_HEM);
    const ThickRegion hemRegion(&hem, static_cast<Tessaline::ThickRegionProperty*>(nullptr),
                                Tessaline::THICK_REGION_POSITION_CENTER, 0.0f, false);
    EXPECT_ANY_THROW(hemRegion.GetRenderType());
    const Tessaline::StitchNormalMapProperty orphan;
    EXPECT_ANY_THROW(orphan.GetRenderType());
}

TEST_F(ThickRegionRenderSideTest, APuckeringStyleKeepsItsSideInItsRecordAndCopies)
{
    PuckeringProperty back;
    back.SetRenderType(PrintOverlayRenderType(2));
    TSVariantMap record;
    back.Save(record);

    PuckeringProperty read;
    ASSERT_EQ(int(read.GetRenderType()), 0);
    EXPECT_NE(read, back);
    read.Load(record, QString(), 1);
    EXPECT_EQ(int(read.GetRenderType()), 2);
    EXPECT_EQ(read, back);

    // A side stored as another kind of value is not taken.
    TSVariantMap wrongKind;
    wrongKind.addKeyVal("enRenderType", TSVariant(1.0f));
    read.Load(wrongKind, QString(), 1);
    EXPECT_EQ(int(read.GetRenderType()), 2);

    PuckeringProperty copy;
    copy = back;
    EXPECT_EQ(int(copy.GetRenderType()), 2);
}

} // namespace
