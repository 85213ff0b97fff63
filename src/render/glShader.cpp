#include "render/glShader.h"

#include "render/GLSLSupport.h"
#include "render/glShaderObject.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zaz {

namespace {

void fetchLinkerLog(unsigned handle, int length, char* log)
{
    GLsizei written = 0;
    glGetProgramInfoLog(handle, length, &written, log);
}

} // namespace

glShader::glShader()
{
    InitOpenGLExtensions();
    if (useGLSL)
        programObject = glCreateProgram();
    else
        std::printf("**ERROR: OpenGL Shading Language is NOT available!\n");
}

glShader::~glShader()
{
    std::free(linkerLog);
    if (!useGLSL)
        return;
    for (glShaderObject* stage : shaderList) {
        glDetachShader(programObject, stage->shaderObject);
        glDeleteShader(stage->shaderObject);
    }
    glDeleteProgram(programObject);
    if (!ownsShaderObjects)
        return;
    // A stage added twice is deleted once.
    for (auto it = shaderList.begin(); it != shaderList.end(); ++it) {
        if (std::find(shaderList.begin(), it, *it) == it)
            delete *it;
    }
}

void glShader::addShader(glShaderObject* stage)
{
    if (!stage || !useGLSL)
        return;
    if (!stage->isCompiled) {
        std::printf("**warning** please compile program before adding object! trying to "
                    "compile now...\n");
        if (!stage->compile()) {
            std::printf("...compile ERROR!\n");
            return;
        }
        std::printf("...ok!\n");
    }
    shaderList.push_back(stage);
}

bool glShader::link()
{
    if (!useGLSL)
        return false;
    if (usesGeometryShader) {
        glProgramParameteriEXT(programObject, GL_GEOMETRY_INPUT_TYPE_EXT, inputPrimitiveType);
        glProgramParameteriEXT(programObject, GL_GEOMETRY_OUTPUT_TYPE_EXT, outputPrimitiveType);
        glProgramParameteriEXT(programObject, GL_GEOMETRY_VERTICES_OUT_EXT, verticesOut);
    }
    if (isLinked) {
        std::printf("**warning** Object is already linked, trying to link again\n");
        for (glShaderObject* stage : shaderList)
            glDetachShader(programObject, stage->shaderObject);
    }
    for (glShaderObject* stage : shaderList)
        glAttachShader(programObject, stage->shaderObject);
    glLinkProgram(programObject);
    GLint linked = 0;
    glGetProgramiv(programObject, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::printf("**linker error**\n");
        return false;
    }
    textureUnits.InitializeLocations(programObject);
    isLinked = true;
    return true;
}

const char* glShader::getLinkerLog()
{
    if (!useGLSL)
        return aGLSLStrings[kGLSLNotAvailable];
    if (!programObject)
        return aGLSLStrings[kNotAValidObject];
    GLint length = 0;
    glGetProgramiv(programObject, GL_INFO_LOG_LENGTH, &length);
    return RefreshInfoLog(linkerLog, length, fetchLinkerLog, programObject,
                          aGLSLStrings[kLinkerLogEmpty]);
}

void glShader::begin()
{
    if (useGLSL && programObject != 0 && isLinked)
        glUseProgram(programObject);
}

void glShader::end()
{
    if (useGLSL)
        glUseProgram(0);
}

} // namespace zaz
