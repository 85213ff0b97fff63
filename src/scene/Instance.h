#pragma once
// The link of an item into a ring of linked copies (instances: several identical pockets).
// The ring is circular through previous and next; an item alone is a ring of one. What a
// derived class shares with its instances when linking is done in its overrides.
//
// An instance may also own companions: instances deleted together with it (for example
// the copies of a control point that a line made for its linked lines).

#include "core/containers/SuperVector.h"

namespace Tessaline {

class Instance {
  public:
    // A ring of one without companions.
    Instance();
    // A copy starts as a ring of one without companions: the ring and the companions
    // belong to the source.
    Instance(const Instance& other);
    // Copies the previous and next links as they are, without changing the ring (callers
    // link again afterwards); the companions stay this instance's own.
    Instance& operator=(const Instance& other);
    // Deletes the companions. Does not unlink: take an item out of its ring before
    // destroying it.
    virtual ~Instance();

    // Puts other into this ring; nothing when it is already there. When this item has
    // instances, other's ring goes in right after this; when this item is alone, this
    // goes in right after other.
    virtual void LinkInstance(Instance* other);
    // all false: only this item leaves its ring. all true: every member of the ring is
    // left alone.
    virtual void UnlinkInstance(bool all);
    // Dissolves the ring and links every former member to this item again, in ring order,
    // so that a derived class derives each instance anew from this item.
    virtual void UpdateInstance();

    Instance* GetNextInstance() const { return m_pNext; }
    Instance* GetPrevInstance() const { return m_pPrev; }
    // The next member as a T; null when it is not one.
    template <typename T> T* GetNextNode() const { return dynamic_cast<T*>(m_pNext); }
    // True when the ring has another member.
    bool IsInstanceExist() const { return m_pNext != this; }

    // previous := p and p's next := this. A lone item takes p as its next too, and a lone
    // p takes this as its previous too. With this item itself: a ring of one.
    void SetPrevInstance(Instance* p);
    // The mirror image of SetPrevInstance.
    void SetNextInstance(Instance* p);
    // Takes this item out of its ring (its neighbours are joined): a ring of one.
    void DeleteInstance();
    // Splices the whole ring of p into this ring right after this item.
    void InsertNodeNextToThis(Instance* p);

    // other is deleted with this instance (ownership passes to this instance).
    void AddInstanceForDeleteWithThis(Instance* other);

  private:
    Instance* m_pPrev;
    Instance* m_pNext;
    SuperVector<Instance*> m_DeleteWithThisList{true};
};

} // namespace Tessaline
