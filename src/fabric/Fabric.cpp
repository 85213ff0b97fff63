#include "fabric/Fabric.h"

#include "fabric/ColorwayInfo.h"
#include "gui/MainFrameBase.h"
#include "material/FaceMaterial.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QColor>

#include <algorithm>

namespace Tessaline {

namespace {

const char* const kNameKey = "qsName";
const char* const kFilePathKey = "qsFilePath";
const char* const kPhysicalPropertyNameKey = "qsPhysicalPropertyName";
const char* const kPrintTextureKey = "bPrintTextureFabric";
const char* const kFabricBackFaceKey = "bIsBackFaceMaterial";
const char* const kFabricSideFaceKey = "bIsSideFaceMaterial";

QString StringOf(const TSVariantMap& map, const char* key)
{
    std::string text;
    return map.toString(key, text) ? QString::fromStdString(text) : QString();
}

int ColourByte(float value)
{
    return std::clamp(static_cast<int>(value * 255.0f), 0, 255);
}

} // namespace

Fabric::Fabric()
{
    SetElementType(ElementType::Fabric);
}

Fabric::Fabric(const QString& path, bool makeName, bool nameFromPath, bool printTextureFabric, bool)
    : Fabric()
{
    m_FilePath = path;
    m_bPrintTextureFabric = printTextureFabric;
    Library* library = Library::GetInstance();
    if (!makeName)
        SetName(QFileInfo(path).baseName());
    else if (nameFromPath)
        SetName(library->MakeName(ElementType::Fabric, QFileInfo(path).baseName()));
    else
        SetName(library->MakeName(ElementType::Fabric));
}

Fabric::Fabric(const TSVariantMap& map, const QString& path, unsigned int version) : Fabric()
{
    Load(map, QFileInfo(path).absolutePath(), version);
}

Fabric::~Fabric() = default;

FaceMaterial* Fabric::GetMaterial(const MaterialFaceType& face)
{
    return GetFaceMaterial(face);
}

FaceMaterial* Fabric::GetMaterial(unsigned int colourway, const MaterialFaceType& face) const
{
    return GetFaceMaterial(colourway, face);
}

bool Fabric::IsCurrentStyle() const
{
    return Library::GetInstance()->GetCurrentFabric().get() == this;
}

void Fabric::Select()
{
    Element::Select();
    Library* library = Library::GetInstance();
    std::shared_ptr<Fabric> self = library->GetFabric(this);
    if (self)
        library->SetCurrentFabric(self, false);
}

void Fabric::UpdateThumbnailImage()
{
    m_ThumbnailImage = QImage(kThumbnailSize, kThumbnailSize, QImage::Format_ARGB32);
    FaceMaterial* front = GetFaceMaterial(MATERIAL_FACE_FRONT);
    const vec4 colour = front ? front->GetBaseColor() : vec4(1.0f, 1.0f, 1.0f, 1.0f);
    m_ThumbnailImage.fill(QColor(ColourByte(colour.x), ColourByte(colour.y), ColourByte(colour.z)));
    Texture* texture = front ? front->GetBaseColorMap() : nullptr;
    if (!texture || !texture->GetImage())
        return;
    const QImage picture(texture->GetImage()->GetBitmapFilePath());
    if (!picture.isNull())
        m_ThumbnailImage = picture
                               .scaled(kThumbnailSize, kThumbnailSize, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
}

bool Fabric::operator==(Fabric& other)
{
    if (this == &other)
        return true;
    return GetName() == other.GetName() && m_PhysicalPropertyName == other.m_PhysicalPropertyName &&
           m_FilePath == other.m_FilePath && IsEqual(&other);
}

bool Fabric::LoadFile(const QString& path, bool, bool, bool)
{
    if (!Library::GetInstance()->GetMainFrameBase())
        return false;
    TSVariantMap map;
    if (!map.readFromFile(QFile::encodeName(path).toStdString()))
        return false;
    LoadRecord(map, QFileInfo(path).absolutePath());
    m_FilePath = path;
    m_PhysicalPropertyName = QFileInfo(path).baseName();
    return true;
}

void Fabric::Save(TSVariantMap& map)
{
    map.addKeyVal(kNameKey, GetName().toStdString());
    map.addKeyVal(kFilePathKey, m_FilePath.toStdString());
    map.addKeyVal(kPhysicalPropertyNameKey, m_PhysicalPropertyName.toStdString());
    map.addKeyVal(kPrintTextureKey, m_bPrintTextureFabric);
    // The face flags tell the reader which stored face materials are the back and side.
    map.addKeyVal(kFabricBackFaceKey, GetRealFaceMaterial(0u, MATERIAL_FACE_BACK) != nullptr);
    map.addKeyVal(kFabricSideFaceKey, GetRealFaceMaterial(0u, MATERIAL_FACE_SIDE) != nullptr);
    ColorwayInfoList::Save(map);
}

void Fabric::Load(const TSVariantMap& map, const QString& folder, unsigned int)
{
    LoadRecord(map, folder);
}

void Fabric::LoadRecord(const TSVariantMap& map, const QString& documentFolder)
{
    if (map.isValid(kNameKey))
        SetName(StringOf(map, kNameKey));
    m_FilePath = StringOf(map, kFilePathKey);
    m_PhysicalPropertyName = StringOf(map, kPhysicalPropertyNameKey);
    map.toBool(kPrintTextureKey, m_bPrintTextureFabric);
    bool back = false;
    bool side = false;
    map.toBool(kFabricBackFaceKey, back);
    map.toBool(kFabricSideFaceKey, side);
    ColorwayInfoList::Load(map, documentFolder, 0, back, side);
}

namespace {

struct FaceSuffix {
    MaterialFaceType face;
    const char* text;
};

constexpr FaceSuffix kFaceSuffixes[] = {
    {MATERIAL_FACE_FRONT, "_FRONT"},
    {MATERIAL_FACE_BACK, "_BACK"},
    {MATERIAL_FACE_SIDE, "_SIDE"},
};

} // namespace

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

} // namespace Tessaline
