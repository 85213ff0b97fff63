#include "trim/Piping.h"

#include "editor/PatternEditor.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

namespace Tessaline {

Piping::Piping()
{
    SetName(QStringLiteral("Piping"));
    SetElementType(ElementType::Piping);
}

void Piping::Save(TSVariantMap& map, bool updateIndices)
{
    if (updateIndices && Library::HasInstance())
        if (PatternEditor* editor = Library::GetInstance()->GetPatternEditor())
            editor->patternList.UpdateIndex();
    ParametricLineGroupElement::Save(map, updateIndices);
    if (m_pPipingPattern)
        map.addKeyVal("uiPipingPatternSelfIndex", uint32_t(m_pPipingPattern->GetListIndex()));
    map.addKeyVal("fPipingResolution", m_PipingResolution);
    map.addKeyVal("fDiameter", m_Diameter);
}

} // namespace Tessaline
