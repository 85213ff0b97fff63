#include "scene/SymmetryPairVector.h"

#include "scene/Symmetry.h"

namespace Tessaline {

SymmetryPairVector::~SymmetryPairVector() = default;

void SymmetryPairVector::Link()
{
    for (const auto& [item, partner] : *this)
        item->LinkSymmetry(partner);
}

void SymmetryPairVector::Unlink(SymmetryPairVector& removed)
{
    // By index and up to the size at the call: removed may be this list.
    const size_type count = size();
    for (size_type i = 0; i < count; ++i)
        (*this)[i].first->UnlinkSymmetry(removed);
}

} // namespace Tessaline
