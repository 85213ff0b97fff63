#pragma once
// One candidate render vertex of the vertex merging: for each source a corner uses, the
// element of that source, and the unified index the vertex is given. LessVertexIndexes
// orders them so that corners with the same elements in every source they share count as
// one vertex.

#include <map>

namespace Tessaline {

class VertexIndexes {
  public:
    virtual ~VertexIndexes() = default;

    // Overwrites or inserts the entry of the source.
    void SetIndex(unsigned int source, unsigned int element) { m_IndexMap[source] = element; }

    std::map<unsigned int, unsigned int> m_IndexMap;
    unsigned int m_NewIndex = 0;
};

struct LessVertexIndexes {
    // a precedes b when the first source present in both with different elements has the
    // smaller element in a.
    bool operator()(const VertexIndexes* a, const VertexIndexes* b) const;
};

} // namespace Tessaline
