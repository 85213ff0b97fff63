// Fabric: roll size, list thumbnail, equality and assignment.

#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "material/FaceMaterial.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

#include <algorithm>

namespace Tessaline {

namespace {

struct RollWidth {
    const char* label;
    float millimetres;
};

// Index 0 is the custom width; 44, 55, 58, 60, 62 and 70 inches follow.
constexpr RollWidth kRollWidths[] = {
    {"Custom", 0.0f},  {"44\"", 1117.6f}, {"55\"", 1397.0f}, {"58\"", 1473.2f},
    {"60\"", 1524.0f}, {"62\"", 1574.8f}, {"70\"", 1778.0f},
};
constexpr int kRollWidthCount = int(sizeof kRollWidths / sizeof kRollWidths[0]);

int ColourByte(float value)
{
    return std::clamp(static_cast<int>(value * 255.0f), 0, 255);
}

void RefreshPropertyPanel(Element* element)
{
    if (MainFrameBase* const mainFrame = Library::GetInstance()->GetMainFrameBase())
        mainFrame->UpdatePropertyWidget(element);
}

} // namespace

void Fabric::SetWidth(float millimetres, bool deriveIndex)
{
    m_fWidth = millimetres;
    if (!deriveIndex)
        return;
    m_RollWidthIndex = kCustomRollWidthIndex;
    for (int i = 1; i < kRollWidthCount; ++i) {
        if (kRollWidths[i].millimetres == millimetres)
            m_RollWidthIndex = i;
    }
}

QStringList Fabric::GetRollWidthList()
{
    QStringList labels;
    labels.append(QCoreApplication::translate("Fabric", kRollWidths[0].label));
    for (int i = 1; i < kRollWidthCount; ++i)
        labels.append(QLatin1String(kRollWidths[i].label));
    return labels;
}

void Fabric::SetRollWidthIndexForUI(int index)
{
    m_RollWidthIndex = index;
    if (index > 0 && index < kRollWidthCount)
        SetWidth(kRollWidths[index].millimetres, false);
    RefreshPropertyPanel(this);
}

void Fabric::SetWidthMM(float millimetres)
{
    SetWidth(millimetres, true);
    RefreshPropertyPanel(this);
}

void Fabric::UpdateThumbnailImage()
{
    m_ThumbnailImage = QImage(kThumbnailSize, kThumbnailSize, QImage::Format_ARGB32);
    FaceMaterial* front = GetFaceMaterial(MATERIAL_FACE_FRONT);
    const vec4 colour = front ? front->GetBaseColor() : vec4(1.0f, 1.0f, 1.0f, 1.0f);
    m_ThumbnailImage.fill(QColor(ColourByte(colour.x), ColourByte(colour.y), ColourByte(colour.z)));
    Texture* texture = front ? front->GetBaseColorMap() : nullptr;
    // The registry tells the host's fabric list once it has renewed the thumbnails it
    // changed.
    if (!texture || !texture->GetImage())
        return;
    const QImage picture(texture->GetImage()->GetBitmapFilePath());
    if (!picture.isNull())
        m_ThumbnailImage = picture
                               .scaled(kThumbnailSize, kThumbnailSize, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
}

QPixmap Fabric::MakeIconPixmap() const
{
    const FaceMaterial* const front = GetFaceMaterial(MATERIAL_FACE_FRONT);
    const Texture* const texture = front ? front->GetBaseColorMap() : nullptr;
    if (texture && texture->GetImage())
        return QPixmap(texture->GetImage()->GetBitmapFilePath());
    QPixmap icon(kThumbnailSize, kThumbnailSize);
    const vec4 colour = front ? front->GetBaseColor() : vec4(1.0f, 1.0f, 1.0f, 1.0f);
    icon.fill(QColor(int(colour.x * 255.0f), int(colour.y * 255.0f), int(colour.z * 255.0f),
                     int(colour.w * 255.0f)));
    return icon;
}

bool Fabric::operator==(Fabric& other)
{
    if (this == &other)
        return true;
    return m_FabricType == other.m_FabricType && m_FabricContent == other.m_FabricContent &&
           IsEqual(&other) && GetPhysicalProperty() == other.GetPhysicalProperty() &&
           m_FilePath == other.m_FilePath;
}

Fabric& Fabric::operator=(Fabric& other)
{
    Copy(other, true);
    return *this;
}

} // namespace Tessaline
