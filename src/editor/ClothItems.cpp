#include "editor/ClothItems.h"

#include "fabric/Basting.h"
#include "fabric/TackLinePair.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "tool/GarmentMeasure.h"
#include "trim/Binding.h"
#include "trim/ButtonArbiter.h"
#include "trim/Piping.h"
#include "trim/TrimObject.h"
#include "trim/Zipper.h"

#include <algorithm>
#include <type_traits>

namespace Tessaline {

namespace {

template <typename List> void AppendList(List& target, const List& source)
{
    target.insert(target.end(), source.begin(), source.end());
}

// The elements of after beyond the length of before's list.
template <typename List> void AppendBeyond(List& target, const List& before, const List& after)
{
    if (after.size() > before.size())
        target.insert(target.end(), after.begin() + static_cast<long>(before.size()), after.end());
}

template <typename List, typename Value> void EraseFirst(List& list, const Value& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        list.erase(found);
}

template <typename List> void AddReferences(const List& list)
{
    for (auto* element : list) {
        if (element)
            element->PlusRefer();
    }
}

template <typename List> void ReleaseReferences(const List& list)
{
    for (auto* element : list) {
        if (element)
            element->MinusRefer();
    }
}

template <typename List> void DeleteAndEmpty(List& list, const ClothItems& owner)
{
    for (auto* item : list) {
        if (!owner.IsBorrowedItem(item))
            delete item;
    }
    list.clear();
}

bool HasArbiterPair(const std::vector<ButtonArbiter*>& list, const ButtonArbiter& arbiter)
{
    return std::any_of(list.begin(), list.end(), [&](const ButtonArbiter* candidate) {
        return candidate && candidate->GetButtonHead() == arbiter.GetButtonHead() &&
               candidate->GetButtonHole() == arbiter.GetButtonHole();
    });
}

ButtonHead* FirstHeadMissingIn(const std::vector<ButtonArbiter*>& list,
                               const std::vector<ButtonArbiter*>& other)
{
    for (const ButtonArbiter* arbiter : list) {
        if (arbiter && !HasArbiterPair(other, *arbiter))
            return arbiter->GetButtonHead();
    }
    return nullptr;
}

} // namespace

// The lists of plain pointers, in garment order; sub-layers are values and the counted
// lists are handled by name.
template <typename Function, typename... Others>
void ClothItems::ForEachPlainList(Function function, Others&... others)
{
    function(pipingList, others.pipingList...);
    function(zipperList, others.zipperList...);
    function(bindingList, others.bindingList...);
    function(bastingList, others.bastingList...);
    function(tackLinePairList, others.tackLinePairList...);
    function(buttonArbiterList, others.buttonArbiterList...);
    function(cutLineShapeList, others.cutLineShapeList...);
    function(garmentMeasureList, others.garmentMeasureList...);
    function(trimObjectList, others.trimObjectList...);
}

ClothItems::ClothItems() = default;

ClothItems::ClothItems(const ClothItems& other)
    : patternList(other.patternList), seamLinePairGroupList(other.seamLinePairGroupList),
      subLayerList(other.subLayerList)
{
    ForEachPlainList([](auto& list, const auto& source) { AppendList(list, source); }, other);
    BorrowPlainItemsOf(other);
}

ClothItems& ClothItems::operator=(const ClothItems& other)
{
    if (this != &other)
        Set(other, false);
    return *this;
}

ClothItems::~ClothItems() = default;

void ClothItems::BorrowPlainItemsOf(const ClothItems& other)
{
    ForEachPlainList(
        [this](auto&, const auto& source) { m_BorrowedItems.insert(source.begin(), source.end()); },
        other);
}

void ClothItems::Add(const ClothItems& other)
{
    AddReferences(other.patternList);
    AddReferences(other.seamLinePairGroupList);
    AppendList(patternList, other.patternList);
    AppendList(seamLinePairGroupList, other.seamLinePairGroupList);
    AppendList(subLayerList, other.subLayerList);
    if (this == &other) {
        ForEachPlainList([](auto& list) {
            const auto copy = list;
            AppendList(list, copy);
        });
        return;
    }
    ForEachPlainList([](auto& list, const auto& source) { AppendList(list, source); }, other);
    BorrowPlainItemsOf(other);
}

void ClothItems::AddNewOnly(const ClothItems& before, const ClothItems& after)
{
    AppendBeyond(patternList, before.patternList, after.patternList);
    AppendBeyond(seamLinePairGroupList, before.seamLinePairGroupList, after.seamLinePairGroupList);
    AppendBeyond(subLayerList, before.subLayerList, after.subLayerList);
    ForEachPlainList(
        [this](auto& list, const auto& beforeList, const auto& afterList) {
            const std::size_t first = list.size();
            AppendBeyond(list, beforeList, afterList);
            m_BorrowedItems.insert(list.begin() + static_cast<long>(first), list.end());
        },
        before, after);
}

void ClothItems::Delete(const ClothItems& other)
{
    for (Pattern* pattern : other.patternList)
        EraseFirst(patternList, pattern);
    for (SeamLinePairGroup* group : other.seamLinePairGroupList)
        EraseFirst(seamLinePairGroupList, group);
    for (const SubLayer& subLayer : other.subLayerList)
        EraseFirst(subLayerList, subLayer);
    // Tack line pairs keep their own count and stay; nothing removes them one by one.
    ForEachPlainList(
        [](auto& list, const auto& source) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(list)>,
                                          std::vector<TackLinePair*>>) {
                for (auto* item : source)
                    EraseFirst(list, item);
            }
        },
        other);
}

void ClothItems::Set(const ClothItems& other, bool addReferences)
{
    if (this != &other) {
        patternList = other.patternList;
        seamLinePairGroupList = other.seamLinePairGroupList;
        subLayerList = other.subLayerList;
        ForEachPlainList([](auto& list, const auto& source) { list = source; }, other);
        m_BorrowedItems.clear();
        BorrowPlainItemsOf(other);
    }
    if (addReferences) {
        AddReferences(patternList);
        AddReferences(seamLinePairGroupList);
    }
}

void ClothItems::Clear(bool releaseReferences)
{
    if (releaseReferences) {
        ReleaseReferences(patternList);
        ReleaseReferences(seamLinePairGroupList);
    }
    patternList.DeleteAll(false);
    seamLinePairGroupList.DeleteAll(false);
    subLayerList.clear();
    ForEachPlainList([](auto& list) { list.clear(); });
    m_BorrowedItems.clear();
}

// Deletes the plain items this container brought in itself; items it only borrowed from
// the container it was copied from stay with their owner.
void ClothItems::FreeMemory()
{
    DeleteAndEmpty(pipingList, *this);
    DeleteAndEmpty(zipperList, *this);
    DeleteAndEmpty(bastingList, *this);
    DeleteAndEmpty(bindingList, *this);
    for (TackLinePair* pair : tackLinePairList) {
        if (!pair || IsBorrowedItem(pair))
            continue;
        pair->MinusRefer();
        if (pair->GetReferCount() == 0)
            delete pair;
    }
    tackLinePairList.clear();
    DeleteAndEmpty(garmentMeasureList, *this);
    DeleteAndEmpty(buttonArbiterList, *this);
    DeleteAndEmpty(cutLineShapeList, *this);
    DeleteAndEmpty(trimObjectList, *this);
    m_BorrowedItems.clear();
    UnlinkClothItems();
}

void ClothItems::UnlinkClothItems()
{
    Library* library = Library::HasInstance() ? Library::GetInstance() : nullptr;
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        pattern->ConnectToCloth(nullptr);
        if (library)
            library->UnlinkPattern(pattern);
    }
    patternList.DeleteAll(false);
    for (SeamLinePairGroup* group : seamLinePairGroupList) {
        if (group && library)
            library->UnlinkSeamLinePairGroup(group);
    }
    seamLinePairGroupList.DeleteAll(false);
}

void ClothItems::Swap(ClothItems& other)
{
    patternList.swap(other.patternList);
    seamLinePairGroupList.swap(other.seamLinePairGroupList);
    subLayerList.swap(other.subLayerList);
    ForEachPlainList([](auto& list, auto& source) { list.swap(source); }, other);
    m_BorrowedItems.swap(other.m_BorrowedItems);
}

bool ClothItems::IsClothItemsElementType(std::vector<SelectedElement>& selection)
{
    for (const SelectedElement& selected : selection) {
        const Element* element = selected.GetElement();
        if (dynamic_cast<const Pattern*>(element) ||
            dynamic_cast<const SeamLinePairGroup*>(element) ||
            dynamic_cast<const Piping*>(element) || dynamic_cast<const Basting*>(element))
            return true;
    }
    return false;
}

ButtonHead* ClothItems::GetButtonArbiterDifference(const ClothItems& other) const
{
    if (ButtonHead* head = FirstHeadMissingIn(buttonArbiterList, other.buttonArbiterList))
        return head;
    return FirstHeadMissingIn(other.buttonArbiterList, buttonArbiterList);
}

void ClothItems::CollectSeamLinePair(std::vector<SeamLinePair*>& out) const
{
    out.clear();
    for (SeamLinePairGroup* group : seamLinePairGroupList) {
        if (!group)
            continue;
        SeamLinePairList& pairs = group->GetSeamLinePairList();
        out.insert(out.end(), pairs.begin(), pairs.end());
    }
}

} // namespace Tessaline
