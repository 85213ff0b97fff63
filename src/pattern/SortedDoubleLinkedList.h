#pragma once
// A doubly linked list kept in ascending order of a float key: the priority queue
// (smallest key first) of the shortest-path search in the triangle-to-quad remeshing. It
// owns its elements; equal keys keep their insertion order.

#include "pattern/SortedDoubleLinkedElement.h"

namespace Tessaline {

class SortedDoubleLinkedList {
  public:
    SortedDoubleLinkedList() = default;
    SortedDoubleLinkedList(const SortedDoubleLinkedList&) = delete;
    SortedDoubleLinkedList& operator=(const SortedDoubleLinkedList&) = delete;
    // Deletes every element from the head on and leaves the head null.
    virtual ~SortedDoubleLinkedList();

    // Inserts a new element before the first one whose key is strictly greater (at the
    // end when there is none) and returns it.
    SortedDoubleLinkedElement* Add(unsigned int index, float key);
    // Removes and deletes the head; nothing on an empty list.
    void DeleteFirst();
    // Restores the order after the key of element changed, moving it by neighbour swaps.
    void Update(SortedDoubleLinkedElement* element);

    SortedDoubleLinkedElement* GetHead() const { return m_pHead; }
    bool IsEmpty() const { return m_pHead == nullptr; }

  private:
    // Exchanges element with the neighbour that follows it.
    void SwapWithNext(SortedDoubleLinkedElement* element);

    SortedDoubleLinkedElement* m_pHead = nullptr;
};

} // namespace Tessaline
