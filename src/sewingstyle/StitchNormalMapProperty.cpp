#include "sewingstyle/StitchNormalMapProperty.h"

#include "core/system/Assertion.h"
#include "sewingstyle/StitchProperty.h"

namespace Tessaline {

StitchNormalMapProperty::StitchNormalMapProperty()
{
    SetName(QStringLiteral("StitchNormalMapProperty"));
}

StitchNormalMapProperty::StitchNormalMapProperty(StitchProperty* parent) : StitchNormalMapProperty()
{
    m_pParentStitchProperty = parent;
}

StitchNormalMapProperty::~StitchNormalMapProperty() = default;

PrintOverlayRenderType StitchNormalMapProperty::GetRenderType() const
{
    tsAssert(m_pParentStitchProperty != nullptr, __FILE__, __LINE__);
    return m_pParentStitchProperty ? m_pParentStitchProperty->GetRenderType()
                                   : PrintOverlayRenderType(1);
}

} // namespace Tessaline
