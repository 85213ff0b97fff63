#pragma once
// The record of one pattern's child lists as they were before an edit replaced them: its
// inner shapes, its graphics, one notch list per outline line and its annotations. Undo and redo
// are the same swap with the pattern's current lists. The records of a pattern's instances and
// symmetric partner are made with it, joined in its instance ring and deleted with it, so
// one Swap restores every linked pattern.
//
// The lists never own what they point to. The deleted-child lists are filled by the
// command that deletes children and take no part in the swap.

#include "annotation/Annotation2DList.h"
#include "material/PrintTextureList.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"
#include "shape/Shape2DList.h"

#include <vector>

namespace Tessaline {

class Notch;
class Pattern;

class UndoPatternAndShape : public Instance, public Symmetry {
  public:
    UndoPatternAndShape();
    // Records the pattern and every pattern linked to it.
    explicit UndoPatternAndShape(Pattern* pattern);
    UndoPatternAndShape(const UndoPatternAndShape&) = delete;
    UndoPatternAndShape& operator=(const UndoPatternAndShape&) = delete;
    ~UndoPatternAndShape() override;

    void Initialize() { m_pPattern = nullptr; }
    // Records the pattern alone.
    void SetWithoutLinked(Pattern* pattern);
    // SwapExceptLinked on every record of the ring, this one first.
    void Swap();
    // Exchanges the recorded lists with the pattern's current ones. The notches are left
    // alone unless the pattern has as many outline lines as there are notch lists.
    void SwapExceptLinked();

    Pattern* GetPattern() const { return m_pPattern; }
    Shape2DList& GetInnerShapeList() { return m_InnerShapes; }
    Shape2DList& GetDeletedInnerShapeList() { return m_DeletedInnerShapes; }
    PrintTextureList& GetPrintTextureList() { return m_PrintTextures; }
    PrintTextureList& GetDeletedPrintTextureList() { return m_DeletedPrintTextures; }
    Annotation2DList& GetAnnotationList() { return m_Annotations; }
    Annotation2DList& GetDeletedAnnotationList() { return m_DeletedAnnotations; }
    const std::vector<std::vector<Notch*>>& GetNotchLists() const { return m_NotchLists; }

  private:
    Pattern* m_pPattern = nullptr;
    Shape2DList m_InnerShapes{false};
    Shape2DList m_DeletedInnerShapes{false};
    PrintTextureList m_PrintTextures{false};
    PrintTextureList m_DeletedPrintTextures{false};
    std::vector<std::vector<Notch*>> m_NotchLists;
    Annotation2DList m_Annotations{false};
    Annotation2DList m_DeletedAnnotations{false};
};

} // namespace Tessaline
