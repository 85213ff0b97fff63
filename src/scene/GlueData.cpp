#include "scene/GlueData.h"

#include "cloth/ClothController.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"

#include <algorithm>
#include <cstdint>

namespace Tessaline {

namespace {

constexpr const char* kPatternIndex = "iPatternIndex";
constexpr const char* kTriangleIndex = "iGluedPatternTriangleIndex";
constexpr const char* kTriangleABC = "v3GluedPatternTriangleABC";
constexpr const char* kLocalMatrix = "m4LocalMatrixOnGluedPatternTriangle";
constexpr const char* kLocalPosition = "v2LocalPositionOnGluedPattern";
constexpr const char* kLocalAxisX = "v2LocalAxisXOnGluedPattern";
constexpr const char* kGlueToOtherPatternPossible = "bGlueToOtherPatternPossible";

} // namespace

GlueData::GlueData() = default;

GlueData::GlueData(const GlueData& other)
{
    Set(other);
}

GlueData& GlueData::operator=(const GlueData& other)
{
    Set(other);
    return *this;
}

GlueData::~GlueData() = default;

void GlueData::Set(const GlueData& other)
{
    m_GluedPatternID = other.m_GluedPatternID;
    m_GluedPatternTriangleIndex = other.m_GluedPatternTriangleIndex;
    m_GluedPatternTriangleABC = other.m_GluedPatternTriangleABC;
    m_LocalMatrixOnGluedPatternTriangle = other.m_LocalMatrixOnGluedPatternTriangle;
    m_LocalPositionOnGluedPattern = other.m_LocalPositionOnGluedPattern;
    m_LocalAxisXOnGluedPattern = other.m_LocalAxisXOnGluedPattern;
    m_bGlueToOtherPatternPossible = other.m_bGlueToOtherPatternPossible;
}

Pattern* GlueData::GetGluedPattern()
{
    if (m_GluedPatternID == 0)
        return nullptr;
    Pattern* pattern =
        dynamic_cast<Pattern*>(UIDElement::GetInstance()->GetElement(m_GluedPatternID));
    if (!pattern)
        return nullptr;
    ClothController* garment = Library::GetInstance()->GetClothController();
    if (!garment)
        return nullptr;
    const std::vector<Pattern*>& patterns = garment->GetPatternList();
    if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end())
        return nullptr;
    return pattern;
}

bool GlueData::IsGlued()
{
    Pattern* pattern = GetGluedPattern();
    if (!pattern || m_GluedPatternTriangleIndex < 0)
        return false;
    return static_cast<unsigned int>(m_GluedPatternTriangleIndex) < pattern->GetTriangleCount3D();
}

void GlueData::Save(TSVariantMap& map)
{
    Pattern* pattern = GetGluedPattern();
    const int32_t patternIndex = pattern ? static_cast<int32_t>(pattern->GetIndex()) : -1;
    map.addKeyVal(kPatternIndex, patternIndex);
    map.addKeyVal(kTriangleIndex, static_cast<int32_t>(m_GluedPatternTriangleIndex));
    map.addKeyVal(kTriangleABC, m_GluedPatternTriangleABC);
    map.addKeyVal(kLocalMatrix, m_LocalMatrixOnGluedPatternTriangle);
    map.addKeyVal(kLocalPosition, m_LocalPositionOnGluedPattern);
    map.addKeyVal(kLocalAxisX, m_LocalAxisXOnGluedPattern);
    map.addKeyVal(kGlueToOtherPatternPossible, m_bGlueToOtherPatternPossible);
}

void GlueData::Load(const TSVariantMap& map, const PatternList& patterns,
                    unsigned int patternOffset)
{
    // The pattern index comes from a file: only a position inside the given list is
    // followed; anything else leaves the record unglued.
    m_GluedPatternID = 0;
    int32_t patternIndex = -1;
    if (map.toInt(kPatternIndex, patternIndex) && patternIndex >= 0) {
        const std::uint64_t position =
            static_cast<std::uint64_t>(patternOffset) + static_cast<std::uint64_t>(patternIndex);
        if (position < patterns.size() && patterns[position])
            m_GluedPatternID = patterns[position]->m_ID;
    }
    int32_t triangle = m_GluedPatternTriangleIndex;
    if (map.toInt(kTriangleIndex, triangle))
        m_GluedPatternTriangleIndex = triangle;
    map.toVec3(kTriangleABC, m_GluedPatternTriangleABC);
    map.toMat4(kLocalMatrix, m_LocalMatrixOnGluedPatternTriangle);
    map.toVec2(kLocalPosition, m_LocalPositionOnGluedPattern);
    map.toVec2(kLocalAxisX, m_LocalAxisXOnGluedPattern);
    map.toBool(kGlueToOtherPatternPossible, m_bGlueToOtherPatternPossible);
}

} // namespace Tessaline
