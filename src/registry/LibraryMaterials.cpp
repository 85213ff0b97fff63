// The registry's materials, textures and images: registration, creation from files,
// lookups and the sweeps that delete what nothing refers to any more.

#include "registry/Library.h"

#include "core/files/AssetsFolder.h"
#include "core/files/PathText.h"
#include "core/system/Preferences.h"
#include "core/system/ProductInfo.h"
#include "exchange/MtlMapStatement.h"
#include "exchange/MtlMaterial.h"
#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "gui/View3DBase.h"
#include "material/FaceMaterial.h"
#include "material/Image.h"
#include "material/ImageLibrary.h"
#include "material/Material.h"
#include "material/Texture.h"
#include "pdfnet/PDFFileIO.h"
#include "scene/SelectedElement.h"
#include "theme/ColorAndStyle.h"

#include <QtCore/QSettings>

namespace Tessaline {

namespace {

const char* const kLastTextureFolderKey = "LastLoadedTextureImageFilePath";
const char* const kThemeFile = "Preferences/style.xml";

// False when the settings file could not take the folder.
bool RememberTextureFolder(const QString& path)
{
    QString folder;
    ExtractFolderPath(path, folder);
    const QString product = ProductInfo::GetInstance()->getName();
    QSettings settings(product, QStringLiteral("Path"));
    settings.setValue(QLatin1String(kLastTextureFolderKey), folder);
    return SyncSettings(settings);
}

} // namespace

void Library::AddMaterial(Material* material)
{
    m_MaterialList.UnselectAll();
    m_MaterialList.push_back(material);
    if (material)
        material->Select();
}

Material* Library::CreateMaterial(const MtlMaterial& mtl, bool singleTexture)
{
    return CreateMaterial(mtl, singleTexture, false);
}

Material* Library::CreateMaterial(const MtlMaterial& mtl, bool singleTexture,
                                  const bool& asFaceMaterial)
{
    Material* material = asFaceMaterial ? new FaceMaterial() : new Material();
    *material = mtl.m_Material;
    const struct {
        const QString& map;
        TextureType slot;
    } maps[] = {
        {mtl.m_AmbientMap, TEXTURE_TYPE_BASE_COLOR},
        {mtl.m_DiffuseMap, TEXTURE_TYPE_BASE_COLOR},
        {mtl.m_SpecularMap, TEXTURE_TYPE_GLOSSINESS},
        {mtl.m_OpacityMap, TEXTURE_TYPE_TRANSPARENCY},
    };
    for (const auto& entry : maps) {
        // The map names a file beside the MTL file, never a path of its own.
        const QString name = MtlMapStatement::Read(entry.map).fileName;
        if (name.isEmpty())
            continue;
        Texture* texture = CreateTexture(mtl.m_Folder + name, mtl.m_Folder);
        if (!texture)
            continue;
        texture->SetTextureType(singleTexture ? TEXTURE_TYPE_BASE_COLOR : entry.slot);
        material->AddTexture(texture);
        if (singleTexture)
            break;
    }
    if (!asFaceMaterial)
        m_MaterialList.push_back(material);
    return material;
}

Material* Library::CreateMaterial(Texture* texture)
{
    auto* material = new Material(texture);
    m_MaterialList.push_back(material);
    return material;
}

void Library::AddTexture(Texture* texture)
{
    if (texture)
        m_TextureList.push_back(texture);
}

Texture* Library::GetTexture(const QString& path) const
{
    for (Texture* texture : m_TextureList) {
        if (texture && texture->GetRealImageFilePath() == path)
            return texture;
    }
    return nullptr;
}

Texture* Library::CreateTexture(const QString& path, int page)
{
    if (!PDFFileIO::IsValidFile(path))
        return nullptr;
    return RegisterCreatedTexture(new Texture(path, page), path);
}

Texture* Library::CreateTexture(const QString& path, const QString& folder)
{
    return RegisterCreatedTexture(new Texture(path, folder), path);
}

Texture* Library::RegisterCreatedTexture(Texture* texture, const QString& path)
{
    // An invalid picture comes back null; the sweep releases what it left behind.
    ConvertValidTexture(texture);
    if (!texture) {
        ClearDanglingAllTextureRelated();
        return nullptr;
    }
    AddTexture(texture);
    RememberTextureFolder(path);
    m_CurrentTextureFileInfo.setFile(path);
    return texture;
}

void Library::DeleteTexture(Texture* texture)
{
    if (!texture)
        return;
    texture->MinusRefer();
    ClearDanglingAllTextureRelated();
}

void Library::ClearDanglingAllMaterialRelated()
{
    m_MaterialList.ClearDangling();
    ClearDanglingAllTextureRelated();
}

void Library::ClearDanglingAllTextureRelated()
{
    m_TextureList.ClearDangling();
    m_pImageLibrary->ClearDangling();
}

void Library::RefreshTextures(std::vector<Image*>& images)
{
    ColorAndStyle::GetInstance()->Load(GetAssetsFolderPath() + QLatin1String(kThemeFile));
    if (View2DBase* view = GetView2DBase())
        view->RefreshView();
    if (View3DBase* view = GetView3DBase())
        view->RefreshView(false);
    if (images.empty())
        return;
    for (const Image* image : images) {
        for (const std::shared_ptr<Fabric>& fabric : m_FabricLibrary) {
            const Texture* front = fabric ? fabric->GetTexture(MATERIAL_FACE_FRONT) : nullptr;
            if (!front || front->GetImage() != image)
                continue;
            fabric->UpdateThumbnailImage();
            if (m_pMainFrame) {
                m_pMainFrame->UpdateFabricThumbnail(fabric);
                m_pMainFrame->RefreshMaterialPropertyWidget();
            }
        }
    }
    std::vector<SelectedElement> selection;
    GetSelectedElementList(selection);
    if (selection.empty() || !m_pMainFrame)
        return;
    std::vector<Element*> elements;
    for (const SelectedElement& record : selection)
        elements.push_back(record.GetElement());
    m_pMainFrame->UpdatePropertyWidgetForElements(elements);
}

void Library::UpdateForTextureLoad(Element* element)
{
    if (!m_pMainFrame)
        return;
    m_pMainFrame->UpdatePropertyWidget(element);
    if (element)
        m_pMainFrame->RefreshTexturePropertyWidget();
}

void Library::DisposeAllGLTexture2D()
{
    for (Texture* texture : m_TextureList) {
        if (texture && texture->GetImage())
            texture->GetImage()->Dispose();
    }
    for (Image* image : *m_pImageLibrary) {
        if (image)
            image->Dispose();
    }
}

int Library::CreateImageForWebcam(int, int)
{
    return -1;
}

void Library::UnlinkImageForWebcam()
{
    if (m_pImageForWebcam) {
        m_pImageForWebcam->MinusRefer();
        m_pImageLibrary->ClearDangling();
    }
    m_pImageForWebcam = nullptr;
}

void Library::ClearFabricLibraries()
{
    // The colourways share the fabrics' entries, whose face materials hold textures: they
    // go with the fabrics, before the material and texture lists.
    m_ColorWay.clear();
    m_LoadedColorWay.clear();
    m_CurrentCoordinationIndex = 0;
    m_SavedCoordinationIndexForGrainLineInfo = 0;
    m_SaveFabricList.ResetPtr();
    m_CurrentFabricList.ResetPtr();
    m_FabricLibrary.ResetPtr();
    DeleteDefaultFabric();
}

void Library::ClearRenderLists()
{
    // Material shapes and render shapes refer to materials, materials to textures and
    // textures to images.
    m_MatShapeList.DeleteAll(false);
    m_ShapeList.DeleteAll(false);
    m_MaterialList.DeleteAll(false);
    m_pDefaultMaterial.reset();
    m_pImageForWebcam = nullptr;
    m_TextureList.DeleteAll(false);
    m_pImageLibrary->DeleteAll(false);
    m_CameraList.DeleteAll(false);
    m_bSaveTexture = true;
    m_bBakingTexture = false;
    m_TextureSnapshotNumber = 1;
    m_MaxTextureSize = 0;
    m_CurrentRefreshTextureType = 1;
}

} // namespace Tessaline
