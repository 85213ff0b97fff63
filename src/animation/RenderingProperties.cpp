#include "animation/RenderingProperties.h"

namespace Tessaline {

RenderingProperties::RenderingProperties()
{
    SetName(QStringLiteral("Render_Render Property"));
}

RenderingProperties::~RenderingProperties() = default;

} // namespace Tessaline
