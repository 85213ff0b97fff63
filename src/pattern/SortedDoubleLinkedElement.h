#pragma once
// One node of a SortedDoubleLinkedList: an index, its float key and the two neighbours
// (null at the ends).

namespace Tessaline {

class SortedDoubleLinkedElement {
  public:
    SortedDoubleLinkedElement(unsigned int index, float key, SortedDoubleLinkedElement* prev,
                              SortedDoubleLinkedElement* next)
        : index(index), key(key), prev(prev), next(next)
    {
    }
    virtual ~SortedDoubleLinkedElement() {}

    unsigned int index;
    float key;
    SortedDoubleLinkedElement* prev;
    SortedDoubleLinkedElement* next;
};

} // namespace Tessaline
