#pragma once
// The document registry: the one object that holds the open document and the user's
// working state, reached everywhere through Library::GetInstance(). This holds the parts
// the message and error-report road needs: the message-box and paint switches, the 3D
// mode, the host's main frame and report companion, and the bug-report writer; the log
// of elements destroyed while something still held them; the topstitch and puckering
// style lists; the temporary root with its folder counter and the autosave switch; the
// display scale with the fonts of the global OpenGL text labels; the list of API servers;
// the garment steps of the zipper-slider preset tool; the play mode, the recent menu
// action and the tool actions that name undo commands; the sketch editors; and the
// avatar manager, the controllers with the current garment controller, and the
// material shapes of the scene.
//
// Where the members are implemented, group by group in the order of this header (each
// group starts with a "// ----" line below):
//
// | group                                                  | source file                        |
// |--------------------------------------------------------|------------------------------------|
// | construction, switches, main frame, reports, leak log, | Library.cpp                        |
// | style lists, servers, new garment, tool actions,       |                                    |
// | controllers and material shapes (the first block)      |                                    |
// | lifecycle and held objects                             | LibraryLifecycle.cpp               |
// | simulation properties and presets                      | LibrarySimulation.cpp              |
// | controller stepping                                    | LibraryStepping.cpp                |
// | display units                                          | LibraryUnits.cpp                   |
// | preferences, working flags and mode predicates         | LibraryModes.cpp                   |
// | selection and shared-item registration                 | LibrarySelection.cpp               |
// | names of new elements                                  | LibraryNaming.cpp                  |
// | scene props and saved views                            | LibraryViews.cpp                   |
// | arrangement pans and points                            | LibraryPans.cpp                    |
// | progress, autosave and working folders                 | LibraryProgress.cpp                |
// | stitch and sewing preset lists                         | LibraryPresets.cpp                 |
// | 3D-view mouse and key bindings                         | LibraryBindings.cpp                |
// | sketch editors                                         | LibrarySketch.cpp                  |
// | garment search, clipboard origin and timing record     | LibraryServices.cpp                |
// | topstitch and puckering style libraries                | LibraryTopStitchStyles.cpp         |
// | style list persistence, thumbnails, notifications      | LibraryStylePersistence.cpp,       |
// |                                                        | LibraryStitchThumbnail.cpp         |
// | button style libraries                                 | LibraryButtonStyles.cpp            |
// | button style list persistence                          | LibraryButtonStylePersistence.cpp  |
// | zipper presets                                         | LibraryZipperPresets.cpp           |
// | fabric library                                         | LibraryFabrics.cpp                 |
// | fabric and shape lookups                               | LibraryFabricLookups.cpp           |
// | fabric textures                                        | LibraryFabricTextures.cpp          |
// | colourways                                             | LibraryColorways.cpp               |
// | materials and textures                                 | LibraryMaterials.cpp               |
// | fabric list persistence and thumbnails                 | LibraryFabricPersistence.cpp       |
// | OpenGL system supports                                 | LibrarySystemSupports.cpp          |
//
// The working state that several groups share (current modes, flags) is initialised in
// LibraryWorkingState.cpp. The private data at the end follows the same groups.

#include "animation/AnimationController.h"
#include "animation/RenderProperties.h"
#include "animation/TSColor.h"
#include "cloth/ClothControllerDisplayState.h"
#include "cloth/FitmapProperties.h"
#include "core/ui/ModeNames.h"
#include "core/containers/SuperVector.h"
#include "core/text/UnitUtility.h"
#include "fabric/ColorWay.h"
#include "fabric/FabricLibrary.h"
#include "material/MaterialFaceType.h"
#include "material/TextureType.h"
#include "mathsim/timer.h"
#include "mathsim/vec3.h"
#include "online/AssetsFileItem.h"
#include "pattern/PatternList.h"
#include "registry/ClothLabelData.h"
#include "registry/LibraryModeTypes.h"
#include "registry/SimulationProperties.h"
#include "registry/TSFileInfo.h"
#include "registry/ThreadThicknessPreset.h"
#include "registry/UniqueName.h"
#include "scene/ControllerLibrary.h"
#include "scene/ElementType.h"
#include "scene/ElementVector.h"
#include "scene/SceneObjectVector.h"
#include "scene/Transformer.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"
#include "trim/ButtonHeadStyleLibrary.h"
#include "trim/ButtonHoleStyleLibrary.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class BoundingTriangle;
class FileUpload;
class InteractiveMesh;
class QIcon;
class QImage;
class QPixmap;
class TSVariantList;
class TSVariantMap;
class QAction;
class QDialog;
class QWidget;
class TSProgressBar;
struct vec2;
struct vec3;

namespace Tessaline {

enum TSGothicTextType : int;

class AVPreset;
class Camera;
class SceneGraph;
class Transformer3D;
struct ViewInputState;

class Arrangement;
class Avatar;
class AVPreset;
class Camera;
class CameraProperties;
class ClothController;
class CustomViewData;
class DeformerController;
class ErrorReportHook;
class FaceMaterial;
class Fabric;
class FabricShape2D;
class Image;
class ImageLibrary;
class MatMesh;
class MtlMaterial;
class Texture;
class UnReFunction;
class UnReMultipleOperations;
class LightProperties;
class MainFrameBase;
class Material;
class MatShape;
class MediumProperties;
class MergedGraph;
class Pan;
class PatternBlockManager;
class PatternEditor;
class PatternList;
class QORVRayRenderView;
class RenderingProperties;
class ResGarmentData;
class SceneProp;
class SelectedElement;
class Shape;
class SketchEditor;
class Transformer3D;
class TSProgressManager;
class Element;
class ZipperSliderInfo;
class MultiStitchProperty;
class SeamAllowanceProperty;
class StitchNormalMapProperty;
class StitchProperty;
class View2DBase;
class View3DBase;
class WindController;
enum TSProgress_Type : int;

// The kinds of the host's API implementations.
enum TS_QORAPI_IMPL_TYPE : int {
    TS_QORAPI_IMPL_LOCAL = 0,
    TS_QORAPI_IMPL_ONLINE = 1,
    TS_QORAPI_IMPL_PLUGIN = 2,
};

// The local date and time as "%Y-%m-%d.%X", as the plug-in error log stamps its lines.
std::string currentDateTime();

class Library {
  public:
    // One element destroyed while its reference count was not 0.
    struct ElementMemoryLeakInfo {
        int line = 0;
        std::string filePath;
        // The element's state log.
        std::string text;
    };

    // The registry, constructed on first use.
    static Library* GetInstance();
    // Deletes the registry, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();
    // The host's last call: destroys the registry and the other program-wide singletons.
    static void DestroyAllInstances();

    virtual ~Library();

    // Sets every member to its initial value (called by the constructor).
    void Initialize();
    // Empties the registry (called by the destructor).
    void Clear();

    // The host's start-up call. First, before anything is unpacked, removes the temporary
    // folders that ended processes left behind and restarts the folder counter at 1000;
    // then creates the full topstitch and puckering style libraries and makes each the
    // container of its current list. A second call keeps the libraries it finds.
    void Create();

    // Creates the fonts of the global text labels from the local font folder's
    // "Spoqa_Han_Sans_Regular.ttf" (the label falls back to its packaged font when that
    // file is missing): sizes 10, 12, 15, 20, 30 for the 2D and the 3D labels and 10 for
    // the outline label, or 16, 19, 24, 32, 48 and 16 with a display scale above 1. Then
    // tells the main frame, when one is set. Needs the OpenGL context of a view.
    void CreateOpenGLRelated();
    // Draws the text at the window position with the global bitmap label of the type;
    // any other type draws nothing.
    void RenderGothicText(TSGothicTextType type, const vec2& position, const char* text);

    // The display scale of high-density screens, set by the host; 1 after Initialize.
    double GetRetinaScale() const { return m_RetinaScale; }
    void SetRetinaScale(double scale) { m_RetinaScale = scale; }

    // The temporary root, ending with "/". When no folder exists at the remembered path
    // (or it is empty) the default root is taken first (CreateTemporaryFolder).
    QString GetTemporaryFolderPath();
    // Sets the remembered root to the default root (GetDefaultTempFolderPath); creates nothing.
    void CreateTemporaryFolder();
    // The number for the next unpacking folder; the counter then moves on by one.
    unsigned int IncreaseCurrentFolderNumber() { return m_CurrentFolderNumber++; }

    // Whether the periodic autosave may run; true after Initialize.
    bool IsAutoSaveAvailable() const { return m_bAutoSaveAvailable; }
    void SetAutoSaveFlag(bool available) { m_bAutoSaveAvailable = available; }

    // Whether message boxes may be shown; true after Initialize. Only the host changes it.
    bool IsShowMessageBox() const { return m_bShowMessageBox; }
    void SetShowMessageBox(bool show) { m_bShowMessageBox = show; }

    // Whether the views may paint; true after Initialize.
    bool IsCallPaintEvent() const { return m_bCallPaintEvent; }
    void SetPaintEventFlag(bool paint) { m_bCallPaintEvent = paint; }

    // The host's report companion (not owned); null after Initialize and Clear.
    ErrorReportHook* GetErrorReportHook() const { return m_pErrorReportHook; }
    void SetErrorReportHook(ErrorReportHook* hook) { m_pErrorReportHook = hook; }

    // The host's main window (not owned); null until the host sets it.
    MainFrameBase* GetMainFrameBase() const { return m_pMainFrame; }
    void SetMainFrameBase(MainFrameBase* mainFrame) { m_pMainFrame = mainFrame; }

    // The pattern editor among the registry's children; null while there is none.
    PatternEditor* GetPatternEditor() const;

    MODE_3D GetMainMode3D() const { return m_MainMode3D; }
    void SetMainMode3D(MODE_3D mode) { m_MainMode3D = mode; }

    // "2D Mode : <2D mode name>\n 3D Mode : <3D mode name>"; the 2D name is empty without
    // a pattern editor.
    QString GetCurrentMode() const;

    // Unselects every live element of the process (the identity registry's elements);
    // in the animation play mode (0) the main frame is told.
    void ClearSelection();

    // The progress of long work, forwarded to the progress manager; without one the text
    // and value go nowhere and the current value is -1.
    void SetProgress(const QString& text, int value);
    void SetMinMaxProgress(const int& minimum, const int& maximum);
    int GetCurrentProgress() const;

    // Writes to a bug report and returns its path (see core/files/BugReportFile.h for where).
    // keep false: appends "tsAssert filePath = <file>, line = <line>" and the current modes
    // to a new report, or to the remembered one when keep true started one earlier; the
    // undo log follows only in a new report. keep true: starts a new report with the undo
    // log and remembers it for every later report. When the file cannot be written the
    // path is returned all the same.
    QString SaveUnReStackLogFile(bool keep, const char* file, int line);

    // Records a leaked element (texts in the local 8-bit encoding).
    void PushElementMemoryLeakInfo(const std::string& filePath, int line, const std::string& text);
    const std::vector<ElementMemoryLeakInfo>& GetElementMemoryLeakInfoList() const
    {
        return m_ElementMemoryLeakInfoList;
    }
    // Appends every record to the leak log, one line each ("Element Memory Leak : filePath
    // = <file>, line = <line>[<state log>]"), and returns the whole log. Each call appends
    // the records again.
    QString GetElementMemoryLeakLog();

    // The style lists. A full library owns every style of its kind, hidden ones included;
    // it is null before Create. The current list holds, without owning them, the styles
    // offered in the list widget, and hands the styles added through it to the full
    // library.
    ElementPointerLibrary<TopStitchStyleProperty>* GetTopStitchStyleContainerLibrary() const
    {
        return m_pTopStitchStyleContainerLibrary.get();
    }
    TopStitchStylePropertyLibrary& GetCurrentTopStitchStyleList()
    {
        return m_CurrentTopStitchStyleList;
    }
    ElementPointerLibrary<PuckeringProperty>* GetPuckeringStyleContainerLibrary() const
    {
        return m_pPuckeringStyleContainerLibrary.get();
    }
    PuckeringPropertyLibrary& GetCurrentPuckeringStyleList() { return m_CurrentPuckeringStyleList; }

    // Refills the current list, in order, with the styles of the full library that are
    // shown in the list widget; deletes nothing. Without a full library the list is left
    // empty.
    void RefreshCurrentTopstitchStyleList();
    void RefreshCurrentPuckeringStyleList();

    // Rebuilds the list of API servers and makes its first entry the current server.
    // When the URL file names an "api" host the list is that one host, or the file's
    // "sapi" host while "UseFirewall" of "Login Info" is set (an empty "sapi" gives the
    // built-in firewall-friendly host). Otherwise: "successfulDNS" of "Login Info" when
    // set, then the built-in primary and regional hosts that differ from it. Create calls
    // it and hands the error-report address made from the current server to the uploads.
    void SetAuthDNSServer();
    // Host names without scheme; empty before SetAuthDNSServer.
    const QString& GetCurrentAuthServerDNS() const { return m_currentAuthServerDNS; }
    const QStringList& GetAuthServerDNSList() const { return m_authServerDNSList; }

    // Starts a new, empty garment: clears the selection, lets the host reset its panels and
    // views, deletes every registered item that nothing refers to any more, and then tells
    // the host step by step (loaded state, fabric and topstitch lists, object browser,
    // new-file state, widgets, finish).
    void NewGarmentFile();
    // Loads an OBJ (or a zip holding one) as a trim object into a new garment of the 3D
    // scene, for a thumbnail capture. Does nothing unless the path ends in ".obj" or
    // ".zip" (letter case ignored) and a 3D view exists; the host cannot give the
    // registry a 3D view yet, so it does nothing.
    void LoadTrimObjectForZipperSliderCapture(const QString& path, float scale, bool, int, int, int,
                                              bool, bool, bool, const vec3&);

    // The working mode of the 2D side: 0 animation, 1 simulation (the initial mode),
    // 2 sketch, 3 placement on fabric, 4 colourway, 6 modular design, 8 UV editor, 9 brush.
    // Only the host sets it.
    int GetPlayMode() const { return m_PlayMode; }
    void SetPlayMode(int playMode) { m_PlayMode = playMode; }

    // The menu action the user triggered last (not owned), as the host records it; the
    // first undo command made after it takes its name and icon and clears it.
    QAction* GetRecentAction() const { return m_pRecentAction; }
    void SetRecentAction(QAction* action) { m_pRecentAction = action; }
    void InitRecentAction() { m_pRecentAction = nullptr; }

    // The tool action of each mode of the two windows (not owned), filled by the host.
    void SetToolAction2D(PATTERN_EDIT_MODE mode, QAction* action);
    void SetToolAction3D(MODE_3D mode, QAction* action);
    // The tool action of the current mode of the window that has the focus; null without
    // a main frame or when neither window has the focus. In the pattern window a few
    // modes share the action of their 3D counterpart.
    QAction* GetToolAction() const;

    // Asks the views to repaint. There are no views to ask yet.
    void RefreshRenderers();

    // The document's sketch editors (not owned), in creation and load order.
    std::vector<SketchEditor*>& GetSketchEditorList() { return m_SketchEditorList; }
    // Hides the comment bubbles of every sketch editor.
    void HideAllComments();

    // Forwarded to the main frame's list widgets; nothing without a main frame.
    void RenewFabricListWidget(bool flag);
    void RenewButtonHeadStyleListWidget();
    void RenewTopStitchStyleListWidget();
    void RenewPuckeringStyleListWidget();
    void RenewTopStitchStyleListWidgetThumbnail();
    // Every style of the current topstitch list renews its thumbnail.
    void UpdateTopStitchStyleThumbnailAll();

    // The avatar manager of the document; there is always one.
    Avatar* GetAvatar() const { return m_pAvatar.get(); }

    // Every controller of the document, owned by the registry, in the order added.
    ControllerLibrary& GetControllerList() { return m_ControllerList; }
    // Appends the controller; a garment or wind controller also becomes the current one.
    // Null is ignored.
    void AddController(Controller* controller);
    // Detaches the controller from its node (the garment controller also stops being the
    // current one and its recorded animations go), then deletes every controller that
    // nothing refers to any more; a current garment or wind controller deleted so is
    // forgotten.
    void DeleteController(Controller* controller);
    // The current garment controller; null when there is none.
    ClothController* GetClothController() const { return m_pClothController; }

    // The material shapes of the scene, owned by the registry.
    SceneObjectVector<MatShape*>& GetMatShapeList() { return m_MatShapeList; }

    // ---- Lifecycle and held objects (LibraryLifecycle.cpp) ----

    // Installs library as the registry; a different current registry is destroyed first,
    // null leaves none.
    static void SetMainApplicationLibraryInstance(Library* library);
    // Builds the default document when the first 3D scene is made: the OpenGL labels, the
    // default items, the "Root" name and the hidden sketch root under it.
    void CreateDefaultLibrary();
    // The preset lists read from the preset folders: stitch, sewing and simulation presets.
    void LoadDefaultPreset();
    // The default material, and the default items of the other lists as they come.
    void CreateDefaultItem();

    // The root of the registry's scene tree: the host's pattern editor and the sketch root
    // hang under it.
    Transformer& GetRoot() { return m_Root; }
    // Parent of the sketch editors, "2D Sketch Design", hidden; null before
    // CreateDefaultLibrary.
    Transformer3D* GetSketchRoot() const { return m_pSketchRoot.get(); }
    // The host's views, asked of the main frame; null without a main frame.
    View3DBase* GetView3DBase() const;
    View2DBase* GetView2DBase() const;
    QORVRayRenderView* GetQORVRayRenderView() const;
    // The block manager of the pattern editor; null without a pattern editor.
    PatternBlockManager* GetPatternBlockManager() const;
    // Null before CreateDefaultItem.
    Material* GetDefaultMaterial() const { return m_pDefaultMaterial.get(); }
    SceneObjectVector<Camera*>& GetCameraList() { return m_CameraList; }
    ElementVector<Shape*>& GetShapeList() { return m_ShapeList; }

    AnimationController* GetAnimationController() { return &m_AnimationController; }
    AnimationController* GetRecordingAnimationController()
    {
        return &m_RecordingAnimationController;
    }
    FitmapProperties& GetFitmapProperties() { return m_FitmapProperties; }
    RenderProperties& GetRenderProperties() { return m_RenderProperties; }
    ClothControllerDisplayState& GetClothDisplayState() { return m_ClothDisplayState; }
    // The four render property sets; null before Create.
    MediumProperties* GetMediumProperties() const { return m_pMediumProperties.get(); }
    LightProperties* GetLightProperties() const { return m_pLightProperties.get(); }
    CameraProperties* GetCameraProperties() const { return m_pCameraProperties.get(); }
    RenderingProperties* GetRenderingProperties() const { return m_pRenderingProperties.get(); }
    // The 3D view's mouse and key bindings; there is always one.
    AVPreset* GetAVPreset() const { return m_pAVPreset.get(); }

    // The seam graph of the garment. Without a garment controller: null. A cached graph
    // that the garment still marks valid is returned as it is; otherwise (after
    // Synchronize(true, false, false) when synchronize) a new empty graph replaces the
    // cache, the garment marks it valid and built is set: the caller fills it.
    MergedGraph* GetMergedGraph(bool& built, bool synchronize);
    MergedGraph* GetMergedGraph() const { return m_pMergedGraph.get(); }
    void DeleteMergedGraph();
    // The pattern editor's hand-off to the 3D garment (false without a pattern editor).
    bool Synchronize(bool flag1, bool flag2, bool resetSeamed);

    // The host's API implementation of a kind (not owned); null for other kinds.
    void* GetLibraryAPIInstance(TS_QORAPI_IMPL_TYPE kind) const;
    void SetLibraryAPIInstance(TS_QORAPI_IMPL_TYPE kind, void* instance);

    // The working folder the V-Ray bridge writes; empty until then.
    QString GetVRayTempFolder() const { return m_VRayTempFolder; }
    void SetVRayTempFolder(const QString& folder) { m_VRayTempFolder = folder; }
    // The assets folder's "Render/HDRI/Studio.hdr" and the bundle's preset copy of it.
    QString GetRenderDefaultHDRIPath() const;
    QString GetRenderDefaultPresetHDRIPath() const;

    // The highest garment identity handed out; a new one is UpdateMaxGID then GetMaxGID.
    void SetMaxGID(unsigned int maxGID) { m_MaxGID = maxGID; }
    unsigned int GetMaxGID() const { return m_MaxGID; }
    void UpdateMaxGID() { ++m_MaxGID; }
    // The pin group counter.
    int GetPinGroupIndex() const { return m_PinGroupIndex; }
    void SetPinGroupIndex(int index) { m_PinGroupIndex = index; }

    // Appends "<date and time> <message>\n" to the plug-in error log and rewrites the log
    // file "api_plugin_log.txt" of the assets folder with the whole log (UTF-8). The line
    // stays in the log either way; false when the file could not be written.
    bool PutAPIPlugInErrorMsg(const QString& message);
    const QString& GetAPIPlugInErrorLog() const { return m_APIPlugInErrorLog; }

    // Screen settings of the UI scaling; LoadScreenRatioFromRegistry resets them to ratio
    // 1, no automatic resolution and no resizing.
    void LoadScreenRatioFromRegistry();
    float GetScreenRatioFromRegistry() const { return m_ScreenRatio; }
    void SetScreenRatioFromRegistry(float ratio) { m_ScreenRatio = ratio; }
    bool GetAutoScreenResolutionEnableFromRegistry() const { return m_bAutoScreenResolutionEnable; }
    void SetAutoScreenResolutionEnableFromRegistry(bool enable)
    {
        m_bAutoScreenResolutionEnable = enable;
    }
    bool GetResizingUIEnableFromRegistry() const { return m_bResizingUIEnable; }
    void SetResizingUIEnableFromRegistry(bool enable) { m_bResizingUIEnable = enable; }
    int GetBeforeMinimumWindowScreenNumber() const { return m_BeforeMinimumWindowScreenNumber; }
    void SetBeforeMinimumWindowScreenNumber(int screen)
    {
        m_BeforeMinimumWindowScreenNumber = screen;
    }

    // The sewing length checks: a sewing is marked when its sides differ by at least the
    // limit (millimetres) or by at least the ratio of the longer side, each when on.
    float m_SeamLengthDiffLimit = 5.0f;
    float m_SeamLengthDiffRatioLimit = 0.1f;
    bool m_bCheckSeamLengthDiff = true;
    bool m_bCheckSeamLengthDiffRatio = true;
    // Set while the simulation preset folder has not been read yet.
    bool m_bReadingSMPPresets = true;
    // Set by the render settings when the render resolution or window changes.
    bool m_bRenderSettingChanged = false;
    // Pattern shapes draw their points.
    bool m_bShowPatternPoints = false;
    // Read by the pattern block manager's key handling.
    bool m_bBlockKeyMode = false;
    // Millimetres; given to every new pattern.
    float m_DefaultParticleDistance = 20.0f;
    // Notches drawn and picked with one common length (else each with its own).
    bool m_bFixedNotchDisplayLength = true;
    // Raised by every new animation.
    int m_AnimationCount = 0;
    // The Qt keyboard modifiers and mouse buttons held now, and the keys held now.
    unsigned int m_KeyModifierFlag = 0;
    unsigned int m_MouseButtonFlag = 0;
    std::map<int, bool> m_KeyPressedMap;
    // Time the skin controllers took in the latest sub-step.
    double m_LastSkinRunDuration = 0.0;

    // The items of the running asset download, shared with the download thread: every
    // access goes through these calls, which copy under a lock, so neither thread ever sees
    // a list half-written. Index and count are atomic.
    std::vector<AssetsFileItem> GetAssetsFileItemList() const;
    void SetAssetsFileItemList(std::vector<AssetsFileItem> items);
    // False, with item unchanged, when index is outside the list.
    bool GetAssetsFileItem(int index, AssetsFileItem& item) const;
    bool SetAssetsFileItem(int index, const AssetsFileItem& item);
    int GetAssetsItemIndex() const { return m_AssetsItemIndex.load(); }
    void SetAssetsItemIndex(int index) { m_AssetsItemIndex.store(index); }
    int GetAssetsItemCount() const { return m_AssetsItemCount.load(); }
    void SetAssetsItemCount(int count) { m_AssetsItemCount.store(count); }

    // ---- Simulation properties and presets (LibrarySimulation.cpp) ----

    // The current simulation settings.
    SimulationProperties& GetSimulationProperties() { return m_SimulationProperties; }
    // The presets of the preset folder in name order, then "Custom".
    std::vector<SimulationProperties>& GetSMPList() { return m_SMPList; }
    // Appends the presets of the executable folder's "Preset/Simulation_Property/" (files
    // "*.smp", by name ignoring case) and a default "Custom"; ends the preset reading.
    void UpdateSMPList();
    // The first preset of the name (ignoring case); else the last "Custom" one; else -1.
    int GetSMPIndex(const QString& name) const;
    // Applies the preset of the index to the current settings; nothing past the list.
    void SetSMP(unsigned int index);
    void SetSMP(SimulationProperties& preset);
    // Every "Custom" preset takes the settings' values.
    void UpdateCustomSMP(SimulationProperties& settings);
    SimulationType GetSimulationType() const { return m_SimulationProperties.GetSimulationType(); }
    // Applies the type's preset ("Custom" when the folder has none), tells the main frame,
    // and with recordUndo pushes the switch on the pattern editor's undo stack.
    void ChangeSimulationType(SimulationType type, bool recordUndo);
    // The simulation-resolution presets, owned, in the order the user made or read them.
    std::vector<std::unique_ptr<ResGarmentData>>& GetResGarmentDataList()
    {
        return m_ResGarmentDataList;
    }
    // The two presets that take the per-resolution values of an older file: on the first
    // call since the list was emptied, two presets "Custom_<n>" are appended; then the
    // second-to-last preset with second, else the last.
    ResGarmentData* GetAddedResGarmentDataFromOldFile(bool second);
    // Deletes the presets; the next old file gets two new ones.
    void ClearResGarmentDataList();

    // ---- Controller stepping (LibraryStepping.cpp) ----

    // The wind controller; null until one is added.
    WindController* GetWindController() const { return m_pWindController; }
    // Deletes the garment controller; with the flag the 3D view also deletes the garment's
    // scene objects.
    void DeleteClothController(bool deleteSceneObjects);
    // The one deformer controller (kind 77), or null; two are an internal error.
    DeformerController* GetDeformerController() const;
    // Each deformer controller pushes its undo information and is deleted.
    void DeleteDeformerController();
    // DeformerController::Run of the deformer controller; false without one.
    bool RunDeformerController(const PatternList& patterns, const bool& flag);
    // Runs every controller of the kind, in list order: skin controllers (7) only when
    // deformed and with a step of 0, the garment (8) with the current simulation settings
    // and wind, the others with the step. The skin controllers are reset afterwards.
    void RunController(ElementType kind, float step);
    void RunSkinController();
    bool IsSkinDeformed() const;
    // One simulation tick: the deformers once, then per sub-step the timeline, the skin,
    // the wind and the garment. animationEnded is set when the avatar animation ends. The
    // play mode and the transformer are not used.
    void RunAllController(unsigned int subStepCount, float subStep, int playMode,
                          bool& animationEnded, Transformer3D* transformer);
    // The sub-steps of the next tick: time step / sub-step count, or while recording fitted
    // to the next key; never below 0.000333333 s.
    void GetContextOptimalTimeStep(float& subStep, unsigned int& subStepCount, float& nextTime);

    // The collision triangles, owned; the first is the ground, made by Initialize.
    const std::vector<BoundingTriangle*>& GetCollisionTriangleList() const
    {
        return m_CollisionTriangleList;
    }
    // The ground: the first collision triangle, or null once deleted.
    BoundingTriangle* GetGroundTriangle() const;
    void AddCollisionTriangle(BoundingTriangle* triangle);
    // Deletes and removes the triangle; false when it is not in the list.
    bool DeleteCollisionTriangle(BoundingTriangle* triangle);
    void CreateGroundTriangle();
    // Processors less one, at least 1.
    static void SetOptimizedOpenMPThreadCount();
    // ---- Display units (LibraryUnits.cpp) ----

    // Display units. Lengths are stored in millimetres; the user sees and types them in the
    // current unit (inch, centimetre or millimetre, the initial unit). Only the host
    // changes the unit.
    TSUnit& GetCurrentUnit() { return m_CurrentUnit; }
    void SetCurrentUnit(TSUnit unit) { m_CurrentUnit = unit; }
    // Millimetres to the current unit, or to the given one.
    float ToDisplayUnit(float length) const;
    float ToDisplayUnit(float length, const TSUnit& unit) const;
    // The current unit to millimetres.
    float ToSystemUnit(float length) const;
    // Decimals shown and the smallest input step of the current unit: 3 and 0.001 for inch,
    // 2 and 0.01 for centimetre, 1 and 0.1 for millimetre. Any other unit fails an
    // assertion and gives 0.
    int GetDecimalForUnit() const;
    float GetMinimumForUnit() const;
    // "in", "cm" or "mm"; empty for any other unit.
    QString GetCurrentUnitString() const;
    // "L" while button sizes are shown in lignes, else the unit's symbol.
    QString GetCurrentButtonUnitString() const;
    void SetUseLigneSize(const bool& use) { m_bUseLigneSize = use; }
    bool IsUsingLigneSize() const { return m_bUseLigneSize; }

    // ---- Preferences, working flags and mode predicates (LibraryModes.cpp) ----

    // Preferences and working flags. The setters store without checks.
    TSMeshType GetCurrentMeshTypePreference() const { return m_MeshTypePreference; }
    void SetCurrentMeshTypePreference(TSMeshType type) { m_MeshTypePreference = type; }
    TSAutoSaveFileType GetCurrentAutosaveFileType() const { return m_AutoSaveFileType; }
    void SetCurrentAutosaveFileType(TSAutoSaveFileType type) { m_AutoSaveFileType = type; }
    GizmoRenderType GetGizmoRenderType() const { return m_GizmoRenderType; }
    // Stores the type. The gizmo of the current 3D tool would take it too; the host cannot
    // give the registry a 3D view yet.
    void SetGizmoRenderType(GizmoRenderType type);
    // 1 when the "Etc" preference "GizmoType" is "Divided" (exactly), else 0; read anew at
    // every call.
    int GetCurrentGizmoTypePreference() const;
    // Takes the gizmo look from the preferences.
    void SetCurrentGizmoRenderType();
    float GetGizmoIncrement() const { return m_GizmoIncrement; }
    void SetGizmoIncrement(float increment) { m_GizmoIncrement = increment; }
    bool IsPatternSnapShot() const { return m_bPatternSnapShotMode; }
    void SetPatternSnapShotMode(bool on) { m_bPatternSnapShotMode = on; }
    bool IsScreenCaptureMode3D() const { return m_bScreenCaptureMode3D; }
    void SetScreenCaptureMode3D(bool on) { m_bScreenCaptureMode3D = on; }
    bool IsSmartPanningUseMode() const { return m_bUseSmartPanning; }
    void SetSmartPannningUseMode(bool on) { m_bUseSmartPanning = on; }
    bool IsAutoFocusModeUse() const { return m_bUseAutoFocus; }
    void SetAutoFocusModeUse(bool on) { m_bUseAutoFocus = on; }
    bool IsSwitchBackWithAutoFocusModeUse() const { return m_bSwitchBackWithAutoFocus; }
    void SetSwitchBackWithAutoFocusModeUse(bool on) { m_bSwitchBackWithAutoFocus = on; }
    bool IsMultiViewCaptureClipboardCopy() const { return m_bMultiViewCaptureClipboardCopy; }
    void SetMultiViewCaptureClipboardCopy(bool on) { m_bMultiViewCaptureClipboardCopy = on; }
    bool IsSpreadCutPatternsOn() const { return m_bSpreadCutPatterns; }
    void SetSpreadCutPatternFlag(bool on) { m_bSpreadCutPatterns = on; }
    bool IsFoldArrangementAngleSyncOn() const { return m_bFoldArrangementAngleSync; }
    void SetFoldArrangementAngleSyncFlag(bool on) { m_bFoldArrangementAngleSync = on; }
    bool GetWarningMessageForTIFFOnMac() const { return m_bWarningMessageForTIFFOnMac; }
    void SetWarningMessageForTIFFOnMac(bool on) { m_bWarningMessageForTIFFOnMac = on; }
    // The dialog the host reports as active (not owned).
    void SetCurrentActivatedDialog(QDialog* dialog) { m_pCurrentActivatedDialog = dialog; }
    // Whether the active dialog's class is exactly the named one; false without one.
    bool CheckCurrentActivatedDialogWithClassName(const QString& className) const;
    // Sewing entries with an unknown stitch-line kind met while a garment is read.
    void IncreaseInvalidThickLineTypeCount() { ++m_InvalidThickLineTypeCount; }
    void ResetInvalidThickLineTypeCount() { m_InvalidThickLineTypeCount = 0; }
    unsigned int GetInvalidThickLIneTypeCount() const { return m_InvalidThickLineTypeCount; }
    // The next colour of the sewing palette (colours 1 to 23, cycled); advance moves on to
    // the one after.
    vec3 GetColorForCurrentSLPGroup(bool advance);
    // Reads six lines "<word> <word> <number>" into the skinning settings; a file that
    // cannot be opened changes nothing.
    void LoadSkinningSetting(const QString& path);
    static constexpr int kSkinningSettingCount = 6;
    const float* GetSkinningSettings() const { return m_SkinningSettings; }

    // Mode predicates: of the given 3D mode, or of the current one.
    static bool IsMultipleSelectionMode(MODE_3D mode);
    static bool IsMultiplePinningMode(MODE_3D mode);
    static bool IsClothEditingMode(MODE_3D mode);
    bool IsCurrentModeMultipleSelection() const;
    bool IsCurrentModeMultiplePinning() const;
    bool IsCurrentModeClothEditing() const;
    bool IsMode3DUsingPatternEditorInterface() const;
    bool IsCurrentModeButtonEditing3D() const;
    bool IsCurrentModeCutLine3DOnPattern() const;
    bool IsCurrentModeCutLine3DOnAvatar() const;
    bool IsCurrentModeCutLine3DOnSeam() const;
    bool IsCurrentModeCutLine3D() const;
    bool IsCurrentModeFlattening() const;
    bool IsCurrentModeDrawLineTack3DOnPattern() const;
    bool IsCurrentModeDrawLineTack3DOnAvatar() const;
    bool IsCurrentModeEditLineTack3D() const;
    bool IsCurrentModeLineTack3D() const;
    bool IsCurrentMode3DEditing() const;
    // Play-mode predicates: print layout (3), UV editor (8), and a pattern snapshot taken in
    // print layout.
    bool IsPrintLayoutMode() const { return m_PlayMode == kPlayModePrintLayout; }
    bool IsUVEditorMode() const { return m_PlayMode == kPlayModeUVEditor; }
    bool IsPatternSnapShotOnPrintLayoutMode() const
    {
        return IsPrintLayoutMode() && m_bPatternSnapShotMode;
    }
    // The surface the current 3D line tool draws on: 1 pattern, 2 avatar, 4 seam, 0 none.
    // Drawing a line tack on the avatar asks the current 3D tool, which the host cannot
    // give the registry yet: 0 then.
    int GetCutLineDomainType() const;

    // ---- Selection and shared-item registration (LibrarySelection.cpp) ----

    // Selection over every live element of the process (the identity registry), in the
    // registry's order. The lists are appended to, never emptied.
    void GetSelectedElementList(std::vector<SelectedElement>& out) const;
    // A record of each selectable element of which it, a symmetric or an instance twin is
    // selected.
    void GetSelectedElementListIncludingSymmetry(std::vector<SelectedElement>& out) const;
    bool IsSelectedElement() const;
    // The patterns of the pattern editor's and of the current garment's garment, each once,
    // in ascending address order.
    void GetPatternList(std::vector<Pattern*>& out) const;

    // Registration of the garment's shared items; null is ignored. The registry owns the
    // patterns and sewings and deletes each when its last owner lets go (Unlink).
    void AddPattern(Pattern* pattern);
    void AddSeamLinePairGroup(SeamLinePairGroup* group);
    PatternList& GetRegisteredPatternList() { return m_PatternList; }
    SeamLinePairGroupList& GetRegisteredSeamLinePairGroupList() { return m_SeamLinePairGroupList; }
    // Each lowers the item's reference count by one, then deletes what nothing refers to.
    void UnlinkPattern(Pattern* pattern);
    void UnlinkSeamLinePairGroup(SeamLinePairGroup* group);
    void ClearDanglingAllPatternRelated();
    // Deletes the unreferenced items of every registry list: controllers, patterns,
    // sewings, material shapes, then the topstitch styles.
    void ClearDangling();

    // Removes the shape from the list, deletes it and nulls the caller's pointer.
    void DeleteMatShape(MatShape*& shape);
    void DoAfterDeleteMatShape();
    // Whether each material shape is visible, in list order; with the two setters the
    // visible shapes are hidden for a capture and shown again after. The vectors must not
    // be longer than the list.
    std::vector<bool> GetBoolListCurrentVisibleMatShape() const;
    void SetHideMatShapeCurrentVisible(std::vector<bool> visible);
    void SetVisibleMatShapeCurrentHide(std::vector<bool> hidden);

    // Whether there is a garment controller or an avatar body.
    bool HasClothOrAvatar() const;
    // Forwarded to the main frame; the first two only in the modular configurator (play
    // mode 6).
    void RenewModularGLWidget();
    void RefreshModularGLWidget(bool flag);
    void ReinitConfigurator();

    // ---- Names of new elements (LibraryNaming.cpp) ----

    // Names for new elements and copies, unique in the lists the user sees (fabrics 34,
    // button head styles 51, buttonhole styles 52); see UniqueName.
    static QString ComputeBaseName(const QString& name);
    // "FABRIC <n>", "Button <n>" or "Buttonhole <n>" ("Default Button", "Default
    // Buttonhole" for an empty list); a null string for any other type.
    QString MakeName(ElementType type) const;
    // The base name of the copied element followed by the next free number.
    QString MakeName(ElementType type, const QString& name) const;
    // Applies a puckering style (type 62) or a topstitch style (type 42) to the selected
    // stitch lines and seam stitch pairs as one undo group ("Assign Puckering", "Assign
    // Topstitch"), pushed even when it stays empty; other types do nothing. Needs the
    // pattern editor.
    void AssignItemToObject(ElementType type, Element* item);
    // Applies a topstitch style (type 42) to the top or bottom line of the selected
    // bindings with one undo step; nothing is recorded when no binding is selected. Needs
    // the pattern editor.
    void AssignItemToBindingObject(ElementType type, Element* item, bool topLine);

    // ---- Scene props and saved views (LibraryViews.cpp) ----

    // Scene props by the identity of their root element, with the file each came from.
    // AddSceneProp stores a new empty prop (replacing one stored under the identity).
    void AddSceneProp(unsigned int id, const QString& path);
    // Null when none is stored under the identity.
    SceneProp* GetSceneProp(unsigned int id) const;
    unsigned int GetScenePropCount() const
    {
        return static_cast<unsigned int>(m_ScenePropMap.size());
    }
    // The root identity of the index-th prop in ascending identity order; 0 past the end.
    unsigned int GetScenePropID(unsigned int index) const;
    // The prop's file record under the identity; null when none is stored.
    const TSFileInfo* GetScenePropFileInfo(unsigned int id) const;
    // Removes the file record, deletes the prop's tree and the prop; without a prop the
    // user is told that there is none.
    void DeleteSceneProp(unsigned int id);
    void DeleteAllSceneProp();
    bool IsAnySceneProp() const;

    // The user's saved camera views, owned, in creation order.
    SuperVector<CustomViewData*>& GetCustomViewDataList() { return m_CustomViewDataList; }
    void AddCustomViewData(CustomViewData* view);
    // Deletes the view; one the registry does not hold fails an assertion.
    void DeleteCustomViewData(CustomViewData* view);
    // The replacement takes the old view's place and the old view is deleted; nothing
    // when the old view is not held.
    void ChangeCustomViewData(CustomViewData* old, CustomViewData* replacement);

    // The point that the 3D views centre on: the avatar's current position when the
    // avatar holds a body, else the garment's centre, else the origin.
    vec3 GetCenterOn3D() const;

    // ---- Arrangement pans and points (LibraryPans.cpp) ----

    // Arrangement pans and points of the current avatar, in load order. The lists own the
    // items once a load filled them; the items they replaced stay alive until the next
    // load.
    ElementVector<Pan*>& GetPanList() { return m_PanList; }
    ElementVector<Arrangement*>& GetArrangementList() { return m_ArrangementList; }
    // Clears the selection, appends the pan or point, selects it and shows the pans (the
    // points).
    void AddPan(Pan* pan);
    void AddArrangement(Arrangement* point);
    // Removes the given pans or points from the list (none is deleted) and shows the
    // others; a point loses its symmetric twin.
    void DeletePan(const std::vector<Element*>& pans);
    void DeleteArrangement(const std::vector<Element*>& points);
    void GetSelectedPanList(std::vector<Element*>& out);
    void GetSelectedArrangementList(std::vector<Element*>& out);
    void SetArrangementMouseOver(bool over);
    // The first pan of the name, case ignored; null when none.
    Pan* FindPan(const QString& name) const;
    // Links left and right twins by their names ("_L", "_R"); the right pan is mirrored.
    void SetSymmetricArrangementPan();
    void SetSymmetricArrangementPoint();

    // The pan list file (kind 11) and the arrangement list file (kind 10). A save whose
    // file cannot be written in full removes it and returns false. A load replaces the
    // list and returns true when the file was read; a refused or unreadable file leaves
    // the lists as they were. The replaced pans or points are kept until the next load.
    bool SavePanList(const QString& path);
    bool LoadPanList(const QString& path);
    bool SaveArrangementList(const QString& path);
    bool LoadArrangementList(const QString& path);
    const TSFileInfo& GetCurrentPanFileInfo() const { return m_CurrentPanFileInfo; }
    const TSFileInfo& GetCurrentArrangementFileInfo() const { return m_CurrentArrangementFileInfo; }
    void InitCurrentPanFileInfo();
    void InitCurrentArrangementFileInfo();

    // The files last used for the other kinds of document, each "NULL" until one is
    // used: the project, the garment (autosave puts its own file there while it writes),
    // the avatar with its size, pose, measure and tape files, and the animation.
    const TSFileInfo& GetCurrentProjectFileInfo() const { return m_CurrentProjectFileInfo; }
    const TSFileInfo& GetCurrentGarmentFileInfo() const { return m_CurrentGarmentFileInfo; }
    const TSFileInfo& GetCurrentAvatarFileInfo() const { return m_CurrentAvatarFileInfo; }
    const TSFileInfo& GetCurrentAvatarSizeFileInfo() const { return m_CurrentAvatarSizeFileInfo; }
    const TSFileInfo& GetCurrentPoseFileInfo() const { return m_CurrentPoseFileInfo; }
    const TSFileInfo& GetCurrentMeasureFileInfo() const { return m_CurrentMeasureFileInfo; }
    const TSFileInfo& GetCurrentTapeFileInfo() const { return m_CurrentTapeFileInfo; }
    const TSFileInfo& GetCurrentAnimationFileInfo() const { return m_CurrentAnimationFileInfo; }
    void SetCurrentProjectFilePath(const QString& path) { m_CurrentProjectFileInfo.setFile(path); }
    void SetCurrentGarmentFilePath(const QString& path) { m_CurrentGarmentFileInfo.setFile(path); }
    void SetCurrentAvatarFilePath(const QString& path) { m_CurrentAvatarFileInfo.setFile(path); }
    void SetCurrentAvatarSizeFilePath(const QString& path)
    {
        m_CurrentAvatarSizeFileInfo.setFile(path);
    }
    void SetCurrentPoseFilePath(const QString& path) { m_CurrentPoseFileInfo.setFile(path); }
    void SetCurrentMeasureFilePath(const QString& path) { m_CurrentMeasureFileInfo.setFile(path); }
    void SetCurrentTapeFilePath(const QString& path) { m_CurrentTapeFileInfo.setFile(path); }
    void SetCurrentAnimationFilePath(const QString& path)
    {
        m_CurrentAnimationFileInfo.setFile(path);
    }
    // Sets every current-file record to the file name "NULL".
    void InitCurrentFileRecords();

    int GetDefaultArrangementType() const { return m_DefaultArrangementType; }
    float GetArrangementPointSize() const { return m_ArrangementPointSize; }
    void SetAvtHandsOn(bool on) { m_bAvtHandsOn = on; }
    bool GetAvtHandsOn() const { return m_bAvtHandsOn; }
    void SetAvtFeetOn(bool on) { m_bAvtFeetOn = on; }
    bool GetAvtFeetOn() const { return m_bAvtFeetOn; }
    void SetAutomaticPanArrangement(bool on) { m_bAutomaticPanArrangement = on; }
    bool IsAutomaticPanArrangement() const { return m_bAutomaticPanArrangement; }

    // ---- Progress, autosave and working folders (LibraryProgress.cpp) ----

    // The progress manager the host creates once on a widget of its main window; the calls
    // below forward to it and do nothing (false, null) without one.
    void CreateProgressManager(QWidget* parent);
    TSProgressManager* GetProgressManager() const { return m_pProgressManager.get(); }
    // A modal bar without cancel button, its sub-range reset.
    void CreateProgressBar();
    // A modal bar, keeping the sub-range; the bar, to connect its canceled().
    TSProgressBar* CreateProgressBar(bool cancelAvailable);
    void CreateModelessProgressBar();
    void DeleteProgressBar(bool all);
    void SetProgressBarType(const TSProgress_Type& type);
    void SetProgress(int value);
    // Replaces the text at the current value; the number is not used.
    void AddProgress(const QString& text, int);
    void ClearMinMaxProgress();
    bool IsProgressBarShown() const;

    // Autosave. After every large edit the garment or the project is written to this
    // process's autosave folder, at most once per interval (minutes, kept between 0.5 and
    // 60). Nothing is written without a main frame, while autosave is switched off, or in
    // play mode 5.
    void AutoSave();
    void SetAutoSaveTimeInterVal(double minutes);
    double GetAutoSaveTimeInterval() const { return m_AutoSaveTimeInterval; }
    // When the last autosave ran (GetCurrentTime milliseconds); the registry's
    // initialisation starts the clock.
    double GetLastAutoSaveTime() const { return m_LastAutoSaveTime; }
    void SetLastAutoSaveTime(double milliseconds) { m_LastAutoSaveTime = milliseconds; }
    // Milliseconds of the system's monotonic clock, with a float's precision.
    static double GetCurrentTime();
    // The idle timer, restarted after every push on the undo stack; seconds since.
    void RestartIdleElapsedTimer() { m_IdleElapsedTimer.Start(); }
    double GetIdleElapsedTime() const { return m_IdleElapsedTimer.GetElapsedTime(); }

    // Removes the working folders under the assets folder that a marker file ("*.cer":
    // process id, product id) gives to this product and to a process that no longer runs
    // (this process counts as running). Links and folders without such a marker stay;
    // nothing is removed when the running processes cannot be listed.
    void RemoveAssetTemporaryFolder();
    // The uploader of error reports (request mode 0), made on the first call.
    FileUpload* GetSendDataToServer();
    // Whether an OpenGL context is current on this thread.
    bool IsContextCurrented() const;

    // ---- Stitch and sewing preset lists (LibraryPresets.cpp) ----
    // The preset lists the stitch, seam-allowance and puckering property editors offer,
    // read from the program's preset folders when the default document is built. Each
    // update appends; none empties its list first. The fabric and stitch preset files are
    // only listed by name here, to be read when first asked for.
    void UpdateStitchPresetLists();
    // The fabric physical-property preset files ("*.ZFAB" of preset kind 1), each with an
    // empty slot that GetPSP fills.
    void UpdatePSPList();
    // One fabric read from each partial-fabric preset file ("*.ZFAB" of kind 17, bonding
    // and seam taping), listed whether or not the file read.
    void UpdatePartialPSPList();
    // The stitch preset files ("*.STP" of the stitch preset folder), each with a null slot.
    void UpdateSTPList();
    // The presets of "Preset/Sewing/Thread_Preset.txt" in the executable folder: every line
    // after the first "[Thread Preset]" line that splits at " | " into six parts. A file
    // that cannot be opened shows the system's error text and adds none.
    void UpdateThreadThicknessPresetList();
    // The puckering presets ("*.PTP" of kind 22); unreadable files are skipped. When none
    // reads the user is told and one default preset is listed, so the list is never empty.
    void UpdatePTPList();
    // "None" (the built-in preset, entry 0), then the multi-stitch preset file names
    // ("*.MSTP" of kind 2), each with a null slot.
    void UpdateMSTPList();
    // The sewing styles ("*.SEW" of kind 2), in name order; the first file that does not
    // read ends the scan.
    void UpdateSEWList();
    // Offers the sewing styles in the topstitch style lists: each goes into the full
    // library unless an equal style is there, and is shown in the current list (an equal
    // style already listed is shown in its place).
    void RefreshSEWListToListWidget();
    void RefreshPSTListToListWidget() {}
    // The stitch preset folder: "stpFilePath" of the "Path" settings as stored (expected to
    // end with "/"), else the executable folder's STP_PRESET_PATH.
    static QString GetStitchPresetFolderPath();
    // Positions (0-based, exact comparison), -1 when absent: the fabric preset by its file
    // name without extension, the stitch preset by its file name with extension.
    int GetPSPIndex(const QString& name) const;
    int GetSTPIndex(const QString& fileName) const;
    // The partial-fabric preset whose physical-property name is name, or -1.
    int GetPartialPSPIndex(const QString& name) const;
    // The fabric physical-property preset at index (0 for an index outside the list),
    // read from its file on first use; empty when there are no presets.
    std::shared_ptr<Fabric> GetPSP(int index);
    // The fabric preset file names, and the partial-fabric presets, in list order.
    const QStringList& GetPSPFileNameList() const { return m_PSPFileNameList; }
    const FabricLibrary& GetPartialPSPList() const { return m_PartialPSPList; }
    // The puckering preset at the position; null outside the list.
    PuckeringProperty* GetPTP(int index) const;
    // Appends the style with one reference unless an equal style (same values and name) is
    // listed.
    void AddTSSPList(TopStitchStyleProperty* style);
    // Appends the preset unless an equal preset is listed.
    void AddPTPList(PuckeringProperty* preset);
    // The icons of the outer seam allowance's end types (3) and corner types (6).
    QList<QIcon> GetOuterSeamAllowanceTypeIconList() const;
    QList<QIcon> GetOuterSeamAllowanceCornerTypeIconList() const;

    // Parallel to m_PSPFileNameList; a slot stays empty until GetPSP reads its file.
    FabricLibrary m_PSPList;
    QStringList m_PSPFileNameList;
    FabricLibrary m_PartialPSPList;
    // Owned; parallel to m_STPFileNameList, null until the preset is read.
    std::vector<StitchProperty*> m_STPList;
    std::vector<QString> m_STPFileNameList;
    // Owned; parallel to m_MSTPFileNameList: the built-in "None" preset, then null slots
    // until a preset is read.
    std::vector<MultiStitchProperty*> m_MSTPList;
    std::vector<ThreadThicknessPreset> m_ThreadThicknessPresetList;
    std::vector<QString> m_MSTPFileNameList;
    // Owned.
    std::vector<PuckeringProperty*> m_PTPList;
    // Each holds one reference taken when listed; owned unless the full topstitch library
    // took it.
    std::vector<TopStitchStyleProperty*> m_SEWList;

    // ---- 3D-view mouse and key bindings (LibraryBindings.cpp) ----
    // Reads the navigation preset in force from the preferences (GetAVPreset gives it).
    void UpdateAVPreset();
    // The Qt keyboard modifiers and mouse buttons held now, and whether each key is held,
    // as the host's views and dialogs record them from their input events.
    unsigned int GetKeyModifierFlag() const { return m_KeyModifierFlag; }
    void SetKeyModifierFlag(unsigned int flags) { m_KeyModifierFlag = flags; }
    unsigned int GetMouseButtonFlag() const { return m_MouseButtonFlag; }
    void SetMouseButtonFlag(unsigned int flags) { m_MouseButtonFlag = flags; }
    std::map<int, bool>& GetKeyPressedMap() { return m_KeyPressedMap; }
    // The held modifiers and buttons, for the mouse-binding tests.
    ViewInputState GetViewInputState() const;
    // Whether the pin-fixing key is held: 'P' with the divided gizmo preference, else 'W'.
    // A key not yet in the map is entered as not held.
    bool IsKeyPressFixPin();
    // Forgets the held modifiers and buttons; the key map stays.
    void ClearMouseButtonAndKeyFlag();

    // ---- Sketch editors (LibrarySketch.cpp) ----
    // The document's sketch layers are listed in GetSketchEditorList; the list owns them
    // and each layer's node is a child of the sketch root while it is listed. One layer at
    // a time is selected.
    unsigned long GetSketchEditorListSize() const { return m_SketchEditorList.size(); }
    // Null outside the list.
    SketchEditor* GetSketchEditor(unsigned long index) const;
    SketchEditor* GetSelectedSketchEditor() const { return m_pSelectedSketchEditor; }
    // The 2D tool mode of sketching, given to new layers; CREATE_FREE_PEN at first.
    PATTERN_EDIT_MODE GetSketchEditorMode() const { return m_SketchEditorMode; }
    void SetSketchEditorMode(PATTERN_EDIT_MODE mode);
    // Appends the layer, selects it and puts its node under the sketch root.
    void AddSketchEditor(SketchEditor* editor);
    // Selects the listed layer and unselects every other; the layer that loses the
    // selection hides its bubbles and the main frame is told. A null or unlisted layer
    // unselects every layer and leaves the selected pointer as it was.
    void SelectSketchEditor(SketchEditor* editor);
    // Deletes a listed layer; the layer that took its place, else the new last one, is
    // selected.
    void DeleteSketchEditor(SketchEditor* editor);
    // Deletes every layer; none is selected.
    void ClearSketchEditorList();
    void UnselectSketchEditorList();
    // Flips the visibility of every bubble's widget.
    void RefreshAllCommentSize();
    // "listSketchEditor" (one map per layer) and "iCurrentIndex" (-1 for none).
    void SaveSketchEditorMap(TSVariantMap& map) const;
    // Reads the layers of the map, after the listed ones with append, else in their place.
    // "iCurrentIndex" names the layer to select among those read; -1, a missing key or an
    // index outside them selects none, or with append keeps the selected layer (the last
    // one read, when any was read).
    void LoadSketchEditorList(const TSVariantMap& map, unsigned int version, Camera* camera,
                              bool append);
    // The default pen thickness; values below 1 (and NaN) are ignored.
    float GetBasicSketchThickness() const { return m_BasicSketchThickness; }
    void SetBasicSketchThickness(float thickness);
    // The default pen colour and line type of new sketch shapes.
    TSColor GetBasicSketchColor() const { return m_BasicSketchColor; }
    void SetBasicSketchColor(TSColor color) { m_BasicSketchColor = std::move(color); }
    int GetBasicSketchLineType() const { return m_BasicSketchLineType; }
    void SetBasicSketchLineType(int type) { m_BasicSketchLineType = type; }

    // ---- Garment search, clipboard origin and timing record (LibraryServices.cpp) ----
    // The experimental garment search: a categorizer tool scores a garment's front preview
    // against the fourteen garment categories. The tool is the "CategorizerPath" of the
    // "Garment Search" preferences, else the resources folder's "ImageCategorization.bat";
    // the database file is that group's "DatabasePath".
    //
    // Runs the categorizer on the image (asked of the user when no file is there; the tool
    // likewise when it is missing, and then remembered in the settings) and appends each
    // category it scores. True when out then holds exactly fourteen entries.
    bool GetClothLabelData(QString imagePath, std::vector<ClothLabelData>& out);
    // One categorizer line: four pieces separated by spaces ("label: coat score: 0.83"),
    // the line naming both "label" and "score"; false for any other line or word.
    static bool ParseClothLabelLine(const QString& line, ClothLabelData& data);
    // Per label index 0 to 13 the first entry of that label (score 0 when none).
    static std::vector<ClothLabelData> OrderByLabel(const std::vector<ClothLabelData>& scores);
    // Scores the garment's front preview (through image files in a temporary folder of its
    // own) and adds it to the database; false when it gives no fourteen scores.
    bool AddGarmentSearchEntry(const QString& filePath, const QImage& frontPreview);
    // Rebuilds the database from the garment and project files of the "GarmentFolder"
    // setting and its sub-folders that carry a front preview, and writes it.
    void GarmentSearchTest();
    void ClearGarmentSearchDatabase();
    const std::vector<std::vector<ClothLabelData>>& GetGarmentSearchScoreList() const
    {
        return m_GarmentSearchScoreList;
    }
    const std::vector<QString>& GetGarmentSearchFilePathList() const
    {
        return m_GarmentSearchFilePathList;
    }
    // Writes the database as text, replacing the file: per entry each score as its label,
    // a space, the score with five decimals and a space, then the file path.
    bool SaveGarmentSearchDatabase() const;
    // Scores an image the user chooses and ranks the database against it.
    std::vector<RankFilePathData> Ranking();
    // The database by ascending Euclidean distance of its scores from the image's.
    std::vector<RankFilePathData>
    RankGarmentSearch(const std::vector<ClothLabelData>& imageScores) const;
    // Whether the clipboard's garment content was copied in another window of the program
    // ("<product id>_copy" data whose "uiPID" is another process); canPaste turns false,
    // and the user is told, when such content cannot be pasted here: buttons outside their
    // own window, internal lines and graphics without their pattern.
    bool IsExistCopiedFromOthers(bool& canPaste);
    // Adds the images of the pattern editor's patterns that are selected whole.
    void GetSelectedClothImageSet(std::set<Image*>& images);
    // Opens the timing record at the path (created or emptied), or closes the open one.
    void RecordTimeGlintpane(const QString& path);
    bool IsTimeRecordOpen() const { return m_pTimeRecordFile != nullptr; }
    // A tick of the 3D view: appends "Timer: hh:mm:ss:zzz" while the record is open.
    void RecordTimeTick();

    // ---- Topstitch and puckering style libraries (LibraryTopStitchStyles.cpp) ----
    // A row is a position among the shown styles of a current list, counted from 0: the
    // host's list widget shows exactly the shown styles in list order. Hidden (deleted)
    // styles stay in the lists and in the full libraries until nothing refers to them.
    // Queries give null, -1 or nothing rather than failing.
    //
    // Empties the current list; the styles stay in the full library.
    void InitializeCurrentTopStitchStylePropertyList();
    void InitializeCurrentPuckeringStyleList();
    // Deletes the styles of the full library that nothing refers to any more, then the
    // materials nothing uses any more.
    void ClearDanglingAllTopStitchStyleRelated();
    void ClearDanglingAllPuckeringStyleRelated();
    // Gives back one reference of the style, deletes what is unreferenced and refreshes the
    // current list; nothing for null.
    void UnlinkTopStitchStyleProperty(TopStitchStyleProperty* style);
    void UnlinkPuckeringStyle(PuckeringProperty* style);
    // Deletes the unreferenced styles, then refreshes the current list.
    void CleanUnreferredTopStitchStyle();
    // The host makes the default style (the first of the full library).
    void CreateDefaultTopStitchStyle();
    void CreateDefaultPuckeringStyle();
    // With a main frame, the default style gives back its reference and the unreferenced
    // styles are deleted.
    void DeleteDefaultTopStitchStyle();
    void DeleteDefaultPuckeringStyle();
    // With all, the number of styles of the current list; otherwise the number of rows.
    int GetTopStitchStyleListSize(bool all);
    // Every style of the current puckering list, hidden ones included.
    int GetPuckeringStyleListSize() const
    {
        return static_cast<int>(m_CurrentPuckeringStyleList.size());
    }
    // The style at the row; null outside the rows.
    TopStitchStyleProperty* GetTopStitchStyleProperty(int row);
    PuckeringProperty* GetPuckeringStyle(int row);
    // Appends the style at each row, in order, null entries included.
    void GetTopStitchPropertyListByIndex(std::vector<int> rows,
                                         std::vector<TopStitchStyleProperty*>& out);
    void GetPuckeringStyleListByIndex(std::vector<int> rows, std::vector<PuckeringProperty*>& out);
    // The row of the style (by identity) in the current list: for a hidden style the row of
    // the last shown style before it; -1 when absent or when no shown style comes first.
    int GetTopStitchStylePropertyIndex(TopStitchStyleProperty* style);
    int GetPuckeringPropertyIndex(PuckeringProperty* style);
    // The row, as above, of the first style of the current list with the same value and
    // name.
    int GetTopStitchSyltePropertyIndexForSameValue(TopStitchStyleProperty* style);
    // Appends the shown styles that the garment uses (referred), in list order.
    void GetUsingTopstitchList(TopStitchStylePropertyLibrary& out);
    void GetUsingPuckeringList(PuckeringPropertyLibrary& out);
    // Appends the shown styles that the selected lines use; the referred flags of the whole
    // garment are restored afterwards.
    void GetSelectingTopstitchList(TopStitchStylePropertyLibrary& out);
    void GetSelectingPuckeringList(PuckeringPropertyLibrary& out);
    // The row offsets of the running style list load: a read line finds its style at its
    // stored row plus the offset.
    void SetOffsetTopStitchStylePropertyIndex(unsigned int offset)
    {
        m_OffsetTopStitchStylePropertyIndex = offset;
    }
    unsigned int GetOffsetSewingStylePropertyIndex() const
    {
        return m_OffsetTopStitchStylePropertyIndex;
    }
    void SetOffsetPuckeringPropertyIndex(unsigned int offset)
    {
        m_OffsetPuckeringPropertyIndex = offset;
    }
    unsigned int GetOffsetPuckeringPropertyIndex() const { return m_OffsetPuckeringPropertyIndex; }
    // The legacy seam-line stitch reader keeps a read style as a new one only at 1; the
    // registry holds 0 (reuse an equal style) throughout.
    void SetRemoveRedundantTopstitchForOldFile() { m_RemoveRedundantTopstitchForOldFile = 0; }
    int GetRemoveRedundantTopstitchForOldFile() const
    {
        return m_RemoveRedundantTopstitchForOldFile;
    }

    // Append, once each and in current-list order (shown or hidden), the styles whose
    // multi-stitch property is, or holds in one of its five slots, one of the given
    // properties (by identity): a stitch, the multi-stitch property itself, a slot's
    // puckering entry, a slot stitch's normal map.
    void GetTopStitchStyleListForStitchProperty(std::vector<StitchProperty*> properties,
                                                std::vector<TopStitchStyleProperty*>& out);
    void GetTopStitchStyleListForMultiStitchProperty(std::vector<MultiStitchProperty*> properties,
                                                     std::vector<TopStitchStyleProperty*>& out);
    void GetTopStitchStyleListForPuckeringProperty(std::vector<PuckeringProperty*> properties,
                                                   std::vector<TopStitchStyleProperty*>& out);
    void GetTopStitchStyleListForStitchNormalMapProperty(
        std::vector<StitchNormalMapProperty*> properties,
        std::vector<TopStitchStyleProperty*>& out);
    // No style uses a seam-allowance property: nothing is appended.
    virtual void
    GetTopStitchStyleListForSeamAllowanceProperty(std::vector<SeamAllowanceProperty*> properties,
                                                  std::vector<TopStitchStyleProperty*>& out);

    // Hides the styles from the list widget (the full library keeps them for undo) and
    // records the deletion on the pattern editor's undo stack, or in group when given. The
    // default style (the first of the full library) is never hidden; when the fixed style
    // goes, the default style becomes selected and fixed.
    void DeleteTopstitchStyleList(std::vector<TopStitchStyleProperty*> styles,
                                  UnReMultipleOperations* group);

    // ---- Style list persistence, thumbnails and host notifications
    // (LibraryStylePersistence.cpp) ----
    // A style list record is a TSVariantList of one map per style, each written by the
    // style's own Save, in current-list order: the shown styles that the garment (or the
    // selection) uses. A topstitch style written for the garment first receives its
    // position in the list as its temporary save index.
    void SaveTopStitchStylePropertyList(TSVariantList& list);
    void SaveSelectedTopStitchStylePropertyList(TSVariantList& list);
    void SavePuckeringPropertyList(TSVariantList& list);
    void SaveSelectedPuckeringPropertyList(TSVariantList& list);
    // Reads a style list; loaded receives the styles added (to the current list and the
    // full library, without a reference: the lines read afterwards take theirs). Appending
    // keeps the styles present and sets the row offset to the rows before the read ones; a
    // replacing read starts from the default style that the pattern editor rebuilds, and
    // drops a first read style equal to the registry's default style.
    void LoadTopStitchStylePropertyList(const TSVariantList& list, const QString& path,
                                        unsigned int version, TopStitchStylePropertyLibrary& loaded,
                                        bool append);
    // The older sequential form: a 32-bit little-endian count, then the records; nothing is
    // read (the position stays) for versions before 228.
    void LoadTopStitchStylePropertyList(FILE* file, const QString& path, unsigned int version,
                                        TopStitchStylePropertyLibrary& loaded, bool append);
    void LoadPuckeringPropertyList(const TSVariantList& list, const QString& path,
                                   unsigned int version, PuckeringPropertyLibrary& loaded,
                                   bool append);
    // The strip that a stitch preset shows: the picture (at most 4096 pixels a side) reduced
    // to a tenth when both sides exceed 10 pixels, tinted by the colour where it is not
    // transparent, ten times side by side. Null for a missing file, and for a picture
    // FreeImage does not know ("E12005") or cannot load ("E12006"). The caller owns it.
    QPixmap* CreateStitchThumbnailImage(const QString& imagePath, const vec3& colour,
                                        bool desaturate);
    // Each selected topstitch (puckering) style of the pattern editor renews its thumbnail.
    void UpdateTopStitchStyleThumbnail();
    void UpdatePuckeringStyleThumbnail();
    // Forwarded to the main frame; nothing without one.
    void RenewTopStitchStyleListWidgetStyleSheet();
    void RenewTopStitchStyleListWidgetName();
    void RenewPuckeringStyleListWidgetStyleSheet();
    void RenewPuckeringStyleListWidgetThumbnail();
    void RenewPuckeringStyleListWidgetName();
    void AddTopstitchStyleList(QStringList& paths);
    void AddPuckeringStyleList(QStringList& paths);
    void RenewStitchPropertyWidget(std::vector<Element*> elements);
    void RenewPuckeringPropertyWidget(std::vector<Element*> elements);
    // The lines and seam-line stitches that use the styles take them again, then the main
    // frame's style panel shows them (also for no style).
    void RefreshTopStitchStyleProperty(std::vector<TopStitchStyleProperty*> styles, bool flag);
    void RefreshPuckeringStyleProperty(std::vector<PuckeringProperty*> styles, bool flag);
    // The lines of the changed styles take them again (the pattern editor's lines), then the
    // main frame's style panel shows them.
    void RefreshTopStitchStylePropertyToPatternEditor(bool flag);
    void RefreshPuckeringStylePropertyToPatternEditor(bool flag);

    // ---- Button style libraries (LibraryButtonStyles.cpp) ----
    // Per kind (head, hole): the whole library owns every style of the document, deleted
    // (hidden) ones included, and a style's position in it is its style index; the current
    // list holds the styles offered in the list widget; the save list is refilled by the
    // writers; the presets are read from the preset folder and are no part of the document.
    // The current style is the one a new button (buttonhole) receives.
    ButtonHeadStyleLibrary& GetButtonHeadStyleLibrary() { return m_ButtonHeadStyleLibrary; }
    ButtonHoleStyleLibrary& GetButtonHoleStyleLibrary() { return m_ButtonHoleStyleLibrary; }
    const std::vector<ButtonHeadStyle*>& GetButtonHeadStylePresetList() const
    {
        return m_ButtonHeadStylePresetList;
    }
    const std::vector<ButtonHoleStyle*>& GetButtonHoleStylePresetList() const
    {
        return m_ButtonHoleStylePresetList;
    }
    // Reads the resources folder's "Preset/Button/Basic_Button.btn" ("ButtonHole01.bth")
    // as the default style "Default Button" ("Default Buttonhole"): referenced once,
    // added and current. A missing or unreadable file adds nothing.
    void CreateDefaultButtonHeadStyle();
    void CreateDefaultButtonHoleStyle();
    // Releases every style that carries the default mark.
    void DeleteDefaultButtonHeadStyle();
    void DeleteDefaultButtonHoleStyle();
    // Appends the style (not null) to the whole library and the current list; with select
    // the selection becomes the style.
    void AddButtonHeadStyle(ButtonHeadStyle* style, bool select, bool isCopy,
                            UnReMultipleOperations* group);
    void AddButtonHoleStyle(ButtonHoleStyle* style, bool select, bool isCopy,
                            UnReMultipleOperations* group);
    // Appends the styles, which become the selection.
    void AddButtonHeadStyleList(const std::vector<ButtonHeadStyle*>& styles, bool isCopy);
    void AddButtonHoleStyleList(const std::vector<ButtonHoleStyle*>& styles, bool isCopy);
    // Reads one style per file; adds them only when every file was read.
    void AddButtonHeadStyleList(QStringList& paths);
    void AddButtonHoleStyleList(QStringList& paths);
    void SetCurrentButtonHeadStyle(ButtonHeadStyle* style, bool recordUndo);
    void SetCurrentButtonHoleStyle(ButtonHoleStyle* style, bool recordUndo);
    ButtonStyleBase* GetCurrentButtonHeadStyle() const { return m_pCurrentButtonHeadStyle; }
    ButtonStyleBase* GetCurrentButtonHoleStyle() const { return m_pCurrentButtonHoleStyle; }
    // Hides the style (not null); the current style stays current, and when it is the one
    // deleted the first style of the current list becomes the selection.
    void DeleteButtonHeadStyle(ButtonHeadStyle* style);
    void DeleteButtonHoleStyle(ButtonHoleStyle* style);
    void DeleteButtonHeadStyleList(const std::vector<ButtonHeadStyle*>& styles,
                                   UnReMultipleOperations* group);
    void DeleteButtonHoleStyleList(const std::vector<ButtonHoleStyle*>& styles,
                                   UnReMultipleOperations* group);
    // Gives back one reference, then deletes the styles nothing refers to; nothing for null.
    void UnlinkButtonHeadStyle(ButtonHeadStyle* style);
    void UnlinkButtonHoleStyle(ButtonHoleStyle* style);
    void ClearDanglingAllButtonHeadStyleRelated();
    void ClearDanglingAllButtonHoleStyleRelated();
    // The style at the index of the whole library (found set); otherwise the current style,
    // else the first style, else null, with found false.
    ButtonStyleBase* GetButtonHeadStyle(int index, bool& found);
    ButtonStyleBase* GetButtonHoleStyle(int index, bool& found);
    void GetCurrentButtonHeadStyleList(ButtonHeadStyleLibrary& out) const;
    void SetCurrentButtonHeadStyleList(ButtonHeadStyleLibrary& in);
    void GetCurrentButtonHoleStyleList(ButtonHoleStyleLibrary& out) const;
    void SetCurrentButtonHoleStyleList(ButtonHoleStyleLibrary& in);
    void GetSelectedListInCurrentButtonHeadStyleList(std::vector<ButtonHeadStyle*>& out) const;
    void GetSelectedListInCurrentButtonHoleStyleList(std::vector<ButtonHoleStyle*>& out) const;
    // Appends the shown and selected styles in whole-library order; both kinds: heads first.
    void GetSelectedButtonHeadStyleElementList(std::vector<Element*>& out) const;
    void GetSelectedButtonHoleStyleElementList(std::vector<Element*>& out) const;
    void GetSelectedButtonStyleElementList(std::vector<Element*>& out) const;
    // The first shown style of list equal to style; null when none.
    ButtonHeadStyle* FindSameButtonHeadStyleInInputList(ButtonHeadStyle* style,
                                                        std::vector<ButtonHeadStyle*>& list);
    ButtonHoleStyle* FindSameButtonHoleStyleInInputList(ButtonHoleStyle* style,
                                                        std::vector<ButtonHoleStyle*>& list);
    // Empties out, then per material the first style whose material of the face it is.
    void GetButtonHeadStyleListFromMaterial(int face, std::vector<Material*> materials,
                                            std::vector<ButtonHeadStyle*>& out);
    ButtonHeadStyle* GetButtonHeadStyleFromMaterial(int face, const Material* material);
    // Forwarded to the main frame: nothing, -1 or null without one.
    void RenewButtonHoleStyleListWidget();
    int GetItemWidgetIndex(ButtonHeadStyle* style);
    int GetItemWidgetIndex(ButtonHoleStyle* style);
    ButtonHeadStyle* GetButtonHeadStyleToListWidget(int row);
    ButtonHoleStyle* GetButtonHoleStyleToListWidget(int row);
    void SetRegisterButtonHeadStyleCount(const int& count)
    {
        m_RegisterButtonHeadStyleCount = count;
    }
    void SetRegisterButtonHoleStyleCount(const int& count)
    {
        m_RegisterButtonHoleStyleCount = count;
    }
    // The presets of the preset folder ("*.btn", "*.bth"), by name ignoring case; files that
    // do not read are left out.
    void RenewButtonHeadStylePreset();
    void RenewButtonHoleStylePreset();
    void DeleteButtonHeadStylePresetList();
    void DeleteButtonHoleStylePresetList();
    // The first preset read from exactly this path, or whose OBJ file has this file name.
    ButtonHeadStyle* GetButtonHeadStylePresetByFilePath(const QString& path) const;
    ButtonHeadStyle* GetButtonHeadStylePresetByObjFileName(const QString& name) const;

    // ---- Button style list persistence (LibraryButtonStylePersistence.cpp) ----
    // The styles in use (shown and referred by the garment's buttons) are written as style
    // files beside the target file P, named folder(P) + base(P) + "_" + i + ".btn" (".bth"),
    // i counting from 0 in list order; every file written is added to written.
    //
    // The stream form: a 4-byte count, then the file names; the count is that of the names
    // that follow (a style that cannot be written is reported and left out).
    void SaveButtonHeadStyleList(FILE* file, const QString& path, std::set<QString>& written);
    void SaveButtonHoleStyleList(FILE* file, const QString& path, std::set<QString>& written);
    // The name form: one map per style with its file name under "qsName" (an empty map for
    // a style that cannot be written).
    void SaveButtonHeadStyleList(TSVariantList& list, const QString& path,
                                 std::set<QString>& written);
    void SaveButtonHoleStyleList(TSVariantList& list, const QString& path,
                                 std::set<QString>& written);
    // The map form (head styles): each style's own record.
    void SaveButtonHeadStyleMapList(TSVariantList& list, std::set<QString>& written);
    // The name form for the styles the selection uses, with the files in the copy folder.
    void SaveSelectedButtonHeadStyleList(TSVariantList& list);
    void SaveSelectedButtonHoleStyleList(TSVariantList& list);
    // Append the styles in use, or those the selection uses.
    void GetUsingButtonHeadStyleList(ButtonHeadStyleLibrary& out);
    void GetUsingButtonHoleStyleList(ButtonHoleStyleLibrary& out);
    void GetSelectingButtonHeadStyleList(ButtonHeadStyleLibrary& out);
    void GetSelectingButtonHoleStyleList(ButtonHoleStyleLibrary& out);
    // Read the style files named by the list, found by file name only in folder, add the
    // styles (without undo) and append them to out. offset receives where the read styles
    // start in the whole library; a first read style equal to the document's first style is
    // dropped unless append.
    void LoadButtonHeadStyleList(FILE* file, const QString& folder, unsigned int version,
                                 ButtonHeadStyleLibrary& out, unsigned int& offset, bool append);
    void LoadButtonHoleStyleList(FILE* file, const QString& folder, unsigned int version,
                                 ButtonHoleStyleLibrary& out, unsigned int& offset, bool append);
    void LoadButtonHeadStyleList(const TSVariantList& list, const QString& folder,
                                 unsigned int version, ButtonHeadStyleLibrary& out,
                                 unsigned int& offset, bool append);
    void LoadButtonHoleStyleList(const TSVariantList& list, const QString& folder,
                                 unsigned int version, ButtonHoleStyleLibrary& out,
                                 unsigned int& offset, bool append);
    // The map form: each style is built from its record; its packed files are unpacked from
    // folder + base(path) + "_" + k + ".btn".
    void LoadButtonHeadStyleMapList(const TSVariantList& list, const QString& path,
                                    const QString& folder, unsigned int version,
                                    ButtonHeadStyleLibrary& out, unsigned int& offset, bool append);

    // ---- Zipper presets (LibraryZipperPresets.cpp) ----
    // Appends the slider size preset names: "Custom", "#3", "#5", "#7", "#8", "#10".
    void UpdateZipperSizePresetList();
    QStringList GetZipperSliderSizePresetList() const { return m_ZipperSliderSizePresetList; }
    // The size of the preset at index (index 0 and 1 both name the first entry); 0 for
    // "Custom" and any unknown name. The position must lie in the list.
    float GetZipperSliderSizePreset(int index) const;
    // The slider ("*.zsd") and puller ("*.zpl") preset files of the assets folder's
    // "Materials/Hardware_and_Trims/Zippers/Slider" ("Puller"), by name ignoring case;
    // files that cannot be read are left out.
    void RenewZipperSliderThumbNailPreset();
    void RenewZipperPullerThumbNailPreset();
    void DeleteZipperSliderThumbNailPresetList();
    void DeleteZipperPullerThumbNailPresetList();
    const std::vector<ZipperSliderInfo*>& GetZipperSliderThumbNailPresetList() const
    {
        return m_ZipperSliderThumbNailPresetList;
    }
    const std::vector<ZipperSliderInfo*>& GetZipperPullerThumbNailPresetList() const
    {
        return m_ZipperPullerThumbNailPresetList;
    }
    // ---- Fabric library (LibraryFabrics.cpp) ----
    // Every fabric of the document, deleted (hidden) ones included, in the order of the
    // host's fabric list; a fabric's position is its fabric index. The current list holds
    // the fabrics offered in the list widget. Fabrics are never destroyed here: deleting
    // one hides it, and undo shows it again.
    static bool HasInstance() { return s_pInstance != nullptr; }
    std::shared_ptr<Fabric> GetCurrentFabric() const { return m_pCurrentFabric; }
    // With recordUndo the pattern editor must exist; the switch is pushed on its stack.
    void SetCurrentFabric(const std::shared_ptr<Fabric>& fabric, bool recordUndo);
    void GetCurrentFabricList(FabricLibrary& out) const { out = m_CurrentFabricList; }
    void SetCurrentFabricList(const FabricLibrary& in) { m_CurrentFabricList = in; }
    void InitializeCurrentFabricList() { m_CurrentFabricList.clear(); }
    void GetSelectedListInCurrentFabricList(FabricLibrary& out) const;
    FabricLibrary& GetFabricLibrary() { return m_FabricLibrary; }
    const FabricLibrary& GetSaveFabricList() const { return m_SaveFabricList; }
    unsigned int GetFabricListSize() const
    {
        return static_cast<unsigned int>(m_FabricLibrary.size());
    }
    // Empty for an index outside the library.
    std::shared_ptr<Fabric> GetFabric(int index) const;
    std::shared_ptr<Fabric> GetFabric(const Fabric* raw) const;
    // 0xFFFFFFFF when the library does not hold the fabric.
    unsigned int GetFabricIndex(const std::shared_ptr<Fabric>& fabric) const;
    int GetFabricItemWidgetIndex(const std::shared_ptr<Fabric>& fabric) const;
    std::shared_ptr<Fabric> GetFabricToFabricListWidget(int row) const;

    // The one fabric of a new document, current.
    void CreateDefaultFabric();
    // Empties the library, the current list and the current fabric.
    void DeleteDefaultFabric();
    // Appends the fabric to both lists and makes it current; with recordUndo it is also
    // selected and one step named "Add Fabric" ("Copy Fabric" with isCopy) is recorded.
    void AddFabric(const std::shared_ptr<Fabric>& fabric, bool recordUndo, bool isCopy);
    // The same for several fabrics, always one undo step; the last one ends up current.
    void AddFabricList(const FabricLibrary& fabrics, bool isCopy);
    // Fabric files (.fab, .zfab) and pictures become fabrics, added in one step; other
    // files are skipped.
    void AddFabricList(QStringList& paths);
    // A copy of the fabric (its colourway entries copied) with the next copy name of its
    // name, added with undo as "Copy Fabric"; empty for an empty fabric.
    std::shared_ptr<Fabric> CopyFabric(const std::shared_ptr<Fabric>& fabric);
    // Gives the selected patterns one new fabric of their own, in one undo step.
    void AssignToNewFabric();
    // Hides the fabric (never the last one of the current list); the first fabric of the
    // current list becomes current when the deleted one was.
    void DeleteFabric(const std::shared_ptr<Fabric>& fabric);
    void DeleteFabricList(FabricLibrary& fabrics, UnReMultipleOperations* group);
    // Hides every shown fabric no pattern wears, in one step.
    void DeleteUnusedFabric();
    // Moves a fabric of the library and rebuilds the current list from the shown ones.
    void ChangeFabricOrder(unsigned int from, unsigned int to, bool, bool);
    void ClearDanglingAllFabricRelated();
    void UnlinkFabric(const std::shared_ptr<Fabric>&) {}

    // ---- Fabric and shape lookups (LibraryFabricLookups.cpp) ----
    // The fabric-bearing shapes of the garment are the registry's patterns and those of
    // the 3D garment; sets are ordered by address.
    void GetUsingFabricList(FabricLibrary& out);
    void GetSelectingFabricList(FabricLibrary& out) const;
    void GetPartialFabricList(FabricLibrary& out, const std::vector<Pattern*>& items) const;
    void GetSelectedFabricElementList(std::vector<Element*>& out) const;
    std::shared_ptr<Fabric> FindSameFabricInInputFabricList(const std::shared_ptr<Fabric>& fabric,
                                                            const FabricLibrary& list) const;
    std::shared_ptr<Fabric>
    FindSameFabricInFabricLibrary(const std::shared_ptr<Fabric>& fabric) const;
    void GetAllFabricSet(std::set<std::shared_ptr<Fabric>>& out) const;
    // The fabric that holds the material in any of its colourways.
    std::shared_ptr<Fabric> GetFabricFrom(const Material* material,
                                          const std::set<std::shared_ptr<Fabric>>& fabrics) const;
    // Each empties out first; the fabrics of shapes each once, of materials once per
    // material.
    void GetFabricList(const std::vector<FabricShape2D*>& shapes, FabricLibrary& out) const;
    void GetFabricList(const std::vector<Material*>& materials, FabricLibrary& out) const;
    void GetFabricList(const std::vector<FaceMaterial*>& materials, FabricLibrary& out) const;
    // Appends the selected shapes of the type (81: any), each once, in address order.
    void GetSelectedFabricShape2DList(ElementType type, std::vector<FabricShape2D*>& out,
                                      bool withoutButtons) const;
    void GetAllFabricShape2DSet(std::set<FabricShape2D*>& out) const;
    void GetAllFabricShape2DList(std::vector<FabricShape2D*>& out) const;
    void GetFabricShape2DList(FabricLibrary fabrics, std::vector<FabricShape2D*>& out) const;
    void GetFabricShape2DList(std::vector<Fabric*> fabrics, std::vector<FabricShape2D*>& out) const;
    void GetFabricShape2DList(std::vector<FaceMaterial*> materials,
                              std::vector<FabricShape2D*>& out) const;
    void GetProperMode2DFabricShape2DList(FabricShape2D* shape,
                                          std::vector<FabricShape2D*>& out) const;

    // ---- Fabric textures (LibraryFabricTextures.cpp) ----
    // The face materials are those of the current colourway. False, changing nothing,
    // for an unusable file or no fabric to change.
    bool LoadFabricListTexture(FabricShape2D* shape, const QString& path,
                               const MaterialFaceType& face);
    bool LoadFabricListTexture(FabricShape2D* shape, const QString& path,
                               const MaterialFaceType& face, TextureType slot, bool recordUndo);
    bool LoadFabricListTexture(const QString& path, const FabricLibrary& fabrics,
                               const MaterialFaceType& face);
    bool LoadFabricListTexture(const QString& path, const FabricLibrary& fabrics, TextureType slot,
                               const MaterialFaceType& face, bool recordUndo);
    bool LoadFabricListTextureForAI(const QString& path, const int& pageNumber,
                                    const FabricLibrary& fabrics, TextureType slot,
                                    const MaterialFaceType& face, bool recordUndo);
    bool LoadFabricListTexture_(const std::vector<FaceMaterial*>& toChange,
                                const std::vector<FaceMaterial*>& unchanged, const QString& path,
                                int pageNumber, bool recordUndo, std::vector<Texture*>& oldTextures,
                                std::vector<Texture*>& newTextures, TextureType slot,
                                const MaterialFaceType& face);
    // Removes one slot's texture from the face (one per fabric) of each fabric.
    void DeleteFabricListTexture(const FabricLibrary& fabrics, TextureType slot,
                                 const std::vector<MaterialFaceType>& faces);

    // ---- Colourways (LibraryColorways.cpp) ----
    // The document always has at least one colourway; entry i of every colourable item
    // belongs to colourway i.
    static constexpr const char* kDefaultCoordinationName = "Colorway A";
    ColorWay& GetColorWay() { return m_ColorWay; }
    ColorWay& GetLoadedColorWay() { return m_LoadedColorWay; }
    unsigned int GetColorWayCount() const { return static_cast<unsigned int>(m_ColorWay.size()); }
    void CreateDefaultCoordination();
    // A new, unnamed colourway whose entries copy the current colourway of every item.
    static Coordination CreateCoordination();
    void AddCoordination(Coordination& coordination);
    void InsertCoordination(unsigned int index, Coordination& coordination);
    void EraseCoordination(unsigned int index);
    void ChangeCoordination(unsigned int from, unsigned int to, bool, bool refreshHost);
    // False, changing nothing, without a pattern editor or for an index not below the
    // number of colourways.
    bool SetCurrentCoordination(unsigned int index, bool recordUndo, bool renewWidgets);
    unsigned int GetCurrentCoordinationIndex() const { return m_CurrentCoordinationIndex; }
    unsigned int GetSavedCoordinationIndexForGrainLineInfo() const
    {
        return m_SavedCoordinationIndexForGrainLineInfo;
    }
    void SetSavedCoordinationIndexForGrainLineInfo(unsigned int index)
    {
        m_SavedCoordinationIndexForGrainLineInfo = index;
    }
    // Reads the colourways of a garment record in place of the document's.
    void LoadColorWay(const TSVariantMap& map, unsigned int version);
    void UpdateColorWay(bool refreshHost);
    void UpdateColorWayRelatedFabric();
    // The reference of every graphic on the pattern editor's patterns, in pattern order,
    // through its fabric; graphics without a fabric are left out.
    void UpdateColorWayRelatedPrintTexture();
    void UpdateColorWayRelatedButtonHeadStyle();
    void UpdateColorWayRelatedButtonHoleStyle();
    void UpdateColorWayRelatedTopStitchStyleProperty();
    void UpdateColorWayRelatedGrainLineInfo();

    // ---- Materials and textures (LibraryMaterials.cpp) ----
    // The registry owns every registered material, texture and image and deletes each
    // once nothing refers to it; materials go before textures, textures before images.
    ElementVector<Material*>& GetMaterialList() { return m_MaterialList; }
    ElementVector<Texture*>& GetTextureList() { return m_TextureList; }
    ImageLibrary& GetImageLibrary() { return *m_pImageLibrary; }
    void AddMaterial(Material* material);
    // A material of an MTL entry with the textures its maps make: with singleTexture the
    // first map that makes one (map_Ka, map_Kd, map_Ks, map_d) in the base colour slot,
    // else map_Ka and map_Kd as base colour, map_Ks as glossiness, map_d as transparency.
    // A face material is returned unregistered; a plain one is registered.
    Material* CreateMaterial(const MtlMaterial& mtl, bool singleTexture);
    Material* CreateMaterial(const MtlMaterial& mtl, bool singleTexture,
                             const bool& asFaceMaterial);
    Material* CreateMaterial(Texture* texture);
    void AddTexture(Texture* texture);
    // No range check: the caller keeps the index below the list size.
    Texture* GetTexture(unsigned int index) const { return m_TextureList[index]; }
    // The first texture whose real picture path equals path exactly; null when none.
    Texture* GetTexture(const QString& path) const;
    // A page of a PDF or AI file; null for a file the PDF layer refuses.
    Texture* CreateTexture(const QString& path, int page);
    // A picture file, looked for in folder when not at path; null when no valid picture.
    Texture* CreateTexture(const QString& path, const QString& folder);
    void DeleteTexture(Texture* texture);
    void ClearDanglingAllMaterialRelated();
    void ClearDanglingAllTextureRelated();
    // After the image library reloaded the pictures from disk: the theme is read again,
    // the views repaint, and the fabrics showing a reloaded picture on their front
    // renew their thumbnails; then the property panels of the selection are renewed.
    void RefreshTextures(std::vector<Image*>& images);
    // The property panel of the element, and its texture panel (with null: no element).
    void UpdateForTextureLoad(Element* element);
    // Drops the GL side of every picture; each uploads again when next drawn.
    void DisposeAllGLTexture2D();
    bool IsTextureModeIn2D() const { return IsPrintLayoutMode() || IsUVEditorMode(); }
    void BeginBakingTexture() { m_bBakingTexture = true; }
    void EndBakingTexture() { m_bBakingTexture = false; }
    bool IsBakingTexture() const { return m_bBakingTexture; }
    // The counter, then moved on by one.
    int GetTextureSnapshotNumber() { return m_TextureSnapshotNumber++; }
    int GetMaxTextureSize() const { return m_MaxTextureSize; }

    // ---- OpenGL system supports (LibrarySystemSupports.cpp) ----
    // Detects once, with an OpenGL context current, what the graphics driver carries
    // (shaders, shadows, frame buffer objects, vertex buffers) through the scene graph's
    // checks, or the context's features without one, warns the user about what is missing
    // when asked to, and switches those graphic options off; every call re-reads the
    // largest texture side.
    void InitializeSystemSupports(SceneGraph* view, bool showMessages);
    // The detected capabilities; asking before the detection is an internal failure.
    bool IsSupportShader() const;
    bool IsSupportShadow() const;
    bool IsSupportFBO() const;
    bool IsSupportVertexBuffer() const;
    bool IsSystemSupportsInitialized() const { return m_bSystemSupportsInitialized; }
    int GetCurrentRefreshTextureType() const { return m_CurrentRefreshTextureType; }
    void SetCurrentRefreshTextureType(int type) { m_CurrentRefreshTextureType = type; }
    bool DoesSaveTexture() const { return m_bSaveTexture; }
    void SetSaveTexture(bool save) { m_bSaveTexture = save; }
    const TSFileInfo& GetCurrentTextureFileInfo() const { return m_CurrentTextureFileInfo; }
    // Not supported: creates nothing and returns -1.
    int CreateImageForWebcam(int width, int height);
    Image* GetImageForWebcam() const { return m_pImageForWebcam; }
    void UnlinkImageForWebcam();

    // ---- Fabric list persistence and thumbnails (LibraryFabricPersistence.cpp) ----
    // Each saver fills the save list with its fabrics in library order and writes one
    // map per fabric; shapes then save their fabric's position in that list.
    void SaveFabricList(TSVariantList& out);
    void SaveSelectedFabricList(TSVariantList& out);
    void SaveFabricListFromClothItems(TSVariantList& out, const std::vector<Pattern*>& items);
    // The pattern-block form: the shown fabrics in use that a pattern of the list wears.
    void SaveFabricList_PB(const PatternList& patterns, TSVariantList& out);
    void GetUsingFabricList_PB(const PatternList& patterns, FabricLibrary& out);
    // Reads the fabrics of a variant list (entries that are not maps are skipped). With
    // append they follow the fabrics there (countBefore receives their number); without
    // it they replace them.
    void LoadFabricList(const TSVariantList& list, const QString& path, unsigned int version,
                        FabricLibrary& loaded, unsigned int& countBefore, bool append);
    // The swatch of a fabric file: the preset base and cover pictures with the texture
    // (white when the path is empty) tinted by the colour. Null when a picture is missing.
    QPixmap* CreateFabricThumbnailImage(const QString& texturePath, const vec3& colour,
                                        bool desaturate) const;
    // The tinted texture, 500 pixels on its longer side; an empty pixmap for an empty
    // path, null for a picture that does not load.
    QPixmap* CreateFabricInfoThumbnailImage(const QString& texturePath, const vec3& colour,
                                            bool desaturate) const;
    // The particle distance (mm) every new pattern piece is meshed with.
    float GetDefaultParticleDistance() const { return m_DefaultParticleDistance; }

  private:
    // Validates a new texture and registers it, remembering its folder; null when invalid.
    Texture* RegisterCreatedTexture(Texture* texture, const QString& path);
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Appends the pattern editor's undo stack, when there is a pattern editor.
    void WriteUndoLog(std::FILE* file) const;
    // Gives the user's working state (units, modes, selection lists, views, pans,
    // autosave) its initial values.
    void InitializeWorkingState();
    // Deletes the working state's own items while the registry is whole (called by Clear).
    void ClearWorkingState();

    // The names in the list the user sees of elements of the type, with whether each is
    // shown; empty for a type without such a list.
    std::vector<UniqueName::Entry> GetNamingEntries(ElementType type) const;

    // Deletes the puckering presets and gives back the sewing styles' references (called
    // by Clear before the style libraries go).
    void ClearStitchPresetLists();
    // Gives up the SEW presets' references; deletes the presets no style library holds.
    void ReleaseSEWList();
    // No selected sketch editor, the free-pen mode and the default pen.
    void InitializeSketchEditing();
    // Selects the layer that a load's stored index names among the layers it read.
    void SelectLoadedSketchEditor(std::size_t before, int index, bool append);
    void CloseTimeRecordFile();
    // The start of a topstitch style list read, and the placing of one read style.
    void BeginTopStitchStyleListLoad(bool append);
    void AddLoadedTopStitchStyle(TopStitchStyleProperty* style, std::size_t entry, bool append,
                                 TopStitchStylePropertyLibrary& loaded);

    static Library* s_pInstance;

    MainFrameBase* m_pMainFrame = nullptr;
    ErrorReportHook* m_pErrorReportHook = nullptr;
    MODE_3D m_MainMode3D = MOVE_OBJECT;
    bool m_bShowMessageBox = true;
    bool m_bCallPaintEvent = true;
    bool m_bAutoSaveAvailable = true;
    double m_RetinaScale = 1.0;
    QString m_BugReportFilePath;
    std::vector<ElementMemoryLeakInfo> m_ElementMemoryLeakInfoList;
    QString m_ElementMemoryLeakLog;

    std::unique_ptr<ElementPointerLibrary<TopStitchStyleProperty>>
        m_pTopStitchStyleContainerLibrary;
    TopStitchStylePropertyLibrary m_CurrentTopStitchStyleList;
    std::unique_ptr<ElementPointerLibrary<PuckeringProperty>> m_pPuckeringStyleContainerLibrary;
    PuckeringPropertyLibrary m_CurrentPuckeringStyleList;

    QString m_currentAuthServerDNS;
    QStringList m_authServerDNSList;

    QString m_TemporaryFolderPath;
    unsigned int m_CurrentFolderNumber = kFirstFolderNumber;

    int m_PlayMode = kInitialPlayMode;
    QAction* m_pRecentAction = nullptr;
    std::map<PATTERN_EDIT_MODE, QAction*> m_ToolActionMap2D;
    std::map<MODE_3D, QAction*> m_ToolActionMap3D;
    std::vector<SketchEditor*> m_SketchEditorList;

    static constexpr int kInitialPlayMode = 1;
    std::unique_ptr<Avatar> m_pAvatar;
    ControllerLibrary m_ControllerList{true};
    ClothController* m_pClothController = nullptr;
    // Owning; made in the constructor, where MatShape is complete.
    SceneObjectVector<MatShape*> m_MatShapeList;

    TSUnit m_CurrentUnit = UNIT_MILLIMETER;
    bool m_bUseLigneSize = false;

    static constexpr int kPlayModePrintLayout = 3;
    static constexpr int kPlayModeUVEditor = 8;
    TSMeshType m_MeshTypePreference = TS_MESH_TYPE_DEFAULT;
    TSAutoSaveFileType m_AutoSaveFileType = TS_AUTOSAVE_PROJECT;
    GizmoRenderType m_GizmoRenderType = GIZMO_RENDER_DEFAULT;
    float m_GizmoIncrement = 1.0f;
    bool m_bPatternSnapShotMode = false;
    bool m_bScreenCaptureMode3D = false;
    bool m_bUseSmartPanning = true;
    bool m_bUseAutoFocus = true;
    bool m_bSwitchBackWithAutoFocus = true;
    bool m_bMultiViewCaptureClipboardCopy = false;
    bool m_bSpreadCutPatterns = true;
    bool m_bFoldArrangementAngleSync = true;
    bool m_bWarningMessageForTIFFOnMac = true;
    QDialog* m_pCurrentActivatedDialog = nullptr;
    unsigned int m_InvalidThickLineTypeCount = 0;
    unsigned int m_SeamLinePairGroupColorIndex = 0;
    float m_SkinningSettings[kSkinningSettingCount] = {};

    static constexpr int kPlayModeAnimation = 0;
    static constexpr int kPlayModeModular = 6;
    // Owning; elements are deleted when nothing refers to them any more (ClearDangling).
    PatternList m_PatternList{true};
    SeamLinePairGroupList m_SeamLinePairGroupList{true};

    std::map<unsigned int, std::unique_ptr<SceneProp>> m_ScenePropMap;
    std::map<unsigned int, TSFileInfo> m_ScenePropFileInfoMap;
    // Owning; made in the constructor, where CustomViewData is complete.
    SuperVector<CustomViewData*> m_CustomViewDataList;

    // Owning once a load filled them (the registry made those items); made in the
    // constructor, where Pan and Arrangement are complete.
    ElementVector<Pan*> m_PanList;
    ElementVector<Pan*> m_PreviousPanList;
    ElementVector<Arrangement*> m_ArrangementList;
    ElementVector<Arrangement*> m_PreviousArrangementList;
    TSFileInfo m_CurrentPanFileInfo;
    TSFileInfo m_CurrentArrangementFileInfo;
    TSFileInfo m_CurrentProjectFileInfo;
    TSFileInfo m_CurrentGarmentFileInfo;
    TSFileInfo m_CurrentAvatarFileInfo;
    TSFileInfo m_CurrentAvatarSizeFileInfo;
    TSFileInfo m_CurrentPoseFileInfo;
    TSFileInfo m_CurrentMeasureFileInfo;
    TSFileInfo m_CurrentTapeFileInfo;
    TSFileInfo m_CurrentAnimationFileInfo;
    int m_DefaultArrangementType = 1;
    float m_ArrangementPointSize = 18.0f;
    bool m_bAvtHandsOn = false;
    bool m_bAvtFeetOn = false;
    bool m_bAutomaticPanArrangement = false;

    static constexpr int kPlayModeWithoutAutosave = 5;
    double m_AutoSaveTimeInterval = 0.0;
    double m_LastAutoSaveTime = 0.0;
    std::unique_ptr<FileUpload> m_pSendDataToServer;
    std::unique_ptr<TSProgressManager> m_pProgressManager;

    static constexpr unsigned int kFirstFolderNumber = 1000;

    // ---- Lifecycle and held objects ----
    // Initial values of the members above (the end of Initialize).
    void InitializeLifecycleMembers();
    // Create's theme, palette, display states and render property sets.
    void CreateHeldObjects();
    // Create's reading of the start-up preferences (autosave interval, view control,
    // cutting and arrangement switches, ligne size); a missing key gives the default.
    void ReadStartUpPreferences();
    // The held objects that Clear deletes after the topstitch and puckering libraries.
    void ClearHeldObjects();

    Transformer m_Root;
    std::unique_ptr<Material> m_pDefaultMaterial;
    SceneObjectVector<Camera*> m_CameraList;
    ElementVector<Shape*> m_ShapeList;
    std::unique_ptr<MediumProperties> m_pMediumProperties;
    std::unique_ptr<LightProperties> m_pLightProperties;
    std::unique_ptr<CameraProperties> m_pCameraProperties;
    std::unique_ptr<RenderingProperties> m_pRenderingProperties;
    mutable std::mutex m_AssetsMutex;
    std::unique_ptr<std::vector<AssetsFileItem>> m_pAssetsFileItemList;
    std::atomic<int> m_AssetsItemIndex{0};
    std::atomic<int> m_AssetsItemCount{0};
    timer m_SkinTimer;
    timer m_IdleElapsedTimer;
    AnimationController m_RecordingAnimationController;
    FitmapProperties m_FitmapProperties;
    RenderProperties m_RenderProperties;
    ClothControllerDisplayState m_ClothDisplayState;
    std::vector<BoundingTriangle*> m_CollisionTriangleList;
    QString m_VRayTempFolder;
    std::unique_ptr<Transformer3D> m_pSketchRoot;
    std::unique_ptr<MergedGraph> m_pMergedGraph;
    AnimationController m_AnimationController;
    std::unique_ptr<AVPreset> m_pAVPreset;
    int m_BeforeMinimumWindowScreenNumber = -1;
    float m_ScreenRatio = 1.0f;
    bool m_bAutoScreenResolutionEnable = false;
    bool m_bResizingUIEnable = false;
    unsigned int m_MaxGID = 0;
    int m_PinGroupIndex = 0;
    void* m_pLibraryAPI[3] = {nullptr, nullptr, nullptr};
    QString m_APIPlugInErrorLog;

    // ---- Simulation properties and stepping ----
    // Deletes the garment animations of both timelines.
    void DeleteClothRelatedData();
    // Clears the current garment or wind controller once it has left the controller list.
    void ForgetDeletedCurrentControllers();
    // The whole button style library's dangling styles, after the current list, the save
    // list and the current style have let go of them.
    void ClearDanglingButtonHeadStyles();
    // A new garment file starts with the default colourway alone: the colourways go from
    // the last to the first.
    void ResetColorWaysForNewFile();
    void ClearDanglingButtonHoleStyles();
    void ClearCollisionTriangles();
    // The solver's collision meshes of a garment whose solver exists, else none.
    std::vector<InteractiveMesh*> GetSolverCollisionMeshes() const;

    SimulationProperties m_SimulationProperties;
    std::vector<SimulationProperties> m_SMPList;
    std::vector<std::unique_ptr<ResGarmentData>> m_ResGarmentDataList;
    bool m_bResGarmentDataAddedFromOldFile = false;
    WindController* m_pWindController = nullptr;

    SketchEditor* m_pSelectedSketchEditor = nullptr;
    PATTERN_EDIT_MODE m_SketchEditorMode = CREATE_FREE_PEN;
    float m_BasicSketchThickness = 1.0f;
    TSColor m_BasicSketchColor{vec4(50.0f / 255.0f, 5.0f / 255.0f, 105.0f / 255.0f, 1.0f)};
    int m_BasicSketchLineType = 0;

    std::vector<std::vector<ClothLabelData>> m_GarmentSearchScoreList;
    std::vector<QString> m_GarmentSearchFilePathList;
    std::FILE* m_pTimeRecordFile = nullptr;

    // ---- Topstitch and puckering style libraries ----
    unsigned int m_OffsetTopStitchStylePropertyIndex = 0;
    unsigned int m_OffsetPuckeringPropertyIndex = 0;
    int m_RemoveRedundantTopstitchForOldFile = 0;

    // ---- Button style libraries ----
    ButtonHeadStyleLibrary m_ButtonHeadStyleLibrary{true};
    ButtonHeadStyleLibrary m_CurrentButtonHeadStyleList{false};
    ButtonHeadStyleLibrary m_SaveButtonHeadStyleList{false};
    std::vector<ButtonHeadStyle*> m_ButtonHeadStylePresetList;
    ButtonStyleBase* m_pCurrentButtonHeadStyle = nullptr;
    int m_RegisterButtonHeadStyleCount = 1;
    ButtonHoleStyleLibrary m_ButtonHoleStyleLibrary{true};
    ButtonHoleStyleLibrary m_CurrentButtonHoleStyleList{false};
    ButtonHoleStyleLibrary m_SaveButtonHoleStyleList{false};
    std::vector<ButtonHoleStyle*> m_ButtonHoleStylePresetList;
    ButtonStyleBase* m_pCurrentButtonHoleStyle = nullptr;
    int m_RegisterButtonHoleStyleCount = 1;
    // Releases the default button styles, deletes every style of the two whole libraries,
    // then the button and zipper preset lists (called by Clear).
    void ClearButtonStyleLibraries();

    // ---- Zipper presets ----
    QStringList m_ZipperSliderSizePresetList;
    // Owned.
    std::vector<ZipperSliderInfo*> m_ZipperSliderThumbNailPresetList;
    std::vector<ZipperSliderInfo*> m_ZipperPullerThumbNailPresetList;
    // ---- Fabrics, colourways, materials and textures ----
    // The save procedure of the fabric-list savers: the chosen fabrics in library order.
    void SaveChosenFabricList(const FabricLibrary& chosen, TSVariantList& out);
    // Hides the fabric as DeleteFabric steps 3 and 4 do.
    void HideFabricForDeletion(const std::shared_ptr<Fabric>& fabric);
    // Undo pushes on the pattern editor's stack or into the given group.
    void PushUndo(UnReFunction* command, UnReMultipleOperations* group = nullptr);
    // Clear's share: fabrics and colourways, then materials, textures and images.
    // The teardown's steps: the fabric libraries with the default fabric, then the render
    // lists in the order their elements refer to each other.
    void ClearFabricLibraries();
    void ClearRenderLists();

    std::shared_ptr<Fabric> m_pCurrentFabric;
    FabricLibrary m_FabricLibrary;
    FabricLibrary m_CurrentFabricList;
    FabricLibrary m_SaveFabricList;
    ColorWay m_ColorWay;
    unsigned int m_CurrentCoordinationIndex = 0;
    unsigned int m_SavedCoordinationIndexForGrainLineInfo = 0;
    ColorWay m_LoadedColorWay;
    // Owning; made in the constructor, where the element classes are complete.
    ElementVector<Material*> m_MaterialList;
    ElementVector<Texture*> m_TextureList;
    std::unique_ptr<ImageLibrary> m_pImageLibrary;
    Image* m_pImageForWebcam = nullptr;
    bool m_bSaveTexture = true;
    bool m_bBakingTexture = false;
    int m_TextureSnapshotNumber = 1;
    int m_MaxTextureSize = 0;
    bool m_bSupportShader = false;
    bool m_bSupportShadow = false;
    bool m_bSupportFBO = false;
    bool m_bSupportVertexBuffer = false;
    bool m_bSystemSupportsInitialized = false;
    int m_CurrentRefreshTextureType = 1;
    TSFileInfo m_CurrentTextureFileInfo;

    // Sewing colours after a garment load
  public:
    // The next new sewing takes the colour after index (the garment reader sets the
    // number of sewings read).
    void SetSeamLinePairGroupColorIndex(unsigned int index)
    {
        m_SeamLinePairGroupColorIndex = index;
    }
    unsigned int GetSeamLinePairGroupColorIndex() const { return m_SeamLinePairGroupColorIndex; }
};

} // namespace Tessaline
