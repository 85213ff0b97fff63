#include "gui/View2DBase.h"
#include "gui/View3DBase.h"
#include "gui/ViewBase.h"

#include <gtest/gtest.h>

#include <memory>

using Tessaline::ViewBase;

namespace {

// A view whose context can be made current or not, counting the attempts.
struct ContextView : ViewBase {
    bool canMakeCurrent = true;
    mutable int makeCurrentCalls = 0;
    bool MakeCurrent() const override
    {
        ++makeCurrentCalls;
        return canMakeCurrent;
    }
};

TEST(ViewBaseTest, BaseViewHasNoContextAndSaysSo)
{
    ViewBase view;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(view.MakeCurrent());
    EXPECT_FALSE(view.Resize(320, 200));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Failed to make current context.\nFailed to make current context.\n");
    EXPECT_EQ(view.GetWidth(), 320);
    EXPECT_EQ(view.GetHeight(), 200);
}

TEST(ViewBaseTest, RenderAndResizeStoreTheSizeAndResizeAnswersTheContext)
{
    for (const bool current : {true, false}) {
        ContextView view;
        view.canMakeCurrent = current;
        view.Render(640, 480);
        EXPECT_EQ(view.GetWidth(), 640);
        EXPECT_EQ(view.GetHeight(), 480);
        EXPECT_EQ(view.Resize(100, 50), current);
        EXPECT_EQ(view.GetWidth(), 100);
        EXPECT_EQ(view.GetHeight(), 50);
        view.DeleteGLResources();
        EXPECT_EQ(view.makeCurrentCalls, 2);
    }
}

TEST(ViewBaseTest, FocusedViewIsForgottenWhenItGoes)
{
    auto view = std::make_unique<ContextView>();
    ViewBase::SetCurrentFocusedView(view.get());
    EXPECT_EQ(ViewBase::GetCurrentFocusedView(), view.get());
    view.reset();
    EXPECT_EQ(ViewBase::GetCurrentFocusedView(), nullptr);
}

TEST(ViewBaseTest, BothWindowViewsAreViews)
{
    Tessaline::View2DBase view2D;
    Tessaline::View3DBase view3D;
    ViewBase* views[] = {&view2D, &view3D};
    for (ViewBase* view : views) {
        view->SetWidth(12);
        view->SetHeight(34);
        EXPECT_EQ(view->GetWidth(), 12);
        EXPECT_EQ(view->GetHeight(), 34);
    }
    EXPECT_EQ(view2D.GetPatternEditor(), nullptr);
}

} // namespace
