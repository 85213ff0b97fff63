// The registry's fabric library: the default fabric, adding, copying, assigning, deleting
// (hiding) and reordering fabrics, with their undo records.

#include "registry/Library.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/Fabric.h"
#include "fabric/FabricShape2D.h"
#include "gui/MainFrameBase.h"
#include "material/FaceMaterial.h"
#include "material/ImageFileKind.h"
#include "material/Texture.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "undo/UnReAddFabric.h"
#include "undo/UnReAssignToNewFabric.h"
#include "undo/UnReDeleteFabric.h"
#include "undo/UnReDeleteFabricList.h"
#include "undo/UnReSetCurrentFabric.h"

#include <QtCore/QFileInfo>
#include <QtCore/QObject>

namespace Tessaline {

namespace {

FabricLibrary OneFabric(const std::shared_ptr<Fabric>& fabric)
{
    FabricLibrary list;
    list.push_back(fabric);
    return list;
}

QString AddFabricName(bool isCopy)
{
    return isCopy ? QObject::tr("Copy Fabric") : QObject::tr("Add Fabric");
}

} // namespace

void Library::PushUndo(UnReFunction* command, UnReMultipleOperations* group)
{
    if (group) {
        group->PushUndoFunction(command);
        return;
    }
    PatternEditor* editor = GetPatternEditor();
    tsAssert(editor != nullptr, __FILE__, __LINE__);
    if (editor)
        editor->PushBackUnReStack(command);
    else
        delete command;
}

void Library::SetCurrentFabric(const std::shared_ptr<Fabric>& fabric, bool recordUndo)
{
    const std::shared_ptr<Fabric> before = m_pCurrentFabric;
    m_pCurrentFabric = fabric;
    if (recordUndo)
        PushUndo(new UnReSetCurrentFabric(GetPatternEditor(), before));
}

void Library::GetSelectedListInCurrentFabricList(FabricLibrary& out) const
{
    m_CurrentFabricList.GetSelectedList(out);
}

std::shared_ptr<Fabric> Library::GetFabric(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_FabricLibrary.size())
        return nullptr;
    return m_FabricLibrary[static_cast<std::size_t>(index)];
}

std::shared_ptr<Fabric> Library::GetFabric(const Fabric* raw) const
{
    const unsigned int index = m_FabricLibrary.GetIndex(raw);
    return index == FabricLibrary::kNotFound ? nullptr : m_FabricLibrary[index];
}

unsigned int Library::GetFabricIndex(const std::shared_ptr<Fabric>& fabric) const
{
    return m_FabricLibrary.GetIndex(fabric);
}

int Library::GetFabricItemWidgetIndex(const std::shared_ptr<Fabric>& fabric) const
{
    return m_pMainFrame ? m_pMainFrame->GetFabricItemWidgetIndex(fabric) : -1;
}

std::shared_ptr<Fabric> Library::GetFabricToFabricListWidget(int row) const
{
    return m_pMainFrame ? m_pMainFrame->GetFabricToFabricListWidget(row) : nullptr;
}

void Library::CreateDefaultFabric()
{
    m_pCurrentFabric.reset();
    auto fabric = std::make_shared<Fabric>(QString(), true, false, false, false);
    AddFabric(fabric, false, false);
    SetCurrentFabric(fabric, false);
    if (m_pMainFrame)
        m_pMainFrame->RenewFabricListWidget(true);
}

void Library::DeleteDefaultFabric()
{
    m_FabricLibrary.ResetPtr();
    m_CurrentFabricList.ResetPtr();
    m_pCurrentFabric.reset();
}

void Library::AddFabric(const std::shared_ptr<Fabric>& fabric, bool recordUndo, bool isCopy)
{
    tsAssert(fabric != nullptr, __FILE__, __LINE__);
    if (!fabric)
        return;
    std::vector<SelectedElement> before;
    GetSelectedElementList(before);
    const FabricLibrary currentListBefore = m_CurrentFabricList;
    const std::shared_ptr<Fabric> currentBefore = m_pCurrentFabric;
    m_FabricLibrary.push_back(fabric);
    m_CurrentFabricList.push_back(fabric);
    SetCurrentFabric(fabric, false);
    fabric->UpdateThumbnailImage();
    UpdateColorWayRelatedFabric();
    if (!recordUndo)
        return;
    ClearSelection();
    fabric->Select();
    std::vector<SelectedElement> after;
    GetSelectedElementList(after);
    PushUndo(new UnReAddFabric(GetPatternEditor(), AddFabricName(isCopy), currentListBefore,
                               OneFabric(fabric), currentBefore, before, after));
}

void Library::AddFabricList(const FabricLibrary& fabrics, bool isCopy)
{
    std::vector<SelectedElement> before;
    GetSelectedElementList(before);
    const std::shared_ptr<Fabric> currentBefore = m_pCurrentFabric;
    ClearSelection();
    const FabricLibrary currentListBefore = m_CurrentFabricList;
    for (const std::shared_ptr<Fabric>& fabric : fabrics) {
        fabric->Select();
        fabric->UpdateThumbnailImage();
        m_FabricLibrary.push_back(fabric);
        m_CurrentFabricList.push_back(fabric);
        SetCurrentFabric(fabric, false);
    }
    UpdateColorWayRelatedFabric();
    std::vector<SelectedElement> after;
    GetSelectedElementList(after);
    PushUndo(new UnReAddFabric(GetPatternEditor(), AddFabricName(isCopy), currentListBefore,
                               fabrics, currentBefore, before, after));
}

void Library::AddFabricList(QStringList& paths)
{
    FabricLibrary made;
    FabricLibrary::AddElementListFromFileImplement(paths, made);
    if (!made.empty())
        AddFabricList(made, false);
}

std::shared_ptr<Fabric> Library::CopyFabric(const std::shared_ptr<Fabric>& fabric)
{
    if (!fabric)
        return nullptr;
    auto copy = std::make_shared<Fabric>(fabric->GetFilePath(), false, false,
                                         fabric->IsPrintTextureFabric(), false);
    for (unsigned int i = 0; i < copy->GetColorwayInfoListSize(); ++i)
        copy->GetColorwayInfo(i)->Copy(fabric->GetColorwayInfo(i), true);
    copy->SetName(MakeName(ElementType::Fabric, fabric->GetName()));
    AddFabric(copy, true, true);
    return copy;
}

void Library::AssignToNewFabric()
{
    PatternEditor* editor = GetPatternEditor();
    tsAssert(editor != nullptr, __FILE__, __LINE__);
    if (!editor)
        return;
    std::vector<FabricShape2D*> shapes;
    GetSelectedFabricShape2DList(ElementType::Pattern, shapes, true);
    if (shapes.empty())
        return;
    auto fabric = std::make_shared<Fabric>(QString(), true, false, false, false);
    std::vector<SelectedElement> before;
    GetSelectedElementList(before);
    const std::shared_ptr<Fabric> currentBefore = m_pCurrentFabric;
    const FabricLibrary currentListBefore = m_CurrentFabricList;
    m_FabricLibrary.push_back(fabric);
    m_CurrentFabricList.push_back(fabric);
    fabric->UpdateThumbnailImage();
    UpdateColorWayRelatedFabric();
    ClearSelection();
    fabric->Select();
    std::vector<SelectedElement> after;
    GetSelectedElementList(after);
    std::vector<FabricShape2D*> changed;
    std::vector<std::shared_ptr<Fabric>> fabricsBefore;
    for (FabricShape2D* shape : shapes) {
        if (shape->GetFabric() == fabric)
            continue;
        changed.push_back(shape);
        fabricsBefore.push_back(shape->GetFabric());
        shape->SetFabric(fabric);
    }
    PushUndo(new UnReAssignToNewFabric(editor, currentListBefore, fabric, currentBefore,
                                       fabricsBefore, changed, before, after));
    if (m_pMainFrame) {
        m_pMainFrame->RenewFabricListWidget(true);
        m_pMainFrame->RefreshWidgets(true);
    }
}

void Library::HideFabricForDeletion(const std::shared_ptr<Fabric>& fabric)
{
    if (fabric->IsSelected() && m_pMainFrame)
        m_pMainFrame->OnDeleteSelectedFabric();
    if (!fabric->IsCurrentStyle())
        return;
    // The first fabric of the list that stays shown takes over; the first of the list
    // itself could be the one deleted.
    for (const std::shared_ptr<Fabric>& candidate : m_CurrentFabricList) {
        if (candidate && candidate != fabric && candidate->IsShow()) {
            ClearSelection();
            candidate->Select();
            return;
        }
    }
}

void Library::DeleteFabric(const std::shared_ptr<Fabric>& fabric)
{
    tsAssert(fabric != nullptr, __FILE__, __LINE__);
    if (!fabric || m_CurrentFabricList.size() < 2)
        return;
    std::vector<SelectedElement> before;
    GetSelectedElementList(before);
    ClearSelection();
    HideFabricForDeletion(fabric);
    const bool wasShown = fabric->IsShow();
    fabric->Hide();
    UpdateColorWayRelatedFabric();
    std::vector<SelectedElement> after;
    GetSelectedElementList(after);
    PushUndo(new UnReDeleteFabric(GetPatternEditor(), fabric, wasShown, before, after));
}

void Library::DeleteFabricList(FabricLibrary& fabrics, UnReMultipleOperations* group)
{
    if (fabrics.empty())
        return;
    std::vector<SelectedElement> before;
    GetSelectedElementList(before);
    std::vector<bool> shown;
    for (const std::shared_ptr<Fabric>& fabric : fabrics) {
        HideFabricForDeletion(fabric);
        shown.push_back(fabric->IsShowOnListWidget());
        fabric->HideOnListWidget();
    }
    UpdateColorWayRelatedFabric();
    tsAssert(shown.size() == fabrics.size(), __FILE__, __LINE__);
    std::vector<SelectedElement> after;
    GetSelectedElementList(after);
    PushUndo(new UnReDeleteFabricList(GetPatternEditor(), fabrics, shown, before, after), group);
}

void Library::DeleteUnusedFabric()
{
    m_FabricLibrary.UpdateReferred(false);
    FabricLibrary unused;
    for (const std::shared_ptr<Fabric>& fabric : m_FabricLibrary) {
        if (fabric && fabric->IsShow() && !fabric->IsReferred())
            unused.push_back(fabric);
    }
    DeleteFabricList(unused, nullptr);
}

void Library::ChangeFabricOrder(unsigned int from, unsigned int to, bool, bool)
{
    if (from >= m_FabricLibrary.size())
        return;
    const std::shared_ptr<Fabric> fabric = m_FabricLibrary[from];
    m_FabricLibrary.EraseFabric(from);
    tsAssert(to <= m_FabricLibrary.size(), __FILE__, __LINE__);
    m_FabricLibrary.InsertFabric(std::min<unsigned int>(to, m_FabricLibrary.size()), fabric);
    m_CurrentFabricList.ResetPtr();
    for (const std::shared_ptr<Fabric>& shown : m_FabricLibrary) {
        if (shown && shown->IsShow())
            m_CurrentFabricList.push_back(shown);
    }
}

void Library::ClearDanglingAllFabricRelated()
{
    ClearDanglingAllMaterialRelated();
}

} // namespace Tessaline
