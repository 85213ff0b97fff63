#pragma once
// One linked GLSL program: its stages, the uniform locations cached by name, the uniform
// and vertex-attribute setters, and the material-map uniform table. Uniform setters send
// to the current program: call them between begin() and end() of this program.
// Sources: glShader.cpp (stages, linking, logs), glShaderUniforms.cpp (uniforms,
// attributes, shadow map, depth offset and texture units).

#include "render/TextureUnits.h"

#include <map>
#include <string>
#include <vector>

namespace zaz {

class glShaderObject;
using ShaderType = int;

class glShader {
  public:
    glShader();
    virtual ~glShader();

    void addShader(glShaderObject* stage);
    bool link();
    const char* getLinkerLog();
    void begin();
    void end();

    void UsesGeometryShader(bool on) { usesGeometryShader = on; }
    void SetInputPrimitiveType(int type) { inputPrimitiveType = type; }
    void SetOutputPrimitiveType(int type) { outputPrimitiveType = type; }
    void SetVerticesOut(int count) { verticesOut = count; }
    // The destructor also deletes the stage objects.
    void manageMemory() { ownsShaderObjects = true; }

    int GetUniformLocation(const char* name);

    // Each setter takes the uniform's name, or null and then the location index.
    bool setUniform1f(const char* name, float v0, int index = -1);
    bool setUniform2f(const char* name, float v0, float v1, int index = -1);
    bool setUniform3f(const char* name, float v0, float v1, float v2, int index = -1);
    bool setUniform4f(const char* name, float v0, float v1, float v2, float v3, int index = -1);
    bool setUniform1i(const char* name, int v0, int index = -1);
    bool setUniform2i(const char* name, int v0, int v1, int index = -1);
    bool setUniform3i(const char* name, int v0, int v1, int v2, int index = -1);
    bool setUniform4i(const char* name, int v0, int v1, int v2, int v3, int index = -1);
    bool setUniform1ui(const char* name, unsigned v0, int index = -1);
    bool setUniform2ui(const char* name, unsigned v0, unsigned v1, int index = -1);
    bool setUniform3ui(const char* name, unsigned v0, unsigned v1, unsigned v2, int index = -1);
    bool setUniform4ui(const char* name, unsigned v0, unsigned v1, unsigned v2, unsigned v3,
                       int index = -1);
    bool setUniform1fv(const char* name, int count, const float* values, int index = -1);
    bool setUniform2fv(const char* name, int count, const float* values, int index = -1);
    bool setUniform3fv(const char* name, int count, const float* values, int index = -1);
    bool setUniform4fv(const char* name, int count, const float* values, int index = -1);
    bool setUniform1iv(const char* name, int count, const int* values, int index = -1);
    bool setUniform2iv(const char* name, int count, const int* values, int index = -1);
    bool setUniform3iv(const char* name, int count, const int* values, int index = -1);
    bool setUniform4iv(const char* name, int count, const int* values, int index = -1);
    bool setUniform1uiv(const char* name, int count, const unsigned* values, int index = -1);
    bool setUniform2uiv(const char* name, int count, const unsigned* values, int index = -1);
    bool setUniform3uiv(const char* name, int count, const unsigned* values, int index = -1);
    bool setUniform4uiv(const char* name, int count, const unsigned* values, int index = -1);
    bool setUniformMatrix2fv(const char* name, int count, bool transpose, const float* values,
                             int index = -1);
    bool setUniformMatrix3fv(const char* name, int count, bool transpose, const float* values,
                             int index = -1);
    bool setUniformMatrix4fv(const char* name, int count, bool transpose, const float* values,
                             int index = -1);

    void getUniformfv(const char* name, float* values, int index = -1);
    void getUniformiv(const char* name, int* values, int index = -1);
    void getUniformuiv(const char* name, unsigned* values, int index = -1);

    void BindAttribLocation(int index, const char* name);

    bool setVertexAttrib1f(unsigned index, float v0);
    bool setVertexAttrib2f(unsigned index, float v0, float v1);
    bool setVertexAttrib3f(unsigned index, float v0, float v1, float v2);
    bool setVertexAttrib4f(unsigned index, float v0, float v1, float v2, float v3);
    bool setVertexAttrib1d(unsigned index, double v0);
    bool setVertexAttrib2d(unsigned index, double v0, double v1);
    bool setVertexAttrib3d(unsigned index, double v0, double v1, double v2);
    bool setVertexAttrib4d(unsigned index, double v0, double v1, double v2, double v3);
    bool setVertexAttrib1s(unsigned index, short v0);
    bool setVertexAttrib2s(unsigned index, short v0, short v1);
    bool setVertexAttrib3s(unsigned index, short v0, short v1, short v2);
    bool setVertexAttrib4s(unsigned index, short v0, short v1, short v2, short v3);
    bool setVertexAttribNormalizedByte(unsigned index, signed char v0, signed char v1,
                                       signed char v2, signed char v3);
    bool setVertexAttrib1i(unsigned index, int v0);
    bool setVertexAttrib2i(unsigned index, int v0, int v1);
    bool setVertexAttrib3i(unsigned index, int v0, int v1, int v2);
    bool setVertexAttrib4i(unsigned index, int v0, int v1, int v2, int v3);
    bool setVertexAttrib1ui(unsigned index, unsigned v0);
    bool setVertexAttrib2ui(unsigned index, unsigned v0, unsigned v1);
    bool setVertexAttrib3ui(unsigned index, unsigned v0, unsigned v1, unsigned v2);
    bool setVertexAttrib4ui(unsigned index, unsigned v0, unsigned v1, unsigned v2, unsigned v3);

    // "shadowMap" and "uShadowMapIndex" on the reserved shadow unit, or index -1.
    void SetShadowMap(bool on);
    // The depth offset "positionOffset"; 0 turns it off.
    void SetZOffset(float offset);
    // Unit -1 only disables the type; any other unit enables it on that unit.
    void SetUniformTextureUnit(Tessaline::TextureType type, int unit, const mat4& matrix);
    void SetUniformTextureUnit(Tessaline::TextureType type, int unit);
    // Disables every enabled material map.
    void ResetTextureUnits();
    TextureUnits& GetTextureUnits() { return textureUnits; }
    const TextureUnits& GetTextureUnits() const { return textureUnits; }

    std::map<std::string, int> uniformLocations;
    ShaderType shaderType = -1;
    unsigned programObject = 0;
    char* linkerLog = nullptr;
    bool isLinked = false;
    std::vector<glShaderObject*> shaderList;
    bool ownsShaderObjects = false;
    bool usesGeometryShader = false;
    int inputPrimitiveType = 0;
    int outputPrimitiveType = 0;
    int verticesOut = 0;
    TextureUnits textureUnits;

  private:
    glShader(const glShader&) = delete;
    glShader& operator=(const glShader&) = delete;
    // The location of a named uniform, or the index when no name is given.
    int location(const char* name, int index);
};

} // namespace zaz
