#include "undo/UnReChangeFaceMaterialTexture.h"

#include "material/FaceMaterial.h"
#include "material/Texture.h"
#include "registry/Library.h"

namespace Tessaline {

UnReChangeFaceMaterialTexture::UnReChangeFaceMaterialTexture(
    Editor2D* editor, const QString& name, const std::vector<FaceMaterial*>& changed,
    const std::vector<FaceMaterial*>& unchanged, const std::vector<Texture*>& oldTextures,
    const std::vector<Texture*>& newTextures, TextureType slot, const MaterialFaceType& face)
    : UnReFunctionCloth(editor, name), m_Changed(changed), m_Unchanged(unchanged),
      m_OldTextures(oldTextures), m_NewTextures(newTextures), m_Slot(slot), m_Face(face)
{
}

UnReChangeFaceMaterialTexture::~UnReChangeFaceMaterialTexture()
{
    for (Texture* texture : m_OldTextures) {
        if (texture)
            texture->MinusRefer();
    }
    for (Texture* texture : m_NewTextures) {
        if (texture)
            texture->MinusRefer();
    }
    if (Library::HasInstance())
        Library::GetInstance()->ClearDanglingAllTextureRelated();
}

void UnReChangeFaceMaterialTexture::Apply(const std::vector<Texture*>& textures)
{
    for (std::size_t i = 0; i < m_Changed.size() && i < textures.size(); ++i) {
        if (textures[i])
            m_Changed[i]->SetTexture(textures[i]);
        else
            m_Changed[i]->DeleteTexture(m_Slot);
    }
}

void UnReChangeFaceMaterialTexture::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    Apply(m_OldTextures);
}

void UnReChangeFaceMaterialTexture::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    Apply(m_NewTextures);
}

} // namespace Tessaline
