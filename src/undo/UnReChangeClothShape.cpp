#include "undo/UnReChangeClothShape.h"

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReChangeClothShape::UnReChangeClothShape(Editor2D* editor, const PatternList& patterns,
                                           const SeamLinePairGroupList& sewings,
                                           const MeshSaveFlagForUndo& flags)
    : UnReChangeClothShape(editor,
                           QCoreApplication::translate("UnReChangeClothShape", "Simulation"),
                           patterns, sewings, flags)
{
}

UnReChangeClothShape::UnReChangeClothShape(Editor2D* editor, const QString& name,
                                           const PatternList& patterns,
                                           const SeamLinePairGroupList& sewings,
                                           const MeshSaveFlagForUndo& flags)
    : UnReChangeMeshData(editor, name, patterns, flags.m_bPositionsOnly)
{
    Create(sewings, flags);
}

UnReChangeClothShape::~UnReChangeClothShape() = default;

void UnReChangeClothShape::Create(const SeamLinePairGroupList& sewings,
                                  const MeshSaveFlagForUndo& flags)
{
    for (SeamLinePairGroup* sewing : sewings)
        m_Sewings.push_back(sewing);
    m_bSynchronized = flags.m_bCheckpoint;
    for (const SeamLinePairGroup* sewing : m_Sewings)
        m_DrapedList.push_back(sewing->IsDraped());
}

void UnReChangeClothShape::Undo(Editor2D* editor)
{
    Exchange(editor);
}

void UnReChangeClothShape::Redo(Editor2D* editor)
{
    Exchange(editor);
}

void UnReChangeClothShape::Exchange(Editor2D* editor)
{
    if (!Library::GetInstance()->GetClothController())
        return;
    for (std::size_t i = 0; i < m_Sewings.size(); ++i) {
        const bool current = m_Sewings[i]->IsDraped();
        m_Sewings[i]->SetDraped(m_DrapedList[i]);
        m_DrapedList[i] = current;
    }
    Swap(editor);
    if (editor && editor->GetMainFrame())
        editor->GetMainFrame()->RenewScenegraph();
}

void UnReChangeClothShape::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
