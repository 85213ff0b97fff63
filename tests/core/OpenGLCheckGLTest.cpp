#include "core/gl/OpenGLCheck.h"

#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>

// Needs a display for a real OpenGL context; skipped without one.
struct OpenGLCheckGLTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        if (!m_Context.create())
            GTEST_SKIP() << "no OpenGL context";
        m_Surface.setFormat(m_Context.format());
        m_Surface.create();
        ASSERT_TRUE(m_Context.makeCurrent(&m_Surface));
        // Start without pending errors.
        while (m_Context.functions()->glGetError() != GL_NO_ERROR) {
        }
    }
    void TearDown() override
    {
        if (QOpenGLContext::currentContext() == &m_Context)
            m_Context.doneCurrent();
        QorTestSupport::ResetReportState();
    }

    QOpenGLContext m_Context;
    QOffscreenSurface m_Surface;
};

TEST_F(OpenGLCheckGLTest, PendingErrorIsShownAsAWarningOnlyOnce)
{
    QorTestSupport::DialogDriver driver("OK");
    Tessaline::glCheckError("before");
    EXPECT_TRUE(driver.SeenDialogs().empty());

    m_Context.functions()->glEnable(0x7FFF); // not a capability: GL_INVALID_ENUM
    Tessaline::glCheckError("after enable");
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_EQ(driver.SeenDialogs()[0].type, 2);
    EXPECT_EQ(driver.SeenDialogs()[0].message,
              QString("OpenGL invalid enumeration - 'after enable'"));

    Tessaline::glCheckError("again");
    EXPECT_EQ(driver.SeenDialogs().size(), 1u);
}

TEST_F(OpenGLCheckGLTest, CurrentContextIsSupported)
{
    EXPECT_TRUE(Tessaline::IsSupportedOpenGL());
}
