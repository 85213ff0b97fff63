#include "avatar/AvatarDisplayState.h"

#include "core/system/ProductInfo.h"

#include <QtCore/QSettings>

namespace Tessaline {

namespace AvatarDisplayStateKeys {

constexpr char STATUS_APPLICATION[] = "Status";
constexpr char GROUP[] = "Avatar Display State";
constexpr char DISPLAY_MODE_KEY[] = "DisplayMode";

struct FlagKey {
    const char* key;
    bool AvatarDisplayState::*field;
};

} // namespace AvatarDisplayStateKeys

AvatarDisplayState::~AvatarDisplayState() = default;

void AvatarDisplayState::Set(const AvatarDisplayState& other)
{
    *this = other;
}

// The flag keys in their settings order; a static member so that it may name the
// protected fields.
struct AvatarDisplayStateFlags {
    static constexpr AvatarDisplayStateKeys::FlagKey keys[] = {
        {"ShowMeasure", &AvatarDisplayState::m_bShowMeasure},
        {"ShowJoint", &AvatarDisplayState::m_bShowJoint},
        {"ShowAvatarTape", &AvatarDisplayState::m_bShowAvatarTape},
        {"ShowArrangementPoint", &AvatarDisplayState::m_bShowArrangementPoint},
        {"ShowArrangementVolume", &AvatarDisplayState::m_bShowArrangementVolume},
    };
};

void AvatarDisplayState::LoadFromRegistry()
{
    using namespace AvatarDisplayStateKeys;
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(STATUS_APPLICATION));
    settings.beginGroup(QLatin1String(GROUP));
    for (const FlagKey& flag : AvatarDisplayStateFlags::keys) {
        if (settings.contains(QLatin1String(flag.key)))
            this->*flag.field = settings.value(QLatin1String(flag.key)).toBool();
    }
    if (settings.contains(QLatin1String(DISPLAY_MODE_KEY)))
        m_DisplayMode = settings.value(QLatin1String(DISPLAY_MODE_KEY)).toInt();
    settings.endGroup();
}

bool AvatarDisplayState::SaveToRegistry() const
{
    using namespace AvatarDisplayStateKeys;
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(STATUS_APPLICATION));
    settings.beginGroup(QLatin1String(GROUP));
    for (const FlagKey& flag : AvatarDisplayStateFlags::keys)
        settings.setValue(QLatin1String(flag.key), this->*flag.field);
    settings.setValue(QLatin1String(DISPLAY_MODE_KEY), m_DisplayMode);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace Tessaline
