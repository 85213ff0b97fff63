#pragma once
// What is selected of one element, down to its parts: the points, lines and control
// points of a shape, the picked simulation vertices of a pattern, the sewing areas of a
// button, the line or point of a basting, the line selection state of a parametric line.
// Selection lists, the before and after selections of undo commands and the tools' change
// tests are made of these records.
//
// A record holds the element's pointer with the element's identity, so that a record
// that outlives its element is recognised as stale instead of touching freed memory.

#include <set>
#include <vector>

namespace Tessaline {

class Element;

class SelectedElement {
  public:
    // A shape or pattern with the selection of its parts: one flag per point and per line
    // in the shape's order, one flag list per curved line (line type not 0, in line
    // order) with one flag per control point, and the picked vertices of a pattern.
    SelectedElement(Element* element, const std::vector<bool>& pointFlags,
                    const std::vector<bool>& lineFlags,
                    const std::vector<std::vector<bool>>& controlPointFlags,
                    const std::set<unsigned int>& pickedVertices);
    // A whole element; a null element gives identity 0 and empty lists.
    explicit SelectedElement(Element* element);
    // A button head or buttonhole with one flag per sewing area.
    SelectedElement(Element* element, const std::vector<bool>& sewingAreaFlags);
    // An element with its first index list (a basting with its line or point index).
    SelectedElement(Element* element, const std::vector<unsigned int>& indices);
    SelectedElement(const SelectedElement& other) = default;
    SelectedElement& operator=(const SelectedElement& other) = default;
    virtual ~SelectedElement();

    // The recorded element while the identity registry still maps the recorded identity
    // to that pointer; null otherwise (destroyed, or its memory reused by another
    // element, which has a new identity).
    Element* GetElement() const;
    // Applies the recorded selection to the element; nothing for a stale record. Linked
    // copies and mirror halves are selected as recorded even when a partner is selected.
    void Select();

    unsigned int GetElementID() const { return m_ElementID; }
    const std::vector<bool>& GetPointFlags() const { return m_PointFlags; }
    const std::vector<bool>& GetLineFlags() const { return m_LineFlags; }
    const std::vector<std::vector<bool>>& GetControlPointFlags() const
    {
        return m_ControlPointFlags;
    }
    const std::set<unsigned int>& GetPickedVertices() const { return m_PickedVertices; }
    const std::vector<bool>& GetSewingAreaFlags() const { return m_SewingAreaFlags; }
    const std::vector<unsigned int>& GetFirstIndexList() const { return m_FirstIndexList; }
    const std::vector<unsigned int>& GetSecondIndexList() const { return m_SecondIndexList; }

    // Records are equal when they name the same element with the same identity and the
    // same part selection.
    bool operator==(const SelectedElement& other) const;
    bool operator!=(const SelectedElement& other) const { return !(*this == other); }

  private:
    Element* m_pElement;
    unsigned int m_ElementID;
    std::vector<bool> m_PointFlags;
    std::vector<bool> m_LineFlags;
    std::vector<std::vector<bool>> m_ControlPointFlags;
    std::set<unsigned int> m_PickedVertices;
    std::vector<bool> m_SewingAreaFlags;
    // Bastings: the selected line or point (first entry).
    std::vector<unsigned int> m_FirstIndexList;
    // Thick parametric lines: their line selection state (first entry).
    std::vector<unsigned int> m_SecondIndexList;
};

} // namespace Tessaline
