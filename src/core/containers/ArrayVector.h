#pragma once
// A vector of plain arrays (allocated with new[]) that knows whether it owns them: the
// sibling of SuperVector for index arrays. Same operations and rules, except that
// elements are freed as arrays, the index form of Delete takes an unsigned int and
// DeleteAll is not virtual.

#include "core/containers/SafeDelete.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Tessaline {

template <typename T> class ArrayVector; // defined for pointer element types only

template <typename T> class ArrayVector<T*> : public std::vector<T*> {
  public:
    explicit ArrayVector(bool ownsElements) : m_ownsElements(ownsElements) {}
    ArrayVector(const ArrayVector&) = default;
    ArrayVector& operator=(const ArrayVector&) = default;
    // A moved-from vector is left empty, so a temporary never frees arrays it handed over.
    ArrayVector(ArrayVector&&) = default;
    ArrayVector& operator=(ArrayVector&&) = default;

    virtual ~ArrayVector() { DeleteAll(false); }

    // The ownership flag; the vector itself never changes it.
    bool OwnsElements() const { return m_ownsElements; }
    void SetOwnsElements(bool ownsElements) { m_ownsElements = ownsElements; }

    // Removes the entry at index, freeing its array first when the vector owns it.
    // An index at or beyond the size does nothing.
    void Delete(unsigned int index)
    {
        if (index >= this->size())
            return;
        if (m_ownsElements)
            SafeDeleteArray((*this)[index]);
        this->erase(this->begin() + index);
    }

    // Removes the first entry equal to value, as Delete(index).
    void Delete(T* const& value)
    {
        const auto found = std::find(this->begin(), this->end(), value);
        if (found != this->end())
            Delete(static_cast<unsigned int>(found - this->begin()));
    }

    // Empties the vector; the arrays are freed first, from the first entry to the last,
    // when deleteArrays is true or the vector owns them. The storage is kept.
    void DeleteAll(bool deleteArrays)
    {
        if (deleteArrays || m_ownsElements) {
            for (T*& entry : *this)
                SafeDeleteArray(entry);
        }
        this->clear();
    }

    // Removes the first entry equal to value without ever freeing its array.
    void Erase(T* const& value)
    {
        const auto found = std::find(this->begin(), this->end(), value);
        if (found != this->end())
            this->erase(found);
    }

    // The position of the first entry equal to value, or 0xFFFFFFFF when there is none.
    // A null value is never found.
    std::uint32_t GetIndex(T* const& value) const
    {
        if (!value)
            return kNotFound;
        const auto found = std::find(this->begin(), this->end(), value);
        if (found == this->end())
            return kNotFound;
        return static_cast<std::uint32_t>(found - this->begin());
    }

  private:
    static constexpr std::uint32_t kNotFound = 0xFFFFFFFFu;

    bool m_ownsElements;
};

} // namespace Tessaline
