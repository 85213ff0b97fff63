// glShader: uniforms, vertex attributes, shadow map, depth offset and texture units.
#include "render/GLSLSupport.h"
#include "render/glShader.h"

#include <GL/glew.h>

namespace zaz {

namespace {

// The shadow map's unit: the fifth highest texture image unit of the card.
int reservedShadowUnit()
{
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    return units - 5;
}

} // namespace

int glShader::GetUniformLocation(const char* name)
{
    const auto found = uniformLocations.find(name);
    if (found != uniformLocations.end())
        return found->second;
    const int loc = glGetUniformLocation(programObject, name);
    uniformLocations.emplace(name, loc);
    return loc;
}

int glShader::location(const char* name, int index)
{
    return name ? GetUniformLocation(name) : index;
}

// A uniform setter: false without GLSL (or without GPU-shader-4 for the unsigned forms)
// and for a uniform the program does not have; otherwise sends the value.
#define QOR_UNIFORM_SETTER(signature, needsShader4, call)                                          \
    bool glShader::signature                                                                       \
    {                                                                                              \
        if (!useGLSL || (needsShader4 && !bGPUShader4))                                            \
            return false;                                                                          \
        const int loc = location(name, index);                                                     \
        if (loc == -1)                                                                             \
            return false;                                                                          \
        call;                                                                                      \
        return true;                                                                               \
    }

QOR_UNIFORM_SETTER(setUniform1f(const char* name, float v0, int index), false, glUniform1f(loc, v0))
QOR_UNIFORM_SETTER(setUniform2f(const char* name, float v0, float v1, int index), false,
                   glUniform2f(loc, v0, v1))
QOR_UNIFORM_SETTER(setUniform3f(const char* name, float v0, float v1, float v2, int index), false,
                   glUniform3f(loc, v0, v1, v2))
QOR_UNIFORM_SETTER(setUniform4f(const char* name, float v0, float v1, float v2, float v3,
                                int index),
                   false, glUniform4f(loc, v0, v1, v2, v3))
QOR_UNIFORM_SETTER(setUniform1i(const char* name, int v0, int index), false, glUniform1i(loc, v0))
QOR_UNIFORM_SETTER(setUniform2i(const char* name, int v0, int v1, int index), false,
                   glUniform2i(loc, v0, v1))
QOR_UNIFORM_SETTER(setUniform3i(const char* name, int v0, int v1, int v2, int index), false,
                   glUniform3i(loc, v0, v1, v2))
QOR_UNIFORM_SETTER(setUniform4i(const char* name, int v0, int v1, int v2, int v3, int index), false,
                   glUniform4i(loc, v0, v1, v2, v3))
QOR_UNIFORM_SETTER(setUniform1ui(const char* name, unsigned v0, int index), true,
                   glUniform1uiEXT(loc, v0))
QOR_UNIFORM_SETTER(setUniform2ui(const char* name, unsigned v0, unsigned v1, int index), true,
                   glUniform2uiEXT(loc, v0, v1))
QOR_UNIFORM_SETTER(setUniform3ui(const char* name, unsigned v0, unsigned v1, unsigned v2,
                                 int index),
                   true, glUniform3uiEXT(loc, v0, v1, v2))
QOR_UNIFORM_SETTER(setUniform4ui(const char* name, unsigned v0, unsigned v1, unsigned v2,
                                 unsigned v3, int index),
                   true, glUniform4uiEXT(loc, v0, v1, v2, v3))
QOR_UNIFORM_SETTER(setUniform1fv(const char* name, int count, const float* values, int index),
                   false, glUniform1fv(loc, count, values))
QOR_UNIFORM_SETTER(setUniform2fv(const char* name, int count, const float* values, int index),
                   false, glUniform2fv(loc, count, values))
QOR_UNIFORM_SETTER(setUniform3fv(const char* name, int count, const float* values, int index),
                   false, glUniform3fv(loc, count, values))
QOR_UNIFORM_SETTER(setUniform4fv(const char* name, int count, const float* values, int index),
                   false, glUniform4fv(loc, count, values))
QOR_UNIFORM_SETTER(setUniform1iv(const char* name, int count, const int* values, int index), false,
                   glUniform1iv(loc, count, values))
QOR_UNIFORM_SETTER(setUniform2iv(const char* name, int count, const int* values, int index), false,
                   glUniform2iv(loc, count, values))
QOR_UNIFORM_SETTER(setUniform3iv(const char* name, int count, const int* values, int index), false,
                   glUniform3iv(loc, count, values))
QOR_UNIFORM_SETTER(setUniform4iv(const char* name, int count, const int* values, int index), false,
                   glUniform4iv(loc, count, values))
QOR_UNIFORM_SETTER(setUniform1uiv(const char* name, int count, const unsigned* values, int index),
                   true, glUniform1uivEXT(loc, count, values))
QOR_UNIFORM_SETTER(setUniform2uiv(const char* name, int count, const unsigned* values, int index),
                   true, glUniform2uivEXT(loc, count, values))
QOR_UNIFORM_SETTER(setUniform3uiv(const char* name, int count, const unsigned* values, int index),
                   true, glUniform3uivEXT(loc, count, values))
QOR_UNIFORM_SETTER(setUniform4uiv(const char* name, int count, const unsigned* values, int index),
                   true, glUniform4uivEXT(loc, count, values))
QOR_UNIFORM_SETTER(setUniformMatrix2fv(const char* name, int count, bool transpose,
                                       const float* values, int index),
                   false, glUniformMatrix2fv(loc, count, transpose, values))
QOR_UNIFORM_SETTER(setUniformMatrix3fv(const char* name, int count, bool transpose,
                                       const float* values, int index),
                   false, glUniformMatrix3fv(loc, count, transpose, values))
QOR_UNIFORM_SETTER(setUniformMatrix4fv(const char* name, int count, bool transpose,
                                       const float* values, int index),
                   false, glUniformMatrix4fv(loc, count, transpose, values))
#undef QOR_UNIFORM_SETTER

void glShader::getUniformfv(const char* name, float* values, int index)
{
    const int loc = useGLSL ? location(name, index) : -1;
    if (loc != -1)
        glGetUniformfv(programObject, loc, values);
}

void glShader::getUniformiv(const char* name, int* values, int index)
{
    const int loc = useGLSL ? location(name, index) : -1;
    if (loc != -1)
        glGetUniformiv(programObject, loc, values);
}

void glShader::getUniformuiv(const char* name, unsigned* values, int index)
{
    const int loc = useGLSL ? location(name, index) : -1;
    if (loc != -1)
        glGetUniformuivEXT(programObject, loc, values);
}

void glShader::BindAttribLocation(int index, const char* name)
{
    glBindAttribLocation(programObject, static_cast<GLuint>(index), name);
}

// A vertex-attribute setter: false without GLSL (or without GPU-shader-4 for the integer
// forms); otherwise sends the value.
#define QOR_ATTRIB_SETTER(signature, needsShader4, call)                                           \
    bool glShader::signature                                                                       \
    {                                                                                              \
        if (!useGLSL || (needsShader4 && !bGPUShader4))                                            \
            return false;                                                                          \
        call;                                                                                      \
        return true;                                                                               \
    }

QOR_ATTRIB_SETTER(setVertexAttrib1f(unsigned index, float v0), false, glVertexAttrib1f(index, v0))
QOR_ATTRIB_SETTER(setVertexAttrib2f(unsigned index, float v0, float v1), false,
                  glVertexAttrib2f(index, v0, v1))
QOR_ATTRIB_SETTER(setVertexAttrib3f(unsigned index, float v0, float v1, float v2), false,
                  glVertexAttrib3f(index, v0, v1, v2))
QOR_ATTRIB_SETTER(setVertexAttrib4f(unsigned index, float v0, float v1, float v2, float v3), false,
                  glVertexAttrib4f(index, v0, v1, v2, v3))
QOR_ATTRIB_SETTER(setVertexAttrib1d(unsigned index, double v0), false, glVertexAttrib1d(index, v0))
QOR_ATTRIB_SETTER(setVertexAttrib2d(unsigned index, double v0, double v1), false,
                  glVertexAttrib2d(index, v0, v1))
QOR_ATTRIB_SETTER(setVertexAttrib3d(unsigned index, double v0, double v1, double v2), false,
                  glVertexAttrib3d(index, v0, v1, v2))
QOR_ATTRIB_SETTER(setVertexAttrib4d(unsigned index, double v0, double v1, double v2, double v3),
                  false, glVertexAttrib4d(index, v0, v1, v2, v3))
QOR_ATTRIB_SETTER(setVertexAttrib1s(unsigned index, short v0), false, glVertexAttrib1s(index, v0))
QOR_ATTRIB_SETTER(setVertexAttrib2s(unsigned index, short v0, short v1), false,
                  glVertexAttrib2s(index, v0, v1))
QOR_ATTRIB_SETTER(setVertexAttrib3s(unsigned index, short v0, short v1, short v2), false,
                  glVertexAttrib3s(index, v0, v1, v2))
QOR_ATTRIB_SETTER(setVertexAttrib4s(unsigned index, short v0, short v1, short v2, short v3), false,
                  glVertexAttrib4s(index, v0, v1, v2, v3))
QOR_ATTRIB_SETTER(setVertexAttribNormalizedByte(unsigned index, signed char v0, signed char v1,
                                                signed char v2, signed char v3),
                  false,
                  glVertexAttrib4Nub(index, static_cast<GLubyte>(v0), static_cast<GLubyte>(v1),
                                     static_cast<GLubyte>(v2), static_cast<GLubyte>(v3)))
QOR_ATTRIB_SETTER(setVertexAttrib1i(unsigned index, int v0), true, glVertexAttribI1iEXT(index, v0))
QOR_ATTRIB_SETTER(setVertexAttrib2i(unsigned index, int v0, int v1), true,
                  glVertexAttribI2iEXT(index, v0, v1))
QOR_ATTRIB_SETTER(setVertexAttrib3i(unsigned index, int v0, int v1, int v2), true,
                  glVertexAttribI3iEXT(index, v0, v1, v2))
QOR_ATTRIB_SETTER(setVertexAttrib4i(unsigned index, int v0, int v1, int v2, int v3), true,
                  glVertexAttribI4iEXT(index, v0, v1, v2, v3))
QOR_ATTRIB_SETTER(setVertexAttrib1ui(unsigned index, unsigned v0), true,
                  glVertexAttribI1uiEXT(index, v0))
QOR_ATTRIB_SETTER(setVertexAttrib2ui(unsigned index, unsigned v0, unsigned v1), true,
                  glVertexAttribI2uiEXT(index, v0, v1))
QOR_ATTRIB_SETTER(setVertexAttrib3ui(unsigned index, unsigned v0, unsigned v1, unsigned v2), true,
                  glVertexAttribI3uiEXT(index, v0, v1, v2))
QOR_ATTRIB_SETTER(setVertexAttrib4ui(unsigned index, unsigned v0, unsigned v1, unsigned v2,
                                     unsigned v3),
                  true, glVertexAttribI4uiEXT(index, v0, v1, v2, v3))
#undef QOR_ATTRIB_SETTER

void glShader::SetShadowMap(bool on)
{
    const int unit = reservedShadowUnit();
    setUniform1i("shadowMap", unit, -1);
    setUniform1i("uShadowMapIndex", on ? unit : -1, -1);
}

void glShader::SetZOffset(float offset)
{
    setUniform1f("positionOffset", offset, -1);
}

void glShader::SetUniformTextureUnit(Tessaline::TextureType type, int unit, const mat4& matrix)
{
    SetUniformTextureUnit(type, unit);
    if (unit != -1)
        textureUnits.SetUniformMatrix(type, matrix);
}

void glShader::SetUniformTextureUnit(Tessaline::TextureType type, int unit)
{
    if (unit == -1) {
        textureUnits.SetUniformEnable(type, 0);
        return;
    }
    textureUnits.SetUniformEnable(type, 1);
    textureUnits.SetUniformSampler(type, unit);
}

void glShader::ResetTextureUnits()
{
    for (int t = 0; t < TextureUnits::kTypeCount; ++t) {
        const auto type = static_cast<Tessaline::TextureType>(t);
        if (textureUnits.At(type).enableValue == 1)
            textureUnits.SetUniformEnable(type, 0);
    }
}

} // namespace zaz
