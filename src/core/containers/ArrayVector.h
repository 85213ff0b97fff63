#pragma once
// A vector of plain arrays (allocated with new[]) that knows whether it owns them: the
// sibling of SuperVector for index arrays. Same operations and rules, except that
// elements are freed as arrays, the index form of Delete takes an unsigned int and
// DeleteAll is not virtual (the destructor is the only virtual operation).

#include "core/containers/PointerVector.h"
#include "core/containers/SafeDelete.h"

#include <type_traits>

namespace Tessaline {

// Defined for pointer element types only: ArrayVector<unsigned int*>.
template <typename P>
using ArrayVector =
    std::enable_if_t<std::is_pointer_v<P>,
                     PointerVector<std::remove_pointer_t<P>, ArrayRelease, unsigned int>>;

} // namespace Tessaline
