#include "sewingstyle/StitchNormalMapProperty.h"

namespace Tessaline {

StitchNormalMapProperty::StitchNormalMapProperty()
{
    SetName(QStringLiteral("StitchNormalMapProperty"));
}

StitchNormalMapProperty::~StitchNormalMapProperty() = default;

} // namespace Tessaline
