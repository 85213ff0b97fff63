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
//   PatternEditorGarmentWide.cpp  3D position snapshots, topology clearing, bending defaults
//   PatternEditorPoseData.cpp  the garment's pose data and the copied shapes

//   PatternEditorGrading.cpp  grading sizes: table names, sizes, assignment, per-size
//                           positions of points

#include "annotation/Measure2D.h"
#include "editor/Editor2D.h"
#include "geometry2d/PointList.h"
#include "geometry2d/SegmentSet.h"
#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "scene/TransformType.h"
#include "shape/ShapePointLine.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QPainter;

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include <utility>
#include <vector>
#include "material/GraphicRepeatType.h"
#include "material/TextureEdit.h"

class TSVariantMap;

namespace Tessaline {

class MatMesh;
class Fabric;
class Shape2DList;
class OffsetForPastePattern;
class Action;
class Basting;
class FabricLibrary;
class PuckeringPropertyLibrary;
class SymmetryPairVector;
class TopStitchStylePropertyLibrary;
class UnReMultipleOperations;
class EdgeVoxel;
class FabricShape2D;
struct GuideThickRegionWithPhysicalProperty;
class GradingRuleTable;
class LineEdge;
class SegmentEdge;
class LineList;
class PatternBlockManager;
class PatternFileLoadOption;
class Line;

class PrintTextureList;

class Pattern;
class Point;
class SelectedElement;
class Shape2D;
class Transformer3D;
class ShapePointLine;
class PrintTexture;
class InstructionLine;
class PatternWindowGhostBase;

class SeamLine;
class SeamLinePairList;

class SteamBrush;
class UnReSelection;
class UndoPatternAndShape;
class UndoShapePointLine;
class HierarchyDeposit;
class Piping;
class ClothController;
class SnapshotLibraries;
class ThickParametricLine;
class ThickParametricLineList;
class TrimObject;
class UnReChangePatternAndRelatedToPattern;
class ParametricLine;
class TSFrmaeBufferObject;

class TransformerList;
class UnReFunction;
struct ParamDataForShapeModif;
class View2DBase;
class Background2D;
class Binding;
class BindingPattern;
class ButtonBase;
class ButtonHead;
class ButtonHole;
class ButtonItem;
class ButtonSewingArea;
class ParametricPoint;
enum BTN_FACE_TYPE : std::uint32_t;
enum ButtonItemScanType : int;
struct TraceShape;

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

    // Brings the 3D garment up to date with the 2D edits, as far as their levels ask
    // (PatternEditorSynchronization.cpp); wholeGarment rebuilds every pattern and sewing,
    // forceRebuild remeshes even at low levels. False when meshing failed.
    virtual bool SynchronizeWith3DCloth(bool wholeGarment, bool forceRebuild);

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

    // ---- pose data (PatternEditorPoseData.cpp) ----
    const QString& GetPoseAvatarId() const { return m_PoseAvatarId; }
    int GetPosePelvisId() const { return m_PosePelvisId; }
    // The avatar's joint hierarchy in its default pose and in the garment's pose (owned;
    // null when none).
    Transformer3D* GetPoseDefaultTransformer3D() const { return m_pPoseDefaultTransformer3D; }
    Transformer3D* GetPoseTransformer3D() const { return m_pPoseTransformer3D; }
    // Resets the pose data, then keeps the identifiers and owned copies of the two joint
    // hierarchies (a null root leaves its copy empty).
    void CreatePoseData(const QString& avatarId, unsigned pelvisId, Transformer3D* defaultRoot,
                        Transformer3D* poseRoot);
    // The copied patterns, then the other copied shapes, in order.
    std::vector<Shape2D*> GetCopiedShapes() const;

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
    Transformer3D* m_pPoseDefaultTransformer3D = nullptr;
    Transformer3D* m_pPoseTransformer3D = nullptr;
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
    // The first table whose name equals name ignoring case; null when none.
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
    // The pattern the picked shape is or lies in, or the picked graphic of a pattern; null
    // when none.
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

    // The paste preview: each copy k (1 to the paste count) at k times the paste offset,
    // mirrored about the copied patterns' centre when asked, linked to the copy before by
    // a guide; the offset's length on the first guide.
    void RenderCopiedData(bool screenCapture, bool showUVGuide, int decimals);
    // The rectangle being created, repeated count times at the step (count >= 0).
    void RenderGhostPositionsOnCreate(int count, const vec2& step);
    // The shape repeated count times, each copy one step on from the one before and
    // linked to it by a dashed line; in the pattern colour when a pattern is created.
    void RenderMultipleShape2DOnCreate(int count, const vec2& step, Shape2D& shape, bool isPattern);

  private:
    void RenderModeOverlay(PATTERN_EDIT_MODE mode, bool screenCapture, bool showUVGuide);
    void RenderEditHint();
    void RenderInnerDartGhost();
    // While a selection is moved: the line from the picked shape's centre to its ghost's,
    // with its length.
    void RenderMoveReadOut(PATTERN_EDIT_MODE mode);

    bool m_bTransparentClear = false;
    bool m_bSeamLineHighlight = false;
    SeamLinePairGroup* m_pEditedSeamLinePairGroup = nullptr;
    // Undo stack (PatternEditorUndo.cpp)
  public:
    // Wraps the record in a new group named after it, adds the clean-up records of the
    // garment's trims to that group, pushes it, brings the 3D garment in line and, for a
    // level above 3, autosaves. The stack owns the record from then on; null is ignored.
    void PushBackUnReStack(UnReFunction* record) override;
    // Drops the redo branch, appends the record as it is and tells the host; nothing else.
    void PushBackUnReStackWithoutSync(UnReFunction* record);
    // One step back or forward; nothing while a mouse button is held, and nothing when
    // there is no step to take.
    void Undo() override;
    void Redo() override;
    // One step back even while a mouse button is held.
    void ForceUndo();
    // Runs one record backwards or forwards with the follow-up (pivot, property panel,
    // 3D synchronisation, reset of the tool's operation); the stack pointer stays.
    void Undo(UnReFunction* record);
    void Redo(UnReFunction* record);
    // Deletes the records above the stack pointer, from the top down, telling the host of
    // each; an empty stack then clears the host's history.
    void ClearUnReStackAboveStackPointer() override;

  private:
    // The host's property panel after a record that changed a value shown there.
    void RefreshPropertyAfterUndo();
    void RefreshPropertyAfterRedo();

    // Moves, rotations and scaling by value (PatternEditorTransformByValue.cpp)
  public:
    // Appends one record per shape a 2D transform of the selection moves, for the world
    // drag dv (the angle in x for a rotation, the factors for a scaling): every selected
    // pattern, except button heads and bindings, which lose their selection instead; then
    // the selected child shapes of every pattern that is not wholly selected, without
    // buttonholes, and for a move prints only when wholly selected. The tree is
    // renumbered first.
    void GetShapePointLineList(TransformType type, std::vector<ShapePointLine>& list,
                               const vec2& dv, TranslatePointLineMode mode, const vec2& pivot);
    // In symmetric edit mode, for a move, with both sets of the symmetric edit held:
    // appends the partner set, each record displaced by dv as the dragged set's frame sees
    // it carried into the partner's (mirrored) frame, its positions saved.
    void MakeShapePointLineListForSymmetricEdit(const vec2& dv, TranslatePointLineMode mode,
                                                std::vector<ShapePointLine>& list);
    // While points, lines or a shape are dragged as ghosts (the picked ghost in range):
    // dv = world position of the ghost's point minus that of the picked shape's point, the
    // picked point or else the first point whose index is not 0; false without one.
    bool GetDVFromPickedPoint(vec2& dv);
    // The same for a picked spline point (kind 2), against the ghost's picked point.
    bool GetDVFromPickedCurvePoint(vec2& dv);
    // The editor itself, else the first hit over the garment's sewing groups, else over
    // the editor's children in order; null when no element bears the id.
    Element* GetElement(int id) override;

  private:
    // The picked shape's ghost while a drag is under way; null otherwise.
    Shape2D* GetPickedGhostForValueEntry();

    // Picking (PatternEditorPicking.cpp)
  public:
    using Editor2D::Pick;
    // The shape under position within the tolerance (world units; callers pass the world
    // length of 6 pixels), among the kinds the flags allow (1 outline points, 2 also curve
    // control points, 4 lines, 8 the handles of the shown selection rectangle, which give
    // the first selected shape, 16 the inside of closed outlines, 32 annotations). An inner
    // shape's point or line wins over its pattern's, and a shape's point over its lines.
    // With shapeOnly a hit gives the shape without a picked point or line; graphicOutline
    // lets the outlines of print textures be picked. A binding shape is never returned.
    Shape2D* Pick(const vec2& position, float tolerance, bool shapeOnly, int flags, Camera* camera,
                  bool graphicOutline) override;
    // Cursor 11 for a shape with a picked point or line; else by its picked handle: 5 to 8
    // for the scale handles (0 and 4, 1 and 5, 2 and 6, 3 and 7), 10 for the rotation
    // handle, 11 for the pivot, 12 for none. Nothing for no shape.
    void MouseCursorUpdateOnPickedShape(const Shape2D* shape, CursorType2& cursor) override;
    // With the notch stretches shown (display bit 0x80) and a picked line of the shape
    // carrying notches: from and to become the stretch between notches (0 and 1 for the
    // line's ends) that holds the shape's picked alpha. Notches within 0.55 mm of an end
    // do not split the line, and stretches shorter than 0.1 mm join the next one. The line
    // tools pass the hover shape.
    void GetNotchPartitionAlpha(Shape2D* shape, float& from, float& to);
    // Unless skip: when some record of the first symmetric-edit list has a selected point
    // or line, every record of that list is selected.
    void SelectFirstSPLAfterFirstSPLSelected(bool skip);
    // No picked sewing, no picked parametric line, picked seam-line part (0, 0).
    void ResetPickedInfo();
    // After a press picked a point or a nearly straight line that is not selected, while
    // editing patterns or curve points: when other points (within 6 pixels) or lines (on
    // each other within 6 pixels of the press, |cos| above 0.9) of the picked shape's
    // pattern or its inner shapes coincide with it, the first of them that is selected
    // becomes the pick.
    void PickFromOverlapPointAndLine(const vec2& position);
    // The selection-mode render (PatternEditorPickingGL.cpp) of the thick lines the display
    // flags show (topstitches and hems with the sewings' stitch pairs, sewings, puckering,
    // outer seam allowances, instruction lines), each under its own name, in a region of
    // 24 pixels around the window pixel (x, y); the hit count (negative when the buffer
    // overflowed). Needs the pattern window's OpenGL context current.
    int OpenGLPick(int x, int y);
    // The instruction line drawn under the world position, or null (also while a lasso is
    // drawn).
    InstructionLine* PickInstructionLine(const vec2& position);
    // The picked part of a seam line, as the sewing edit handlers store it.
    int32_t GetPickedSeamLinePart(int index) const { return m_PickedSeamLinePart[index]; }
    void SetPickedSeamLinePart(int index, int32_t part) { m_PickedSeamLinePart[index] = part; }

  private:
    int32_t m_PickedSeamLinePart[2] = {0, 0};
    // The selection buffer of OpenGLPick: 128 hit records of four values.
    uint32_t m_SelectionBuffer[512] = {};

  public:
    // Button-down dispatch (PatternEditorButtonDown.cpp)
  public:
    // The left button is held with Alt alone while editing patterns or curve points over a
    // picked or hovered shape: Alt-dragging then edits the item instead of navigating.
    bool IsAltMine() override;

    // A mouse press in the pattern window: windowPosition in view pixels (for the
    // begin-of-event step), position in pattern space (snapped there), the cursor to show
    // (left as it is where the press sets none), whether a press on nothing starts a lasso,
    // the pattern already known to be under the pointer (picks are then made on it alone)
    // and the screen position for the tools. The press first goes through BeginButtonDown;
    // then the edit mode decides: a curve-point press picks and selects points (a press on
    // nothing clears the selection unless Shift is held and starts a drag box or lasso),
    // the rectangle, circle, rectangle-texture and dart modes start their ghost points (the
    // inner ones only inside a pattern, else "Please click within a Pattern."), a
    // seam-taping press picks and selects lines, and the tool modes hand the press to the
    // current tool. A changed selection is one undo step; an unchanged one records nothing.
    void ButtonDown(const vec2& windowPosition, vec2 position, CursorType2& cursor, bool lassoPress,
                    Pattern* pattern, vec2 scPosition);
    // Whether Shift was held at the last press.
    bool IsShiftHeldAtPress() const { return m_bShiftHeldAtPress; }

  private:
    // A pick at the press: on the given pattern with a tolerance of 10, else over the
    // editor with 6 pixels.
    Shape2D* PickAtPress(const vec2& position, int flags, Pattern* pattern);
    // A press on nothing: clears the selection unless Shift is held, then starts the lasso
    // or the drag box.
    void EmptyPress(const vec2& position, bool lassoPress);
    // The undo record from the selection before the press to the selection now; null when
    // they are the same (notifyUnchanged then tells the main frame the first selected
    // element).
    UnReSelection* MakeSelectionRecord(std::vector<SelectedElement>& before, bool notifyUnchanged);
    void ToolButtonDown(const vec2& position, bool lassoPress, CursorType2& cursor);
    // The press point lies within some pattern; otherwise the user is told and the
    // operation starts over.
    bool IsPressWithinPattern();
    // The current tool when it draws ghosts; null otherwise.
    PatternWindowGhostBase* GetPressGhostTool() const;
    // The current tool's ghost points become count copies of position, each a plain point.
    void StartGhostAtPress(const vec2& position, int count);
    void CurvePointButtonDown(const vec2& position, CursorType2& cursor, bool lassoPress,
                              Pattern* pattern);
    void SeamTapingButtonDown(const vec2& position, CursorType2& cursor, bool lassoPress,
                              Pattern* pattern);
    // Picks the line under the press and selects it (a lasso press its whole chain of
    // linked lines), or starts a drag box or lasso on nothing; one undo step when the
    // selection changed. The ruler's guide lines are not picked here.
    void TraceButtonDown(const vec2& position, bool lassoPress);
    // Adding instruction lines: the tool and the translation press, the tool first with
    // Shift (when that leaves an instruction line selected, the press ends there).
    void InstructionLineButtonDown(const vec2& position, CursorType2& cursor, bool lassoPress,
                                   Pattern* pattern, const vec2& scPosition);

    bool m_bShiftHeldAtPress = false;

  public:
    // Line lists (PatternEditorLineList.cpp)
  public:
    // Append every line of the garment (or every selected one) with the local-to-world
    // matrix of the shape that owns it, in this order: for each pattern in list order its
    // outline, then the lines of each of its child shapes.
    void GetLineListFromAllShape(LineList& lines, std::vector<mat3>& matrices);
    void GetSelectedLineList(LineList& lines, std::vector<mat3>& matrices);
    // Whether some line of the garment is selected.
    bool IsSelectedLine();
    // Joins the lines (one matrix per line) into one outline in world positions and appends
    // it to out: from the first line, lines whose ends meet (closer than 1.0) the current
    // end are added forward, then, for an outline that does not close, backward from the
    // first line's start; the walk stops at a point already listed.
    void MakePointListOfTraceShape(LineList& lines, std::vector<mat3>& matrices, TraceShape& out);

    // Ghost shapes (PatternEditorGhost.cpp)
  public:
    // Drops the ghosts of the last gesture and makes ghosts of the selected transformers.
    void MakeGhost() override;
    // The selected transformers of the pattern list (the pattern blocks have none here).
    void GetSelectedTransformerList(TransformerList& list) override;
    // Makes ghosts of the transformers in order: shapes inside the ghost of their pattern,
    // patterns (but curved patterns, and trim patterns outside EDIT_UV_GUIDE) as ghost
    // copies with ghosts of their symmetric and instance partners, linked alike. A
    // transformer that has a ghost already only hands its selection to it.
    void MakeGhostFromTFList(TransformerList& list);
    // The ghost of one shape: a ghost pattern of its own without a parent pattern, else
    // its counterpart in the ghost of its pattern, with its symmetric and instance
    // partners.
    void AddGhostShape2D(Shape2D* shape);

    // Unselects the sewings of the garment, then everything below the editor.
    void UnselectRecursive() override;
    // Builds, or drops, the draw-curve point lists of every ghost pattern (for the trace).
    void CreateDrawCurvePointListForTrace();
    void DeleteDrawCurvePointListForTrace();
    // Moves the 2D camera away from reference towards the global pointer position, by a
    // step that grows with the visible width.
    void CameraPanning(const QPoint& reference);
    // Smart panning is on while the global pointer lies within 20 pixels of the 2D view's
    // edge or beyond, and off inside; the view is told either way.
    void SmartPanningOnDragAction();

  private:
    // The ghost of source in the ghost pattern list, or null.
    Pattern* FindGhostPattern(const Pattern* source);
    // A new ghost copy of the pattern, appended to the ghost pattern and ghost shape lists.
    Pattern* AppendGhostPattern(Pattern* source);
    // The ghost of a pattern, made with its partners when it has none yet.
    Pattern* MakeGhostPatternWithPartners(Pattern* pattern);

    // Snapping of moving shapes (PatternEditorSnapping.cpp)
  public:
    // Rebuilds the grid of target edges from the shape: with allLines every line, else the
    // lines that stay put while the selection moves; a pattern adds its inner shapes.
    void MakeSnappingData(Shape2D* shape, bool allLines, bool withReferenceShapes);
    bool IsCreatedSnappingData() const;
    // Rebuilds the moving edges from the ghost of shape (the first ghost with its child
    // index); curve points alone in EDIT_CURVE_POINT. Nothing for a null shape.
    void MakeSelectedSnappingEdgeList(Shape2D* shape);
    // The displacement that makes a moving point land on a target point (first), else on a
    // target line, else (withFixedPoints) a target point on a wholly moving line; (0, 0)
    // when nothing is near. A line stretched between a fixed and a moving end snaps in
    // proportion to how far along it the snapped point lies.
    vec2 GetSnappingDV(bool withFixedPoints);
    // Appends, per pattern and per ghost, the pattern when a corner of the ghost's box lies
    // in the pattern's bounding rectangle.
    void GetAdjacencyPatternListToGhostPatternList(Shape2DList& out);
    // Tack ghosts do not snap: nothing to build.
    void MakeSnappingDataFromGhostBasting() {}
    const std::vector<LineEdge>& GetSnappingEdgeList() const { return m_SnappingEdgeList; }
    const std::vector<LineEdge>& GetSelectedSnappingEdgeList() const
    {
        return m_SelectedSnappingEdgeList;
    }
    // The grid; null before the first MakeSnappingData.
    const EdgeVoxel* GetSnappingVoxel() const { return m_pSnappingVoxel.get(); }

  private:
    // Empties the grid and both edge lists.
    void ClearSnappingEdges();
    // max(0.55 mm, the world length of pixels in the pattern window); 0.55 mm without a
    // view.
    float SnappingRadius(unsigned pixels) const;

    // editor state
    std::unique_ptr<EdgeVoxel> m_pSnappingVoxel;
    std::vector<LineEdge> m_SnappingEdgeList;
    std::vector<LineEdge> m_SelectedSnappingEdgeList;

    // Translation of points, lines and shapes (PatternEditorTranslation.cpp)
  public:
    // The press of the plain editing modes: picks a point, line or shape (only inside
    // pattern when one is given) and selects it, or starts a drag box or a lasso; a changed
    // selection is one undo step.
    void MouseDownTranslation(PATTERN_EDIT_MODE mode, const vec2& pos, const vec2& pickPos,
                              Pattern* pattern, CursorType2& cursor, bool addToSelection,
                              bool lassoPress);
    // The drag: hover marks without a button; with one, the ghosts of the selection (made on
    // the first drag move) follow the pointer, the pivot is dragged, or the drag box grows.
    void MouseMoveTranslation(PATTERN_EDIT_MODE mode, const vec2& pos, CursorType2& cursor,
                              TranslatePointLineMode tplMode, bool shift, bool control,
                              bool patternOnly, bool firstDragMove);
    // The release: a click selects what was picked; a drag moves, turns or scales the
    // selection by the ghost's displacement (held to an axis with Shift, to the picked
    // slopes with Control, snapped when snapping is on) as one undo step. moveVec leaves as
    // the value applied.
    void MouseUpTranslation(PATTERN_EDIT_MODE mode, const vec2& pos, vec2& moveVec,
                            TranslatePointLineMode tplMode, CursorType2& cursor, bool patternOnly,
                            bool shift, bool control);
    // Unlinks, with a message, every symmetric pair whose halves differ in inner shapes,
    // points or lines; true when there was one.
    bool IsBrokenSymmetricPatternSelectedSimultaneously();
    // Advances symmetric editing from the current selection: the first selection becomes
    // the partner set, a second one the dragged set; a whole-shape selection ends it.
    void ProcessSymmetricEdit(TranslatePointLineMode mode, bool keep);
    // The shape whose line lies under pos (6 pixels), which becomes the picked shape.
    Shape2D* PickLine(const vec2& pos, bool flag);
    // Selects the chain of lines joined end to end with the shape's picked line.
    void SelectAllLinkedLines(Shape2D* shape);
    // The release of an arrow key commits the key move as one translation of the
    // selection; Shift and Control as for the 2D editor, with the current transform type.
    void KeyUp(unsigned int key) override;
    // Moves the selection by displacement with undo: into operations when given, else as
    // a step of its own named "Translate". Nothing without a selected shape.
    void TranslateSelected(const vec2& displacement, UnReMultipleOperations* operations,
                           TranslatePointLineMode mode);

  private:
    // A length of pixels in world units at the 2D view's zoom; 0 without a view.
    float PixelsToWorld(unsigned int pixels);

    // Line segmentation for meshing (PatternEditorLineSegmentation.cpp)
  public:
    // Clears and recomputes, for every line of the patterns and of their inner shapes, the
    // split parameters where the mesh needs a vertex (sewing ends, line ends touching other
    // lines, crossings, close curves), and for every pattern its virtual seam point pairs.
    void ComputeLineSegmentationForMeshing(const PatternList& patterns,
                                           const SeamLinePairGroupList& groups);

    // The Delete command (PatternEditorDelete.cpp)
  public:
    // The Delete key of the pattern window: by the edit mode and the selection, it steps
    // back in a lasso or a polygon being drawn, hands the key to the current tool, asks
    // the host to delete selected library entries, or deletes what is selected on the
    // patterns as one undo step named "Delete".
    void Delete();
    // The common tail of deleting the selection: removes the selected patterns, inner
    // shapes, points and lines with everything that hangs on them, unlinks the symmetric
    // partners and instance rings of removed patterns and records it all, as one group
    // "Delete" put into operations, or pushed when operations is null. garmentBefore and
    // selectionBefore are the garment and the selection as the caller took them before
    // it changed anything; the command may refill the selection. Nothing is recorded
    // when nothing was removed.
    void DeleteSelectedObject(ClothItems& garmentBefore,
                              std::vector<SelectedElement>& selectionBefore,
                              UnReMultipleOperations* operations);
    // Whether a shown binding, or one of its strips, is selected; IsBindingSelected also
    // counts a selected shape that a binding runs along.
    bool IsOnlyBindingSelected();
    bool IsBindingSelected();
    // Whether a piping of the garment is selected.
    bool IsPipingSelected();

  private:
    // Asks the host to delete each selected fabric, topstitch style, puckering style and
    // button head and hole style; true when a fabric was selected, which ends the command.
    bool RequestDeletionOfSelectedLibraryEntries(const std::vector<SelectedElement>& selection);
    // Removes the last ghost point with the curve control points placed just before it.
    void DeleteLastPlacedGhostPoint();
    // Whether the sewing being made in the sewing mode has more than its start: a free
    // sewing with ghost positions, a segment sewing past its first line.
    bool IsSewingUnderConstruction(PATTERN_EDIT_MODE mode);
    // The general deletion of Delete, one step "Delete" when anything was removed. When a
    // step fails, what the earlier steps did is rolled back and nothing is recorded.
    void DeleteSelectionAsOneStep(ClothItems& garmentBefore,
                                  std::vector<SelectedElement>& selectionBefore);
    // Selects the tube pattern of every selected piping, so that it goes with the patterns,
    // and lists the pipings.
    std::vector<Piping*> SelectPipingPatternsOfSelectedPipings();
    // Takes the selected decorative stitches, outline puckering and pattern symbols off the
    // patterns, one record per kind into group.
    void DeleteSelectedThickLinesOfAllKinds(const std::vector<SelectedElement>& selectionBefore,
                                            UnReMultipleOperations& group);
    // Tries the deletion of the selected inner shapes and graphics on ghost copies of the
    // selected patterns: false when a pattern that stays and has selected points or lines
    // is then not valid. The garment is not changed.
    bool IsSelectionDeletionValidOnGhosts();
    // Cuts a removed pattern's symmetric link and takes it out of its instance ring, each
    // recorded into group.
    void UnlinkRemovedPattern(Pattern& pattern, UnReMultipleOperations& group);
    // The snapshot record of a deletion: clears the selection, then takes the selection
    // and the tree of transformers after; the rest was taken before the change. The
    // record takes hierarchyBefore.
    UnReChangePatternAndRelatedToPattern* MakeDeletionRecord(
        const QString& name, const std::vector<UndoPatternAndShape*>& patternEntries,
        const std::vector<UndoShapePointLine*>& pointLineEntries, HierarchyDeposit* hierarchyBefore,
        const std::vector<SelectedElement>& selectionBefore, const ClothItems& garmentBefore,
        ClothItems& removed, const SnapshotLibraries& libraries);

    // Deleting sewings (PatternEditorDeleteSewings.cpp)
  public:
    // Takes the selected sewings (withLinked: also those whose symmetric twin or instance
    // is selected) out of the garment's sewing list, clears the selection and the picked
    // sewing, and records it into operations, or pushes it when operations is null.
    // Nothing when no sewing is selected.
    void DeleteSelectedSeamLinePairGroup(UnReMultipleOperations* operations, bool withLinked);
    // Takes back the last line given to the sewing being made (in the free sewing modes
    // also the last ghost point); an emptied side 1 returns to side 0, an emptied side 0
    // starts the operation over.
    void CancelOneStepSewing(PATTERN_EDIT_MODE mode);

    // Seam taping of selected lines (PatternEditorSeamTaping.cpp)
  public:
    // Puts seam taping on (add) or takes it off every selected line of the patterns and
    // their inner shapes that does not have it as asked, as one undo step; false, with
    // nothing recorded, when no line changed.
    bool Set2DLineToSeamTaping(bool add);
    // Takes seam taping off the selected lines.
    bool DeleteSelectedSeamTaping();

    // Thick lines of the selection (PatternEditorDeleteThickLines.cpp)
  public:
    // Whether a decorative stitch, an outline puckering or a pattern symbol of a pattern
    // outline or inner shape is selected.
    bool IsDecorStitchSelected();
    bool IsOuterlinePuckeringSelected();
    bool IsInstructionLineSelected();
    // Take the selected lines of the kind off every pattern outline and inner shape (their
    // owner lists keep them) and unselect them; appends each changed shape and the list it
    // had before. The flag is the callers' and changes nothing.
    void DeleteSelectedDecorStitches(Shape2DList& shapes,
                                     std::vector<ThickParametricLineList>& listsBefore, bool);
    void DeleteSelectedOuterlinePuckerings(Shape2DList& shapes,
                                           std::vector<ThickParametricLineList>& listsBefore, bool);
    void DeleteSelectedInstructionLines(Shape2DList& shapes,
                                        std::vector<ThickParametricLineList>& listsBefore, bool);

    // Trim objects (PatternEditorTrimObjects.cpp)
  public:
    // Whether some trim object of the garment has a selected material mesh.
    bool IsTrimObjectSelected();
    // Selects every trim object; always one selection step.
    void SelectAllTrimObjects();
    // Unglues the selected trim objects from the patterns, one step "Unglue" recording the
    // glue each had; nothing when none is selected.
    void UnglueSelectedTrimObject();
    // Hides the selected visible trim objects, and shows every hidden one, each as one step
    // "Hide Trim"; nothing when no trim changes.
    void HideSelectedTrimObject();
    void ShowAllTrimObjects();
    // Takes every occurrence of the given trims out of the garment's trim list, one step
    // "Delete Trim" into operations, or pushed when operations is null; the trims are not
    // destroyed, and the step is recorded also when none of them was in the list. Nothing
    // for an empty list.
    void DeleteTrimObject(std::vector<TrimObject*> trims, UnReMultipleOperations* operations);
    void DeleteTrimObject(TrimObject* trim, UnReMultipleOperations* operations);
    // The list form with the selected trims, and with all trims; each its own step.
    void DeleteSelectedTrimObject();
    void DeleteAllTrimObjects();

    // Adding garment content (PatternEditorAdd.cpp)
  public:
    // The common add path: puts every item of the bundle into the garment (patterns also
    // into the registry and under the editor), merges the given styles into the
    // registry's libraries and, with select, selects what was added; one undo step, into
    // group when given, else pushed. A non-empty name names the step (the outer group
    // when given). The bundle's sewing list is replaced by the sewings really added; pairs
    // is only handed on to the undo record.
    void AddPatternAndSeamLineAndSubLayerAndFabricAndPipingAndTopStitchStyle(
        ClothItems& items, const FabricLibrary& fabrics,
        const TopStitchStylePropertyLibrary& topStitchStyles,
        const PuckeringPropertyLibrary& puckeringStyles, const SymmetryPairVector& pairs,
        bool select, UnReMultipleOperations* group, const QString& name);
    void AddPatternAndSeamLineAndSubLayerAndFabricAndPipingAndTopStitchStyle(
        ClothItems& items, const FabricLibrary& fabrics,
        const TopStitchStylePropertyLibrary& topStitchStyles,
        const PuckeringPropertyLibrary& puckeringStyles, const SymmetryPairVector& pairs,
        bool select, UnReMultipleOperations* group);
    // The add path for a bundle of patterns alone.
    void AddPattern(const PatternList& patterns, bool select, UnReMultipleOperations* group);
    // Appends the selected patterns of the pattern list, in list order.
    void GetSelectedPatternList(std::vector<Pattern*>& out);
    // Fits the transform box to the shapes and puts both of its pivots at its centre.
    void FitTransformBoxToShapes(const std::vector<Shape2D*>& shapes);

    // Drawing order of the selection (PatternEditorAddOrder.cpp)
  public:
    // Moves the selected patterns and shapes, and their symmetric partners, by the
    // command of Transformer::ChangeChildrenOrder (1: to the end); the pattern list takes
    // the new order. One undo step "Edit Order", into group when given. The second value
    // has no effect.
    void ChangedOrderForSelectedElement(unsigned orderType, unsigned unused,
                                        UnReMultipleOperations* group);
    // Brings the positions the patterns keep in line with the pattern list.
    void UpdateOrderByIndex();

    // Adding inner shapes (PatternEditorAddShapes.cpp)
  public:
    // Adds the shapes to the pattern as inner shapes (copies of them to every pattern
    // linked to it), and the sewings with their symmetric partners; with select the new
    // shapes end selected. One undo record, into group when given, else pushed.
    void AddShapeAndSeamLineGroup(Pattern* pattern, const Shape2DList& shapes,
                                  const SeamLinePairGroupList& sewings, bool select,
                                  UnReMultipleOperations* group);
    // The same for shape list i on pattern i (the sewings go with the first pattern), as
    // one step "Add Shapes".
    void AddShapeAndSeamLineGroup(const PatternList& patterns,
                                  const std::vector<Shape2DList>& shapeLists,
                                  const SeamLinePairGroupList& sewings, bool select,
                                  UnReMultipleOperations* group);
    void AddShape(Pattern* pattern, const Shape2DList& shapes, bool select,
                  UnReMultipleOperations* group);
    void AddShape(const PatternList& patterns, const std::vector<Shape2DList>& shapeLists,
                  bool select, UnReMultipleOperations* group);
    // Appends the symmetric partner of every sewing of the garment and of the list that
    // can have one and has none yet.
    void CreateRemainSymmetricSLPGroup(SeamLinePairGroupList& sewings);

    // Adding graphics (PatternEditorAddGraphics.cpp)
  public:
    // Appends graphics list i to pattern i (the counts must be equal) and selects them;
    // buttonholes among them end alone selected and last in the drawing order. One undo
    // step, into group when given, else pushed.
    void AddPrintTexture(const PatternList& patterns, const std::vector<PrintTextureList>& lists,
                         UnReMultipleOperations* group);
    void AddPrintTexture(Pattern* pattern, const PrintTextureList& graphics,
                         UnReMultipleOperations* group);
    void AddPrintTexture(Pattern* pattern, PrintTexture* graphic, UnReMultipleOperations* group);

    // Removing symmetry, instances and linked editing (PatternEditorLinks.cpp)
  public:
    // RemoveSymmetry on the selected patterns.
    void RemoveSymmetryOnSelectedPattern(UnReMultipleOperations* group);
    // "Remove Symmetry": unlinks the patterns from their symmetric partners, after the
    // M:N sewings related to them were split into 1:1 sewings. Nothing is recorded when
    // no pattern has a partner; a failed split is rolled back with a message.
    void RemoveSymmetry(const std::vector<Pattern*>& patterns, UnReMultipleOperations* group);
    // RemoveInstance on the selected patterns.
    void RemoveInstanceOnSelectedPattern(bool wholeRing, UnReMultipleOperations* group);
    // "Remove Instance": each pattern leaves its instance ring (wholeRing: the ring is
    // dissolved). The step is recorded also when it holds nothing.
    void RemoveInstance(const std::vector<Pattern*>& patterns, bool wholeRing,
                        UnReMultipleOperations* group);
    // "Remove Linked Editing" on the selected patterns: their symmetry when any has a
    // partner, else their instances.
    void RemoveLinkedEditing(UnReMultipleOperations* group);
    // Splits the selected M:N sewings into 1:1 sewings; false when that failed (the
    // message is shown only without a group).
    bool SplitSelectedMtoNSewing(UnReMultipleOperations* group);
    // Unlinks, without a record, the symmetric sewings related to a or b; the broken
    // pairs are appended to pairs.
    void RemoveSymmetryOnRelatedSLPGroup(Pattern* a, Pattern* b, SymmetryPairVector& pairs);
    // Appends the sewings of the garment that involve the pattern; with mtoNOnly only the
    // M:N sewings among them.
    void GetRelatedSeamLinePairGroupListWithPattern(Pattern* pattern, SeamLinePairGroupList& out,
                                                    bool mtoNOnly);
    // Appends, in garment order, the sewings that involve one of the patterns (only the M:N
    // ones with mtoNOnly) (PatternEditorRelatedSewings.cpp).
    void GetRelatedSeamLinePairGroupListWithPatternList(PatternList& patterns,
                                                        SeamLinePairGroupList& out, bool mtoNOnly);
    // Appends, in garment order and once each, the sewings with a seam line on the shape
    // (PatternEditorRelatedSewings.cpp).
    void GetRelatedSeamLinePairGroupListWithShape2D(Shape2D* shape, SeamLinePairGroupList& out,
                                                    bool mtoNOnly);

    // Deleting dangling items (PatternEditorDanglings.cpp)
  public:
    // Whether the pattern is in the editor's pattern list; false for null.
    bool DoesExist(Pattern* pattern);
    // Whether the line's shape lies in the editor's tree and that shape's lines still hold
    // the line's start and end lines.
    bool DoesExist(ParametricLine* line);
    // Moves every item left hanging on vanished patterns, shapes or lines out of the
    // editor's lists into the matching lists of removed (nothing is destroyed), in this
    // order: sewings, pipings, zippers, sewings once more for those the earlier removals
    // cut loose, sub-layer relations, tacks, line tacks, button pairings, garment
    // measures, trim objects.
    void DeleteDanglings(ClothItems& removed);
    // Sewings with a line that no longer exists; a sewing that belongs to a trim (not
    // editable) only leaves the editor's list.
    void DeleteDanglingSeamLinePairGroup(SeamLinePairGroupList& removed);
    // Sub-layer relations whose main or sub pattern is gone.
    void DeleteDanglingSubLayer(std::vector<SubLayer>& removed);
    // Tacks with a point on a pattern that is gone; a tack without points stays.
    void DeleteDanglingBasting(std::vector<Basting*>& removed);
    // Line tacks one of whose tacks is dangling by the tack rule.
    void DeleteDanglingTackLine(std::vector<TackLinePair*>& removed);
    // Pipings on a vanished pattern (first pass), then pipings whose own sewings run on a
    // line that is gone (second pass over the pipings kept). A removed piping's tube
    // pattern leaves the tree and the pattern list but goes into no list of removed.
    void DeleteDanglingPiping(std::vector<Piping*>& removed);
    // Zippers that are no longer valid; their teeth and zip-up sewings only leave the
    // editor's sewing list.
    void DeleteDanglingZipper(std::vector<Zipper*>& removed);
    // Pairings whose head or hole, or the pattern under either's first sewing area, left
    // the garment.
    void DeleteDanglingButtonArbiter(std::vector<ButtonArbiter*>& removed);
    // Measures that refer to a pattern no longer in the garment.
    void DeleteDanglingGarmentMeasure(std::vector<GarmentMeasure*>& removed);
    // Trim objects glued to a pattern that is gone; every trim object when no pattern is
    // left. A trim glued to nothing stays while there are patterns.
    void DeleteDanglingTrimObject(std::vector<TrimObject*>& removed);
    // Bindings that are no longer valid, each after the strips, binding shapes and sewings
    // of all its lines left the garment. Not part of DeleteDanglings.
    void DeleteDanglingBinding(std::vector<Binding*>& removed);

  private:
    // A removed trim's own pattern leaves the tree and the pattern list (found at its
    // stored position) and the positions are renumbered; nothing for a pattern that is
    // not in the garment.
    void RemoveTrimPattern(Pattern* pattern);
    // A tack with a point on a pattern that is not in the garment.
    bool IsDanglingBasting(Basting* basting);

  public:
    // Deleting the selection's children (PatternEditorDeleteChildren.cpp)
  public:
    // Takes out of the garment the patterns to be deleted, the selected inner shapes of
    // the remaining patterns (one entry per pattern in patternEntries) and everything
    // left dangling, which all go into removed. Neither the selection nor the undo stack
    // is touched: the caller records the change.
    void DeleteSelectedObject(std::vector<UndoPatternAndShape*>& patternEntries,
                              std::vector<UndoShapePointLine*>& pointLineEntries,
                              ClothItems& removed, std::map<Pattern*, Pattern*>& symmetryMap);
    // Removes the selected patterns from the editor's pattern list and tree.
    void DeleteAllSelectedPattern();

    // Keeping parametric lines across line changes (PatternEditorParametricLines.cpp)
  public:
    // Records the lines of the shape, in outline order, whose start or end point is
    // selected, as BackupParametricLinesFromLines does. Nothing for a null shape.
    void BackupParametricLines(std::vector<ParamDataForShapeModif>& records, Shape2D* shape);
    // Appends, before the lines are replaced, one record per end of every parametric line
    // (sewing sides, seam-line stitches and puckerings, decorative stitches, outline
    // puckering, pipings, zipper teeth, bindings) that lies on one of the lines or on a line
    // linked to it, then one record per sewing that runs over them without such an end.
    // Nothing for a null shape or no lines.
    void BackupParametricLinesFromLines(std::vector<ParamDataForShapeModif>& records,
                                        Shape2D* shape, std::vector<Line*> lines);
    // After the run oldLines (a copy, its lines still alive) was replaced by newLines, moves
    // every recorded end to the place along the new run that corresponds to the old one and
    // empties the seam line pairs of the recorded sewings. firstIsKept / lastIsKept: the
    // first / last new line is the remaining part of the first / last old line.
    void UpdateParametricLinesFromSwapLines(std::vector<ParamDataForShapeModif>& records,
                                            LineList& oldLines, LineList& newLines,
                                            bool firstIsKept, bool lastIsKept);
    // After lines were merged through removed points into curves (replaced holds each old
    // line with the new line that took its place), moves every recorded end onto its new
    // line and empties the seam line pairs of the recorded sewings. pointRatios is not used.
    void UpdateParametricLinesFromNewLines(std::vector<ParamDataForShapeModif>& records,
                                           std::vector<std::pair<Line*, Line*>>& replaced,
                                           std::vector<std::pair<Point*, float>>& pointRatios);
    // Fills out (not owning) with the garment's sewings followed by the sewings that join
    // pattern blocks to patterns.
    void GetSeamLinePairGroupListWithPBtoP(SeamLinePairGroupList& out) const;

    // Button placement (PatternEditorButtons.cpp)
  public:
    // Empties out, then appends the garment's real patterns (no button heads, curved, trim,
    // block or dummy patterns), in garment order.
    void GetRealPatternList(std::vector<Pattern*>& out);
    // Append (never clear) the buttons that pass the scan: heads from the pattern list in
    // list order; holes from the graphics lists of the patterns in pattern order, then list
    // order; the base list gives the heads first, then the holes.
    void GetButtonHeadList(std::vector<ButtonHead*>& out, ButtonItemScanType scan);
    void GetButtonHoleList(std::vector<ButtonHole*>& out, ButtonItemScanType scan);
    void GetButtonBaseList(std::vector<ButtonBase*>& out, ButtonItemScanType scan);
    // The sewing area (with a centre valid for rendering) nearest the pattern-window
    // position, when it lies at most 5 away; item is emptied otherwise. On equal distances
    // the first found stays.
    bool PickButtonItem(const vec2& position, ButtonItem& item);
    // The ray through the layers under a point: from its 3D position along its triangle's
    // normal, reversed for face 0. Nothing is written for a point not valid for rendering.
    void ComputeRaySourceAndDirection(ParametricPoint& point, BTN_FACE_TYPE face, vec3& source,
                                      vec3& direction);
    // Adds the ray's hits on the 3D garment's patterns (not curved or trim patterns) in
    // order of distance, an equal distance after the entries already there; a hit within
    // 0.001 of an entry on the same pattern is dropped. hits must hold exactly the start
    // point at distance 0 on entry.
    void ComputeOrderedHitParametricPointList(vec3& source, vec3& direction,
                                              std::vector<std::pair<ParametricPoint, float>>& hits);
    // The centre and face of each sewing layer under the point: the point itself with face,
    // then the hits that follow each other by less than 50 mm, at most maxLayers. Empty
    // without a 3D garment or for a point not valid for rendering.
    void ComputeCenterAndFacetypeList(ParametricPoint& point, unsigned maxLayers,
                                      BTN_FACE_TYPE face, std::vector<ParametricPoint>& centres,
                                      std::vector<BTN_FACE_TYPE>& faces);
    // Puts the heads (with useSelection the selected ones instead) back to rest on their
    // points; one undo record "Reset 3D Position" into the group, or pushed without one.
    // Nothing for an empty list.
    void ResetButtonHeadPosition(std::vector<ButtonHead*>& heads, bool useSelection,
                                 UnReMultipleOperations* group);
    // Flips the attached side of the selected heads and puts them back to rest; undo record
    // "Flip buttons". Nothing without a selected head.
    void FlipButtons(UnReMultipleOperations* group);
    // Asks for a layer count (starting from that of the first button whose first area is
    // selected) and gives it to every such head, then hole; undo record "Edit Button" when
    // one changed. Nothing on cancel, for 0, or without such a button.
    void SetNumberOfSewingLayersForSelectedButtonItems(UnReMultipleOperations* group);
    // The button-item snapshot of an undo record: the heads, then the holes, that count for
    // the scan and are bound to before[k] (with testInside: lie inside after[k] in 2D) for
    // some k, each once with a copy of its sewing areas and its matrix; with recordGraphics
    // each matched before[k] of a hole and a copy of its graphics list. before and after
    // have the same length.
    void SetUndoInfoOnChangingButtonItems(
        const PatternList& before, const PatternList& after, std::vector<ButtonHead*>& heads,
        std::vector<ButtonHole*>& holes, std::vector<std::vector<ButtonSewingArea>>& areas,
        std::vector<mat4>& headMatrices, std::vector<mat3>& holeMatrices, PatternList& patterns,
        std::vector<PrintTextureList>& graphics, bool recordGraphics, bool testInside,
        ButtonItemScanType scan);

  private:
    // Saves the heads' areas and matrices, runs change on each, puts each back to rest and
    // records the change under name into the group or onto the stack.
    template <typename Change>
    void RestButtonHeadsWithUndo(std::vector<ButtonHead*>& heads, const QString& name,
                                 UnReMultipleOperations* group, Change change);
    // The record into the group, or onto the undo stack without one.
    void PushButtonRecord(UnReFunction* record, UnReMultipleOperations* group);

    // Bindings kept in step with patterns (PatternEditorBindings.cpp)
  public:
    // Whether a binding of the list runs on the pattern.
    bool HasBindingPattern(Pattern* pattern);
    // The first binding to which the element belongs (itself or one of its strips), else
    // null.
    Binding* GetBinding(Element* element);
    // The first binding with an item on the strip, else null.
    Binding* GetBinding(const BindingPattern* strip);
    // Adds the strip of every item, of every binding, on the pattern; nothing for null.
    void GetBindingPatternFromConnectedPattern(Pattern* pattern, std::set<Pattern*>& strips);
    // Whether the sewing belongs to a binding; false for null.
    bool IsBindingSeamLinePairGroup(SeamLinePairGroup* sewing);
    // Before meshing: in every binding sewing, a pair whose first (else second) seam line
    // runs as a closed loop on one of the binding's strips loses the lines at its index on
    // both sides, and the sewing is scanned again until no such pair is left.
    void RemoveIncorrectSeamLinePairGroupForBinding();
    // Takes the bindings out of the garment with their strips, shapes and sewings, as one
    // record into the group, or a step "Delete Binding" without one. Nothing for an empty
    // list; a 3D garment must exist.
    void DeleteBinding(const std::vector<Binding*>& bindings, UnReMultipleOperations* group);
    // Before the patterns go: a binding wholly on them is deleted, one partly on them loses
    // its items there (UpdateRelatedBinding).
    void DeleteBindinFormSeletedPattern(const std::vector<Pattern*>& patterns,
                                        UnReMultipleOperations* group);
    void DeleteBindinFormSeletedPattern(Pattern* pattern, UnReMultipleOperations* group);
    // Deletes the bindings that report IsOnlyBindingSelected, as one step.
    void DeleteSelectedBinding();
    // Each binding that runs partly on the (non-empty) patterns loses the items tied to them:
    // their strips, shapes, sewings and lines go, the rest is laid out again (level 6). One
    // record "Edit Binding" into the group, or onto the stack without one.
    void UpdateRelatedBinding(const std::vector<Binding*>& bindings,
                              const std::vector<Pattern*>& patterns, UnReMultipleOperations* group);

  private:
    // Appends a snapshot of the pattern unless one of a pattern linked to it is there.
    static void AddBindingPatternSnapshot(std::vector<UndoPatternAndShape*>& snapshots,
                                          Pattern* pattern);

    // Deleting curve points and shot lines (PatternEditorCurvePoints.cpp)
  public:
    // Removes the selected curve points of every pattern, line by line after its kind,
    // recording into group, or into a new group "Delete" that is pushed. With checkValid a
    // line whose change leaves its pattern invalid is put back. True when a line changed.
    bool DeleteSelectedCurvePoint(UnReMultipleOperations* group, bool checkValid);
    // Removes the selected curve points of the first line of the shape that has any, after
    // trying the change on a temporary copy of the pattern. collapsed is set when the change
    // was refused because a closed one-line outline would collapse. True when it changed.
    bool DeleteCurvePointLine(Shape2D* shape, bool& collapsed, UnReMultipleOperations* group,
                              bool checkValid);
    // Removes one or both handles of a cubic Bezier line: a single selected handle is moved
    // onto its point and bound, both (or one whose partner is bound) make the line straight.
    // A trial changes the line only: no records, no refresh. False for another kind of line
    // or when no handle is selected.
    bool DeleteBezierCurveHandleLine(Shape2D* shape, Line* line, UnReMultipleOperations* group,
                                     bool trial);
    // "Delete All Curve Points": every selected curved line becomes straight; rolled back as
    // a whole when a step fails or a pattern is left invalid.
    void DeleteCurvePointToSelectedLine();
    // "Delete All Overlapping Points": every line shorter than 0.55 mm is merged away.
    void DeleteShotLine();
    // The shot lines of one shape; false when a point conversion failed.
    bool DeleteShotLineToShape(Shape2D* shape, UnReMultipleOperations* group);
    // Whether a curved line (or, in EDIT_CURVE_POINT, a spline control point) is selected.
    bool IsSelectedCurveLine();
    // With no pattern selected: whether some selected inner shape is closed.
    bool HasSelectedClosedInnerShapeWithoutPattern();
    // Whether some outline-to-outline seam line pair has a side without mesh points.
    bool IsAbnormalSeamLineExist();

    // Line geometry steps of the editing commands (PatternEditorLineGeometry.cpp)
  public:
    // Undoes the record at once (with the pivot it carries) and deletes it; nothing reaches
    // the undo stack. Null is ignored.
    void RollBackAndDeleteUndoFunction(UnReFunction* record);
    // Moves each point to its target (local coordinates; the instances and the symmetric
    // twin follow through the shape's refresh) and tells whether the parent pattern and its
    // linked patterns are still valid. Unless trial, the move is recorded into group.
    bool TranslatePointList(Shape2D* shape, const PointList& points,
                            const std::vector<vec2>& targets, UnReMultipleOperations* group,
                            bool trial);
    // Turns every selected outline point of the shape into a curve point by merging the
    // lines at it into one line (mode 0: fitted to the merged lines' curve positions only,
    // else a spline through the points), keeping the parametric lines on them attached;
    // with checkValid a change that leaves the pattern invalid is refused. Records an
    // UnReMergeLine into group, or pushes it alone. False when nothing was converted.
    bool ConvertStraightPointToCurvePoint(Shape2D* shape, int mode, UnReMultipleOperations* group,
                                          bool checkValid);

    // Garment-wide 3D positions and fabric defaults (PatternEditorGarmentWide.cpp)
  public:
    // A copy of every pattern's 3D vertex positions, one array per pattern in garment order;
    // the table and its arrays are the caller's (delete[] each, then the table).
    vec3** SaveGarment3DPosition();
    // Copies a table made by SaveGarment3DPosition for the same patterns back, unchecked.
    void LoadGarment3DPosition(vec3** snapshot);
    // Clears the mesh topology tables of every pattern.
    void ClearMeshTopologyInfo();
    // Resets both nonlinear bending curves of the fabric to (0, 0), (90, 5000), (180, 10000).
    void SetNonlinearBendingStiffnessValue(std::shared_ptr<Fabric> fabric);

    // Garment mesh topology (PatternEditorGarmentWide.cpp)
  public:
    // Clears every pattern's topology, renumbers the patterns, then builds each pattern's
    // topology in garment order and gives it the number of 3D triangles before it.
    void ConstructMeshTopologyInfo();

    // Garment measures carried over a cut or merge (PatternEditorGarmentWide.cpp)
  public:
    // Moves every garment measure that lies on the old patterns onto their successors (one
    // 2D transform per old pattern) and, when the garment has measures, records their
    // states from before the move as one UnReEditGarmentMeasure into operations.
    void ImmigrateGarmentList(const PatternList& patterns, const std::vector<mat3>& transforms,
                              UnReMultipleOperations* operations);
    // Appends one copy per measure, in order, made by the measure's own Copy (null where
    // that fails). A lone circumference member gets a null entry: its whole-data copy is
    // not available here, and the entry keeps the list parallel to measures.
    void SetUndoInfoOnEditingGarmentMeasure(const std::vector<GarmentMeasure*>& measures,
                                            std::vector<GarmentMeasure*>& copies);

    // Names of copies (PatternEditorCopyNames.cpp)
  public:
    // The name for a copy of an element named name: its trailing number raised to the
    // first one that no name of the same stem uses, or "_1" (or "1" after a stem ending in
    // "_") appended; the name itself when no name of its stem is taken. Taken are the names
    // of the garment's patterns, their inner shapes and graphics, of the avatar's elements,
    // and the extra names (copies named already but not yet in the garment).
    QString GetCopiedPatternName(const QString& name, const QStringList& extraNames);
    // The length of the stem: where the run of ASCII digits at the end of the name begins.
    static int GetSeparatorBetweenCharAndNum(const QString& name);
    // Adds the number of every name whose stem is stem, stem + "_", or stem without its
    // trailing "_" (0 for a name without number, or one too large for an int).
    static void GetNumberPartFromMatchingName(const QString& stem,
                                              const std::vector<QString>& names,
                                              std::set<int>& numbers);
    // Hands the garment's size names to the registry's main frame; nothing without one.
    void SetSizeComboBox(std::vector<QString>& sizeNames) override;

    // Copy buffer and Copy (PatternEditorCopy.cpp)
  public:
    // Replaces the copy buffer by copies of the selection (patterns with the sewings and
    // sublayers among them, inner shapes of patterns not copied whole with the sewings among
    // each pattern's copied shapes, selected graphics); with
    // toClipboard the selection is then written to the system clipboard.
    void Copy(bool toClipboard);
    // Appends a copy of each source to copies, and the sewings and sublayers among the
    // sources rebuilt on those copies.
    void Copy(const PatternList& sources, PatternList& copies, SeamLinePairGroupList& sewings,
              std::vector<SubLayer>& subLayers);
    // Rebuilds each sewing on the copies (copies[i] being the copy of sources[i]) and
    // appends those keeping a line on both sides to result, symmetric pairs linked again;
    // for a symmetric paste each copy becomes the symmetric partner of the sewing its
    // source was copied from.
    void TransferSeamLinePairGroupList(const PatternList& sources,
                                       const SeamLinePairGroupList& sewings,
                                       const PatternList& copies, SeamLinePairGroupList& result);
    // The same for copies of shapes of one pattern (the pattern that owns or receives them;
    // the lines follow the shapes alone).
    void TransferSeamLinePairGroupList(const Shape2DList& sources,
                                       const SeamLinePairGroupList& sewings, Pattern* pattern,
                                       const Shape2DList& copies, SeamLinePairGroupList& result);
    // result becomes the sublayers whose two patterns are among the sources, on the copies.
    static void TransferSubLayerList(const PatternList& sources,
                                     const std::vector<SubLayer>& subLayers,
                                     const PatternList& copies, std::vector<SubLayer>& result);
    // out becomes the garment's sewings whose lines all lie on the given patterns (shapes).
    void GetSeamLinePairGroupListIn(const PatternList& patterns, SeamLinePairGroupList& out);
    void GetSeamLinePairGroupListIn(const Shape2DList& shapes, SeamLinePairGroupList& out);
    // out becomes the garment's sublayers whose main and sub pattern are both among patterns.
    void GetSubLayerListIn(const PatternList& patterns, std::vector<SubLayer>& out);
    // For each copied source pattern its copy in the buffer (Paste replaces the value by
    // the pattern it pasted last for that source).
    std::map<Pattern*, Pattern*>& GetCopiedPatternMap() { return m_CopiedPatternMap; }
    // The centre of what Paste would place: the copied patterns', else the copied inner
    // shapes' paste anchor, else the copied graphics', else (0, 0).
    vec2 GetCenterPositionToCopiedShape();
    // The current tool's moving point minus that centre; (0, 0) with nothing copied or
    // when the current tool draws no ghosts.
    vec2 GetCopiedMovingVecToCurMovingMousePosition();
    void GetCopiedBastingList(std::vector<Basting*>& out) const { out = m_CopiedBastingList; }
    // Copies of the selected graphics (each with its source's world matrix and parent
    // pattern), and the repeat type of each source, in the same order.
    PrintTextureList& GetCopiedPrintTextureList() { return m_CopiedPrintTextureList; }
    const std::vector<int32_t>& GetCopiedRepeatTypeList() const { return m_CopiedRepeatTypeList; }
    bool IsCopiedPatternList() const { return !m_CopiedPatternList.empty(); }
    bool IsCopiedInnerShapeList() const { return !m_CopiedShapeList.empty(); }
    bool IsCopiedPrintTextureList() const { return !m_CopiedPrintTextureList.empty(); }
    bool IsCopiedBastingList() const { return !m_CopiedBastingList.empty(); }
    // Some copied pattern comes from a pattern with a symmetric partner (its instances
    // searched too).
    bool IsCopiedSymmetricPatternList();
    // Every copied pattern whose source is known still has it in the garment.
    bool IsCopiedPatternExistInPatternEditor();

  private:
    // The selected graphics of the copyable patterns into the buffer.
    void CopySelectedPrintTextures(const PatternList& patterns);

    std::map<Pattern*, Pattern*> m_CopiedPatternMap;
    PrintTextureList m_CopiedPrintTextureList{true};
    std::vector<int32_t> m_CopiedRepeatTypeList;

    // System clipboard exchange (PatternEditorClipboard.cpp)
  public:
    // The clipboard format of copied garment data: the product id + "_copy".
    static QString GetClipBoardCopyFormat();
    // Writes the selected patterns, their sewings and sublayers, the styles they use and
    // what the copy buffer holds to the system clipboard, and the files they use to the
    // copy folder.
    void CopyToClipBoard();
    // The pattern-editor part of the clipboard data: "mapPatternList",
    // "mapSeamLinePairGroup", "listSubLayer".
    void SaveSelectedPatternToMap(TSVariantMap& map);
    // Paste mode starts: clipboard data of another running copy replaces the copy buffer
    // by its patterns for the ghost. Our own data, none, and data that cannot be read or
    // names no process are left alone (the last two with a message).
    void ReadClipBoardCopyDataForGhost();

    // Paste (PatternEditorPaste.cpp)
  public:
    // Pastes fresh copies of the copy buffer for a click at position (2D world): the
    // copied patterns, each pass (the paste count) one step further on, as plain or
    // mirrored copies, symmetric clones (mirrored partners of their sources) or instance
    // clones (mirrored: partners sewn apart), with the sewings and sublayers among them,
    // added selected as one step "Paste" (into outer when given). Refusals tell the user
    // why; every paste ends in the mode before paste mode. The buffer stays as it is.
    void Paste(const vec2& position, const OffsetForPastePattern& step,
               UnReMultipleOperations* outer);
    // For the host's menu: some pattern with a symmetric partner of its own (its instances
    // not searched) has a selected graphic (buttonholes included).
    bool IsSelectedPrintTextureInSymmetricPattern();

  private:
    // The checks before a paste: true (after the message, if any) when nothing is pasted.
    bool IsPasteRefused(const vec2& position);
    // The pattern under position (6 pixels, lines and insides); null when none.
    Pattern* GetPasteTarget(const vec2& position);
    // The copied patterns' 2D and 3D centres; mirrored copies turn about the copied
    // patterns' edge on the side of the click, or about their centre for a click within
    // their x-range.
    void GetPasteMirrorCentres(float clickX, bool mirror, vec2& centre2D, vec3& centre3D);
    void PastePatterns(const vec2& position, const OffsetForPastePattern& step,
                       UnReMultipleOperations* outer);
    // Links the copies of one pass as their sources are linked among themselves:
    // symmetric partners (not for instance clones) and instance rings, with the records.
    void LinkPastedCopies(const std::vector<Pattern*>& sources, const std::vector<Pattern*>& copies,
                          bool instanceClone, UnReMultipleOperations& record);
    // Splits the garment's M:N sewings that the new symmetric links no longer allow.
    void SplitImpossibleMtoNSewings(UnReMultipleOperations& record);
    // Copied inner shapes (no patterns copied) go into the pattern under the click, each
    // pass a step further on, after a trial on a copy of that pattern shows that they keep
    // it valid; one step of the add path.
    void PasteInnerShapes(const vec2& position, const OffsetForPastePattern& step);
    // Assigning and loading fabrics (PatternEditorFabrics.cpp)
  public:
    // Puts the fabric on the shapes that do not wear that very fabric (button items are
    // skipped) and pushes "Assign Fabric", also when no shape changed.
    void ChangeFabric(const std::vector<FabricShape2D*>& shapes, std::shared_ptr<Fabric> fabric);
    // A fabric dropped at position: the drop pick, then the selected brothers of the
    // target; a graphic under the drop ends it silently.
    void ChangeFabric(std::shared_ptr<Fabric> fabric, const vec2& position);
    void ChangeFabricWithSelectedBrother(FabricShape2D* shape, std::shared_ptr<Fabric> fabric);
    // Loads the fabric file, reuses an equal listed fabric or adds the loaded one, puts it on
    // the shapes whose fabric differs by content and pushes "Load Fabric". A file that does
    // not load changes and records nothing.
    void LoadFabric(const QString& path, const std::vector<FabricShape2D*>& shapes,
                    const std::vector<SelectedElement>& selectionBefore);
    void LoadFabric(const QString& path, const vec2& position);
    void LoadFabricWithSelectedBrother(FabricShape2D* shape, const QString& path);
    // Whether some shape wears that very fabric and the shapes hold every use of it among
    // the garment's patterns.
    bool IsUsingFabricAllSelectedPattern(std::shared_ptr<Fabric> fabric,
                                         const std::vector<FabricShape2D*>& shapes);
    // The garment pattern whose material mesh is mesh: the front face, or for a thick
    // pattern front, back and side; null when none.
    Pattern* GetPattern(MatMesh* mesh);
    // The drop pick of dropped fabrics, textures and button styles: the pattern, the
    // pattern of an inner shape, or the graphic under position (6 pixels), made the only
    // selected element unless it is selected already. Null when nothing is there; then
    // noTargetMessage, when not empty, is shown.
    FabricShape2D* PickDropTarget(const vec2& position, const QString& noTargetMessage);
    // The 2D texture gizmo of the grain-line and graphic modes.
    TextureEdit& GetTextureEdit() { return m_TextureEdit; }

  private:
    TextureEdit m_TextureEdit;

    // Graphics on patterns (PatternEditorGraphics.cpp)
  public:
    // The selected graphics (buttonholes included) of the garment's patterns, in pattern
    // order and then list order; out is cleared first. True when there is one.
    bool GetSelectedPrintTextureShapeList(Shape2DList& out);
    bool GetSelectedPrintTextureList(PrintTextureList& out);
    // The transform of the graphic gizmo's held handle; false, with type 12 (none), for an
    // edit mode that names no handle.
    bool GetTransformTypeFromPrintTextureEditMode(TransformType& type);
    // Whether a graphic is being moved with the gizmo: graphic mode, a wholly selected
    // picked graphic, the active gizmo held by its move handle, and ghosts made.
    virtual bool IsOnTransformPrintTextureShapeMove();
    // The scale shown while the graphic gizmo drags: percent (scale times 100), the
    // selected graphics' tight extent and that extent scaled. False, leaving all three at
    // (0, 0), without a selected graphic, a valid extent or a held handle.
    bool GetCurrentScaleValueForSelectingPrintTextureShape(vec2& percent, vec2& scaledExtent,
                                                           vec2& extent);
    // Gives the selected graphics the repeat type as one undo step; nothing is recorded
    // when no graphic changes (a value above 3 changes none).
    void RepeatPrintTexture(GraphicRepeatType repeat);
    // The message box "Show Graphic Inner Pattern (All)".
    void ShowGraphicInnerPatternAll();
    // Inserts a graphic built by the caller with the artwork of the file (page 0).
    void InsertPrintTexture(Pattern* pattern, PrintTexture* graphic, const QString& path);
    // The common insert path: the artwork (the page of an AI or PDF document, else the
    // image) goes onto the front of the graphic's fabric in every colourway, the graphic is
    // added to the pattern as one undo step and the host is told. The graphic must wear a
    // fabric (an internal error otherwise).
    void AddPrintTextureFabric_(Pattern* pattern, PrintTexture* graphic, const QString& path,
                                int page);
    // The graphic gizmo of the graphic mode, and the gizmo that holds the scale and angle
    // of the drag in progress.
    TextureEdit& GetPrintTextureEdit() { return m_PrintTextureEdit; }
    TextureEdit& GetPrintTextureTransformEdit() { return m_PrintTextureTransformEdit; }

  private:
    TextureEdit m_PrintTextureEdit;
    TextureEdit m_PrintTextureTransformEdit;

    // Segment sets for meshing (PatternEditorSegmentSets.cpp)
  public:
    // The first stage of meshing preparation: every outline and inner shape is cut into
    // segments at its segmentation points, each segment in a set of its own in the editor's
    // segment-set list, the patterns' virtual sewings are made into virtualSewings, and
    // meshingSewings receives the input sewings (with wholeGarment only) and the virtual
    // sewings. Valid pairs of meshingSewings then get their seam lines' segment lists (the
    // k-th segments of both sides in one set), the others empty ones. False when the
    // sewings could not be synchronised with the segment sets.
    bool MakeSegmentSetList(bool wholeGarment, const PatternList& patterns,
                            const SeamLinePairGroupList& inputSewings,
                            SeamLinePairGroupList& virtualSewings,
                            SeamLinePairGroupList& meshingSewings);

    // Sewing synchronisation for meshing (PatternEditorSewingSync.cpp)
  public:
    // Makes the segment sets agree with the sewings: for every seam line pair the two sides'
    // pieces are matched from their ends, merged where they begin at the same fraction and
    // split where they do not. The input sewings lead meshingSewings. False when an
    // overlapping input sewing was found under checkOverlap (the sewing recorded, the
    // message shown with showMessage) or when both sides met one segment set; a pair that
    // cannot be matched is marked invalid and left out of meshing.
    bool SyncSeamLinePairGroup(const PatternList& patterns, SeamLinePairGroupList& meshingSewings,
                               const SeamLinePairGroupList& inputSewings,
                               SeamLinePairGroupList& virtualSewings, bool checkOverlap,
                               bool showMessage, bool forMesh);
    // Whether the pair's boundary segment sets under one side are shared by its other side
    // or by a seam line sewn (by a valid pair of otherPairs) to a stretch holding that
    // side; the connected seam lines are looked for only for an index below pairs' size.
    bool HasOverlappedSeamLinePair(unsigned long index, SeamLine* const (&lines)[2],
                                   const SeamLinePairList& pairs, SeamLinePairList& otherPairs,
                                   const SegmentSetList* const (&sets)[2], bool forMesh);
    // The sewing the last synchronisation found overlapping; null when none.
    void SetOverlappedSLPGroupWhenSync(SeamLinePairGroup* group) { m_pOverlappedSLPGroup = group; }
    void ClearOverlappedSLPGroupWhenSync() { m_pOverlappedSLPGroup = nullptr; }
    SeamLinePairGroup* GetOverlappedSLPGroupWhenSync() const { return m_pOverlappedSLPGroup; }
    // Takes the segments that lie outside their pattern out of the seam lines' segment lists:
    // for the whole garment from both sides of a pair at once, else from each side whose
    // pattern is remeshed.
    void DeleteOutsideSegmentFromSeamLinePairGroup(bool wholeGarment,
                                                   const SeamLinePairGroupList& sewings);
    // Reverses one side of every selected sewing, as one undo step; no step when none is
    // selected.
    void ReverseSeamLine();
    // The sewing with a pair on the picked shape under position, pairIndex its pair's
    // index; null with pairIndex -1 when none, null with pairIndex untouched without a
    // picked shape.
    SeamLinePairGroup* GetPickedSeamLinePairGroup(const vec2& position, int& pairIndex);

  private:
    SeamLinePairGroup* m_pOverlappedSLPGroup = nullptr;

    // Grading sizes and grading rule tables (PatternEditorGrading.cpp)
  public:
    // The editor's tables as plain pointers, in order.
    std::vector<GradingRuleTable*> GetGradingRuleTablePointerList() const;
    // Makes the editor's table list exactly tables, in that order, taking each from the
    // list or out of parked; the tables of the list left out go into parked. The undo
    // records of the table list keep their tables this way.
    void ReplaceGradingRuleTableList(const std::vector<GradingRuleTable*>& tables,
                                     std::vector<std::unique_ptr<GradingRuleTable>>& parked);
    // The default size of the table of that name (lookup ignoring case); 0 without table.
    unsigned GetCurrentSizeIndex(const QString& name) const;
    void SetCurrentSizeIndex(const QString& name, unsigned index);
    // The default size index of the pattern's table; 0 without pattern or table.
    unsigned GetGradingDefaultSize(const Pattern* pattern) const;
    // Shows the size on the patterns graded by the table of that name that have it, and
    // makes it the table's default size, as the undo step "Change Grading Size" unless
    // withoutUndo. False, changing nothing, without tables or when the size would leave
    // a pattern invalid.
    bool ChangeGradingSize(const QString& name, unsigned index, bool withoutUndo);
    // A table name no table has yet (compared with case): the table's own name, or
    // "Size Group <count + 1>" without a table, with a growing number after it while taken.
    QString GetUniqueGradingRuleName(const GradingRuleTable* table) const;
    // Whether some table has exactly this name (with case).
    bool IsDuplicatedGradingRuleName(const QString& name) const;
    // The first table with the table's name (with case), which may be the table itself.
    GradingRuleTable* GetDuplicatedGradingRuleName(const GradingRuleTable* table) const;
    // Every pattern graded by oldName (ignoring case) takes newName.
    void ChangedGradingRuleName(const QString& oldName, const QString& newName);
    // A new table with a unique name and the one size "Size 1", appended; its undo record
    // "Add Grading Rule" goes into group, or is pushed without one.
    GradingRuleTable* AddGradingRuleTable(UnReMultipleOperations* group);
    // Removes the table and the grading of its patterns as the undo step "Delete Grading
    // Rule"; the record keeps the table. Nothing for a table not in the list.
    void DeleteGradingRuleTable(GradingRuleTable* table);
    // Gives the table to the selected patterns and the patterns linked to them; selects
    // the table. Recorded into group, or as the step "Assign Grading Rule Table".
    void AssignGradingRuleTable(GradingRuleTable* table, UnReMultipleOperations* group);
    // The patterns lose their table and keep one size; recorded into group or pushed.
    void RemoveGradedSize(PatternList& patterns, UnReMultipleOperations* group);
    // The same for the selected patterns and their symmetric twins.
    void RemoveGradedSize();
    // A size of that name appended to the table and to its patterns, or the size at index
    // removed from both, each as the undo step "Change Grading Size".
    void AddGradingSize(GradingRuleTable* table, const QString& name);
    void DeleteGradingSize(GradingRuleTable* table, int index);
    // Sets the per-size positions (size index, position) of the point lists, one per shape,
    // passing base and flag on to the point model, lets the related curve points follow
    // and the patterns rebuild; one undo step "Edit Grading Position". The curve points'
    // shapes and point lists are appended to shapes and pointLists.
    void SetGradingPosition(PatternList& patterns, std::vector<Shape2D*>& shapes,
                            std::vector<PointList>& pointLists,
                            std::vector<std::pair<unsigned, vec2>>& pairs, int base, bool flag);
    // The same for the selected points of the patterns.
    void SetGradingPosition(PatternList& patterns, std::vector<std::pair<unsigned, vec2>>& pairs,
                            int base, bool flag);
    // Mirrors the other sizes of the picked point (or the picked line's start) about the
    // vertical (horizontal true) or horizontal axis through its shown position.
    void FlipHorizontallyForGrading();
    void FlipVerticallyForGrading();
    void FlipGradingPosition(bool horizontal);
    // The points get as many sizes as the table has; the pattern rebuilds. No undo step.
    void ResetGradingSize(Pattern* pattern, PointList& points, GradingRuleTable* table);

    // Meshing preparation pipeline (PatternEditorMeshingPipeline.cpp)
  public:
    // Prepares the patterns for meshing: segments and segment sets, boundary points placed
    // and shared by sewn sides, the sewings synchronised with the sets, outside segments
    // marked, and every segment left with its boundary points minus its two ends as its
    // count. The input sewings take part with wholeGarment; without it only the seam lines
    // that need remeshing are rebuilt. False when the segment sets could not be made or the
    // final synchronisation failed (the segment lists are deleted in the first case only).
    bool PrepareForMeshing(bool wholeGarment, const PatternList& patterns,
                           const SeamLinePairGroupList& groups);
    // Every pattern's own boundary point counts, then one count per segment set.
    void ComputeBoundaryPointCount(const PatternList& patterns);
    // The patterns' lengths and length parameters for mesh, then those of the seam lines of
    // the pairs valid under strictValidity (all with wholeGarment, else those that need
    // remeshing).
    void UpdateAllSegmentLengthParamAndSeamLineRatioForMesh(bool wholeGarment,
                                                            const PatternList& patterns,
                                                            const SeamLinePairGroupList& groups,
                                                            bool strictValidity);
    // The segment-set list remade with one set per segment, pattern by pattern, the outline
    // first and then each inner shape.
    void UpdateSegmentSetList(const PatternList& patterns);

    // Guide thick regions for meshing (PatternEditorGuideRegions.cpp)
  public:
    // Before meshing: every seam-taped line of the patterns' outlines and holes gets a
    // temporary thick line with one strip of its taping width, kept in the line-to-seam-
    // taping map; regions gets one record per inner shape, and the strips become guide
    // inner shapes appended to their patterns.
    void CreateGuideRegion(
        const PatternList& patterns,
        std::map<Pattern*, std::vector<GuideThickRegionWithPhysicalProperty>>& regions,
        std::map<Shape2D*, Shape2D*>& shapeToShape, std::map<Shape2D*, Line*>& shapeToLine);
    // Turns every strip of the taped lines' thick lines into a guide inner shape and its
    // partner (owned through shapeToShape), records the line of each and appends a
    // seam-taping record per guide shape.
    void MakeInnerShapeGuideThickRegion(
        const PatternList& patterns,
        std::map<Pattern*, std::vector<GuideThickRegionWithPhysicalProperty>>& regions,
        std::map<Shape2D*, Shape2D*>& shapeToShape, std::map<Shape2D*, Line*>& shapeToLine);
    // After meshing: every pattern collects the triangles inside its guide and
    // partial-fabric inner shapes, paired with their physical properties.
    void SetSeamTapingWithGuideThickRegion(
        const PatternList& patterns,
        const std::map<Pattern*, std::vector<GuideThickRegionWithPhysicalProperty>>& regions,
        const std::map<Shape2D*, Shape2D*>& shapeToShape,
        const std::map<Shape2D*, Line*>& shapeToLine);
    // Removes and deletes the guide inner shapes and their partners; the caller empties
    // shapeToShape afterwards. The records stay as they are.
    void DeleteInnerShapeGuideThickRegion(
        const PatternList& patterns,
        const std::map<Pattern*, std::vector<GuideThickRegionWithPhysicalProperty>>& regions,
        std::map<Shape2D*, Shape2D*>& shapeToShape);
    // Triangle layers do not follow the guide regions: nothing changes.
    void SetTriangleLayerWithGuideThickRegion(const std::vector<unsigned>& triangles);
    // Deletes the temporary thick lines of the taped lines and empties the map.
    void ClearLineToSeamTapingMap();
    // The temporary thick line made for a taped line, or null.
    ThickParametricLine* GetSeamTapingThickLine(const Line* line) const;

  private:
    struct SeamTapingThickLineDeleter {
        void operator()(ThickParametricLine* line) const;
    };
    std::map<const Line*, std::unique_ptr<ThickParametricLine, SeamTapingThickLineDeleter>>
        m_LineToSeamTapingMap;

    // ---- background pictures of the pattern window (PatternEditorBackground.cpp) ----
  public:
    // Replaces the ghost background (shown while a picture is being placed) by one of the
    // picture at path; when the picture cannot be read the ghost is deleted again and the
    // result is false.
    bool CreateGhostBackground2D(const QString& path);
    // Takes the background over: as the ghost (with editing enabled) or as the background;
    // the one it replaces is deleted. Nothing for null.
    void SetBackground2D(Background2D* background, bool ghost);
    // Replaces target by a new background of the source's picture, centre, angle, alpha and
    // scale. Nothing for a null source.
    void CopyBackground2D(Background2D*& target, Background2D* source);
    // Replaces the background by one read from the stored record; whether its picture could
    // be made.
    bool LoadBackground2D(TSVariantMap& map);
    // Deletes the ghost or the background; whether there was one.
    bool DeleteBackground2D(bool ghost);
    Background2D* GetGhostBackGround2D() const { return m_pGhostBackground2D.get(); }
    Background2D* GetBackGround2D() const { return m_pBackground2D.get(); }

  private:
    std::unique_ptr<Background2D> m_pBackground2D;
    std::unique_ptr<Background2D> m_pGhostBackground2D;

    // Proximity and intersection points for meshing (PatternEditorProximity.cpp)
  public:
    // For every pattern that is not curved: boundary points closer than 0.5 mm to another
    // edge of the pattern are merged with a point on that edge, and crossing edges get one
    // merged point at the crossing. False, with message set, at the first pattern whose
    // outline or hole edges lie on each other or cross; earlier patterns keep their points.
    bool ComputeProximityPointAndIntersectPoint(const PatternList& patterns, QString& message);
    // Whether the own point of vertex (edge, atStart) is at least as near to position as the
    // far point of its edge and, when the neighbouring edge by index shares a point with it,
    // as that edge's far point. True for an empty vector.
    bool IsClosestOne(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart,
                      const vec2& position);

    // Meshing the patterns (PatternEditorMeshingPipeline.cpp)
  public:
    // Meshes the patterns for the 3D garment: regular-mesh guide lines and guide thick
    // regions added, the patterns prepared (PrepareForMeshing) and each triangulated with
    // the two meshing flags, the guide regions' triangle lists made, every temporary shape
    // removed again and the inner shapes' own-fabric triangles refreshed. False before any
    // boundary point is placed when a non-piping pattern has a very short line, when the
    // preparation fails (all temporary shapes removed either way), or when a pattern could
    // not be triangulated.
    bool MeshingPatterns_(bool wholeGarment, const PatternList& patterns,
                          const SeamLinePairGroupList& groups, bool meshFlagA, bool meshFlagB);
    // Renumbers the editor's elements; then whether a pattern of the list that is not a
    // piping pattern has a very short line (the user is told which).
    bool HasVeryShortLineExceptPipingPattern(const PatternList& patterns);
    // Takes each listed guide shape off its pattern's inner shapes and deletes it.
    void DeleteGuideInnerShapes(std::map<Pattern*, std::vector<Shape2D*>>& guides);
    // Every inner shape of every pattern refreshes its own-fabric triangle list.
    void UpdateInnerShapeFabricTriangles(const PatternList& patterns);

    // Proximity virtual sewings for meshing (PatternEditorProximityVirtualSewings.cpp)
  public:
    // Appends, for every pattern that is not curved, the sewings of the stretches of its
    // outline and inner shapes that run on each other between shared boundary points.
    void MakeProximityVirtualSeamLinePairGroupList(const PatternList& patterns,
                                                   SeamLinePairGroupList& sewings);

    // Garment record writer (PatternEditorSavePac.cpp)
  public:
    // Prepares the garment for writing (the document counts as saved at the undo stack's
    // position, the element tree is renumbered, the bindings to pattern meshes are
    // refreshed), then adds the garment record's keys to record. Always true.
    bool SavePac(TSVariantMap& record);
    // Refreshes what is bound to the pattern meshes: the tacks of the garment and of its
    // line tacks find their triangles again, and every 3D object of the registry's
    // material shapes follows its glue to a pattern.
    void UpdateParametricObject(const PatternList& patterns, const bool& rebuildTopology,
                                int buttonRefreshMode);

    // Garment record reader (PatternEditorLoadPac.cpp)
  public:
    // Reads a garment root map into the editor's garment: styles and fabrics into the
    // registry, then the garment record under "mapPatternEditor". option.IsAppend() adds
    // the garment as one undoable step "Add Garment" (into group when given) and selects
    // the new patterns; otherwise the garment read counts as saved and the editor keeps
    // what the load created (ClearFirstUnlink releases it). A replacing load does not
    // empty the editor first: the caller does. Absent keys leave their part untouched;
    // entries that cannot be read are dropped with a warning. Kinds 1 and 2 (CAD imports,
    // read by their own readers) only record one import step into group, which they must
    // pass; kind 3 is refused.
    void LoadPattern(const TSVariantMap& root, const QString& path, unsigned int version,
                     const PatternFileLoadOption& option, bool interactive,
                     UnReMultipleOperations* group);
    // The pose data from a pose record: "qsAvatarID", "iPelvisID" and the joint
    // hierarchies "mapDefaultTransformer3D" and "mapTransformer3D".
    void CreatePoseData(const TSVariantMap& pose);

  private:
    // The steps of LoadPattern.
    struct GarmentLoadCounts;
    void LoadGarmentStyles(const TSVariantMap& root, const QString& path, unsigned int version,
                           bool add, GarmentLoadCounts& counts);
    void LoadGarmentRecord(const TSVariantMap& record, const QString& folder, unsigned int version,
                           const PatternFileLoadOption& option, bool interactive,
                           bool savedInHDGarmentMode, GarmentLoadCounts& counts);
    void LoadGarmentSubLayers(const TSVariantMap& record, unsigned int version,
                              unsigned int patternCountBefore);
    void LoadGarmentTacks(const TSVariantMap& record, unsigned int version,
                          unsigned int patternCountBefore);
    void LoadGarmentPipings(const TSVariantMap& record, unsigned int version,
                            const GarmentLoadCounts& counts);
    void LoadGarmentRuleTables(const TSVariantMap& record, unsigned int patternCountBefore);
    void LoadGarmentTrimObjects(const TSVariantMap& record, const QString& folder,
                                unsigned int patternCountBefore);
    void LoadGarmentBindings(const TSVariantMap& record, unsigned int version,
                             const GarmentLoadCounts& counts);

    // Post-load garment repairs (PatternEditorPostLoadRepairs.cpp)
  public:
    // Removes and deletes every button arbiter of the garment whose head is one of the
    // button heads among heads (other elements and null are passed over); the other
    // arbiters keep their order. The caller removes the heads themselves.
    void PostProcessingButtonArbiter(PatternList& heads);
    // Adds a block of sewings read in the old pair-list form, where the reader made one
    // group per pair: each pair goes into its own group and the groups join the garment's
    // sewings, which then take the pairs' sync-spring setting. Data that disagree are
    // repaired or dropped, never trusted: a pair whose group is missing, foreign or taken
    // by an earlier pair gets a new group; a group left without a pair is deleted; a
    // sewing the garment refuses (a line whose pattern is gone) is dropped. One message
    // tells how many were repaired and dropped. Both lists end empty: the pairs belong to
    // their groups and the groups to the garment or nobody. The number repaired or dropped.
    unsigned AddOldFormSewingBlock(SeamLinePairList& pairs, SeamLinePairGroupList& groups);
    // "ReSymmetrization" of a garment just read: every pattern of scope with a symmetric
    // partner is entered with it, all pattern symmetry of the garment is removed and, unless
    // ask is true and the question is declined, each pair is to be linked again. A pair
    // whose patterns disagree on symmetric sewing is repaired (the partner takes the
    // pattern's setting) and reported; a pair of which either side has a partner again is
    // dropped. Re-linking a pair waits for the pattern-pair symmetrisation, so the pairs
    // left are reported as not applied. Every pattern is marked for remeshing; with an add
    // load the new patterns (those not in before) end selected; a change of the number of
    // sewings is reported; dropGarmentController deletes the garment controller. The step
    // is pushed with push, else deleted with what it did kept.
    void ReSymmetrizeAllPattern(bool ask, const PatternFileLoadOption& option,
                                const ClothItems& before, const ClothItems& scope,
                                bool dropGarmentController, bool push);

    // Synchronisation with the 3D garment (PatternEditorSynchronization.cpp)
  public:
    // The level a synchronisation acts on for the undo record at index: with wholeGarment
    // at least the accumulated level, else 0 for a negative index; otherwise the record's.
    ModificationMode GetPatternModifMode(bool wholeGarment, int index);
    // Lets the record at index (when there is one) mark the shapes it changed, then reads
    // the level again.
    ModificationMode UpdatePatternModifMode(bool wholeGarment, int index);
    // Every pattern, inner shape and print overlay back to level 0; wholeGarment also clears
    // the accumulated level.
    void ResetModifMode(bool wholeGarment);
    // The patterns to remesh, then the sewings to rebuild; level may rise on the way.
    void GetSyncPatternAndSeamLinePairGroupList(PatternList& patterns,
                                                SeamLinePairGroupList& groups,
                                                ModificationMode& level, bool wholeGarment);
    // Computes missing seam line pairs, marks the pipings and bindings around seam-taped
    // patterns, then appends every pattern at level 6 or more (all with wholeGarment).
    void GetSyncPatternList(PatternList& patterns, ModificationMode& level, bool wholeGarment);
    // Drops the looping piping and binding pairs, then appends every sewing with a side on a
    // pattern at level 6 or more (all with wholeGarment).
    void GetSyncSeamLinePairGroupList(SeamLinePairGroupList& groups, bool wholeGarment);
    // Appends every pattern above level 3, in garment order.
    void GetUpdateToRenderPatternList(PatternList& patterns);
    // A piping sewing whose pair closes a loop on the piping's tube loses that pair's lines
    // on both sides, one pair at a time, until none is left.
    void RemoveIncorrectSeamLinePairGroupForPiping();
    // Whether both seam lines of every pair of every sewing carry as many mesh indices.
    bool IsPipingSeamLineMeshInfoCorrect();
    // Meshes the patterns (one retry with the regular mesh switched off where it failed) and
    // rebuilds the sewings' mesh point lists. False, with a message naming the patterns that
    // could not be meshed, when meshing failed; seam lines on those keep no mesh indices.
    bool Make3DCloth(bool wholeGarment, const PatternList& patterns,
                     const SeamLinePairGroupList& groups, bool meshFlagA, bool meshFlagB);
    // Tells every pattern the garment controller that simulates it; null is an internal
    // error.
    void ConnectToCloth(ClothController* controller);
    // For old stored garments: re-reads the mesh point indices of every seam line on an inner
    // shape sewn to a pattern from the inner shape's lines, keeping their number.
    void CorrectSeamLineMeshPointIndex();
};

// Whether p3 lies nearer to the segment ab than both p1 and p2, or farther than both.
bool Is_Local_Minimum_Maximum(vec2& a, vec2& b, vec2& p1, vec2& p2, vec2& p3);

// Whether two selection records name the same elements with the same part selection.
bool IsSameBeforeAndAfterSelection(std::vector<SelectedElement>& before,
                                   std::vector<SelectedElement>& after);

} // namespace Tessaline
