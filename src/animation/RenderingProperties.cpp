#include "animation/RenderingProperties.h"

#include "core/system/Preferences.h"
#include "core/system/ProductInfo.h"

#include <QtCore/QSettings>

namespace Tessaline {

namespace {

constexpr char kApplication[] = "preference";
constexpr char kEngineType[] = "RenderEngineType";
constexpr char kHybrid[] = "HybridRendering";
constexpr char kLowPriority[] = "LowPriority";

bool Write(const char* key, const QVariant& value)
{
    QSettings store(ProductInfo::GetInstance()->getName(), QLatin1String(kApplication));
    store.setValue(QLatin1String(key), value);
    return Tessaline::SyncSettings(store);
}

} // namespace

RenderingProperties::RenderingProperties()
{
    SetName(QStringLiteral("Render_Render Property"));
    const QSettings store(ProductInfo::GetInstance()->getName(), QLatin1String(kApplication));
    m_iRenderEngineType = store.value(QLatin1String(kEngineType), m_iRenderEngineType).toInt();
    m_bHybridRendering = store.value(QLatin1String(kHybrid), m_bHybridRendering).toBool();
    m_bLowPriority = store.value(QLatin1String(kLowPriority), m_bLowPriority).toBool();
}

RenderingProperties::~RenderingProperties() = default;

bool RenderingProperties::SetRenderEngineType(int type)
{
    m_iRenderEngineType = type;
    return Write(kEngineType, type);
}

bool RenderingProperties::SetHybridRendering(bool hybrid)
{
    m_bHybridRendering = hybrid;
    return Write(kHybrid, hybrid);
}

bool RenderingProperties::SetLowPriority(bool low)
{
    m_bLowPriority = low;
    return Write(kLowPriority, low);
}

QStringList RenderingProperties::GetRenderEngineTypeList()
{
    return {QStringLiteral("CPU"), QStringLiteral("GPU (CUDA)")};
}

QStringList RenderingProperties::GetLightQualityList()
{
    return {QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
            QStringLiteral("Very High")};
}

QStringList RenderingProperties::GetMaterialQualityList()
{
    return GetLightQualityList();
}

} // namespace Tessaline
