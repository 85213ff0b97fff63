#include "exchange/DXFPoint.h"

namespace Tessaline {

DXFPoint::DXFPoint(const vec2& position, int type, bool notch)
    : m_position(position), m_bNotch(notch), m_pointType(type)
{
}

DXFPoint::DXFPoint(const vec2& position, int type, bool notch, const std::vector<vec2>& grading)
    : m_position(position), m_bNotch(notch), m_pointType(type), m_gradingPositions(grading)
{
}

DXFPoint::~DXFPoint() = default;

bool DXFPoint::IsDeletable() const
{
    return m_pointType != 0 && m_gradingPositions.empty() && !m_bNotch;
}

} // namespace Tessaline
