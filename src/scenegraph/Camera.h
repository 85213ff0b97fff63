#pragma once
// The viewpoint of an OpenGL window (ElementType::Camera, "CAMERA"), a 3D node of the scene.
// Its local matrix is the view matrix: it maps world coordinates to camera coordinates, in
// which the camera looks along -z with x to the right and y up. The camera keeps the
// projection (perspective, orthographic, the sketch form of orthographic, or an explicit
// frustum, given by the half extents of the near plane or of the visible area) and the
// viewport rectangle of its window, loads both into OpenGL, and projects world points to
// window pixels.
//
// This holds what the core drawing and picking need; stereo, transitions, film offsets,
// navigation, the icon and camera files belong to the scene-graph subsystem and are not
// here yet. This header does not pull in OpenGL.

#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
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
    // See Init.
    Camera();
    ~Camera() override;

    // Resets to the defaults: named "Default Camera", identity view, perspective with a
    // field of view of 15 degrees, near 100 and far 100000, a viewport of 620 x 780 pixels
    // at the origin, invisible.
    void Init();

    CameraProjectionMode GetProjectionMode() const { return m_ProjectionMode; }
    // Perspective: half height = tan(fov / 2) x near, half width from the viewport's
    // aspect ratio.
    void SetPerspectiveProjection(float fieldOfViewDegrees, float nearPlane, float farPlane);
    // Orthographic with the half extents of the visible area in world units.
    void SetOrthographicProjection(float halfWidth, float halfHeight);
    // An explicit frustum by its near-plane bounds.
    void SetFrustumProjection(float left, float right, float bottom, float top, float nearPlane,
                              float farPlane);

    // Stores the viewport rectangle (OpenGL convention, y from the bottom), recomputes the
    // extents that follow from it (perspective: both; orthographic: the half height, the
    // half width keeps the zoom; sketch: the half width; frustum: none) and loads the
    // viewport (LoadViewport). A side of 0 keeps the extent that would be divided by it.
    void SetWindowSize(int x, int y, int width, int height);
    // glViewport and glScissor with the viewport rectangle; needs the window's context.
    void LoadViewport() const;

    // Multiplies the current OpenGL matrix by the projection; loadIdentity first selects
    // the projection matrix and loads the identity. The stereo frustum is not kept yet:
    // both stereo flags give the plain projection.
    void LoadProjection(bool stereo, bool leftEye, bool loadIdentity) const;
    // Multiplies the current OpenGL matrix by the view matrix. Transitions and stereo are
    // not kept yet: the flags give the plain view.
    void LoadMatrix(bool stereo, bool leftEye, bool animate) const;

    int GetViewportX() const { return m_ViewportX; }
    int GetViewportY() const { return m_ViewportY; }
    int GetViewportWidth() const { return m_ViewportWidth; }
    int GetViewportHeight() const { return m_ViewportHeight; }
    float GetHalfWidth() const { return m_HalfWidth; }
    // The world length that pixels span at the current zoom: pixels x 2 x the half width
    // over the viewport width; 0 for a viewport without width.
    float PixelToReal(unsigned int pixels) const;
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

    // The full height of the near plane from the field of view: 2 x near x tan(fov / 2).
    float GetNearHeight() const;
    // The world length that pixels span at the depth of p (perspective cameras): the
    // near-plane height of the pixels scaled by the camera-space depth of p over near; 0
    // for a viewport without height.
    float PixelToRealIn3D(const vec3& p, unsigned int pixels) const;

  private:
    void UpdateExtentsFromViewport();

    CameraProjectionMode m_ProjectionMode = CAMERA_PERSPECTIVE;
    int m_ViewportWidth = 620;
    int m_ViewportHeight = 780;
    int m_ViewportX = 0;
    int m_ViewportY = 0;
    float m_FrustumLeft = 0.0f;
    float m_FrustumRight = 0.0f;
    float m_FrustumBottom = 0.0f;
    float m_FrustumTop = 0.0f;
    float m_HalfWidth = 0.0f;
    float m_HalfHeight = 0.0f;
    float m_FieldOfView = 15.0f;
    float m_Near = 100.0f;
    float m_Far = 100000.0f;
};

} // namespace Tessaline
