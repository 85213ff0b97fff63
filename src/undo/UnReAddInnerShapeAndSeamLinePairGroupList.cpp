#include "undo/UnReAddInnerShapeAndSeamLinePairGroupList.h"

#include "core/system/Assertion.h"
#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "pattern/Pattern.h"
#include "pattern/UndoPatternAndShape.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/UnReHelper.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kAddInnerShapeRecordFile =
    "undo/UnReAddInnerShapeAndSeamLinePairGroupList.cpp";
constexpr ModificationMode kAddInnerShapeLevel = 6;

} // namespace

UnReAddInnerShapeAndSeamLinePairGroupList::UnReAddInnerShapeAndSeamLinePairGroupList(
    Editor2D* editor, HierarchyDeposit* before, HierarchyDeposit* after,
    const std::vector<Shape2DList>& addedShapes, const std::vector<UndoPatternAndShape*>& records,
    const SeamLinePairGroupList& otherSewings, const SeamLinePairGroupList& addedSewings,
    const std::vector<SelectedElement>& selectionBefore,
    const std::vector<SelectedElement>& selectionAfter)
    : UnReFunctionCloth(editor), m_pBefore(before), m_pAfter(after), m_AddedShapes(addedShapes),
      m_Records(records), m_SelectionBefore(selectionBefore), m_SelectionAfter(selectionAfter)
{
    tsAssert(m_Records.size() == m_AddedShapes.size(), kAddInnerShapeRecordFile, __LINE__);
    m_OtherSewings = otherSewings;
    m_AddedSewings = addedSewings;
    for (Shape2DList& shapes : m_AddedShapes)
        shapes.SetOwnsElements(false);
}

UnReAddInnerShapeAndSeamLinePairGroupList::~UnReAddInnerShapeAndSeamLinePairGroupList()
{
    if (!m_bDone) {
        // The patterns' owner lists let go of the shapes first; the copies on linked
        // patterns go with their sources.
        for (Shape2DList& shapes : m_AddedShapes)
            for (Shape2D* shape : shapes) {
                if (!shape)
                    continue;
                if (Pattern* pattern = shape->GetParentPattern()) {
                    Shape2DList& owners = pattern->GetInnerShapeOwnerList();
                    owners.erase(std::remove(owners.begin(), owners.end(), shape), owners.end());
                }
                delete shape;
            }
        if (Library::HasInstance())
            for (SeamLinePairGroup* sewing : m_AddedSewings)
                Library::GetInstance()->UnlinkSeamLinePairGroup(sewing);
    }
    for (UndoPatternAndShape* record : m_Records)
        delete record;
    delete m_pBefore;
    delete m_pAfter;
}

void UnReAddInnerShapeAndSeamLinePairGroupList::Undo(Editor2D* editor)
{
    Execute(editor, true);
}

void UnReAddInnerShapeAndSeamLinePairGroupList::Redo(Editor2D* editor)
{
    Execute(editor, false);
}

void UnReAddInnerShapeAndSeamLinePairGroupList::Execute(Editor2D* editor, bool undo)
{
    if (HierarchyDeposit* hierarchy = undo ? m_pBefore : m_pAfter)
        hierarchy->Restore();
    for (UndoPatternAndShape* record : m_Records)
        if (record && record->GetPattern())
            tsAssert(!record->GetPattern()->GetInnerShapes().OwnsElements(),
                     kAddInnerShapeRecordFile, __LINE__);
    for (Shape2DList& shapes : m_AddedShapes)
        for (Shape2D* shape : shapes)
            if (shape)
                shape->InitializeMeshingData();
    for (UndoPatternAndShape* record : m_Records)
        if (record)
            record->Swap();
    if (editor)
        static_cast<std::vector<SeamLinePairGroup*>&>(editor->seamLinePairGroupList)
            .swap(m_OtherSewings);
    m_bDone = !undo;

    RestoreSelection(editor, undo ? m_SelectionBefore : m_SelectionAfter);
}

ModificationMode UnReAddInnerShapeAndSeamLinePairGroupList::GetModifMode()
{
    return kAddInnerShapeLevel;
}

ModificationMode UnReAddInnerShapeAndSeamLinePairGroupList::UpdateModifMode()
{
    for (Shape2DList& shapes : m_AddedShapes)
        for (Shape2D* shape : shapes)
            if (shape)
                shape->SetSafeModifMode(kAddInnerShapeLevel, true);
    for (SeamLinePairGroup* sewing : m_AddedSewings)
        if (sewing)
            for (unsigned side = 0; side < 2; ++side)
                for (unsigned i = 0; i < (*sewing)[side].Size(); ++i)
                    if (Shape2D* shape = (*sewing)[side][i]->GetShape2D())
                        shape->SetSafeModifMode(kAddInnerShapeLevel, true);
    return kAddInnerShapeLevel;
}

} // namespace Tessaline
