#include "fabric/Fabric.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "exchange/MtlLoader.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/Material2D.h"
#include "gui/MainFrameBase.h"
#include "material/FaceMaterial.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <QtCore/QFileInfo>

#include <cmath>

namespace Tessaline {

namespace {

constexpr char kSourcePath[] = "Source/PatternEditor/Fabric";
constexpr int kFaceCount = 3;

struct FaceSuffix {
    MaterialFaceType face;
    const char* text;
};

constexpr FaceSuffix kFaceSuffixes[] = {
    {MATERIAL_FACE_FRONT, "_FRONT"},
    {MATERIAL_FACE_BACK, "_BACK"},
    {MATERIAL_FACE_SIDE, "_SIDE"},
};

// Whether one of the pattern's inner shapes carries the fabric as its partial fabric.
bool HasPartialRegionOf(const Pattern& pattern, const Fabric* fabric)
{
    for (const Shape2D* shape : pattern.GetInnerShapeList()) {
        if (!shape->GetUseSameFabricAsPattern() && shape->IsPartialFabricAvailable() &&
            shape->GetShapeFabric().get() == fabric)
            return true;
    }
    return false;
}

} // namespace

Fabric::Fabric()
{
    Initialize();
}

// The colourway list is made with the button-style flag, which tells a button style's fabric.
Fabric::Fabric(const QString& name, bool buttonStyle) : ColorwayInfoList(buttonStyle)
{
    Initialize();
    SetFabricName(name);
}

Fabric::Fabric(const QString& text, bool generateName, bool fromGivenName, bool printTexture,
               bool buttonStyle)
    : ColorwayInfoList(buttonStyle)
{
    Initialize();
    if (generateName) {
        Library* const library = Library::GetInstance();
        SetFabricName(fromGivenName ? library->MakeName(ElementType::Fabric, text)
                                    : library->MakeName(ElementType::Fabric));
    } else {
        SetFabricName(QFileInfo(text).baseName());
    }
    if (printTexture) {
        m_bPrintTextureFabric = true;
        SetFixedAspectRatioOfFront(true);
    }
}

Fabric::Fabric(const std::shared_ptr<Fabric>& source, bool duplicateTextures) : Fabric()
{
    if (source)
        Copy(*source, duplicateTextures);
}

Fabric::Fabric(MtlLoader* mtl, int index) : Fabric()
{
    if (!mtl || index < 0 || size_t(index) >= mtl->GetMaterialList().size())
        return;
    Library* const library = Library::GetInstance();
    const Material* const material =
        library->CreateMaterial(mtl->GetMaterialList()[size_t(index)], false);
    SetFrontFaceMaterial(material);
    SetFabricName(material->GetName());
    // The registry material was only the carrier of the entry's values.
    library->ClearDanglingAllMaterialRelated();
}

Fabric::Fabric(FILE* stream, const QString& folder, unsigned int version) : Fabric()
{
    Load(stream, folder, version);
}

Fabric::Fabric(const TSVariantMap& map, const QString& folder, unsigned int version) : Fabric()
{
    Load(map, folder, version);
}

Fabric::~Fabric()
{
    Clear();
}

void Fabric::Initialize()
{
    SetElementType(ElementType::Fabric);
    m_FilePath.clear();
    m_bIsBackFaceMaterial = false;
    m_bIsSideFaceMaterial = false;
    m_bUsingPatternSelected = false;
    m_bUsingPatternTextureSnapping = false;
    m_bPrintTextureFabric = false;
    SetFabricName(QStringLiteral("Fabric%1").arg(m_ID));
    m_bWebcamActive = false;
    m_pImageBeforeWebcam = nullptr;
    m_pNormalMapBeforeWebcam = nullptr;
    m_fWidth = kDefaultWidth;
    m_fHeight = kDefaultHeight;
    m_RollWidthIndex = kDefaultRollWidthIndex;
    m_FabricType = QStringLiteral("None");
    m_FabricContent = QStringLiteral("None");
    m_TexCoordDistributePos = vec2(0.0f, 0.0f);
    m_bZipperTeethFabric = false;
}

std::shared_ptr<Fabric> Fabric::GetPtr()
{
    return weak_from_this().lock();
}

void Fabric::SetFabricName(const QString& name)
{
    SetName(name);
    SetFabricMaterialName();
}

void Fabric::SetFabricMaterialName()
{
    const QString suffix = QStringLiteral("_%1").arg(m_ID);
    for (unsigned int c = 0; c < GetColorwayInfoListSize(); ++c) {
        ColorwayInfo* const info = GetColorwayInfo(c);
        if (!info)
            continue;
        for (const FaceSuffix& entry : kFaceSuffixes) {
            if (!IsMaterialExist(entry.face))
                continue;
            if (FaceMaterial* const material =
                    info->GetMaterial2D()->GetRealFaceMaterial(entry.face))
                material->SetName(GetName() + QLatin1String(entry.text) + suffix);
        }
    }
}

void Fabric::SetFabricNameByProperty(QString name)
{
    SetFabricName(name);
    Library* const library = Library::GetInstance();
    MainFrameBase* const mainFrame = library->GetMainFrameBase();
    if (!mainFrame)
        return;
    mainFrame->UpdateFabricListWidgetItemName(this);
    if (library->IsPrintLayoutMode())
        mainFrame->RefreshPrintLayoutView();
    mainFrame->RefreshWidgets(true);
}

unsigned int Fabric::GetIndex() const
{
    Library* const library = Library::GetInstance();
    return library->GetFabricLibrary().GetIndex(this);
}

bool Fabric::IsCurrentStyle() const
{
    return Library::GetInstance()->GetCurrentFabric().get() == this;
}

FaceMaterial* Fabric::GetMaterial(const MaterialFaceType& face)
{
    return GetFaceMaterial(face);
}

FaceMaterial* Fabric::GetMaterial(unsigned int colourway, const MaterialFaceType& face) const
{
    return GetFaceMaterial(colourway, face);
}

const FaceMaterial* Fabric::GetConstMaterial(const MaterialFaceType& face) const
{
    return GetFaceMaterial(face);
}

bool Fabric::IsMaterialExist(const MaterialFaceType& face) const
{
    switch (face) {
    case MATERIAL_FACE_FRONT:
        return true;
    case MATERIAL_FACE_BACK:
        return m_bIsBackFaceMaterial;
    case MATERIAL_FACE_SIDE:
        return m_bIsSideFaceMaterial;
    }
    return false;
}

void Fabric::SetFaceMaterial(const MaterialFaceType& face, std::shared_ptr<FaceMaterial> material)
{
    if (face == MATERIAL_FACE_BACK)
        m_bIsBackFaceMaterial = material != nullptr;
    else if (face == MATERIAL_FACE_SIDE)
        m_bIsSideFaceMaterial = material != nullptr;
    if (Material2D* const set = GetMaterial2D())
        set->SetFaceMaterial(face, std::move(material));
}

void Fabric::SetTextureSize(const MaterialFaceType& face, const vec2& size)
{
    if (FaceMaterial* const material = GetFaceMaterial(face))
        material->Material::SetTextureSize(size);
}

float Fabric::GetAlpha() const
{
    const FaceMaterial* const front = GetFaceMaterial(MATERIAL_FACE_FRONT);
    tsAssert(front != nullptr, kSourcePath, __LINE__);
    return front ? front->GetAlpha() : 1.0f;
}

void Fabric::SetAlpha(float alpha)
{
    for (const FaceSuffix& entry : kFaceSuffixes) {
        FaceMaterial* const material = GetRealFaceMaterial(entry.face);
        if (material && IsMaterialExist(entry.face))
            material->SetAlpha(alpha);
    }
}

void Fabric::GetAlpha(std::vector<float>& alphas) const
{
    alphas.clear();
    for (const FaceSuffix& entry : kFaceSuffixes) {
        const FaceMaterial* const material = GetFaceMaterial(entry.face);
        alphas.push_back(material ? material->GetAlpha() : 1.0f);
    }
}

void Fabric::SetAlpha(const std::vector<float>& alphas)
{
    tsAssert(alphas.size() == kFaceCount, kSourcePath, __LINE__);
    if (alphas.size() != kFaceCount)
        return;
    for (int face = 0; face < kFaceCount; ++face) {
        const auto type = static_cast<MaterialFaceType>(face);
        FaceMaterial* const material = GetRealFaceMaterial(type);
        if (material && IsMaterialExist(type))
            material->SetAlpha(alphas[std::size_t(face)]);
    }
}

int Fabric::GetAlphaByProperty() const
{
    return static_cast<int>(std::roundf(GetAlpha() * 100.0f));
}

void Fabric::SetAlphaByProperty(int percent)
{
    SetAlpha(float(percent) * 0.01f);
}

void Fabric::Select()
{
    Element::Select();
    Library* const library = Library::GetInstance();
    const std::shared_ptr<Fabric> self = GetPtr() ? GetPtr() : library->GetFabric(this);
    if (self)
        library->SetCurrentFabric(self, false);
}

void Fabric::GetUsingCurrentFabricToPattern(std::vector<Pattern*>& patterns) const
{
    patterns.clear();
    PatternEditor* const editor = Library::GetInstance()->GetPatternEditor();
    if (!editor)
        return;
    for (Pattern* pattern : editor->patternList) {
        if (pattern && (pattern->GetFabric().get() == this || HasPartialRegionOf(*pattern, this)))
            patterns.push_back(pattern);
    }
}

void Fabric::Copy(Fabric& source, bool duplicateTextures)
{
    Copy(source, duplicateTextures, true);
}

void Fabric::CopyWithoutMaterial(Fabric& source)
{
    Copy(source, false, false);
}

void Fabric::Copy(Fabric& source, bool duplicateTextures, const bool& withMaterials)
{
    if (&source == this)
        return;
    m_bPrintTextureFabric = source.m_bPrintTextureFabric;
    m_bIsBackFaceMaterial = source.m_bIsBackFaceMaterial;
    m_bIsSideFaceMaterial = source.m_bIsSideFaceMaterial;
    m_FabricType = source.m_FabricType;
    m_FabricContent = source.m_FabricContent;
    if (withMaterials) {
        for (unsigned int c = 0; c < GetColorwayInfoListSize(); ++c) {
            ColorwayInfo* const target = GetColorwayInfo(c);
            const ColorwayInfo* const from = source.GetColorwayInfo(c);
            if (target && from)
                target->Copy(from, duplicateTextures);
        }
        m_bFixedAspectRatioOfFront = source.m_bFixedAspectRatioOfFront;
    }
    SetPatternPhysicalProperty(source.GetPatternPhysicalProperty());
    m_FilePath = source.m_FilePath;
}

void Fabric::Reset()
{
    Fabric fresh(QString(), false);
    Copy(fresh, false);
    Update(false);
}

void Fabric::Clear()
{
    if (m_pImageBeforeWebcam) {
        m_pImageBeforeWebcam->MinusRefer();
        m_pImageBeforeWebcam = nullptr;
    }
    if (m_pNormalMapBeforeWebcam) {
        m_pNormalMapBeforeWebcam->MinusRefer();
        m_pNormalMapBeforeWebcam = nullptr;
    }
    m_bWebcamActive = false;
}

void Fabric::Update(bool)
{
    // The pieces' render meshes read their materials from the fabric when they are drawn;
    // what is left is to redraw the views.
    Library::GetInstance()->RefreshRenderers();
}

} // namespace Tessaline
