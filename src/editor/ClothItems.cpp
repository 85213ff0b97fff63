#include "editor/ClothItems.h"

#include "fabric/Basting.h"
#include "fabric/TackLinePair.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"

#include <algorithm>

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

} // namespace

ClothItems::ClothItems() = default;

ClothItems::ClothItems(const ClothItems& other)
    : patternList(other.patternList), seamLinePairGroupList(other.seamLinePairGroupList),
      bastingList(other.bastingList), tackLinePairList(other.tackLinePairList),
      subLayerList(other.subLayerList)
{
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
    for (const Basting* basting : other.bastingList)
        m_BorrowedItems.insert(basting);
    for (const TackLinePair* pair : other.tackLinePairList)
        m_BorrowedItems.insert(pair);
}

void ClothItems::Add(const ClothItems& other)
{
    AddReferences(other.patternList);
    AddReferences(other.seamLinePairGroupList);
    AppendList(patternList, other.patternList);
    AppendList(seamLinePairGroupList, other.seamLinePairGroupList);
    AppendList(bastingList, other.bastingList);
    AppendList(tackLinePairList, other.tackLinePairList);
    AppendList(subLayerList, other.subLayerList);
    if (this != &other)
        BorrowPlainItemsOf(other);
}

void ClothItems::AddNewOnly(const ClothItems& before, const ClothItems& after)
{
    AppendBeyond(patternList, before.patternList, after.patternList);
    AppendBeyond(seamLinePairGroupList, before.seamLinePairGroupList, after.seamLinePairGroupList);
    const std::size_t firstBasting = bastingList.size();
    AppendBeyond(bastingList, before.bastingList, after.bastingList);
    const std::size_t firstTack = tackLinePairList.size();
    AppendBeyond(tackLinePairList, before.tackLinePairList, after.tackLinePairList);
    AppendBeyond(subLayerList, before.subLayerList, after.subLayerList);
    for (std::size_t i = firstBasting; i < bastingList.size(); ++i)
        m_BorrowedItems.insert(bastingList[i]);
    for (std::size_t i = firstTack; i < tackLinePairList.size(); ++i)
        m_BorrowedItems.insert(tackLinePairList[i]);
}

void ClothItems::Delete(const ClothItems& other)
{
    for (Pattern* pattern : other.patternList)
        EraseFirst(patternList, pattern);
    for (SeamLinePairGroup* group : other.seamLinePairGroupList)
        EraseFirst(seamLinePairGroupList, group);
    for (Basting* basting : other.bastingList)
        EraseFirst(bastingList, basting);
    for (const SubLayer& subLayer : other.subLayerList)
        EraseFirst(subLayerList, subLayer);
}

void ClothItems::Set(const ClothItems& other, bool addReferences)
{
    if (this != &other) {
        patternList = other.patternList;
        seamLinePairGroupList = other.seamLinePairGroupList;
        bastingList = other.bastingList;
        tackLinePairList = other.tackLinePairList;
        subLayerList = other.subLayerList;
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
    bastingList.clear();
    tackLinePairList.clear();
    m_BorrowedItems.clear();
}

void ClothItems::FreeMemory()
{
    for (Basting* basting : bastingList) {
        if (!IsBorrowedItem(basting))
            delete basting;
    }
    bastingList.clear();
    for (TackLinePair* pair : tackLinePairList) {
        if (!pair || IsBorrowedItem(pair))
            continue;
        pair->MinusRefer();
        if (pair->GetReferCount() == 0)
            delete pair;
    }
    tackLinePairList.clear();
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
    bastingList.swap(other.bastingList);
    tackLinePairList.swap(other.tackLinePairList);
    subLayerList.swap(other.subLayerList);
    m_BorrowedItems.swap(other.m_BorrowedItems);
}

bool ClothItems::IsClothItemsElementType(std::vector<SelectedElement>& selection)
{
    for (const SelectedElement& selected : selection) {
        const Element* element = selected.GetElement();
        if (dynamic_cast<const Pattern*>(element) ||
            dynamic_cast<const SeamLinePairGroup*>(element) ||
            dynamic_cast<const Basting*>(element))
            return true;
    }
    return false;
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
