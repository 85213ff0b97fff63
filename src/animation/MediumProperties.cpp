#include "animation/MediumProperties.h"

namespace Tessaline {

MediumProperties::MediumProperties()
{
    SetName(QStringLiteral("Render_Image/Video Property"));
}

MediumProperties::~MediumProperties() = default;

} // namespace Tessaline
