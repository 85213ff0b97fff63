#pragma once
// Length units and their conversion. Lengths in the document are millimetres (the system
// unit); the other units exist for display and input.

#include <vector>

namespace Tessaline {

// Stored as a 32-bit value; the numbers are what files and preferences hold.
enum TSUnit : int {
    UNIT_METER = 0,
    UNIT_FOOT = 1,
    UNIT_INCH = 2,
    UNIT_CENTIMETER = 3,
    UNIT_MILLIMETER = 4,
};

// value × factor(from) / factor(to), in single precision. The factors are millimetres per
// unit: 1000, 304.8, 25.4 and 10 for units 0 to 3; every other value, the millimetre
// included, counts 1.
float ChangeUnit(const float& value, TSUnit from, TSUnit to);

// The same conversion applied to every element, in place.
void ChangeUnit(std::vector<float>& values, TSUnit from, TSUnit to);

} // namespace Tessaline
