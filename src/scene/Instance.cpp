#include "scene/Instance.h"

#include "core/system/Assertion.h"
#include "scene/LinkedPrimitive.h"

#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kAssertFile = "../../Source/Ingredient/Instance";

} // namespace

Instance::Instance() : m_pPrev(this), m_pNext(this) {}

Instance::Instance(const Instance& /*other*/) : m_pPrev(this), m_pNext(this) {}

Instance& Instance::operator=(const Instance& other)
{
    if (this == &other)
        return *this;
    m_pPrev = other.m_pPrev;
    m_pNext = other.m_pNext;
    return *this;
}

Instance::~Instance() = default;

void Instance::LinkInstance(Instance* other)
{
    std::vector<Instance*> ring;
    LinkedPrimitive::GetAllInstancesAndMe(this, ring);
    for (const Instance* member : ring) {
        if (member == other)
            return;
    }
    // A null other goes the first way, where it is reported.
    if (IsInstanceExist() || !other)
        InsertNodeNextToThis(other);
    else
        other->InsertNodeNextToThis(this);
}

void Instance::UnlinkInstance(bool all)
{
    if (!all) {
        DeleteInstance();
        return;
    }
    std::vector<Instance*> ring;
    LinkedPrimitive::GetAllInstancesAndMe(this, ring);
    for (Instance* member : ring)
        member->SetNextInstance(member);
}

void Instance::UpdateInstance()
{
    std::vector<Instance*> ring;
    LinkedPrimitive::GetAllInstancesAndMe(this, ring);
    tsAssert(!ring.empty(), kAssertFile, 127);
    UnlinkInstance(true);
    for (std::size_t i = 1; i < ring.size(); ++i)
        LinkInstance(ring[i]);
}

void Instance::SetPrevInstance(Instance* p)
{
    if (!p)
        return;
    const bool thisAlone = m_pNext == this;
    const bool pAlone = p->m_pPrev == p;
    m_pPrev = p;
    p->m_pNext = this;
    if (thisAlone)
        m_pNext = p;
    if (pAlone)
        p->m_pPrev = this;
}

void Instance::SetNextInstance(Instance* p)
{
    if (!p)
        return;
    const bool thisAlone = m_pPrev == this;
    const bool pAlone = p->m_pNext == p;
    m_pNext = p;
    p->m_pPrev = this;
    if (thisAlone)
        m_pPrev = p;
    if (pAlone)
        p->m_pNext = this;
}

void Instance::DeleteInstance()
{
    tsAssert(m_pPrev != nullptr, kAssertFile, 56);
    tsAssert(m_pNext != nullptr, kAssertFile, 59);
    if (!m_pPrev || !m_pNext)
        return;
    m_pPrev->m_pNext = m_pNext;
    m_pNext->m_pPrev = m_pPrev;
    m_pPrev = this;
    m_pNext = this;
}

void Instance::InsertNodeNextToThis(Instance* p)
{
    tsAssert(p != nullptr, kAssertFile, 68);
    if (!p)
        return;
    Instance* const pLast = p->m_pPrev;
    Instance* const oldNext = m_pNext;
    SetNextInstance(p);
    pLast->SetNextInstance(oldNext);
}

void Instance::AddInstanceForDeleteWithThis(Instance* other)
{
    m_DeleteWithThisList.push_back(other);
}

} // namespace Tessaline
