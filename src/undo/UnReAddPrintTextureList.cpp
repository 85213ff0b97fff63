#include "undo/UnReAddPrintTextureList.h"

#include "core/system/Assertion.h"
#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/UnReHelper.h"

namespace Tessaline {

namespace {

constexpr const char* kAddPrintTextureRecordFile = "undo/UnReAddPrintTextureList.cpp";
constexpr ModificationMode kAddPrintTextureLevel = 4;

} // namespace

UnReAddPrintTextureList::UnReAddPrintTextureList(
    Editor2D* editor, HierarchyDeposit* before, HierarchyDeposit* after,
    const std::vector<Pattern*>& patterns, const std::vector<PrintTextureList>& listsBefore,
    const std::vector<PrintTextureList>& addedLists,
    const std::vector<SelectedElement>& selectionBefore,
    const std::vector<SelectedElement>& selectionAfter)
    : UnReFunctionCloth(editor), m_pBefore(before), m_pAfter(after), m_Patterns(patterns),
      m_Lists(listsBefore), m_AddedLists(addedLists), m_SelectionBefore(selectionBefore),
      m_SelectionAfter(selectionAfter)
{
    for (PrintTextureList& list : m_Lists)
        list.SetOwnsElements(false);
    for (PrintTextureList& list : m_AddedLists)
        list.SetOwnsElements(false);
    if (editor) {
        editor->UpdateSelectionChangedElementListOn3D();
        if (MainFrameBase* mainFrame = editor->GetMainFrame())
            mainFrame->RenewScenegraph(
                m_SelectionAfter.empty() ? nullptr : m_SelectionAfter.front().GetElement());
    }
}

UnReAddPrintTextureList::~UnReAddPrintTextureList()
{
    if (!m_bDone)
        for (PrintTextureList& list : m_AddedLists)
            for (PrintTexture* graphic : list)
                delete graphic;
    delete m_pBefore;
    delete m_pAfter;
}

void UnReAddPrintTextureList::Undo(Editor2D* editor)
{
    Execute(editor, true);
}

void UnReAddPrintTextureList::Redo(Editor2D* editor)
{
    Execute(editor, false);
}

void UnReAddPrintTextureList::Execute(Editor2D* editor, bool undo)
{
    tsAssert(m_Lists.size() == m_Patterns.size() && m_AddedLists.size() == m_Patterns.size(),
             kAddPrintTextureRecordFile, __LINE__);
    if (HierarchyDeposit* hierarchy = undo ? m_pBefore : m_pAfter)
        hierarchy->Restore();
    for (std::size_t k = 0; k < m_Patterns.size() && k < m_Lists.size(); ++k) {
        Pattern* const pattern = m_Patterns[k];
        if (!pattern)
            continue;
        PrintTextureList& live = pattern->GetPrintTextureList();
        tsAssert(!live.OwnsElements(), kAddPrintTextureRecordFile, __LINE__);
        static_cast<std::vector<PrintTexture*>&>(live).swap(m_Lists[k]);
    }
    m_bDone = !undo;
    if (!Library::HasInstance())
        return;
    Library* const library = Library::GetInstance();
    library->UpdateColorWayRelatedPrintTexture();
    if (MainFrameBase* mainFrame = library->GetMainFrameBase())
        mainFrame->UpdateDialogColorwayListItemIcon();
    if (editor && editor->GetMainFrame())
        editor->GetMainFrame()->RenewFabricListWidget(true);
    RestoreSelection(editor, undo ? m_SelectionBefore : m_SelectionAfter);
}

ModificationMode UnReAddPrintTextureList::GetModifMode()
{
    return kAddPrintTextureLevel;
}

ModificationMode UnReAddPrintTextureList::UpdateModifMode()
{
    for (PrintTextureList& list : m_AddedLists)
        for (PrintTexture* graphic : list)
            if (graphic)
                graphic->SetSafeModifMode(kAddPrintTextureLevel, true);
    return kAddPrintTextureLevel;
}

} // namespace Tessaline
