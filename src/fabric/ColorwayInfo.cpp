#include "fabric/ColorwayInfo.h"

namespace Tessaline {

ColorwayInfo::ColorwayInfo() = default;

ColorwayInfo::~ColorwayInfo() = default;

void ColorwayInfo::Copy(const ColorwayInfo* source, bool duplicateTextures)
{
    if (source)
        m_Material2D.Copy(&source->m_Material2D, duplicateTextures);
}

void ColorwayInfo::Copy(const ColorwayInfo* source, bool duplicateTextures, const bool& shallow)
{
    if (source)
        m_Material2D.Copy(&source->m_Material2D, duplicateTextures, shallow);
}

void ColorwayInfo::CopyMaterialName(const ColorwayInfo* source)
{
    if (source)
        m_Material2D.CopyMaterialName(&source->m_Material2D);
}

bool ColorwayInfo::IsEqual(const ColorwayInfo* other) const
{
    return other && m_Material2D.IsEqual(&other->m_Material2D);
}

void ColorwayInfo::Save(TSVariantMap& map) const
{
    m_Material2D.Save(map);
}

void ColorwayInfo::Load(const TSVariantMap& map, const QString& folder, unsigned int version,
                        bool hasBack, bool hasSide)
{
    m_Material2D.Load(map, folder, version, false, hasBack, hasSide, false);
}

} // namespace Tessaline
