#include "shape/Shape2D.h"

#include <cmath>

namespace Tessaline {

namespace {

constexpr float kFoldAnglePi = 3.1415927f;

} // namespace

int Shape2D::GetInnerRestSineAngleToDegree() const
{
    return int(std::floor(std::asin(m_fInnerRestSineAngle) / kFoldAnglePi * 360.0f + 0.5f)) + 180;
}

void Shape2D::SetInnerRestSineAngleFromDegree(int degree)
{
    // Patterns, graphics and the other shape kinds keep no fold of their own.
    if (GetElementType() != ElementType::Shape2D)
        return;
    SetInnerRestSineAngle(std::sin(float(degree - 180) / 360.0f * kFoldAnglePi));
}

} // namespace Tessaline
