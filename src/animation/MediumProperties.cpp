#include "animation/MediumProperties.h"

#include "core/files/AssetsFolder.h"
#include "core/system/ProductInfo.h"

#include <QtCore/QSettings>

namespace Tessaline {

MediumProperties::MediumProperties()
{
    SetName(QStringLiteral("Render_Image/Video Property"));
    const QSettings remembered(ProductInfo::GetInstance()->getName(), QStringLiteral("Path"));
    m_qsSaveFileName = remembered.value(QStringLiteral("VRayRenderImageSavePrefix")).toString();
    m_qsSavePath = remembered.value(QStringLiteral("VRayRenderImageSavePath")).toString();
    m_iSaveFormat = remembered.value(QStringLiteral("VRayRenderImageSaveFormat"), 0).toInt();
    if (m_qsSaveFileName.isEmpty())
        m_qsSaveFileName = QStringLiteral("Untitled");
    if (m_qsSavePath.isEmpty())
        m_qsSavePath = GetAssetsFolderPath();
}

MediumProperties::~MediumProperties() = default;

} // namespace Tessaline
