#pragma once
// A std::vector of pointers with an ownership flag: the one implementation behind
// SuperVector (objects) and ArrayVector (arrays). Release::Free frees one entry (an object or an
// array) and clears it; it is only instantiated where an entry is freed, so the element class may
// be incomplete where a vector is merely declared. Index is the type the index form of Delete
// takes. DeleteAll is not virtual here; SuperVector makes it virtual.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Tessaline {

template <typename T, typename Release, typename Index>
class PointerVector : public std::vector<T*> {
  public:
    explicit PointerVector(bool ownsElements) : m_ownsElements(ownsElements) {}
    PointerVector(const PointerVector&) = default;
    PointerVector& operator=(const PointerVector&) = default;
    // A moved-from vector is left empty, so a temporary owning vector never frees what it
    // handed over.
    PointerVector(PointerVector&&) = default;
    PointerVector& operator=(PointerVector&&) = default;

    // The ownership flag. The vector itself never changes it; the lists built on it
    // switch it when they hand their objects to another owner or take them over.
    bool OwnsElements() const { return m_ownsElements; }
    void SetOwnsElements(bool ownsElements) { m_ownsElements = ownsElements; }

    // Removes the entry at index, freeing it first when the vector owns it.
    // An index at or beyond the size does nothing.
    void Delete(Index index)
    {
        if (index >= this->size())
            return;
        if (m_ownsElements)
            Release::Free((*this)[index]);
        this->erase(this->begin() + index);
    }

    // Removes the first entry equal to value, as Delete(index). A null value removes the
    // first null entry.
    void Delete(T* const& value)
    {
        const auto found = std::find(this->begin(), this->end(), value);
        if (found != this->end())
            Delete(static_cast<Index>(found - this->begin()));
    }

    // Removes the first entry equal to value without ever freeing it.
    void Erase(T* const& value)
    {
        const auto found = std::find(this->begin(), this->end(), value);
        if (found != this->end())
            this->erase(found);
    }

    // The position of the first entry equal to value, or 0xFFFFFFFF when there is none.
    // A null value is never found, even when the vector holds null entries.
    std::uint32_t GetIndex(T* const& value) const
    {
        if (!value)
            return kNotFound;
        const auto found = std::find(this->begin(), this->end(), value);
        if (found == this->end())
            return kNotFound;
        return static_cast<std::uint32_t>(found - this->begin());
    }

    // Frees the entries exactly when the vector owns them.
    virtual ~PointerVector() { PointerVector::DeleteAll(false); }

    // Empties the vector; the entries are freed first, from the first to the last, when
    // freeEntries is true or the vector owns them. The storage is kept.
    void DeleteAll(bool freeEntries)
    {
        if (freeEntries || m_ownsElements) {
            for (T*& entry : *this)
                Release::Free(entry);
        }
        this->clear();
    }

  private:
    static constexpr std::uint32_t kNotFound = 0xFFFFFFFFu;

    bool m_ownsElements;
};

} // namespace Tessaline
