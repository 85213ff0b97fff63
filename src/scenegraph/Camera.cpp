#include "scenegraph/Camera.h"

// GLEW first: it refuses to follow another OpenGL header.
#include "mathsim/MatrixFunctions.h"
#include "mathsim/mat4.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <cmath>

namespace Tessaline {

namespace {

constexpr double kPi = 3.14159265358979323846;

float PerspectiveHalfHeight(float fieldOfViewDegrees, float nearPlane)
{
    return float(std::tan(fieldOfViewDegrees * kPi / 180.0 * 0.5) * nearPlane);
}

} // namespace

Camera::Camera()
{
    Init();
}

Camera::~Camera() = default;

void Camera::Init()
{
    Create(ElementType::Camera, "Default Camera", mat4());
    SetMatrix(mat4());
    m_ViewportWidth = 620;
    m_ViewportHeight = 780;
    m_ViewportX = 0;
    m_ViewportY = 0;
    SetPerspectiveProjection(15.0f, 100.0f, 100000.0f);
    SetVisible(false);
}

void Camera::SetPerspectiveProjection(float fieldOfViewDegrees, float nearPlane, float farPlane)
{
    m_ProjectionMode = CAMERA_PERSPECTIVE;
    m_FieldOfView = fieldOfViewDegrees;
    m_Near = nearPlane;
    m_Far = farPlane;
    UpdateExtentsFromViewport();
}

float Camera::PixelToReal(unsigned int pixels) const
{
    if (m_ViewportWidth == 0)
        return 0.0f;
    return float(pixels) * 2.0f * m_HalfWidth / float(m_ViewportWidth);
}

void Camera::SetOrthographicProjection(float halfWidth, float halfHeight)
{
    m_ProjectionMode = CAMERA_ORTHOGRAPHIC;
    m_HalfWidth = halfWidth;
    m_HalfHeight = halfHeight;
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

void Camera::LoadProjection(bool, bool, bool loadIdentity) const
{
    if (loadIdentity) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
    }
    switch (m_ProjectionMode) {
    case CAMERA_FRUSTUM:
        glFrustum(m_FrustumLeft, m_FrustumRight, m_FrustumBottom, m_FrustumTop, m_Near, m_Far);
        return;
    case CAMERA_ORTHOGRAPHIC:
    case CAMERA_SKETCH_ORTHOGRAPHIC:
        // The near value of the orthographic box is always -1.
        glOrtho(-m_HalfWidth, m_HalfWidth, -m_HalfHeight, m_HalfHeight, -1.0, m_Far);
        return;
    case CAMERA_PERSPECTIVE:
        gluPerspective(m_FieldOfView, double(m_ViewportWidth) / double(m_ViewportHeight), m_Near,
                       m_Far);
        return;
    }
}

void Camera::LoadMatrix(bool, bool, bool) const
{
    glMultMatrixf(GetMatrix().data());
}

vec2 Camera::NCToSC(const vec2& n) const
{
    return vec2((n.x * 0.5f + 0.5f) * float(m_ViewportWidth) + float(m_ViewportX),
                (n.y * 0.5f + 0.5f) * float(m_ViewportHeight) + float(m_ViewportY));
}

bool Camera::WorldToNearPos(vec3& p) const
{
    const vec3 q = GetMatrix() * p;
    p = q;
    if (!(q.z < -m_Near))
        return false;
    if (m_ProjectionMode == CAMERA_PERSPECTIVE)
        p = vec3(-q.x / q.z * m_Near, -q.y / q.z * m_Near, -m_Near);
    else
        p.z = -m_Near;
    return true;
}

vec2 Camera::NearPosToNC(const vec3& p) const
{
    return vec2(p.x / m_HalfWidth, p.y / m_HalfHeight);
}

vec2 Camera::WorldPosToNC(const vec3& p) const
{
    vec3 nearPos = p;
    WorldToNearPos(nearPos);
    return NearPosToNC(nearPos);
}

vec2 Camera::WorldPosToSC(const vec3& p) const
{
    return NCToSC(WorldPosToNC(p));
}

float Camera::PixelToRealIn3D(const vec3& point, unsigned int pixels) const
{
    if (m_ViewportHeight == 0 || m_Near == 0.0f)
        return 0.0f;
    const float depth = (invert(GetLocalToWorldMatrix()) * point).z;
    return std::fabs(2.0f * m_HalfHeight * float(pixels) / float(m_ViewportHeight) *
                     (depth / m_Near));
}

} // namespace Tessaline
