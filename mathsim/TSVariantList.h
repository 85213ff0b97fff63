#pragma once

#include "mathsim/TSVariant.h"

#include <cstddef>
#include <vector>

// An ordered list of variants of any kinds.
class TSVariantList {
  public:
    using const_iterator = std::vector<TSVariant>::const_iterator;

    TSVariantList() = default;

    void appendVal(TSVariant value) { m_values.push_back(std::move(value)); }
    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }
    void clear() { m_values.clear(); }
    void reserve(std::size_t count) { m_values.reserve(count); }

    // The value at index, or an invalid value past the end.
    const TSVariant& operator[](std::size_t index) const;
    const TSVariant& getVal(std::size_t index) const { return (*this)[index]; }

    const_iterator begin() const { return m_values.begin(); }
    const_iterator end() const { return m_values.end(); }

    bool operator==(const TSVariantList& other) const { return m_values == other.m_values; }
    bool operator!=(const TSVariantList& other) const { return !(*this == other); }

  private:
    std::vector<TSVariant> m_values;
};
