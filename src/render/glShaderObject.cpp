#include "render/glShaderObject.h"

#include "render/GLSLSupport.h"

#include <GL/glew.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace zaz {

namespace {

GLenum glStageOfKind(int type)
{
    switch (type) {
    case 1:
        return GL_VERTEX_SHADER_ARB;
    case 2:
        return GL_FRAGMENT_SHADER_ARB;
    case 3:
        return GL_GEOMETRY_SHADER_EXT;
    default:
        return 0;
    }
}

// The length of a file opened for reading, the position left at the start.
long fileLength(std::FILE* file)
{
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    return length;
}

void fetchCompilerLog(unsigned handle, int length, char* log)
{
    GLsizei written = 0;
    glGetInfoLogARB(handle, length, &written, log);
}

} // namespace

glShaderObject::glShaderObject()
{
    InitOpenGLExtensions();
}

glShaderObject::glShaderObject(int type) : programType(type)
{
    InitOpenGLExtensions();
    if (!useGLSL || (type == 3 && !bGeometryShader))
        return;
    shaderObject = glCreateShaderObjectARB(glStageOfKind(type));
}

glShaderObject::~glShaderObject()
{
    std::free(compilerLog);
    dropOwnedSource();
}

void glShaderObject::dropOwnedSource()
{
    if (ownsSource)
        delete[] shaderSource;
    shaderSource = nullptr;
    ownsSource = false;
}

int glShaderObject::load(const char* filename)
{
    std::setlocale(LC_ALL, "");
    std::FILE* file = filename ? std::fopen(filename, "rb") : nullptr;
    std::setlocale(LC_ALL, "C");
    if (!file)
        return -1;
    const long length = fileLength(file);
    if (length <= 0) {
        std::fclose(file);
        return -2;
    }
    dropOwnedSource();
    shaderSource = new char[static_cast<size_t>(length) + 1];
    long count = 0;
    for (int c = std::fgetc(file); c != EOF && count < length; c = std::fgetc(file))
        shaderSource[count++] = static_cast<char>(c);
    shaderSource[count] = '\0';
    ownsSource = true;
    std::fclose(file);
    return 0;
}

void glShaderObject::loadFromMemory(const char* text)
{
    dropOwnedSource();
    shaderSource = const_cast<char*>(text);
    ownsSource = false;
}

bool glShaderObject::compile()
{
    if (!useGLSL)
        return false;
    isCompiled = false;
    if (!shaderSource || !shaderObject)
        return false;
    const GLcharARB* text = shaderSource;
    GLint length = 0;
    while (shaderSource[length])
        ++length;
    glShaderSourceARB(shaderObject, 1, &text, &length);
    glCompileShaderARB(shaderObject);
    GLint compiled = 0;
    glGetObjectParameterivARB(shaderObject, GL_OBJECT_COMPILE_STATUS_ARB, &compiled);
    isCompiled = compiled != 0;
    return isCompiled;
}

const char* glShaderObject::getCompilerLog()
{
    if (!useGLSL)
        return aGLSLStrings[kGLSLNotAvailable];
    if (!shaderObject)
        return aGLSLStrings[kNotAValidProgramObject];
    GLint length = 0;
    glGetObjectParameterivARB(shaderObject, GL_OBJECT_INFO_LOG_LENGTH_ARB, &length);
    return RefreshInfoLog(compilerLog, length, fetchCompilerLog, shaderObject,
                          aGLSLStrings[kCompilerLogEmpty]);
}

int glShaderObject::getAttribLocation(const char* name)
{
    return glGetAttribLocationARB(shaderObject, name);
}

} // namespace zaz
