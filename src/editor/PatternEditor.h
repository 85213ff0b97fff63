#pragma once
// The editor of the pattern window (ElementType::PatternEditor): the 2D garment, its
// tools and its undo stack. The host makes one and adds it under the registry's root,
// where Library::GetPatternEditor finds it.
//
// This holds the editor with its garment lists (through Editor2D), its pattern block
// manager and the hand-off to the 3D garment; modes and the rest of the undo handling
// come with the pattern editor subsystem.

#include "editor/Editor2D.h"
#include "geometry2d/PointList.h"
#include "mathsim/mat3.h"
#include "scene/TransformType.h"

#include <QtCore/QString>

#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaline {

class GradingRuleTable;
class LineList;
class PatternBlockManager;
class ShapePointLine;
class UnReFunction;
struct TraceShape;

class PatternEditor : public Editor2D {
  public:
    // ElementType::PatternEditor, with an empty block manager.
    PatternEditor();
    ~PatternEditor() override;

    // The editor's block manager; never null.
    PatternBlockManager* GetPatternBlockManager() const { return m_pPatternBlockManager.get(); }

    // Pushes the 2D changes to the 3D garment and tells whether that succeeded. The
    // synchronisation comes with the pattern editor subsystem: nothing is pushed yet and
    // the answer is false.
    virtual bool SynchronizeWith3DCloth(bool flag1, bool flag2);

    // Resets the editor for a new garment file: the garment identity counter starts
    // again at 0. The garment lists and modes are reset with the editor's content.
    virtual void InitializeForNewFile();
    // Recreates the editor's default items once a new file's dangling items are gone;
    // the default items come with the editor's content, so there is nothing to make yet.
    virtual void RefreshDefaultItem();

    // Whether the inner shapes of patterns are locked against selection with their
    // pattern (off to begin with).
    bool IsInnerShapeLock() const { return m_bInnerShapeLock; }
    void SetInnerShapeLock(bool locked) { m_bInnerShapeLock = locked; }

    // Pushes a command (not null) on the undo stack, dropping the commands above the
    // current position; the stack owns it.
    virtual void PushBackUnReStack(UnReFunction* command);
    // The number of commands, and the command at a position (null past the end).
    int GetUnReStackSize() const { return static_cast<int>(m_UnReStack.size()); }
    UnReFunction* GetUnReFunction(int position) const;
    // Writes "stack size: <n>, curStackPos: <position>" (-1 when empty), then each command
    // as "[<index>] " and its own log line.
    void SaveUnReStackLogFile(FILE* file) const;

  private:
    std::unique_ptr<PatternBlockManager> m_pPatternBlockManager;
    std::vector<std::unique_ptr<UnReFunction>> m_UnReStack;
    // The position of the last command done; -1 when none.
    int m_CurrentStackPos = -1;
    bool m_bInnerShapeLock = false;

  public:
    // Follows a pattern's new grain angle (degrees) with the grain-line edit gizmo, which
    // comes with the editor's tools: nothing to move yet.
    virtual void UpdateGrainLineEditGizmo(float) {}

    // Whether the pattern window draws the links of symmetric and instance pairs.
    bool IsShowSymetricPan() const { return m_bShowSymetricPan; }
    void SetShowSymetricPan(bool show) { m_bShowSymetricPan = show; }
    // The garment's grading rule tables (owned), in the order they were added.
    const std::vector<std::unique_ptr<GradingRuleTable>>& GetGradingRuleTableList() const
    {
        return m_GradingRuleTableList;
    }
    void AddGradingRuleTable(std::unique_ptr<GradingRuleTable> table);
    // The first table with that name; null when none.
    GradingRuleTable* GetGradingRuleTable(const QString& name) const;

  private:
    bool m_bShowSymetricPan = false;
    std::vector<std::unique_ptr<GradingRuleTable>> m_GradingRuleTableList;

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
    // The editor itself, else the first hit over the garment's sewing groups, else over
    // the editor's children in order; null when no element bears the id.
    Element* GetElement(int id) override;

    // Picking (PatternEditorPicking.cpp)
  public:
    using Editor2D::Pick;
    // The shape under position within the tolerance (world units; callers pass the world
    // length of 6 pixels), among the kinds the flags allow (1 outline points, 2 also curve
    // control points, 4 lines, 16 the inside of closed outlines, 32 annotations). An inner
    // shape's point or line wins over its pattern's, and a shape's point over its lines.
    // With shapeOnly a hit gives the shape without a picked point or line; graphicOutline
    // lets the outlines of print textures be picked. A binding shape is never returned.
    Shape2D* Pick(const vec2& position, float tolerance, bool shapeOnly, int flags, Camera* camera,
                  bool graphicOutline) override;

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
};

} // namespace Tessaline
