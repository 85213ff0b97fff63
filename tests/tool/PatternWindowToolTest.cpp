// The pattern window's placeholder tool: its ghost points and its grid snapping.
#include "support/RegistryFixture.h"

#include "tool/PatternWindowDummyAction.h"

#include <gtest/gtest.h>

#include <QtCore/Qt>

using namespace Tessaline;

TEST(PatternWindowGhostBaseTest, ResetEmptiesThePointsButKeepsThePointerAndTheDialog)
{
    PatternWindowDummyAction tool(CREATE_POLYGON_PATTERN);
    tool.AddGhostPoint(vec2(1.0f, 2.0f));
    tool.AddGhostTypes(3);
    tool.SetGhostPoint(0, vec2(4.0f, 5.0f));
    tool.SetGhostTypes(0, 0);
    EXPECT_EQ(tool.GetGhostPoints().front(), vec2(4.0f, 5.0f));
    EXPECT_EQ(tool.GetGhostTypes().front(), 0);
    tool.SetCurrentMovingPoint(vec2(7.0f, 8.0f));
    tool.SetIsCreateDialogOpened(true);

    tool.Reset();

    EXPECT_TRUE(tool.GetGhostPoints().empty());
    EXPECT_TRUE(tool.GetGhostTypes().empty());
    EXPECT_EQ(tool.GetCurrentMovingPoint(), vec2(7.0f, 8.0f));
    EXPECT_TRUE(tool.IsCreateDialogOpened());
    EXPECT_EQ(tool.GetMainMode(), CREATE_POLYGON_PATTERN);
}

TEST(PatternWindowSnappingBaseTest, ClosestGridPointRoundsHalvesAwayFromZero)
{
    const float saved = PatternWindowSnappingBase::GetGridSize();
    PatternWindowSnappingBase::SetGridSize(10.0f);
    const PatternWindowDummyAction tool(EDIT_PATTERN);
    const struct {
        vec2 in, out;
    } cases[] = {{{4.9f, -4.9f}, {0.0f, 0.0f}},
                 {{5.0f, -5.0f}, {10.0f, -10.0f}},
                 {{14.0f, 26.0f}, {10.0f, 30.0f}},
                 {{-15.0f, 0.0f}, {-20.0f, 0.0f}}};
    for (const auto& c : cases) {
        const vec2 snapped = tool.ConvertToClosestGridPoint(c.in);
        EXPECT_FLOAT_EQ(snapped.x, c.out.x) << c.in.x;
        EXPECT_FLOAT_EQ(snapped.y, c.out.y) << c.in.y;
    }
    PatternWindowSnappingBase::SetGridSize(saved);
}

TEST(PatternWindowSnappingBaseTest, GridSnapsOnlyWhenSwitchedOnAndChosenByTheTool)
{
    const float saved = PatternWindowSnappingBase::GetGridSize();
    PatternWindowSnappingBase::SetGridSize(10.0f);
    PatternWindowDummyAction tool(EDIT_PATTERN);
    const vec2 point(12.0f, 18.0f);
    PatternWindowSnappingBase::SetGridActivate(true);
    EXPECT_EQ(tool.CalculateSnappingPoint(point), point);
    tool.EnableSnapping(PatternWindowSnappingBase::kSnapToGrid);
    EXPECT_EQ(tool.CalculateSnappingPoint(point), vec2(10.0f, 20.0f));
    PatternWindowSnappingBase::SetGridActivate(false);
    EXPECT_EQ(tool.CalculateSnappingPoint(point), point);
    tool.DisableSnapping(PatternWindowSnappingBase::kSnapToGrid);
    EXPECT_FALSE(tool.IsSnappingEnabled(PatternWindowSnappingBase::kSnapToGrid));
    PatternWindowSnappingBase::SetGridSize(saved);
}

TEST(PatternWindowSnappingBaseTest, ShiftOrControlSuspendTheSmartGuide)
{
    QorTestSupport::RegistrySandbox sandbox;
    PatternWindowSnappingBase::SetSmartGuideActivate(true);
    EXPECT_TRUE(PatternWindowSnappingBase::IsSmartGuideActivated());
    for (unsigned int keys : {unsigned(Qt::ShiftModifier), unsigned(Qt::ControlModifier)}) {
        sandbox.library->SetKeyModifierFlag(keys);
        EXPECT_FALSE(PatternWindowSnappingBase::IsSmartGuideActivated()) << keys;
        EXPECT_TRUE(PatternWindowSnappingBase::IsSmartGuideRealActivated()) << keys;
    }
    sandbox.library->SetKeyModifierFlag(Qt::AltModifier);
    EXPECT_TRUE(PatternWindowSnappingBase::IsSmartGuideActivated());
    PatternWindowSnappingBase::SetSmartGuideActivate(false);
}
