#include "scenegraph/Light.h"

#include "core/gl/GLDrawingPrimitives.h"
#include "mathsim/MatrixFunctions.h"
#include "scenegraph/Camera.h"

#include <GL/glew.h>

#include <cmath>

namespace Tessaline {

namespace {

constexpr char kLightName[] = "Light";
constexpr char kLightColorName[] = "Light Color";
// A direction this close to the x axis takes its frame from the y axis instead.
constexpr float kLightFrameParallelLimit = 0.99999f;
constexpr float kDirectionalMarkerRadius = 70.0f;
constexpr float kDirectionalMarkerConeLength = 150.0f;
constexpr unsigned kDirectionalMarkerSlices = 10;
constexpr float kPointMarkerRadius = 100.0f;
constexpr unsigned kPointMarkerSlices = 20;

vec3 NormalizedLightAxis(vec3 v)
{
    v.normalize();
    return v;
}

// Columns 0 to 2: an orthonormal frame (f, g, e) around the unit direction e.
void SetLightFrame(mat4& matrix, const vec3& e)
{
    const vec3 xAxis(1.0f, 0.0f, 0.0f);
    vec3 f;
    vec3 g;
    if (std::fabs(dot(e, xAxis)) < kLightFrameParallelLimit) {
        g = NormalizedLightAxis(cross(e, xAxis));
        f = NormalizedLightAxis(cross(g, e));
    } else {
        f = NormalizedLightAxis(cross(vec3(0.0f, 1.0f, 0.0f), e));
        g = NormalizedLightAxis(cross(e, f));
    }
    const vec3 columns[3] = {f, g, e};
    for (int c = 0; c < 3; ++c) {
        matrix[4 * c] = columns[c].x;
        matrix[4 * c + 1] = columns[c].y;
        matrix[4 * c + 2] = columns[c].z;
        matrix[4 * c + 3] = 0.0f;
    }
}

} // namespace

Light::Light()
{
    Initialize();
}

Light::Light(const vec4& posDir, const vec4&, const vec4& diffuse, const vec4&,
             bool attachedOnCamera, bool castShadow)
{
    Initialize();
    m_bDirectional = posDir.w == 0.0f;
    m_bUse = true;
    m_bAttachedOnCamera = attachedOnCamera;
    m_bCastShadow = castShadow;
    TSColor color(diffuse);
    color.SetName(QLatin1String(kLightColorName));
    SetColor(color);

    mat4 matrix;
    if (m_bDirectional)
        SetLightFrame(matrix, NormalizedLightAxis(vec3(posDir.x, posDir.y, posDir.z)));
    matrix.set_translation(vec3(posDir.x, posDir.y, posDir.z));
    Create(ElementType::Light, kLightName, matrix);
}

Light::~Light() = default;

void Light::Initialize()
{
    Create(ElementType::Light, kLightName, mat4());
    m_bDirectional = true;
    m_bLightOn = true;
    m_bUse = true;
    m_bAttachedOnCamera = false;
    m_bCastShadow = false;
    TSColor white(vec4(1.0f, 1.0f, 1.0f, 1.0f));
    white.SetName(QLatin1String(kLightColorName));
    SetColor(white);
}

void Light::SetColor(const TSColor& color)
{
    m_Color = color;
    m_MarkerMaterial.SetBaseColor(color.GetColor());
}

vec4 Light::GetPosDir() const
{
    const mat4& m = GetMatrix();
    if (m_bDirectional)
        return vec4(m[8], m[9], m[10], 0.0f);
    return vec4(m[12], m[13], m[14], 1.0f);
}

vec3 Light::GetPosition() const
{
    const mat4& m = GetMatrix();
    return vec3(m[12], m[13], m[14]);
}

QString Light::GetLightPosition() const
{
    const vec4 p = GetPosDir();
    return QStringLiteral("%1, %2, %3")
        .arg(static_cast<double>(p.x), 1, 'f', 0)
        .arg(static_cast<double>(p.y), 1, 'f', 0)
        .arg(static_cast<double>(p.z), 1, 'f', 0);
}

void Light::Render(int index, const Camera* camera) const
{
    const bool inEyeSpace = m_bAttachedOnCamera && camera;
    if (inEyeSpace) {
        glPushMatrix();
        glMultMatrixf(invert_rot_trans(camera->GetMatrix()).data());
    }
    const GLenum light = static_cast<GLenum>(GL_LIGHT0 + index);
    const vec4 posDir = GetPosDir();
    const vec4 color = m_Color.GetColor();
    const float position[4] = {posDir.x, posDir.y, posDir.z, posDir.w};
    const float diffuse[4] = {color.x, color.y, color.z, color.w};
    glEnable(light);
    glLightfv(light, GL_POSITION, position);
    glLightfv(light, GL_DIFFUSE, diffuse);
    if (inEyeSpace)
        glPopMatrix();
}

void Light::Rotate(const vec3& axis, float radians, const vec3&, bool)
{
    const vec3 t = GetPosition();
    mat4 toOrigin;
    toOrigin.set_translation(-t);
    mat4 back;
    back.set_translation(t);
    mat4 turn;
    turn.set_rot(radians, axis);
    SetMatrix(back * turn * toOrigin * GetMatrix());
    ComputeLtoW();
}

void Light::Render(TransparentObjectRenderMode mode, zaz::glShader* shader)
{
    if (mode == RENDER_TRANSPARENT_OBJECTS || !IsVisible())
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    m_MarkerMaterial.Render(Material::MODE_NORMAL, 1.0f, false, false, false, false,
                            vec3(0.0f, 0.0f, 0.0f), shader);
    RenderGeometryOnly(false, false);
    glPopAttrib();
}

void Light::RenderGeometryOnly(bool, bool)
{
    if (!IsVisible())
        return;
    glLoadName(m_ID);
    glPushMatrix();
    glMultMatrixf(GetMatrix().data());
    DrawMarkerShape();
    glPopMatrix();
}

void Light::DrawMarkerShape() const
{
    if (!m_bDirectional) {
        DrawSphere(kPointMarkerRadius, kPointMarkerSlices, kPointMarkerSlices, true);
        return;
    }
    DrawDisk(kDirectionalMarkerRadius, kDirectionalMarkerSlices, true);
    glTranslatef(0.0f, 0.0f, -kDirectionalMarkerConeLength);
    DrawCylinder(0.0f, kDirectionalMarkerRadius, kDirectionalMarkerConeLength,
                 kDirectionalMarkerSlices, kDirectionalMarkerSlices, true);
}

QString Light::GetLightType() const
{
    return m_bDirectional ? QStringLiteral("Directional Light") : QStringLiteral("Point Light");
}

void Light::SetIntensity(float) {}

void Light::SetAngle(float) {}

float Light::GetIntensity() const
{
    return 1.0f;
}

float Light::GetAngle() const
{
    return 0.0f;
}

} // namespace Tessaline
