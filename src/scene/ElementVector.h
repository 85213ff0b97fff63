#pragma once
// A SuperVector whose entries are document elements: selection over the whole list,
// removal of the selected entries, selection records of them, and the sweep that deletes
// the entries nothing refers to any more. Most model lists are built on it.
//
// T may be any class derived from Element, also where Element is not its first base: the
// operations go through T's own selection overrides. Null entries are skipped by every
// operation and never removed by one.
//
// Kept entirely in this header, like SuperVector, so that a list of any element class
// can be declared where that class is complete.

#include "core/containers/SuperVector.h"
#include "scene/SelectedElement.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Tessaline {

template <typename T> class ElementVector; // defined for pointer element types only

template <typename T> class ElementVector<T*> : public SuperVector<T*> {
  public:
    explicit ElementVector(bool ownsElements) : SuperVector<T*>(ownsElements) {}

    void UnselectAll()
    {
        for (T* element : *this) {
            if (element)
                element->Unselect();
        }
    }

    // Select() of each entry in order, so of linked copies only the first gets selected.
    void SelectAll()
    {
        for (T* element : *this) {
            if (element)
                element->Select();
        }
    }

    // True when any entry is selected; false for an empty vector.
    bool IsSelected() const
    {
        return std::any_of(this->begin(), this->end(),
                           [](T* element) { return element && element->IsSelected(); });
    }

    // Removes the selected entries without deleting them (their holder decides about
    // them); the others keep their order.
    void EraseAllSelected()
    {
        this->erase(std::remove_if(this->begin(), this->end(),
                                   [](T* element) { return element && element->IsSelected(); }),
                    this->end());
    }

    // Appends a record of every selected entry. Unlike Element::GetSelectedElementList it
    // does not look at the selectable flag.
    void GetSelectedElementList(std::vector<SelectedElement>& records) const
    {
        for (T* element : *this) {
            if (element && element->IsSelected())
                records.emplace_back(element);
        }
    }

    // Removes every entry whose reference count is 0 and deletes its element, whether or
    // not the vector owns its entries; the others keep their order. An element listed
    // twice is deleted once, and only after it has left the vector.
    void ClearDangling()
    {
        std::vector<T*> dangling;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < this->size(); ++i) {
            T* const element = (*this)[i];
            if (!element || element->GetReferCount() != 0) {
                (*this)[kept++] = element;
                continue;
            }
            if (std::find(dangling.begin(), dangling.end(), element) == dangling.end())
                dangling.push_back(element);
        }
        this->resize(kept);
        for (T* element : dangling)
            delete element;
    }
};

} // namespace Tessaline
