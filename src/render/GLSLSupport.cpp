#include "render/GLSLSupport.h"

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>

namespace zaz {

bool useGLSL = false;
bool extensions_init = false;
bool bGeometryShader = false;
bool bGPUShader4 = false;

const char* const aGLSLStrings[8] = {
    "[e00] GLSL is not available!",  "[e01] Not a valid program object!",
    "[e02] Not a valid object!",     "[e03] Out of memory!",
    "[e04] Unknown compiler error!", "[e05] Linker log is empty!",
    "[e06] Compiler log is empty!",  "[Empty]",
};

namespace {

const char* glString(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void printOpenGLVersionLine()
{
    if (GLEW_VERSION_2_1)
        std::printf("OpenGL 2.1 (or higher) is available!\n");
    else if (GLEW_VERSION_2_0)
        std::printf("OpenGL 2.0 is available!\n");
    else if (GLEW_VERSION_1_5)
        std::printf("OpenGL 1.5 core functions are available\n");
    else if (GLEW_VERSION_1_4)
        std::printf("OpenGL 1.4 core functions are available\n");
    else if (GLEW_VERSION_1_3)
        std::printf("OpenGL 1.3 core functions are available\n");
    else if (GLEW_VERSION_1_2)
        std::printf("OpenGL 1.2 core functions are available\n");
}

} // namespace

const char* RefreshInfoLog(char*& log, int length, void (*fetch)(unsigned, int, char*),
                           unsigned handle, const char* emptyText)
{
    if (length > 1) {
        std::free(log);
        log = static_cast<char*>(std::malloc(static_cast<size_t>(length)));
        if (!log)
            return aGLSLStrings[kOutOfMemory];
        fetch(handle, length, log);
    }
    return log ? log : emptyText;
}

int CheckGLError(const char*, int)
{
    return 0;
}

bool InitOpenGLExtensions()
{
    if (extensions_init)
        return true;
    extensions_init = true;
    const GLenum err = glewInit();
    if (err != GLEW_OK) {
        std::printf("Error:%s\n", reinterpret_cast<const char*>(glewGetErrorString(err)));
        extensions_init = false;
        return false;
    }
    std::printf("OpenGL Vendor: %s\n", glString(GL_VENDOR));
    std::printf("OpenGL Renderer: %s\n", glString(GL_RENDERER));
    std::printf("OpenGL Version: %s\n\n", glString(GL_VERSION));
    HasGLSLSupport();
    return true;
}

bool HasGLSLSupport()
{
    bGeometryShader = HasGeometryShaderSupport();
    bGPUShader4 = HasShaderModel4();
    if (useGLSL)
        return true;
    useGLSL = true;
    if (!extensions_init)
        InitOpenGLExtensions();
    printOpenGLVersionLine();
    if (!GLEW_ARB_fragment_shader) {
        std::printf("[WARNING] GL_ARB_fragment_shader extension is not available!\n");
        useGLSL = false;
    }
    if (!GLEW_ARB_vertex_shader) {
        std::printf("[WARNING] GL_ARB_vertex_shader extension is not available!\n");
        useGLSL = false;
    }
    if (!GLEW_ARB_shader_objects) {
        std::printf("[WARNING] GL_ARB_shader_objects extension is not available!\n");
        useGLSL = false;
    }
    if (useGLSL)
        std::printf("[OK] OpenGL Shading Language is available!\n\n");
    else
        std::printf("[FAILED] OpenGL Shading Language is not available...\n\n");
    return useGLSL;
}

bool HasGeometryShaderSupport()
{
    return GLEW_EXT_geometry_shader4 != 0;
}

bool HasShaderModel4()
{
    return GLEW_EXT_gpu_shader4 != 0;
}

bool HasOpenGL2Support()
{
    if (!extensions_init)
        InitOpenGLExtensions();
    return GLEW_VERSION_2_0 != 0;
}

} // namespace zaz
