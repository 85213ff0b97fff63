#pragma once
// One bound line of a binding: the thick parametric line of the binding's path it serves,
// the strip (binding pattern) that carries it, its binding shape (owned, listed among the
// bound pattern's inner shapes) and its sewings (not owned; also in the garment's sewing
// list): [0] the strip's top edge to the bound stretch, [1] its bottom edge to the binding
// shape, [2] the ends of a closed loop.

#include "sewing/SeamLinePairGroupList.h"

namespace Tessaline {

class Binding;
class BindingPattern;
class BindingShape2D;
class Pattern;
class ThickParametricLine;

class BindingItem {
  public:
    BindingItem() { Initialize(); }
    BindingItem(ThickParametricLine* line, BindingPattern* pattern, BindingShape2D* shape,
                const SeamLinePairGroupList& sewings);
    // Delete.
    ~BindingItem();
    BindingItem(const BindingItem&) = delete;
    BindingItem& operator=(const BindingItem&) = delete;

    // Everything null or empty, not updated, lengths 0.
    void Initialize();

    ThickParametricLine* GetMatchIngParametricLine() const { return m_pMatchingLine; }
    void SetMatchIngParametricLine(ThickParametricLine* line) { m_pMatchingLine = line; }
    BindingPattern* GetBindingPattern() const { return m_pBindingPattern; }
    void SetBindingPattern(BindingPattern* pattern) { m_pBindingPattern = pattern; }
    BindingShape2D* GetBindingShape() const { return m_pBindingShape; }
    void SetBindingShape(BindingShape2D* shape) { m_pBindingShape = shape; }
    SeamLinePairGroupList& GetSeamLinePairGroup() { return m_SeamLinePairGroups; }
    void SetSeamLinePairGroup(const SeamLinePairGroupList& sewings);
    bool IsUpdated() const { return m_bUpdated; }
    void SetUpdate(bool updated) { m_bUpdated = updated; }

    // The binding shape's pattern while the pattern editor still holds it; else null.
    Pattern* GetConnectedPattern() const;
    // A non-null pattern that is the connected pattern.
    bool HasConnectedPattern(Pattern* pattern) const;
    // A matching line the editor still holds, spanning whole pattern lines (ratios 0 and 1
    // in its direction, within 1e-5), a strip, a shape and a sewing.
    bool IsValid() const;

    // Takes the binding shape out of its pattern's inner shapes (not deleted).
    void EraseBindingShape();
    // Takes the sewings out of the editor's sewing list (not deleted).
    void EraseSeamLinePairGroup();
    // Takes the strip out of the editor's pattern list (not deleted).
    void EraseBindingPattern();
    // EraseBindingShape and deletes the shape, EraseSeamLinePairGroup, unlinks every sewing
    // from the registry and forgets them. The strip is left to the pattern list.
    void Delete();

  private:
    ThickParametricLine* m_pMatchingLine = nullptr;
    BindingPattern* m_pBindingPattern = nullptr;
    BindingShape2D* m_pBindingShape = nullptr;
    SeamLinePairGroupList m_SeamLinePairGroups{false};
    bool m_bUpdated = false;

    // Links to the neighbouring bound lines
  public:
    // The bound line whose item continues this one before its start (across a seam), and
    // the one after its end; null when none.
    ThickParametricLine* GetPrevLinkedLine() const { return m_pPrevLinkedLine; }
    void SetPrevLinkedLine(ThickParametricLine* line) { m_pPrevLinkedLine = line; }
    ThickParametricLine* GetNextLinkedLine() const { return m_pNextLinkedLine; }
    void SetNextLinkedLine(ThickParametricLine* line) { m_pNextLinkedLine = line; }

  private:
    ThickParametricLine* m_pPrevLinkedLine = nullptr;
    ThickParametricLine* m_pNextLinkedLine = nullptr;
};

} // namespace Tessaline
