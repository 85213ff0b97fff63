#include "sewing/SeamLinePairGroup.h"

#include "core/gl/DefineExternVariables.h"
#include "registry/Library.h"

namespace Tessaline {

SeamLinePairGroup::SeamLinePairGroup()
{
    Initialize();
    m_Color = Library::GetInstance()->GetColorForCurrentSLPGroup(false);
}

SeamLinePairGroup::~SeamLinePairGroup() = default;

void SeamLinePairGroup::Initialize()
{
    SetElementType(ElementType::SeamLinePairGroup);
    SetName(QStringLiteral("SeamLinePairGroup_%1").arg(m_ID));
    m_Color = DefineExternVariables::GetInstance()->m_SewingColors[0];
}

} // namespace Tessaline
