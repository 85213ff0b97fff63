#include "registry/UIDElement.h"

namespace Tessaline {

UIDElement* UIDElement::s_pInstance = nullptr;

UIDElement* UIDElement::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new UIDElement;
    return s_pInstance;
}

void UIDElement::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

UIDElement::UIDElement()
{
    m_ElementMap.max_load_factor(1.0f);
    Initialize();
}

UIDElement::~UIDElement() = default;

void UIDElement::Initialize()
{
    m_NextID = 1;
}

void UIDElement::Register(unsigned int id, Element* element)
{
    m_ElementMap[id] = element;
}

void UIDElement::Unregister(unsigned int id, const Element* element)
{
    const auto found = m_ElementMap.find(id);
    if (found != m_ElementMap.end() && found->second == element)
        m_ElementMap.erase(found);
}

Element* UIDElement::GetElement(unsigned int id) const
{
    const auto found = m_ElementMap.find(id);
    return found != m_ElementMap.end() ? found->second : nullptr;
}

} // namespace Tessaline
