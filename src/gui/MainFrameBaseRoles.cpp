#include "gui/MainFrameBase.h"

#include "avatar/Arrangement.h"
#include "avatar/Pan.h"
#include "scene/ElementVector.h"

// The host operations that other subsystems call by their own names (the table in
// MainFrameRoleTable.h): the virtuals of their own with their defaults, and the names that
// forward to the operation serving the same role.

namespace Tessaline {

void MainFrameBase::UpdateSimulationProperties(SimulationProperties*) {}
void MainFrameBase::OnSelectionCleared() {}

bool MainFrameBase::SaveZPac(const QString&, const QString&, bool)
{
    return false;
}

bool MainFrameBase::SaveProject(const QString&, const QString&, bool, bool, bool, int)
{
    return false;
}

void MainFrameBase::ResetPanelsForNewFile() {}
void MainFrameBase::ResetViewsForNewFile() {}
void MainFrameBase::SetGarmentLoadedState(bool) {}

void MainFrameBase::RefreshObjectBrowser(Element* element)
{
    RenewScenegraph(element);
}

void MainFrameBase::RefreshNewFileState(bool) {}
void MainFrameBase::RefreshWidgets(bool) {}
void MainFrameBase::FinishNewFile() {}

void MainFrameBase::OnSketchEditorUnselected(SketchEditor* editor)
{
    UpdateSketchWidgetIcon(editor);
}

void MainFrameBase::RefreshSketchEditorList()
{
    UpdateSketchWidgetList();
}

void MainFrameBase::OnDeleteSelectedButtonHeadStyle()
{
    InitPreSelectedButtonHeadStyleItemIndex();
}

void MainFrameBase::OnDeleteSelectedButtonHoleStyle()
{
    InitPreSelectedButtonHoleStyleItemIndex();
}

void MainFrameBase::OnDeleteSelectedFabric()
{
    InitPreSelectedFabricItemIndex();
}

void MainFrameBase::UpdateFabricThumbnail(const std::shared_ptr<Fabric>& fabric)
{
    UpdateFabricListWidgetItemIcon(fabric);
}

void MainFrameBase::RefreshMaterialPropertyWidget() {}
void MainFrameBase::RefreshTexturePropertyWidget() {}

void MainFrameBase::RefreshPrintLayoutView()
{
    RenewTabBar();
}

void MainFrameBase::ShowFabricInPrintLayout(const std::shared_ptr<Fabric>& fabric)
{
    SetPlacementOnFabricTab(fabric);
}

void MainFrameBase::UpdatePropertyWidget(Element* element)
{
    UpdateProperty(element);
}

void MainFrameBase::UpdatePropertyWidgetForElements(const std::vector<Element*>& elements)
{
    UpdateProperty(elements);
}

bool MainFrameBase::AskButtonMoveOffset(vec2& offset, bool flag)
{
    return OpenDialogMoveButton(offset, flag);
}

bool MainFrameBase::AskButtonPasteOffset(vec2&, bool, bool)
{
    return false;
}

void MainFrameBase::SetNewProjectState(bool) {}
void MainFrameBase::SetProjectFileState(bool, const QString&) {}
void MainFrameBase::OnGarmentFileLoaded() {}
void MainFrameBase::SetGarmentFileState(bool) {}
void MainFrameBase::SetGarmentAddMode(bool) {}
void MainFrameBase::RefreshPropertyPanel(bool) {}
void MainFrameBase::RefreshPropertyEditor() {}
void MainFrameBase::RefreshMeasureProperty(Measure*) {}
void MainFrameBase::RefreshFabricDisplay() {}

// ---- Names that forward ----

void MainFrameBase::DoBeforeFileDlg(unsigned int& state)
{
    DoBeforeFileDialog(state);
}

void MainFrameBase::DoAfterFileDlg(unsigned int& state)
{
    DoAfterFileDialog(state);
}

QPixmap* MainFrameBase::CaptureThumbnail(const QSize& size, bool flag)
{
    return CaptureScreenForThumbnail(size, flag);
}

void MainFrameBase::AddCustomViewItem(CustomViewData* data)
{
    AddCustomViewDataItem(data);
}

void MainFrameBase::AddResGarmentItem(ResGarmentData* data)
{
    AddResGarmentDataItem(data);
}

void MainFrameBase::AskProjectLoadOption(bool& accepted, bool& loadGarment, bool& loadAvatars,
                                         bool& addToScene, vec3& offset)
{
    OpenAddProjectDialog(accepted, loadGarment, loadAvatars, addToScene, offset);
}

void MainFrameBase::DeleteSelectedFabric()
{
    DeleteFabric();
}

void MainFrameBase::DeleteSelectedButtonHeadStyle()
{
    DeleteButtonHead();
}

void MainFrameBase::DeleteSelectedButtonHoleStyle()
{
    DeleteButtonHole();
}

void MainFrameBase::DeleteSelectedTopStitchStyle()
{
    DeleteTopStitch();
}

void MainFrameBase::DeleteSelectedPuckeringStyle()
{
    DeletePuckeringStyle();
}

void MainFrameBase::DeleteSelectedButtonHeadStyles()
{
    DeleteButtonHead();
}

void MainFrameBase::DeleteSelectedButtonHoleStyles()
{
    DeleteButtonHole();
}

void MainFrameBase::DoAfterAddPrintTexture(bool flag)
{
    RenewDialogColorwayList(flag);
}

unsigned int MainFrameBase::GetNextCustomResolutionNumber()
{
    const int next = GetDialogResGarmentDataNextIndex();
    return next > 0 ? static_cast<unsigned int>(next) : 0u;
}

int MainFrameBase::GetNextResGarmentNumber()
{
    return GetDialogResGarmentDataNextIndex();
}

int MainFrameBase::GetNextCustomViewNumber()
{
    return GetDialogCustomViewDataNextIndex();
}

bool MainFrameBase::Is2DWindowActive()
{
    return Is2DWindowFocused();
}

bool MainFrameBase::Is3DWindowActive()
{
    return Is3DWindowFocused();
}

bool MainFrameBase::IsShowLight()
{
    return GetShowLight();
}

void MainFrameBase::OnAvatarCleared()
{
    ResetAboutAvatarUI();
}

void MainFrameBase::OnCameraCreated()
{
    UpdateCameraMenu();
}

void MainFrameBase::OnPatternActivationChanged(bool activated)
{
    UpdateEnableStateArrangementMenu(activated);
}

void MainFrameBase::OnRecordingFinished()
{
    CallbackFinishedAnimationRecording();
}

void MainFrameBase::RefreshMaterialWidgets()
{
    UpdateAllFabricListWidgetItemIcon();
}

void MainFrameBase::RefreshTopStitchWidgets()
{
    RenewTopStitchStyleListWidgetThumbnail();
}

void MainFrameBase::SetGarmentLoaded(bool loaded)
{
    SetGarmentLoadedState(loaded);
}

int MainFrameBase::ShowMotionOptionDialog(const QString& title, const bool& flag, bool& transition,
                                          double& transitionFrames, bool& moveToStart)
{
    return OpenDialogPoseFileLoad(title, flag, transition, transitionFrames, moveToStart);
}

void MainFrameBase::UpdateCustomViewItems()
{
    UpdateAllCustomViewDataItem();
}

void MainFrameBase::UpdateResGarmentItems()
{
    UpdateAllResGarmentDataItem();
}

void MainFrameBase::UpdateRecordingState(bool idle)
{
    SetEnabledAnimationPlayButton(idle);
}

void MainFrameBase::UpdateRecordingControls(bool idle)
{
    SetEnableSimulationButton(idle);
}

void MainFrameBase::AppendUndoHistory(UnReFunction* command)
{
    AddHistoryItem(command);
}

void MainFrameBase::RemoveUndoHistory(int index)
{
    DeleteHistoryItem(index);
}

void MainFrameBase::UpdateUndoHistory(int index)
{
    UpdateHistoryItemUI(index);
}

void MainFrameBase::ClearUndoHistory()
{
    UpdateDialogHistory();
}

void MainFrameBase::DoAfterAppendUndoHistory()
{
    UnselectAllGarmentRecord();
}

void MainFrameBase::RefreshPanProperty(const ElementVector<Pan*>& pans, Pan* pan)
{
    RenewPanList(pans, pan);
}

void MainFrameBase::RefreshArrangementProperty(const ElementVector<Arrangement*>& points,
                                               Arrangement* point)
{
    RenewArrangeList(points, point);
}

void MainFrameBase::ShowFabric(const std::shared_ptr<Fabric>& fabric)
{
    SetPlacementOnFabricTab(fabric);
}

} // namespace Tessaline
