#pragma once
// Textures loaded into one slot of face materials. The record holds a reference to every
// old and new texture; Undo puts the old textures back (emptying the slot where there was
// none), Redo the new ones. The unchanged materials are only kept for the host.

#include "material/MaterialFaceType.h"
#include "material/TextureType.h"
#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class FaceMaterial;
class Texture;

class UnReChangeFaceMaterialTexture : public UnReFunctionCloth {
  public:
    // The references to the textures are taken by the caller and given back here.
    UnReChangeFaceMaterialTexture(Editor2D* editor, const QString& name,
                                  const std::vector<FaceMaterial*>& changed,
                                  const std::vector<FaceMaterial*>& unchanged,
                                  const std::vector<Texture*>& oldTextures,
                                  const std::vector<Texture*>& newTextures, TextureType slot,
                                  const MaterialFaceType& face);
    ~UnReChangeFaceMaterialTexture() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

    const std::vector<FaceMaterial*>& GetChangedMaterials() const { return m_Changed; }
    const std::vector<FaceMaterial*>& GetUnchangedMaterials() const { return m_Unchanged; }

  private:
    void Apply(const std::vector<Texture*>& textures);

    std::vector<FaceMaterial*> m_Changed;
    std::vector<FaceMaterial*> m_Unchanged;
    std::vector<Texture*> m_OldTextures;
    std::vector<Texture*> m_NewTextures;
    TextureType m_Slot;
    MaterialFaceType m_Face;
};

} // namespace Tessaline
