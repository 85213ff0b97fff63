#include "editor/PatternEditor.h"

#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "tool/PatternWindowAction.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHoleStyle.h"

#include <QtCore/QObject>

#include <algorithm>
#include <iterator>
#include <vector>

namespace Tessaline {

namespace {

// The modes whose tool takes the Delete key itself (besides the tack modes).
constexpr PATTERN_EDIT_MODE kToolDeleteModes[] = {
    PLEATS_FOLD,      PLEATS_SEWING,     TRIM_BUTTON_LOCK_2D,       TRIM_EDIT_BUTTON_2D,
    SLASH_AND_SPREAD, EDIT_ROUND_CORNER, EDIT_OUTER_SEAM_ALLOWANCE, EDIT_NOTCH,
    FOLD_DART,        MIRROR_LINE};

// The ghost point kind of a curve control point.
constexpr int kGhostControlPointKind = 3;

bool IsToolDeleteMode(PATTERN_EDIT_MODE mode)
{
    return std::find(std::begin(kToolDeleteModes), std::end(kToolDeleteModes), mode) !=
               std::end(kToolDeleteModes) ||
           Editor2D::IsCurrentModeTack(mode);
}

} // namespace

void PatternEditor::Delete()
{
    InitializeForSymmetricEdit();

    if (IsLassoSelecting()) {
        DeleteLastGhostPositions();
        DeleteLastGhostTypes();
        if (GetGhostPositions().empty())
            SetLassoSelecting(false);
        return;
    }

    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (mode == SET_SUBLAYER || IsToolDeleteMode(mode)) {
        if (PatternWindowAction* tool = m_pView2D ? m_pView2D->GetCurrentAction() : nullptr)
            tool->OnDelete();
        return;
    }

    std::vector<SelectedElement> selectionBefore;
    Library::GetInstance()->GetSelectedElementList(selectionBefore);
    if (RequestDeletionOfSelectedLibraryEntries(selectionBefore))
        return;

    if (IsCreatePolyMode() && !GetGhostPositions().empty()) {
        DeleteLastPlacedGhostPoint();
        return;
    }
}

bool PatternEditor::RequestDeletionOfSelectedLibraryEntries(
    const std::vector<SelectedElement>& selection)
{
    MainFrameBase* const host = GetMainFrame();
    for (const SelectedElement& record : selection) {
        Element* const element = record.GetElement();
        if (!element)
            continue;
        // A fabric is deleted alone: nothing else of the selection goes with it.
        if (dynamic_cast<Fabric*>(element)) {
            if (host)
                host->DeleteSelectedFabric();
            return true;
        }
        if (!host)
            continue;
        if (dynamic_cast<TopStitchStyleProperty*>(element))
            host->DeleteSelectedTopStitchStyle();
        else if (dynamic_cast<PuckeringProperty*>(element))
            host->DeleteSelectedPuckeringStyle();
        else if (dynamic_cast<ButtonHeadStyle*>(element))
            host->DeleteSelectedButtonHeadStyle();
        else if (dynamic_cast<ButtonHoleStyle*>(element))
            host->DeleteSelectedButtonHoleStyle();
    }
    return false;
}

void PatternEditor::DeleteLastPlacedGhostPoint()
{
    // The last point goes together with the control points placed before it.
    DeleteLastGhostPositions();
    DeleteLastGhostTypes();
    while (!GetGhostTypes().empty() && GetGhostTypes().back() == kGhostControlPointKind) {
        DeleteLastGhostTypes();
        DeleteLastGhostPositions();
    }
}

} // namespace Tessaline
