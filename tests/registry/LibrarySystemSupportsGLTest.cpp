// The registry's system supports on a real OpenGL context (run under Xvfb).

#include "core/gl/DefineExternVariables.h"
#include "core/system/CommonUtility.h"
#include "registry/Library.h"
#include "render/GraphicOptions.h"

#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>

#include <stdexcept>

namespace {

class LibrarySystemSupportsGLTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        surface.create();
        ASSERT_TRUE(context.create());
        ASSERT_TRUE(context.makeCurrent(&surface));
    }
    void TearDown() override
    {
        context.doneCurrent();
        RegistryFixture::TearDown();
    }

    QOffscreenSurface surface;
    QOpenGLContext context;
};

TEST_F(LibrarySystemSupportsGLTest, DetectsTheDriverOnceAndReadsTheTextureSize)
{
    // The host's choices come first; the probe only switches off what the driver lacks.
    Tessaline::GraphicOptions::GetInstance()->SetUseShader(true);
    Tessaline::GraphicOptions::GetInstance()->SetUseVBO(true);
    library->InitializeSystemSupports(nullptr, false);
    ASSERT_TRUE(library->IsSystemSupportsInitialized());
    // Mesa's software driver carries all four.
    EXPECT_TRUE(library->IsSupportShader());
    EXPECT_TRUE(library->IsSupportShadow());
    EXPECT_TRUE(library->IsSupportFBO());
    EXPECT_TRUE(library->IsSupportVertexBuffer());
    EXPECT_GE(library->GetMaxTextureSize(), 1024);
    EXPECT_TRUE(Tessaline::GraphicOptions::GetInstance()->IsUseShader());

    // A second call only re-reads the texture size.
    Tessaline::GraphicOptions::GetInstance()->SetUseVBO(false);
    library->InitializeSystemSupports(nullptr, false);
    EXPECT_FALSE(Tessaline::GraphicOptions::GetInstance()->IsUseVBO());
    EXPECT_GE(library->GetMaxTextureSize(), 1024);
    Tessaline::GraphicOptions::GetInstance()->SetUseVBO(true);
}

TEST_F(LibrarySystemSupportsGLTest, ReservedTextureUnitsFollowTheContext)
{
    auto* variables = Tessaline::DefineExternVariables::GetInstance();
    variables->QueryOpenGLCapabilities();
    const int units = variables->m_MaxTextureImageUnits;
    ASSERT_GE(units, 8);
    EXPECT_EQ(variables->m_ShadowMapUnit, units - 5);
    EXPECT_EQ(variables->m_SeamPuckeringNormalUnit, units - 1);
    EXPECT_EQ(variables->m_DiffuseEnvironmentUnit, units - 2);
    EXPECT_EQ(variables->m_SpecularEnvironmentUnit, units - 3);
    EXPECT_GE(variables->m_GLMajorVersion, 2);
}

TEST_F(LibrarySystemSupportsGLTest, AskingBeforeDetectionIsAnInternalFailure)
{
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_ANY_THROW(library->IsSupportShader());
    EXPECT_ANY_THROW(library->IsSupportVertexBuffer());
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
}

TEST_F(LibrarySystemSupportsGLTest, WithoutACurrentContextNothingIsDetected)
{
    context.doneCurrent();
    library->InitializeSystemSupports(nullptr, false);
    EXPECT_FALSE(library->IsSystemSupportsInitialized());
    EXPECT_EQ(library->GetMaxTextureSize(), 0);
}

} // namespace
