#include "annotation/Notch.h"

#include "geometry2d/Line.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QXmlStreamWriter>

#include <cmath>

namespace Tessaline {

namespace {

// The key the notch adds to its element record.
constexpr const char* kAlpha = "fAlpha";

} // namespace

Notch::Notch(Line* line, float alpha) : m_pLine(line), m_fAlpha(0.0f)
{
    SetAlpha(alpha);
}

Notch::Notch(Line* line, const TSVariantMap& map) : m_pLine(line), m_fAlpha(0.0f)
{
    Element::Load(map, 0);
    float alpha = 0.0f;
    if (map.toFloat(kAlpha, alpha))
        SetAlpha(alpha);
}

void Notch::Save(TSVariantMap& map)
{
    Element::Save(map);
    map.addKeyVal(kAlpha, TSVariant(m_fAlpha));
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

void Notch::SavePacx(QXmlStreamWriter& writer, const CombinationGID& lineGID,
                     const vec2& worldPosition) const
{
    writer.writeEmptyElement(QStringLiteral("Notch"));
    writer.writeAttribute(QStringLiteral("RefPatternGID"),
                          QString::number(lineGID.GetPatternGID()));
    writer.writeAttribute(QStringLiteral("RefLineGID"), QString::number(lineGID.GetLineGID()));
    writer.writeAttribute(QStringLiteral("GID"), QString::number(GetGID().GetPatternGID()));
    writer.writeAttribute(QStringLiteral("X"), QString::number(double(worldPosition.x), 'g', 6));
    writer.writeAttribute(QStringLiteral("Y"), QString::number(double(worldPosition.y), 'g', 6));
    writer.writeAttribute(QStringLiteral("Alpha"), QString::number(double(m_fAlpha), 'g', 6));
}

vec2 Notch::GetPosition() const
{
    return m_pLine ? m_pLine->GetPositionFromAlpha(m_fAlpha) : vec2();
}

} // namespace Tessaline
