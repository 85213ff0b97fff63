#include "scene/HierarchyDeposit.h"

#include "core/containers/SafeDelete.h"
#include "registry/UIDElement.h"
#include "scene/Transformer.h"

namespace Tessaline {

HierarchyDeposit::HierarchyDeposit(Transformer* transformer)
{
    Update(transformer);
}

HierarchyDeposit::~HierarchyDeposit()
{
    DeleteAllChildren();
}

void HierarchyDeposit::Update(Transformer* transformer)
{
    m_pTransformer = transformer;
    m_TransformerID = transformer ? transformer->m_ID : 0;
    DeleteAllChildren();
    if (!transformer)
        return;
    for (Transformer* child : transformer->GetChildren())
        m_Children.push_back(new HierarchyDeposit(child));
}

Transformer* HierarchyDeposit::GetTransformer() const
{
    if (!m_pTransformer)
        return nullptr;
    // The memory of a destroyed node may hold another element by now, under a new
    // identity: only the recorded identity still mapping to the pointer counts.
    const Element* const registered = UIDElement::GetInstance()->GetElement(m_TransformerID);
    return registered == m_pTransformer ? m_pTransformer : nullptr;
}

void HierarchyDeposit::Restore()
{
    Transformer* const transformer = GetTransformer();
    if (!transformer)
        return;
    // Children that are not put back must not keep a parent that no longer lists them.
    transformer->DetachAllChildren();
    for (HierarchyDeposit* child : m_Children) {
        Transformer* const node = child ? child->GetTransformer() : nullptr;
        if (!node)
            continue;
        transformer->AddChild(node);
        child->Restore();
    }
}

void HierarchyDeposit::DeleteChildren(unsigned int index)
{
    if (index >= m_Children.size())
        return;
    SafeDelete(m_Children[index]);
    m_Children.erase(m_Children.begin() + index);
}

void HierarchyDeposit::DeleteAllChildren()
{
    for (HierarchyDeposit*& child : m_Children)
        SafeDelete(child);
    m_Children.clear();
}

} // namespace Tessaline
