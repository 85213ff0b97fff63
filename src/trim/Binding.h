#pragma once
// A binding trim: a folded tape laid along a chain of thick parametric lines on the garment's
// patterns. For each bound line it keeps one binding item (owned) with its binding shape,
// strip pattern and sewings.

#include "sewingstyle/ParametricLineGroupElement.h"

#include <cstdint>
#include <vector>

namespace Tessaline {

class BindingItem;
class BindingPattern;
class Pattern;
class SeamLinePairGroup;
class ThickParametricLine;

class Binding : public ParametricLineGroupElement {
  public:
    Binding();

    // Binding items and the queries over them (Binding.cpp)
  public:
    // Deletes the items.
    ~Binding() override;
    // Deletes every item and empties the list.
    void Clear();

    std::vector<BindingItem*>& GetBindingItemList() { return m_BindingItems; }
    const std::vector<BindingItem*>& GetBindingItemList() const { return m_BindingItems; }
    // Appends the item (taken over); null is ignored.
    void AttachBindingItem(BindingItem* item);
    // Removes every occurrence of the item without deleting it.
    void EraseBindingItem(BindingItem* item);
    // For every item (or those of the given lines): takes its strip, binding shape and
    // sewings out of the garment; the items stay.
    void EraseBindingSubItem();
    void EraseBindingSubItem(const std::vector<ThickParametricLine*>& lines);

    // The first item of the line, or null.
    BindingItem* GetMatchIngBindingItem(const ThickParametricLine* line) const;
    // Whether any item's sewings hold the sewing.
    bool HasSeamLinePairGroup(SeamLinePairGroup* sewing) const;
    // Whether any item's connected pattern is the pattern.
    bool HasConnectedPattern(Pattern* pattern) const;
    // Whether the binding touches one of the patterns, as connected pattern or through a
    // strip shared with an item on one of them; all is then set to whether every item is
    // tied to one of them, and left as it was otherwise.
    bool HasConnectedPattern(const std::vector<Pattern*>& patterns, bool& all) const;
    // The strip of the first item on the pattern that has one; null for null or none.
    BindingPattern* GetBindingPatternFromConnectedPattern(Pattern* pattern) const;
    // Whether an item not on the pattern shares the strip of an item on it.
    bool HasBindingPatternFromConnectedPattern(Pattern* pattern) const;
    // The binding itself, or one of its strips.
    bool IsAssignedElement(Element* element) const;
    // A path, items, and every item valid.
    bool IsValid() const;
    // Not hidden, and the binding or one of its strips is selected.
    bool IsOnlyBindingSelected();
    // Not hidden, and the binding, one of its strips or the shape of a bound line is
    // selected.
    bool IsBindingSelected();
    // Gives the level to every item's strip, binding shape and connected pattern.
    void SetSafeModifMode(std::int32_t mode);
    // For a line with a valid item: its binding shape drops its symmetry, then its instance
    // links.
    void UnLinkBinding(const ThickParametricLine* line);
    // Links the line's binding shape with the binding shape of another item of this binding
    // on each symmetric and each instanced pattern of its pattern (patterns with as many
    // inner shapes; the shape takes the other's place in its pattern's inner shapes).
    void LinkBinding(const ThickParametricLine* line);

  private:
    // Whether the item is tied to one of the patterns (see HasConnectedPattern).
    bool IsItemTiedToPatterns(const BindingItem& item, const std::vector<Pattern*>& patterns) const;

    std::vector<BindingItem*> m_BindingItems;
};

} // namespace Tessaline
