// The library side of the 2D view: its tool per mode and its two cameras.
#include "support/RegistryFixture.h"

#include "gui/View2DBase.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"

#include <gtest/gtest.h>

using namespace Tessaline;

TEST(View2DBaseTest, SetModeReplacesTheToolOnlyForAnotherMode)
{
    View2DBase view;
    EXPECT_EQ(view.GetCurrentAction(), nullptr);
    view.SetMode(EDIT_PATTERN, false, false);
    PatternWindowAction* first = view.GetCurrentAction();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetMainMode(), EDIT_PATTERN);
    // The editor keeps its drawing state in the tool's ghost points.
    EXPECT_NE(dynamic_cast<PatternWindowGhostBase*>(first), nullptr);

    view.SetMode(EDIT_PATTERN, true, true);
    EXPECT_EQ(view.GetCurrentAction(), first);
    view.SetMode(ADD_RP, false, false);
    ASSERT_NE(view.GetCurrentAction(), nullptr);
    EXPECT_EQ(view.GetCurrentAction()->GetMainMode(), ADD_RP);
}

TEST(View2DBaseTest, PlayModeTwoUsesTheSketchCamera)
{
    QorTestSupport::RegistrySandbox sandbox;
    View2DBase view;
    EXPECT_EQ(view.GetCamera(), &view.GetPatternCamera());
    EXPECT_EQ(view.GetPatternCamera().GetProjectionMode(), CAMERA_ORTHOGRAPHIC);
    sandbox.library->SetPlayMode(2);
    ASSERT_EQ(view.GetCamera(), &view.GetSketchCamera());
    view.GetCamera()->SetOrthographicProjection(10.0f, 10.0f);
    EXPECT_FLOAT_EQ(view.GetPatternCamera().GetHalfWidth(), 1500.0f);
    sandbox.library->SetPlayMode(0);
}
