// The GLSL texts of the off-screen programs: the seam-puckering normal bake, the three
// passes of screen-space ambient occlusion (the vertex text of the position pass, which
// shares the scene programs' depth offset, is in ShaderSources.cpp), the physically based bake of
// pattern materials and the two conversions of environment images.
#include "render/ShaderSources.h"

namespace zaz {

namespace {

constexpr const char kBakeNormalMapVertexText[] = R"(#version 120
void main() {
  gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
  gl_TexCoord[0] = gl_MultiTexCoord0;
  gl_FrontColor = gl_Color;
}
)";

// The stored normal, its strength applied, turned into the tangent frame of the texture
// coordinates on the flat atlas; red, green and alpha carry it, blue stays at the middle.
constexpr const char kBakeNormalMapFragmentText[] = R"(#version 120
uniform sampler2D sNormal; uniform float intensityInPercentage;
mat3 atlasFrame(vec3 N, vec2 uv) {
  vec3 dp1 = vec3(1.0, 0.0, 0.0); vec3 dp2 = vec3(0.0, 1.0, 0.0);
  vec2 duv1 = dFdx(uv); vec2 duv2 = dFdy(uv);
  vec3 dp2perp = cross(dp2, N); vec3 dp1perp = cross(N, dp1);
  vec3 T = dp2perp * duv1.x + dp1perp * duv2.x;
  vec3 B = dp2perp * duv1.y + dp1perp * duv2.y;
  float invmax = inversesqrt(max(max(dot(T, T), dot(B, B)), 1e-20));
  return mat3(T * invmax, B * invmax, N);
}
void main() {
  float k = intensityInPercentage;
  vec3 m = normalize(texture2D(sNormal, gl_TexCoord[0].st).rgb * 2.0 - 1.0);
  if (k == 0.0) m = vec3(0.0, 0.0, 1.0);
  else {
    m.xy *= sign(k);
    m.z = m.z / ((abs(0.1 * k) - 1.0) * 0.3 + 1.0);
    m = normalize(m);
  }
  vec3 n = normalize(atlasFrame(vec3(0.0, 0.0, 1.0), gl_TexCoord[0].st) * m) * 0.5 + 0.5;
  gl_FragColor = vec4(n.x, n.y, 0.5, n.z);
}
)";

constexpr const char kBakePositionFragmentText[] = R"(#version 120
varying vec3 eyePosition; varying vec3 eyeNormal;
void main() {
  vec3 n = normalize(eyeNormal);
  if (!gl_FrontFacing) n = -n;
  gl_FragData[0] = vec4(eyePosition, 1.0);
  gl_FragData[1] = vec4(n, 1.0);
}
)";

// One quad over the target: the ambient-occlusion, blur and conversion passes.
constexpr const char kScreenQuadVertexText[] = R"(#version 120
void main() {
  gl_Position = gl_ProjectionMatrix * gl_ModelViewMatrix * gl_Vertex;
  gl_TexCoord[0] = gl_MultiTexCoord0;
}
)";

constexpr const char kBakeAmbientOcclusionFragmentText[] = R"(#version 120
uniform sampler2D sPositionMap; uniform sampler2D sNormalMap; uniform float m_SampleRadius;
float hash(vec2 s) { return fract(sin(dot(s, vec2(12.9898, 78.233))) * 43758.5453); }
float occlusion(vec2 uv, vec2 o, vec3 p, vec3 n) {
  vec3 d = texture2D(sPositionMap, uv + o).xyz - p;
  return max(0.0, dot(n, normalize(d)) - 0.1) * (1.0 / (1.0 + length(d) * 1.0)) * 100.0;
}
void main() {
  vec2 uv = gl_TexCoord[0].st;
  vec3 p = texture2D(sPositionMap, uv).xyz;
  vec3 n = texture2D(sNormalMap, uv).xyz;
  vec2 rnd = normalize(vec2(hash(p.xy), hash(n.xy)));
  float rad = m_SampleRadius / p.z;
  vec2 directions[4];
  directions[0] = vec2(1.0, 0.0); directions[1] = vec2(-1.0, 0.0);
  directions[2] = vec2(0.0, 1.0); directions[3] = vec2(0.0, -1.0);
  float sum = 0.0;
  for (int j = 0; j < 4; ++j) {
    vec2 c1 = reflect(directions[j], rnd) * rad;
    vec2 c2 = vec2(c1.x * 0.707 - c1.y * 0.707, c1.x * 0.707 + c1.y * 0.707);
    sum += occlusion(uv, c1 * 0.25, p, n);
    sum += occlusion(uv, c2 * 0.5, p, n);
    sum += occlusion(uv, c1 * 0.75, p, n);
    sum += occlusion(uv, c2, p, n);
  }
  float ao = sum / 16.0;
  gl_FragColor = vec4(1.0 - ao, 1.0 - ao, 1.0 - ao, 1.0);
}
)";

// A Gaussian of radius 9 and sigma 4.5 along one axis whose weights fall across depth
// steps, so that the occlusion does not bleed over silhouettes.
constexpr const char kBlurFragmentText[] = R"(#version 120
uniform sampler2D sMap; uniform sampler2D sPositionMap; uniform vec2 m_UVPerPixel;
void main() {
  vec2 uv = gl_TexCoord[0].st;
  float z0 = texture2D(sPositionMap, uv).z;
  float sum = texture2D(sMap, uv).r;
  float weight = 1.0;
  const float sigma = 4.5;
  for (int i = 1; i <= 9; ++i) {
    for (int side = -1; side <= 1; side += 2) {
      vec2 o = float(side * i) * m_UVPerPixel;
      float delta = min(abs(z0 - texture2D(sPositionMap, uv + o).z), 100.0) / 100.0 * 1.0;
      float w = exp2(-float(i * i) / (2.0 * sigma * sigma) - delta * delta);
      sum += w * texture2D(sMap, uv + o).r;
      weight += w;
    }
  }
  float v = sum / weight;
  gl_FragColor = vec4(v, v, v, 1.0);
}
)";

// Base colour, roughness, metalness or normal of a pattern's material, by iBakeType.
constexpr const char kBakePatternToPBRFragmentText[] = R"(#version 120
uniform int iBakeType; uniform bool bUseTexture; uniform bool bRoughnessMap;
uniform float fRoughnessValue; uniform float fRoughnessIntensity;
uniform float fMetalnessValue; uniform float fMetalnessIntensity; uniform float fAlphaForBaseColor;
uniform bool bUseGlobal; uniform sampler2D sGlobal; uniform mat4 matGlobal;
uniform bool bUseNormal; uniform sampler2D sNormal; uniform mat4 matNormal;
uniform bool bUseGlossinessMap; uniform sampler2D sGlossiness; uniform mat4 matGlossiness;
uniform bool bUseMetalnessMap; uniform sampler2D sMetalness; uniform mat4 matMetalness;
uniform bool bUseDiffuseOverlay; uniform sampler2D sDiffuseOverlay; uniform mat4 matDiffuseOverlay;
vec2 mapCoord(mat4 m) { return (m * vec4(gl_TexCoord[0].st, 0.0, 1.0)).st; }
void main() {
  vec4 c = vec4(0.0, 0.0, 0.0, 1.0);
  if (iBakeType == 0) {
    c = vec4(gl_Color.rgb, gl_FrontMaterial.diffuse.a * gl_Color.a);
    if (bUseTexture) {
      vec4 t = vec4(0.0);
      if (bUseGlobal) t = texture2D(sGlobal, mapCoord(matGlobal));
      if (bUseDiffuseOverlay) {
        vec4 o = texture2D(sDiffuseOverlay, mapCoord(matDiffuseOverlay));
        t = mix(t, o, o.a);
      }
      c *= t;
    }
    if (c.a != 0.0) c.a = 0.27 + 0.73 * c.a;
  } else if (iBakeType == 1) {
    vec4 t = vec4(vec3(fRoughnessValue), 0.0);
    if (bUseTexture) {
      t = texture2D(sGlossiness, mapCoord(matGlossiness));
      if (bRoughnessMap) t.rgb = 1.0 - t.rgb;
    }
    c = vec4(fRoughnessIntensity * t.rgb, 1.0);
  } else if (iBakeType == 2) {
    vec4 t = vec4(vec3(fMetalnessValue), 1.0);
    if (bUseTexture) t = texture2D(sMetalness, mapCoord(matMetalness));
    c = vec4(fMetalnessIntensity * t.rgb, 1.0);
  } else if (iBakeType == 3) {
    c = vec4(0.5, 0.5, 1.0, 1.0);
    if (bUseNormal && bUseTexture) c = texture2D(sNormal, mapCoord(matNormal));
  }
  gl_FragColor = c;
}
)";

// One face of a cube map from an equirectangular picture.
constexpr const char kConvertEquiToCubeFragmentText[] = R"(#version 120
uniform sampler2D sMap; uniform int m_Direction;
void main() {
  float u = gl_TexCoord[0].s; float v = gl_TexCoord[0].t;
  vec3 R;
  if (m_Direction == 0) R = vec3(0.5, v - 0.5, -(u - 0.5));
  else if (m_Direction == 1) R = vec3(-0.5, v - 0.5, u - 0.5);
  else if (m_Direction == 2) R = vec3(u - 0.5, 0.5, -(v - 0.5));
  else if (m_Direction == 3) R = vec3(u - 0.5, -0.5, v - 0.5);
  else if (m_Direction == 4) R = vec3(-(u - 0.5), v - 0.5, -0.5);
  else R = vec3(u - 0.5, v - 0.5, 0.5);
  R = normalize(R);
  float s = 0.5 * atan(R.x, R.z) / 3.14159265358979 + 0.5;
  float t = acos(-R.y) / 3.14159265358979;
  gl_FragColor = texture2D(sMap, vec2(s, t));
}
)";

// A float picture as RGBE bytes: the shared exponent in alpha, offset by 128.
constexpr const char kConvertFloat32ToRGBEPNGFragmentText[] = R"(#version 120
uniform sampler2D sMap;
void main() {
  vec3 v = texture2D(sMap, gl_TexCoord[0].st).rgb;
  float e = clamp(ceil(log2(max(max(v.r, v.g), v.b))), -128.0, 127.0);
  gl_FragColor = vec4(v / exp2(e), (e + 128.0) / 255.0);
}
)";

} // namespace

const char* const BakeNormalMapVertexShader = kBakeNormalMapVertexText;
const char* const BakeNormalMapFragmentShader = kBakeNormalMapFragmentText;
const char* const BakePositionFragmentShader = kBakePositionFragmentText;
const char* const BakeAmbientOcclusionVertexShader = kScreenQuadVertexText;
const char* const BakeAmbientOcclusionFragmentShader = kBakeAmbientOcclusionFragmentText;
const char* const BakePatternToPBRFragmentShader = kBakePatternToPBRFragmentText;
const char* const BlurVertexShader = kScreenQuadVertexText;
const char* const BlurFragmentShader = kBlurFragmentText;
const char* const ConvertEquiToCubeFragmentShader = kConvertEquiToCubeFragmentText;
const char* const ConvertFloat32ToRGBEPNGFragmentShader = kConvertFloat32ToRGBEPNGFragmentText;

} // namespace zaz
