#include "core/text/UnitUtility.h"

namespace {

// Millimetres per unit, indexed by the unit's number.
constexpr float kMillimetresPerUnit[] = {1000.0f, 304.8f, 25.4f, 10.0f};

float FactorOf(Tessaline::TSUnit unit)
{
    const int index = int(unit);
    if (index < 0 || index >= int(sizeof(kMillimetresPerUnit) / sizeof(kMillimetresPerUnit[0])))
        return 1.0f;
    return kMillimetresPerUnit[index];
}

} // namespace

namespace Tessaline {

float ChangeUnit(const float& value, TSUnit from, TSUnit to)
{
    return value * FactorOf(from) / FactorOf(to);
}

void ChangeUnit(std::vector<float>& values, TSUnit from, TSUnit to)
{
    for (float& value : values)
        value = ChangeUnit(value, from, to);
}

} // namespace Tessaline
