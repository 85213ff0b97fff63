#include "annotation/SubLayer.h"

#include "core/system/Assertion.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "registry/UIDElement.h"

namespace Tessaline {

namespace {

Pattern* PatternByUID(unsigned int uid)
{
    return dynamic_cast<Pattern*>(UIDElement::GetInstance()->GetElement(uid));
}

// The pattern at the stored index plus offset; null, with a warning, when the key is
// missing or the place lies outside the list.
Pattern* SubLayerRecordPattern(const TSVariantMap& map, const char* key,
                               const PatternList& patterns, unsigned int offset)
{
    uint32_t index = 0;
    if (!map.toUInt(key, index)) {
        qWarning("Sub-layer record: no \"%s\"", key);
        return nullptr;
    }
    const uint64_t place = uint64_t(index) + offset;
    if (place >= patterns.size()) {
        qWarning("Sub-layer record: \"%s\" %u (offset %u) names no pattern of %zu", key, index,
                 offset, patterns.size());
        return nullptr;
    }
    return patterns[std::size_t(place)];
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

SubLayer::SubLayer(const TSVariantMap& map, unsigned int version, const PatternList& patterns,
                   unsigned int offset)
{
    Initialize();
    Load(map, version, patterns, offset);
}

void SubLayer::Load(const TSVariantMap& map, unsigned int, const PatternList& patterns,
                    unsigned int offset)
{
    m_pMainPattern = SubLayerRecordPattern(map, "uiMainPatternSelfIndex", patterns, offset);
    m_pSubPattern = SubLayerRecordPattern(map, "uiSubPatternSelfIndex", patterns, offset);
    bool direction = true;
    if (map.toBool("bDirection", direction))
        m_bDirection = direction;
}

} // namespace Tessaline
