#include "trim/Piping.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <set>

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

bool Piping::Load(const TSVariantMap& map, unsigned int version, Transformer* editor,
                  unsigned int patternCountBefore, unsigned int sewingCountBefore)
{
    auto* const patternEditor = dynamic_cast<PatternEditor*>(editor);
    if (!patternEditor)
        return false;
    bool whole = LoadPath(map, version, *patternEditor, patternCountBefore, sewingCountBefore);
    m_pPipingPattern = nullptr;
    uint32_t tube = 0;
    if (map.toUInt("uiPipingPatternSelfIndex", tube)) {
        const uint64_t place = uint64_t(tube) + patternCountBefore;
        if (place < patternEditor->patternList.size())
            m_pPipingPattern = patternEditor->patternList[std::size_t(place)];
        else
            whole = false;
    }
    map.toFloat("fPipingResolution", m_PipingResolution);
    map.toFloat("fDiameter", m_Diameter);
    return whole;
}

void Piping::SetSafeModifMode(int32_t mode)
{
    tsAssert(m_pPipingPattern != nullptr, "trim/Piping.cpp", __LINE__);
    if (!m_pPipingPattern)
        return;
    m_pPipingPattern->SetSafeModifMode(mode, true);
    std::set<Shape2D*> shapes;
    GetConnectedShape2DSet(shapes);
    for (Shape2D* shape : shapes)
        if (shape)
            shape->SetSafeModifMode(mode);
}

} // namespace Tessaline
