#pragma once
// The names under which the library's subsystems call the host's main window, each with
// the MainFrameBase operation that serves it. A name equal to its operation is a virtual
// of its own (declared in the role section of MainFrameBase.h, empty by default); any other
// name is kept on MainFrameBase and forwards to the operation, so that every caller of a
// role reaches the same host code.

namespace Tessaline {

struct MainFrameRole {
    const char* role;
    const char* operation;
};

inline constexpr MainFrameRole kMainFrameRoles[] = {
    {"AddCustomViewItem", "AddCustomViewDataItem"},
    {"AddResGarmentItem", "AddResGarmentDataItem"},
    {"AppendUndoHistory", "AddHistoryItem"},
    {"AskButtonMoveOffset", "AskButtonMoveOffset"},
    {"AskButtonPasteOffset", "AskButtonPasteOffset"},
    {"AskProjectLoadOption", "OpenAddProjectDialog"},
    {"CaptureThumbnail", "CaptureScreenForThumbnail"},
    {"ClearUndoHistory", "UpdateDialogHistory"},
    {"DeleteSelectedButtonHeadStyle", "DeleteButtonHead"},
    {"DeleteSelectedButtonHeadStyles", "DeleteButtonHead"},
    {"DeleteSelectedButtonHoleStyle", "DeleteButtonHole"},
    {"DeleteSelectedButtonHoleStyles", "DeleteButtonHole"},
    {"DeleteSelectedFabric", "DeleteFabric"},
    {"DeleteSelectedPuckeringStyle", "DeletePuckeringStyle"},
    {"DeleteSelectedTopStitchStyle", "DeleteTopStitch"},
    {"DoAfterAddPrintTexture", "RenewDialogColorwayList"},
    {"DoAfterAppendUndoHistory", "UnselectAllGarmentRecord"},
    {"DoAfterFileDlg", "DoAfterFileDialog"},
    {"DoBeforeFileDlg", "DoBeforeFileDialog"},
    {"FinishNewFile", "FinishNewFile"},
    {"GetNextCustomResolutionNumber", "GetDialogResGarmentDataNextIndex"},
    {"GetNextCustomViewNumber", "GetDialogCustomViewDataNextIndex"},
    {"GetNextResGarmentNumber", "GetDialogResGarmentDataNextIndex"},
    {"Is2DWindowActive", "Is2DWindowFocused"},
    {"Is3DWindowActive", "Is3DWindowFocused"},
    {"IsShowLight", "GetShowLight"},
    {"IsSimulationTimerActive", "IsSimulationTimerActive"},
    {"OnAvatarCleared", "ResetAboutAvatarUI"},
    {"OnCameraCreated", "UpdateCameraMenu"},
    {"OnDeleteSelectedButtonHeadStyle", "InitPreSelectedButtonHeadStyleItemIndex"},
    {"OnDeleteSelectedButtonHoleStyle", "InitPreSelectedButtonHoleStyleItemIndex"},
    {"OnDeleteSelectedFabric", "InitPreSelectedFabricItemIndex"},
    {"OnGarmentFileLoaded", "OnGarmentFileLoaded"},
    {"OnPatternActivationChanged", "UpdateEnableStateArrangementMenu"},
    {"OnRecordingFinished", "CallbackFinishedAnimationRecording"},
    {"OnSelectionCleared", "OnSelectionCleared"},
    {"OnSketchEditorUnselected", "UpdateSketchWidgetIcon"},
    {"RefreshArrangementProperty", "RenewArrangeList"},
    {"RefreshFabricDisplay", "RefreshFabricDisplay"},
    {"RefreshMaterialPropertyWidget", "RefreshMaterialPropertyWidget"},
    {"RefreshMaterialWidgets", "UpdateAllFabricListWidgetItemIcon"},
    {"RefreshMeasureProperty", "RefreshMeasureProperty"},
    {"RefreshNewFileState", "RefreshNewFileState"},
    {"RefreshObjectBrowser", "RenewScenegraph"},
    {"RefreshPanProperty", "RenewPanList"},
    {"RefreshPrintLayoutView", "RenewTabBar"},
    {"RefreshPropertyEditor", "RefreshPropertyEditor"},
    {"RefreshPropertyPanel", "RefreshPropertyPanel"},
    {"RefreshSketchEditorList", "UpdateSketchWidgetList"},
    {"RefreshTexturePropertyWidget", "RefreshTexturePropertyWidget"},
    {"RefreshTopStitchWidgets", "RenewTopStitchStyleListWidgetThumbnail"},
    {"RefreshWidgets", "RefreshWidgets"},
    {"RemoveUndoHistory", "DeleteHistoryItem"},
    {"ResetPanelsForNewFile", "ResetPanelsForNewFile"},
    {"ResetViewsForNewFile", "ResetViewsForNewFile"},
    {"SaveProject", "SaveProject"},
    {"SetGarmentAddMode", "SetGarmentAddMode"},
    {"SetGarmentFileState", "SetGarmentFileState"},
    {"SetGarmentLoaded", "SetGarmentLoadedState"},
    {"SetGarmentLoadedState", "SetGarmentLoadedState"},
    {"SetNewProjectState", "SetNewProjectState"},
    {"SetProjectFileState", "SetProjectFileState"},
    {"SetSimulationTimerActive", "SetSimulationTimerActive"},
    {"ShowFabric", "SetPlacementOnFabricTab"},
    {"ShowFabricInPrintLayout", "SetPlacementOnFabricTab"},
    {"ShowMotionOptionDialog", "OpenDialogPoseFileLoad"},
    {"UpdateCustomViewItems", "UpdateAllCustomViewDataItem"},
    {"UpdateFabricThumbnail", "UpdateFabricListWidgetItemIcon"},
    {"UpdatePropertyWidget", "UpdateProperty"},
    {"UpdatePropertyWidgetForElements", "UpdateProperty"},
    {"UpdateRecordingControls", "SetEnableSimulationButton"},
    {"UpdateRecordingState", "SetEnabledAnimationPlayButton"},
    {"UpdateResGarmentItems", "UpdateAllResGarmentDataItem"},
    {"UpdateSimulationProperties", "UpdateSimulationProperties"},
    {"UpdateUndoHistory", "UpdateHistoryItemUI"},
};

} // namespace Tessaline
