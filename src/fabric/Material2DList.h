#pragma once
// One set of face materials per colourway of the document: entry i belongs to colourway
// i. Sets are shared: a colourway that hands a set over with InsertMaterial2D keeps its
// share, and erasing an entry deletes nothing. A lookup never reads past the list: an
// index beyond it gives null, and the current colourway of a list shorter than the
// document's colourways is its first entry.

#include "material/MaterialFaceType.h"
#include "material/TextureType.h"

#include <QtCore/QString>

#include <memory>
#include <set>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class FaceMaterial;
class Image;
class Material;
class Material2D;
class Texture;

class Material2DList {
  public:
    // One new set per colourway of the registry.
    Material2DList();
    virtual ~Material2DList();
    Material2DList(const Material2DList&) = delete;
    Material2DList& operator=(const Material2DList&) = delete;

    virtual void UpdateNormalizedTextureCoord(const MaterialFaceType&) {}
    virtual void UpdateTexCoordOnMatMesh(const MaterialFaceType&) {}

    // Empties the list, then one new set per colourway of the registry, or count sets.
    void Initialize();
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
    // Inserts at index (at most the count; at the count the set is appended); a null set is
    // not inserted.
    void InsertMaterial2D(unsigned int index, std::shared_ptr<Material2D> material);
    // Removes the entry; nothing beyond the list.
    void EraseMaterial2D(unsigned int index);

    // The effective face of the entry, or of the current colourway's.
    Material* GetMaterialFromNonElement(unsigned int index, const MaterialFaceType& face) const;
    Material* GetMaterialFromNonElement(const MaterialFaceType& face) const;
    // The set operations on the current colourway's entry.
    FaceMaterial* GetFaceMaterial(const MaterialFaceType& face) const;
    FaceMaterial* GetRealFaceMaterial(const MaterialFaceType& face) const;
    void SetFrontFaceMaterial(const Material* material);
    bool IsDifferentFrontBackMaterial() const;
    Texture* GetTexture(const MaterialFaceType& face) const;
    Texture* GetTexture(const TextureType& slot, const MaterialFaceType& face) const;
    // Over every entry in list order.
    void GetImageSet(std::set<Image*>& images) const;
    void GetMaterialSet(std::set<Material*>& materials) const;

    // Entry i of every colourway i copies source entry i, or source entry 0 when the source
    // is shorter; a list shorter than the colourways gets new sets first.
    void Copy(const Material2DList* source, bool duplicateTextures);
    // Lists of one length whose entries are equal pairwise (different lengths: false).
    bool IsEqual(const Material2DList* other) const;

    // "uiCurrentCoordinationIndex" and "listMaterial2D". Reading rebuilds the list to the
    // registry's colourway count: missing sets are deep copies of the first, surplus ones
    // are dropped; without "listMaterial2D" the list stays empty.
    void Save(TSVariantMap& map) const;
    void Load(const TSVariantMap& map, const QString& folder, unsigned int version, bool hasBack,
              bool hasSide);

  private:
    std::vector<std::shared_ptr<Material2D>> m_Material2DList;
};

} // namespace Tessaline
