#include "gui/MainFrameBase.h"

#include "pattern/PatternList.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QImage>

// The defaults of the host's virtual operations: nothing, or the answer "nothing found".

namespace Tessaline {

void MainFrameBase::SetEnabledMenu(bool) {}
void MainFrameBase::DoBeforeFileDialog(unsigned int&) {}
void MainFrameBase::DoAfterFileDialog(unsigned int&) {}
void MainFrameBase::UpdateResizingAvatarMeasureSelectState(QString, bool) {}
void MainFrameBase::PopupContextMenu3DBackground(int, int) {}
void MainFrameBase::PopupContextMenu3DPattern(int, int, bool, bool) {}
void MainFrameBase::PopupContextMenu3DCurvedPattern(int, int, bool, bool) {}
void MainFrameBase::PopupContextMenu3DButtonItems(int, int, bool) {}
void MainFrameBase::PopupContextMenu3DPin(int, int) {}
void MainFrameBase::PopupContextMenu3DPiping(int, int) {}
void MainFrameBase::PopupContextMenu3DBinding(int, int) {}
void MainFrameBase::PopupContextMenu3DZipper(int, int, Zipper*) {}
void MainFrameBase::PopupContextMenu3DMultipleSelection(int, int) {}
void MainFrameBase::PopupContextMenu3DSeamLine(int, int) {}
void MainFrameBase::PopupContextMenu3DAvatar(int, int) {}
void MainFrameBase::PopupContextMenu3DTrimObject(int, int, TrimMatMesh*) {}
void MainFrameBase::PopupContextMenu2DBackground(int, int) {}
void MainFrameBase::PopupContextMenu2DPattern(int, int) {}
void MainFrameBase::PopupContextMenu2DPatternInTextureEditMode(int, int) {}
void MainFrameBase::PopupContextMenu2DPrintOverlay(int, int) {}
void MainFrameBase::PopupContextMenu2DPrintOverlayInTextureEditMode(int, int) {}
void MainFrameBase::PopupContextMenu2DShape(int, int) {}
void MainFrameBase::PopupContextMenu2DPoint(int, int) {}
void MainFrameBase::PopupContextMenu2DLine(int, int) {}
void MainFrameBase::PopupContextMenu2DSeamLine(int, int, bool, bool) {}
void MainFrameBase::PopupContextMenu2DStitch(int, int) {}
void MainFrameBase::PopupContextMenu2DPuckering(int, int) {}
void MainFrameBase::PopupContextMenuSelected2DPatternOperationSeamLine(int, int) {}
void MainFrameBase::PopupContextMenuSelected2DPatternOperationStitch(int, int) {}
void MainFrameBase::PopupContextMenuSelected2DPatternOperationPuckering(int, int) {}
void MainFrameBase::PopupContextMenuMakeTraceShape(int, int) {}
void MainFrameBase::PopupContextMenu2DSeamTaping(int, int) {}
void MainFrameBase::PopupContextMenuUVGuide(int, int) {}
void MainFrameBase::PopupContextMenuEditUVGuide(int, int) {}
void MainFrameBase::PopupContextMenuCamera(int, int) {}
void MainFrameBase::PopupContextMenu3DFlattening(int, int) {}
void MainFrameBase::PopupContextMenu3DSewing(int, int) {}
void MainFrameBase::PopupContextMenuPlacementOnFabric(int, int) {}
void MainFrameBase::PopupContextMenuUVEditor(int, int) {}
void MainFrameBase::PopupContextMenuBrush(int, int) {}
void MainFrameBase::PopupContextMenu3DSketchBackground(int, int) {}
void MainFrameBase::PopupContextMenu3DSketchShape(int, int) {}
void MainFrameBase::PopupContextMenu3DSketchLine(int, int) {}
void MainFrameBase::PopupContextMenu3DSketchPoint(int, int) {}
void MainFrameBase::PopupContextMenu3DWindController(int, int) {}
void MainFrameBase::PopupContextMenuBasting(int, int) {}
void MainFrameBase::PopupContextMenu3DBasePolyline(int, int) {}
void MainFrameBase::PopupContextMenu3DAvatarTape(int, int) {}
void MainFrameBase::PopupContextMenu3DGarmentMeasurement(int, int) {}
void MainFrameBase::PopupContextMenuEditRoundGarmentMeasurement(int, int) {}
void MainFrameBase::PopupContextMenuEditRoundGarmentMeasurementSymmetric(int, int) {}
void MainFrameBase::PopupContextMenu3DEditCutLine(int, int) {}
void MainFrameBase::PopupContextMenu3DDrawCutLine(int, int) {}
void MainFrameBase::PopupContextMenu3DPrintOverlayInTextureEditMode(int, int) {}
void MainFrameBase::PopupContextMenu2DAnnotation(int, int) {}
void MainFrameBase::PopupContextMenu2DGrading(int, int) {}
void MainFrameBase::PopupContextMenu3DLineTack(int, int) {}
void MainFrameBase::PopupContextMenuRuler2D(int, int) {}
void MainFrameBase::UpdateRulerGuideLine() {}
int MainFrameBase::CreatePopupMenu(std::vector<QString>&, PopupMenuArea)
{
    return 0;
}

void MainFrameBase::UpdateToolBar() {}
void MainFrameBase::Update3DIcon() {}
void MainFrameBase::SetVisible3DIcon(const bool&) {}
void MainFrameBase::UpdateEnableStateArrangementMenu(bool) {}
void MainFrameBase::UpdateEnableStateArrangementMenu() {}
void MainFrameBase::UpdateCameraMenu() {}
void MainFrameBase::SaveSnapshot3D(const Snapshot_type&, const QString&,
                                   std::vector<std::vector<std::string>>&)
{
}
bool MainFrameBase::SaveZPrj(const QString&)
{
    return false;
}

void MainFrameBase::SaveZPac(const QString&) {}
void MainFrameBase::ExportDXF(const QString&) {}
QStringList MainFrameBase::ExportOBJ(const QString&, bool, const ImportExportOption&)
{
    return {};
}

void MainFrameBase::ExportTurntableVideo(const QString&) {}
void MainFrameBase::ExportAnimationVideo(const QString&) {}
void MainFrameBase::OpenFileByAPI(const std::string&) {}
void MainFrameBase::CreateSceneAndDefaultLibrary() {}
void MainFrameBase::CreateTopStitchStyleVariablesOnPropertyWidget() {}
void MainFrameBase::DisplayStatus(const char*) {}
View3DBase* MainFrameBase::GetView3DBase()
{
    return nullptr;
}

View2DBase* MainFrameBase::GetView2DBase()
{
    return nullptr;
}

ViewBase* MainFrameBase::GetCurrentContextView()
{
    return nullptr;
}

QORVRayRenderView* MainFrameBase::GetQORVRayRenderView()
{
    return nullptr;
}

bool MainFrameBase::IsFileModified()
{
    return false;
}

void MainFrameBase::RenewScenegraph(Element*) {}
void MainFrameBase::RenewScenegraph() {}
void MainFrameBase::RenewAllSelection(Element*) {}
void MainFrameBase::UpdateScenegraph(Element*) {}
void MainFrameBase::UpdateScenegraphByGrid(Element*) {}
void MainFrameBase::UpdateProperty(Element*) {}
void MainFrameBase::UpdateProperty(const std::vector<Element*>&) {}
void MainFrameBase::UpdatePropertyWithCurrentSelectedList() {}
void MainFrameBase::UpdateSelection(Element*) {}
void MainFrameBase::UpdateSeamLinePairGroupGraph(SeamLinePairGroupList&, bool) {}
void MainFrameBase::UpdateMeasureGraph(ElementVector<Measure*>&) {}
void MainFrameBase::RenewMeasureGraph() {}
void MainFrameBase::RenewMeasureGraph(Element*) {}
void MainFrameBase::UpdateSketchWidgetIcon(SketchEditor*) {}
void MainFrameBase::UpdateSketchWidgetList() {}
void MainFrameBase::ResetLockState() {}
void MainFrameBase::RenewPanList(const ElementVector<Pan*>&, Element*) {}
void MainFrameBase::RenewArrangeList(const ElementVector<Arrangement*>&, Element*) {}
void MainFrameBase::ShowButtonPresetListWidget() {}
void MainFrameBase::RenewButtonHeadStyleListWidget() {}
void MainFrameBase::RenewButtonHoleStyleListWidget() {}
void MainFrameBase::InitPreSelectedButtonHeadStyleItemIndex() {}
void MainFrameBase::SetPreSelectedButtonHeadStyleItemIndex(int) {}
void MainFrameBase::InitPreSelectedButtonHoleStyleItemIndex() {}
void MainFrameBase::SetPreSelectedButtonHoleStyleItemIndex(int) {}
void MainFrameBase::UpdateAllButtonHeadStyleListWidgetItemName() {}
void MainFrameBase::UpdateButtonHeadStyleListWidgetItemName(ButtonHeadStyle*) {}
void MainFrameBase::UpdateButtonHeadStyleListWidgetItemIcon(ButtonHeadStyle*) {}
void MainFrameBase::UpdateAllButtonHeadStyleListWidgetItemIcon() {}
void MainFrameBase::UpdateAllButtonHeadStyleListWidgetItemStatus() {}
void MainFrameBase::UpdateAllButtonHoleStyleListWidgetItemName() {}
void MainFrameBase::UpdateButtonHoleStyleListWidgetItemName(ButtonHoleStyle*) {}
void MainFrameBase::UpdateButtonHoleStyleListWidgetItemIcon(ButtonHoleStyle*) {}
void MainFrameBase::UpdateAllButtonHoleStyleListWidgetItemIcon() {}
void MainFrameBase::UpdateAllButtonHoleStyleListWidgetItemStatus() {}
int MainFrameBase::GetItemWidgetIndex(ButtonHeadStyle*)
{
    return -1;
}

int MainFrameBase::GetItemWidgetIndex(ButtonHoleStyle*)
{
    return -1;
}

ButtonHeadStyle* MainFrameBase::GetButtonHeadStyleToListWidget(int)
{
    return nullptr;
}

ButtonHoleStyle* MainFrameBase::GetButtonHoleStyleToListWidget(int)
{
    return nullptr;
}

void MainFrameBase::OnCreateBTNPreset() {}
void MainFrameBase::UpdateDialogHistory() {}
void MainFrameBase::UpdateHistoryItemUI(int) {}
void MainFrameBase::UpdateDefaultHistoryItem(bool) {}
void MainFrameBase::RenewGarmentRecordItem(GARMENT_RECORD_ITEM_TYPE, const QString&) {}
void MainFrameBase::UnselectAllRecordItem() {}
void MainFrameBase::AddHistoryItem(UnReFunction*) {}
void MainFrameBase::DeleteHistoryItem(int) {}
void MainFrameBase::RenewCustomViewDialog() {}
void MainFrameBase::GetCustomViewItemList(std::vector<CustomViewItem*>&) {}
void MainFrameBase::SetCustomViewItemList(std::vector<CustomViewItem*>&) {}
void MainFrameBase::UnselectAllGarmentRecord() {}
bool MainFrameBase::Is2DWindowFocused()
{
    return false;
}

bool MainFrameBase::Is3DWindowFocused()
{
    return false;
}

bool MainFrameBase::IsHQWindowFocused()
{
    return false;
}

void MainFrameBase::UpdateColorwaySnapshot() {}
void MainFrameBase::UpdateDialogColorwayListItemIcon() {}
void MainFrameBase::RenewDialogColorwayList(bool) {}
void MainFrameBase::RenewColorwayViewer() {}
void MainFrameBase::RenewFabricListWidget(bool) {}
void MainFrameBase::RenewTopStitchStyleListWidget() {}
void MainFrameBase::RenewTopStitchStyleListWidgetStyleSheet() {}
void MainFrameBase::RenewTopStitchStyleListWidgetThumbnail() {}
void MainFrameBase::RenewTopStitchStyleListWidgetName() {}
void MainFrameBase::UpdateTopStitchStyleProperty() {}
void MainFrameBase::CreatDefaultTopStitchStyle() {}
void MainFrameBase::AddTopStitchStyleItem() {}
void MainFrameBase::AddTopStitchStyleListFromFile(QStringList&) {}
void MainFrameBase::SetTopStitchStyleListWidgetScrollbarPositionToBottom() {}
void MainFrameBase::RenewPuckeringStyleListWidget() {}
void MainFrameBase::RenewPuckeringStyleListWidgetStyleSheet() {}
void MainFrameBase::RenewPuckeringStyleListWidgetThumbnail() {}
void MainFrameBase::RenewPuckeringStyleListWidgetName() {}
void MainFrameBase::UpdatePuckeringStyleProperty() {}
void MainFrameBase::CreateDefaultPuckeringStyle() {}
void MainFrameBase::AddPuckeringStyleItem() {}
void MainFrameBase::AddPuckeringStyleListFromFile(QStringList&) {}
void MainFrameBase::SetPuckeringStyleListWidgetScrollbarPositionToBottom() {}
void MainFrameBase::UpdateFabricListWidgetItemIcon(const std::shared_ptr<Fabric>&) {}
void MainFrameBase::UpdateAllFabricListWidgetItemIcon() {}
void MainFrameBase::UpdateAllFabricListWidgetItemStatus() {}
void MainFrameBase::InitPreSelectedFabricItemIndex() {}
void MainFrameBase::SetPreSelectedFabricItemIndex(int) {}
void MainFrameBase::UpdateAllFabricListWidgetItemName() {}
void MainFrameBase::UpdateFabricListWidgetItemName(Fabric*) {}
std::shared_ptr<Fabric> MainFrameBase::GetPPEFabricPtr()
{
    return {};
}

int MainFrameBase::GetFabricItemWidgetIndex(const std::shared_ptr<Fabric>&)
{
    return -1;
}

void MainFrameBase::DeleteFabric() {}
void MainFrameBase::DeleteButtonHead() {}
void MainFrameBase::DeleteButtonHole() {}
void MainFrameBase::DeleteTopStitch() {}
void MainFrameBase::DeletePuckeringStyle() {}
void MainFrameBase::SetMaterialPageTexture(Texture*) {}
void MainFrameBase::RenewStitchPropertyWidget(std::vector<Element*>) {}
void MainFrameBase::RenewTopStitchStylePropertyWidget(std::vector<Element*>) {}
void MainFrameBase::RenewPuckeringPropertyWidget(std::vector<Element*>) {}
void MainFrameBase::OnGarmentRetrieval() {}
void MainFrameBase::OnDeleteAvatar() {}
void MainFrameBase::OnDeleteSceneProp() {}
void MainFrameBase::UpdateAvatarSizeUI(bool, bool) {}
void MainFrameBase::OnAccFileMaker() {}
int MainFrameBase::GetSelectedIndex(const QString&, const QString&, const QStringList&, int)
{
    return -1;
}

void MainFrameBase::ResetAboutAvatarUI() {}
void MainFrameBase::SetDemarcationLine() {}
void MainFrameBase::RefreshAnimationEditor() {}
void MainFrameBase::SetWindowTitle(const QString&) {}
bool MainFrameBase::OpenFileByMenu(FileType, bool, bool)
{
    return false;
}

bool MainFrameBase::SaveModified()
{
    return false;
}

bool MainFrameBase::UploadToPAVLET(QString, bool, bool)
{
    return false;
}

QImage MainFrameBase::Capture3DWindow(bool, bool)
{
    return {};
}

QImage MainFrameBase::CaptureWithCustomResolution(int, int, bool, bool)
{
    return {};
}

void MainFrameBase::CaptureScreen(const QString&) {}
void MainFrameBase::CaptureScreenInfrontOfClothShape(const QString&, Thumbnail_Type) {}
void MainFrameBase::SaveImage(QString, int, int, float, bool, QString, int, int) {}
void MainFrameBase::SetFocusOnView3D() {}
void MainFrameBase::SetFocusOnView2D() {}
void MainFrameBase::SetFocusOnViewHQ() {}
bool MainFrameBase::IsFocusOnView3D()
{
    return false;
}

bool MainFrameBase::IsFocusOnView2D()
{
    return false;
}

bool MainFrameBase::IsFocusOnViewHQ()
{
    return false;
}

void MainFrameBase::InitPreference() {}
void MainFrameBase::AvatarEditor() {}
void MainFrameBase::MessageHandling(Qorket*) {}
void MainFrameBase::AddCommentItem(Comment*) {}
void MainFrameBase::GetDiffOfMainFrameAndQtView3DCoordinate(int&, int&) {}
void MainFrameBase::GetDiffOfMainFrameAndQtView2DCoordinate(int&, int&) {}
void MainFrameBase::EnableSwitchingWindow() {}
int MainFrameBase::GetLoadPoseType(const QString&, AvatarRoot*, bool)
{
    return 1;
}

int MainFrameBase::OpenDialogPoseFileLoad(const QString&, const bool&, bool&, double&, bool&)
{
    return 0;
}

void MainFrameBase::OpenFileByDragAndDrop(const QString&) {}
void MainFrameBase::UpdatePropertyForDropEvent() {}
QPixmap* MainFrameBase::CaptureScreenForThumbnail(const QSize&, bool)
{
    return nullptr;
}

void MainFrameBase::ChangeRenderState3D(FileType, CameraDirection, ZoomExtentsAllType) {}
void MainFrameBase::RestoreRenderState3D(const RenderState3D&, bool) {}
void MainFrameBase::SetCameraTransformationAndShowState3D(CameraDirection, ZoomExtentsAllType,
                                                          unsigned int)
{
}
void MainFrameBase::RestoreRenderState2D(const RenderState2D&) {}
bool MainFrameBase::IsGizmoShown()
{
    return false;
}

void MainFrameBase::SetEnabledAnimationPlayButton(bool) {}
void MainFrameBase::DeleteSelectedArrangementPoint() {}
void MainFrameBase::DeleteSelectedPan() {}
QString MainFrameBase::GetPreSimulationPropertyValueBeforeModeChange()
{
    return {};
}

void MainFrameBase::SetSimulationPropertyBeforeModeChange(QString) {}
void MainFrameBase::TitleBarToolButtonClicked(QString, bool) {}
void MainFrameBase::SetInitLayoutMode(bool) {}
void MainFrameBase::SetPlacementOnFabricTab(const std::shared_ptr<Fabric>&) {}
void MainFrameBase::SetPlacementOnFabricTab(int) {}
void MainFrameBase::ChangePlacementOnFabricTab(int) {}
void MainFrameBase::RenewTabBar() {}
void MainFrameBase::RefreshTabBar(bool) {}
void MainFrameBase::SetVisibleDialogBrushInfo(bool) {}
void MainFrameBase::SetVisibleDialogXrayJoints(bool) {}
void MainFrameBase::SetSizeComboBox(std::vector<QString>&) {}
bool MainFrameBase::IsRunnableVideoCapture()
{
    return false;
}

void MainFrameBase::FinishRecording() {}
bool MainFrameBase::IsRecordingVideo()
{
    return false;
}

void MainFrameBase::SetRecordingVideo(bool) {}
void MainFrameBase::RecordVideo(float) {}
void MainFrameBase::FinishVideoCapture() {}
bool MainFrameBase::IsVideoCaptureMode()
{
    return false;
}

void MainFrameBase::SetTopStitchStyleTabOnObjectBrowser() {}
void MainFrameBase::SetPuckeringStyleTabOnObjectBrowser() {}
void MainFrameBase::SetFabricTabOnObjectBrowser() {}
void MainFrameBase::SetButtonTabOnObjectBrowser() {}
void MainFrameBase::SetButtonHoleTabOnObjectBrowser() {}
void MainFrameBase::SetGradingTabOnObjectBrowser() {}
bool MainFrameBase::IsShowDialogBackground2D()
{
    return false;
}

void MainFrameBase::GetWindPropertyAddKeyFrameState(AddWindKeyFrameList&) {}
void MainFrameBase::SetWindPropertyAddKeyFrameState(AddWindKeyFrameList&) {}
void MainFrameBase::UpdateAllGradingRuleTableTreeItemStatus() {}
void MainFrameBase::ShowNewTDDialog() {}
bool MainFrameBase::GetShowLight()
{
    return false;
}

QPoint MainFrameBase::GetView2DWidgetCenter()
{
    return {};
}

QRect MainFrameBase::GetView3DWidgetGeometry()
{
    return {};
}

QRect MainFrameBase::GetView2DWidgetGeometry()
{
    return {};
}

QWidget* MainFrameBase::GetPPEWidget()
{
    return nullptr;
}

std::shared_ptr<Fabric> MainFrameBase::GetFabricToFabricListWidget(int)
{
    return {};
}

void MainFrameBase::SetPPEProgress(const QString&, int) {}
bool MainFrameBase::GetPPERectangleSwatchWidth(double&)
{
    return false;
}

void MainFrameBase::OpenAddProjectDialog(bool&, bool&, bool&, bool&, vec3&) {}
void MainFrameBase::OpenAddGarmentDialog(bool&, bool&, vec3&) {}
void MainFrameBase::OpenAddAvatarDialog(bool&, bool&, bool&, vec3&, float&, bool&) {}
void MainFrameBase::Open2DBackgroundDialog() {}
void MainFrameBase::SetGizmoKey(TSGizmoType) {}
bool MainFrameBase::OpenDialogPleatsFold(bool)
{
    return false;
}

bool MainFrameBase::OpenDialogRoundCornerByLength(bool)
{
    return false;
}

bool MainFrameBase::OpenDialogTranslateForNotchMove(float&)
{
    return false;
}

bool MainFrameBase::OpenDialogPasteButton(const vec2&, unsigned int, bool)
{
    return false;
}

bool MainFrameBase::OpenDialogMoveButton(const vec2&, bool)
{
    return false;
}

bool MainFrameBase::IsOpenPoseAndSize()
{
    return false;
}

bool MainFrameBase::OpenDialogPasteBasting(const vec2&, unsigned int, bool)
{
    return false;
}

int MainFrameBase::GetIndexFromAvatarListWidget(QString, QString, const std::vector<AvatarRoot*>&)
{
    return -1;
}

void MainFrameBase::UpdateResolutionGateWindowSize(float, float) {}
void MainFrameBase::ShowBackgroundTexture(bool) {}
void MainFrameBase::CaptureAndSave2DImageForPrintLayout(QString, unsigned int) {}
void MainFrameBase::Capture2DImageWithOneToOneRatio(PatternList, int, int, int, int, int, int, int,
                                                    int, const QString&)
{
}
void MainFrameBase::Capture3DImageWithCustomCamera(const QSize&, const QString&, QStringList&,
                                                   QStringList&)
{
}
bool MainFrameBase::HasCustomCamera()
{
    return false;
}

void MainFrameBase::StartExportBom() {}
void MainFrameBase::StartExportBomJSON() {}
void MainFrameBase::StartScript() {}
QImage MainFrameBase::Capture3DWindow(bool)
{
    return {};
}

void MainFrameBase::TextureBakeFBO(float, float, Camera*, PatternEditor*, bool, ExportOption&) {}
void MainFrameBase::TextureBakeFBOWithGivenBRAndImageSize(float, float, vec2, vec2, int, int,
                                                          Camera*, PatternEditor*, bool,
                                                          ExportOption&)
{
}
void MainFrameBase::DeleteUnifiedTextureList() {}
int MainFrameBase::GetDialogResGarmentDataNextIndex()
{
    return 0;
}

void MainFrameBase::AddResGarmentDataItem(ResGarmentData*) {}
void MainFrameBase::DeleteAllResGarmentItem() {}
void MainFrameBase::UpdateAllResGarmentDataItem() {}
int MainFrameBase::GetDialogCustomViewDataNextIndex()
{
    return 0;
}

void MainFrameBase::AddCustomViewDataItem(CustomViewData*) {}
void MainFrameBase::DeleteAllCustomViewItem() {}
void MainFrameBase::UpdateAllCustomViewDataItem() {}
QDialog* MainFrameBase::GetDialogCustomView()
{
    return nullptr;
}

void MainFrameBase::SetDialogCustomViewState(bool) {}
void MainFrameBase::GetCustomViewDataList(std::vector<CustomViewData*>&) {}
void MainFrameBase::SetEnableSimulationButton(bool) {}
void MainFrameBase::SetPlayMode(int, bool) {}
bool MainFrameBase::SaveProjectAllCompressed(const QString&, const QString&, bool, bool, bool, bool)
{
    return false;
}

bool MainFrameBase::SaveAVT2(const QString&, AvatarRoot*)
{
    return false;
}

void MainFrameBase::PopupContextMenu2DPatternBlock(int, int) {}
void MainFrameBase::PopupContextMenu2DBlocktoPattern(int, int) {}
void MainFrameBase::PopupContextMenu2DBlocktoBlock(int, int) {}
void MainFrameBase::RenewModularGLWidget() {}
void MainFrameBase::RefreshModularGLWidget(bool) {}
void MainFrameBase::ReinitConfigurator() {}
void MainFrameBase::UpdateGLTextFontSize() {}
void MainFrameBase::SetSelectedGarmentMeasureLength(float) {}
void MainFrameBase::RenewPrintLayoutSnapshotDialog() {}
void MainFrameBase::ShowSaveImageIconOnPatternEditor(bool) {}
void MainFrameBase::AddGradingRuleTable(const GradingRuleTable*, bool) {}
void MainFrameBase::SetVisibleGradingDialog(bool) {}
void MainFrameBase::ClearGradingItem() {}
bool MainFrameBase::OpenImportPacxDialog(const PatternFileLoadOption&, ExportMetaDataMain*)
{
    return false;
}

void MainFrameBase::OnShowFabricTextureMapDialog(FabricShape2D*, QString) {}
void MainFrameBase::OnShowObjTextureMapDialg(TrimMatMesh*, QString) {}
void MainFrameBase::CallbackFinishedAnimationRecording() {}
void MainFrameBase::ShareProject(bool) {}
void MainFrameBase::OpenWebBrowserAPI(const QString&, void (*)(int, char**)) {}
std::string MainFrameBase::GetCurrentURLOnWebkit()
{
    return {};
}

bool MainFrameBase::HasWebkitBrowser()
{
    return false;
}

} // namespace Tessaline
