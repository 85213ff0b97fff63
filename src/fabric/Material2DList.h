#pragma once
// One set of face materials per colourway of the document: entry i belongs to colourway
// i. Entries are shared like those of ColorwayInfoList: a colourway that hands a set over
// with InsertMaterial2D keeps its share, and erasing an entry deletes nothing. Like that
// list, a lookup never reads past the list, and the current colourway of a list shorter
// than the document's colourways is its first entry.

#include <memory>
#include <vector>

namespace Tessaline {

class Material2D;

class Material2DList {
  public:
    // One new set per colourway of the registry (at least one).
    Material2DList();
    virtual ~Material2DList();
    Material2DList(const Material2DList&) = delete;
    Material2DList& operator=(const Material2DList&) = delete;

    // Empties the list, then count new sets.
    void Initialize(int count);
    void Clear();
    // Every set from the second on takes the face-material names of the first.
    void MakeHaveSameMaterialName();

    unsigned int GetMaterial2DCount() const
    {
        return static_cast<unsigned int>(m_Material2DList.size());
    }
    // The entry of the colourway (null beyond the list); of the current colourway.
    Material2D* GetMaterial2D(unsigned int index) const;
    Material2D* GetMaterial2D() const;
    std::shared_ptr<Material2D> GetSharedMaterial2D(unsigned int index) const;
    // Inserts at index (beyond the count the set is appended); a null set is not inserted.
    void InsertMaterial2D(unsigned int index, std::shared_ptr<Material2D> material);
    // Removes the entry; nothing beyond the list.
    void EraseMaterial2D(unsigned int index);

  private:
    std::vector<std::shared_ptr<Material2D>> m_Material2DList;
};

} // namespace Tessaline
