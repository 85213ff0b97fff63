#pragma once
// The garment: the lists of everything a garment is made of (pattern pieces, sewings,
// trims, tacks, sub-layer relations, measures, cut lines). It is a set of pointer lists
// with a few bulk operations over all lists at once. The pattern editor's garment (through
// Editor2D), each 3D garment and the undo records of garment changes carry one.
//
// The pattern and sewing lists count their elements: a container filled by Add (or by Set
// with references) holds one reference on each, which Clear(true) or UnlinkClothItems give
// back; the registry deletes an element whose count has fallen to zero. The other lists
// hold plain pointers whose objects FreeMemory deletes.

#include "annotation/SubLayer.h"
#include "pattern/PatternList.h"
#include "sewing/SeamLinePairGroupList.h"

#include <unordered_set>
#include <vector>

namespace Tessaline {

class Basting;
class SeamLinePair;
class SelectedElement;
class TackLinePair;

class ClothItems {
  public:
    // Every list empty and not owning.
    ClothItems();
    ClothItems(const ClothItems& other);
    ClothItems& operator=(const ClothItems& other);
    // Destruction alone neither deletes nor releases anything.
    virtual ~ClothItems();

    // Appends every element of other's lists here, in order, duplicates allowed; one
    // reference more on each appended pattern and sewing.
    void Add(const ClothItems& other);
    // For each list, appends the elements that after holds beyond the length of before's
    // list; no references.
    void AddNewOnly(const ClothItems& before, const ClothItems& after);
    // Removes the first occurrence of each of other's elements from the same list here;
    // releases and deletes nothing. Tack line pairs stay.
    void Delete(const ClothItems& other);
    // Replaces every list by a copy of other's; with addReferences, one reference on every
    // pattern and sewing now held.
    void Set(const ClothItems& other, bool addReferences);
    // Empties every list; with releaseReferences, first gives back one reference of every
    // pattern and sewing held. The registry is not asked to clear dangling elements.
    void Clear(bool releaseReferences);
    // Ends the life of the plain items this container owns (bastings; tack line pairs
    // give back a reference and are deleted when their own count falls to zero) and
    // unlinks the counted ones (UnlinkClothItems). Sub-layers stay.
    //
    // Each plain item has one owner: the container it was put in directly. Items that a
    // container received from another one (copy construction, assignment, Set, Add,
    // AddNewOnly) are borrowed: freeing the borrower only forgets them, so two containers
    // never free the same item.
    void FreeMemory();
    // Gives back the references of the patterns and sewings through the registry, which
    // deletes what is no longer referenced, and empties both lists.
    void UnlinkClothItems();
    // Exchanges the contents of every list with other, with the ownership of the plain
    // items; reference counts are unchanged.
    void Swap(ClothItems& other);
    // Whether any selected element is a pattern, a sewing or a basting.
    static bool IsClothItemsElementType(std::vector<SelectedElement>& selection);
    // Empties out, then appends the pairs of every sewing, groups and pairs in order.
    void CollectSeamLinePair(std::vector<SeamLinePair*>& out) const;
    // Whether the plain item was received from another container (see FreeMemory).
    bool IsBorrowedItem(const void* item) const { return m_BorrowedItems.count(item) != 0; }

    PatternList patternList{false};
    SeamLinePairGroupList seamLinePairGroupList{false};
    std::vector<Basting*> bastingList;
    std::vector<TackLinePair*> tackLinePairList;
    std::vector<SubLayer> subLayerList;

  private:
    // Marks every plain item of other as borrowed here.
    void BorrowPlainItemsOf(const ClothItems& other);

    std::unordered_set<const void*> m_BorrowedItems;
};

} // namespace Tessaline
