#include "scenegraph/Camera.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <cmath>

namespace Tessaline {

namespace CameraDefaults {

constexpr ElementType kCamera = static_cast<ElementType>(14);
constexpr double kPi = 3.14159265358979323846;

} // namespace CameraDefaults

Camera::Camera()
{
    Init();
}

Camera::~Camera() = default;

void Camera::Init()
{
    Create(CameraDefaults::kCamera, "Default Camera", mat4());
    SetMatrix(mat4());
    m_ViewportWidth = 620;
    m_ViewportHeight = 780;
    m_ViewportX = 0;
    m_ViewportY = 0;
    SetPerspectiveProjection(15.0f, 100.0f, 100000.0f);
    SetVisible(false);
}

void Camera::UpdatePerspectiveExtents()
{
    m_HalfHeight = static_cast<float>(std::tan(m_FieldOfView * CameraDefaults::kPi / 180.0 * 0.5) *
                                      m_NearPlane);
    m_HalfWidth =
        static_cast<float>(m_ViewportWidth) * m_HalfHeight / static_cast<float>(m_ViewportHeight);
}

void Camera::SetPerspectiveProjection(float fieldOfView, float nearPlane, float farPlane)
{
    m_ProjectionMode = CAMERA_PERSPECTIVE;
    m_FieldOfView = fieldOfView;
    m_NearPlane = nearPlane;
    m_FarPlane = farPlane;
    UpdatePerspectiveExtents();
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
    m_NearPlane = nearPlane;
    m_FarPlane = farPlane;
    m_HalfHeight = (top - bottom) / 2.0f;
    m_HalfWidth = (right - left) / 2.0f;
}

void Camera::SetWindowSize(int x, int y, int width, int height)
{
    m_ViewportX = x;
    m_ViewportY = y;
    m_ViewportWidth = width;
    m_ViewportHeight = height;
    switch (m_ProjectionMode) {
    case CAMERA_PERSPECTIVE:
        UpdatePerspectiveExtents();
        break;
    case CAMERA_ORTHOGRAPHIC:
        // The half width sets the zoom and stays.
        m_HalfHeight = static_cast<float>(height) * m_HalfWidth / static_cast<float>(width);
        break;
    case CAMERA_SKETCH_ORTHOGRAPHIC:
        m_HalfWidth = static_cast<float>(width) * m_HalfHeight / static_cast<float>(height);
        break;
    case CAMERA_FRUSTUM:
        break;
    }
    LoadViewport();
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
        glFrustum(m_FrustumLeft, m_FrustumRight, m_FrustumBottom, m_FrustumTop, m_NearPlane,
                  m_FarPlane);
        break;
    case CAMERA_ORTHOGRAPHIC:
    case CAMERA_SKETCH_ORTHOGRAPHIC:
        glOrtho(-m_HalfWidth, m_HalfWidth, -m_HalfHeight, m_HalfHeight, -1.0, m_FarPlane);
        break;
    case CAMERA_PERSPECTIVE:
        gluPerspective(m_FieldOfView,
                       static_cast<double>(m_ViewportWidth) / static_cast<double>(m_ViewportHeight),
                       m_NearPlane, m_FarPlane);
        break;
    }
}

void Camera::LoadMatrix(bool, bool, bool) const
{
    glMultMatrixf(GetMatrix().data());
}

} // namespace Tessaline
