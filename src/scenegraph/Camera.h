#pragma once
// The viewpoint of an OpenGL window: its view matrix (world to camera; the camera looks
// along -z with x right and y up), its projection (perspective or orthographic, given by
// the half extents of the near plane or of the visible area) and the viewport rectangle of
// its window. This first form holds what the core drawing needs: the viewport and the
// projection of world points to window pixels. This header does not pull in OpenGL.

#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

namespace Tessaline {

enum CameraProjectionMode : int {
    CAMERA_PERSPECTIVE = 0,
    CAMERA_ORTHOGRAPHIC = 1,
};

class Camera {
  public:
    // Perspective with a field of view of 15 degrees, near 100 and far 100000, an
    // identity view matrix and a viewport of 620 x 780 pixels at the origin.
    Camera();
    virtual ~Camera();

    // The view matrix (world to camera).
    const mat4& GetMatrix() const { return m_ViewMatrix; }
    void SetMatrix(const mat4& viewMatrix) { m_ViewMatrix = viewMatrix; }

    CameraProjectionMode GetProjectionMode() const { return m_ProjectionMode; }
    // Perspective: half height = tan(fov / 2) x near, half width from the viewport's
    // aspect ratio.
    void SetPerspectiveProjection(float fieldOfViewDegrees, float nearPlane, float farPlane);
    // Orthographic with the half extents of the visible area in world units.
    void SetOrthographicProjection(float halfWidth, float halfHeight);

    // Stores the viewport rectangle (OpenGL convention, y from the bottom), recomputes the
    // extents that follow from it (perspective: both; orthographic: the half height, the
    // half width keeps the zoom) and loads the viewport (LoadViewport). A side of 0 keeps
    // the extent that would be divided by it.
    void SetWindowSize(int x, int y, int width, int height);
    // glViewport and glScissor with the viewport rectangle; needs the window's context.
    void LoadViewport() const;

    int GetViewportX() const { return m_ViewportX; }
    int GetViewportY() const { return m_ViewportY; }
    int GetViewportWidth() const { return m_ViewportWidth; }
    int GetViewportHeight() const { return m_ViewportHeight; }
    float GetHalfWidth() const { return m_HalfWidth; }
    float GetHalfHeight() const { return m_HalfHeight; }
    float GetNearPlane() const { return m_Near; }

    // Normalised coordinates (-1 to 1 across the viewport) to window pixels.
    vec2 NCToSC(const vec2& n) const;
    // Replaces p by its position on the near plane and tells whether it lies beyond the
    // near plane; a point on the camera's side keeps its camera-space position.
    bool WorldToNearPos(vec3& p) const;
    vec2 NearPosToNC(const vec3& p) const;
    vec2 WorldPosToNC(const vec3& p) const;
    // The window pixel (y up) at which a world point appears.
    vec2 WorldPosToSC(const vec3& p) const;

  private:
    void UpdateExtentsFromViewport();

    CameraProjectionMode m_ProjectionMode = CAMERA_PERSPECTIVE;
    int m_ViewportWidth = 620;
    int m_ViewportHeight = 780;
    int m_ViewportX = 0;
    int m_ViewportY = 0;
    float m_HalfWidth = 0.0f;
    float m_HalfHeight = 0.0f;
    float m_FieldOfView = 15.0f;
    float m_Near = 100.0f;
    float m_Far = 100000.0f;
    mat4 m_ViewMatrix;
};

} // namespace Tessaline
