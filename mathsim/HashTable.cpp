#include "mathsim/HashTable.h"

#include <algorithm>

std::uint64_t HashTable::Key(unsigned a, unsigned b)
{
    const unsigned low = std::min(a, b);
    const unsigned high = std::max(a, b);
    return (std::uint64_t(low) << 32) | std::uint64_t(high);
}

void HashTable::Create(unsigned capacity)
{
    m_Entries.clear();
    m_Entries.reserve(capacity);
}

void HashTable::Clear()
{
    m_Entries.clear();
}

bool HashTable::Insert(unsigned a, unsigned b, unsigned value)
{
    ElementInfo info;
    info.index = value;
    info.vertex[0] = a;
    info.vertex[1] = b;
    return m_Entries.emplace(Key(a, b), info).second;
}

bool HashTable::Find(unsigned a, unsigned b, ElementInfo& info) const
{
    const auto found = m_Entries.find(Key(a, b));
    if (found == m_Entries.end())
        return false;
    info = found->second;
    return true;
}

int HashTable::Find(unsigned a, unsigned b) const
{
    const auto found = m_Entries.find(Key(a, b));
    return found == m_Entries.end() ? -1 : int(found->second.index);
}

bool HashTable::Erase(unsigned a, unsigned b)
{
    return m_Entries.erase(Key(a, b)) > 0;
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
    std::vector<unsigned> vertices(2 * m_Entries.size(), 0u);
    for (const auto& entry : m_Entries) {
        const ElementInfo& info = entry.second;
        if (info.index >= m_Entries.size())
            continue;
        vertices[2 * info.index] = info.vertex[0];
        vertices[2 * info.index + 1] = info.vertex[1];
    }
    return vertices;
}
