#pragma once
// The viewpoint of an OpenGL window (ElementType::Camera, "CAMERA"), a 3D node of the scene.
// The 3D window owns one main camera and may hold further ones (external cameras brought
// in by scene files); the 2D pattern window owns orthographic cameras of the same class.
//
// Its local matrix is the view matrix: it maps world coordinates to camera coordinates, in
// which the camera looks along -z with x to the right and y up. The pose (camera to world)
// is its rigid inverse; every move builds a new pose and hands its inverse to SetMatrix.
// The camera keeps the projection (perspective, orthographic, the sketch form of
// orthographic, or an explicit frustum), the viewport rectangle of its window, stereo
// settings, a timed transition between two poses, the film offset and resolution-gate
// settings, and the navigation state of the preset views (pivot, default distance,
// customised height and tilt). Lengths are millimetres, the field of view and the preset
// angles degrees, rotations radians.
//
// Coordinate spaces of the conversions: world; camera (world times the view matrix);
// near position (camera space projected onto the near plane z = -near); NC (-1..1 across
// the viewport); SC (OpenGL window pixels, origin bottom-left, y up); WSC (mouse pixels,
// origin top-left, y down).
//
// Where the members are implemented:
//
// | group                                                 | source file              |
// |-------------------------------------------------------|--------------------------|
// | construction, projections, viewport, OpenGL loading,  | Camera.cpp               |
// | stereo, film offset, transitions, drawing and picking |                          |
// | coordinate conversions and picking rays               | CameraConversions.cpp    |
// | navigation, zoom, pan and preset views                | CameraNavigation.cpp     |
// | transformation file                                   | CameraFiles.cpp          |
//
// This header does not pull in OpenGL.

#include "mathsim/mat4.h"
#include "mathsim/timer.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "scene/TSAABB.h"
#include "scene/Transformer3D.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace Tessaline {

class AvatarRoot;

enum CameraProjectionMode : int {
    CAMERA_PERSPECTIVE = 0,
    CAMERA_ORTHOGRAPHIC = 1,
    CAMERA_SKETCH_ORTHOGRAPHIC = 2,
    CAMERA_FRUSTUM = 3,
};

class Camera : public Transformer3D {
  public:
    // ---- construction, projections, viewport, OpenGL loading (Camera.cpp)

    // Named "Default Camera", reset by Init, the main camera.
    Camera();
    // An external or extra camera: named, reset by Init, placed in the front view with the
    // given height offset and tilt (SetCustomizedPosAndAngle), then given the distance and
    // the main-camera flag.
    Camera(vec3& axisYPosition, vec3& axisXAngle, float& distance, char* name, bool mainCamera,
           bool externalCamera);
    ~Camera() override;

    // Resets to the defaults: identity view, perspective with a field of view of 15
    // degrees, near 100 and far 100000, a viewport of 620 x 780 pixels at the origin,
    // camera distance 8000, stereo focal length 2000 and depth 30, no transition, no pivot
    // or customised values, invisible, the main camera and not external, over-scan 1,
    // gate mark on, resolution gate hidden, no film offset, icon scale 10 and the icon
    // outlines refilled. The name stays.
    void Init();

    void SetMainCamera(bool main) { m_bMainCamera = main; }
    bool IsMainCamera() const { return m_bMainCamera; }
    void SetExternalCamera(bool external) { m_bExternalCamera = external; }
    bool IsExternalCamera() const { return m_bExternalCamera; }
    // True while a transition runs (its duration is not 0).
    bool IsOnAnimation() const { return m_TransitionDuration != 0; }
    void SetCameraDistance(float distance) { m_CameraDistance = distance; }
    float GetCameraDistance() const { return m_CameraDistance; }
    // 0 "Spherical", 1 "Absolute"; stored and listed only.
    void SetViewOrientationType(int type) { m_ViewOrientationType = type; }
    int GetViewOrientationType() const { return m_ViewOrientationType; }
    // "Perspective", "Orthographic": indices equal to projection modes 0 and 1.
    static QStringList GetProjectionList();
    static QStringList GetViewOrientationTypeList();

    CameraProjectionMode GetProjectionMode() const { return m_ProjectionMode; }
    // These store the value only; the half extents follow at the next
    // SetPerspectiveProjection or SetWindowSize.
    void SetFiledOfView(float degrees) { m_FieldOfView = degrees; }
    float GetFiledOfView() const { return m_FieldOfView; }
    void SetNearPlane(float nearPlane) { m_Near = nearPlane; }
    float GetNearPlane() const { return m_Near; }
    void SetFarPlane(float farPlane) { m_Far = farPlane; }
    float GetFarPlane() const { return m_Far; }
    // The full height of the near plane from the field of view: 2 x near x tan(fov / 2).
    float GetNearHeight() const;

    // Perspective: half height = tan(fov / 2) x near, half width from the viewport's
    // aspect ratio.
    void SetPerspectiveProjection(float fieldOfViewDegrees, float nearPlane, float farPlane);
    // Orthographic with the half extents of the visible area in world units.
    void SetOrthographicProjection(float halfWidth, float halfHeight);
    // Orthographic with the half height from the viewport's aspect ratio.
    void SetOrthographicProjection(float halfWidth);
    // The sketch form of orthographic: the half height sets the zoom.
    void SetSketchOrthographicProjection(float halfHeight);
    // An explicit frustum by its near-plane bounds.
    void SetFrustumProjection(float left, float right, float bottom, float top, float nearPlane,
                              float farPlane);
    float GetHalfWidth() const { return m_HalfWidth; }
    float GetHalfHeight() const { return m_HalfHeight; }

    // Stores the viewport rectangle (OpenGL convention, y from the bottom), recomputes the
    // extents that follow from it (perspective: both; orthographic: the half height, the
    // half width keeps the zoom; sketch: the half width; frustum: none) and loads the
    // viewport (LoadViewport). A side of 0 keeps the extent that would be divided by it.
    void SetWindowSize(int x, int y, int width, int height);
    // Replace one side and keep the rest of the rectangle.
    void SetScreenWidth(int width);
    void SetScreenHeight(int height);
    // glViewport and glScissor with the viewport rectangle; needs the window's context.
    void LoadViewport() const;
    int GetViewportX() const { return m_ViewportX; }
    int GetViewportY() const { return m_ViewportY; }
    int GetViewportWidth() const { return m_ViewportWidth; }
    int GetViewportHeight() const { return m_ViewportHeight; }

    // Multiplies the current OpenGL matrix by the projection; loadIdentity first selects
    // the projection matrix and loads the identity. The stereo flag gives the off-centre
    // frustum of one eye (perspective only).
    void LoadProjection(bool stereo, bool leftEye, bool loadIdentity) const;
    // The matrix LoadProjection multiplies by, built without OpenGL.
    mat4 GetProjectionMatrix(bool stereo, bool leftEye) const;
    // Advances a running transition when animate is set, then multiplies the current
    // OpenGL matrix by the view matrix, or with stereo by the inverse of the eye's pose.
    void LoadMatrix(bool stereo, bool leftEye, bool animate);
    // The pose moved along the camera's right axis by half the stereo depth: to the left
    // for the left eye.
    mat4 GetStereoMatrix(bool leftEye) const;
    // Add to the eye separation (kept within 5 to 80) or the focal length (1000 to 4000).
    void ChangeStereoDepth(float delta);
    void ChangeStereoFocalLength(float delta);
    float GetStereoDepth() const { return m_StereoDepth; }
    float GetStereoFocalLength() const { return m_StereoFocalLength; }

    // Film offset (lens shift) in percent; the real offset is the shift in near-plane
    // units that the projection uses.
    void SetXFilmOffset(float percent);
    void SetYFilmOffset(float percent);
    float GetXFilmOffset() const { return m_FilmOffsetX; }
    float GetYFilmOffset() const { return m_FilmOffsetY; }
    float GetXFilmOffsetReal() const { return m_RealFilmOffsetX; }
    float GetYFilmOffsetReal() const { return m_RealFilmOffsetY; }
    // Showing the gate sets the over-scan to 1.3, hiding it to 1.
    void SetShowResolutionGate(bool show);
    bool GetShowResolutionGate() const { return m_bShowResolutionGate; }
    void SetOverScanValue(float overScan) { m_OverScan = overScan; }
    float GetOverScanValue() const { return m_OverScan; }
    bool IsUseGateMask() const { return m_bGateMark; }

    // A one-second-grained transition from the current pose to the look-at pose of eye,
    // centre and up; it runs in the LoadMatrix calls with animate set.
    void StartAnimation(float duration, const vec3& eye, const vec3& centre, const vec3& up);

    // The icon of a camera other than the main one, in the opaque and undivided passes.
    void Render(TransparentObjectRenderMode mode, zaz::glShader* shader) override;
    // The icon's lines only, named for OpenGL selection.
    void RenderGeometryOnly(bool flag, bool flag2) override;
    // The main camera ignores the pick; another camera selects itself. The ray is not
    // tested.
    void Pick(const vec3& origin, const vec3& direction, bool flag1, bool flag2,
              Camera* camera) override;
    // The inverse of the view matrix.
    mat4 GetLocalToWorldMatrix() const override;
    float GetIconScale() const { return m_IconScale; }

    // ---- coordinate conversions and picking rays (CameraConversions.cpp)

    vec2 SCToNC(float x, float y) const;
    vec2 SCToNC(const vec2& p) const;
    vec2 NCToSC(const vec2& n) const;
    // The y flip between window and mouse pixels uses the viewport height alone.
    vec2 SCToWSC(const vec2& p) const;
    vec2 WSCToSC(const vec2& p) const;
    // The camera-space point on the near plane under n.
    vec3 NCToNearPos(const vec2& n) const;
    // Frustum mode uses the frustum bounds, the other modes the half extents.
    vec2 NearPosToNC(const vec3& p) const;
    // Replaces p by its position on the near plane and tells whether it lies beyond the
    // near plane; a point on the camera's side keeps its camera-space position.
    bool WorldToNearPos(vec3& p) const;
    // World (x, y) under n for cameras whose axes are the world axes (the 2D window).
    vec2 GetPositionOnNearPlane(const vec2& n) const;

    void GetPosition(vec3& out) const;
    // The viewing direction in the world, normalised.
    vec3 GetDirection() const;
    void GetDirection(vec3& out) const;
    vec3 GetUpVector() const;
    float GetDistance(const vec3& p) const;
    vec3 LocalToWorldDir(const vec3& d) const;
    vec3 WorldToLocalDir(const vec3& d) const;
    // The world point just beyond the near plane under n.
    vec3 NCToWorldPos(const vec2& n) const;
    // A direction in the view plane under n, not normalised.
    vec3 NCToWorldDir(const vec2& n) const;
    vec2 WorldPosToNC(const vec3& p) const;
    // The window pixel (y up) at which a world point appears.
    vec2 WorldPosToSC(const vec3& p) const;
    // The mouse pixel (y down) at which a world point appears.
    vec2 WorldPosToWSC(const vec3& p) const;
    vec3 WSCToWorldPos(const vec2& p) const;

    // The world length that pixels span at the current zoom: pixels x 2 x the half width
    // over the viewport width; 0 for a viewport without width.
    float PixelToReal(unsigned int pixels) const;
    // The pixels a length spans, truncated toward zero.
    unsigned int RealToPixel(float length) const;
    // The world length that pixels span at the depth of p (perspective cameras); 0 for a
    // viewport without height.
    float PixelToRealIn3D(const vec3& p, unsigned int pixels) const;
    // The pixels of a length at distance 1, and at the depth of p.
    float RealToPixelIn3D(float length) const;
    float RealToPixelIn3D(const vec3& p, float length) const;

    // Whether p's near position lies strictly inside the rectangle min..max.
    bool IsInside(vec3 p, const vec2& min, const vec2& max) const;
    bool IsInViewport(int x, int y) const;
    // The picking ray from the camera through the window pixel (y up), or through the
    // mouse position (y down).
    void GetWorldPosAndDirFromGLPos(const float& x, const float& y, vec3& pos, vec3& dir) const;
    void GetWorldPosAndDirFromMousePos(const vec2& m, vec3& pos, vec3& dir) const;

    // ---- navigation, zoom, pan and preset views (CameraNavigation.cpp)

    using Transformer3D::Rotate;

    // Pose changes; rotations in radians.
    void SetPosition(const vec3& p);
    void SetRotation(vec3 axis, float angle);
    // Orbits the camera about the world line through centre along axis.
    void Rotate(float angle, vec3 centre, vec3 axis);
    void SetTransform(const vec3& eye, const vec3& centre, const vec3& up);
    // View matrix = translation by -v, loaded into the model-view matrix.
    void InitView(const vec3& v);
    void InvertCameraMatrix();
    // Moves the camera by a world vector, rotation unchanged.
    void Move(const vec3& d);
    void SetPivotPosition(const vec3& pivot) { m_Pivot = pivot; }
    const vec3& GetPivotPosition() const { return m_Pivot; }
    // Pivot at the box centre; the camera backs off from it along its viewing direction
    // by the length of the box diagonal.
    void SetCameraPivotAndPositionToComputedPosition(const TSAABB<vec3>& box);

    // The depth translation of the view matrix.
    float GetZoom() const;
    // Orthographic: narrows the half width by v (kept within 10 to 10000); otherwise sets
    // the depth translation.
    void SetZoom(float v);
    // The 3D window's zoom: positive amounts come nearer, in steps scaled by the pivot's
    // depth.
    void Zoom3D(float amount);
    // The 2D window's zoom: positive steps widen the view; with a screen point the world
    // point under it stays put.
    void Zoom2D(short steps);
    void Zoom2D(short steps, const vec2& screenPoint);
    // The 3D window's pan by a mouse motion in pixels over a window of width x height.
    void Move(int width, int height, vec2 delta);
    // The 2D window's fit of a width x height area plus a margin.
    void Fit(float width, float height, float margin);
    // How much nearer the camera can come along its axis until p touches the view's edge
    // (horizontal or vertical) with a ten per cent margin.
    float GetZoomExtentsAllDistance(const vec3& p, bool horizontal) const;
    // Moves the camera along its axis so that it stands target from the registry's 3D
    // centre.
    void ChangeDistanceOf3DSnapshotPreviewImage(float target);
    // Frames a sphere of radius about target from the side of offsetDirection, at once or
    // with a one-second transition.
    void MoveHaha(const vec3& target, const vec3& offsetDirection, float radius, bool animate);

    // Preset views about the registry's 3D centre (or the given avatar's or centre); each
    // sets the pivot to that centre. d is the distance from it.
    void AvatarFront(float d, AvatarRoot* avatar);
    void AvatarFront(float d) { AvatarFront(d, nullptr); }
    void AvatarBack(float d);
    void AvatarLeft(float d);
    void AvatarRight(float d);
    void AvatarFrontLeft(float d);
    void AvatarFrontRight(float d);
    void AvatarAngle(float degrees, float d);
    void AvatarAngleForVelmora(vec3 centre, float degrees, float d);
    void AvatarTop();
    void AvatarBottom();
    void AvatarDefault();
    // The same at the camera distance.
    void AvatarFront();
    void AvatarBack();
    void AvatarLeft();
    void AvatarRight();
    void AvatarFrontLeft();
    void AvatarFrontRight();
    void AvatarAngle(float degrees);

    // The height offset (y) and tilt (x, degrees) of the preset views; an external camera
    // stores zeros. Each setter ends in the front view.
    void SetCustomizedPosAndAngle(vec3& yPosition, vec3& xAngle);
    void SetCustomizedAxisXAngle(float degrees);
    void SetCustomizedAxisYPosY(float y);
    const vec3& GetCustomizedAxisXAngle() const { return m_CustomizedAxisXAngle; }
    const vec3& GetCustomizedAxisYPos() const { return m_CustomizedAxisYPosition; }

    // Viewing angles of the direction and up vector (Transformer3D's conventions).
    void GetDirectionInAngleOfRaidan(vec3& out) const;
    void GetDirectionInAngleOfRaidanForModo(vec3& out) const;
    void GetDirectionInAngleOfDegree(vec3& out) const;
    void GetDirectionInAngleOfOver90Degree(vec3& out) const;
    float GetVerticalAngle() const;
    float GetHorizontalAngle() const;
    // Orbit about the registry's 3D centre until the angle reads degrees.
    void SetVerticalAngle(float degrees);
    void SetHorizontalAngle(float degrees);

    // ---- transformation file (CameraFiles.cpp)

    // Writes the pose to a delimited text file; nothing when the file cannot be opened.
    void SaveTransformation(const QString& path);
    // Reads a pose (type 0) or a view matrix (type 1); a file that cannot be opened, of
    // another type or with malformed numbers leaves the camera unchanged.
    void LoadTransformation(const QString& path);

  private:
    struct ProjectionCall;
    // The OpenGL call that makes the projection, shared by LoadProjection and
    // GetProjectionMatrix.
    ProjectionCall DescribeProjection(bool stereo, bool leftEye) const;
    void UpdateExtentsFromViewport();
    void FillIconOutlines();
    // Advances a running transition by the camera's clock.
    void AdvanceTransition();
    // The pose for the view matrix (camera to world) and back.
    mat4 GetPose() const;
    void SetPose(const mat4& pose);
    // The pivot's depth along the viewing direction.
    float GetPivotDepth() const;
    // The front view at distance d about centre c, with or without the height offset.
    void PlaceInFront(const vec3& c, float d, bool raised);
    // Turns the camera by angle about the vertical line through c.
    void TurnAboutCentre(const vec3& c, float angle);
    // d and u of the viewing angles: the inverse view rotation applied to -z and y.
    void GetViewAxes(vec3& direction, vec3& up) const;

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
    float m_StereoFocalLength = 2000.0f;
    float m_StereoDepth = 30.0f;
    unsigned int m_TransitionDuration = 0;
    double m_TransitionStartTime = 0.0;
    mat4 m_TransitionStartPose;
    mat4 m_TransitionEndPose;
    int m_ViewOrientationType = 0;
    vec3 m_Pivot;
    vec3 m_CustomizedAxisXAngle;
    vec3 m_CustomizedAxisYPosition;
    timer m_Timer;
    bool m_bTransitionPending = false;
    bool m_bMainCamera = true;
    bool m_bExternalCamera = false;
    float m_OverScan = 1.0f;
    bool m_bGateMark = true;
    bool m_bShowResolutionGate = false;
    float m_FilmOffsetX = 0.0f;
    float m_FilmOffsetY = 0.0f;
    float m_RealFilmOffsetX = 0.0f;
    float m_RealFilmOffsetY = 0.0f;
    float m_IconScale = 10.0f;
    std::vector<vec3> m_IconBody;
    std::vector<vec3> m_IconLens;
    std::vector<vec3> m_IconHood;
    float m_CameraDistance = 8000.0f;
};

} // namespace Tessaline
