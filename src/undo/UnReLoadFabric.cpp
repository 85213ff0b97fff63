#include "undo/UnReLoadFabric.h"

#include "editor/Editor2D.h"
#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "gui/View3DBase.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReLoadFabric::UnReLoadFabric(Editor2D* editor, FabricLibrary& fabricsBefore,
                               const FabricLibrary& addedFabrics,
                               std::vector<unsigned int> oldFabricIndices,
                               std::vector<unsigned int> newFabricIndices,
                               const std::vector<FabricShape2D*>& shapes,
                               const std::vector<SelectedElement>& selectionBefore,
                               const std::vector<SelectedElement>& selectionAfter)
    : UnReSelection(editor, QCoreApplication::translate("UnReLoadFabric", "Load Fabric"),
                    selectionBefore, selectionAfter),
      m_CurrentList(fabricsBefore), m_AddedFabrics(addedFabrics),
      m_Fabrics(oldFabricIndices, newFabricIndices, shapes)
{
    for (FabricShape2D* shape : shapes)
        FabricReassignment::RefreshFaces(shape);
    for (const std::shared_ptr<Fabric>& fabric : m_AddedFabrics)
        if (fabric)
            fabric->UpdateThumbnailImage();
    if (MainFrameBase* frame = editor ? editor->GetMainFrame() : nullptr) {
        frame->RenewFabricListWidget(true);
        frame->RenewDialogColorwayList(true);
    }
}

UnReLoadFabric::~UnReLoadFabric() = default;

void UnReLoadFabric::Undo(Editor2D* editor)
{
    UndoRedo(editor, true);
}

void UnReLoadFabric::Redo(Editor2D* editor)
{
    UndoRedo(editor, false);
}

void UnReLoadFabric::UndoRedo(Editor2D* editor, bool undo)
{
    Library* library = Library::GetInstance();
    FabricLibrary current;
    library->GetCurrentFabricList(current);
    library->SetCurrentFabricList(m_CurrentList);
    m_CurrentList = current;
    m_Fabrics.Exchange();
    MainFrameBase* frame = editor ? editor->GetMainFrame() : nullptr;
    if (frame && frame->GetView3DBase())
        frame->GetView3DBase()->RefreshView(false);
    if (undo)
        UnReSelection::Undo(editor);
    else
        UnReSelection::Redo(editor);
    if (frame) {
        frame->RenewFabricListWidget(true);
        if (library->IsPrintLayoutMode())
            frame->RenewTabBar();
    }
}

} // namespace Tessaline
