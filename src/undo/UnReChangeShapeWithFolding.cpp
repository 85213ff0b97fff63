#include "undo/UnReChangeShapeWithFolding.h"

#include "core/system/Assertion.h"
#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "sewing/SeamLinePairGroup.h"
#include "shape/Shape2D.h"

namespace Tessaline {

namespace {

constexpr const char* kShapeWithFoldingFile = "undo/UnReChangeShapeWithFolding.cpp";

} // namespace

UnReChangeShapeWithFolding::UnReChangeShapeWithFolding(
    Editor2D* editor, const PatternList& patterns, const SeamLinePairGroupList& sewings,
    Shape2D* foldShape, SeamLinePairGroup* foldSewing, Pattern* foldedPattern, int angle)
    : UnReChangeClothShape(editor, patterns, sewings, MeshSaveFlagForUndo()),
      m_pFoldShape(foldShape), m_pFoldSewing(foldSewing), m_pFoldedPattern(foldedPattern),
      m_FoldAngle(angle)
{
}

UnReChangeShapeWithFolding::~UnReChangeShapeWithFolding() = default;

void UnReChangeShapeWithFolding::Undo(Editor2D* editor)
{
    UnReChangeClothShape::Undo(editor);
    Execute(editor, true);
}

void UnReChangeShapeWithFolding::Redo(Editor2D* editor)
{
    UnReChangeClothShape::Redo(editor);
    Execute(editor, false);
}

void UnReChangeShapeWithFolding::Execute(Editor2D* editor, bool /*undo*/)
{
    MainFrameBase* const host = editor ? editor->GetMainFrame() : nullptr;
    if (m_pFoldShape) {
        const int current = m_pFoldShape->GetInnerRestSineAngleToDegree();
        m_pFoldShape->SetInnerRestSineAngleFromDegree(m_FoldAngle);
        m_FoldAngle = current;
        if (host)
            host->UpdateProperty(m_pFoldShape);
    } else if (m_pFoldSewing) {
        const int current = m_pFoldSewing->GetRestSineAngleToDegree();
        m_pFoldSewing->SetRestSineAngleFromDegree(m_FoldAngle);
        m_FoldAngle = current;
        if (host)
            host->UpdateProperty(m_pFoldSewing);
    } else {
        // The fold tool always names the line it folded along.
        tsAssert(false, kShapeWithFoldingFile, __LINE__);
    }
}

} // namespace Tessaline
