#pragma once
// A vector of pointers that knows whether it owns the objects they point to.
// An owning vector deletes an object when Delete removes its entry, and all of them
// when DeleteAll empties it or when the vector is destroyed; a non-owning vector only
// forgets the pointers. The std::vector base stays public: its own operations (push_back,
// erase, clear, ...) never delete anything.
//
// Null entries are allowed; they are removed like any other entry and never deleted.
// Copies are member-wise (same pointers, same flag): of two owning copies only one may
// still hold the objects when both are destroyed.
//
// Kept entirely in this header so that a list of any element type can be declared
// where the element class is complete.

#include "core/containers/SafeDelete.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Tessaline {

template <typename T> class SuperVector; // defined for pointer element types only

template <typename T> class SuperVector<T*> : public std::vector<T*> {
  public:
    explicit SuperVector(bool ownsElements) : m_ownsElements(ownsElements) {}
    SuperVector(const SuperVector&) = default;
    SuperVector& operator=(const SuperVector&) = default;
    // A moved-from vector is left empty, so a temporary owning vector never deletes the
    // objects it handed over.
    SuperVector(SuperVector&&) = default;
    SuperVector& operator=(SuperVector&&) = default;

    // Deletes the elements exactly when the vector owns them. A derived class that needs
    // more done at destruction does it in its own destructor.
    virtual ~SuperVector() { SuperVector::DeleteAll(false); }

    // The ownership flag. The vector itself never changes it; the lists built on it
    // switch it when they hand their objects to another owner or take them over.
    bool OwnsElements() const { return m_ownsElements; }
    void SetOwnsElements(bool ownsElements) { m_ownsElements = ownsElements; }

    // Removes the entry at index, deleting its object first when the vector owns it.
    // An index at or beyond the size does nothing.
    void Delete(unsigned long index)
    {
        if (index >= this->size())
            return;
        if (m_ownsElements)
            SafeDelete((*this)[index]);
        this->erase(this->begin() + index);
    }

    // Removes the first entry equal to value, as Delete(index). A null value removes the
    // first null entry.
    void Delete(T* const& value)
    {
        const auto found = std::find(this->begin(), this->end(), value);
        if (found != this->end())
            Delete(static_cast<unsigned long>(found - this->begin()));
    }

    // Empties the vector; the objects are deleted first, from the first entry to the last,
    // when deleteObjects is true or the vector owns them. The storage is kept.
    virtual void DeleteAll(bool deleteObjects)
    {
        if (deleteObjects || m_ownsElements) {
            for (T*& entry : *this)
                SafeDelete(entry);
        }
        this->clear();
    }

    // Removes the first entry equal to value without ever deleting its object.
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

  private:
    static constexpr std::uint32_t kNotFound = 0xFFFFFFFFu;

    bool m_ownsElements;
};

} // namespace Tessaline
