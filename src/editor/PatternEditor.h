#pragma once
// The editor of the pattern window (ElementType::PatternEditor, "2D Pattern Design") and
// the document's 2D garment: the host makes exactly one on its 2D view and adds it under
// the registry's root, where Library::GetPatternEditor finds it. It keeps the current edit
// mode (through the view's tool), the display switches, the clipboard, the ghosts of the
// gesture under way and the hand-off to the 3D garment.
//
// Members by source file:
//   PatternEditor.cpp       construction, Initialize, Clear, InitializeForNewFile,
//                           StartOverOperation, OnEscape, IsOnOperation, the resets, the
//                           steam-brush settings, symmetric-edit status
//   PatternEditorModes.cpp  SetMode, the display bits and switches, the ruler switches,
//                           InitRender, RefreshRenderer
//   PatternEditorGradingRuleTables.cpp  the grading rule tables

#include "annotation/Measure2D.h"
#include "editor/Editor2D.h"
#include "geometry2d/SegmentSet.h"
#include "mathsim/vec3.h"
#include "shape/ShapePointLine.h"

#include <QtCore/QString>

class QPainter;

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaline {

class Action;
class Basting;
class FabricShape2D;
class GradingRuleTable;
class PatternBlockManager;
class SteamBrush;
class TSFrmaeBufferObject;
class UnReFunction;
class View2DBase;

class PatternEditor : public Editor2D {
  public:
    // Bits of the pattern window's display flags.
    static constexpr uint32_t kShowTexture = 0x1;
    static constexpr uint32_t kShowMesh = 0x2;
    static constexpr uint32_t kShowPointMarks = 0x4;
    static constexpr uint32_t kShowCurvePointMarks = 0x8;
    static constexpr uint32_t kShowPickingPoint = 0x10;
    static constexpr uint32_t kShowBaseLines = 0x40;
    static constexpr uint32_t kShowBaseLineLengths = 0x80;
    static constexpr uint32_t kShowGrainLines = 0x100;
    static constexpr uint32_t kShowReferenceLines = 0x400;
    static constexpr uint32_t kShowBezierHandles = 0x800;
    static constexpr uint32_t kShowTransformBox = 0x40000;
    static constexpr uint32_t kShowTopStitches = 0x100000;
    static constexpr uint32_t kShowSewingLines = 0x200000;
    static constexpr uint32_t kShowPuckering = 0x400000;
    static constexpr uint32_t kShowPatternBlocks = 0x1000000;
    static constexpr uint32_t kShowCutLines2D = 0x2000000;
    static constexpr uint32_t kShowAnnotations = 0x4000000;
    // A record of the automatic flags only: the UV guide was shown by its mode.
    static constexpr uint32_t kAutoShownUVGuide = 0x8000000;
    static constexpr uint32_t kShowSymmetricPan = 0x10000000;
    static constexpr uint32_t kShowOuterSeamAllowance = 0x20000000;
    static constexpr uint32_t kShowGrading = 0x40000000;
    static constexpr uint32_t kDefaultPatternShowFlag = 0xbf07fed5;

    // Runs Initialize; no view, no main frame, no steam brush.
    PatternEditor();
    // As above, then bound to the view: its main frame, the steam brush from the settings,
    // and the GL defaults on the view's context.
    explicit PatternEditor(View2DBase* view);
    ~PatternEditor() override;

    // The editor's block manager; never null.
    PatternBlockManager* GetPatternBlockManager() const { return m_pPatternBlockManager.get(); }

    // ---- lifecycle (PatternEditor.cpp) ----
    // Every default of the editor, then InitializeForNewFile.
    void Initialize();
    // Frees what the editor owns; run by the destructor.
    void Clear();
    // Empties the document for a new file: only avatar undo work survives, the garment
    // lists are emptied (no references given back), TRANSFORM_SHAPE is set and every
    // gesture abandoned.
    virtual void InitializeForNewFile();
    void StartOverOperation() override;
    // Escape in the pattern window.
    void OnEscape();
    // Whether a gesture is in progress in the current mode.
    bool IsOnOperation();
    // Recreates the editor's default items once a new file's dangling items are gone;
    // the default items come with the editor's content, so there is nothing to make yet.
    virtual void RefreshDefaultItem();
    void ClearCopiedData();
    void ClearSnappingData();
    void ClearSelecting();
    void ClearFirstUnlink();
    void ClearDisplayConnectLine();
    void DeleteAllGhostShapeAndPattern();
    void InitPoseData();
    // Runs the stack's avatar clean-up with the last-save position.
    void ClearAvatarRelatedUnReStack();
    // Selecting or isolating through the scene tree never changes the editor node.
    void SelectRecursive(bool, bool, bool) override {}
    void MakeExclusiveLevel() override {}

    // Pushes the 2D changes to the 3D garment and tells whether that succeeded. The
    // synchronisation comes with the pattern editor subsystem: nothing is pushed yet and
    // the answer is false.
    virtual bool SynchronizeWith3DCloth(bool flag1, bool flag2);

    // The pattern window's view (not owned); null for an editor made without one.
    View2DBase* GetView2D() const { return m_pView2D; }
    // The camera of the pattern window's view; null without a view.
    Camera* GetCamera() const;
    // The editor's own tool for the tool-driven modes (owned); null in the other modes.
    Action* GetCurrentAction() const { return m_pCurrentAction.get(); }

    // The segment sets of sewn lines that the sewing hand-off prepares for meshing.
    SegmentSetList& GetSegmentSetList() { return m_SegmentSetList; }
    // The 2D measures of the window.
    Measure2D& GetMeasure2D() { return m_Measure2D; }
    // The sewing in progress (owned), a ghost until it is added to the garment; null when
    // none. Starting over deletes it.
    SeamLinePairGroup* GetGhostSeamLine() const { return m_pGhostSeamLine.get(); }
    void SetGhostSeamLine(std::unique_ptr<SeamLinePairGroup> sewing);

    // The steam brush of the pattern window (owned); null for an editor made without a
    // view. CreateSteamBrush reads it from the settings, DeleteSteamBrush writes it back.
    SteamBrush* GetSteamBrush() const { return m_pSteamBrush.get(); }
    void CreateSteamBrush();
    void DeleteSteamBrush();
    // The OpenGL state of the pattern window, in the current context: the clear colour
    // (the theme's window colour; white while the view captures the screen; grey in the
    // UV editor), blending, smoothing, one light and the default material.
    void SetGLFunctionDefault();

    // Whether the inner shapes of patterns are locked against selection with their
    // pattern (off to begin with).
    bool IsInnerShapeLock() const { return m_bInnerShapeLock; }
    void SetInnerShapeLock(bool locked) { m_bInnerShapeLock = locked; }

    // Pushes a command (not null) on the undo stack, dropping the commands above the
    // current position; the stack owns it.
    void PushBackUnReStack(UnReFunction* command) override;

    // Undo position at the last save or load.
    int GetLastSaveStackPos() const { return m_LastSaveStackPos; }
    void SetLastSaveStackPos(int position) { m_LastSaveStackPos = position; }
    int GetMaxModificationMode() const { return m_MaxModificationMode; }
    void SetMaxModificationMode(int mode) { m_MaxModificationMode = mode; }
    uint32_t GetPreviousPacFileSaveType() const { return m_PreviousPacFileSaveType; }
    void SetCurrentPacFileSaveType(uint32_t type) { m_PreviousPacFileSaveType = type; }

    // ---- symmetric edit ----
    bool GetSymmetricEditFlag() const { return m_bSymmetricEditFlag; }
    void SetSymmetricEditFlag(bool on) { m_bSymmetricEditFlag = on; }
    void InitializeForSymmetricEdit();
    void SetSymmetricEditStatus(bool active, const std::vector<ShapePointLine>& partnerSet,
                                const std::vector<ShapePointLine>& draggedSet);
    void GetSymmetricEditStatus(bool& active, std::vector<ShapePointLine>& partnerSet,
                                std::vector<ShapePointLine>& draggedSet) const;
    bool IsSameSymmetricEditStatus(bool active, const std::vector<ShapePointLine>& partnerSet,
                                   const std::vector<ShapePointLine>& draggedSet) const;

    // ---- ghosts and clipboard ----
    PatternList& GetGhostPatternList() { return m_GhostPatternList; }
    PatternList& GetCopiedPatternList() { return m_CopiedPatternList; }
    Shape2DList& GetCopiedShapeList() { return m_CopiedShapeList; }
    SeamLinePairGroupList& GetCopiedSeamLinePairGroupList()
    {
        return m_CopiedSeamLinePairGroupList;
    }
    std::vector<SubLayer>& GetCopiedSubLayerList() { return m_CopiedSubLayerList; }
    std::vector<Basting*>& GetCopiedBastingList() { return m_CopiedBastingList; }
    bool IsGhostFromOthersData() const { return m_bGhostFromOthersData; }
    void SetGhostFromOthersData(bool on) { m_bGhostFromOthersData = on; }
    // Copy k of a paste is placed at k times the offset; the count of copies shown.
    const vec2& GetPasteOffset() const { return m_PasteOffset; }
    void SetPasteOffset(const vec2& offset) { m_PasteOffset = offset; }
    int GetPasteCopyCount() const { return m_PasteCopyCount; }
    void SetPasteCopyCount(int count) { m_PasteCopyCount = count; }
    // Copies shown of a rectangle or circle being created, and the step between them.
    int GetCreationCopyCount() const { return m_CreationCopyCount; }
    void SetCreationCopyCount(int count) { m_CreationCopyCount = count; }
    const vec2& GetCreationCopyStep() const { return m_CreationCopyStep; }
    void SetCreationCopyStep(const vec2& step) { m_CreationCopyStep = step; }
    // The sewing step: 0 side 0 being chosen, 1 side 1 being chosen, 2 both chosen.
    int GetCurrentGhostSeamLineIndex() const { return m_CurrentGhostSeamLineIndex; }
    void SetCurrentGhostSeamLineIndex(int index) { m_CurrentGhostSeamLineIndex = index; }
    // The displacement of the last drag step after snapping.
    const vec2& GetSnappedMoveVector() const { return m_SnappedMoveVector; }
    void SetSnappedMoveVector(const vec2& move) { m_SnappedMoveVector = move; }
    // Items released by ClearFirstUnlink.
    ClothItems& GetFirstUnlinkItems() { return m_FirstUnlinkItems; }

    // ---- mode memory ----
    PATTERN_EDIT_MODE GetPreModeOnPasteMode() const
    {
        return static_cast<PATTERN_EDIT_MODE>(m_PreModeOnPasteMode);
    }
    PATTERN_EDIT_MODE GetPreModeOnRotateToAxis() const
    {
        return static_cast<PATTERN_EDIT_MODE>(m_PreModeOnRotateToAxis);
    }
    Shape2D* GetRotateGrainlineShape() const { return m_pRotateGrainlineShape; }

    // ---- UV guide ----
    bool DoesShowUVGuide() const { return m_bShowUVGuide; }
    void SetUVGuideShowFlag(bool show) { m_bShowUVGuide = show; }
    bool IsUVGuideLocked() const { return m_bUVGuideLocked; }
    void SetUVGuideLockType(bool locked) { m_bUVGuideLocked = locked; }
    BoundingRectangle& GetUVGuideBox() { return m_UVGuideBox; }

    // ---- pose data ----
    const QString& GetPoseAvatarId() const { return m_PoseAvatarId; }
    int GetPosePelvisId() const { return m_PosePelvisId; }

    // ---- pleats and warnings ----
    int GetPleatsFoldSize() const { return m_PleatsFoldSize; }
    void SetPleatsFoldSize(int size) { m_PleatsFoldSize = size; }
    void SetWarningPuckeringNotShowAgain(bool on) { m_bWarningPuckeringNotShowAgain = on; }
    bool IsWarningPuckeringNotShowAgain() const { return m_bWarningPuckeringNotShowAgain; }
    bool IsExtrudeLineLengthDisplayed() const { return m_bDisplayExtrudeLineLength; }
    void OnOffDisplayExtrudeLineLength(bool on) { m_bDisplayExtrudeLineLength = on; }
    bool IsConnectLineDistanceSwitched() const { return m_bConnectLineDistanceSwitched; }
    void SetConnectLineDistanceSwitched(bool on) { m_bConnectLineDistanceSwitched = on; }

    // ---- modes and display (PatternEditorModes.cpp) ----
    // Switches the edit mode: replaces the window's tools, abandons the gesture, keeps
    // the avatar window in step, shows what the new mode works on and tells the host
    // which group of tools is active (unless quiet).
    void SetMode(PATTERN_EDIT_MODE mode, bool linkAvatarWindow = true, bool quiet = false);
    // Asks the main frame's 2D view to repaint.
    void RefreshRenderer();
    // One paint of the view: when the registry lets the views paint, renders the window
    // with the window's GL defaults, every GL attribute saved around it.
    void InitRender(int width, int height);

    uint32_t GetPatternShowFlag() const { return m_PatternShowFlag; }
    void SetPatternShowFlag(const int& bits) { m_PatternShowFlag |= static_cast<uint32_t>(bits); }
    void SetPatternHideFlag(const int& bits) { m_PatternShowFlag &= ~static_cast<uint32_t>(bits); }
    // The bits the current mode switched on, and the UV-guide record.
    uint32_t GetAutoShownFlags() const { return m_AutoShownFlags; }

    void ShowDummyShape2D(bool show);
    bool GetBaseLine() const { return m_bShowBaseLine; }
    void ShowReferenceLine(bool show);
    bool GetShowReferenceLine() const { return m_bShowReferenceLine; }
    void ShowCutLine2D(bool show);
    bool GetShowCutLine2D() const { return m_bShowCutLine2D; }
    void ShowOuterSeamAllowance(bool show) { SetShowBit(kShowOuterSeamAllowance, show); }
    bool GetShowOuterSeamAllowance() const { return IsShowBit(kShowOuterSeamAllowance); }
    void SetShowAnnotation(bool show) { SetShowBit(kShowAnnotations, show); }
    bool GetShowAnnotation() const { return IsShowBit(kShowAnnotations); }
    void SetShowGrading(bool show) { SetShowBit(kShowGrading, show); }
    bool GetShowGrading() const { return IsShowBit(kShowGrading); }
    void SetShowMesh(bool show) { SetShowBit(kShowMesh, show); }
    bool GetShowMesh() const { return IsShowBit(kShowMesh); }
    void SetShowPickingPoint(bool show) { SetShowBit(kShowPickingPoint, show); }
    bool GetShowPickingPoint() const { return IsShowBit(kShowPickingPoint); }
    // Whether the pattern window draws the links of symmetric and instance pairs.
    void SetShowSymetricPan(bool show) { SetShowBit(kShowSymmetricPan, show); }
    bool IsShowSymetricPan() const { return IsShowBit(kShowSymmetricPan); }

    bool GetShowPatternName() const { return m_bShowPatternName; }
    void SetShowPatternName(bool show) { m_bShowPatternName = show; }
    bool GetShowMeasure() const { return m_bShowMeasure; }
    void SetShowMeasure(bool show) { m_bShowMeasure = show; }
    bool GetShowLineLength() const { return m_bShowLineLength; }
    void SetShowLineLength(bool show) { m_bShowLineLength = show; }
    bool GetShowSeamLineLength() const { return m_bShowSeamLineLength; }
    void SetShowSeamLineLength(bool show) { m_bShowSeamLineLength = show; }

    void SetShowRuler(bool show) override;
    void SetShowRulerLine(bool show) override;
    void SetLockRulerLine(bool locked) override;
    bool IsShowRuler() const override;
    bool IsShowRulerLine() const override;
    bool IsLockRulerLine() const override;
    Ruler2D* GetRuler2D() const override { return m_pRuler2D.get(); }

  private:
    void SetShowBit(uint32_t bit, bool show);
    bool IsShowBit(uint32_t bit) const { return (m_PatternShowFlag & bit) != 0; }
    // The display bits of a new mode (SetMode).
    void UpdateDisplayBitsForMode(PATTERN_EDIT_MODE mode);
    // Sets the bit and records it when it was off; clears a recorded bit and its record.
    void AutoShowBit(uint32_t bit);
    void AutoDropBit(uint32_t bit);

    std::unique_ptr<PatternBlockManager> m_pPatternBlockManager;
    bool m_bInnerShapeLock = false;

    SegmentSetList m_SegmentSetList;
    View2DBase* m_pView2D = nullptr;
    bool m_bShowBaseLine = true;
    bool m_bShowReferenceLine = true;
    bool m_bShowCutLine2D = true;
    bool m_bShowLineLength = false;
    bool m_bShowMeasure = false;
    bool m_bShowSeamLineLength = false;
    bool m_bShowPatternName = false;
    std::unique_ptr<SeamLinePairGroup> m_pGhostSeamLine;
    PatternList m_GhostPatternList{true};
    vec2 m_PasteOffset{0.0f, 0.0f};
    bool m_bSymmetricEditFlag = false;
    std::unique_ptr<Action> m_pCurrentAction;
    PatternList m_CopiedPatternList{true};
    int m_CreationCopyCount = 1;
    vec2 m_CreationCopyStep{0.0f, 0.0f};
    Shape2DList m_CopiedShapeList{true};
    SeamLinePairGroupList m_CopiedSeamLinePairGroupList{true};
    std::vector<SubLayer> m_CopiedSubLayerList;
    std::vector<Basting*> m_CopiedBastingList;
    bool m_bGhostFromOthersData = false;
    int m_CurrentGhostSeamLineIndex = 0;
    int m_MaxModificationMode = 0;
    int m_LastSaveStackPos = -1;
    uint32_t m_PreviousPacFileSaveType = 0;
    vec2 m_SnappedMoveVector{0.0f, 0.0f};
    QString m_PoseAvatarId = QStringLiteral("NULL");
    int m_PosePelvisId = -1;
    std::vector<float> m_PoseAvatarSizes;
    ClothItems m_FirstUnlinkItems;
    int16_t m_PreModeOnPasteMode = EDIT_PATTERN;
    int16_t m_PreModeOnRotateToAxis = EDIT_PATTERN;
    bool m_bShowUVGuide = false;
    bool m_bUVGuideLocked = false;
    BoundingRectangle m_UVGuideBox;
    bool m_bSymmetricEditActive = false;
    std::vector<ShapePointLine> m_SymmetricEditPartnerSet;
    std::vector<ShapePointLine> m_SymmetricEditDraggedSet;
    uint32_t m_PatternShowFlag = kDefaultPatternShowFlag;
    uint32_t m_AutoShownFlags = 0;
    int m_PasteCopyCount = 1;
    std::unique_ptr<SteamBrush> m_pSteamBrush;
    Shape2D* m_pRotateGrainlineShape = nullptr;
    bool m_bDisplayExtrudeLineLength = false;
    bool m_bConnectLineDistanceSwitched = false;
    std::vector<vec3> m_ConnectLinePoints0;
    std::vector<vec3> m_ConnectLinePoints1;
    int m_PleatsFoldSize = 2;
    bool m_bWarningPuckeringNotShowAgain = false;
    std::unique_ptr<Ruler2D> m_pRuler2D;
    Measure2D m_Measure2D;

  public:
    // Follows a pattern's new grain angle (degrees) with the grain-line edit gizmo, which
    // comes with the editor's tools: nothing to move yet.
    virtual void UpdateGrainLineEditGizmo(float) {}

    // The garment's grading rule tables (owned), in the order they were added.
    const std::vector<std::unique_ptr<GradingRuleTable>>& GetGradingRuleTableList() const
    {
        return m_GradingRuleTableList;
    }
    void AddGradingRuleTable(std::unique_ptr<GradingRuleTable> table);
    // The first table with that name; null when none.
    GradingRuleTable* GetGradingRuleTable(const QString& name) const;

  private:
    std::vector<std::unique_ptr<GradingRuleTable>> m_GradingRuleTableList;

    // Rendering of the pattern window (PatternEditorRender.cpp)
  public:
    // One frame of the window into the current GL context, or into the frame buffer when
    // one is given (it is bound first and left bound): grid, patterns, sewings, stitches,
    // ghosts, selection and the overlay of the current mode, in that order.
    void Render(unsigned int width, unsigned int height, TSFrmaeBufferObject* framebuffer);
    // The patterns on a painter instead, for printing and image export.
    void RenderQT(QPainter* painter, int width, int height);
    // Each pattern's geometry under its list position as the GL selection name.
    void RenderGeometryOnly(int mode);
    // The pattern the picked shape is or lies in; null when none.
    FabricShape2D* GetPickedFabricShape() const;
    // The ghost shape at the picked ghost index; null when the index is out of range.
    Shape2D* GetPickedGhostShape2D() const;

    // editor state: clear to transparent black instead of the window colour; sewings in
    // their highlighted look; the sewing being edited (not owned), which the sewing pass
    // leaves to its own overlay.
    bool IsTransparentClear() const { return m_bTransparentClear; }
    void SetTransparentClear(bool on) { m_bTransparentClear = on; }
    bool IsSeamLineHighlight() const { return m_bSeamLineHighlight; }
    void SetSeamLineHighlight(bool on) { m_bSeamLineHighlight = on; }
    SeamLinePairGroup* GetEditedSeamLinePairGroup() const { return m_pEditedSeamLinePairGroup; }
    void SetEditedSeamLinePairGroup(SeamLinePairGroup* group)
    {
        m_pEditedSeamLinePairGroup = group;
    }

  private:
    void RenderModeOverlay(PATTERN_EDIT_MODE mode, bool screenCapture, bool showUVGuide);
    void RenderEditHint();

    bool m_bTransparentClear = false;
    bool m_bSeamLineHighlight = false;
    SeamLinePairGroup* m_pEditedSeamLinePairGroup = nullptr;
};

} // namespace Tessaline
