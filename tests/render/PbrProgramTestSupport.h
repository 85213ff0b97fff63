#pragma once
// The scene's physically based program, made by the shader manager and in use, for drawing
// tests that read its uniforms. Its samplers of other kinds (shadow and environment maps)
// sit on their reserved units, so that drawing with the program is valid while the 2D maps
// share unit 0.

#include "core/gl/DefineExternVariables.h"
#include "render/ShaderSources.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"

namespace RenderTestSupport {

// Queries the OpenGL limits (which reserve the units), makes the manager and the program
// and begins it; null when the program does not build.
inline zaz::glShader* BeginPbrProgram()
{
    Tessaline::DefineExternVariables* units = Tessaline::DefineExternVariables::GetInstance();
    units->QueryOpenGLCapabilities();
    zaz::glShaderManager::CreateInstance();
    zaz::glShader* program = zaz::glShaderManager::GetInstance()->loadfromMemory(
        zaz::PbrVertexShader, zaz::PbrFragmentShaderV120);
    if (!program)
        return nullptr;
    program->begin();
    program->setUniform1i("shadowMap", units->m_ShadowMapUnit);
    program->setUniform1i("sDiffuseEnvironmentMap", units->m_DiffuseEnvironmentUnit);
    program->setUniform1i("sSpecularEnvironmentMap", units->m_SpecularEnvironmentUnit);
    return program;
}

// Ends the program and frees the manager with its programs.
inline void EndPbrProgram(zaz::glShader* program)
{
    if (program)
        program->end();
    if (zaz::glShaderManager* manager = zaz::glShaderManager::GetInstance()) {
        manager->freeAllShaderObject();
        zaz::glShaderManager::DestroyInstance();
    }
}

} // namespace RenderTestSupport
