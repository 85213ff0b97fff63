#include "undo/UnReChangeSymmetry.h"

#include "pattern/Pattern.h"

namespace Tessaline {

UnReChangeSymmetry::UnReChangeSymmetry(Editor2D* editor, const SymmetryPairVector& linked,
                                       const SymmetryPairVector& unlinked)
    : UnReFunctionCloth(editor), m_Linked(linked), m_Unlinked(unlinked)
{
}

UnReChangeSymmetry::~UnReChangeSymmetry() = default;

void UnReChangeSymmetry::Undo(Editor2D* /*editor*/)
{
    SymmetryPairVector scratch;
    m_Linked.Unlink(scratch);
    m_Unlinked.Link();
}

void UnReChangeSymmetry::Redo(Editor2D* /*editor*/)
{
    SymmetryPairVector scratch;
    m_Linked.Link();
    m_Unlinked.Unlink(scratch);
}

ModificationMode UnReChangeSymmetry::GetModifMode()
{
    return 0;
}

ModificationMode UnReChangeSymmetry::UpdateModifMode()
{
    for (const auto& pair : m_Unlinked) {
        auto* const first = dynamic_cast<Pattern*>(pair.first);
        auto* const second = dynamic_cast<Pattern*>(pair.second);
        if (!first || !second)
            continue;
        if (first->GetModifMode() > second->GetModifMode())
            second->SetSafeModifMode(first->GetModifMode());
        else if (second->GetModifMode() > first->GetModifMode())
            first->SetSafeModifMode(second->GetModifMode());
    }
    return 0;
}

} // namespace Tessaline
