#include "scene/Symmetry.h"

#include "scene/SymmetryPairVector.h"

namespace Tessaline {

Symmetry::~Symmetry() = default;

void Symmetry::LinkSymmetry(Symmetry* partner)
{
    m_pSymmetry = partner;
    if (partner)
        partner->m_pSymmetry = this;
}

Symmetry* Symmetry::UnlinkSymmetry(SymmetryPairVector& removed)
{
    Symmetry* const partner = m_pSymmetry;
    m_pSymmetry = nullptr;
    if (!partner)
        return nullptr;
    partner->m_pSymmetry = nullptr;
    removed.push_back({this, partner});
    return partner;
}

void Symmetry::UpdateSymmetry()
{
    SymmetryPairVector removed;
    Symmetry* const partner = UnlinkSymmetry(removed);
    if (partner)
        LinkSymmetry(partner);
}

} // namespace Tessaline
