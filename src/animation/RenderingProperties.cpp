#include "animation/RenderingProperties.h"

#include "core/system/ProductInfo.h"

#include <QtCore/QSettings>

namespace Tessaline {

namespace RenderingPreferences {

constexpr char APPLICATION[] = "preference";
constexpr char ENGINE_TYPE[] = "RenderEngineType";
constexpr char HYBRID[] = "HybridRendering";
constexpr char LOW_PRIORITY[] = "LowPriority";

void Write(const char* key, const QVariant& value)
{
    QSettings store(ProductInfo::GetInstance()->getName(), QLatin1String(APPLICATION));
    store.setValue(QLatin1String(key), value);
}

} // namespace RenderingPreferences

RenderingProperties::RenderingProperties()
{
    using namespace RenderingPreferences;
    SetName(QStringLiteral("Render_Render Property"));
    const QSettings store(ProductInfo::GetInstance()->getName(), QLatin1String(APPLICATION));
    m_iRenderEngineType = store.value(QLatin1String(ENGINE_TYPE), m_iRenderEngineType).toInt();
    m_bHybridRendering = store.value(QLatin1String(HYBRID), m_bHybridRendering).toBool();
    m_bLowPriority = store.value(QLatin1String(LOW_PRIORITY), m_bLowPriority).toBool();
}

RenderingProperties::~RenderingProperties() = default;

void RenderingProperties::SetRenderEngineType(int type)
{
    m_iRenderEngineType = type;
    RenderingPreferences::Write(RenderingPreferences::ENGINE_TYPE, type);
}

void RenderingProperties::SetHybridRendering(bool hybrid)
{
    m_bHybridRendering = hybrid;
    RenderingPreferences::Write(RenderingPreferences::HYBRID, hybrid);
}

void RenderingProperties::SetLowPriority(bool low)
{
    m_bLowPriority = low;
    RenderingPreferences::Write(RenderingPreferences::LOW_PRIORITY, low);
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
