#pragma once
// A view of points that it does not own: a pointer to the first and a count. A flat array of
// 3 x count coordinates is viewed as count points.

#include "render/quickhull/Vector3.h"

#include <cstddef>
#include <vector>

namespace quickhull {

template <typename T> class VertexDataSource {
  public:
    VertexDataSource() = default;
    VertexDataSource(const Vector3<T>* points, std::size_t count) : m_Points(points), m_Count(count)
    {
    }
    explicit VertexDataSource(const std::vector<Vector3<T>>& points)
        : m_Points(points.data()), m_Count(points.size())
    {
    }

    std::size_t size() const { return m_Count; }
    // No bounds test.
    const Vector3<T>& operator[](std::size_t index) const { return m_Points[index]; }
    const Vector3<T>* begin() const { return m_Points; }
    const Vector3<T>* end() const { return m_Points + m_Count; }

  private:
    const Vector3<T>* m_Points = nullptr;
    std::size_t m_Count = 0;
};

} // namespace quickhull
