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
class Transformer;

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

    // Properties and record (BindingRecord.cpp)
  public:
    // Particle distance of the strips (mm).
    float GetResolution() const { return m_Resolution; }
    void SetResolution(float resolution) { m_Resolution = resolution; }
    // Width of the binding on the garment (mm).
    float GetWidth() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }
    // False "Under", true "Over": the side the strip is laid on at its first placement.
    bool GetArrangement() const { return m_bArrangement; }
    void SetArrangement(bool over) { m_bArrangement = over; }
    // Given to every sewing as its offset-on-boundary flag.
    bool IsTurned() const { return m_bTurned; }
    void SetTurned(bool turned) { m_bTurned = turned; }
    // The sewings' bending scale (percent) and rest fold angle (degrees).
    int32_t GetFoldStrength() const { return m_FoldStrength; }
    void SetFoldStrength(int32_t strength) { m_FoldStrength = strength; }
    int32_t GetFoldAngle() const { return m_FoldAngle; }
    void SetFoldAngle(int32_t angle) { m_FoldAngle = angle; }
    // Whether the strip's top and bottom edges carry a topstitch.
    bool IsOnTopLineStitch() const { return m_bOnTopLineStitch; }
    void SetOnTopLineStitch(bool on) { m_bOnTopLineStitch = on; }
    bool IsOnBottomLineStitch() const { return m_bOnBottomLineStitch; }
    void SetOnBottomLineStitch(bool on) { m_bOnBottomLineStitch = on; }
    // Whether the strip's ends are mitred to the corners at the ends of the path.
    bool IsExtend() const { return m_bExtend; }
    void SetExtend(bool extend) { m_bExtend = extend; }
    // Collision thickness added to the strips (mm).
    float GetCollisionThickness() const { return m_CollisionThickness; }
    void SetCollisionThickness(float thickness) { m_CollisionThickness = thickness; }
    // Length of the strip's top edge as last built (mm), and that length over the summed
    // length of the bound lines; while the reset flag is set, the next strip measures the
    // ratio from its geometry.
    float GetPatternLineLength() const { return m_PatternLineLength; }
    void SetPatternLineLength(float length) { m_PatternLineLength = length; }
    float GetPatternLineRatio() const { return m_PatternLineRatio; }
    void SetPatternLineRatio(float ratio) { m_PatternLineRatio = ratio; }
    bool IsResetPatternLineRatio() const { return m_bResetPatternLineRatio; }
    void SetResetPatternLineRatio(bool reset) { m_bResetPatternLineRatio = reset; }

    // The path's record, then the items by reference (their updated flags, linked lines,
    // strips, connected patterns, binding shapes and sewings as places in the pattern
    // editor's lists) and the properties. With updateIndices the editor's pattern and
    // sewing lists are renumbered first.
    void Save(TSVariantMap& map, bool updateIndices) override;
    using ParametricLineGroupElement::Save;

  private:
    // The line's place in the path; -1 for null or a line the path does not hold.
    int32_t GetLinePosition(const ThickParametricLine* line) const;

    float m_Resolution = 3.0f;
    float m_Width = 6.35f;
    bool m_bArrangement = false;
    bool m_bTurned = true;
    int32_t m_FoldStrength = 5;
    int32_t m_FoldAngle = 180;
    bool m_bOnTopLineStitch = false;
    bool m_bOnBottomLineStitch = false;
    bool m_bExtend = true;
    float m_CollisionThickness = 2.5f;
    float m_PatternLineLength = 0.0f;
    float m_PatternLineRatio = 1.0f;
    bool m_bResetPatternLineRatio = true;

    // Reading the record (BindingRecord.cpp)
  public:
    // Reads the record of Save into a binding without items (the element tree given is the
    // pattern editor): the path (LoadPath), then one item per line of the path from the
    // stored places, patternBase added to every pattern place and seamGroupBase to every
    // sewing place, then the properties (an absent key keeps the value). The updated flags,
    // linked lines and sewings are optional; a list of the wrong length gives the defaults.
    // False, with no item made, when the path does not read whole, a strip, connected
    // pattern or shape list has not one entry per line, or a place names no strip, pattern,
    // binding shape or sewing, or a line does not lie on its connected pattern.
    bool Load(const TSVariantMap& map, unsigned int version, Transformer* editor,
              unsigned int patternBase, unsigned int seamGroupBase);
    using Element::Load;
};

} // namespace Tessaline
