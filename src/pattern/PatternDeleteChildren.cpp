// Pattern: deleting the selected inner shapes, graphics and memos, and the record of what
// such a deletion takes.

#include "pattern/Pattern.h"

#include "pattern/UndoPatternAndShape.h"
#include "scene/LinkedPrimitive.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Tessaline {

namespace {

template <typename List, typename Value> bool Holds(const List& list, const Value& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void Pattern::MakeDeletedChildrenList(std::vector<UndoPatternAndShape*>& records,
                                      std::vector<UndoShapePointLine*>& /*pointLineRecords*/)
{
    auto record = std::make_unique<UndoPatternAndShape>(this);
    Shape2DList& shapes = record->GetDeletedInnerShapeList();
    for (Shape2D* shape : m_InnerShapeList) {
        if (!shape || !Shape2DList::IsSelectedForDeletion(shape))
            continue;
        std::vector<Shape2D*> linked;
        LinkedPrimitive::GetLinkedElements(shape, true, true, linked);
        for (Shape2D* member : linked) {
            if (member && !Holds(shapes, member))
                shapes.push_back(member);
        }
    }
    for (PrintTexture* graphic : m_PrintTextureList) {
        if (graphic && graphic->IsSelected())
            record->GetDeletedPrintTextureList().push_back(graphic);
    }
    for (Annotation2D* memo : m_MemoList) {
        if (memo && memo->IsSelected())
            record->GetDeletedAnnotationList().push_back(memo);
    }
    if (!shapes.empty() || !record->GetDeletedPrintTextureList().empty() ||
        !record->GetDeletedAnnotationList().empty())
        records.push_back(record.release());
}

void Pattern::DeleteAllSelectedShape2D()
{
    m_InnerShapeList.DeleteAllSelected();
}

void Pattern::DeleteAllRelatedSelectedShape2D(bool withSymmetry, bool withInstances)
{
    std::vector<Pattern*> linked;
    LinkedPrimitive::GetLinkedElementsExceptMe(this, withSymmetry, withInstances, linked);
    for (Pattern* pattern : linked) {
        if (pattern)
            pattern->GetInnerShapes().DeleteAllRelatedSelected(withSymmetry, withInstances);
    }
}

void Pattern::DeleteAllSelectedPrintTexture()
{
    std::vector<PrintTexture*> taken;
    for (PrintTexture* graphic : m_PrintTextureList) {
        if (graphic && graphic->IsSelected())
            taken.push_back(graphic);
    }
    // The owner list keeps the graphics for undo.
    for (PrintTexture* graphic : taken)
        m_PrintTextureList.EraseChild(graphic);
}

void Pattern::DeleteSelectedAnnotation()
{
    m_MemoList.DeleteAllSelected();
}

} // namespace Tessaline
