#include "cloth/DisplayMode.h"
#include "core/geometry/AngleSnap.h"
#include "core/system/CommonUtility.h"
#include "core/ui/ModeTests.h"
#include "core/system/SignalSlotUtility.h"
#include "sewingstyle/PrintOverlayRenderType.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QAction>

#include <set>

using Tessaline::CommonUtility;
using Tessaline::ComputeAngleForSnap;
using Tessaline::DisplayMode;
using Tessaline::GetPrintOverlayRenderingCondition;
using Tessaline::IsAvatarORJointType;
using Tessaline::IsAvatarTapeMode;
using Tessaline::IsMeasureMode;
using Tessaline::IsParametricBasePolylineMode;
using Tessaline::MODE_3D;
using Tessaline::PrintOverlayRenderType;
using Tessaline::TSConnectSingnalSlot;

namespace {

// Every 3D mode value from 0 to MODE3D_INVALID and one beyond each end, checked against
// the set of values for which the predicate must hold.
void ExpectModeTestsPredicate(bool (*predicate)(MODE_3D), const std::set<int>& trueFor)
{
    for (int value = -1; value <= Tessaline::MODE3D_INVALID + 1; ++value)
        EXPECT_EQ(predicate(static_cast<MODE_3D>(value)), trueFor.count(value) == 1) << value;
}

} // namespace

TEST(ModeTests, MeasureModesAreTheAvatarMeasures)
{
    ExpectModeTestsPredicate(IsMeasureMode, {2, 3, 4, 5, 6, 7});
}

TEST(ModeTests, AvatarTapeModesIncludeTacksOnTheAvatarAndLinePins)
{
    ExpectModeTestsPredicate(IsAvatarTapeMode, {24, 35, 36, 37, 38});
}

TEST(ModeTests, ParametricBasePolylineModeIsTheChalkShapeTool)
{
    ExpectModeTestsPredicate(IsParametricBasePolylineMode, {33});
}

TEST(ModeTests, AvatarOrJointTypes)
{
    const std::set<int> accepted = {4, 12, 23};
    for (int type = -1; type <= 80; ++type)
        EXPECT_EQ(IsAvatarORJointType(type), accepted.count(type) == 1) << type;
}

TEST(ModeTests, PrintOverlayConditionByDisplayModeAndRenderType)
{
    struct Case {
        int displayMode;
        int renderType;
        int condition;
    };
    const Case cases[] = {{0, 0, 3}, {0, 1, 4}, {0, 2, 5}, {8, 0, 3}, {8, 1, 4}, {8, 2, 5},
                          {1, 0, 0}, {9, 1, 1}, {7, 2, 2}, {2, 1, 1}, {5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(
            GetPrintOverlayRenderingCondition(static_cast<DisplayMode>(c.displayMode),
                                              static_cast<PrintOverlayRenderType>(c.renderType)),
            c.condition)
            << c.displayMode << " " << c.renderType;
}

TEST(ModeTests, UnknownPrintOverlayRenderTypeFailsTheInternalCheck)
{
    QorTestSupport::ResetReportState();
    CommonUtility::EnableThrowWhenAssert(true);
    for (int type : {-1, 3}) {
        EXPECT_ANY_THROW(GetPrintOverlayRenderingCondition(
            static_cast<DisplayMode>(0), static_cast<PrintOverlayRenderType>(type)))
            << type;
    }
    CommonUtility::EnableThrowWhenAssert(false);
    QorTestSupport::ResetReportState();
}

TEST(AngleSnap, SnapsOnlyStrictlyWithinTheTolerance)
{
    struct Case {
        float angle;
        float tolerance;
        float expected;
    };
    const Case cases[] = {
        {44.0f, 2.0f, 45.0f},   {40.0f, 2.0f, 40.0f},   {-22.5f, 1.0f, -22.5f},
        {-44.5f, 1.0f, -45.0f}, {22.5f, 30.0f, 45.0f},  {-22.5f, 30.0f, -45.0f},
        {43.0f, 2.0f, 43.0f},   {47.0f, 2.0f, 47.0f},   {46.9f, 2.0f, 45.0f},
        {0.5f, 1.0f, 0.0f},     {-0.5f, 1.0f, 0.0f},    {359.0f, 2.0f, 360.0f},
        {-91.0f, 2.0f, -90.0f}, {180.0f, 0.0f, 180.0f}, {1e20f, 1.0f, 1e20f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ComputeAngleForSnap(c.angle, c.tolerance), c.expected)
            << c.angle << " " << c.tolerance;
}

TEST(SignalSlotUtility, ConnectsAndDisconnectsBySignalText)
{
    QAction sender(nullptr);
    QAction receiver(nullptr);
    receiver.setCheckable(true);
    ASSERT_TRUE(
        TSConnectSingnalSlot(&sender, SIGNAL(triggered()), &receiver, SLOT(toggle()), true));
    sender.trigger();
    EXPECT_TRUE(receiver.isChecked());

    EXPECT_TRUE(
        TSConnectSingnalSlot(&sender, SIGNAL(triggered()), &receiver, SLOT(toggle()), false));
    sender.trigger();
    EXPECT_TRUE(receiver.isChecked());

    // Nothing left to disconnect, and a signal the sender does not have: the toolkit's no.
    EXPECT_FALSE(
        TSConnectSingnalSlot(&sender, SIGNAL(triggered()), &receiver, SLOT(toggle()), false));
    EXPECT_FALSE(
        TSConnectSingnalSlot(&sender, SIGNAL(noSuchSignal()), &receiver, SLOT(toggle()), true));
}
