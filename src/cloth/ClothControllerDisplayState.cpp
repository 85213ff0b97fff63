#include "cloth/ClothControllerDisplayState.h"

#include "core/system/ProductInfo.h"

#include <QtCore/QSettings>

namespace Tessaline {

// The stored fields and their keys, in declaration order.
struct ClothControllerDisplayStateKeys {
    using State = ClothControllerDisplayState;
    struct Flag {
        const char* key;
        bool State::*field;
    };
    struct Real {
        const char* key;
        float State::*field;
    };

    static constexpr char kStatusApplication[] = "Status";
    static constexpr char kGroup[] = "ClothDisplayState";
    static constexpr char kDisplayMode[] = "DisplayMode";
    static constexpr char kDisplayMode2D[] = "DisplayMode2D";
    static constexpr const char* kStyleLineColor[4] = {"StyleLineColor_R", "StyleLineColor_G",
                                                       "StyleLineColor_B", "StyleLineColor_A"};
    static constexpr Flag kFlags[] = {
        {"ShowUserSpecifiedConstraint", &State::ShowUserSpecifiedConstraint},
        {"ShowConstraint", &State::ShowConstraint},
        {"ShowProximity", &State::ShowProximity},
        {"ShowEdgeProximity", &State::ShowEdgeProximity},
        {"ShowIntersection", &State::ShowIntersection},
        {"ShowCollision", &State::ShowCollision},
        {"ShowEdgeCollision", &State::ShowEdgeCollision},
        {"ShowSeamLine", &State::ShowSeamLine},
        {"ShowInternalLine", &State::ShowInternalLine},
        {"ShowPuckering", &State::ShowPuckering},
        {"ShowInternalPolygon", &State::ShowInternalPolygon},
        {"ShowSeamSpring", &State::ShowSeamSpring},
        {"ShowLineLength", &State::ShowLineLength},
        {"ShowMemo", &State::ShowMemo},
        {"ShowPatternName", &State::ShowPatternName},
        {"ShowBastingPoints", &State::ShowBastingPoints},
        {"ShowBasePolyline", &State::ShowBasePolyline},
        {"ShowStyleLine", &State::ShowStyleLine},
        {"ShowStyleLineSilhouette", &State::ShowStyleLineSilhouette},
        {"ShowAllInternalStyleLine", &State::ShowAllInternalStyleLine},
        {"ShowPiping", &State::ShowPiping},
        {"ShowButton", &State::ShowButton},
        {"ShowGarmentMeasure", &State::ShowGarmentMeasure},
        {"ShowCutLine3DPattern", &State::ShowCutLine3DPattern},
        {"ShowCutLine3DAvatar", &State::ShowCutLine3DAvatar},
    };
    static constexpr Real kReals[] = {
        {"BastingOpacity", &State::BastingOpacity},
        {"StyleLineWidth", &State::StyleLineWidth},
    };

    static void ReadReal(const QSettings& settings, const char* key, float& value)
    {
        if (settings.contains(QLatin1String(key)))
            value = static_cast<float>(settings.value(QLatin1String(key)).toDouble());
    }
    static void ReadInt(const QSettings& settings, const char* key, int& value)
    {
        if (settings.contains(QLatin1String(key)))
            value = settings.value(QLatin1String(key)).toInt();
    }
};

ClothControllerDisplayState::~ClothControllerDisplayState() = default;

void ClothControllerDisplayState::LoadFromRegistry()
{
    using Keys = ClothControllerDisplayStateKeys;
    QSettings settings(ProductInfo::GetInstance()->getName(),
                       QLatin1String(Keys::kStatusApplication));
    settings.beginGroup(QLatin1String(Keys::kGroup));
    for (const Keys::Flag& flag : Keys::kFlags) {
        if (settings.contains(QLatin1String(flag.key)))
            this->*flag.field = settings.value(QLatin1String(flag.key)).toBool();
    }
    for (const Keys::Real& real : Keys::kReals)
        Keys::ReadReal(settings, real.key, this->*real.field);
    float* color[4] = {&StyleLineColor.x, &StyleLineColor.y, &StyleLineColor.z, &StyleLineColor.w};
    for (int i = 0; i < 4; ++i)
        Keys::ReadReal(settings, Keys::kStyleLineColor[i], *color[i]);
    Keys::ReadInt(settings, Keys::kDisplayMode, DisplayMode);
    Keys::ReadInt(settings, Keys::kDisplayMode2D, DisplayMode2D);
    settings.endGroup();
}

bool ClothControllerDisplayState::SaveToRegistry() const
{
    using Keys = ClothControllerDisplayStateKeys;
    QSettings settings(ProductInfo::GetInstance()->getName(),
                       QLatin1String(Keys::kStatusApplication));
    settings.beginGroup(QLatin1String(Keys::kGroup));
    for (const Keys::Flag& flag : Keys::kFlags)
        settings.setValue(QLatin1String(flag.key), this->*flag.field);
    for (const Keys::Real& real : Keys::kReals)
        settings.setValue(QLatin1String(real.key), static_cast<double>(this->*real.field));
    const float color[4] = {StyleLineColor.x, StyleLineColor.y, StyleLineColor.z, StyleLineColor.w};
    for (int i = 0; i < 4; ++i)
        settings.setValue(QLatin1String(Keys::kStyleLineColor[i]), static_cast<double>(color[i]));
    settings.setValue(QLatin1String(Keys::kDisplayMode), LastDisplayMode);
    settings.setValue(QLatin1String(Keys::kDisplayMode2D), DisplayMode2D);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace Tessaline
