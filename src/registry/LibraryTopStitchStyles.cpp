#include "registry/Library.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "gui/MainFrameBase.h"
#include "scene/UnReDeleteElementList.h"
#include "scene/UnReMultipleOperations.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/StitchProperty.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <vector>

namespace Tessaline {

namespace {

// Rows count the shown styles of a current list; hidden styles have no row of their own.
template <typename T> T* StyleAtRow(ElementPointerLibrary<T>& list, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) > list.size())
        return nullptr;
    int shown = 0;
    for (T* style : list) {
        if (!style || !style->IsShowOnListWidget())
            continue;
        if (++shown == row + 1)
            return style;
    }
    return nullptr;
}

// The number of shown styles at positions 0 to position, minus 1; -1 for kNotFound.
template <typename T> int RowOfPosition(ElementPointerLibrary<T>& list, std::uint32_t position)
{
    if (position == ElementPointerLibrary<T>::kNotFound || position >= list.size())
        return -1;
    int shown = 0;
    for (std::uint32_t i = 0; i <= position; ++i) {
        T* const style = list[i];
        if (style && style->IsShowOnListWidget())
            ++shown;
    }
    return shown - 1;
}

template <typename T> int CountRows(ElementPointerLibrary<T>& list)
{
    int rows = 0;
    for (T* style : list) {
        if (style && style->IsShowOnListWidget())
            ++rows;
    }
    return rows;
}

template <typename T, typename List> void AppendShownReferred(List& list, List& out)
{
    for (T* style : list) {
        if (style && style->IsShowOnListWidget() && style->IsReferred())
            out.push_back(style);
    }
}

template <typename T> T* FirstStyle(const ElementPointerLibrary<T>* library)
{
    return library && !library->empty() ? library->front() : nullptr;
}

// Appends each style of the list that matches one of the properties, once.
template <typename P, typename Matches>
void AppendStylesUsing(TopStitchStylePropertyLibrary& list, const std::vector<P*>& properties,
                       Matches matches, std::vector<TopStitchStyleProperty*>& out)
{
    for (TopStitchStyleProperty* style : list) {
        MultiStitchProperty* const multi = style ? style->GetMultiStitchProperty() : nullptr;
        if (!multi)
            continue;
        for (P* property : properties) {
            if (matches(*multi, property)) {
                out.push_back(style);
                break;
            }
        }
    }
}

template <typename Item> bool AnySlotIs(const MultiStitchProperty&, Item item)
{
    for (int slot = 0; slot < MultiStitchProperty::kSlotCount; ++slot) {
        if (item(slot))
            return true;
    }
    return false;
}

} // namespace

void Library::GetTopStitchStyleListForStitchProperty(std::vector<StitchProperty*> properties,
                                                     std::vector<TopStitchStyleProperty*>& out)
{
    AppendStylesUsing(
        m_CurrentTopStitchStyleList, properties,
        [](const MultiStitchProperty& multi, StitchProperty* property) {
            return AnySlotIs(
                multi, [&](int slot) { return multi.GetStitchPropertyListItem(slot) == property; });
        },
        out);
}

void Library::GetTopStitchStyleListForMultiStitchProperty(
    std::vector<MultiStitchProperty*> properties, std::vector<TopStitchStyleProperty*>& out)
{
    AppendStylesUsing(
        m_CurrentTopStitchStyleList, properties,
        [](const MultiStitchProperty& multi, MultiStitchProperty* property) {
            return &multi == property;
        },
        out);
}

void Library::GetTopStitchStyleListForPuckeringProperty(std::vector<PuckeringProperty*> properties,
                                                        std::vector<TopStitchStyleProperty*>& out)
{
    AppendStylesUsing(
        m_CurrentTopStitchStyleList, properties,
        [](const MultiStitchProperty& multi, PuckeringProperty* property) {
            return AnySlotIs(multi, [&](int slot) {
                return multi.GetPuckeringPropertyListItem(slot) == property;
            });
        },
        out);
}

void Library::GetTopStitchStyleListForStitchNormalMapProperty(
    std::vector<StitchNormalMapProperty*> properties, std::vector<TopStitchStyleProperty*>& out)
{
    AppendStylesUsing(
        m_CurrentTopStitchStyleList, properties,
        [](const MultiStitchProperty& multi, StitchNormalMapProperty* property) {
            return AnySlotIs(multi, [&](int slot) {
                const StitchProperty* const stitch = multi.GetStitchPropertyListItem(slot);
                return stitch && stitch->GetStitchNormalMapProperty() == property;
            });
        },
        out);
}

void Library::GetTopStitchStyleListForSeamAllowanceProperty(
    std::vector<SeamAllowanceProperty*> /*properties*/,
    std::vector<TopStitchStyleProperty*>& /*out*/)
{
}

void Library::InitializeCurrentTopStitchStylePropertyList()
{
    m_CurrentTopStitchStyleList.clear();
}

void Library::InitializeCurrentPuckeringStyleList()
{
    m_CurrentPuckeringStyleList.clear();
}

namespace {

// Deletes the styles of the full library that nothing refers to; the current list lets go
// of them first, while they are alive.
template <typename T, typename Current>
void ClearDanglingStyles(ElementPointerLibrary<T>* full, Current& current)
{
    if (!full)
        return;
    std::vector<const T*> dangling;
    for (T* style : *full) {
        if (style && style->GetReferCount() == 0)
            dangling.push_back(style);
    }
    if (dangling.empty())
        return;
    current.erase(std::remove_if(current.begin(), current.end(),
                                 [&dangling](const T* style) {
                                     return std::find(dangling.begin(), dangling.end(), style) !=
                                            dangling.end();
                                 }),
                  current.end());
    full->ClearDangling();
}

} // namespace

void Library::ClearDanglingAllTopStitchStyleRelated()
{
    ClearDanglingStyles(m_pTopStitchStyleContainerLibrary.get(), m_CurrentTopStitchStyleList);
    ClearDanglingAllMaterialRelated();
}

void Library::ClearDanglingAllPuckeringStyleRelated()
{
    ClearDanglingStyles(m_pPuckeringStyleContainerLibrary.get(), m_CurrentPuckeringStyleList);
    ClearDanglingAllMaterialRelated();
}

void Library::UnlinkTopStitchStyleProperty(TopStitchStyleProperty* style)
{
    if (!style)
        return;
    style->MinusRefer();
    ClearDanglingAllTopStitchStyleRelated();
    RefreshCurrentTopstitchStyleList();
}

void Library::UnlinkPuckeringStyle(PuckeringProperty* style)
{
    if (!style)
        return;
    style->MinusRefer();
    ClearDanglingAllPuckeringStyleRelated();
    RefreshCurrentPuckeringStyleList();
}

void Library::CleanUnreferredTopStitchStyle()
{
    ClearDanglingAllTopStitchStyleRelated();
    RefreshCurrentTopstitchStyleList();
}

void Library::CreateDefaultTopStitchStyle()
{
    if (m_pMainFrame)
        m_pMainFrame->CreatDefaultTopStitchStyle();
    // The multi-stitch preset and the thumbnail of the default style come with the
    // multi-stitch settings of the style.
}

void Library::CreateDefaultPuckeringStyle()
{
    if (m_pMainFrame)
        m_pMainFrame->CreateDefaultPuckeringStyle();
    if (PuckeringProperty* const first =
            FirstStyle<PuckeringProperty>(&m_CurrentPuckeringStyleList))
        first->UpdateThumbnailImage();
    if (m_pMainFrame)
        m_pMainFrame->RenewPuckeringStyleListWidgetThumbnail();
}

void Library::DeleteDefaultTopStitchStyle()
{
    TopStitchStyleProperty* const first = FirstStyle(m_pTopStitchStyleContainerLibrary.get());
    if (!m_pMainFrame || !first)
        return;
    // The registry's own reference to its default style; a first style without one (the
    // default was deleted, or none was made) must not be counted below zero.
    if (first->GetReferCount() > 0)
        first->MinusRefer();
    ClearDanglingAllTopStitchStyleRelated();
}

void Library::DeleteDefaultPuckeringStyle()
{
    PuckeringProperty* const first = FirstStyle(m_pPuckeringStyleContainerLibrary.get());
    if (!m_pMainFrame || !first)
        return;
    // The registry's own reference to its default style; a first style without one (the
    // default was deleted, or none was made) must not be counted below zero.
    if (first->GetReferCount() > 0)
        first->MinusRefer();
    ClearDanglingAllPuckeringStyleRelated();
}

int Library::GetTopStitchStyleListSize(bool all)
{
    if (all)
        return static_cast<int>(m_CurrentTopStitchStyleList.size());
    return CountRows(m_CurrentTopStitchStyleList);
}

TopStitchStyleProperty* Library::GetTopStitchStyleProperty(int row)
{
    return StyleAtRow(m_CurrentTopStitchStyleList, row);
}

PuckeringProperty* Library::GetPuckeringStyle(int row)
{
    return StyleAtRow(m_CurrentPuckeringStyleList, row);
}

void Library::GetTopStitchPropertyListByIndex(std::vector<int> rows,
                                              std::vector<TopStitchStyleProperty*>& out)
{
    for (int row : rows)
        out.push_back(GetTopStitchStyleProperty(row));
}

void Library::GetPuckeringStyleListByIndex(std::vector<int> rows,
                                           std::vector<PuckeringProperty*>& out)
{
    for (int row : rows)
        out.push_back(GetPuckeringStyle(row));
}

int Library::GetTopStitchStylePropertyIndex(TopStitchStyleProperty* style)
{
    return RowOfPosition(m_CurrentTopStitchStyleList, m_CurrentTopStitchStyleList.GetIndex(style));
}

int Library::GetPuckeringPropertyIndex(PuckeringProperty* style)
{
    return RowOfPosition(m_CurrentPuckeringStyleList, m_CurrentPuckeringStyleList.GetIndex(style));
}

int Library::GetTopStitchSyltePropertyIndexForSameValue(TopStitchStyleProperty* style)
{
    return RowOfPosition(m_CurrentTopStitchStyleList,
                         m_CurrentTopStitchStyleList.GetSameValueElement(style));
}

void Library::GetUsingTopstitchList(TopStitchStylePropertyLibrary& out)
{
    if (m_CurrentTopStitchStyleList.empty())
        return;
    m_CurrentTopStitchStyleList.UpdateReferred();
    AppendShownReferred<TopStitchStyleProperty>(m_CurrentTopStitchStyleList, out);
}

void Library::GetUsingPuckeringList(PuckeringPropertyLibrary& out)
{
    if (m_CurrentPuckeringStyleList.empty())
        return;
    m_CurrentPuckeringStyleList.UpdateReferred();
    AppendShownReferred<PuckeringProperty>(m_CurrentPuckeringStyleList, out);
}

void Library::GetSelectingTopstitchList(TopStitchStylePropertyLibrary& out)
{
    if (m_CurrentTopStitchStyleList.empty())
        return;
    m_CurrentTopStitchStyleList.UpdateReferred_Selected();
    AppendShownReferred<TopStitchStyleProperty>(m_CurrentTopStitchStyleList, out);
    m_CurrentTopStitchStyleList.UpdateReferred();
}

void Library::GetSelectingPuckeringList(PuckeringPropertyLibrary& out)
{
    if (m_CurrentPuckeringStyleList.empty())
        return;
    m_CurrentPuckeringStyleList.UpdateReferred_Selected();
    AppendShownReferred<PuckeringProperty>(m_CurrentPuckeringStyleList, out);
    m_CurrentPuckeringStyleList.UpdateReferred();
}

void Library::DeleteTopstitchStyleList(std::vector<TopStitchStyleProperty*> styles,
                                       UnReMultipleOperations* group)
{
    ElementPointerLibrary<TopStitchStyleProperty>* const container =
        m_pTopStitchStyleContainerLibrary.get();
    if (!container)
        return;
    std::vector<SelectedElement> selectionBefore;
    container->GetSelectedElementList(selectionBefore);
    TopStitchStyleProperty* const defaultStyle = FirstStyle(container);
    // The default style cannot be deleted: it stays out of the command, whose constructor
    // would unfix it and whose redo would hide it.
    std::vector<TopStitchStyleProperty*> deleted;
    std::vector<bool> shown;
    for (TopStitchStyleProperty* style : styles) {
        if (!style || style == defaultStyle)
            continue;
        deleted.push_back(style);
        shown.push_back(style->IsShowOnListWidget());
        if (style->IsFixed() && defaultStyle) {
            ClearSelection();
            defaultStyle->Select();
            defaultStyle->fix();
        }
        style->HideOnListWidget();
    }
    tsAssert(shown.size() == deleted.size(), __FILE__, __LINE__);
    std::vector<SelectedElement> selectionAfter;
    container->GetSelectedElementList(selectionAfter);
    PatternEditor* const editor = GetPatternEditor();
    if (!editor)
        return;
    auto* const command = new UnReDeleteElementList<TopStitchStyleProperty>(
        editor, QCoreApplication::translate("Library", "Delete Topstitch"), deleted, shown,
        selectionBefore, selectionAfter);
    if (group)
        group->PushUndoFunction(command);
    else
        editor->PushBackUnReStack(command);
}

} // namespace Tessaline
