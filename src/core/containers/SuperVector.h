#pragma once
// A vector of pointers that knows whether it owns the objects they point to.
// An owning vector deletes an object when Delete removes its entry, and all of them
// when DeleteAll empties it or when the vector is destroyed; a non-owning vector only
// forgets the pointers. The std::vector base stays public: its own operations (push_back,
// erase, clear, ...) never delete anything.
//
// Null entries are allowed; they are removed like any other entry and never deleted.
// Copies are member-wise (same pointers, same flag): of two owning copies only one may
// still hold the objects when both are destroyed.
//
// Kept entirely in headers so that a list of any element type can be declared where the
// element class is complete.

#include "core/containers/PointerVector.h"
#include "core/containers/SafeDelete.h"

namespace Tessaline {

template <typename T> class SuperVector; // defined for pointer element types only

template <typename T>
class SuperVector<T*> : public PointerVector<T, ObjectRelease, unsigned long> {
    using Base = PointerVector<T, ObjectRelease, unsigned long>;

  public:
    using Base::Base;
    SuperVector(const SuperVector&) = default;
    SuperVector& operator=(const SuperVector&) = default;
    SuperVector(SuperVector&&) = default;
    SuperVector& operator=(SuperVector&&) = default;

    // Deletes the elements exactly when the vector owns them. A derived class that needs
    // more done at destruction does it in its own destructor.
    virtual ~SuperVector() { SuperVector::DeleteAll(false); }

    // Empties the vector; the objects are deleted first, from the first entry to the last,
    // when deleteObjects is true or the vector owns them. The storage is kept. Virtual here,
    // so that the element lists can do more when they are emptied.
    virtual void DeleteAll(bool deleteObjects) { Base::DeleteAll(deleteObjects); }
};

} // namespace Tessaline
