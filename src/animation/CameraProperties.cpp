#include "animation/CameraProperties.h"

namespace Tessaline {

CameraProperties::CameraProperties()
{
    SetName(QStringLiteral("Render_Camera Property"));
}

CameraProperties::~CameraProperties() = default;

} // namespace Tessaline
