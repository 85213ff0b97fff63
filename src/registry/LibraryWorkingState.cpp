// Initial values of the registry's working state.

#include "avatar/Arrangement.h"
#include "avatar/Pan.h"
#include "gui/TSProgressManager.h"
#include "registry/Library.h"

#include <algorithm>
#include <iterator>

namespace Tessaline {

void Library::InitializeWorkingState()
{
    m_CurrentUnit = UNIT_MILLIMETER;
    m_bUseLigneSize = false;

    m_MeshTypePreference = TS_MESH_TYPE_DEFAULT;
    m_AutoSaveFileType = TS_AUTOSAVE_PROJECT;
    m_GizmoRenderType = GIZMO_RENDER_DEFAULT;
    m_GizmoIncrement = 1.0f;
    m_bPatternSnapShotMode = false;
    m_bScreenCaptureMode3D = false;
    m_bUseSmartPanning = true;
    m_bUseAutoFocus = true;
    m_bSwitchBackWithAutoFocus = true;
    m_bMultiViewCaptureClipboardCopy = false;
    m_bSpreadCutPatterns = true;
    m_bFoldArrangementAngleSync = true;
    m_bWarningMessageForTIFFOnMac = true;
    m_pCurrentActivatedDialog = nullptr;
    m_InvalidThickLineTypeCount = 0;
    m_SeamLinePairGroupColorIndex = 0;
    const float skinning[kSkinningSettingCount] = {100.0f, 200.0f, 10.0f, 7000.0f, 5000.0f, 0.05f};
    std::copy(std::begin(skinning), std::end(skinning), std::begin(m_SkinningSettings));

    InitCurrentFileRecords();
    m_DefaultArrangementType = 1;
    m_ArrangementPointSize = 18.0f;
    m_bAvtHandsOn = false;
    m_bAvtFeetOn = false;
    m_bAutomaticPanArrangement = false;

    m_AutoSaveTimeInterval = 0.0;
    m_LastAutoSaveTime = GetCurrentTime();
}

void Library::ClearWorkingState()
{
    // Elements destroyed while still held record the leak in the registry.
    m_PanList.DeleteAll(false);
    m_PreviousPanList.DeleteAll(false);
    m_ArrangementList.DeleteAll(false);
    m_PreviousArrangementList.DeleteAll(false);
    m_pProgressManager.reset();
}

} // namespace Tessaline
