#include "annotation/Notch.h"

#include "geometry2d/Line.h"
#include "mathsim/TSVariantMap.h"

#include <cmath>

namespace Tessaline {

Notch::Notch(Line* line, float alpha) : m_pLine(line), m_fAlpha(0.0f)
{
    SetAlpha(alpha);
}

Notch::Notch(Line* line, const TSVariantMap& map) : m_pLine(line), m_fAlpha(0.0f)
{
    Element::Load(map, 0);
    float alpha = 0.0f;
    if (map.toFloat("fAlpha", alpha))
        SetAlpha(alpha);
}

void Notch::Save(TSVariantMap& map)
{
    Element::Save(map);
    map.addKeyVal("fAlpha", TSVariant(m_fAlpha));
}

Notch::Notch(Line* line, const Notch& source)
    : Element(source), m_pLine(line), m_fAlpha(source.m_fAlpha)
{
}

Notch::~Notch() = default;

void Notch::SetAlpha(float alpha)
{
    m_fAlpha = std::isnan(alpha) ? 0.0f : alpha;
}

vec2 Notch::GetPosition() const
{
    return m_pLine ? m_pLine->GetPositionFromAlpha(m_fAlpha) : vec2();
}

} // namespace Tessaline
