#include "render/TextureUnits.h"

#include <GL/glew.h>

#include <algorithm>

namespace zaz {

namespace {

struct MaterialMapUniformNames {
    int type;
    const char* enable;
    const char* sampler;
    const char* matrix;
};

// The texture types bound to uniform names, in the order they are looked up.
constexpr MaterialMapUniformNames kMaterialMapUniforms[] = {
    {0, "bUseGlobal", "sGlobal", "matGlobal"},
    {4, "bUseNormal", "sNormal", "matNormal"},
    {6, "bUseTransparent", "sTransparent", "matTransparent"},
    {11, "bUseGlossinessMap", "sGlossiness", "matGlossiness"},
    {12, "bUseMetalnessMap", "sMetalness", "matMetalness"},
    {7, "bUseDiffuseOverlay", "sDiffuseOverlay", "matDiffuseOverlay"},
    {8, "bUseSpecularOverlay", "sSpecularOverlay", "matSpecularOverlay"},
};

bool sameMatrix(const mat4& a, const mat4& b)
{
    return std::equal(a.m, a.m + 16, b.m);
}

} // namespace

void TextureUnits::InitializeLocations(unsigned program)
{
    std::fill(m_Records, m_Records + kTypeCount, LocationValuePairs{});
    for (const MaterialMapUniformNames& names : kMaterialMapUniforms) {
        LocationValuePairs& r = m_Records[names.type];
        r.enableLocation = glGetUniformLocation(program, names.enable);
        r.samplerLocation = glGetUniformLocation(program, names.sampler);
        r.matrixLocation = glGetUniformLocation(program, names.matrix);
        r.enableValue = 0;
        r.samplerValue = 0;
    }
}

void TextureUnits::ForceSetUniforms()
{
    for (const LocationValuePairs& r : m_Records) {
        if (r.enableLocation != -1)
            glUniform1i(r.enableLocation, r.enableValue);
        if (r.samplerLocation != -1)
            glUniform1i(r.samplerLocation, r.samplerValue);
        if (r.matrixLocation != -1)
            glUniformMatrix4fv(r.matrixLocation, 1, GL_FALSE, r.matrixValue.m);
    }
}

TextureUnits::LocationValuePairs* TextureUnits::find(Tessaline::TextureType type)
{
    const int index = static_cast<int>(type);
    return index >= 0 && index < kTypeCount ? &m_Records[index] : nullptr;
}

const TextureUnits::LocationValuePairs& TextureUnits::At(Tessaline::TextureType type) const
{
    return m_Records[std::clamp(static_cast<int>(type), 0, kTypeCount - 1)];
}

void TextureUnits::SetUniformEnable(Tessaline::TextureType type, int value)
{
    LocationValuePairs* r = find(type);
    if (!r || r->enableLocation == -1 || r->enableValue == value)
        return;
    glUniform1i(r->enableLocation, value);
    r->enableValue = value;
}

void TextureUnits::SetUniformSampler(Tessaline::TextureType type, int unit)
{
    LocationValuePairs* r = find(type);
    if (!r || r->samplerLocation == -1 || r->samplerValue == unit)
        return;
    glUniform1i(r->samplerLocation, unit);
    r->samplerValue = unit;
}

void TextureUnits::SetUniformMatrix(Tessaline::TextureType type, const mat4& matrix)
{
    LocationValuePairs* r = find(type);
    if (!r || r->matrixLocation == -1 || sameMatrix(r->matrixValue, matrix))
        return;
    glUniformMatrix4fv(r->matrixLocation, 1, GL_FALSE, matrix.m);
    r->matrixValue = matrix;
}

void TextureUnits::GetUniformEnable(Tessaline::TextureType type, int& value) const
{
    value = At(type).enableValue;
}

void TextureUnits::GetUniformSampler(Tessaline::TextureType type, int& unit) const
{
    unit = At(type).samplerValue;
}

void TextureUnits::GetUniformMatrix(Tessaline::TextureType type, mat4& matrix) const
{
    matrix = At(type).matrixValue;
}

} // namespace zaz
