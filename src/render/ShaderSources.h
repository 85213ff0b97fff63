#pragma once
// The GLSL texts of the scene and 2D programs, each a constant NUL-terminated text that
// begins with its version line. The shader manager builds them into programs:
//   0  PbrVertexShader + PbrFragmentShaderV130 (OpenGL 3 or later) or PbrFragmentShaderV120
//   1  OverLayVertexShader + OverLayFragmentShader
//   2  TSVertexShader + TSFragmentShaderForCartoon
//   3  Default2DVSShader + Default2DFSShader
//   4  RectangleVertexShader + RectangleFragmentShader
//   12 TSVertexShader + SimpleSolidColorFragmentShader
// and the off-screen programs (ShaderSourcesBake.cpp):
//   5  BakeNormalMapVertexShader + BakeNormalMapFragmentShader
//   6  BakePositionVertexShader + BakePositionFragmentShader
//   7  BakeAmbientOcclusionVertexShader + BakeAmbientOcclusionFragmentShader
//   8  BakePatternToPBRVertexShader (the text of Default2DVSShader) +
//      BakePatternToPBRFragmentShader
//   9  BlurVertexShader + BlurFragmentShader
//   10 BlurVertexShader + ConvertEquiToCubeFragmentShader
//   11 BlurVertexShader + ConvertFloat32ToRGBEPNGFragmentShader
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
extern const char* const BakeNormalMapVertexShader;
extern const char* const BakeNormalMapFragmentShader;
extern const char* const BakePositionVertexShader;
extern const char* const BakePositionFragmentShader;
extern const char* const BakeAmbientOcclusionVertexShader;
extern const char* const BakeAmbientOcclusionFragmentShader;
extern const char* const BakePatternToPBRVertexShader;
extern const char* const BakePatternToPBRFragmentShader;
extern const char* const BlurVertexShader;
extern const char* const BlurFragmentShader;
extern const char* const ConvertEquiToCubeFragmentShader;
extern const char* const ConvertFloat32ToRGBEPNGFragmentShader;

} // namespace zaz
