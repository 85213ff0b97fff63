#pragma once
// The GLSL texts of the scene and 2D programs, each a constant NUL-terminated text that
// begins with its version line. The shader manager builds them into programs:
//   0  PbrVertexShader + PbrFragmentShaderV130 (OpenGL 3 or later) or PbrFragmentShaderV120
//   1  OverLayVertexShader + OverLayFragmentShader
//   2  TSVertexShader + TSFragmentShaderForCartoon
//   3  Default2DVSShader + Default2DFSShader
//   4  RectangleVertexShader + RectangleFragmentShader
//   12 TSVertexShader + SimpleSolidColorFragmentShader
// TSFragmentShader is exported but built into no program.

namespace zaz {

extern const char* const PbrVertexShader;
extern const char* const PbrFragmentShaderV120;
extern const char* const PbrFragmentShaderV130;
extern const char* const TSVertexShader;
extern const char* const TSFragmentShaderForCartoon;
extern const char* const TSFragmentShader;
extern const char* const OverLayVertexShader;
extern const char* const OverLayFragmentShader;
extern const char* const Default2DVSShader;
extern const char* const Default2DFSShader;
extern const char* const RectangleVertexShader;
extern const char* const RectangleFragmentShader;
extern const char* const SimpleSolidColorFragmentShader;

} // namespace zaz
