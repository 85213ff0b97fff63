#include "render/ShaderSources.h"

#include <string>

namespace zaz {

namespace {

// The eye-space position with the depth offset applied: a positive offset moves the vertex
// towards the camera by an amount that grows with depth; 0 leaves it unchanged.
constexpr const char kOffsetPosition[] =
    R"(uniform float positionOffset; uniform float cameraNear; uniform float cameraFar;
vec4 offsetEyePosition() {
  vec4 p = gl_ModelViewMatrix * gl_Vertex;
  if (positionOffset != 0.0) {
    float zn = cameraNear; float zf = cameraFar;
    p.z = p.z * 2.0 * zf * zn / (2.0 * zf * zn - 0.0000005 * positionOffset * p.z * (zf - zn));
  }
  return p;
}
)";

// The shadow comparison and the unlit colour shared by the scene programs.
constexpr const char kShadowAndUnlit[] =
    R"(uniform int uShadowMapIndex; uniform sampler2DShadow shadowMap;
uniform bool bUsePreMultipliedAlpha;
varying vec4 shadowTexCoord;
float shadowFactor() { return shadow2DProj(shadowMap, shadowTexCoord).r; }
vec4 unlitColour() {
  vec4 c = gl_Color;
  if (uShadowMapIndex >= 0) {
    float s = shadowFactor();
    if (gl_Color.a == 0.0) c = vec4(0.0, 0.0, 0.0, s > 0.9 ? 0.0 : 0.2);
    else c = vec4(0.8 * gl_Color.rgb + 0.2 * s, gl_Color.a);
  }
  return c;
}
vec4 premultiplied(vec4 c) { if (bUsePreMultipliedAlpha) c.rgb *= c.a; return c; }
)";

// The material-map uniforms of the scene programs.
constexpr const char kMaterialMaps[] =
    R"(uniform bool bUseGlobal; uniform sampler2D sGlobal; uniform mat4 matGlobal;
uniform bool bUseNormal; uniform sampler2D sNormal; uniform mat4 matNormal;
uniform bool bUseTransparent; uniform sampler2D sTransparent; uniform mat4 matTransparent;
uniform bool bUseDiffuseOverlay; uniform sampler2D sDiffuseOverlay; uniform mat4 matDiffuseOverlay;
uniform bool bUseSpecularOverlay; uniform sampler2D sSpecularOverlay; uniform mat4 matSpecularOverlay;
uniform bool bUseSeamPuckeringNormal; uniform sampler2D sSeamPuckeringNormal;
uniform float normalMapIntensityInPercentage;
vec2 mapCoord(mat4 m) { return (m * vec4(gl_TexCoord[0].st, 0.0, 1.0)).st; }
float transparencyAlpha() {
  vec4 t = texture2D(sTransparent, mapCoord(matTransparent));
  if (gl_Fog.start == 0.0) return t.a;
  return clamp(0.212671 * t.r + 0.715160 * t.g + 0.072169 * t.b, 0.0, 1.0);
}
mat3 cotangentFrame(vec3 N, vec3 p, vec2 uv) {
  vec3 dp1 = dFdx(p); vec3 dp2 = dFdy(p); vec2 duv1 = dFdx(uv); vec2 duv2 = dFdy(uv);
  vec3 dp2perp = cross(dp2, N); vec3 dp1perp = cross(N, dp1);
  vec3 T = dp2perp * duv1.x + dp1perp * duv2.x;
  vec3 B = dp2perp * duv1.y + dp1perp * duv2.y;
  float invmax = inversesqrt(max(dot(T, T), dot(B, B)));
  return mat3(T * invmax, B * invmax, N);
}
vec3 seamTangentVector() {
  vec4 t = texture2D(sSeamPuckeringNormal, gl_TexCoord[1].st);
  vec3 s = vec3(t.r, t.g, t.a) * 2.0 - 1.0; s.z *= 0.5; return normalize(s);
}
vec3 normalTangentVector(float zScale) {
  vec3 m = normalize(texture2D(sNormal, mapCoord(matNormal)).rgb * 2.0 - 1.0);
  float k = normalMapIntensityInPercentage;
  if (k == 0.0) return vec3(0.0, 0.0, 1.0);
  m.xy *= sign(k);
  m.z = zScale * m.z / ((abs(0.1 * k) - 1.0) * 0.3 + 1.0);
  return m;
}
vec4 diffuseOverlay(vec4 c) {
  if (!bUseDiffuseOverlay) return c;
  vec4 o = texture2D(sDiffuseOverlay, gl_TexCoord[2].st);
  return vec4(mix(c.rgb, o.rgb, o.a), c.a);
}
)";

// The lights and environment uniforms of the scene programs.
constexpr const char kSceneUniforms[] =
    R"(uniform bool bUseLight; uniform bool bUseDoubleSidedLighting;
uniform int uLightCount; uniform int uShadowLightIndex;
uniform vec2 m_ScreenSize;
uniform sampler2D sAmbientOcclusionMap; uniform bool bUseAmbientOcclusion;
uniform samplerCube sDiffuseEnvironmentMap; uniform bool bUseDiffuseEnvironmentMap;
uniform samplerCube sSpecularEnvironmentMap; uniform bool bUseSpecularEnvironmentMap;
uniform mat4 matCameraWorld; uniform float m_EnvironmentAngle;
uniform float m_EnvironmentLightIntensityScale;
uniform bool m_bUseMetalnessRoughnessPBR; uniform float m_Glossiness; uniform int m_RoughnessUIType;
uniform bool m_bInvertGlossinessMap; uniform float m_GlossinessMapIntensity;
uniform float m_EnvironmentLightIntensity; uniform float m_CameraLightIntensity;
uniform float m_Metalness; uniform float m_ReflectionIntensity;
uniform float m_FrontColorMult; uniform float m_SideColorMult;
varying vec4 posAtEye;
vec3 lightDirection(int i) {
  vec4 lp = gl_LightSource[i].position;
  if (lp.w == 0.0) return normalize(lp.xyz);
  return normalize(lp.xyz - posAtEye.xyz);
}
bool shadowed(int i) { return uShadowMapIndex >= 0 && i == uShadowLightIndex; }
)";

// The physically based fragment stage, after the shared scene declarations.
constexpr const char kPbrFragmentBody[] =
    R"(uniform bool bUseGlossinessMap; uniform sampler2D sGlossiness; uniform mat4 matGlossiness;
uniform bool bUseMetalnessMap; uniform sampler2D sMetalness; uniform mat4 matMetalness;
varying vec3 vNormal;
float luminance(vec3 c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }
float schlick(float f0, float f90, float x) { return f0 + (f90 - f0) * pow(1.0 - x, 5.0); }
float diffuseTerm(float r, float NoV, float NoL, float LoH) {
  float f90 = 0.5 + 2.0 * r * LoH * LoH;
  return schlick(1.0, f90, NoL) * schlick(m_FrontColorMult, m_SideColorMult * f90, NoV);
}
vec3 fresnel(vec3 C, float d, float g) { return C + (max(vec3(g), C) - C) * exp2(-8.656170 * d); }
vec3 perturbedNormal(vec3 N, vec3 P) {
  bool useSeam = bUseSeamPuckeringNormal; bool useMap = bUseNormal;
  vec3 s = N; vec3 m = N;
  if (useSeam) s = normalize(cotangentFrame(N, P, gl_TexCoord[1].st) * seamTangentVector());
  if (useMap) m = normalize(cotangentFrame(N, P, mapCoord(matNormal)) * normalTangentVector(3.0));
  if (useSeam && useMap) {
    float z0 = dot(N, s); float z1 = dot(N, m);
    return normalize(s - z0 * N + m - z1 * N + z0 * z1 * N);
  }
  return useSeam ? s : m;
}
vec4 litColour() {
  vec3 Cd = gl_FrontMaterial.diffuse.rgb; vec3 Cs = gl_FrontMaterial.specular.rgb;
  float a = 1.0; float g = 0.0; float metal = m_Metalness;
  if (bUseGlobal) {
    vec4 t = texture2D(sGlobal, mapCoord(matGlobal));
    Cd *= t.rgb; a = t.a;
    if (!m_bUseMetalnessRoughnessPBR) Cs *= t.rgb;
  }
  Cd = pow(Cd, vec3(2.2)); Cs = pow(Cs, vec3(2.2));
  if (bUseTransparent) a = transparencyAlpha();
  if (m_RoughnessUIType == 0) g = m_Glossiness;
  else if (bUseGlossinessMap) {
    float y = luminance(m_GlossinessMapIntensity * texture2D(sGlossiness, mapCoord(matGlossiness)).rgb);
    g = m_bInvertGlossinessMap ? clamp(1.0 - y, 0.0, 1.0) : clamp(y, 0.0, 1.0);
  }
  if (bUseMetalnessMap) metal = luminance(texture2D(sMetalness, mapCoord(matMetalness)).rgb);
  bool back = !gl_FrontFacing;
  vec3 E = -normalize(posAtEye.xyz);
  vec3 N = normalize(vNormal);
  if (back && bUseDoubleSidedLighting) N = -N;
  if (bUseNormal || bUseSeamPuckeringNormal) N = perturbedNormal(N, posAtEye.xyz);
  float q = g * g; float power = exp2(10.0 * q + 1.0);
  float R = m_ReflectionIntensity;
  if (m_bUseMetalnessRoughnessPBR) {
    Cs = metal == 0.0 ? vec3(mix(0.025 * R, 0.078 * R, g)) : mix(vec3(0.04), Cd, metal);
    Cd = Cd * (1.0 - metal);
  }
  vec3 diffuse = vec3(0.0); vec3 specular = vec3(0.0);
  vec3 Nw = (matCameraWorld * vec4(N, 0.0)).xyz;
  vec3 Vw = (matCameraWorld * vec4(-E, 0.0)).xyz;
  vec3 r = reflect(Vw, Nw); r.z = -r.z;
  float alpha = radians(m_EnvironmentAngle);
  r = vec3(cos(alpha) * r.x - sin(alpha) * r.z, r.y, sin(alpha) * r.x + cos(alpha) * r.z);
  float dNE = max(dot(N, E), 0.0);
  bool frontLit = !back || bUseDoubleSidedLighting;
  float f = frontLit ? 1.0 : 0.15;
  float envScale = m_EnvironmentLightIntensityScale * m_EnvironmentLightIntensity;
  if (bUseDiffuseEnvironmentMap) diffuse += f * Cd * envScale * textureCube(sDiffuseEnvironmentMap, r).rgb;
  if (bUseSpecularEnvironmentMap && frontLit)
    specular += fresnel(Cs, dNE, 0.25 * R) * envScale * SPECULAR_ENVIRONMENT(r, q).rgb;
  for (int i = 0; i <= uLightCount; ++i) {
    vec3 L = E; vec3 cL = vec3(m_CameraLightIntensity);
    if (i < uLightCount) { L = lightDirection(i); cL = pow(gl_LightSource[i].diffuse.rgb, vec3(2.2)); }
    float s = (shadowed(i) && frontLit) ? shadowFactor() : 1.0;
    vec3 H = normalize(L + E);
    float dNL = max(dot(N, L), 0.0); float dLH = max(dot(L, H), 0.0); float dNH = max(dot(N, H), 0.0);
    diffuse += f * s * Cd * diffuseTerm(1.0 - g, dNE, dNL, dLH) * cL * dNL;
    specular += f * s * fresnel(Cs, dLH, 1.0) * ((power + 2.0) / 8.0) * pow(dNH, power) * dNL * cL;
  }
  vec4 colour = vec4(diffuse + specular, 1.0);
  if (bUseAmbientOcclusion) colour.rgb *= texture2D(sAmbientOcclusionMap, gl_FragCoord.xy / m_ScreenSize).rgb;
  colour = diffuseOverlay(colour);
  colour.rgb = pow(max(colour.rgb, vec3(0.0)), vec3(1.0 / 2.2));
  colour.a = gl_FrontMaterial.diffuse.a * a;
  return colour;
}
)";

// The varyings of the TS fragment stages.
constexpr const char kTSVaryings[] =
    R"(varying vec3 normal; varying float ambientCubeColor; varying float ambientCubeColorMinus;
)";

constexpr const char kPbrVertexShaderMain[] = R"(
uniform int uShadowMapIndex;
varying vec4 posAtEye; varying vec3 vNormal; varying vec4 shadowTexCoord;
void main() {
  vec4 p = offsetEyePosition();
  gl_Position = gl_ProjectionMatrix * p;
  posAtEye = p;
  vNormal = gl_NormalMatrix * gl_Normal;
  gl_TexCoord[0] = gl_MultiTexCoord0; gl_TexCoord[1] = gl_MultiTexCoord1; gl_TexCoord[2] = gl_MultiTexCoord2;
  gl_FrontColor = gl_Color; gl_BackColor = gl_Color;
  shadowTexCoord = vec4(0.0);
  if (uShadowMapIndex >= 0) shadowTexCoord = gl_TextureMatrix[gl_MaxTextureCoords - 1] * (gl_ModelViewMatrix * gl_Vertex);
}
)";

constexpr const char kTSVertexShaderMain[] = R"(
uniform int uShadowMapIndex;
varying vec4 posAtEye; varying vec3 normal; varying vec4 shadowTexCoord;
varying float ambientCubeColor; varying float ambientCubeColorMinus;
float ambientCube(vec3 n) {
  vec3 n2 = n * n;
  return n2.x * (n.x >= 0.0 ? 0.6 : 1.0) + n2.y * (n.y >= 0.0 ? 0.3 : 0.9) + n2.z * (n.z >= 0.0 ? 0.4 : 1.0);
}
void main() {
  vec4 p = offsetEyePosition();
  gl_Position = gl_ProjectionMatrix * p;
  posAtEye = p;
  normal = gl_NormalMatrix * gl_Normal;
  gl_TexCoord[0] = gl_MultiTexCoord0; gl_TexCoord[1] = gl_MultiTexCoord1;
  gl_TexCoord[2] = gl_MultiTexCoord2; gl_TexCoord[3] = gl_MultiTexCoord3;
  gl_FrontColor = gl_Color; gl_BackColor = gl_Color;
  shadowTexCoord = vec4(0.0);
  if (uShadowMapIndex >= 0) shadowTexCoord = gl_TextureMatrix[gl_MaxTextureCoords - 1] * (gl_ModelViewMatrix * gl_Vertex);
  ambientCubeColor = ambientCube(gl_Normal);
  ambientCubeColorMinus = ambientCube(-gl_Normal);
}
)";

constexpr const char kTSFragmentShaderForCartoonMain[] = R"(
uniform int textureUnit;
uniform sampler2D sTexture0; uniform sampler2D sTexture1; uniform sampler2D sTexture2; uniform sampler2D sTexture3;
float quantised(float d) { return d > 0.3 ? 1.0 : (d < -0.3 ? -1.0 : 0.0); }
vec4 roleTexel(int unit) {
  if (unit == 0) return texture2D(sTexture0, gl_TexCoord[0].st);
  if (unit == 1) return texture2D(sTexture1, gl_TexCoord[1].st);
  if (unit == 2) return texture2D(sTexture2, gl_TexCoord[2].st);
  return texture2D(sTexture3, gl_TexCoord[3].st);
}
vec4 litColour() {
  vec3 N = normalize(normal);
  if (!gl_FrontFacing && bUseDoubleSidedLighting) N = -N;
  vec4 ambient = gl_FrontLightModelProduct.sceneColor;
  vec4 diffuse = vec4(0.0); vec4 specular = vec4(0.0);
  vec3 E = normalize(-posAtEye.xyz);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 L = lightDirection(i);
    vec3 R = -reflect(L, N);
    ambient += gl_FrontLightProduct[i].ambient * ambientCubeColor;
    float d = quantised(dot(N, L)); float t = quantised(dot(R, E));
    float s = shadowed(i) ? shadowFactor() : 1.0;
    float w = 0.5 * d + 0.5;
    diffuse += (0.3 * s * max(d, 0.0) + 0.7 * w * w) * gl_FrontLightProduct[i].diffuse;
    specular += s * pow(max(t, 0.0), gl_FrontMaterial.shininess) * gl_FrontLightProduct[i].specular;
  }
  ambient = clamp(ambient, 0.0, 1.0); diffuse = clamp(diffuse, 0.0, 1.0); specular = clamp(specular, 0.0, 1.0);
  float a = 1.0;
  float v = gl_Fog.end; float D = 1000000.0;
  for (int unit = 0; unit < 4; ++unit) {
    float q = v / D;
    vec4 texel = roleTexel(unit);
    if (q > 9.0) { v -= 9.0 * D; ambient *= texel; diffuse *= texel; a = texel.a; break; }
    else if (q > 8.0) { v -= 8.0 * D; ambient *= texel; a = min(a, texel.a); }
    else if (q > 7.0) { v -= 7.0 * D; diffuse *= texel; a = min(a, texel.a); }
    else if (q > 6.0) { v -= 6.0 * D; specular *= texel; a = min(a, texel.a); }
    else if (q > 5.0) { v -= 5.0 * D; a = gl_Fog.start == 0.0 ? texel.a : clamp(0.212671 * texel.r + 0.715160 * texel.g + 0.072169 * texel.b, 0.0, 1.0); }
    D /= 10.0;
  }
  vec4 colour = ambient + diffuse + specular;
  colour.a = gl_FrontMaterial.diffuse.a * a;
  return colour;
}
void main() {
  vec4 c;
  if (bUseLight) c = litColour();
  else {
    c = unlitColour();
    if (gl_Fog.end > 10.0) c *= texture2D(sTexture0, gl_TexCoord[0].st);
  }
  gl_FragColor = premultiplied(c);
}
)";

constexpr const char kTSFragmentShaderMain[] = R"(
uniform bool bUseAmbient; uniform sampler2D sAmbient; uniform mat4 matAmbient;
uniform bool bUseDiffuse; uniform sampler2D sDiffuse; uniform mat4 matDiffuse;
uniform bool bUseSpecular; uniform sampler2D sSpecular; uniform mat4 matSpecular;
vec3 perturbedNormal(vec3 N, vec3 E) {
  bool useSeam = bUseSeamPuckeringNormal; bool useMap = bUseNormal;
  vec3 s = useSeam ? seamTangentVector() : vec3(0.0, 0.0, 1.0);
  vec3 m = useMap ? normalize(normalTangentVector(1.0)) : vec3(0.0, 0.0, 1.0);
  vec3 v = useSeam && useMap ? vec3(s.x + m.x, s.y + m.y, s.z * m.z) : (useSeam ? s : m);
  vec2 uv = useMap ? mapCoord(matNormal) : gl_TexCoord[1].st;
  return normalize(cotangentFrame(N, -E, uv) * v);
}
vec4 litColour() {
  vec4 Ca = gl_FrontMaterial.ambient; vec4 Cd = gl_FrontMaterial.diffuse; vec4 Cs = gl_FrontMaterial.specular;
  float a = 1.0;
  if (bUseGlobal) { vec4 t = texture2D(sGlobal, mapCoord(matGlobal)); Ca *= t; Cd *= t; a = t.a; }
  if (bUseAmbient) { vec4 t = texture2D(sAmbient, mapCoord(matAmbient)); Ca *= t; a = min(a, t.a); }
  if (bUseDiffuse) { vec4 t = texture2D(sDiffuse, mapCoord(matDiffuse)); Cd *= t; a = min(a, t.a); }
  if (bUseSpecular) Cs *= texture2D(sSpecular, mapCoord(matSpecular));
  if (bUseTransparent) a = transparencyAlpha();
  bool back = !gl_FrontFacing;
  vec3 E = -normalize(posAtEye.xyz);
  vec3 N = normalize(normal);
  if (back && bUseDoubleSidedLighting) N = -N;
  if (bUseNormal || bUseSeamPuckeringNormal) N = perturbedNormal(N, E);
  vec4 ambient = gl_FrontLightModelProduct.sceneColor;
  vec4 diffuse = vec4(0.0); vec4 specular = vec4(0.0);
  float power = exp2(10.0 * m_Glossiness + 1.0);
  Cs = vec4(0.04);
  float cube = back && bUseDoubleSidedLighting ? ambientCubeColorMinus : ambientCubeColor;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 L = lightDirection(i);
    vec3 H = normalize(L + E);
    float dNL = max(dot(N, L), 0.0);
    float s = (shadowed(i) && (!back || bUseDoubleSidedLighting)) ? shadowFactor() : 1.0;
    float w = 0.5 * dNL + 0.5;
    ambient += Ca * gl_LightSource[i].ambient * cube;
    diffuse += (0.3 * s * dNL + 0.7 * w * w) * Cd * gl_LightSource[i].diffuse;
    specular += s * Cs * ((power + 2.0) / 8.0) * pow(max(dot(N, H), 0.0), power) * dNL * gl_LightSource[i].specular;
  }
  vec4 colour = clamp(ambient, 0.0, 1.0) + clamp(diffuse, 0.0, 1.0) + clamp(specular, 0.0, 1.0);
  colour = diffuseOverlay(colour);
  colour.a = gl_FrontMaterial.diffuse.a * a;
  return colour;
}
)";

constexpr const char kOverLayVertexShaderMain[] = R"(
varying vec4 posAtEye; varying vec3 vNormal;
void main() {
  vec4 p = offsetEyePosition();
  gl_Position = gl_ProjectionMatrix * p;
  posAtEye = p;
  vNormal = gl_NormalMatrix * gl_Normal;
  gl_FrontColor = gl_Color; gl_BackColor = gl_Color;
}
)";

constexpr const char kOverLayFragmentShader[] = R"(#version 120
void main() { gl_FragColor = gl_Color; }
)";

constexpr const char kDefault2DVSShader[] = R"(#version 120
void main() {
  gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
  gl_TexCoord[0] = gl_MultiTexCoord0;
  gl_FrontColor = gl_Color; gl_BackColor = gl_Color;
}
)";

constexpr const char kDefault2DFSShader[] = R"(#version 120
uniform bool bUseTexture; uniform bool bUsePreMultipliedAlpha;
uniform bool bUseGlobal; uniform sampler2D sGlobal; uniform mat4 matGlobal;
uniform bool bUseDiffuseOverlay; uniform sampler2D sDiffuseOverlay; uniform mat4 matDiffuseOverlay;
vec2 mapCoord(mat4 m) { return (m * vec4(gl_TexCoord[0].st, 0.0, 1.0)).st; }
void main() {
  vec4 colour = vec4(gl_Color.rgb, gl_FrontMaterial.diffuse.a * gl_Color.a);
  if (bUseTexture) {
    vec4 t = vec4(0.0);
    if (bUseGlobal) t = texture2D(sGlobal, mapCoord(matGlobal));
    if (bUseDiffuseOverlay) {
      vec4 o = texture2D(sDiffuseOverlay, mapCoord(matDiffuseOverlay));
      t = mix(t, o, o.a);
    }
    colour *= t;
  }
  if (bUsePreMultipliedAlpha) colour.rgb *= colour.a;
  gl_FragColor = colour;
}
)";

constexpr const char kRectangleVertexShader[] = R"(#version 120
void main() {
  gl_Position = gl_ModelViewMatrix * gl_Vertex;
  gl_TexCoord[0] = gl_MultiTexCoord0;
}
)";

constexpr const char kRectangleFragmentShader[] = R"(#version 120
uniform vec4 vDiffuse;
uniform bool bUseGlobal; uniform sampler2D sGlobal;
void main() {
  vec4 colour = vDiffuse; float a = 1.0;
  if (bUseGlobal) { vec4 t = texture2D(sGlobal, gl_TexCoord[0].st); colour.rgb *= t.rgb; a = t.a; }
  colour.a = vDiffuse.a * a;
  colour.rgb *= colour.a;
  gl_FragColor = colour;
}
)";

constexpr const char kSimpleSolidColorFragmentShader[] = R"(#version 120
uniform vec4 vRGBA;
void main() { gl_FragColor = vRGBA; }
)";

// The last step of the PBR and TS lit programs: lit or unlit colour, then premultiplied.
constexpr const char kTexturedSceneMain[] = R"(
void main() {
  vec4 c;
  if (bUseLight) c = litColour();
  else {
    c = unlitColour();
    if (bUseGlobal) c *= texture2D(sGlobal, mapCoord(matGlobal));
  }
  gl_FragColor = premultiplied(c);
}
)";

// The position pass of the ambient-occlusion bake: eye-space position and normal with the
// depth offset of the scene programs.
constexpr const char kBakePositionVertexMain[] = R"(
varying vec3 eyePosition; varying vec3 eyeNormal;
void main() {
  vec4 p = offsetEyePosition();
  gl_Position = gl_ProjectionMatrix * p;
  eyePosition = p.xyz;
  eyeNormal = gl_NormalMatrix * gl_Normal;
}
)";

const std::string kVersion120 = "#version 120\n";
const std::string kSceneFragmentCommon =
    std::string(kShadowAndUnlit) + kMaterialMaps + kSceneUniforms;

const std::string kPbrVertexText = kVersion120 + kOffsetPosition + kPbrVertexShaderMain;
// The two PBR fragment texts differ in their version line and the specular environment
// lookup at a direction and a squared glossiness.
const std::string kPbrFragmentV120Text =
    kVersion120 + "#define SPECULAR_ENVIRONMENT(r, q) textureCube(sDiffuseEnvironmentMap, r)\n" +
    kSceneFragmentCommon + kPbrFragmentBody + kTexturedSceneMain;
const std::string kPbrFragmentV130Text =
    std::string("#version 130\n") +
    "#define SPECULAR_ENVIRONMENT(r, q) textureLod(sSpecularEnvironmentMap, r, 7.0 - 7.0 * (q))\n" +
    kSceneFragmentCommon + kPbrFragmentBody + kTexturedSceneMain;
const std::string kTSVertexText = kVersion120 + kOffsetPosition + kTSVertexShaderMain;
const std::string kTSCartoonText =
    kVersion120 + kSceneFragmentCommon + kTSVaryings + kTSFragmentShaderForCartoonMain;
const std::string kTSFragmentText =
    kVersion120 + kSceneFragmentCommon + kTSVaryings + kTSFragmentShaderMain + kTexturedSceneMain;
const std::string kOverLayVertexText = kVersion120 + kOffsetPosition + kOverLayVertexShaderMain;
const std::string kBakePositionVertexText = kVersion120 + kOffsetPosition + kBakePositionVertexMain;

} // namespace

const char* const PbrVertexShader = kPbrVertexText.c_str();
const char* const PbrFragmentShaderV120 = kPbrFragmentV120Text.c_str();
const char* const PbrFragmentShaderV130 = kPbrFragmentV130Text.c_str();
const char* const TSVertexShader = kTSVertexText.c_str();
const char* const TSFragmentShaderForCartoon = kTSCartoonText.c_str();
const char* const TSFragmentShader = kTSFragmentText.c_str();
const char* const OverLayVertexShader = kOverLayVertexText.c_str();
const char* const OverLayFragmentShader = kOverLayFragmentShader;
const char* const Default2DVSShader = kDefault2DVSShader;
const char* const BakePatternToPBRVertexShader = kDefault2DVSShader;
const char* const BakePositionVertexShader = kBakePositionVertexText.c_str();
const char* const Default2DFSShader = kDefault2DFSShader;
const char* const RectangleVertexShader = kRectangleVertexShader;
const char* const RectangleFragmentShader = kRectangleFragmentShader;
const char* const SimpleSolidColorFragmentShader = kSimpleSolidColorFragmentShader;

} // namespace zaz
