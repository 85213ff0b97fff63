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
#include "scene/TransformType.h"

#include <QtCore/QString>

#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaline {

class GradingRuleTable;
class PatternBlockManager;
class ShapePointLine;
class UnReFunction;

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

  private:
    std::unique_ptr<PatternBlockManager> m_pPatternBlockManager;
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
    // The number of records, undone ones included.
    int GetUnReStackSize() const { return GetUnReCount(); }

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
    // The editor itself, else the first hit over the garment's sewing groups, else over
    // the editor's children in order; null when no element bears the id.
    Element* GetElement(int id) override;
};

} // namespace Tessaline
