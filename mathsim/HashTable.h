#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One entry of a HashTable: the stored value (an edge number) and the two vertex ids the
// entry was inserted with.
struct ElementInfo {
    unsigned index = 0;
    unsigned vertex[2] = {0, 0};
};

// A table keyed by an unordered pair of vertex ids (an edge): (a, b) and (b, a) name the
// same entry, whichever order it was inserted in. Entries live in one open-addressed array
// (linear probing, at most half full), so a mesh's edge table costs no allocation per edge.
class HashTable {
  public:
    HashTable() = default;

    // Empties the table and makes room for capacity entries without growing.
    void Create(unsigned capacity);
    void Clear();

    // Stores value under the pair. False, with the entry already there kept, when the pair
    // is present.
    bool Insert(unsigned a, unsigned b, unsigned value);
    // True and the entry when the pair is present; info untouched otherwise.
    bool Find(unsigned a, unsigned b, ElementInfo& info) const;
    // The stored value, or -1 when the pair is absent.
    int Find(unsigned a, unsigned b) const;
    // False when the pair is absent.
    bool Erase(unsigned a, unsigned b);
    unsigned GetItemCount() const { return unsigned(m_Count); }

    // Builds the edge table of a triangle list (3 ids per triangle): the edges (a, b),
    // (b, c), (c, a) of every triangle in order, each distinct edge numbered 0, 1, 2, ... in
    // the order it is first met and stored smaller id first. An edge whose two ends are equal
    // is left out.
    void CreateEdgeTableFromTriangleMesh(unsigned triangleCount, const unsigned* triangles);
    // Two vertex ids per stored value: entry 2e, 2e + 1 are the vertices of the entry whose
    // value is e (for values below the item count; other values are not listed).
    std::vector<unsigned> GetEdgeToVertexIndex() const;

  private:
    enum class SlotState : std::uint8_t { Empty, Full, Erased };
    // The key holds the smaller id in its high half; swapped tells that the entry was
    // inserted larger id first.
    struct Slot {
        std::uint64_t key = 0;
        unsigned index = 0;
        SlotState state = SlotState::Empty;
        bool swapped = false;
    };
    static ElementInfo InfoOf(const Slot& slot);

    static std::uint64_t Key(unsigned a, unsigned b);
    // The slot holding key, or the empty slot where it would go.
    std::size_t Probe(std::uint64_t key) const;
    // A power-of-two array of at least size slots; the entries are placed again.
    void Rehash(std::size_t size);

    std::vector<Slot> m_Slots;
    std::size_t m_Count = 0;
    std::size_t m_Used = 0; // full and erased slots
};
