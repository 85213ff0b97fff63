#include "editor/PatternEditor.h"

#include "annotation/Ruler2D.h"
#include "block/PatternBlockManager.h"
#include "core/system/ProductInfo.h"
#include "exchange/GradingRuleTable.h"
#include "fabric/Basting.h"
#include "geometry2d/EdgeVoxel.h"
#include "gui/View2DBase.h"
#include "meshing/LineEdge.h"
#include "material/Background2D.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"
#include "scene/Transformer3D.h"
#include "scene/UnReFunction.h"
#include "tool/Action.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/SteamBrush.h"
#include "core/gl/GLHeadLight.h"
#include "core/gl/OpenGLCheck.h"
#include "render/GraphicOptions.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

#include <QtCore/QSettings>
#include <QtCore/QVariant>

namespace Tessaline {

namespace {

constexpr const char* kSteamBrushApplication = "Steam Brush";
constexpr const char* kSteamBrushRadiusKey = "Radius";
constexpr const char* kSteamBrushRatioKey = "Ratio";
constexpr const char* kSteamBrushRemoveRadiusKey = "RemoveRadius";
constexpr const char* kSteamBrushValueKey = "Value";
constexpr float kSteamBrushDefaultRadius = 65.0f;
constexpr float kSteamBrushDefaultRatio = 0.7f;
constexpr float kSteamBrushDefaultRemoveRadius = 0.7f;
constexpr float kSteamBrushDefaultValue = -3.0f;
constexpr int kUVEditorPlayMode = 8;
constexpr GLfloat kPatternWindowUVEditorGrey = 0.361f;
constexpr float kPatternWindowLightGrey = 0.83f;

QSettings SteamBrushSettings()
{
    return QSettings(ProductInfo::GetInstance()->getName(), QLatin1String(kSteamBrushApplication));
}

// A stored number as float; the default when the key is missing or holds no number.
float SteamBrushSetting(const QSettings& settings, const char* key, float fallback)
{
    const QVariant value = settings.value(QLatin1String(key));
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && ok ? static_cast<float>(number) : fallback;
}

// The modes whose Escape and operation state belong to the editor's own tool.
bool IsModeOfEditorTool(PATTERN_EDIT_MODE mode)
{
    switch (mode) {
    case SET_SUBLAYER:
    case EDIT_ROUND_CORNER:
    case PLEATS_FOLD:
    case PLEATS_SEWING:
    case SLASH_AND_SPREAD:
    case EDIT_OUTER_SEAM_ALLOWANCE:
    case EDIT_NOTCH:
    case EDIT_GRADING:
    case FOLD_DART:
    case MIRROR_LINE:
        return true;
    default:
        return Editor2D::IsCurrentModeButtonEditing(mode) || Editor2D::IsCurrentModeTack(mode);
    }
}

} // namespace

PatternEditor::PatternEditor() : m_pPatternBlockManager(std::make_unique<PatternBlockManager>())
{
    Initialize();
}

PatternEditor::PatternEditor(View2DBase* view) : PatternEditor()
{
    if (!view)
        return;
    SetMainFrame(view->GetMainFrame());
    m_pView2D = view;
    CreateSteamBrush();
    if (view->MakeCurrent())
        SetGLFunctionDefault();
}

PatternEditor::~PatternEditor()
{
    Clear();
}

void PatternEditor::Initialize()
{
    Editor2D::Initialize();
    m_pRuler2D = std::make_unique<Ruler2D>();
    m_Measure2D.Initialize();
    m_pView2D = nullptr;
    SetName(QStringLiteral("2D Pattern Design"));
    SetElementType(ElementType::PatternEditor);

    m_bShowLineLength = false;
    m_bShowMeasure = false;
    m_bShowSeamLineLength = false;
    m_PatternShowFlag = kDefaultPatternShowFlag;
    m_AutoShownFlags = 0;
    m_bShowPatternName = false;
    m_bShowBaseLine = true;
    m_bShowReferenceLine = true;
    m_bShowCutLine2D = true;

    SetActivateSnapping(true);
    ClearSnappingData();

    m_pCurrentAction.reset();
    m_LastSaveStackPos = -1;
    m_PreModeOnPasteMode = EDIT_PATTERN;
    m_PreModeOnRotateToAxis = EDIT_PATTERN;
    m_bShowUVGuide = false;
    m_bUVGuideLocked = false;
    m_UVGuideBox.Initialize();
    GetBoundingRectangle().Initialize();

    ClearDisplayConnectLine();
    InitPoseData();

    m_PleatsFoldSize = 2;
    m_pRotateGrainlineShape = nullptr;
    InitializeForNewFile();
}

void PatternEditor::Clear()
{
    Editor2D::Clear();
    ClearFirstUnlink();
    DeleteAllGhostShapeAndPattern();
    ClearCopiedData();
    m_SegmentSetList.DeleteAll(false);
    m_pGhostSeamLine.reset();
    m_pCurrentAction.reset();
    DeleteSteamBrush();
    m_pRuler2D.reset();
    m_Measure2D.Clear();
    InitPoseData();
    m_pBackground2D.reset();
    m_pGhostBackground2D.reset();
}

void PatternEditor::InitializeForNewFile()
{
    Editor2D::InitializeForNewFile(m_LastSaveStackPos);
    m_MaxModificationMode = 0;
    ClearFirstUnlink();
    DetachAllChildren();
    ClothItems::Clear(false);
    m_SegmentSetList.DeleteAll(false);
    ClearCopiedData();
    m_PreviousPacFileSaveType = 0;
    if (Library::HasInstance())
        Library::GetInstance()->DeleteClothController(true);
    SetMode(TRANSFORM_SHAPE, true, false);
    StartOverOperation();
    InitPoseData();
    m_GradingRuleTableList.clear();
    if (Library::HasInstance())
        Library::GetInstance()->SetMaxGID(0);
}

void PatternEditor::StartOverOperation()
{
    Editor2D::StartOverOperation();
    SetUseSmartPanning(false);
    m_CurrentGhostSeamLineIndex = 0;
    m_pGhostSeamLine.reset();
    DeleteAllGhostShapeAndPattern();
    for (Pattern* pattern : patternList) {
        if (pattern)
            pattern->ClearSelecting();
    }
    GetSplitPositionList().clear();
    if (IsPivotDragging()) {
        SetBRRenderingPivotPoint(GetPivotAtPress());
        SetBREffectivePivotPoint(GetPivotAtPress());
        SetPivotDragging(false);
    }
    m_PasteCopyCount = 1;
    m_CreationCopyCount = 1;
    ClearSnappingData();
    ClearSelecting();
    m_Measure2D.Clear();
}

void PatternEditor::OnEscape()
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (IsModeOfEditorTool(mode)) {
        if (m_pCurrentAction)
            m_pCurrentAction->OnEscape();
    } else if (IsPasteMode(mode)) {
        if (mode != PASTE_SHAPE)
            ClearCopiedData();
        SetMode(GetPreModeOnPasteMode(), true, false);
    } else if (mode == SELECT_ROTATE_LINE || mode == SELECT_ROTATE_AXIS ||
               mode == SELECT_ROTATE_GRAINLINE) {
        SetMode(GetPreModeOnRotateToAxis(), true, false);
        if (View2DBase* view = GetView2DOfMainFrame())
            view->SetVisibleCursorMsg(false);
    } else {
        StartOverOperation();
    }
    RefreshRenderer();
}

bool PatternEditor::IsOnOperation()
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (IsModeOfEditorTool(mode))
        return m_pCurrentAction && m_pCurrentAction->IsOnOperation();
    if (IsPasteMode(mode))
        return true;
    switch (mode) {
    case CREATE_POLYGON_PATTERN:
    case CREATE_INNER_POLYGON:
    case FREE_SEWING:
    case ONE_TO_N_FREE_SEWING:
    case FREE_STITCHING: {
        const View2DBase* view = GetView2DOfMainFrame();
        const auto* ghosts =
            dynamic_cast<const PatternWindowGhostBase*>(view ? view->GetCurrentAction() : nullptr);
        return ghosts && !ghosts->GetGhostPoints().empty();
    }
    case SEGMENT_SEWING:
    case ONE_TO_N_SEGMENT_SEWING:
        return m_CurrentGhostSeamLineIndex == 1;
    case EDIT_PATTERN:
    case TRANSFORM_SHAPE:
    case EDIT_CURVATURE:
    case EDIT_CURVE_POINT:
        return !m_GhostPatternList.empty() && !GetGhostShapeList().empty();
    default:
        return false;
    }
}

void PatternEditor::ClearCopiedData()
{
    m_bGhostFromOthersData = false;
    m_CopiedPatternMap.clear();
    m_CopiedPatternList.DeleteAll(false);
    m_CopiedShapeList.DeleteAll(false);
    m_CopiedSeamLinePairGroupList.DeleteAll(false);
    m_CopiedSubLayerList.clear();
    m_CopiedPrintTextureList.DeleteAll(false);
    m_CopiedRepeatTypeList.clear();
    m_PasteOffset = vec2(0.0f, 0.0f);
    for (Basting* basting : m_CopiedBastingList)
        delete basting;
    m_CopiedBastingList.clear();
}

void PatternEditor::SetGhostSeamLine(std::unique_ptr<SeamLinePairGroup> sewing)
{
    m_pGhostSeamLine = std::move(sewing);
}

void PatternEditor::ClearSnappingData()
{
    m_SnappedMoveVector = vec2(0.0f, 0.0f);
    ClearSnappingEdges();
}

void PatternEditor::ClearSelecting()
{
    for (Pattern* pattern : patternList) {
        if (pattern)
            pattern->ClearSelecting();
    }
}

void PatternEditor::ClearFirstUnlink()
{
    m_FirstUnlinkItems.FreeMemory();
}

void PatternEditor::ClearDisplayConnectLine()
{
    m_ConnectLinePoints0.clear();
    m_ConnectLinePoints1.clear();
}

void PatternEditor::DeleteAllGhostShapeAndPattern()
{
    GetGhostShapeList().clear();
    m_GhostPatternList.DeleteAll(false);
}

void PatternEditor::InitPoseData()
{
    m_PoseAvatarId = QStringLiteral("NULL");
    m_PosePelvisId = -1;
    m_PoseAvatarSizes.clear();
    Transformer3D::DeleteTransformer3D(m_pPoseDefaultTransformer3D);
    Transformer3D::DeleteTransformer3D(m_pPoseTransformer3D);
}

void PatternEditor::ClearAvatarRelatedUnReStack()
{
    Editor2D::ClearAvatarRelatedUnReStack(m_LastSaveStackPos);
}

Camera* PatternEditor::GetCamera() const
{
    View2DBase* view = m_pView2D ? m_pView2D : GetView2DOfMainFrame();
    return view ? view->GetCamera() : nullptr;
}

void PatternEditor::CreateSteamBrush()
{
    const QSettings settings = SteamBrushSettings();
    const float radius =
        SteamBrushSetting(settings, kSteamBrushRadiusKey, kSteamBrushDefaultRadius);
    const float ratio = SteamBrushSetting(settings, kSteamBrushRatioKey, kSteamBrushDefaultRatio);
    const float removeRadius =
        SteamBrushSetting(settings, kSteamBrushRemoveRadiusKey, kSteamBrushDefaultRemoveRadius);
    const float value = SteamBrushSetting(settings, kSteamBrushValueKey, kSteamBrushDefaultValue);
    m_pSteamBrush = std::make_unique<SteamBrush>(radius, ratio, removeRadius);
    m_pSteamBrush->SetValue(value);
}

void PatternEditor::DeleteSteamBrush()
{
    if (!m_pSteamBrush)
        return;
    QSettings settings = SteamBrushSettings();
    settings.setValue(QLatin1String(kSteamBrushRadiusKey), m_pSteamBrush->GetRadius());
    settings.setValue(QLatin1String(kSteamBrushRatioKey), m_pSteamBrush->GetRatio());
    settings.setValue(QLatin1String(kSteamBrushRemoveRadiusKey), m_pSteamBrush->GetRemoveRadius());
    settings.setValue(QLatin1String(kSteamBrushValueKey), m_pSteamBrush->GetValue());
    m_pSteamBrush.reset();
}

void PatternEditor::SetGLFunctionDefault()
{
    const View2DBase* view = GetView2DOfMainFrame();
    const bool capturing = view && view->IsScreenCaptureMode();
    const bool uvEditor =
        Library::HasInstance() && Library::GetInstance()->GetPlayMode() == kUVEditorPlayMode;
    if (capturing) {
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    } else if (uvEditor) {
        glClearColor(kPatternWindowUVEditorGrey, kPatternWindowUVEditorGrey,
                     kPatternWindowUVEditorGrey, 1.0f);
    } else {
        const vec4& background = ColorAndStyle::GetInstance()->PatternEditorColor;
        glClearColor(background.x, background.y, background.z, 1.0f);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthRange(0.0, 1.0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glPointSize(4.0f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    // An entry point of GLEW: there only once the host has initialised it.
    if (glActiveTexture)
        glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);

    const GraphicOptions* options = GraphicOptions::GetInstance();
    const bool premultiplied = options->GetUseShader() && options->GetUsePreMultipliedAlpha();
    glEnable(GL_BLEND);
    glBlendFunc(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);

    glMatrixMode(GL_MODELVIEW);
    LoadHeadLightAndMatteMaterial(kPatternWindowLightGrey);

    glCheckError(QStringLiteral("PatternEditor::SetGLFunctionDefault"));
}

void PatternEditor::InitializeForSymmetricEdit()
{
    m_bSymmetricEditActive = false;
    m_SymmetricEditPartnerSet.clear();
    m_SymmetricEditDraggedSet.clear();
}

void PatternEditor::SetSymmetricEditStatus(bool active,
                                           const std::vector<ShapePointLine>& partnerSet,
                                           const std::vector<ShapePointLine>& draggedSet)
{
    m_bSymmetricEditActive = active;
    m_SymmetricEditPartnerSet = partnerSet;
    m_SymmetricEditDraggedSet = draggedSet;
}

void PatternEditor::GetSymmetricEditStatus(bool& active, std::vector<ShapePointLine>& partnerSet,
                                           std::vector<ShapePointLine>& draggedSet) const
{
    active = m_bSymmetricEditActive;
    partnerSet = m_SymmetricEditPartnerSet;
    draggedSet = m_SymmetricEditDraggedSet;
}

bool PatternEditor::IsSameSymmetricEditStatus(bool active,
                                              const std::vector<ShapePointLine>& partnerSet,
                                              const std::vector<ShapePointLine>& draggedSet) const
{
    const auto sameSelections = [](const std::vector<ShapePointLine>& a,
                                   const std::vector<ShapePointLine>& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!a[i].IsSameSelection(b[i]))
                return false;
        }
        return true;
    };
    return active == m_bSymmetricEditActive &&
           sameSelections(partnerSet, m_SymmetricEditPartnerSet) &&
           sameSelections(draggedSet, m_SymmetricEditDraggedSet);
}

void PatternEditor::RefreshDefaultItem() {}

} // namespace Tessaline
