#include "avatar/AvatarDisplayState.h"

#include "core/system/ProductInfo.h"

#include <QtCore/QSettings>

namespace Tessaline {

namespace {

constexpr char kStatusApplication[] = "Status";
constexpr char kGroup[] = "Avatar Display State";
constexpr char kDisplayModeKey[] = "DisplayMode";

struct FlagKey {
    const char* key;
    bool AvatarDisplayState::*field;
};

} // namespace

AvatarDisplayState::~AvatarDisplayState() = default;

void AvatarDisplayState::Set(const AvatarDisplayState& other)
{
    *this = other;
}

// The flag keys in their settings order; a static member so that it may name the
// protected fields.
struct AvatarDisplayStateFlags {
    static constexpr FlagKey kKeys[] = {
        {"ShowMeasure", &AvatarDisplayState::m_bShowMeasure},
        {"ShowJoint", &AvatarDisplayState::m_bShowJoint},
        {"ShowAvatarTape", &AvatarDisplayState::m_bShowAvatarTape},
        {"ShowArrangementPoint", &AvatarDisplayState::m_bShowArrangementPoint},
        {"ShowArrangementVolume", &AvatarDisplayState::m_bShowArrangementVolume},
    };
};

void AvatarDisplayState::LoadFromRegistry()
{
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(kStatusApplication));
    settings.beginGroup(QLatin1String(kGroup));
    for (const FlagKey& flag : AvatarDisplayStateFlags::kKeys) {
        if (settings.contains(QLatin1String(flag.key)))
            this->*flag.field = settings.value(QLatin1String(flag.key)).toBool();
    }
    if (settings.contains(QLatin1String(kDisplayModeKey)))
        m_DisplayMode = settings.value(QLatin1String(kDisplayModeKey)).toInt();
    settings.endGroup();
}

bool AvatarDisplayState::SaveToRegistry() const
{
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(kStatusApplication));
    settings.beginGroup(QLatin1String(kGroup));
    for (const FlagKey& flag : AvatarDisplayStateFlags::kKeys)
        settings.setValue(QLatin1String(flag.key), this->*flag.field);
    settings.setValue(QLatin1String(kDisplayModeKey), m_DisplayMode);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace Tessaline
