#pragma once
// The program-wide variables: the OpenGL limits and reserved texture units found when the
// first 3D view starts OpenGL, and the colour palettes of sewings and patterns.
// A singleton; the fields are public and read and written directly by their users.
// This header does not pull in OpenGL.

#include "mathsim/vec3.h"

namespace Tessaline {

class DefineExternVariables {
  public:
    static constexpr int kSewingColorCount = 23;
    static constexpr int kPatternColorCount = 10;

    // The instance, created on first use.
    static DefineExternVariables* GetInstance();
    // Deletes the instance, if any; a later GetInstance creates a fresh one.
    static void DestroyInstance();

    // Queries the limits and the version of the current OpenGL context, then reserves the
    // texture units. Needs a current context.
    void QueryOpenGLCapabilities();
    // Reads the major version from the start of the GL_VERSION text and the minor version
    // from its third character on. A null text or one shorter than 3 characters changes
    // nothing.
    void SetGLVersionFromText(const char* versionText);
    // Reserves the five top texture units below m_MaxTextureImageUnits.
    void SetTextureUnitsFromMaxUnits();
    // Fills both palettes with their fixed colours (the registry does so at its creation).
    void SetDefaultPalettes();

    // Reserved texture units; the OpenGL unit is GL_TEXTURE0 plus the number.
    int m_ShadowMapUnit = 0;           // max units - 5
    int m_SeamPuckeringNormalUnit = 0; // max units - 1
    int m_DiffuseEnvironmentUnit = 0;  // max units - 2
    int m_SpecularEnvironmentUnit = 0; // max units - 3
    int m_SpareTextureUnit = 0;        // max units - 4

    // OpenGL limits.
    int m_MaxVertexAttribs = 0;
    int m_MaxTextureImageUnits = 0;
    int m_MaxTextureCoords = 0;
    int m_MaxColorAttachments = 0; // frame buffers reserve this many colour attachments
    int m_MaxSamples = 0;          // upper bound of multisampling in frame buffer objects

    // Version of the OpenGL context; below 3, frame buffers use the EXT entry points.
    int m_GLMajorVersion = 0;
    int m_GLMinorVersion = 0;

    // RGB, each channel 0..1; black until SetDefaultPalettes. Users index them modulo
    // their sizes.
    vec3 m_SewingColors[kSewingColorCount] = {};
    vec3 m_PatternColors[kPatternColorCount] = {};

  private:
    DefineExternVariables() = default;
    DefineExternVariables(const DefineExternVariables&) = delete;
    DefineExternVariables& operator=(const DefineExternVariables&) = delete;

    static DefineExternVariables* ptr_;
};

} // namespace Tessaline
