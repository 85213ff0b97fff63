#include "animation/RenderingProperties.h"

#include "core/system/ProductInfo.h"

#include <QtCore/QSettings>

namespace Tessaline {

namespace {

constexpr char kApplication[] = "preference";
constexpr char kEngineType[] = "RenderEngineType";
constexpr char kHybrid[] = "HybridRendering";
constexpr char kLowPriority[] = "LowPriority";

void Write(const char* key, const QVariant& value)
{
    QSettings store(ProductInfo::GetInstance()->getName(), QLatin1String(kApplication));
    store.setValue(QLatin1String(key), value);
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

void RenderingProperties::SetRenderEngineType(int type)
{
    m_iRenderEngineType = type;
    Write(kEngineType, type);
}

void RenderingProperties::SetHybridRendering(bool hybrid)
{
    m_bHybridRendering = hybrid;
    Write(kHybrid, hybrid);
}

void RenderingProperties::SetLowPriority(bool low)
{
    m_bLowPriority = low;
    Write(kLowPriority, low);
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
