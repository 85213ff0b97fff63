#pragma once

#include <cstddef>
#include <cstdint>
// A (pattern index, element index) pair: a vertex or triangle of a pattern, or a point
// of a line. (-1, -1) means none; any negative part makes it invalid. Plain data.

struct PLIndex {
    std::int32_t pattern = -1;
    std::int32_t index = -1;

    constexpr PLIndex() = default;
    constexpr PLIndex(std::int32_t pattern_, std::int32_t index_) : pattern(pattern_), index(index_)
    {
    }

    void Initialize() { *this = PLIndex(); }
    void Set(std::int32_t pattern_, std::int32_t index_)
    {
        pattern = pattern_;
        index = index_;
    }
    // False when either part is negative: (0, -1) is a miss on pattern 0, not a hit.
    bool IsValid() const { return pattern >= 0 && index >= 0; }
};

inline bool operator==(const PLIndex& a, const PLIndex& b)
{
    return a.pattern == b.pattern && a.index == b.index;
}
inline bool operator!=(const PLIndex& a, const PLIndex& b)
{
    return !(a == b);
}
// Strict total order: by pattern index, then by element index.
inline bool operator<(const PLIndex& a, const PLIndex& b)
{
    if (a.pattern != b.pattern)
        return a.pattern < b.pattern;
    return a.index < b.index;
}

// Hash for unordered containers: element index XOR pattern index.
struct PLIndexhash {
    std::size_t operator()(const PLIndex& p) const
    {
        return std::size_t(std::uint32_t(p.index ^ p.pattern));
    }
};
