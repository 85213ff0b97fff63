#include "core/gl/DefineExternVariables.h"

// GLEW first: it refuses to follow another OpenGL header.
#include <GL/glew.h>

#include <cstdlib>
#include <cstring>

namespace Tessaline {

namespace {

struct Rgb8 {
    unsigned char r, g, b;
};

constexpr Rgb8 kSewingColors[DefineExternVariables::kSewingColorCount] = {
    {184, 38, 71},  {11, 109, 183}, {249, 105, 55}, {22, 170, 82},  {109, 27, 67},  {241, 91, 91},
    {0, 181, 227},  {156, 73, 152}, {159, 73, 76},  {0, 166, 208},  {46, 103, 78},  {45, 122, 255},
    {186, 65, 96},  {255, 70, 217}, {68, 140, 203}, {219, 78, 156}, {246, 58, 8},   {105, 121, 187},
    {154, 107, 49}, {93, 52, 98},   {24, 180, 233}, {111, 96, 110}, {49, 182, 117},
};

constexpr Rgb8 kPatternColors[DefineExternVariables::kPatternColorCount] = {
    {221, 126, 107}, {234, 153, 153}, {249, 203, 156}, {255, 229, 153}, {182, 215, 168},
    {162, 196, 201}, {164, 194, 244}, {159, 197, 232}, {180, 167, 214}, {213, 166, 189},
};

vec3 ToUnitColor(const Rgb8& c)
{
    return vec3(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
}

// A limit the driver does not know (an enum of a later OpenGL version) leaves the value
// untouched, so start from 0.
int QueryGLInteger(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

DefineExternVariables* DefineExternVariables::ptr_ = nullptr;

DefineExternVariables* DefineExternVariables::GetInstance()
{
    if (!ptr_)
        ptr_ = new DefineExternVariables;
    return ptr_;
}

void DefineExternVariables::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

void DefineExternVariables::QueryOpenGLCapabilities()
{
    m_MaxVertexAttribs = QueryGLInteger(GL_MAX_VERTEX_ATTRIBS);
    m_MaxTextureImageUnits = QueryGLInteger(GL_MAX_TEXTURE_IMAGE_UNITS);
    m_MaxTextureCoords = QueryGLInteger(GL_MAX_TEXTURE_COORDS);
    m_MaxColorAttachments = QueryGLInteger(GL_MAX_COLOR_ATTACHMENTS);
    m_MaxSamples = QueryGLInteger(GL_MAX_SAMPLES);
    SetGLVersionFromText(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    SetTextureUnitsFromMaxUnits();
}

void DefineExternVariables::SetGLVersionFromText(const char* versionText)
{
    if (!versionText || std::strlen(versionText) < 3)
        return;
    m_GLMajorVersion = static_cast<int>(std::strtol(versionText, nullptr, 10));
    m_GLMinorVersion = static_cast<int>(std::strtol(versionText + 2, nullptr, 10));
}

void DefineExternVariables::SetTextureUnitsFromMaxUnits()
{
    const int units = m_MaxTextureImageUnits;
    m_ShadowMapUnit = units - 5;
    m_SeamPuckeringNormalUnit = units - 1;
    m_DiffuseEnvironmentUnit = units - 2;
    m_SpecularEnvironmentUnit = units - 3;
    m_SpareTextureUnit = units - 4;
}

void DefineExternVariables::SetDefaultPalettes()
{
    for (int i = 0; i < kSewingColorCount; ++i)
        m_SewingColors[i] = ToUnitColor(kSewingColors[i]);
    for (int i = 0; i < kPatternColorCount; ++i)
        m_PatternColors[i] = ToUnitColor(kPatternColors[i]);
}

} // namespace Tessaline
