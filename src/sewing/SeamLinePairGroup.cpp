#include "sewing/SeamLinePairGroup.h"

#include "core/gl/DefineExternVariables.h"
#include "registry/Library.h"

namespace Tessaline {

namespace SeamLinePairGroupTypes {

constexpr ElementType kSeamLinePairGroup = static_cast<ElementType>(58);

} // namespace SeamLinePairGroupTypes

SeamLinePairGroup::SeamLinePairGroup()
{
    Initialize();
    m_Color = Library::GetInstance()->GetColorForCurrentSLPGroup(false);
}

SeamLinePairGroup::~SeamLinePairGroup() = default;

void SeamLinePairGroup::Initialize()
{
    SetElementType(SeamLinePairGroupTypes::kSeamLinePairGroup);
    SetName(QStringLiteral("SeamLinePairGroup_%1").arg(m_ID));
    m_Color = DefineExternVariables::GetInstance()->m_SewingColors[0];
}

} // namespace Tessaline
