#include "render/glShaderManager.h"

#include "render/GLSLSupport.h"
#include "render/aFragmentShader.h"
#include "render/aGeometryShader.h"
#include "render/aVertexShader.h"
#include "render/glShader.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace zaz {

namespace {

// The id of a program built by a loader that takes none: no lookup uses it.
constexpr ShaderType kUnassignedShaderType = -1;

constexpr const char* kStageNames[3] = {"Vertex", "Geometry", "Fragment"};
constexpr const char* kStageFileNames[3] = {"vertex", "geometry", "fragment"};

// Loads a stage from its file when one is given; false (with the message) on failure.
bool loadStageFile(glShaderObject& stage, const char* file, int stageIndex)
{
    if (!file || stage.load(file) == 0)
        return true;
    std::printf("error: can't load %s shader!\n", kStageFileNames[stageIndex]);
    return false;
}

// Compiles a stage whose text is given; false (with the log) on failure.
bool compileStage(glShaderObject& stage, bool given, int stageIndex)
{
    if (!given || stage.compile())
        return true;
    std::printf("***COMPILER ERROR (%s Shader):\n%s\n", kStageNames[stageIndex],
                stage.getCompilerLog());
    return false;
}

bool linkProgram(glShader& program)
{
    if (program.link())
        return true;
    std::printf("**LINKER ERROR\n%s\n", program.getLinkerLog());
    return false;
}

} // namespace

glShaderManager* glShaderManager::m_Ptr = nullptr;

glShaderManager::glShaderManager()
{
    InitOpenGLExtensions();
}

glShaderManager::~glShaderManager() = default;

void glShaderManager::CreateInstance()
{
    if (!m_Ptr)
        m_Ptr = new glShaderManager;
}

glShaderManager* glShaderManager::GetInstance()
{
    return m_Ptr;
}

void glShaderManager::DestroyInstance()
{
    delete m_Ptr;
    m_Ptr = nullptr;
}

glShader* glShaderManager::buildTwoStage(const char* vertexFile, const char* fragmentFile,
                                         const char* vertexText, const char* fragmentText)
{
    auto program = std::make_unique<glShader>();
    program->shaderType = kUnassignedShaderType;
    auto vertex = std::make_unique<aVertexShader>();
    auto fragment = std::make_unique<aFragmentShader>();
    if (!loadStageFile(*vertex, vertexFile, 0) || !loadStageFile(*fragment, fragmentFile, 2))
        return nullptr;
    const bool hasVertex = vertexFile || vertexText;
    const bool hasFragment = fragmentFile || fragmentText;
    if (vertexText)
        vertex->loadFromMemory(vertexText);
    if (fragmentText)
        fragment->loadFromMemory(fragmentText);
    if (!compileStage(*vertex, hasVertex, 0) || !compileStage(*fragment, hasFragment, 2))
        return nullptr;
    if (hasVertex)
        program->addShader(vertex.get());
    if (hasFragment)
        program->addShader(fragment.get());
    if (!linkProgram(*program))
        return nullptr;
    program->manageMemory();
    // The program now owns the stages it holds; a stage left out is deleted here.
    if (hasVertex)
        vertex.release();
    if (hasFragment)
        fragment.release();
    program->begin();
    program->GetTextureUnits().ForceSetUniforms();
    program->end();
    shaderPrograms.push_back(program.get());
    return program.release();
}

glShader* glShaderManager::buildThreeStage(const char* const files[3], const char* const texts[3])
{
    auto program = std::make_unique<glShader>();
    program->shaderType = kUnassignedShaderType;
    program->UsesGeometryShader(true);
    program->SetInputPrimitiveType(inputPrimitiveType);
    program->SetOutputPrimitiveType(outputPrimitiveType);
    program->SetVerticesOut(verticesOut);
    std::unique_ptr<glShaderObject> stages[3] = {std::make_unique<aVertexShader>(),
                                                 std::make_unique<aGeometryShader>(),
                                                 std::make_unique<aFragmentShader>()};
    for (int i = 0; i < 3; ++i) {
        if (!loadStageFile(*stages[i], files[i], i))
            return nullptr;
        if (texts[i])
            stages[i]->loadFromMemory(texts[i]);
    }
    for (int i = 0; i < 3; ++i) {
        if (!compileStage(*stages[i], files[i] || texts[i], i))
            return nullptr;
        std::printf("***GLSL Compiler Log (%s Shader):\n%s\n", kStageNames[i],
                    stages[i]->getCompilerLog());
    }
    for (int i = 0; i < 3; ++i) {
        if (files[i] || texts[i])
            program->addShader(stages[i].get());
    }
    if (!linkProgram(*program))
        return nullptr;
    std::printf("***GLSL Linker Log:\n%s\n", program->getLinkerLog());
    program->manageMemory();
    for (int i = 0; i < 3; ++i) {
        if (files[i] || texts[i])
            stages[i].release();
    }
    shaderPrograms.push_back(program.get());
    return program.release();
}

glShader* glShaderManager::loadfromMemory(const char* vertexText, const char* fragmentText)
{
    return buildTwoStage(nullptr, nullptr, vertexText, fragmentText);
}

glShader* glShaderManager::loadfromMemory(const char* vertexText, const char* geometryText,
                                          const char* fragmentText)
{
    const char* const files[3] = {nullptr, nullptr, nullptr};
    const char* const texts[3] = {vertexText, geometryText, fragmentText};
    return buildThreeStage(files, texts);
}

glShader* glShaderManager::loadfromFile(const char* vertexFile, const char* fragmentFile)
{
    return buildTwoStage(vertexFile, fragmentFile, nullptr, nullptr);
}

glShader* glShaderManager::loadfromFile(const char* vertexFile, const char* fragmentFile,
                                        ShaderType id)
{
    glShader* program = loadfromFile(vertexFile, fragmentFile);
    if (program)
        program->shaderType = id;
    return program;
}

glShader* glShaderManager::loadfromFile(const char* vertexFile, const char* geometryFile,
                                        const char* fragmentFile)
{
    const char* const files[3] = {vertexFile, geometryFile, fragmentFile};
    const char* const texts[3] = {nullptr, nullptr, nullptr};
    return buildThreeStage(files, texts);
}

glShader* glShaderManager::getShader(ShaderType id) const
{
    const auto found = std::find_if(shaderPrograms.begin(), shaderPrograms.end(),
                                    [id](const glShader* p) { return p->shaderType == id; });
    return found == shaderPrograms.end() ? nullptr : *found;
}

bool glShaderManager::free(glShader* program)
{
    const auto found = std::find(shaderPrograms.begin(), shaderPrograms.end(), program);
    if (!program || found == shaderPrograms.end())
        return false;
    shaderPrograms.erase(found);
    delete program;
    return true;
}

bool glShaderManager::free(ShaderType id)
{
    return free(getShader(id));
}

void glShaderManager::freeAllShaderObject()
{
    while (!shaderPrograms.empty()) {
        glShader* program = shaderPrograms.front();
        shaderPrograms.erase(shaderPrograms.begin());
        delete program;
    }
}

} // namespace zaz
