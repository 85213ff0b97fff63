#include "fabric/Tack.h"

namespace Tessaline {

Tack::Tack(const ParametricPoint& first, const ParametricPoint& second, float length)
{
    Push(first, second, length);
}

void Tack::Push(const ParametricPoint& first, const ParametricPoint& second, float length)
{
    m_Pairs.emplace_back(first, second, length);
}

} // namespace Tessaline
