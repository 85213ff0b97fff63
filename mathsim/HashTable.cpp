#include "mathsim/HashTable.h"

#include <algorithm>

std::uint64_t HashTable::Key(unsigned a, unsigned b)
{
    const unsigned low = std::min(a, b);
    const unsigned high = std::max(a, b);
    return (std::uint64_t(low) << 32) | std::uint64_t(high);
}

namespace {

// A 64-bit mix (splitmix64's finaliser): neighbouring vertex ids spread over the array.
std::uint64_t MixEdgeKey(std::uint64_t key)
{
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebull;
    return key ^ (key >> 31);
}

} // namespace

std::size_t HashTable::Probe(std::uint64_t key) const
{
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t at = std::size_t(MixEdgeKey(key)) & mask;
    std::size_t firstErased = m_Slots.size();
    while (m_Slots[at].state != SlotState::Empty) {
        if (m_Slots[at].state == SlotState::Full && m_Slots[at].key == key)
            return at;
        if (m_Slots[at].state == SlotState::Erased && firstErased == m_Slots.size())
            firstErased = at;
        at = (at + 1) & mask;
    }
    return firstErased < m_Slots.size() ? firstErased : at;
}

ElementInfo HashTable::InfoOf(const Slot& slot)
{
    ElementInfo info;
    info.index = slot.index;
    const unsigned low = unsigned(slot.key >> 32);
    const unsigned high = unsigned(slot.key & 0xFFFFFFFFu);
    info.vertex[0] = slot.swapped ? high : low;
    info.vertex[1] = slot.swapped ? low : high;
    return info;
}

void HashTable::Rehash(std::size_t minimumSize)
{
    std::size_t size = 16;
    while (size < minimumSize)
        size *= 2;
    std::vector<Slot> old;
    old.swap(m_Slots);
    m_Slots.assign(size, Slot());
    m_Used = m_Count;
    for (const Slot& slot : old)
        if (slot.state == SlotState::Full)
            m_Slots[Probe(slot.key)] = slot;
}

void HashTable::Create(unsigned capacity)
{
    m_Slots.clear();
    m_Count = 0;
    Rehash(capacity);
}

void HashTable::Clear()
{
    m_Slots.clear();
    m_Count = 0;
    m_Used = 0;
}

bool HashTable::Insert(unsigned a, unsigned b, unsigned value)
{
    // At most half full, erased slots counted: grow when the entries fill a quarter,
    // otherwise sweep the erased ones out at the same size.
    if (2 * (m_Used + 1) > m_Slots.size())
        Rehash(4 * (m_Count + 1) > m_Slots.size() ? 4 * (m_Count + 1) : m_Slots.size());
    const std::uint64_t key = Key(a, b);
    const std::size_t at = Probe(key);
    Slot& slot = m_Slots[at];
    if (slot.state == SlotState::Full)
        return false;
    if (slot.state == SlotState::Empty)
        ++m_Used;
    slot.key = key;
    slot.index = value;
    slot.swapped = a > b;
    slot.state = SlotState::Full;
    ++m_Count;
    return true;
}

bool HashTable::Find(unsigned a, unsigned b, ElementInfo& info) const
{
    if (m_Slots.empty())
        return false;
    const Slot& slot = m_Slots[Probe(Key(a, b))];
    if (slot.state != SlotState::Full)
        return false;
    info = InfoOf(slot);
    return true;
}

int HashTable::Find(unsigned a, unsigned b) const
{
    ElementInfo info;
    return Find(a, b, info) ? int(info.index) : -1;
}

bool HashTable::Erase(unsigned a, unsigned b)
{
    if (m_Slots.empty())
        return false;
    Slot& slot = m_Slots[Probe(Key(a, b))];
    if (slot.state != SlotState::Full)
        return false;
    slot.state = SlotState::Erased;
    --m_Count;
    return true;
}

void HashTable::CreateEdgeTableFromTriangleMesh(unsigned triangleCount, const unsigned* triangles)
{
    Create(3 * triangleCount);
    unsigned next = 0;
    for (unsigned t = 0; t < triangleCount; ++t) {
        for (int k = 0; k < 3; ++k) {
            const unsigned a = triangles[3 * t + k];
            const unsigned b = triangles[3 * t + (k + 1) % 3];
            if (a == b)
                continue;
            if (Insert(std::min(a, b), std::max(a, b), next))
                ++next;
        }
    }
}

std::vector<unsigned> HashTable::GetEdgeToVertexIndex() const
{
    std::vector<unsigned> vertices(2 * m_Count, 0u);
    for (const Slot& slot : m_Slots) {
        const ElementInfo info = InfoOf(slot);
        if (slot.state != SlotState::Full || info.index >= m_Count)
            continue;
        vertices[2 * info.index] = info.vertex[0];
        vertices[2 * info.index + 1] = info.vertex[1];
    }
    return vertices;
}
