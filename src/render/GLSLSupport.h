#pragma once
// What the driver offers for GLSL shading: the program-wide flags set on the first use of
// a shader object, program or the shader manager, and the checks that set them.

namespace zaz {

// GLSL is usable; every wrapper operation does nothing (or returns false) while false.
extern bool useGLSL;
// GLEW has been initialised successfully.
extern bool extensions_init;
// "GL_EXT_geometry_shader4" is present.
extern bool bGeometryShader;
// "GL_EXT_gpu_shader4" is present (unsigned-integer uniforms, integer vertex attributes).
extern bool bGPUShader4;

// The fixed messages of the wrapper, indexed by the constants below.
extern const char* const aGLSLStrings[8];
enum GLSLMessage : int {
    kGLSLNotAvailable = 0,
    kNotAValidProgramObject = 1,
    kNotAValidObject = 2,
    kOutOfMemory = 3,
    kUnknownCompilerError = 4,
    kLinkerLogEmpty = 5,
    kCompilerLogEmpty = 6,
    kEmpty = 7,
};

// Refreshes a malloc'ed info log of `length` bytes through `fetch` when the driver has
// one (length 2 or more); the stored log, `emptyText` when none was ever fetched, or the
// out-of-memory text.
const char* RefreshInfoLog(char*& log, int length, void (*fetch)(unsigned, int, char*),
                           unsigned handle, const char* emptyText);

// The error-check hook called after GL work; it performs no check and returns 0.
int CheckGLError(const char* file, int line);

// Initialises GLEW once, prints the driver's strings and runs HasGLSLSupport.
bool InitOpenGLExtensions();
// Refreshes the geometry and GPU-shader-4 flags; tells whether GLSL is usable.
bool HasGLSLSupport();
bool HasGeometryShaderSupport();
bool HasShaderModel4();
// Initialises the extensions if needed; tells whether OpenGL 2.0 is available.
bool HasOpenGL2Support();

} // namespace zaz
