#include "animation/LightProperties.h"

namespace Tessaline {

LightProperties::LightProperties()
{
    SetName(QStringLiteral("Render_Light Property"));
}

LightProperties::~LightProperties() = default;

} // namespace Tessaline
