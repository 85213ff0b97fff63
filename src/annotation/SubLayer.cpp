#include "annotation/SubLayer.h"

#include "core/system/Assertion.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/UIDElement.h"

namespace Tessaline {

namespace {

Pattern* PatternByUID(unsigned int uid)
{
    return dynamic_cast<Pattern*>(UIDElement::GetInstance()->GetElement(uid));
}

} // namespace

SubLayer::SubLayer()
{
    Initialize();
}

SubLayer::SubLayer(const unsigned int& mainUID, const unsigned int& subUID, const bool& direction)
{
    Initialize();
    m_pMainPattern = PatternByUID(mainUID);
    m_pSubPattern = PatternByUID(subUID);
    m_bDirection = direction;
}

SubLayer::~SubLayer() = default;

void SubLayer::Initialize()
{
    m_pMainPattern = nullptr;
    m_pSubPattern = nullptr;
    m_bSelected = false;
    m_bDirection = true;
    m_bSelecting = false;
    m_bFaceMarkSelecting = false;
}

void SubLayer::ClearSelecting()
{
    m_bSelecting = false;
    m_bFaceMarkSelecting = false;
}

bool SubLayer::operator==(const SubLayer& other) const
{
    return m_pMainPattern == other.m_pMainPattern && m_pSubPattern == other.m_pSubPattern &&
           m_bDirection == other.m_bDirection && m_bSelected == other.m_bSelected &&
           m_bSelecting == other.m_bSelecting && m_bFaceMarkSelecting == other.m_bFaceMarkSelecting;
}

void SubLayer::Save(TSVariantMap& map) const
{
    tsAssert(m_pMainPattern != nullptr, "annotation/SubLayer.cpp", __LINE__);
    if (m_pMainPattern)
        map.addKeyVal("uiMainPatternSelfIndex", uint32_t(m_pMainPattern->GetIndex()));
    tsAssert(m_pSubPattern != nullptr, "annotation/SubLayer.cpp", __LINE__);
    if (m_pSubPattern)
        map.addKeyVal("uiSubPatternSelfIndex", uint32_t(m_pSubPattern->GetIndex()));
    map.addKeyVal("bDirection", m_bDirection);
}

} // namespace Tessaline
