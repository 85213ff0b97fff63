// PatternEditor: switching the edit mode, the display bits and switches, the ruler
// switches and the repaint entry point.

#include "editor/PatternEditor.h"

#include "annotation/Ruler2D.h"
#include "core/system/Assertion.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "gui/View3DBase.h"
#include "registry/Library.h"
#include "tool/Action.h"

#include <GL/glew.h>

#include <algorithm>

namespace Tessaline {

namespace {

// Every attribute group of glPushAttrib.
constexpr GLbitfield kAllAttributeBits = 0xFFFFF;

bool IsStitchModeForDisplay(PATTERN_EDIT_MODE mode)
{
    return mode >= SEGMENT_STITCHING && mode <= SEAMLINE_STITCHING;
}

bool IsPuckeringModeForDisplay(PATTERN_EDIT_MODE mode)
{
    return mode == EDIT_PUCKERING || mode == SEGMENT_PUCKERING || mode == SEAMLINE_PUCKERING;
}

bool IsTextureModeForDisplay(PATTERN_EDIT_MODE mode)
{
    return mode == INSERT_PRINT_TEXTURE || mode == EDIT_GRAINLINE ||
           mode == TRANSFORM_PRINT_TEXTURE;
}

bool IsAnnotationModeForDisplay(PATTERN_EDIT_MODE mode)
{
    return mode == ADD_ANNOTATION || mode == TRANSFORM_ANNOTATION ||
           mode == ADD_ANNOTATION_SYMBOL || mode == ADD_INSTRUCTION_LINE;
}

// The modes that draw points (and so curve-point marks).
bool IsPointDrawingMode(PATTERN_EDIT_MODE mode)
{
    switch (mode) {
    case CREATE_POLYGON_PATTERN:
    case CREATE_RECTANGLE_PATTERN:
    case CREATE_INNER_DART:
    case CREATE_INNER_POLYGON:
    case CREATE_INNER_RECTANGLE:
    case EDIT_CURVE_POINT:
    case CREATE_CIRCLE_PATTERN:
    case CREATE_INNER_CIRCLE:
        return true;
    default:
        return false;
    }
}

// Paste modes in the wide sense that remembers the mode before pasting.
bool IsPasteEntryMode(PATTERN_EDIT_MODE mode)
{
    return Editor2D::IsPasteMode(mode) || mode == PASTE_BUTTON || mode == PASTE_BASTING;
}

bool IsRotateToAxisMode(PATTERN_EDIT_MODE mode)
{
    return mode == SELECT_ROTATE_AXIS || mode == SELECT_ROTATE_LINE ||
           mode == SELECT_ROTATE_GRAINLINE;
}

// The modes whose tools the avatar window shares.
bool IsAvatarLinkedMode(PATTERN_EDIT_MODE mode)
{
    return Editor2D::IsCurrentModeButtonEditing(mode) ||
           Editor2D::IsCurrentModeMultipleSelection(mode) ||
           Editor2D::IsCurrentModeMultiplePinning(mode) || Editor2D::IsCurrentModeTack(mode) ||
           Editor2D::IsCurrentModeLineTack(mode) || Editor2D::IsSeamLineMode(mode);
}

MODE_3D CurrentAvatarWindowMode()
{
    return Library::HasInstance() ? Library::GetInstance()->GetMainMode3D() : MOVE_OBJECT;
}

} // namespace

void PatternEditor::SetMode(PATTERN_EDIT_MODE mode, bool linkAvatarWindow, bool quiet)
{
    Library* library = Library::HasInstance() ? Library::GetInstance() : nullptr;
    View2DBase* view = library ? library->GetView2DBase() : nullptr;
    if (!view)
        return;
    tsAssert(mode != EDIT_MODE_UNKNOWN, __FILE__, __LINE__);

    const PATTERN_EDIT_MODE oldMode = view->GetCurrentAction() ? GetMainMode() : EDIT_MODE_UNKNOWN;
    if (view->GetCurrentAction()) {
        if (mode == oldMode)
            return;
        if (IsPasteEntryMode(mode) && !IsPasteEntryMode(oldMode))
            m_PreModeOnPasteMode = static_cast<int16_t>(oldMode);
        InitializeForSymmetricEdit();
        if (IsRotateToAxisMode(mode)) {
            m_PreModeOnRotateToAxis = static_cast<int16_t>(oldMode);
            if (mode == SELECT_ROTATE_GRAINLINE)
                m_pRotateGrainlineShape = GetPickedShape();
        }
    }

    view->SetMode(mode, linkAvatarWindow, quiet);
    const PATTERN_EDIT_MODE newMode = GetMainMode();
    StartOverOperation();
    if (newMode != EDIT_PATTERN)
        SetShowTransformPointAndLineGuide(false);
    if ((oldMode == TRANSFORM_SHAPE && newMode == EDIT_PATTERN) ||
        (oldMode == EDIT_PATTERN && newMode == TRANSFORM_SHAPE))
        SetResetPivotRequest(true);
    m_pCurrentAction.reset();

    MainFrameBase* mainFrame = library->GetMainFrameBase();
    const bool brushMode = newMode == BRUSH || newMode == REMOVE_BRUSH;
    if (mainFrame && !brushMode)
        mainFrame->SetVisibleDialogBrushInfo(false);

    View3DBase* view3D = mainFrame ? mainFrame->GetView3DBase() : nullptr;
    if (view3D) {
        if (oldMode == INSERT_PRINT_TEXTURE && CurrentAvatarWindowMode() == INSERT_PRINT_TEXTURE_3D)
            view3D->SetMainMode(TRANSFORM_PRINT_TEXTURE_3D, false);
        if (newMode == INSERT_PRINT_TEXTURE)
            view3D->SetMainMode(INSERT_PRINT_TEXTURE_3D, false);
        if (newMode == EDIT_SEAMLINE)
            view3D->SetMainMode(EDIT_SEWING_3D, false);
        else if (newMode == SEGMENT_SEWING || newMode == ONE_TO_N_SEGMENT_SEWING)
            view3D->SetMainMode(SEGMENT_SEWING_3D, false);
        else if (newMode == FREE_SEWING || newMode == ONE_TO_N_FREE_SEWING)
            view3D->SetMainMode(FREE_SEWING_3D, false);
        if (IsPasteMode(oldMode) && newMode == TRANSFORM_PRINT_TEXTURE)
            view3D->SetMainMode(TRANSFORM_PRINT_TEXTURE_3D, false);
        if (linkAvatarWindow && IsCurrentModeTack(newMode))
            view3D->SetMainMode(newMode == CREATE_TACK ? TACK : EDIT_BASTING, false);
    }

    if (oldMode == ADD_RP || oldMode == EDIT_NOTCH)
        GetSplitLineChain().clear();
    if (IsPasteMode(newMode))
        SetUseSmartPanning(true);
    // The tools of the tool-driven modes come with their own subsystem; until then the
    // view's placeholder tool serves every mode.
    if (brushMode && mainFrame)
        mainFrame->SetVisibleDialogBrushInfo(true);

    UpdateDisplayBitsForMode(newMode);

    if (!quiet && mainFrame) {
        if (IsSeamLineMode(newMode) || IsStitchModeForDisplay(newMode))
            mainFrame->SetTopStitchStyleTabOnObjectBrowser();
        else if (IsPuckeringModeForDisplay(newMode))
            mainFrame->SetPuckeringStyleTabOnObjectBrowser();
        else if (newMode == EDIT_GRADING)
            mainFrame->SetGradingTabOnObjectBrowser();
        else if (!IsCurrentModeButtonEditing(newMode))
            mainFrame->SetFabricTabOnObjectBrowser();
    }

    if (newMode == EDIT_TEXTURE || newMode == EDIT_GRAINLINE ||
        newMode == TRANSFORM_PRINT_TEXTURE) {
        SetPatternHideFlag(kShowPointMarks | kShowCurvePointMarks);
    } else if (IsPointDrawingMode(newMode)) {
        SetPatternShowFlag(kShowPointMarks | kShowCurvePointMarks);
    } else {
        SetPatternShowFlag(kShowPointMarks);
        SetPatternHideFlag(kShowCurvePointMarks);
    }
    const bool bezierHandles = newMode == CREATE_POLYGON_PATTERN ||
                               newMode == CREATE_INNER_POLYGON || newMode == EDIT_CURVE_POINT ||
                               newMode == EDIT_PATTERN;
    SetShowBit(kShowBezierHandles, bezierHandles);

    const bool oldLinked =
        IsAvatarLinkedMode(oldMode) || (oldMode == TRANSFORM_PRINT_TEXTURE &&
                                        CurrentAvatarWindowMode() == TRANSFORM_PRINT_TEXTURE_3D);
    const bool newLinked = IsAvatarLinkedMode(newMode) || newMode == INSERT_PRINT_TEXTURE;
    if (linkAvatarWindow && oldLinked && !newLinked && view3D)
        view3D->SetMainMode(MOVE_OBJECT, quiet);

    SetPatternShowFlag(kShowPatternBlocks);
}

void PatternEditor::AutoShowBit(uint32_t bit)
{
    if (IsShowBit(bit))
        return;
    m_PatternShowFlag |= bit;
    m_AutoShownFlags |= bit;
}

void PatternEditor::AutoDropBit(uint32_t bit)
{
    if (!(m_AutoShownFlags & bit))
        return;
    m_PatternShowFlag &= ~bit;
    m_AutoShownFlags &= ~bit;
}

void PatternEditor::UpdateDisplayBitsForMode(PATTERN_EDIT_MODE mode)
{
    const bool puckering = IsPuckeringModeForDisplay(mode);
    const bool stitch = IsStitchModeForDisplay(mode);
    if (puckering || stitch || IsTextureModeForDisplay(mode) || IsAnnotationModeForDisplay(mode) ||
        mode == PLEATS_SEWING || mode == EDIT_NOTCH || mode == EDIT_OUTER_SEAM_ALLOWANCE ||
        mode == EDIT_GRADING || mode == EDIT_UV_GUIDE) {
        if (mode == EDIT_UV_GUIDE && !m_bShowUVGuide) {
            m_bShowUVGuide = true;
            m_AutoShownFlags |= kAutoShownUVGuide;
        }
        if (IsTextureModeForDisplay(mode))
            AutoShowBit(kShowTexture);
        if (mode == EDIT_GRADING && !GetShowGrading()) {
            SetShowGrading(true);
            m_AutoShownFlags |= kShowGrading;
        }
        if (IsAnnotationModeForDisplay(mode) && !GetShowAnnotation()) {
            SetShowAnnotation(true);
            m_AutoShownFlags |= kShowAnnotations;
        }
        if (mode == EDIT_GRAINLINE || mode == TRANSFORM_PRINT_TEXTURE)
            AutoShowBit(kShowGrainLines);
        if (puckering) {
            AutoDropBit(kShowSewingLines);
            AutoShowBit(kShowPuckering);
            if (mode == SEAMLINE_PUCKERING)
                AutoShowBit(kShowSewingLines);
        }
        if (stitch) {
            AutoDropBit(kShowSewingLines);
            AutoShowBit(kShowTopStitches);
            if (mode == SEAMLINE_STITCHING)
                AutoShowBit(kShowSewingLines);
        }
        if (mode == PLEATS_SEWING)
            AutoShowBit(kShowSewingLines);
        if (mode == EDIT_OUTER_SEAM_ALLOWANCE)
            AutoShowBit(kShowOuterSeamAllowance);
        if (mode == EDIT_NOTCH)
            AutoShowBit(kShowBaseLineLengths);
        return;
    }
    if (IsSeamLineMode(mode)) {
        AutoShowBit(kShowSewingLines);
        AutoDropBit(kShowPuckering);
        AutoDropBit(kShowTopStitches);
        AutoDropBit(kShowBaseLineLengths);
        return;
    }
    if (m_AutoShownFlags & kAutoShownUVGuide) {
        m_bShowUVGuide = false;
        m_AutoShownFlags &= ~kAutoShownUVGuide;
    }
    AutoDropBit(kShowSewingLines);
    AutoDropBit(kShowTexture);
    AutoDropBit(kShowPuckering);
    AutoDropBit(kShowTopStitches);
    AutoDropBit(kShowGrading);
    AutoDropBit(kShowAnnotations);
    AutoDropBit(kShowGrainLines);
    AutoDropBit(kShowOuterSeamAllowance);
    AutoDropBit(kShowBaseLineLengths);
}

void PatternEditor::RefreshRenderer()
{
    MainFrameBase* mainFrame = GetMainFrame();
    if (View2DBase* view = mainFrame ? mainFrame->GetView2DBase() : nullptr)
        view->RefreshRenderer();
}

void PatternEditor::InitRender(int width, int height)
{
    if (!Library::HasInstance() || !Library::GetInstance()->IsCallPaintEvent())
        return;
    glPushAttrib(kAllAttributeBits);
    SetGLFunctionDefault();
    Render(static_cast<unsigned int>(std::max(width, 0)),
           static_cast<unsigned int>(std::max(height, 0)), nullptr);
    glPopAttrib();
}

void PatternEditor::SetShowBit(uint32_t bit, bool show)
{
    if (show)
        m_PatternShowFlag |= bit;
    else
        m_PatternShowFlag &= ~bit;
}

void PatternEditor::ShowDummyShape2D(bool show)
{
    m_bShowBaseLine = show;
    SetShowBit(kShowBaseLines | kShowBaseLineLengths, show);
}

void PatternEditor::ShowReferenceLine(bool show)
{
    m_bShowReferenceLine = show;
    SetShowBit(kShowReferenceLines, show);
}

void PatternEditor::ShowCutLine2D(bool show)
{
    m_bShowCutLine2D = show;
    SetShowBit(kShowCutLines2D, show);
}

void PatternEditor::SetShowRuler(bool show)
{
    if (m_pRuler2D)
        m_pRuler2D->SetShowRuler(show);
}

void PatternEditor::SetShowRulerLine(bool show)
{
    if (m_pRuler2D)
        m_pRuler2D->SetShowRulerLine(show);
}

void PatternEditor::SetLockRulerLine(bool locked)
{
    if (m_pRuler2D)
        m_pRuler2D->SetLockRulerLine(locked);
}

bool PatternEditor::IsShowRuler() const
{
    return m_pRuler2D && m_pRuler2D->IsShowRuler();
}

bool PatternEditor::IsShowRulerLine() const
{
    return m_pRuler2D && m_pRuler2D->IsShowRulerLine();
}

bool PatternEditor::IsLockRulerLine() const
{
    return m_pRuler2D && m_pRuler2D->IsLockRulerLine();
}

} // namespace Tessaline
