#pragma once
// Owned objects kept for reuse: get takes the last one (or a new one), reclaim gives one back.

#include <memory>
#include <vector>

namespace quickhull {

template <typename T> class Pool {
  public:
    void clear() { m_Data.clear(); }
    void reclaim(std::unique_ptr<T>& object) { m_Data.push_back(std::move(object)); }
    std::unique_ptr<T> get()
    {
        if (m_Data.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(m_Data.back());
        m_Data.pop_back();
        return object;
    }

  private:
    std::vector<std::unique_ptr<T>> m_Data;
};

} // namespace quickhull
