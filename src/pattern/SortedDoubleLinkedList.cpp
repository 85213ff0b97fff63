#include "pattern/SortedDoubleLinkedList.h"

namespace Tessaline {

SortedDoubleLinkedList::~SortedDoubleLinkedList()
{
    while (m_pHead) {
        SortedDoubleLinkedElement* next = m_pHead->next;
        delete m_pHead;
        m_pHead = next;
    }
}

SortedDoubleLinkedElement* SortedDoubleLinkedList::Add(unsigned int index, float key)
{
    auto* element = new SortedDoubleLinkedElement(index, key, nullptr, nullptr);
    if (!m_pHead) {
        m_pHead = element;
        return element;
    }
    SortedDoubleLinkedElement* at = m_pHead;
    SortedDoubleLinkedElement* last = nullptr;
    while (at && !(at->key > key)) {
        last = at;
        at = at->next;
    }
    if (!at) {
        last->next = element;
        element->prev = last;
        return element;
    }
    element->next = at;
    element->prev = at->prev;
    if (at->prev)
        at->prev->next = element;
    else
        m_pHead = element;
    at->prev = element;
    return element;
}

void SortedDoubleLinkedList::DeleteFirst()
{
    if (!m_pHead)
        return;
    SortedDoubleLinkedElement* head = m_pHead;
    m_pHead = head->next;
    if (m_pHead)
        m_pHead->prev = nullptr;
    delete head;
}

void SortedDoubleLinkedList::SwapWithNext(SortedDoubleLinkedElement* element)
{
    SortedDoubleLinkedElement* next = element->next;
    SortedDoubleLinkedElement* before = element->prev;
    SortedDoubleLinkedElement* after = next->next;
    if (before)
        before->next = next;
    else
        m_pHead = next;
    next->prev = before;
    next->next = element;
    element->prev = next;
    element->next = after;
    if (after)
        after->prev = element;
}

void SortedDoubleLinkedList::Update(SortedDoubleLinkedElement* element)
{
    if (!element)
        return;
    for (;;) {
        bool moved = false;
        while (element->prev && element->prev->key > element->key) {
            SwapWithNext(element->prev);
            moved = true;
        }
        while (element->next && element->key > element->next->key) {
            SwapWithNext(element);
            moved = true;
        }
        if (!moved)
            return;
    }
}

} // namespace Tessaline
