#include "editor/Editor2D.h"

#include "core/system/Assertion.h"
#include "core/system/ProductInfo.h"
#include "core/text/UnitUtility.h"
#include "annotation/Ruler2D.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "scene/UnReFunction.h"
#include "scene/UnReMultipleOperations.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ParametricLine.h"
#include "shape/Shape2D.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/PatternWindowSnappingBase.h"

#include <GL/glew.h>

#include <QtCore/QSettings>

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kEditor2DPropertyApplication = "Property";
constexpr const char* kEditor2DArrowKeyGroup = "ArrowKey";
constexpr const char* kEditor2DArrowKeyMovementKey = "2D_ArrowKeyMovement";
constexpr double kArrowKeyDistanceForInch = 6.35;
constexpr double kArrowKeyDistanceMetric = 10.0;
constexpr double kArrowKeyDistanceMinimum = 0.1;

QSettings Editor2DPropertySettings()
{
    return QSettings(ProductInfo::GetInstance()->getName(),
                     QLatin1String(kEditor2DPropertyApplication));
}

// The identity under which the element-identity registry finds an element.
uint32_t Editor2DElementIdentity(const Element& element)
{
    return static_cast<uint32_t>(element.GetID().toInt());
}

} // namespace

Editor2D::Editor2D()
{
    Initialize();
}

Editor2D::~Editor2D()
{
    Clear();
}

void Editor2D::Initialize()
{
    SetName(QStringLiteral("2D Editor"));
    tsAssert(m_UnReStack.empty(), __FILE__, __LINE__);
    m_UnReStackPosition = -1;
    m_SubMode = EDIT_MODE_UNKNOWN;
    m_bDragBoxSelecting = false;
    m_bLassoSelecting = false;
    m_bShowTransformPointAndLineGuide = false;
    m_bSelectingWithMouse = false;
    m_bPanningWithMouse = false;
    m_bPopupButtonDown = false;
    m_bMirroredPaste = false;
    m_bPasteOption = false;
    m_bSymmetricPaste = false;
    m_pPickedShape = nullptr;
    m_bAutoDistanceByZoom = true;
    m_bLassoPress = false;
    m_AxisGuidePoints.clear();
    m_BoundHandleList.clear();
    m_CornerAnchorList.clear();
    m_pHoverShape = nullptr;
    m_pHoverLine = nullptr;
    m_pHoverPoint = nullptr;
    m_HoverIndex = 0;
    m_PickedSeamLinePairGroupId = 0;
    m_PickedParametricLineId = 0;
    m_SplitPositionList.clear();
    m_GhostShapeList.clear();
    m_bKeyDown = false;
    m_PickedGhostShapeIndex = -1;
    m_bDragging = false;
    m_bModifierKeyHeld = false;
    m_bUseSmartPanning = false;
    m_bPauseSmartPanningBy2DMenu = false;
    m_bPauseSmartPanningByFocus = false;
    m_pLassoShape.reset();
    m_SelectedLineLength = 0.0f;
    m_CreatePolygonType = CREATE_POLYGON_PLAIN;

    const bool inch =
        Library::HasInstance() && Library::GetInstance()->GetCurrentUnit() == UNIT_INCH;
    QSettings settings = Editor2DPropertySettings();
    settings.beginGroup(QLatin1String(kEditor2DArrowKeyGroup));
    const double distance = settings
                                .value(QLatin1String(kEditor2DArrowKeyMovementKey),
                                       inch ? kArrowKeyDistanceForInch : kArrowKeyDistanceMetric)
                                .toDouble();
    settings.endGroup();
    SetKeyMoveUnitDistance(distance);
}

void Editor2D::Clear()
{
    if (m_DisplayList != 0) {
        glDeleteLists(m_DisplayList, 1);
        m_DisplayList = 0;
    }
    m_GhostShapeList.clear();
    m_UnReStack.clear();
    m_UnReStackPosition = -1;
}

View2DBase* Editor2D::GetView2DOfMainFrame() const
{
    if (m_pMainFrame)
        return m_pMainFrame->GetView2DBase();
    return Library::HasInstance() ? Library::GetInstance()->GetView2DBase() : nullptr;
}

PATTERN_EDIT_MODE Editor2D::GetMainMode() const
{
    const View2DBase* view = GetView2DOfMainFrame();
    const PatternWindowAction* tool = view ? view->GetCurrentAction() : nullptr;
    return tool ? tool->GetMainMode() : EDIT_MODE_UNKNOWN;
}

void Editor2D::SetMainMode(PATTERN_EDIT_MODE mode)
{
    const View2DBase* view = GetView2DOfMainFrame();
    if (PatternWindowAction* tool = view ? view->GetCurrentAction() : nullptr)
        tool->SetMainMode(mode);
}

bool Editor2D::IsCurrentModeNeedToShowGrainLine() const
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    return mode == EDIT_GRAINLINE || mode == TRANSFORM_PRINT_TEXTURE ||
           mode == SELECT_ROTATE_GRAINLINE;
}

bool Editor2D::IsCurrentModeMultiplePinning(PATTERN_EDIT_MODE mode)
{
    return mode == MULTI_PINNING_BOX || mode == MULTI_PINNING_LASSO;
}

bool Editor2D::IsCurrentModeMultipleSelection(PATTERN_EDIT_MODE mode)
{
    return mode == MULTI_SELECTION_BOX || mode == MULTI_SELECTION_LASSO;
}

bool Editor2D::IsCurrentModeButtonEditing(PATTERN_EDIT_MODE mode)
{
    return mode == TRIM_BUTTON_2D || mode == TRIM_BUTTON_HOLE_2D || mode == TRIM_EDIT_BUTTON_2D ||
           mode == TRIM_BUTTON_LOCK_2D || mode == PASTE_BUTTON;
}

bool Editor2D::IsPasteMode(PATTERN_EDIT_MODE mode)
{
    return mode == PASTE_SHAPE || mode == PASTE_LAYER_CLONE_OVER ||
           mode == PASTE_LAYER_CLONE_UNDER || mode == PASTE_TRACE;
}

bool Editor2D::IsCurrentModeBrush() const
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    return mode == BRUSH || mode == REMOVE_BRUSH;
}

bool Editor2D::IsCurrentModeTack(PATTERN_EDIT_MODE mode)
{
    return mode == EDIT_TACK || mode == CREATE_TACK || mode == PASTE_BASTING;
}

bool Editor2D::IsCurrentModeLineTack(PATTERN_EDIT_MODE mode)
{
    return mode == CREATE_TACK_LINE || mode == EDIT_TACK_LINE;
}

bool Editor2D::IsSeamLineMode(PATTERN_EDIT_MODE mode)
{
    return mode == SEGMENT_SEWING || mode == ONE_TO_N_SEGMENT_SEWING || mode == FREE_SEWING ||
           mode == ONE_TO_N_FREE_SEWING || mode == EDIT_SEAMLINE;
}

UnReFunction* Editor2D::GetUnReFunction(int index) const
{
    if (index < 0 || index >= GetUnReCount())
        return nullptr;
    return m_UnReStack[static_cast<std::size_t>(index)].get();
}

void Editor2D::SaveUnReStackLogFile(FILE* file) const
{
    if (!file)
        return;
    std::fprintf(file, "stack size: %d, curStackPos: %d\n", GetUnReCount(), m_UnReStackPosition);
    for (int i = 0; i < GetUnReCount(); ++i) {
        std::fprintf(file, "[%d] ", i);
        m_UnReStack[static_cast<std::size_t>(i)]->SaveLogFile(file);
    }
}

void Editor2D::RemoveUnReRecord(int index, int& lastSavePosition)
{
    m_UnReStack.erase(m_UnReStack.begin() + index);
    if (m_UnReStackPosition >= index)
        --m_UnReStackPosition;
    if (lastSavePosition >= index)
        --lastSavePosition;
    if (m_pMainFrame)
        m_pMainFrame->DeleteHistoryItem(index);
}

void Editor2D::InitializeForNewFile(int& lastSavePosition)
{
    for (int i = GetStackTopIndex(); i >= 0; --i) {
        UnReFunction* record = m_UnReStack[static_cast<std::size_t>(i)].get();
        if (record->m_UnReType == UNRE_TYPE_AVATAR)
            continue;
        if (record->m_UnReType == UNRE_TYPE_MULTIPLE) {
            auto* group = static_cast<UnReMultipleOperations*>(record);
            group->ClearUnReStack(false);
            if (group->GetTotalSize() != 0)
                continue;
        }
        RemoveUnReRecord(i, lastSavePosition);
    }
    if (m_pMainFrame)
        m_pMainFrame->UpdateDialogHistory();
}

void Editor2D::ClearAvatarRelatedUnReStack(int& lastSavePosition)
{
    for (int i = GetStackTopIndex(); i >= 0; --i) {
        UnReFunction* record = m_UnReStack[static_cast<std::size_t>(i)].get();
        if (record->m_UnReType == UNRE_TYPE_AVATAR) {
            // The marker moves down to the record that takes this one's place.
            if (i > 0 && record->m_bSynchronized)
                m_UnReStack[static_cast<std::size_t>(i - 1)]->m_bSynchronized = true;
            RemoveUnReRecord(i, lastSavePosition);
        } else if (record->m_UnReType == UNRE_TYPE_MULTIPLE) {
            static_cast<UnReMultipleOperations*>(record)->ClearUnReStack(true);
        }
    }
    if (m_pMainFrame)
        m_pMainFrame->UpdateDialogHistory();
}

void Editor2D::InitDragSelecting(const vec2& position)
{
    m_DragBoxCorners[0] = position;
    m_DragBoxCorners[1] = position;
    m_bDragBoxSelecting = true;
}

void Editor2D::InitLassoSelecting()
{
    m_bDragBoxSelecting = false;
    m_bLassoSelecting = true;
}

void Editor2D::BackUpCamera()
{
    if (View2DBase* view = GetView2DOfMainFrame())
        m_CameraBackup = *view->GetCamera();
}

void Editor2D::RestoreCamera()
{
    if (View2DBase* view = GetView2DOfMainFrame())
        *view->GetCamera() = m_CameraBackup;
}

void Editor2D::SetKeyMoveUnitDistance(double distance)
{
    m_KeyMoveUnitDistance = std::max(kArrowKeyDistanceMinimum, distance);
    QSettings settings = Editor2DPropertySettings();
    settings.beginGroup(QLatin1String(kEditor2DArrowKeyGroup));
    settings.setValue(QLatin1String(kEditor2DArrowKeyMovementKey), m_KeyMoveUnitDistance);
    settings.endGroup();
}

SeamLinePairGroup* Editor2D::GetPickedSLPGroup() const
{
    if (m_PickedSeamLinePairGroupId == 0)
        return nullptr;
    return dynamic_cast<SeamLinePairGroup*>(
        UIDElement::GetInstance()->GetElement(m_PickedSeamLinePairGroupId));
}

void Editor2D::SetPickedSLPGroup(SeamLinePairGroup* group)
{
    m_PickedSeamLinePairGroupId = group ? Editor2DElementIdentity(*group) : 0;
}

ParametricLine* Editor2D::GetPickedParamLine() const
{
    if (m_PickedParametricLineId == 0)
        return nullptr;
    return dynamic_cast<ParametricLine*>(
        UIDElement::GetInstance()->GetElement(m_PickedParametricLineId));
}

void Editor2D::SetPickedParamLine(ParametricLine* line)
{
    m_PickedParametricLineId = line ? Editor2DElementIdentity(*line) : 0;
}

void Editor2D::SetUseSmartPanning(bool on)
{
    if (!Library::HasInstance() || !Library::GetInstance()->IsSmartPanningUseMode())
        return;
    m_bUseSmartPanning = on;
    if (!on) {
        m_bPauseSmartPanningBy2DMenu = false;
        m_bPauseSmartPanningByFocus = false;
    }
}

void Editor2D::SetPauseSmartPanningBy2DMenu(bool on)
{
    tsAssert(m_bUseSmartPanning, __FILE__, __LINE__);
    m_bPauseSmartPanningBy2DMenu = on;
}

void Editor2D::SetPauseSmartPanningByFocus(bool on)
{
    tsAssert(m_bUseSmartPanning, __FILE__, __LINE__);
    m_bPauseSmartPanningByFocus = on;
}

void Editor2D::SetLassoShape(std::unique_ptr<Shape2D> shape)
{
    m_pLassoShape = std::move(shape);
}

float Editor2D::GetGridSize()
{
    return PatternWindowSnappingBase::GetGridSize();
}

bool Editor2D::IsShowGrid()
{
    return PatternWindowSnappingBase::IsShowGrid();
}

void Editor2D::SetShowGrid(bool show)
{
    PatternWindowSnappingBase::SetShowGrid(show);
}

bool Editor2D::GetActivateGrid()
{
    return PatternWindowSnappingBase::IsGridActivated();
}

void Editor2D::SetActivateGrid(bool on)
{
    PatternWindowSnappingBase::SetGridActivate(on);
}

void Editor2D::ActivateGrid(bool on)
{
    PatternWindowSnappingBase::SetGridActivate(on);
}

void Editor2D::SetGridSizeByProperty(float size)
{
    PatternWindowSnappingBase::SetGridSize(Library::GetInstance()->ToSystemUnit(size));
}

float Editor2D::GetGridSizeByProperty() const
{
    return Library::GetInstance()->ToDisplayUnit(PatternWindowSnappingBase::GetGridSize());
}

void Editor2D::UpdateSelectionChangedElementListOn3D() {}

void Editor2D::StartOverOperation()
{
    if (m_pPickedShape)
        m_pPickedShape->setIsLinking(false);
    m_pPickedShape = nullptr;
    m_pHoverShape = nullptr;
    m_pHoverLine = nullptr;
    m_pHoverPoint = nullptr;
    m_HoverIndex = 0;
    m_bDragBoxSelecting = false;
    m_bDragging = false;
    m_bKeyDown = false;
    m_GhostShapeList.clear();
    m_bModifierKeyHeld = false;
    m_AxisGuidePoints.clear();
    // The tool of the 2D view keeps the ghost points; a view without a tool yet (before its
    // first mode) has none to reset.
    View2DBase* view = GetView2DOfMainFrame();
    if (PatternWindowAction* tool = view ? view->GetCurrentAction() : nullptr) {
        auto* ghosts = dynamic_cast<PatternWindowGhostBase*>(tool);
        tsAssert(ghosts != nullptr, __FILE__, __LINE__);
        if (ghosts)
            ghosts->Reset();
    }
    m_bLassoSelecting = false;
    m_pLassoShape.reset();
    m_BoundHandleList.clear();
    m_CornerAnchorList.clear();
    if (Ruler2D* ruler = GetRuler2D())
        ruler->Clear();
    m_CreatePolygonType = CREATE_POLYGON_PLAIN;
    m_SubMode = EDIT_MODE_UNKNOWN;
}

} // namespace Tessaline
