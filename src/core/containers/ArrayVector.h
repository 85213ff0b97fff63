#pragma once
// A vector of plain arrays (allocated with new[]) that knows whether it owns them: the
// sibling of SuperVector for index arrays. Same operations and rules, except that
// elements are freed as arrays, the index form of Delete takes an unsigned int and
// DeleteAll is not virtual.

#include "core/containers/PointerVectorBase.h"
#include "core/containers/SafeDelete.h"

namespace Tessaline {

template <typename T> class ArrayVector; // defined for pointer element types only

template <typename T>
class ArrayVector<T*> : public PointerVectorBase<T, ArrayRelease, unsigned int> {
    using Base = PointerVectorBase<T, ArrayRelease, unsigned int>;

  public:
    using Base::Base;
    ArrayVector(const ArrayVector&) = default;
    ArrayVector& operator=(const ArrayVector&) = default;
    ArrayVector(ArrayVector&&) = default;
    ArrayVector& operator=(ArrayVector&&) = default;

    virtual ~ArrayVector() { DeleteAll(false); }

    // Empties the vector; the arrays are freed first, from the first entry to the last,
    // when deleteArrays is true or the vector owns them. The storage is kept.
    void DeleteAll(bool deleteArrays) { this->ReleaseAll(deleteArrays); }
};

} // namespace Tessaline
