#pragma once
// The face materials of one colourway of an item: front, back and side. A back or side
// without a material of its own shows the front's (the effective face); the real face is
// what is stored. Face materials may be shared between sets (ShallowCopy); each holder
// counts its reference on the material element as well.

#include "material/MaterialFaceType.h"
#include "material/TextureType.h"

#include <QtCore/QString>

#include <memory>
#include <set>

class TSVariantMap;

namespace Tessaline {

class FaceMaterial;
class Image;
class Material;
class Texture;

class Material2D {
  public:
    // A new front face material; no back or side of their own.
    Material2D();
    virtual ~Material2D();
    Material2D(const Material2D&) = delete;
    // The deep copy with textures duplicated; nothing when assigning to itself.
    Material2D& operator=(const Material2D& other);

    virtual void UpdateNormalizedTextureCoord(const MaterialFaceType&) {}
    virtual void UpdateTexCoordOnMatMesh(const MaterialFaceType&) {}

    void Initialize();
    // Front, back and side become null.
    void Clear();

    void SetFaceMaterial(const MaterialFaceType& face, std::shared_ptr<FaceMaterial> material);
    // The stored face material, or the front's for a face without one.
    FaceMaterial* GetFaceMaterial(const MaterialFaceType& face) const;
    // The stored face material; null for a face without one.
    FaceMaterial* GetRealFaceMaterial(const MaterialFaceType& face) const;
    std::shared_ptr<FaceMaterial> GetSharedFaceMaterial(const MaterialFaceType& face) const;
    Material* GetMaterialFromNonElement(const MaterialFaceType& face) const;
    // Gives the face a material of its own (a copy of the front's values, textures shared)
    // when it has none.
    FaceMaterial* CreateFaceMaterial(const MaterialFaceType& face);
    // Values of material copied into the front face material, textures shared.
    void SetFrontFaceMaterial(const Material* material);
    // The base colour texture, or the slot's, of the effective face.
    Texture* GetTexture(const MaterialFaceType& face) const;
    Texture* GetTexture(const TextureType& slot, const MaterialFaceType& face) const;

    // For each face the source has, a material of this set's own takes its values (and
    // textures, duplicated or shared) and flag; faces the source lacks become null. Names
    // stay.
    void Copy(const Material2D* source, bool duplicateTextures);
    void Copy(const Material2D* source, bool duplicateTextures, const bool& shallow);
    // Refers to the very face materials of source.
    void ShallowCopy(const Material2D* source);
    // The effective faces of this set take the names of the faces source has.
    void CopyMaterialName(const Material2D* source);
    // Equal effective faces (values, textures by file), base colour angles and sizes.
    bool IsEqual(const Material2D* other) const;
    // Compares the real front and back faces only.
    bool operator==(const Material2D& other) const;
    bool operator!=(const Material2D& other) const { return !(*this == other); }
    bool IsDifferentFrontBackMaterial() const;

    // Over the real faces, front, back and side.
    void GetImageSet(std::set<Image*>& images) const;
    void GetImagePathSet(std::set<QString>& paths) const;
    void GetMaterialSet(std::set<Material*>& materials) const;

    // "listFaceMaterial": one map per real face, front, back, side.
    void Save(TSVariantMap& map) const;
    // Reads the list with the face flags the owner had when saving: the front from element
    // 0, the back from the next when hasBack, the side from the next when hasSide. A record
    // of the earlier form, one map per face, is read as well.
    void Load(const TSVariantMap& map, const QString& folder, unsigned int version, bool,
              bool hasBack, bool hasSide, bool);

  private:
    // Files written before the face list keep one map per face of its own ("mapFront",
    // "mapBack", "mapSide"); false when the map holds none of them.
    bool LoadEarlierRecord(const TSVariantMap& map, const QString& folder, unsigned int version);

    static constexpr int kFaceCount = 3;
    std::shared_ptr<FaceMaterial> m_Faces[kFaceCount];
};

} // namespace Tessaline
