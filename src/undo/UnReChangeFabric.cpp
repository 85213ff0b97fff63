#include "undo/UnReChangeFabric.h"

#include "editor/Editor2D.h"
#include "editor/PatternEditor.h"
#include "fabric/FabricShape2D.h"
#include "gui/MainFrameBase.h"
#include "gui/View3DBase.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReChangeFabric::UnReChangeFabric(Editor2D* editor, std::vector<unsigned int> oldFabricIndices,
                                   std::vector<unsigned int> newFabricIndices,
                                   const std::vector<FabricShape2D*>& shapes)
    : UnReFunctionCloth(editor, QCoreApplication::translate("UnReChangeFabric", "Assign Fabric")),
      m_Fabrics(oldFabricIndices, newFabricIndices, shapes)
{
    for (FabricShape2D* shape : shapes)
        FabricReassignment::RefreshFaces(shape);
    Notify(editor);
}

UnReChangeFabric::~UnReChangeFabric() = default;

void UnReChangeFabric::Undo(Editor2D* editor)
{
    Exchange(editor);
}

void UnReChangeFabric::Redo(Editor2D* editor)
{
    Exchange(editor);
}

void UnReChangeFabric::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReChangeFabric::Exchange(Editor2D* editor)
{
    m_Fabrics.Exchange();
    Notify(editor);
}

void UnReChangeFabric::Notify(Editor2D* editor)
{
    MainFrameBase* frame = editor ? editor->GetMainFrame() : nullptr;
    if (frame) {
        frame->UpdateAllFabricListWidgetItemStatus();
        frame->RenewDialogColorwayList(true);
        std::vector<SelectedElement> selection;
        Library::GetInstance()->GetSelectedElementList(selection);
        if (!selection.empty())
            frame->UpdateProperty(selection.front().GetElement());
    }
    if (editor && editor->IsPatternEditor())
        static_cast<PatternEditor*>(editor)->RefreshRenderer();
    if (frame && frame->GetView3DBase())
        frame->GetView3DBase()->RefreshView(false);
}

} // namespace Tessaline
