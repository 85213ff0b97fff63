#include "core/gl/DefineExternVariables.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>

#include <memory>

using Tessaline::DefineExternVariables;

// Queries a real context; skipped where no display is available.
TEST(DefineExternVariablesGL, QueriesTheCurrentContext)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no display";
    static int argc = 1;
    static char name[] = "core_tests";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance())
        app = std::make_unique<QGuiApplication>(argc, argv);

    QOpenGLContext context;
    if (!context.create())
        GTEST_SKIP() << "no OpenGL context";
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    ASSERT_TRUE(context.makeCurrent(&surface));

    DefineExternVariables::DestroyInstance();
    DefineExternVariables* vars = DefineExternVariables::GetInstance();
    vars->QueryOpenGLCapabilities();

    // The version numbers the driver reports as integers (OpenGL 3.0 and later).
    EXPECT_GE(vars->m_GLMajorVersion, 2);
    if (vars->m_GLMajorVersion >= 3) {
        GLint major = 0;
        GLint minor = 0;
        context.functions()->glGetIntegerv(GL_MAJOR_VERSION, &major);
        context.functions()->glGetIntegerv(GL_MINOR_VERSION, &minor);
        EXPECT_EQ(vars->m_GLMajorVersion, major);
        EXPECT_EQ(vars->m_GLMinorVersion, minor);
    }
    EXPECT_GE(vars->m_MaxTextureImageUnits, 8);
    EXPECT_GE(vars->m_MaxVertexAttribs, 16);
    EXPECT_EQ(vars->m_ShadowMapUnit, vars->m_MaxTextureImageUnits - 5);
    EXPECT_EQ(vars->m_SeamPuckeringNormalUnit, vars->m_MaxTextureImageUnits - 1);
    if (vars->m_GLMajorVersion >= 3) {
        EXPECT_GE(vars->m_MaxColorAttachments, 1);
        EXPECT_GE(vars->m_MaxSamples, 1);
    }
    context.doneCurrent();
    DefineExternVariables::DestroyInstance();
}
