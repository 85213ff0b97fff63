#pragma once
// The host's main window as the library sees it. The host derives its main window from
// this class and hands it to the registry (Library::SetMainFrameBase); the library reaches
// the host's widgets only through these virtual operations. Every default does nothing or
// answers "nothing found" (0, false, null, -1 or an empty value), so a host implements only
// what it shows, and the library works with the defaults and with a null main frame.
//
// Sources: MainFrameBase.cpp holds the non-virtual operations (brackets, escape, list
// dispatch); MainFrameBaseDefaults.cpp the defaults of the virtual operations;
// MainFrameBaseRoles.cpp the operations kept under other names (see MainFrameRoleTable.h).

#include "scene/ElementType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <string>
#include <vector>

class QDialog;
class QImage;
class QPixmap;
class QPoint;
class QRect;
class QSize;
class QWidget;
struct vec2;
struct vec3;

namespace Tessaline {

enum CameraDirection : int;
enum FileType : int;
enum GARMENT_RECORD_ITEM_TYPE : int;
enum PopupMenuArea : int;
enum Snapshot_type : int;
enum Thumbnail_Type : int;
enum TSGizmoType : int;
enum ZoomExtentsAllType : int;

template <typename T> class ElementVector;

class AddWindKeyFrameList;
class Arrangement;
class AvatarRoot;
class ButtonHeadStyle;
class ButtonHoleStyle;
class Camera;
class Comment;
class CustomViewData;
class CustomViewItem;
class Element;
class ExportMetaDataMain;
class ExportOption;
class Fabric;
class FabricShape2D;
class GradingRuleTable;
class ImportExportOption;
class Measure;
class Pan;
class PatternEditor;
class PatternFileLoadOption;
class PatternList;
class Qorket;
class QORVRayRenderView;
class RenderState2D;
class RenderState3D;
class ResGarmentData;
class SeamLinePairGroupList;
class SimulationProperties;
class SketchEditor;
class Texture;
class TrimMatMesh;
class UnReFunction;
class View2DBase;
class View3DBase;
class ViewBase;
class Zipper;

class MainFrameBase {
  public:
    MainFrameBase();
    virtual ~MainFrameBase();

    // Menus and the library's open and save file dialogs.
    virtual void SetEnabledMenu(bool);
    virtual void DoBeforeFileDialog(unsigned int&);
    virtual void DoAfterFileDialog(unsigned int&);

    // The avatar-resizing panel.
    virtual void UpdateResizingAvatarMeasureSelectState(QString, bool);

    // Context menus at a window position (x, y).
    virtual void PopupContextMenu3DBackground(int, int);
    virtual void PopupContextMenu3DPattern(int, int, bool, bool);
    virtual void PopupContextMenu3DCurvedPattern(int, int, bool, bool);
    virtual void PopupContextMenu3DButtonItems(int, int, bool);
    virtual void PopupContextMenu3DPin(int, int);
    virtual void PopupContextMenu3DPiping(int, int);
    virtual void PopupContextMenu3DBinding(int, int);
    virtual void PopupContextMenu3DZipper(int, int, Zipper*);
    virtual void PopupContextMenu3DMultipleSelection(int, int);
    virtual void PopupContextMenu3DSeamLine(int, int);
    virtual void PopupContextMenu3DAvatar(int, int);
    virtual void PopupContextMenu3DTrimObject(int, int, TrimMatMesh*);
    virtual void PopupContextMenu2DBackground(int, int);
    virtual void PopupContextMenu2DPattern(int, int);
    virtual void PopupContextMenu2DPatternInTextureEditMode(int, int);
    virtual void PopupContextMenu2DPrintOverlay(int, int);
    virtual void PopupContextMenu2DPrintOverlayInTextureEditMode(int, int);
    virtual void PopupContextMenu2DShape(int, int);
    virtual void PopupContextMenu2DPoint(int, int);
    virtual void PopupContextMenu2DLine(int, int);
    virtual void PopupContextMenu2DSeamLine(int, int, bool, bool);
    virtual void PopupContextMenu2DStitch(int, int);
    virtual void PopupContextMenu2DPuckering(int, int);
    virtual void PopupContextMenuSelected2DPatternOperationSeamLine(int, int);
    virtual void PopupContextMenuSelected2DPatternOperationStitch(int, int);
    virtual void PopupContextMenuSelected2DPatternOperationPuckering(int, int);
    virtual void PopupContextMenuMakeTraceShape(int, int);
    virtual void PopupContextMenu2DSeamTaping(int, int);
    virtual void PopupContextMenuUVGuide(int, int);
    virtual void PopupContextMenuEditUVGuide(int, int);
    virtual void PopupContextMenuCamera(int, int);
    virtual void PopupContextMenu3DFlattening(int, int);
    virtual void PopupContextMenu3DSewing(int, int);
    virtual void PopupContextMenuPlacementOnFabric(int, int);
    virtual void PopupContextMenuUVEditor(int, int);
    virtual void PopupContextMenuBrush(int, int);
    virtual void PopupContextMenu3DSketchBackground(int, int);
    virtual void PopupContextMenu3DSketchShape(int, int);
    virtual void PopupContextMenu3DSketchLine(int, int);
    virtual void PopupContextMenu3DSketchPoint(int, int);
    virtual void PopupContextMenu3DWindController(int, int);
    virtual void PopupContextMenuBasting(int, int);
    virtual void PopupContextMenu3DBasePolyline(int, int);
    virtual void PopupContextMenu3DAvatarTape(int, int);
    virtual void PopupContextMenu3DGarmentMeasurement(int, int);
    virtual void PopupContextMenuEditRoundGarmentMeasurement(int, int);
    virtual void PopupContextMenuEditRoundGarmentMeasurementSymmetric(int, int);
    virtual void PopupContextMenu3DEditCutLine(int, int);
    virtual void PopupContextMenu3DDrawCutLine(int, int);
    virtual void PopupContextMenu3DPrintOverlayInTextureEditMode(int, int);
    virtual void PopupContextMenu2DAnnotation(int, int);
    virtual void PopupContextMenu2DGrading(int, int);
    virtual void PopupContextMenu3DLineTack(int, int);
    virtual void PopupContextMenuRuler2D(int, int);

    // Menus, tool bars and icons.
    virtual void UpdateRulerGuideLine();
    virtual int CreatePopupMenu(std::vector<QString>&, PopupMenuArea);
    virtual void UpdateToolBar();
    virtual void Update3DIcon();
    virtual void SetVisible3DIcon(const bool&);
    virtual void UpdateEnableStateArrangementMenu(bool);
    virtual void UpdateEnableStateArrangementMenu();
    virtual void UpdateCameraMenu();

    // The host API: snapshots, saves and exports.
    virtual void SaveSnapshot3D(const Snapshot_type&, const QString&,
                                std::vector<std::vector<std::string>>&);
    virtual bool SaveZPrj(const QString&);
    virtual void SaveZPac(const QString&);
    virtual void ExportDXF(const QString&);
    virtual QStringList ExportOBJ(const QString&, bool, const ImportExportOption&);
    virtual void ExportTurntableVideo(const QString&);
    virtual void ExportAnimationVideo(const QString&);
    virtual void OpenFileByAPI(const std::string&);

    // Set-up on the 3D view's first tick.
    virtual void CreateSceneAndDefaultLibrary();
    virtual void CreateTopStitchStyleVariablesOnPropertyWidget();
    virtual void DisplayStatus(const char*);

    // The host's views (not owned); null when absent.
    virtual View3DBase* GetView3DBase();
    virtual View2DBase* GetView2DBase();
    virtual ViewBase* GetCurrentContextView();
    virtual QORVRayRenderView* GetQORVRayRenderView();

    // The scene tree and the property panel.
    virtual bool IsFileModified();
    virtual void RenewScenegraph(Element*);
    virtual void RenewScenegraph();
    virtual void RenewAllSelection(Element*);
    virtual void UpdateScenegraph(Element*);
    virtual void UpdateScenegraphByGrid(Element*);
    virtual void UpdateProperty(Element*);
    virtual void UpdateProperty(const std::vector<Element*>&);
    virtual void UpdatePropertyWithCurrentSelectedList();
    virtual void UpdateSelection(Element*);
    virtual void UpdateSeamLinePairGroupGraph(SeamLinePairGroupList&, bool);
    virtual void UpdateMeasureGraph(ElementVector<Measure*>&);
    virtual void RenewMeasureGraph();
    virtual void RenewMeasureGraph(Element*);
    virtual void UpdateSketchWidgetIcon(SketchEditor*);
    virtual void UpdateSketchWidgetList();
    virtual void ResetLockState();
    virtual void RenewPanList(const ElementVector<Pan*>&, Element*);
    virtual void RenewArrangeList(const ElementVector<Arrangement*>&, Element*);

    // The button head and buttonhole style lists.
    virtual void ShowButtonPresetListWidget();
    virtual void RenewButtonHeadStyleListWidget();
    virtual void RenewButtonHoleStyleListWidget();
    virtual void InitPreSelectedButtonHeadStyleItemIndex();
    virtual void SetPreSelectedButtonHeadStyleItemIndex(int);
    virtual void InitPreSelectedButtonHoleStyleItemIndex();
    virtual void SetPreSelectedButtonHoleStyleItemIndex(int);
    virtual void UpdateAllButtonHeadStyleListWidgetItemName();
    virtual void UpdateButtonHeadStyleListWidgetItemName(ButtonHeadStyle*);
    virtual void UpdateButtonHeadStyleListWidgetItemIcon(ButtonHeadStyle*);
    virtual void UpdateAllButtonHeadStyleListWidgetItemIcon();
    virtual void UpdateAllButtonHeadStyleListWidgetItemStatus();
    virtual void UpdateAllButtonHoleStyleListWidgetItemName();
    virtual void UpdateButtonHoleStyleListWidgetItemName(ButtonHoleStyle*);
    virtual void UpdateButtonHoleStyleListWidgetItemIcon(ButtonHoleStyle*);
    virtual void UpdateAllButtonHoleStyleListWidgetItemIcon();
    virtual void UpdateAllButtonHoleStyleListWidgetItemStatus();
    virtual int GetItemWidgetIndex(ButtonHeadStyle*);
    virtual int GetItemWidgetIndex(ButtonHoleStyle*);
    virtual ButtonHeadStyle* GetButtonHeadStyleToListWidget(int);
    virtual ButtonHoleStyle* GetButtonHoleStyleToListWidget(int);
    virtual void OnCreateBTNPreset();

    // The undo history and the garment records.
    virtual void UpdateDialogHistory();
    virtual void UpdateHistoryItemUI(int);
    virtual void UpdateDefaultHistoryItem(bool);
    virtual void RenewGarmentRecordItem(GARMENT_RECORD_ITEM_TYPE, const QString&);
    virtual void UnselectAllRecordItem();
    virtual void AddHistoryItem(UnReFunction*);
    virtual void DeleteHistoryItem(int);
    virtual void RenewCustomViewDialog();
    virtual void GetCustomViewItemList(std::vector<CustomViewItem*>&);
    virtual void SetCustomViewItemList(std::vector<CustomViewItem*>&);
    virtual void UnselectAllGarmentRecord();

    // Window focus.
    virtual bool Is2DWindowFocused();
    virtual bool Is3DWindowFocused();
    virtual bool IsHQWindowFocused();

    // The colourway dialog.
    virtual void UpdateColorwaySnapshot();
    virtual void UpdateDialogColorwayListItemIcon();
    virtual void RenewDialogColorwayList(bool);
    virtual void RenewColorwayViewer();

    // The fabric, topstitch style and puckering style lists.
    virtual void RenewFabricListWidget(bool);
    virtual void RenewTopStitchStyleListWidget();
    virtual void RenewTopStitchStyleListWidgetStyleSheet();
    virtual void RenewTopStitchStyleListWidgetThumbnail();
    virtual void RenewTopStitchStyleListWidgetName();
    virtual void UpdateTopStitchStyleProperty();
    virtual void CreatDefaultTopStitchStyle();
    virtual void AddTopStitchStyleItem();
    virtual void AddTopStitchStyleListFromFile(QStringList&);
    virtual void SetTopStitchStyleListWidgetScrollbarPositionToBottom();
    virtual void RenewPuckeringStyleListWidget();
    virtual void RenewPuckeringStyleListWidgetStyleSheet();
    virtual void RenewPuckeringStyleListWidgetThumbnail();
    virtual void RenewPuckeringStyleListWidgetName();
    virtual void UpdatePuckeringStyleProperty();
    virtual void CreateDefaultPuckeringStyle();
    virtual void AddPuckeringStyleItem();
    virtual void AddPuckeringStyleListFromFile(QStringList&);
    virtual void SetPuckeringStyleListWidgetScrollbarPositionToBottom();
    virtual void UpdateFabricListWidgetItemIcon(const std::shared_ptr<Fabric>&);
    virtual void UpdateAllFabricListWidgetItemIcon();
    virtual void UpdateAllFabricListWidgetItemStatus();
    virtual void InitPreSelectedFabricItemIndex();
    virtual void SetPreSelectedFabricItemIndex(int);
    virtual void UpdateAllFabricListWidgetItemName();
    virtual void UpdateFabricListWidgetItemName(Fabric*);
    virtual std::shared_ptr<Fabric> GetPPEFabricPtr();
    virtual int GetFabricItemWidgetIndex(const std::shared_ptr<Fabric>&);

    // Deleting the entry selected in the object browser.
    virtual void DeleteFabric();
    virtual void DeleteButtonHead();
    virtual void DeleteButtonHole();
    virtual void DeleteTopStitch();
    virtual void DeletePuckeringStyle();

    // Material and style property panels.
    virtual void SetMaterialPageTexture(Texture*);
    virtual void RenewStitchPropertyWidget(std::vector<Element*>);
    virtual void RenewTopStitchStylePropertyWidget(std::vector<Element*>);
    virtual void RenewPuckeringPropertyWidget(std::vector<Element*>);

    // Avatars, accessories and the animation editor.
    virtual void OnGarmentRetrieval();
    virtual void OnDeleteAvatar();
    virtual void OnDeleteSceneProp();
    virtual void UpdateAvatarSizeUI(bool, bool);
    virtual void OnAccFileMaker();
    virtual int GetSelectedIndex(const QString&, const QString&, const QStringList&, int);
    virtual void ResetAboutAvatarUI();
    virtual void SetDemarcationLine();
    virtual void RefreshAnimationEditor();

    // The window and files.
    virtual void SetWindowTitle(const QString&);
    virtual bool OpenFileByMenu(FileType, bool, bool);
    virtual bool SaveModified();
    virtual bool UploadToPAVLET(QString, bool, bool);

    // Captures and the focus of the views.
    virtual QImage Capture3DWindow(bool, bool);
    virtual QImage CaptureWithCustomResolution(int, int, bool, bool);
    virtual void CaptureScreen(const QString&);
    virtual void CaptureScreenInfrontOfClothShape(const QString&, Thumbnail_Type);
    virtual void SaveImage(QString, int, int, float, bool, QString, int, int);
    virtual void SetFocusOnView3D();
    virtual void SetFocusOnView2D();
    virtual void SetFocusOnViewHQ();
    virtual bool IsFocusOnView3D();
    virtual bool IsFocusOnView2D();
    virtual bool IsFocusOnViewHQ();

    // Preferences, messages, comments and view offsets.
    virtual void InitPreference();
    virtual void AvatarEditor();
    virtual void MessageHandling(Qorket*);
    virtual void AddCommentItem(Comment*);
    virtual void GetDiffOfMainFrameAndQtView3DCoordinate(int&, int&);
    virtual void GetDiffOfMainFrameAndQtView2DCoordinate(int&, int&);
    virtual void EnableSwitchingWindow();

    // Poses, drops and the render states of captures.
    virtual int GetLoadPoseType(const QString&, AvatarRoot*, bool);
    virtual int OpenDialogPoseFileLoad(const QString&, const bool&, bool&, double&, bool&);
    virtual void OpenFileByDragAndDrop(const QString&);
    virtual void UpdatePropertyForDropEvent();
    virtual QPixmap* CaptureScreenForThumbnail(const QSize&, bool);
    virtual void ChangeRenderState3D(FileType, CameraDirection, ZoomExtentsAllType);
    virtual void RestoreRenderState3D(const RenderState3D&, bool);
    virtual void SetCameraTransformationAndShowState3D(CameraDirection, ZoomExtentsAllType,
                                                       unsigned int);
    virtual void RestoreRenderState2D(const RenderState2D&);

    // Gizmo, animation and mode changes.
    virtual bool IsGizmoShown();
    virtual void SetEnabledAnimationPlayButton(bool);
    virtual void DeleteSelectedArrangementPoint();
    virtual void DeleteSelectedPan();
    virtual QString GetPreSimulationPropertyValueBeforeModeChange();
    virtual void SetSimulationPropertyBeforeModeChange(QString);
    virtual void TitleBarToolButtonClicked(QString, bool);
    virtual void SetInitLayoutMode(bool);
    virtual void SetPlacementOnFabricTab(const std::shared_ptr<Fabric>&);
    virtual void SetPlacementOnFabricTab(int);
    virtual void ChangePlacementOnFabricTab(int);
    virtual void RenewTabBar();
    virtual void RefreshTabBar(bool);

    // Dialogs, the size combo box and video recording.
    virtual void SetVisibleDialogBrushInfo(bool);
    virtual void SetVisibleDialogXrayJoints(bool);
    virtual void SetSizeComboBox(std::vector<QString>&);
    virtual bool IsRunnableVideoCapture();
    virtual void FinishRecording();
    virtual bool IsRecordingVideo();
    virtual void SetRecordingVideo(bool);
    virtual void RecordVideo(float);
    virtual void FinishVideoCapture();
    virtual bool IsVideoCaptureMode();

    // Tabs of the object browser and the 2D background.
    virtual void SetTopStitchStyleTabOnObjectBrowser();
    virtual void SetPuckeringStyleTabOnObjectBrowser();
    virtual void SetFabricTabOnObjectBrowser();
    virtual void SetButtonTabOnObjectBrowser();
    virtual void SetButtonHoleTabOnObjectBrowser();
    virtual void SetGradingTabOnObjectBrowser();
    virtual bool IsShowDialogBackground2D();

    // Wind key frames, grading and the start-up dialog.
    virtual void GetWindPropertyAddKeyFrameState(AddWindKeyFrameList&);
    virtual void SetWindPropertyAddKeyFrameState(AddWindKeyFrameList&);
    virtual void UpdateAllGradingRuleTableTreeItemStatus();
    virtual void ShowNewTDDialog();
    virtual bool GetShowLight();
    virtual QPoint GetView2DWidgetCenter();

    // Widget geometry and the fabric emulator.
    virtual QRect GetView3DWidgetGeometry();
    virtual QRect GetView2DWidgetGeometry();
    virtual QWidget* GetPPEWidget();
    virtual std::shared_ptr<Fabric> GetFabricToFabricListWidget(int);
    virtual void SetPPEProgress(const QString&, int);
    virtual bool GetPPERectangleSwatchWidth(double&);

    // Dialogs; those returning bool answer true when the user accepted.
    virtual void OpenAddProjectDialog(bool&, bool&, bool&, bool&, vec3&);
    virtual void OpenAddGarmentDialog(bool&, bool&, vec3&);
    virtual void OpenAddAvatarDialog(bool&, bool&, bool&, vec3&, float&, bool&);
    virtual void Open2DBackgroundDialog();
    virtual void SetGizmoKey(TSGizmoType);
    virtual bool OpenDialogPleatsFold(bool);
    virtual bool OpenDialogRoundCornerByLength(bool);
    virtual bool OpenDialogTranslateForNotchMove(float&);
    virtual bool OpenDialogPasteButton(const vec2&, unsigned int, bool);
    virtual bool OpenDialogMoveButton(const vec2&, bool);
    virtual bool IsOpenPoseAndSize();
    virtual bool OpenDialogPasteBasting(const vec2&, unsigned int, bool);
    virtual int GetIndexFromAvatarListWidget(QString, QString, const std::vector<AvatarRoot*>&);

    // Resolution gate, 2D background and tech-pack captures.
    virtual void UpdateResolutionGateWindowSize(float, float);
    virtual void ShowBackgroundTexture(bool);
    virtual void CaptureAndSave2DImageForPrintLayout(QString, unsigned int);
    virtual void Capture2DImageWithOneToOneRatio(PatternList, int, int, int, int, int, int, int,
                                                 int, const QString&);
    virtual void Capture3DImageWithCustomCamera(const QSize&, const QString&, QStringList&,
                                                QStringList&);
    virtual bool HasCustomCamera();
    virtual void StartExportBom();
    virtual void StartExportBomJSON();
    virtual void StartScript();
    virtual QImage Capture3DWindow(bool);

    // Unified texture bakes.
    virtual void TextureBakeFBO(float, float, Camera*, PatternEditor*, bool, ExportOption&);
    virtual void TextureBakeFBOWithGivenBRAndImageSize(float, float, vec2, vec2, int, int, Camera*,
                                                       PatternEditor*, bool, ExportOption&);
    virtual void DeleteUnifiedTextureList();

    // Resolution garments and custom views.
    virtual int GetDialogResGarmentDataNextIndex();
    virtual void AddResGarmentDataItem(ResGarmentData*);
    virtual void DeleteAllResGarmentItem();
    virtual void UpdateAllResGarmentDataItem();
    virtual int GetDialogCustomViewDataNextIndex();
    virtual void AddCustomViewDataItem(CustomViewData*);
    virtual void DeleteAllCustomViewItem();
    virtual void UpdateAllCustomViewDataItem();
    virtual QDialog* GetDialogCustomView();
    virtual void SetDialogCustomViewState(bool);
    virtual void GetCustomViewDataList(std::vector<CustomViewData*>&);

    // Play mode and saves.
    virtual void SetEnableSimulationButton(bool);
    virtual void SetPlayMode(int, bool);
    virtual bool SaveProjectAllCompressed(const QString&, const QString&, bool, bool, bool, bool);
    virtual bool SaveAVT2(const QString&, AvatarRoot*);

    // Blocks, the modular configurator and text.
    virtual void PopupContextMenu2DPatternBlock(int, int);
    virtual void PopupContextMenu2DBlocktoPattern(int, int);
    virtual void PopupContextMenu2DBlocktoBlock(int, int);
    virtual void RenewModularGLWidget();
    virtual void RefreshModularGLWidget(bool);
    virtual void ReinitConfigurator();
    virtual void UpdateGLTextFontSize();
    virtual void SetSelectedGarmentMeasureLength(float);
    virtual void RenewPrintLayoutSnapshotDialog();

    // Grading, imports, texture-map dialogs and the web browser.
    virtual void ShowSaveImageIconOnPatternEditor(bool);
    virtual void AddGradingRuleTable(const GradingRuleTable*, bool);
    virtual void SetVisibleGradingDialog(bool);
    virtual void ClearGradingItem();
    virtual bool OpenImportPacxDialog(const PatternFileLoadOption&, ExportMetaDataMain*);
    virtual void OnShowFabricTextureMapDialog(FabricShape2D*, QString);
    virtual void OnShowObjTextureMapDialg(TrimMatMesh*, QString);
    virtual void CallbackFinishedAnimationRecording();
    virtual void ShareProject(bool);
    virtual void OpenWebBrowserAPI(const QString&, void (*)(int, char**));
    virtual std::string GetCurrentURLOnWebkit();
    virtual bool HasWebkitBrowser();

    // ---- Host operations that other subsystems name by role and that no operation above
    // serves (MainFrameRoleTable.h lists them). Those whose role one of the operations above
    // covers forward to it by default, so a host may implement either name.

    // The simulation timer of the 3D view: false and nothing without a 3D view. The
    // progress manager pauses it while a modal bar is up.
    virtual bool IsSimulationTimerActive();
    virtual void SetSimulationTimerActive(bool active);
    // Called after the registry changed the simulation type, with the new settings.
    virtual void UpdateSimulationProperties(SimulationProperties* properties);
    // Told after the registry cleared the selection in the animation play mode.
    virtual void OnSelectionCleared();
    // The host's saves used by autosave; true when the file was written.
    virtual bool SaveZPac(const QString& path, const QString& thumbnailPath, bool flag);
    virtual bool SaveProject(const QString& path, const QString& folder, bool flagA, bool flagB,
                             bool flagC, int option);
    // Steps of a new, empty garment file, in the order the registry calls them.
    virtual void ResetPanelsForNewFile();
    virtual void ResetViewsForNewFile();
    virtual void SetGarmentLoadedState(bool loaded);
    virtual void RefreshObjectBrowser(Element* element); // RenewScenegraph(element)
    virtual void RefreshNewFileState(bool flag);
    virtual void RefreshWidgets(bool flag);
    virtual void FinishNewFile();
    // The sketch editors: one lost the selection; the registry's list changed.
    virtual void OnSketchEditorUnselected(SketchEditor* editor); // UpdateSketchWidgetIcon
    virtual void RefreshSketchEditorList();                      // UpdateSketchWidgetList
    // A selected style or fabric is being deleted: its pre-selected row is cleared.
    virtual void OnDeleteSelectedButtonHeadStyle();
    virtual void OnDeleteSelectedButtonHoleStyle();
    virtual void OnDeleteSelectedFabric();
    // Fabric and material panels after texture changes.
    virtual void UpdateFabricThumbnail(const std::shared_ptr<Fabric>& fabric);
    virtual void RefreshMaterialPropertyWidget();
    virtual void RefreshTexturePropertyWidget();
    virtual void RefreshPrintLayoutView(); // RenewTabBar
    virtual void
    ShowFabricInPrintLayout(const std::shared_ptr<Fabric>& fabric); // SetPlacementOnFabricTab
    // The property panel of an element (null: of nothing), of several elements.
    virtual void UpdatePropertyWidget(Element* element);
    virtual void UpdatePropertyWidgetForElements(const std::vector<Element*>& elements);
    // The exact move (paste) offset of buttons, pre-filled with the dragged offset; the
    // host writes the entered offset; true when the user confirmed. The move asks
    // OpenDialogMoveButton by default.
    virtual bool AskButtonMoveOffset(vec2& offset, bool flag);
    virtual bool AskButtonPasteOffset(vec2& offset, bool flag, bool byThreeD);
    // Project and garment states: a new scene, an opened project (its path) or garment.
    virtual void SetNewProjectState(bool isNew);
    virtual void SetProjectFileState(bool isOpen, const QString& path);
    virtual void OnGarmentFileLoaded();
    virtual void SetGarmentFileState(bool loaded);
    virtual void SetGarmentAddMode(bool added);
    // Panel refreshes: after a button was added; the property editor; a measure's
    // properties; the fabric display.
    virtual void RefreshPropertyPanel(bool flag);
    virtual void RefreshPropertyEditor();
    virtual void RefreshMeasureProperty(Measure* measure);
    virtual void RefreshFabricDisplay();

    // ---- Non-virtual operations ----

    // The pattern editor held by the 2D view; a 2D view must exist.
    PatternEditor* GetPatternEditor();
    // Cancels the operation under way in both views and removes any progress bar.
    void StartOverOperation();
    // The host's Escape key.
    void OnEscape();
    // Around reading or writing a file: painting off, the operation cancelled, the timer
    // saved and stopped, the menus disabled; then all of it undone.
    void DoBeforeFileIO();
    void DoAfterFileIO();
    // Around a modal dialog: saves and stops, then restores, the simulation timer. Nested
    // brackets restore in turn; a closing bracket without an opening one starts the timer.
    void DoBeforeLoadDlg();
    void DoAfterLoadDlg();
    // Renews the list widget that offers elements of the type: fabrics (34), topstitch
    // styles (42) or puckering styles (62); nothing for other types.
    void RenewListWidget(ElementType type);
    // Renews the names of the style list of the element's type (42 or 62); null does
    // nothing.
    void UpdateListWidget(Element* element);

    // ---- The same operations under the names other subsystems call them by ----
    void DoBeforeFileDlg(unsigned int& state);
    void DoAfterFileDlg(unsigned int& state);
    QPixmap* CaptureThumbnail(const QSize& size, bool flag);
    void AddCustomViewItem(CustomViewData* data);
    void AddResGarmentItem(ResGarmentData* data);
    void AskProjectLoadOption(bool& accepted, bool& loadGarment, bool& loadAvatars,
                              bool& addToScene, vec3& offset);
    void DeleteSelectedFabric();
    void DeleteSelectedButtonHeadStyle();
    void DeleteSelectedButtonHoleStyle();
    void DeleteSelectedTopStitchStyle();
    void DeleteSelectedPuckeringStyle();
    void DeleteSelectedButtonHeadStyles();
    void DeleteSelectedButtonHoleStyles();
    void DoAfterAddPrintTexture(bool flag);
    unsigned int GetNextCustomResolutionNumber();
    int GetNextResGarmentNumber();
    int GetNextCustomViewNumber();
    bool Is2DWindowActive();
    bool Is3DWindowActive();
    bool IsShowLight();
    void OnAvatarCleared();
    void OnCameraCreated();
    void OnPatternActivationChanged(bool activated);
    void OnRecordingFinished();
    void RefreshMaterialWidgets();
    void RefreshTopStitchWidgets();
    void SetGarmentLoaded(bool loaded);
    int ShowMotionOptionDialog(const QString& title, const bool& flag, bool& transition,
                               double& transitionFrames, bool& moveToStart);
    void UpdateCustomViewItems();
    void UpdateResGarmentItems();
    void UpdateRecordingState(bool idle);
    void UpdateRecordingControls(bool idle);
    void AppendUndoHistory(UnReFunction* command);
    void RemoveUndoHistory(int index);
    void UpdateUndoHistory(int index);
    void ClearUndoHistory();
    void DoAfterAppendUndoHistory();
    void RefreshPanProperty(const ElementVector<Pan*>& pans, Pan* pan);
    void RefreshArrangementProperty(const ElementVector<Arrangement*>& points, Arrangement* point);
    void ShowFabric(const std::shared_ptr<Fabric>& fabric);

  private:
    MainFrameBase(const MainFrameBase&) = delete;
    MainFrameBase& operator=(const MainFrameBase&) = delete;

    // One running state of the simulation timer per open dialog bracket.
    std::vector<bool> m_TimerStates;
};

} // namespace Tessaline
