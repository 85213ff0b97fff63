#pragma once
// The per-colourway entries of a fabric, trim or style: entry i belongs to colourway i of
// the document. Entries are shared: the registry's colourways and the undo records keep
// the entries they hand back, so erasing an entry deletes nothing.
//
// A lookup never reads past the list: an index beyond it gives null, and the current
// colourway of a list shorter than the document's colourways is its first entry.

#include "material/MaterialFaceType.h"
#include "material/TextureType.h"

#include <QtCore/QString>

#include <memory>
#include <set>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class ColorwayInfo;
class FaceMaterial;
class Image;
class Material;
class Material2D;
class Texture;

class ColorwayInfoList {
  public:
    // One entry per colourway of the document (at least one); the flag tells a button
    // style's fabric.
    explicit ColorwayInfoList(bool isButtonStyle = false);
    virtual ~ColorwayInfoList();
    ColorwayInfoList(const ColorwayInfoList&) = delete;
    ColorwayInfoList& operator=(const ColorwayInfoList&) = delete;

    virtual void UpdateNormalizedTextureCoord(const MaterialFaceType&) {}
    virtual void UpdateTexCoordOnMatMesh(const MaterialFaceType&) {}

    // One new entry per colourway of the registry; the flag cleared.
    void Initialize();
    void Clear();
    // Every entry from the second on takes the face-material names of entry 0.
    void MakeHaveSameMaterialName();
    bool IsButtonStyle() const { return m_bButtonStyle; }

    unsigned int GetColorwayInfoListSize() const
    {
        return static_cast<unsigned int>(m_ColorwayInfoList.size());
    }
    // The entry of the current colourway; of the given one (null beyond the list).
    ColorwayInfo* GetColorwayInfo() const;
    ColorwayInfo* GetColorwayInfo(unsigned int index) const;
    const ColorwayInfo* GetConstColorwayInfo() const { return GetColorwayInfo(); }
    const ColorwayInfo* GetConstColorwayInfo(unsigned int index) const
    {
        return GetColorwayInfo(index);
    }
    std::shared_ptr<ColorwayInfo> GetSharedColorwayInfo(unsigned int index) const;
    Material2D* GetMaterial2D() const;
    Material2D* GetMaterial2D(unsigned int index) const;
    const Material2D* GetConstMaterial2D() const { return GetMaterial2D(); }
    const Material2D* GetConstMaterial2D(unsigned int index) const { return GetMaterial2D(index); }
    // Inserts at index (at most the count; at the count the entry is appended); a null
    // entry is not inserted.
    void InsertColorwayInfo(unsigned int index, std::shared_ptr<ColorwayInfo> info);
    // Removes the entry; nothing beyond the list.
    void EraseColorwayInfo(unsigned int index);

    // The effective face material (the front's for a face without its own) of the current
    // colourway, or of the entry; null without entry.
    FaceMaterial* GetFaceMaterial(const MaterialFaceType& face) const;
    FaceMaterial* GetFaceMaterial(const unsigned int& index, const MaterialFaceType& face) const;
    // The material stored for the face; null when none.
    FaceMaterial* GetRealFaceMaterial(const MaterialFaceType& face) const;
    FaceMaterial* GetRealFaceMaterial(const unsigned int& index,
                                      const MaterialFaceType& face) const;
    Material* GetMaterialFromNonElement(const MaterialFaceType& face) const;
    Material* GetMaterialFromNonElement(unsigned int index, const MaterialFaceType& face) const;
    const Material* GetConstMaterialFromNonElement(const MaterialFaceType& face) const
    {
        return GetMaterialFromNonElement(face);
    }
    // Values of material copied into the front face material, textures shared.
    void SetFrontFaceMaterial(const Material* material);
    void SetFrontFaceMaterial(unsigned int index, const Material* material);
    bool IsDifferentFrontBackMaterial() const;
    // The base colour texture, or the slot's, of the current colourway's effective face.
    Texture* GetTexture(const MaterialFaceType& face) const;
    Texture* GetTexture(const TextureType& slot, const MaterialFaceType& face) const;
    // Over every entry in list order.
    void GetImageSet(std::set<Image*>& images) const;
    void GetImagePathSet(std::set<QString>& paths) const;
    void GetMaterialSet(std::set<Material*>& materials) const;
    // The current entry's face materials; nothing when the current colourway has no entry.
    void GetMaterialSetForCurrentColorway(std::set<Material*>& materials) const;

    // The flag, then entry i of every colourway i deep-copies source entry i (entry 0 of a
    // shorter source); a list shorter than the colourways gets new entries first. The
    // registry then refreshes its colourway references.
    void Copy(const ColorwayInfoList* source, bool duplicateTextures);
    // Lists of one length whose entries are equal pairwise (different lengths: false).
    bool IsEqual(const ColorwayInfoList* other) const;

    // "uiCurrentCoordinationIndex" and "listColorwayInfo". Reading hands the stored index
    // to the registry for the placement readers and rebuilds the list to the registry's
    // colourway count: missing entries are deep copies of the first, surplus ones are
    // dropped. A record without "listColorwayInfo" gives one fresh entry per colourway.
    void Save(TSVariantMap& map) const;
    void Load(const TSVariantMap& map, const QString& folder, unsigned int version, bool hasBack,
              bool hasSide);

  private:
    bool m_bButtonStyle = false;
    std::vector<std::shared_ptr<ColorwayInfo>> m_ColorwayInfoList;
};

} // namespace Tessaline
