#pragma once
// The process-wide element-identity registry: every live element under its identity, and
// the next identity to hand out. Elements enter themselves when they are built and leave
// when they are destroyed, so a lookup tells whether an item still exists; selection
// records, picking and undo commands find items again this way.

#include <unordered_map>

namespace Tessaline {

class Element;

class UIDElement {
  public:
    using ElementMap = std::unordered_map<unsigned int, Element*>;

    // The registry, constructed on first use.
    static UIDElement* GetInstance();
    // Deletes the registry, if any. The elements are not its own; a later GetInstance
    // builds a fresh registry whose identities start at 1 again.
    static void DestroyInstance();

    virtual ~UIDElement();

    // Identities start at 1.
    void Initialize();

    // Hands out the next identity; none is handed out twice.
    unsigned int IssueID() { return m_NextID++; }
    unsigned int GetNextID() const { return m_NextID; }

    // Enters the element under the identity, replacing any earlier entry.
    void Register(unsigned int id, Element* element);
    // Removes the entry of the identity when it holds that element.
    void Unregister(unsigned int id, const Element* element);
    // The element registered under the identity; null when there is none.
    Element* GetElement(unsigned int id) const;

    // Every live element by identity, for the registry's walks. Visiting an element must
    // not create or destroy elements.
    const ElementMap& GetElementMap() const { return m_ElementMap; }

  private:
    UIDElement();
    UIDElement(const UIDElement&) = delete;
    UIDElement& operator=(const UIDElement&) = delete;

    static UIDElement* s_pInstance;

    ElementMap m_ElementMap;
    unsigned int m_NextID = 1;
};

} // namespace Tessaline
