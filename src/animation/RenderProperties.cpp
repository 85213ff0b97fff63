#include "animation/RenderProperties.h"

namespace Tessaline {

RenderProperties::RenderProperties()
{
    SetName(QStringLiteral("Render Property"));
}

RenderProperties::~RenderProperties() = default;

} // namespace Tessaline
