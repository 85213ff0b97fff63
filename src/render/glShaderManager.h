#pragma once
// The registry of the process's GLSL programs, one program-wide instance: builds programs
// from the texts of their stages (files or memory), keeps them, finds them by id and frees
// them. Destroyed last at shut-down, after the views freed their programs.

#include <vector>

namespace zaz {

class glShader;
using ShaderType = int;

class glShaderManager {
  public:
    // Creates the instance when there is none.
    static void CreateInstance();
    // The instance, or null; never creates one.
    static glShaderManager* GetInstance();
    // Deletes the instance, if any (the programs still listed are not deleted).
    static void DestroyInstance();

    virtual ~glShaderManager();

    // A linked program of a vertex and a fragment stage (either text may be null), or
    // null; its material-map uniforms are sent their defaults.
    glShader* loadfromMemory(const char* vertexText, const char* fragmentText);
    glShader* loadfromMemory(const char* vertexText, const char* geometryText,
                             const char* fragmentText);
    glShader* loadfromFile(const char* vertexFile, const char* fragmentFile);
    glShader* loadfromFile(const char* vertexFile, const char* fragmentFile, ShaderType id);
    glShader* loadfromFile(const char* vertexFile, const char* geometryFile,
                           const char* fragmentFile);

    // The first program with the id, or null.
    glShader* getShader(ShaderType id) const;
    // Removes and deletes a listed program; false when it is not listed.
    bool free(glShader* program);
    bool free(ShaderType id);
    void freeAllShaderObject();

    void SetInputPrimitiveType(int type) { inputPrimitiveType = type; }
    void SetOutputPrimitiveType(int type) { outputPrimitiveType = type; }
    void SetVerticesOut(int count) { verticesOut = count; }

    std::vector<glShader*> shaderPrograms;
    int inputPrimitiveType = 4;
    int outputPrimitiveType = 5;
    int verticesOut = 3;

  private:
    glShaderManager();
    glShaderManager(const glShaderManager&) = delete;
    glShaderManager& operator=(const glShaderManager&) = delete;

    glShader* buildTwoStage(const char* vertexFile, const char* fragmentFile,
                            const char* vertexText, const char* fragmentText);
    glShader* buildThreeStage(const char* const files[3], const char* const texts[3]);

    static glShaderManager* m_Ptr;
};

} // namespace zaz
