// The registry's loading and removal of fabric textures on the faces of the current
// colourway, with their undo records.

#include "registry/Library.h"

#include "core/system/Assertion.h"
#include "core/files/FileOperations.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "fabric/FabricShape2D.h"
#include "gui/MainFrameBase.h"
#include "material/FaceMaterial.h"
#include "material/Image.h"
#include "material/ImageFileKind.h"
#include "material/Texture.h"
#include "pdfnet/PDFFileIO.h"
#include "undo/UnReChangeFaceMaterialTexture.h"
#include "undo/UnReSetMaterialParameter.h"

#include <QtCore/QFileInfo>
#include <QtCore/QObject>

namespace Tessaline {

namespace {

constexpr int kNormalIntensityForNewMap = 10;

// Whether the file can be opened for reading (it is closed again at once).
bool IsReadable(const QString& path)
{
    FILE* file = FileOpen(&path, "r");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

void AddReferences(const std::vector<Texture*>& textures)
{
    for (Texture* texture : textures) {
        if (texture)
            texture->PlusRefer();
    }
}

void RemoveReferences(const std::vector<Texture*>& textures)
{
    for (Texture* texture : textures) {
        if (texture)
            texture->MinusRefer();
    }
}

// Splits the face materials of the fabrics into those whose texture in the slot already
// shows the file (same) and those that must change; fabrics without the face are skipped.
template <typename SameTexture>
void SplitFaceMaterials(const FabricLibrary& fabrics, const MaterialFaceType& face,
                        bool requireMaterial, SameTexture same,
                        std::vector<FaceMaterial*>& toChange, std::vector<FaceMaterial*>& unchanged)
{
    for (const std::shared_ptr<Fabric>& fabric : fabrics) {
        FaceMaterial* material = fabric ? fabric->GetFaceMaterial(face) : nullptr;
        if (requireMaterial)
            tsAssert(material != nullptr, __FILE__, __LINE__);
        if (!material)
            continue;
        (same(*material) ? unchanged : toChange).push_back(material);
    }
}

} // namespace

bool Library::LoadFabricListTexture(FabricShape2D* shape, const QString& path,
                                    const MaterialFaceType& face)
{
    return LoadFabricListTexture(shape, path, face, TEXTURE_TYPE_BASE_COLOR, true);
}

bool Library::LoadFabricListTexture(FabricShape2D* shape, const QString& path,
                                    const MaterialFaceType& face, TextureType slot, bool recordUndo)
{
    if (!ImageFileKind::IsImageFile(path))
        return false;
    tsAssert(GetPatternEditor() != nullptr, __FILE__, __LINE__);
    if (!shape)
        return false;
    std::vector<FabricShape2D*> shapes;
    GetSelectedFabricShape2DList(shape->GetElementType(), shapes, false);
    FabricLibrary fabrics;
    GetFabricList(shapes, fabrics);
    return LoadFabricListTexture(path, fabrics, slot, face, recordUndo);
}

bool Library::LoadFabricListTexture(const QString& path, const FabricLibrary& fabrics,
                                    const MaterialFaceType& face)
{
    return LoadFabricListTexture(path, fabrics, TEXTURE_TYPE_BASE_COLOR, face, true);
}

bool Library::LoadFabricListTexture(const QString& path, const FabricLibrary& fabrics,
                                    TextureType slot, const MaterialFaceType& face, bool recordUndo)
{
    std::vector<FaceMaterial*> toChange;
    std::vector<FaceMaterial*> unchanged;
    SplitFaceMaterials(
        fabrics, face, true,
        [&](const FaceMaterial& material) {
            const Texture* texture = material.GetTexture(slot);
            return texture && texture->GetRealImageFilePath() == path;
        },
        toChange, unchanged);
    if (toChange.empty() && unchanged.empty())
        return false;
    std::vector<Texture*> oldTextures;
    std::vector<Texture*> newTextures;
    return LoadFabricListTexture_(toChange, unchanged, path, 1, recordUndo, oldTextures,
                                  newTextures, slot, face);
}

bool Library::LoadFabricListTextureForAI(const QString& path, const int& pageNumber,
                                         const FabricLibrary& fabrics, TextureType slot,
                                         const MaterialFaceType& face, bool recordUndo)
{
    if (!PDFFileIO::IsValidFile(path))
        return false;
    std::vector<FaceMaterial*> toChange;
    std::vector<FaceMaterial*> unchanged;
    SplitFaceMaterials(
        fabrics, face, false,
        [&](const FaceMaterial& material) {
            const Texture* texture = material.GetTexture(slot);
            const Image* image = texture ? texture->GetImage() : nullptr;
            if (!image)
                return false;
            const QString file =
                image->IsAIFile() ? image->GetAIFilePath() : image->GetBitmapFilePath();
            return file == path && image->GetAIPageNumber() == pageNumber;
        },
        toChange, unchanged);
    if (toChange.empty() && unchanged.empty())
        return false;
    std::vector<Texture*> oldTextures;
    std::vector<Texture*> newTextures;
    return LoadFabricListTexture_(toChange, unchanged, path, pageNumber, recordUndo, oldTextures,
                                  newTextures, TEXTURE_TYPE_BASE_COLOR, face);
}

bool Library::LoadFabricListTexture_(const std::vector<FaceMaterial*>& toChange,
                                     const std::vector<FaceMaterial*>& unchanged,
                                     const QString& path, int pageNumber, bool recordUndo,
                                     std::vector<Texture*>& oldTextures,
                                     std::vector<Texture*>& newTextures, TextureType slot,
                                     const MaterialFaceType& face)
{
    if (toChange.empty() && unchanged.empty())
        return false;
    if (!IsReadable(path))
        return false;
    oldTextures.clear();
    newTextures.clear();
    for (FaceMaterial* material : toChange) {
        tsAssert(material != nullptr, __FILE__, __LINE__);
        oldTextures.push_back(material ? material->GetTexture(slot) : nullptr);
    }
    if (recordUndo)
        AddReferences(oldTextures);
    for (FaceMaterial* material : toChange) {
        if (!material)
            continue;
        Texture* texture = ImageFileKind::IsArtworkFile(path) ? CreateTexture(path, pageNumber)
                                                              : CreateTexture(path, QString());
        if (!texture) {
            if (recordUndo) {
                RemoveReferences(oldTextures);
                RemoveReferences(newTextures);
            }
            return false;
        }
        texture->SetTextureType(slot);
        material->LoadTexture(texture, true);
        if (slot == TEXTURE_TYPE_NORMAL_MAP && material->GetNormalIntensityInPercentage() == 0)
            material->SetNormalIntensityInPercentage(kNormalIntensityForNewMap);
        if (recordUndo)
            texture->PlusRefer();
        newTextures.push_back(texture);
    }
    FabricLibrary fabrics;
    GetFabricList(toChange, fabrics);
    if (recordUndo) {
        PushUndo(new UnReChangeFaceMaterialTexture(GetPatternEditor(), QObject::tr("Texture"),
                                                   toChange, unchanged, oldTextures, newTextures,
                                                   slot, face));
    } else {
        for (const std::shared_ptr<Fabric>& fabric : fabrics)
            fabric->UpdateThumbnailImage();
    }
    if (m_pMainFrame) {
        m_pMainFrame->RefreshMaterialPropertyWidget();
        if (IsPrintLayoutMode()) {
            m_pMainFrame->RefreshPrintLayoutView();
            if (!fabrics.empty())
                m_pMainFrame->ShowFabricInPrintLayout(fabrics.front());
        }
    }
    return true;
}

void Library::DeleteFabricListTexture(const FabricLibrary& fabrics, TextureType slot,
                                      const std::vector<MaterialFaceType>& faces)
{
    if (fabrics.empty())
        return;
    tsAssert(faces.size() == fabrics.size(), __FILE__, __LINE__);
    if (faces.size() != fabrics.size())
        return;
    std::vector<Material*> materials;
    std::vector<Material> copies;
    for (std::size_t i = 0; i < fabrics.size(); ++i) {
        FaceMaterial* material = fabrics[i]->GetMaterial(faces[i]);
        if (!material)
            continue;
        materials.push_back(material);
        copies.push_back(material->GetMaterialByVal());
    }
    for (Material* material : materials)
        material->DeleteTexture(slot);
    for (const std::shared_ptr<Fabric>& fabric : fabrics)
        fabric->UpdateThumbnailImage();
    RenewFabricListWidget(true);
    if (m_pMainFrame)
        m_pMainFrame->RefreshMaterialPropertyWidget();
    if (!materials.empty())
        PushUndo(new UnReSetMaterialParameter(GetPatternEditor(), materials, copies, 0));
}

} // namespace Tessaline
