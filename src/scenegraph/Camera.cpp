#include "scenegraph/Camera.h"

#include "mathsim/MatrixFunctions.h"
#include "render/GraphicOptions.h"
#include "render/glShader.h"
#include "theme/ColorAndStyle.h"

// GLEW first: it refuses to follow another OpenGL header.
#include <GL/glew.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr double kCameraPi = 3.14159265358979323846;
// The degree factor of the near-plane height and the stereo frustum, as the system has
// always written it.
constexpr double kCameraDegreeToRadian = 0.0174532925;
constexpr float kCameraGateOverScan = 1.3f;

// Icon outlines in icon units; each is drawn at +z and mirrored at -z.
constexpr float kCameraIconBody[][3] = {{0, 3, 2},    {-5, 3, 2},  {-5, 4, 2},  {-10, 4, 2},
                                        {-10, -3, 2}, {-5, -3, 2}, {-5, -3, 2}, {0, -3, 2}};
constexpr float kCameraIconLens[][3] = {{1.3f, 1, 1}, {0, 1, 1}, {0, -1, 1}, {1.3f, -1, 1}};
constexpr float kCameraIconHood[][3] = {
    {2.5f, 2, 2}, {1.3f, 1.5f, 1.8f}, {1.3f, -1.5f, 1.8f}, {2.5f, -2, 2}};

float PerspectiveHalfHeight(float fieldOfViewDegrees, float nearPlane)
{
    return float(std::tan(fieldOfViewDegrees * kCameraPi / 180.0 * 0.5) * nearPlane);
}

// Width over height of the viewport; 1 for a viewport without height.
double ViewportAspect(int width, int height)
{
    return height == 0 ? 1.0 : double(width) / double(height);
}

// The matrices of glFrustum, glOrtho and gluPerspective.
mat4 FrustumMatrix(double l, double r, double b, double t, double n, double f)
{
    mat4 m;
    m(0, 0) = float(2.0 * n / (r - l));
    m(0, 2) = float((r + l) / (r - l));
    m(1, 1) = float(2.0 * n / (t - b));
    m(1, 2) = float((t + b) / (t - b));
    m(2, 2) = float(-(f + n) / (f - n));
    m(2, 3) = float(-2.0 * f * n / (f - n));
    m(3, 2) = -1.0f;
    m(3, 3) = 0.0f;
    return m;
}

mat4 OrthoMatrix(double l, double r, double b, double t, double n, double f)
{
    mat4 m;
    m(0, 0) = float(2.0 / (r - l));
    m(0, 3) = float(-(r + l) / (r - l));
    m(1, 1) = float(2.0 / (t - b));
    m(1, 3) = float(-(t + b) / (t - b));
    m(2, 2) = float(-2.0 / (f - n));
    m(2, 3) = float(-(f + n) / (f - n));
    return m;
}

mat4 PerspectiveMatrix(double fieldOfViewDegrees, double aspect, double n, double f)
{
    const double cot = 1.0 / std::tan(fieldOfViewDegrees * kCameraPi / 360.0);
    mat4 m;
    m(0, 0) = float(cot / aspect);
    m(1, 1) = float(cot);
    m(2, 2) = float((f + n) / (n - f));
    m(2, 3) = float(2.0 * f * n / (n - f));
    m(3, 2) = -1.0f;
    m(3, 3) = 0.0f;
    return m;
}

template <std::size_t N> void FillOutline(std::vector<vec3>& outline, const float (&points)[N][3])
{
    outline.clear();
    for (const auto& p : points)
        outline.emplace_back(p[0], p[1], p[2]);
}

void DrawMirroredOutline(const std::vector<vec3>& outline, float scale)
{
    glBegin(GL_LINE_LOOP);
    for (const vec3& p : outline)
        glVertex3f(p.x * scale, p.y * scale, p.z * scale);
    glEnd();
    glBegin(GL_LINE_LOOP);
    for (const vec3& p : outline)
        glVertex3f(p.x * scale, p.y * scale, -p.z * scale);
    glEnd();
    glBegin(GL_LINES);
    for (const vec3& p : outline) {
        glVertex3f(p.x * scale, p.y * scale, p.z * scale);
        glVertex3f(p.x * scale, p.y * scale, -p.z * scale);
    }
    glEnd();
}

} // namespace

Camera::Camera()
{
    SetName("Default Camera");
    Init();
    SetMainCamera(true);
}

Camera::Camera(vec3& axisYPosition, vec3& axisXAngle, float& distance, char* name, bool mainCamera,
               bool externalCamera)
{
    SetName(QString::fromLocal8Bit(name ? name : ""));
    Init();
    SetExternalCamera(externalCamera);
    SetCustomizedPosAndAngle(axisYPosition, axisXAngle);
    SetCameraDistance(distance);
    SetMainCamera(mainCamera);
}

Camera::~Camera()
{
    m_IconBody.clear();
    m_IconLens.clear();
    m_IconHood.clear();
}

void Camera::Init()
{
    Create(ElementType::Camera, GetName().toLocal8Bit().constData(), mat4());
    SetMatrix(mat4());
    m_FieldOfView = 15.0f;
    m_Near = 100.0f;
    m_Far = 100000.0f;
    SetCameraDistance(8000.0f);
    m_ViewportWidth = 620;
    m_ViewportHeight = 780;
    m_ViewportX = 0;
    m_ViewportY = 0;
    SetPerspectiveProjection(15.0f, 100.0f, 100000.0f);
    m_StereoFocalLength = 2000.0f;
    m_StereoDepth = 30.0f;
    m_Pivot = vec3();
    m_TransitionDuration = 0;
    m_TransitionStartTime = 0.0;
    m_bTransitionPending = false;
    m_TransitionStartPose = mat4();
    m_TransitionEndPose = mat4();
    m_CustomizedAxisXAngle = vec3();
    m_CustomizedAxisYPosition = vec3();
    SetVisible(false);
    m_bExternalCamera = false;
    m_bMainCamera = true;
    m_ViewOrientationType = 0;
    m_OverScan = 1.0f;
    m_bGateMark = true;
    m_bShowResolutionGate = false;
    m_FilmOffsetX = 0.0f;
    m_FilmOffsetY = 0.0f;
    m_RealFilmOffsetX = 0.0f;
    m_RealFilmOffsetY = 0.0f;
    m_IconScale = 10.0f;
    FillIconOutlines();
}

void Camera::FillIconOutlines()
{
    FillOutline(m_IconBody, kCameraIconBody);
    FillOutline(m_IconLens, kCameraIconLens);
    FillOutline(m_IconHood, kCameraIconHood);
}

QStringList Camera::GetProjectionList()
{
    return QStringList{QStringLiteral("Perspective"), QStringLiteral("Orthographic")};
}

QStringList Camera::GetViewOrientationTypeList()
{
    return QStringList{QStringLiteral("Spherical"), QStringLiteral("Absolute")};
}

float Camera::GetNearHeight() const
{
    return float(2.0 * double(m_Near) *
                 std::tan(double(m_FieldOfView) * kCameraDegreeToRadian * 0.5));
}

void Camera::SetPerspectiveProjection(float fieldOfViewDegrees, float nearPlane, float farPlane)
{
    m_ProjectionMode = CAMERA_PERSPECTIVE;
    m_FieldOfView = fieldOfViewDegrees;
    m_Near = nearPlane;
    m_Far = farPlane;
    UpdateExtentsFromViewport();
}

void Camera::SetOrthographicProjection(float halfWidth, float halfHeight)
{
    m_ProjectionMode = CAMERA_ORTHOGRAPHIC;
    m_HalfWidth = halfWidth;
    m_HalfHeight = halfHeight;
}

void Camera::SetOrthographicProjection(float halfWidth)
{
    m_ProjectionMode = CAMERA_ORTHOGRAPHIC;
    m_HalfWidth = halfWidth;
    UpdateExtentsFromViewport();
}

void Camera::SetSketchOrthographicProjection(float halfHeight)
{
    m_ProjectionMode = CAMERA_SKETCH_ORTHOGRAPHIC;
    m_HalfHeight = halfHeight;
    UpdateExtentsFromViewport();
}

void Camera::SetFrustumProjection(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane)
{
    m_ProjectionMode = CAMERA_FRUSTUM;
    m_FrustumLeft = left;
    m_FrustumRight = right;
    m_FrustumBottom = bottom;
    m_FrustumTop = top;
    m_Near = nearPlane;
    m_Far = farPlane;
    m_HalfHeight = (top - bottom) / 2.0f;
    m_HalfWidth = (right - left) / 2.0f;
}

void Camera::SetWindowSize(int x, int y, int width, int height)
{
    m_ViewportX = x;
    m_ViewportY = y;
    m_ViewportWidth = width;
    m_ViewportHeight = height;
    UpdateExtentsFromViewport();
    LoadViewport();
}

void Camera::SetScreenWidth(int width)
{
    SetWindowSize(m_ViewportX, m_ViewportY, width, m_ViewportHeight);
}

void Camera::SetScreenHeight(int height)
{
    SetWindowSize(m_ViewportX, m_ViewportY, m_ViewportWidth, height);
}

void Camera::UpdateExtentsFromViewport()
{
    switch (m_ProjectionMode) {
    case CAMERA_PERSPECTIVE:
        m_HalfHeight = PerspectiveHalfHeight(m_FieldOfView, m_Near);
        if (m_ViewportHeight != 0)
            m_HalfWidth = float(m_ViewportWidth) * m_HalfHeight / float(m_ViewportHeight);
        return;
    case CAMERA_ORTHOGRAPHIC:
        // The half width sets the zoom and stays.
        if (m_ViewportWidth != 0)
            m_HalfHeight = float(m_ViewportHeight) * m_HalfWidth / float(m_ViewportWidth);
        return;
    case CAMERA_SKETCH_ORTHOGRAPHIC:
        if (m_ViewportHeight != 0)
            m_HalfWidth = float(m_ViewportWidth) * m_HalfHeight / float(m_ViewportHeight);
        return;
    case CAMERA_FRUSTUM:
        return;
    }
}

void Camera::LoadViewport() const
{
    glViewport(m_ViewportX, m_ViewportY, m_ViewportWidth, m_ViewportHeight);
    glScissor(m_ViewportX, m_ViewportY, m_ViewportWidth, m_ViewportHeight);
}

// The projection as the one OpenGL call that makes it, after a scale of x and y.
struct Camera::ProjectionCall {
    enum Kind { kFrustum, kOrtho, kPerspective } kind;
    // Frustum and ortho: left, right, bottom, top, near, far; perspective: field of view,
    // aspect, near, far.
    double values[6];
    float scale;
};

Camera::ProjectionCall Camera::DescribeProjection(bool stereo, bool leftEye) const
{
    switch (m_ProjectionMode) {
    case CAMERA_FRUSTUM:
        return {ProjectionCall::kFrustum,
                {m_FrustumLeft, m_FrustumRight, m_FrustumBottom, m_FrustumTop, m_Near, m_Far},
                1.0f};
    case CAMERA_ORTHOGRAPHIC:
    case CAMERA_SKETCH_ORTHOGRAPHIC:
        // The near value of the orthographic box is always -1.
        return {ProjectionCall::kOrtho,
                {-m_HalfWidth, m_HalfWidth, -m_HalfHeight, m_HalfHeight, -1.0, m_Far},
                1.0f};
    case CAMERA_PERSPECTIVE:
        break;
    }
    const double aspect = ViewportAspect(m_ViewportWidth, m_ViewportHeight);
    if (stereo) {
        // Each eye looks through an off-centre frustum that meets the other at the focal
        // length.
        const double top = std::tan(double(m_FieldOfView) * kCameraDegreeToRadian * 0.5) * m_Near;
        const double w = aspect * top;
        const double shift = double(m_StereoDepth) * 0.5 * m_Near / m_StereoFocalLength;
        if (leftEye)
            return {
                ProjectionCall::kFrustum, {shift - w, w + shift, -top, top, m_Near, m_Far}, 1.0f};
        return {ProjectionCall::kFrustum, {-w - shift, w - shift, -top, top, m_Near, m_Far}, 1.0f};
    }
    const float scale = m_bShowResolutionGate ? 1.0f / m_OverScan : 1.0f;
    if (m_FilmOffsetX == 0.0f && m_FilmOffsetY == 0.0f)
        return {
            ProjectionCall::kPerspective, {m_FieldOfView, aspect, m_Near, m_Far, 0.0, 0.0}, scale};
    const double h = m_HalfHeight;
    const double w = aspect * h;
    return {ProjectionCall::kFrustum,
            {m_RealFilmOffsetX - w, m_RealFilmOffsetX + w, m_RealFilmOffsetY - h,
             m_RealFilmOffsetY + h, m_Near, m_Far},
            scale};
}

void Camera::LoadProjection(bool stereo, bool leftEye, bool loadIdentity) const
{
    if (loadIdentity) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
    }
    const ProjectionCall call = DescribeProjection(stereo, leftEye);
    const double* v = call.values;
    if (call.scale != 1.0f)
        glScalef(call.scale, call.scale, 1.0f);
    switch (call.kind) {
    case ProjectionCall::kFrustum:
        glFrustum(v[0], v[1], v[2], v[3], v[4], v[5]);
        return;
    case ProjectionCall::kOrtho:
        glOrtho(v[0], v[1], v[2], v[3], v[4], v[5]);
        return;
    case ProjectionCall::kPerspective:
        gluPerspective(v[0], v[1], v[2], v[3]);
        return;
    }
}

mat4 Camera::GetProjectionMatrix(bool stereo, bool leftEye) const
{
    const ProjectionCall call = DescribeProjection(stereo, leftEye);
    const double* v = call.values;
    mat4 scale;
    scale(0, 0) = call.scale;
    scale(1, 1) = call.scale;
    switch (call.kind) {
    case ProjectionCall::kFrustum:
        return scale * FrustumMatrix(v[0], v[1], v[2], v[3], v[4], v[5]);
    case ProjectionCall::kOrtho:
        return scale * OrthoMatrix(v[0], v[1], v[2], v[3], v[4], v[5]);
    case ProjectionCall::kPerspective:
        return scale * PerspectiveMatrix(v[0], v[1], v[2], v[3]);
    }
    return mat4();
}

void Camera::LoadMatrix(bool stereo, bool leftEye, bool animate)
{
    if (animate && IsOnAnimation())
        AdvanceTransition();
    if (stereo)
        glMultMatrixf(invert_rot_trans(GetStereoMatrix(leftEye)).data());
    else
        glMultMatrixf(GetMatrix().data());
}

mat4 Camera::GetStereoMatrix(bool leftEye) const
{
    mat4 pose = GetPose();
    vec3 right(pose[0], pose[1], pose[2]);
    right.normalize();
    const float offset = (leftEye ? -0.5f : 0.5f) * m_StereoDepth;
    pose[12] += right.x * offset;
    pose[13] += right.y * offset;
    pose[14] += right.z * offset;
    return pose;
}

void Camera::ChangeStereoDepth(float delta)
{
    m_StereoDepth = std::min(std::max(m_StereoDepth + delta, 5.0f), 80.0f);
}

void Camera::ChangeStereoFocalLength(float delta)
{
    m_StereoFocalLength = std::min(std::max(m_StereoFocalLength + delta, 1000.0f), 4000.0f);
}

void Camera::SetXFilmOffset(float percent)
{
    m_FilmOffsetX = percent * 0.01f;
    m_RealFilmOffsetX =
        m_HalfHeight / PerspectiveHalfHeight(m_FieldOfView, m_Near) * 10.0f * m_FilmOffsetX;
}

void Camera::SetYFilmOffset(float percent)
{
    m_FilmOffsetY = percent * 0.01f;
    m_RealFilmOffsetY =
        m_HalfHeight / PerspectiveHalfHeight(m_FieldOfView, m_Near) * 10.0f * m_FilmOffsetY;
}

void Camera::SetShowResolutionGate(bool show)
{
    m_bShowResolutionGate = show;
    m_OverScan = show ? kCameraGateOverScan : 1.0f;
}

void Camera::StartAnimation(float duration, const vec3& eye, const vec3& centre, const vec3& up)
{
    m_TransitionDuration = duration > 0.0f ? static_cast<unsigned int>(duration) : 0u;
    m_bTransitionPending = true;
    m_TransitionStartPose = GetPose();
    m_TransitionEndPose = ComputeMatrix(eye, centre, up);
}

void Camera::AdvanceTransition()
{
    const double now = m_Timer.GetCurrentTime();
    double elapsed = 0.0;
    if (m_bTransitionPending) {
        m_TransitionStartTime = now;
        m_bTransitionPending = false;
    } else {
        elapsed = now - m_TransitionStartTime;
    }
    const double fraction = std::min(elapsed / double(m_TransitionDuration), 1.0);
    SetPose(Interpolation(m_TransitionStartPose, m_TransitionEndPose, float(fraction)));
    if (elapsed >= double(m_TransitionDuration))
        m_TransitionDuration = 0;
}

mat4 Camera::GetPose() const
{
    return invert_rot_trans(GetMatrix());
}

void Camera::SetPose(const mat4& pose)
{
    SetMatrix(invert_rot_trans(pose));
}

mat4 Camera::GetLocalToWorldMatrix() const
{
    return GetPose();
}

void Camera::Render(TransparentObjectRenderMode mode, zaz::glShader* shader)
{
    if (!IsVisible() || m_bMainCamera || mode == TransparentObjectRenderMode(1) ||
        mode == TransparentObjectRenderMode(4))
        return;
    if (shader) {
        shader->setUniform1i("bUseLight", 0);
        shader->SetShadowMap(false);
        shader->ResetTextureUnits();
    }
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const vec4 colour = IsSelected() ? vec4(theme->SelectedColor) : vec4(theme->PatternColor);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glLineWidth(1.0f);
    RenderGeometryOnly(false, false);
    glPopAttrib();
    if (shader) {
        shader->setUniform1i("bUseLight", 1);
        shader->SetShadowMap(GraphicOptions::GetInstance()->GetShowShadow());
    }
}

void Camera::RenderGeometryOnly(bool, bool)
{
    if (!IsVisible())
        return;
    glLoadName(m_ID);
    glPushMatrix();
    glMultMatrixf(GetPose().data());
    // The icon's +x is the lens side: turn it onto the viewing direction (-z).
    glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
    DrawMirroredOutline(m_IconBody, m_IconScale);
    DrawMirroredOutline(m_IconLens, m_IconScale);
    DrawMirroredOutline(m_IconHood, m_IconScale);
    glPopMatrix();
}

void Camera::Pick(const vec3&, const vec3&, bool, bool, Camera*)
{
    if (m_bMainCamera)
        return;
    Select();
}

} // namespace Tessaline
