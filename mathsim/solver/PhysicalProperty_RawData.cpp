#include "mathsim/solver/PhysicalProperty_RawData.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"

namespace {
constexpr const char* kKeySpecimenLength = "fSpecimenLength";
constexpr const char* kKeySpecimenWidth = "fSpecimenWidth";
constexpr const char* kKeyWeight = "fWeight";
constexpr const char* kKeyStretch[3] = {"arrStretch0", "arrStretch90", "arrStretch45"};
constexpr const char* kKeyOverhang[2] = {"fBendingOverhang0", "fBendingOverhang90"};
constexpr const char* kKeyReach[2] = {"fBendingReach0", "fBendingReach90"};
} // namespace

void PhysicalProperty_RawData::Save(TSVariantMap& map) const
{
    map.addKeyVal(kKeySpecimenLength, m_fSpecimenLength);
    map.addKeyVal(kKeySpecimenWidth, m_fSpecimenWidth);
    map.addKeyVal(kKeyWeight, m_fWeight);
    for (int d = 0; d < 3; ++d)
        map.addKeyVal(kKeyStretch[d], TSVariantArray(m_vStretch[d]));
    for (int d = 0; d < 2; ++d) {
        map.addKeyVal(kKeyOverhang[d], m_fBendingOverhang[d]);
        map.addKeyVal(kKeyReach[d], m_fBendingReach[d]);
    }
}

void PhysicalProperty_RawData::Load(const TSVariantMap& map)
{
    map.toFloat(kKeySpecimenLength, m_fSpecimenLength);
    map.toFloat(kKeySpecimenWidth, m_fSpecimenWidth);
    map.toFloat(kKeyWeight, m_fWeight);
    for (int d = 0; d < 3; ++d) {
        TSVariantArray array;
        std::vector<vec2> points;
        if (map.toArray(kKeyStretch[d], array) && array.toVector(points))
            m_vStretch[d] = points;
    }
    for (int d = 0; d < 2; ++d) {
        map.toFloat(kKeyOverhang[d], m_fBendingOverhang[d]);
        map.toFloat(kKeyReach[d], m_fBendingReach[d]);
    }
}

bool PhysicalProperty_RawData::operator==(const PhysicalProperty_RawData& other) const
{
    for (int d = 0; d < 3; ++d)
        if (m_vStretch[d] != other.m_vStretch[d])
            return false;
    for (int d = 0; d < 2; ++d)
        if (m_fBendingOverhang[d] != other.m_fBendingOverhang[d] ||
            m_fBendingReach[d] != other.m_fBendingReach[d])
            return false;
    return m_fSpecimenLength == other.m_fSpecimenLength &&
           m_fSpecimenWidth == other.m_fSpecimenWidth && m_fWeight == other.m_fWeight;
}
