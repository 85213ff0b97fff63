#pragma once
// The viewpoint of an OpenGL window (element type 14, "CAMERA"). The node's local matrix is
// the view matrix: it maps world coordinates to camera coordinates, in which the camera
// looks along -z with x to the right and y up. The camera keeps the projection and the
// viewport rectangle of its window and loads both into OpenGL.
//
// This holds the projection, the viewport and the OpenGL loading that picking needs;
// stereo, transitions, film offsets, navigation, the icon and camera files belong to the
// scene-graph subsystem and are not here yet.

#include "scene/Transformer3D.h"

namespace Tessaline {

enum CameraProjectionMode : int {
    CAMERA_PERSPECTIVE = 0,
    CAMERA_ORTHOGRAPHIC = 1,
    CAMERA_SKETCH_ORTHOGRAPHIC = 2,
    CAMERA_FRUSTUM = 3,
};

class Camera : public Transformer3D {
  public:
    Camera();
    ~Camera() override;

    // Resets to the defaults: identity view, perspective of 15 degrees between 100 and
    // 100000, viewport 620 x 780 at (0, 0), invisible.
    void Init();

    void SetPerspectiveProjection(float fieldOfView, float nearPlane, float farPlane);
    void SetOrthographicProjection(float halfWidth, float halfHeight);
    void SetFrustumProjection(float left, float right, float bottom, float top, float nearPlane,
                              float farPlane);
    CameraProjectionMode GetProjectionMode() const { return m_ProjectionMode; }
    float GetHalfWidth() const { return m_HalfWidth; }
    float GetHalfHeight() const { return m_HalfHeight; }

    // Stores the viewport rectangle (OpenGL convention: y from the bottom), recomputes the
    // extents that follow the window's shape, and loads the viewport into OpenGL.
    void SetWindowSize(int x, int y, int width, int height);
    int GetViewportX() const { return m_ViewportX; }
    int GetViewportY() const { return m_ViewportY; }
    int GetViewportWidth() const { return m_ViewportWidth; }
    int GetViewportHeight() const { return m_ViewportHeight; }
    // glViewport and glScissor with the viewport rectangle.
    void LoadViewport() const;

    // Multiplies the current OpenGL matrix by the projection; loadIdentity first selects
    // the projection matrix and loads the identity. The stereo frustum is not kept yet:
    // both stereo flags are taken as the plain projection.
    void LoadProjection(bool stereo, bool leftEye, bool loadIdentity) const;
    // Multiplies the current OpenGL matrix by the view matrix. Transitions and stereo are
    // not kept yet: the flags are taken as the plain view.
    void LoadMatrix(bool stereo, bool leftEye, bool animate) const;

  private:
    // The half extents that follow the perspective angle and the window's shape.
    void UpdatePerspectiveExtents();

    CameraProjectionMode m_ProjectionMode = CAMERA_PERSPECTIVE;
    int m_ViewportWidth = 620;
    int m_ViewportHeight = 780;
    int m_ViewportX = 0;
    int m_ViewportY = 0;
    float m_FrustumLeft = 0.0f;
    float m_FrustumRight = 0.0f;
    float m_FrustumBottom = 0.0f;
    float m_FrustumTop = 0.0f;
    float m_HalfWidth = 10.464687f;
    float m_HalfHeight = 13.165251f;
    float m_FieldOfView = 15.0f;
    float m_NearPlane = 100.0f;
    float m_FarPlane = 100000.0f;
};

} // namespace Tessaline
