#pragma once
// The 3D scene of one 3D window. It owns the transformer tree (root "3D Simulation" with
// the garment node "Cloth", the cameras, the lights and whatever the loaders add), knows
// the main camera, keeps the window's background (colour, picture, transparency), the
// image-based environment maps, the floor and the stage models, builds the window's
// shader programs and shadow map, and draws one frame per paint. The host's 3D view
// derives from it (View3DBase), so every 3D window is a scene graph.
//
// Where the members are:
//   SceneGraph.cpp          construction, cameras, background, environment maps, stages,
//                           small accessors
//   SceneGraphGL.cpp        GL set-up, capability checks, shader programs, shadow map
//   SceneGraphRender.cpp    one frame and its passes
//   SceneGraphLights.cpp    the light list and the light presets
//   SceneGraphCreation.cpp  the first scene of a new scene graph
//   SceneGraphCameraPresets.cpp  camera presets and zoom to extents

#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
#include "scene/TSAABB.h"

#include <QtCore/QString>

#include <functional>
#include <vector>

namespace zaz {
class glShader;
}

namespace Tessaline {

class Camera;
class CubeMapTexture;
class Framebuffer;
class Light;
class PatternEditor;
class Texture;
class Transformer;
class Transformer3D;
class TSFrmaeBufferObject;

class SceneGraph {
  public:
    SceneGraph();
    virtual ~SceneGraph();

    // Hooks of the 3D view: the scene graph itself draws no grid.
    virtual void Render3DGrid();
    virtual bool IsShowGrid();

    // ---- cameras ----
    // A camera under the root, appended to the camera list. Unless external, the stored
    // preferences may change the position's y, the angles' x and the distance.
    Camera* CreateCamera(vec3& position, vec3& angles, const char* name, bool main, bool external);
    // Appends the cameras in creation order; the list is not cleared.
    void GetCameraList(std::vector<Camera*>& cameras) const;
    Camera* GetMainCamera() const { return m_pMainCamera; }
    void SetMainCamera(Camera* camera) { m_pMainCamera = camera; }

    // ---- tree ----
    Transformer3D* GetRoot() const { return m_pRoot; }
    Transformer3D* GetClothRoot() const { return m_pClothRoot; }
    // The selected transformer of the tree; null without root or selection.
    Transformer* GetSelectedTransformer() const;

    // ---- background ----
    bool IsBackgroundTransparent() const { return m_bTransparentBackground; }
    void SetTransparentBackground(bool transparent) { m_bTransparentBackground = transparent; }
    // Shows the picture of the file; the same path again changes nothing. The registry
    // makes the texture; the scene graph holds one reference on it.
    void SetBackgroundImage(const QString& path, bool undo);
    void ClearBackgroundImage();
    Texture* GetBackgroundImage() const { return m_pBackgroundImage; }
    void SetBackgroundColor(const vec4& color, bool undo);
    const vec4& GetBackgroundColor() const { return m_BackgroundColor; }
    bool IsShowBackgroundImage() const { return m_bShowBackgroundImage; }
    void SetShowBackgroundImage(bool show) { m_bShowBackgroundImage = show; }
    bool IsInitShowBackgroundImage() const { return m_bInitShowBackgroundImage; }
    void SetInitShowBackgroundImage(bool show) { m_bInitShowBackgroundImage = show; }
    // The picture fills this rectangle (near-plane units) instead of the camera's view.
    void SetCustomBackgroundRect(bool use, float left, float right, float top, float bottom);
    // The default picture and the two environment cube maps; once, at scene creation.
    void InitBackgroundTextures();
    CubeMapTexture* GetDiffuseEnvironmentMap() const { return m_pDiffuseEnvironmentMap; }
    CubeMapTexture* GetSpecularEnvironmentMap() const { return m_pSpecularEnvironmentMap; }

    // ---- stages ----
    // Detaches every stage model and shows the one at the index (0 to 2); 3 or more, or an
    // index beyond the list, shows none.
    void ChangeStage(unsigned int index);
    std::vector<Transformer3D*>& GetStageList() { return m_StageList; }
    std::vector<QString>& GetStageFileNames() { return m_StageFileNames; }
    std::vector<QString>& GetProjectFileNames() { return m_ProjectFileNames; }
    Transformer3D* GetEnvironmentObject() const { return m_pEnvironmentObject; }
    void SetEnvironmentObject(Transformer3D* object) { m_pEnvironmentObject = object; }

    // ---- switches ----
    void SetSeamPuckeringPath(const QString& path) { m_SeamPuckeringPath = path; }
    QString GetSeamPuckeringPath() const { return m_SeamPuckeringPath; }
    void SetResolutionGateWindowSize(float width, float height);
    float GetResolutionGateWidth() const { return m_ResolutionGateWidth; }
    float GetResolutionGateHeight() const { return m_ResolutionGateHeight; }
    void ToggleCartoonRendering() { m_bCartoonRendering = !m_bCartoonRendering; }
    bool IsCartoonRendering() const { return m_bCartoonRendering; }
    bool IsShowFloor() const { return m_bShowFloor; }
    void SetShowFloor(bool show) { m_bShowFloor = show; }
    float GetFloorHeight() const { return m_FloorHeight; }
    float GetFloorHalfWidth() const { return m_FloorHalfWidth; }
    float GetFloorNearZ() const { return m_FloorNearZ; }
    float GetFloorFarZ() const { return m_FloorFarZ; }
    bool IsFollowAvatarView() const { return m_bFollowAvatarView; }
    void SetFollowAvatarView(bool follow) { m_bFollowAvatarView = follow; }
    bool IsDoubleSidedLighting() const { return m_bDoubleSidedLighting; }
    void SetDoubleSidedLighting(bool on) { m_bDoubleSidedLighting = on; }
    bool IsRenderGarmentAndAvatarOnly() const { return m_bRenderGarmentAndAvatarOnly; }
    void SetRenderGarmentAndAvatarOnly(bool only) { m_bRenderGarmentAndAvatarOnly = only; }
    // Set by the 3D view: the frame renders into a viewport of the capture size.
    bool IsScreenCaptureMode() const { return m_bScreenCaptureMode; }
    void SetScreenCaptureMode(bool on, bool centred);
    void SetCaptureSize(float width, float height);
    bool IsFrameDrawn() const { return m_bFrameDrawn; }
    void SetFrameDrawn(bool drawn) { m_bFrameDrawn = drawn; }

    // ---- GL set-up, programs and shadow map (SceneGraphGL.cpp) ----
    // Once before the first frame, with the view's context current.
    void InitGL(bool warn);
    // The default GL state, before every frame.
    void SetGLFunctionDefault();
    void CheckShaderAvailable(bool& available);
    void CheckShadowAvailable(bool& available);
    void CheckFBOAvailable(bool& available);
    void CheckVertexBufferAvailable(bool& available);
    static QString GetGLVendor();
    static bool IsIntelGPU();
    static bool IsNotIntelGraphics();
    // Builds the programs that are missing; a failed build stays missing.
    void InitializeShaders_();
    void FinalizeShaders_();
    void InitializeShadowFramebuffer_();
    void FinalizeShadowFramebuffer_();
    Framebuffer* GetShadowFramebuffer() const { return m_pShadowFramebuffer; }
    // The first light under the root in use and casting shadows; null when none.
    Light* GetShadowLight() const;
    void DrawObjectsFromLight();
    void RenderSceneForShadow();
    bool BeforeDrawWithShadow(bool stereo, bool rightEye);
    bool AfterDrawWithShadow();

    // ---- one frame (SceneGraphRender.cpp) ----
    void Render(unsigned int width, unsigned int height);
    // Into the frame buffer object, or the window's frame buffer when it is null.
    void Render(unsigned int width, unsigned int height, TSFrmaeBufferObject* target);
    void RenderScene(float width, float height, TSFrmaeBufferObject* target);
    void RenderScene(float width, float height);
    void RenderBackgroundTexture();
    // The outline of the main camera's resolution gate (and its mask) while it shows one.
    void RenderResolutionGate();
    void RenderFloor();
    void RenderLight(zaz::glShader* shader);
    // Fits the capture size into the window: width and height come in as the window's.
    void AdjustScreenForRatio(float& width, float& height, float windowWidth,
                              float windowHeight) const;

    // ---- lights (SceneGraphLights.cpp) ----
    // The tree owns the light.
    void AddLight(Light* light);
    void DeleteAllLights();
    // Appends the lights under the root in tree order; the list is not cleared.
    void GetLights(std::vector<Light*>& lights) const;
    void ShowLight(bool show);
    bool IsShowLight() const { return m_bShowLight; }
    unsigned int GetOnLightCount() const;
    // Kinds 0, 100, 1, 2 and 3 replace the lights; every kind re-applies the lights-shown
    // flag.
    void LoadLightsPreset(unsigned int kind);

    // ---- scene creation (SceneGraphCreation.cpp) ----
    // The first scene: registry defaults, background and environment maps, the property
    // objects, the wind and the default lights. Opening a project and the preset starts
    // are not available here: a project path that is no file is reported, and every call
    // that does not ask for a project leaves an empty scene.
    void CreateScene(const QString& projectPath, PatternEditor* patternEditor, bool loadProject,
                     bool presetStart);

  private:
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    // The scene program of the frame (cartoon or physically based) when shaders are in
    // use and it exists; null otherwise.
    zaz::glShader* GetSceneProgram() const;
    bool IsShadowedFrame() const;
    void SetSceneProgramUniforms(zaz::glShader* shader, float width, float height);
    void ReleaseSceneProgramUnits(zaz::glShader* shader);
    void RenderSceneObjects(int mode, zaz::glShader* shader);

    Camera* m_pMainCamera = nullptr;
    bool m_bFollowAvatarView = false;
    std::vector<Camera*> m_CameraList;
    Texture* m_pBackgroundImage = nullptr;
    vec4 m_BackgroundColor;
    bool m_bShowBackgroundImage = true;
    bool m_bInitShowBackgroundImage = true;
    bool m_bTransparentBackground = false;
    CubeMapTexture* m_pDiffuseEnvironmentMap = nullptr;
    CubeMapTexture* m_pSpecularEnvironmentMap = nullptr;
    QString m_SeamPuckeringPath;
    bool m_bCartoonRendering = false;
    Framebuffer* m_pShadowFramebuffer = nullptr;
    bool m_bShowFloor = true;
    std::vector<Transformer3D*> m_StageList;
    std::vector<QString> m_StageFileNames;
    Transformer3D* m_pEnvironmentObject = nullptr;
    std::vector<Transformer3D*> m_AvatarCandidates;
    std::vector<QString> m_AvatarSizingFiles;
    std::vector<QString> m_ProjectFileNames;
    Transformer3D* m_pRoot = nullptr;
    Transformer3D* m_pClothRoot = nullptr;
    bool m_bDoubleSidedLighting = false;
    bool m_bScreenCaptureMode = false;
    bool m_bCenterCaptureViewport = true;
    float m_CaptureWidth = 0.0f;
    float m_CaptureHeight = 0.0f;
    bool m_bFrameDrawn = false;
    float m_RecordStartTime = 0.0f;
    bool m_bShowLight = false;
    float m_FloorHeight = 0.0f;
    float m_FloorHalfWidth = 0.0f;
    float m_FloorNearZ = 0.0f;
    float m_FloorFarZ = 0.0f;
    bool m_bPreSimulationStateSaved = false;
    bool m_bPreSimulationRunning = false;
    bool m_bPreSimulationArrangementPoint = false;
    float m_ResolutionGateWidth = 677.33f;
    float m_ResolutionGateHeight = 381.0f;
    bool m_bRenderGarmentAndAvatarOnly = false;
    // Lights in use beyond the fixed-function limit last reported by the light pass.
    int m_ReportedClampedLightCount = 0;
    bool m_bCustomBackgroundRect = false;
    float m_CustomBackgroundLeft = 0.0f;
    float m_CustomBackgroundRight = 0.0f;
    float m_CustomBackgroundTop = 0.0f;
    float m_CustomBackgroundBottom = 0.0f;

  public:
    // Camera presets and zoom to extents (SceneGraphCameraPresets.cpp).
    // Kinds 0 to 2 place the main camera at a fixed viewpoint and stop following the
    // avatar; kind 3 follows the avatar from the next frame on; other kinds do nothing.
    void LoadCameraPreset(unsigned int kind);
    // Fit the main camera to the garment, or to the garment and the avatars (without a
    // garment, or with nothing to box, the avatar front view). The first flag has no
    // effect; refresh asks the views to repaint after the move.
    void ZoomExtentsAllPatterns(bool unused, bool refresh);
    void ZoomExtentsAllObjects(bool unused, bool refresh);

  private:
    // Pivot and position of the main camera from a valid box, then the move along the
    // viewing direction by the distance that distanceFor computes for the placed camera.
    void ZoomMainCameraToBox(const TSAABB<vec3>& box,
                             const std::function<float(Camera*)>& distanceFor, bool refresh);
};

} // namespace Tessaline
